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

// Removes a folder (or file) inside the state folder with everything in it. Folders that the
// owner cannot read, enter or change (as an archive or a bundle may leave them) are opened up
// first; links are removed, never followed, and nothing outside the state folder is touched.
// False when anything stayed.
bool removeRemains(const QString& path);

// The lock is held exactly as long as fd is open; the owner closes it (release()).
struct UpdateLock {
    enum State { Acquired = 0, Busy = 1, Failed = 2 };
    State state = Failed;
    int fd = -1;
    void release();
};

// Takes the lock on stateDir/.update.lock without waiting.
UpdateLock acquireUpdateLock();

// What the installer helper records beside the lock it holds: its id, its start identity, the
// boot it runs in and the time on that boot's clock (ProcessIdentity::bootClockSeconds) by
// which it will have ended. The boot clock does not step with the wall clock, so a date set
// forward or back never makes a working helper look overdue or an overdue one look fresh.
struct LockHolder {
    qint64 pid = 0;
    QString identity;
    QByteArray bootId;
    qint64 deadline = 0;
    // Past its deadline on this boot's clock; a record of another boot is always past.
    bool isOverdue() const;
};
// Saved through the checked save; only the lock's holder calls it.
bool writeLockHolder(const LockHolder& holder);
// The record; pid 0 when there is none or it does not parse.
LockHolder readLockHolder();

} // namespace UpdateLocation
