#pragma once

#include <QByteArray>
#include <QString>

#include <sys/types.h>

// Tells a process from a later one that reuses its id, and waits for or ends a process through
// a pidfd so that a reused id is never signalled.
namespace ProcessIdentity {

// "<boot id>:<start time in clock ticks>" of a process of this user (effective uid equal to our
// real uid); empty for an id outside 2..pid_max, another user's process, or one that is gone.
QString startIdentity(qint64 pid);
// Field 22 (start time) of a /proc/<pid>/stat line, read after the line's last ")" since a
// process name may hold ") ("; empty when the line is malformed.
QByteArray startTimeOf(const QByteArray& statLine);
// The effective uid of the "Uid:" line of /proc/<pid>/status; -1 when missing.
qint64 effectiveUidOf(const QByteArray& status);
// The id the kernel gives this boot; empty when it cannot be read.
QByteArray bootId();
// Seconds since this boot, suspend included (CLOCK_BOOTTIME): unlike the wall clock it never
// steps, so a time measured on it stays right whatever NTP or the user does to the date. -1
// when the clock cannot be read.
qint64 bootClockSeconds();
// True for ids in 2..pid_max.
bool isValidPid(qint64 pid);

// A pidfd of the process, or -1 (errno set; ESRCH when there is no such process).
int openPidfd(qint64 pid);
// Polls the pidfd until the process has ended (true) or the time is up (false).
bool waitForExit(int pidfd, int timeoutMs);
bool sendSignal(int pidfd, int signal);

} // namespace ProcessIdentity
