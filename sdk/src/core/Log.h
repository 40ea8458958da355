#pragma once

#include "qxsdk/qxsdk.h"

namespace qxsdk {

// Sends one line to the registered log callback (nothing when none is set). May be called
// from any thread and with the caller's own locks held; the callback never runs under a lock
// of the logging code itself. `module` is a short part name ("core", "v4l2", "virtual",
// "imaging", "recorder", ...).
void log(qxsdk_log_level level, const char* module, const char* message);

// printf-style variant; lines longer than 1023 bytes are cut.
void logf(qxsdk_log_level level, const char* module, const char* format, ...)
    __attribute__((format(printf, 3, 4)));

// While one lives on a thread, that thread's lines are held back and sent when the
// outermost one ends. Declared before an SDK lock is taken, so it ends after the lock is
// released: the log callback never runs under an SDK lock.
class DeferredLog
{
public:
    DeferredLog();
    ~DeferredLog();
    DeferredLog(const DeferredLog&) = delete;
    DeferredLog& operator=(const DeferredLog&) = delete;
};

// Registration behind qxsdk_set_log_callback.
void setLogCallback(qxsdk_log_callback callback, void* user);

} // namespace qxsdk
