/*
 * Routes log lines to the host's callback, either at once or after a per-thread hold. log() checks
 * the thread's Deferral: at depth zero the line goes straight to the slot, otherwise it is copied
 * and the outermost DeferredLog sends it.
 */
#include "core/Log.h"

#include "core/CallbackSlot.h"

#include <cstdarg>
#include <cstdio>
#include <string>
#include <vector>

namespace qxsdk {

namespace {
CallbackSlot<qxsdk_log_callback>& logSlot()
{
    // Never destroyed: threads may log while the process exits.
    static auto* const slot = new CallbackSlot<qxsdk_log_callback>;
    return *slot;
}

struct HeldLine
{
    qxsdk_log_level level;
    std::string module;
    std::string message;
};

struct Deferral
{
    int depth = 0;
    std::vector<HeldLine> lines;
};

Deferral& deferral()
{
    thread_local Deferral d;
    return d;
}
} // namespace

DeferredLog::DeferredLog()
{
    ++deferral().depth;
}

DeferredLog::~DeferredLog()
{
    Deferral& d = deferral();
    // With two nested guards the inner one lowers the depth from 2 to 1 and leaves the lines for
    // the outer one.
    if (--d.depth > 0 || d.lines.empty())
        return;
    std::vector<HeldLine> lines;
    // Swapped out first, since a callback that logs under its own DeferredLog would otherwise
    // change the list during the loop.
    lines.swap(d.lines);
    for (const HeldLine& line : lines)
        logSlot().invoke(line.level, line.module.c_str(), line.message.c_str());
}

void log(qxsdk_log_level level, const char* module, const char* message)
{
    module = module ? module : "core";
    message = message ? message : "";
    Deferral& d = deferral();
    if (d.depth > 0) {
        if (logSlot().isSet())
            d.lines.push_back(HeldLine{level, module, message});
        return;
    }
    logSlot().invoke(level, module, message);
}

void logf(qxsdk_log_level level, const char* module, const char* format, ...)
{
    if (!logSlot().isSet())
        return;
    char line[1024];
    va_list args;
    va_start(args, format);
    std::vsnprintf(line, sizeof line, format, args);
    va_end(args);
    log(level, module, line);
}

void setLogCallback(qxsdk_log_callback callback, void* user)
{
    logSlot().set(callback, user);
}

} // namespace qxsdk
