#pragma once

#include <cstddef>

// The platform part of the crash handler: prepares its static buffers and installs the signal
// handlers. `crashFolder` is a NUL-terminated path of at most kMaxFolderBytes bytes.
namespace CrashHandlerPlatform {
constexpr std::size_t kMaxFolderBytes = 1023;
void install(const char* crashFolder);
// Tests only: called as each guarded section of the log begins (0 backtrace, 1 thread,
// 2 registers, 3 loaded images), so a test can make one of them fault.
void setSectionHookForTesting(void (*hook)(int section));
}
