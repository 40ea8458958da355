#include "core/Log.h"

#include "core/CallbackSlot.h"

#include <cstdarg>
#include <cstdio>

namespace qxsdk {

namespace {
CallbackSlot<qxsdk_log_callback>& logSlot()
{
    static CallbackSlot<qxsdk_log_callback> slot;
    return slot;
}
} // namespace

void log(qxsdk_log_level level, const char* module, const char* message)
{
    logSlot().invoke(level, module ? module : "core", message ? message : "");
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
