#pragma once

// Writes a crash log into the crashes folder when the process receives a fatal signal
// (SIGSEGV, SIGABRT, SIGFPE, SIGILL, SIGBUS, SIGTRAP), then lets the signal end the process
// as it would have without the handler.
class CrashHandler
{
public:
    // Installs once; does nothing when the crash folder's path is too long for the handler.
    static void install();
};
