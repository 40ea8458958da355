#pragma once

// The platform part of the crash handler: prepares its static buffers and installs the signal
// handlers. `crashFolder` is a NUL-terminated path of at most 1023 bytes.
namespace CrashHandlerPlatform {
void install(const char* crashFolder);
}
