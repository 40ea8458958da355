#pragma once

// The updater refuses to work for root. When a test program runs as root it runs itself again
// as uid 65534 (setpriv) with a temporary folder that user owns, and returns that run's exit
// code; otherwise it returns -1 and the program goes on as it is.
namespace updatetest {

int rerunUnprivileged(int argc, char** argv);
// True in a run that was started by rerunUnprivileged.
bool isUnprivilegedRerun();

} // namespace updatetest
