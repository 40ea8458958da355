/*
 * Keeps one process-wide count of calls per function name, guarded by a single mutex that
 * counting, reading and resetting take alike.
 */
#include "core/CallCounter.h"

#include <map>
#include <mutex>
#include <string>
#include <string_view>

namespace qxsdk {

namespace {
std::mutex g_mutex;
std::map<std::string, long, std::less<>>& counters()
{
    static std::map<std::string, long, std::less<>> map;
    return map;
}
} // namespace

void countCall(const char* function)
{
    std::lock_guard<std::mutex> lock(g_mutex);
    auto& map = counters();
    // The transparent std::less<> lets the map search by string_view, so a std::string key is
    // built only when a name is first counted.
    auto it = map.find(std::string_view(function));
    if (it == map.end())
        map.emplace(function, 1);
    else
        ++it->second;
}

long callCount(const char* function)
{
    if (!function)
        return 0;
    std::lock_guard<std::mutex> lock(g_mutex);
    auto& map = counters();
    auto it = map.find(std::string_view(function));
    return it == map.end() ? 0 : it->second;
}

void resetCallCounts()
{
    std::lock_guard<std::mutex> lock(g_mutex);
    counters().clear();
}

} // namespace qxsdk
