#pragma once

#include <QByteArray>
#include <QCoreApplication>
#include <QString>

// The accepted installation, the paths of the update state derived from it, the checks of the
// state and staging folders, and the one lock between the installer helper and start-up.
namespace UpdateLocation {

// Empty until locateInstallation succeeds in this process; a non-empty bundlePath means the
// location was accepted.
QString bundlePath();
QString stateDir();
QString journalPath();
QString resultNotificationPath();

// Accepts the running bundle only at ~/Applications or /Applications, canonical, owned by the
// real user (never root) and not writable by others. Sets the paths on success.
bool locateInstallation(const QString& executablePath = QCoreApplication::applicationFilePath());
bool validateStateDir();
// A private staging folder directly inside the state folder.
bool validateStagingDir(const QString& path);
bool samePath(const QString& a, const QString& b);
// The whole regular file when it is at most `limit` bytes long, else empty.
QByteArray readSmallFile(const QString& path, qint64 limit);

// The lock is held exactly as long as fd is open; the owner closes it (release()).
struct UpdateLock {
    enum State { Acquired = 0, Busy = 1, Failed = 2 };
    State state = Failed;
    int fd = -1;
    void release();
};

// Takes the lock on stateDir/.update.lock without waiting.
UpdateLock acquireUpdateLock();

// What the installer helper writes into the lock file it holds: its id, its start identity and
// the time (seconds since the epoch) by which it will have ended.
struct LockHolder {
    qint64 pid = 0;
    QString identity;
    qint64 deadline = 0;
};
bool writeLockHolder(const UpdateLock& lock, const LockHolder& holder);
// The record in the lock file; pid 0 when there is none or it does not parse.
LockHolder readLockHolder();

} // namespace UpdateLocation
