/*
 * Works out where the installation and its state folder are, checks who may write to them, and
 * manages the lock that keeps two updates apart. locateInstallation must succeed first: it fills
 * the shared paths, and until then they are empty and the functions built on them refuse to act.
 * Deletion walks down from the state folder through open descriptors, so a link swapped in on the
 * way is not followed. The lock is an flock on one file, with a separate record beside it
 * describing the holder.
 */
#include "services/update/UpdateLocation.h"

#include "services/update/ProcessIdentity.h"
#include "services/update/UpdateJournal.h"
#include "services/update/UpdateSettings.h"
#include "utils/RegularFile.h"

#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>

#include <cerrno>
#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <vector>

namespace UpdateLocation {

namespace {

struct Paths {
    QString bundle;
    QString state;
    QString journal;
    QString result;
};

// One set for the process, written by locateInstallation alone and without any locking.
Paths& paths()
{
    static Paths value;
    return value;
}

bool lstatOf(const QString& path, struct stat* info)
{
    return !path.isEmpty() && ::lstat(QFile::encodeName(path).constData(), info) == 0;
}

// Beside the lock file, not in it: the lock file is never replaced (its lock is on that file),
// the record always is, whole.
QString holderPath()
{
    return stateDir() + QStringLiteral("/.update.holder");
}

// Declared ahead because it and emptyFolder call each other, one level of folders at a time.
bool removeEntry(int parent, const QByteArray& name);

// Removes everything inside an open folder.
bool emptyFolder(int folder)
{
    // closedir also closes the descriptor it was given. The duplicate takes that close, so the
    // caller's descriptor stays usable for the removals below.
    const int listing = ::dup(folder);
    DIR* dir = listing >= 0 ? ::fdopendir(listing) : nullptr;
    if (!dir) {
        if (listing >= 0)
            ::close(listing);
        return false;
    }
    // Names are gathered before anything is deleted, since changing a folder while it is being
    // listed can make readdir miss entries.
    std::vector<QByteArray> names;
    while (const dirent* entry = ::readdir(dir)) {
        const QByteArray name(entry->d_name);
        if (name != "." && name != "..")
            names.push_back(name);
    }
    ::closedir(dir);
    bool ok = true;
    // The call stands before "&& ok" so that one failure does not stop the remaining entries from
    // being removed.
    for (const QByteArray& name : names)
        ok = removeEntry(folder, name) && ok;
    return ok;
}

bool removeEntry(int parent, const QByteArray& name)
{
    struct stat info{};
    // An entry that is already gone counts as removed, here and in the unlink calls below.
    if (::fstatat(parent, name.constData(), &info, AT_SYMLINK_NOFOLLOW) != 0)
        return errno == ENOENT;
    if (!S_ISDIR(info.st_mode))
        return ::unlinkat(parent, name.constData(), 0) == 0 || errno == ENOENT;
    // Its entries can only go once the owner may list, enter and change it; the mode is set on
    // the folder itself, never through a link that took its place.
    if ((info.st_mode & S_IRWXU) != S_IRWXU
        && ::fchmodat(parent, name.constData(), (info.st_mode & 07777) | S_IRWXU, AT_SYMLINK_NOFOLLOW) != 0)
        return false;
    const int folder = ::openat(parent, name.constData(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    if (folder < 0)
        return false;
    const bool emptied = emptyFolder(folder);
    ::close(folder);
    return emptied && (::unlinkat(parent, name.constData(), AT_REMOVEDIR) == 0 || errno == ENOENT);
}

} // namespace

QString bundlePath() { return paths().bundle; }
QString stateDir() { return paths().state; }
QString journalPath() { return paths().journal; }
QString resultNotificationPath() { return paths().result; }

// Stores the paths only after every check has passed; a refused call leaves the earlier values
// untouched.
bool locateInstallation(const QString& executablePath)
{
    const QString suffix = QString::fromLatin1(UpdateSettings::executableSuffix);
    const uid_t uid = ::getuid();
    if (uid == 0 || !executablePath.endsWith(suffix))
        return false;
    const QString candidate = executablePath.left(executablePath.size() - suffix.size());
    const QString appsPath = QStringLiteral("/Applications/") + QLatin1String(UpdateSettings::bundleName);
    if (candidate != appsPath && candidate != QDir::homePath() + appsPath)
        return false;
    // Equality with the canonical form means that both paths exist and that no part of them is a
    // symbolic link.
    if (QFileInfo(executablePath).canonicalFilePath() != executablePath
        || QFileInfo(candidate).canonicalFilePath() != candidate)
        return false;
    const QString parent = QFileInfo(candidate).absolutePath();
    struct stat info{};
    // The bundle must belong to this user and be closed to writes by group and others: 0755
    // passes, 0775 does not.
    if (!lstatOf(candidate, &info) || !S_ISDIR(info.st_mode) || info.st_uid != uid || (info.st_mode & 022) != 0)
        return false;
    // The parent need not belong to the user, but the user must be able to create and rename
    // entries in it.
    if (!lstatOf(parent, &info) || !S_ISDIR(info.st_mode) || (info.st_mode & 022) != 0
        || ::access(QFile::encodeName(parent).constData(), W_OK | X_OK) != 0)
        return false;
    Paths& p = paths();
    p.bundle = candidate;
    p.state = parent + QStringLiteral("/.zorvivisualizer-update-") + QString::number(uid);
    p.journal = p.state + QStringLiteral("/.update-journal.json");
    p.result = p.state + QStringLiteral("/last-update-result.json");
    return true;
}

bool validateStateDir()
{
    const QString dir = stateDir();
    struct stat info{};
    const uid_t uid = ::getuid();
    // Stricter than the bundle check: group and others may have no access at all, so 0700 passes
    // and 0750 fails.
    if (!lstatOf(dir, &info) || !S_ISDIR(info.st_mode) || info.st_uid != uid || uid == 0 || (info.st_mode & 077) != 0)
        return false;
    return QFileInfo(dir).canonicalFilePath() == dir;
}

bool validateStagingDir(const QString& path)
{
    struct stat info{};
    if (!lstatOf(path, &info) || !S_ISDIR(info.st_mode) || info.st_uid != ::getuid() || (info.st_mode & 077) != 0)
        return false;
    if (!validateStateDir())
        return false;
    const QFileInfo file(path);
    // Only a direct child of the state folder qualifies, not something deeper inside it.
    if (!file.isDir() || !samePath(file.absolutePath(), stateDir()))
        return false;
    if (!QRegularExpression(QString::fromLatin1(UpdateSettings::stagingNamePattern)).match(file.fileName()).hasMatch())
        return false;
    return samePath(file.canonicalFilePath(), path);
}

bool samePath(const QString& a, const QString& b)
{
    return QDir::cleanPath(a) == QDir::cleanPath(b);
}

QByteArray readSmallFile(const QString& path, qint64 limit)
{
    const int fd = openRegularFile(path);
    if (fd < 0)
        return {};
    QFile file;
    if (!file.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        ::close(fd);
        return {};
    }
    // Asking for one byte more than allowed tells a full file from an oversized one: with a limit
    // of 512, a file of 512 bytes is returned and one of 513 gives an empty result. Callers cannot
    // tell that from a missing or empty file.
    const QByteArray bytes = file.read(limit + 1);
    return bytes.size() > limit ? QByteArray() : bytes;
}

bool removeRemains(const QString& path)
{
    const QString state = stateDir();
    const QString cleaned = QDir::cleanPath(path);
    // Cleaning has already resolved any "..", so a path that climbs out fails here. The slash
    // excludes the state folder itself and siblings whose names merely begin with its name.
    if (state.isEmpty() || !cleaned.startsWith(state + QLatin1Char('/')))
        return false;
    // Down from the state folder one name at a time, following no link on the way.
    int folder = ::open(QFile::encodeName(state).constData(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    const QStringList names = cleaned.mid(state.size() + 1).split(QLatin1Char('/'));
    // Stops before the last name: for "a/b/c" it opens a and then b, and c is left to removeEntry.
    for (qsizetype i = 0; folder >= 0 && i + 1 < names.size(); ++i) {
        const int next = ::openat(folder, QFile::encodeName(names.at(i)).constData(),
                                  O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
        ::close(folder);
        folder = next;
    }
    // A folder missing on the way means that there is nothing left to remove.
    if (folder < 0)
        return errno == ENOENT;
    const bool removed = removeEntry(folder, QFile::encodeName(names.last()));
    ::close(folder);
    return removed;
}

// The record goes while the lock is still held; after the close another process could take the
// lock and lose its own new record. A lock that was merely Busy leaves the record alone, because
// it belongs to the other holder. A second call does nothing, since fd is then -1.
void UpdateLock::release()
{
    // A holder's record does not outlive its hold.
    if (fd >= 0 && state == Acquired && ::unlink(QFile::encodeName(holderPath()).constData()) != 0 && errno != ENOENT)
        qWarning() << "Local update: could not remove the lock holder's record";
    if (fd >= 0)
        ::close(fd);
    fd = -1;
}

UpdateLock acquireUpdateLock()
{
    UpdateLock lock;
    if (stateDir().isEmpty())
        return lock;
    const QByteArray path = QFile::encodeName(stateDir() + QStringLiteral("/.update.lock"));
    lock.fd = ::open(path.constData(), O_RDWR | O_CREAT | O_NOFOLLOW | O_CLOEXEC, 0600);
    struct stat info{};
    // A refused file leaves the lock's state at its default, which differs from Busy, set only
    // when flock finds another holder.
    if (lock.fd < 0 || ::fstat(lock.fd, &info) != 0 || !S_ISREG(info.st_mode) || info.st_uid != ::getuid()
        || (info.st_mode & 077) != 0)
        return lock;
    if (::flock(lock.fd, LOCK_EX | LOCK_NB) == 0)
        lock.state = UpdateLock::Acquired;
    else if (errno == EWOULDBLOCK)
        lock.state = UpdateLock::Busy;
    return lock;
}

bool LockHolder::isOverdue() const
{
    const qint64 now = ProcessIdentity::bootClockSeconds();
    // Deadlines count on the boot clock and mean nothing after a restart, so another boot id is
    // overdue at once, as is an unreadable clock. With a deadline of 100, second 99 is still in
    // time and second 100 is not.
    return bootId != ProcessIdentity::bootId() || now < 0 || now >= deadline;
}

bool writeLockHolder(const LockHolder& holder)
{
    if (stateDir().isEmpty() || holder.identity.isEmpty() || holder.bootId.isEmpty())
        return false;
    const QJsonObject record{{QStringLiteral("pid"), double(holder.pid)},
                             {QStringLiteral("start"), holder.identity},
                             {QStringLiteral("boot"), QString::fromLatin1(holder.bootId)},
                             {QStringLiteral("deadline"), double(holder.deadline)}};
    return UpdateJournal::saveFile(holderPath(), QJsonDocument(record).toJson(QJsonDocument::Compact));
}

LockHolder readLockHolder()
{
    LockHolder holder;
    if (stateDir().isEmpty())
        return holder;
    const QJsonObject record = QJsonDocument::fromJson(readSmallFile(holderPath(), 512)).object();
    const qint64 pid = record.value(QLatin1String("pid")).toInteger(0);
    const QString identity = record.value(QLatin1String("start")).toString();
    const QByteArray boot = record.value(QLatin1String("boot")).toString().toLatin1();
    const QJsonValue deadline = record.value(QLatin1String("deadline"));
    // The fields are copied only when the whole record is usable, so callers get either a complete
    // holder or a default one. The type test catches a missing deadline, which would otherwise be
    // read as 0.
    if (pid < 2 || identity.isEmpty() || boot.isEmpty() || !deadline.isDouble())
        return holder;
    holder.pid = pid;
    holder.identity = identity;
    holder.bootId = boot;
    holder.deadline = deadline.toInteger();
    return holder;
}

} // namespace UpdateLocation
