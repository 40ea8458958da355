#include "services/update/UpdateLocation.h"

#include "services/update/UpdateSettings.h"
#include "utils/RegularFile.h"

#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>

#include <cerrno>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace UpdateLocation {

namespace {

struct Paths {
    QString bundle;
    QString state;
    QString journal;
    QString result;
};

Paths& paths()
{
    static Paths value;
    return value;
}

bool lstatOf(const QString& path, struct stat* info)
{
    return !path.isEmpty() && ::lstat(QFile::encodeName(path).constData(), info) == 0;
}

} // namespace

QString bundlePath() { return paths().bundle; }
QString stateDir() { return paths().state; }
QString journalPath() { return paths().journal; }
QString resultNotificationPath() { return paths().result; }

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
    if (QFileInfo(executablePath).canonicalFilePath() != executablePath
        || QFileInfo(candidate).canonicalFilePath() != candidate)
        return false;
    const QString parent = QFileInfo(candidate).absolutePath();
    struct stat info{};
    if (!lstatOf(candidate, &info) || !S_ISDIR(info.st_mode) || info.st_uid != uid || (info.st_mode & 022) != 0)
        return false;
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
    const QByteArray bytes = file.read(limit + 1);
    return bytes.size() > limit ? QByteArray() : bytes;
}

void UpdateLock::release()
{
    // A holder's record does not outlive its hold.
    if (fd >= 0 && state == Acquired && ::ftruncate(fd, 0) != 0)
        qWarning() << "Local update: could not empty the lock file";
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
    if (lock.fd < 0 || ::fstat(lock.fd, &info) != 0 || !S_ISREG(info.st_mode) || info.st_uid != ::getuid()
        || (info.st_mode & 077) != 0)
        return lock;
    if (::flock(lock.fd, LOCK_EX | LOCK_NB) == 0)
        lock.state = UpdateLock::Acquired;
    else if (errno == EWOULDBLOCK)
        lock.state = UpdateLock::Busy;
    return lock;
}

bool writeLockHolder(const UpdateLock& lock, const LockHolder& holder)
{
    if (lock.state != UpdateLock::Acquired || holder.identity.isEmpty())
        return false;
    const QByteArray line = QByteArray::number(holder.pid) + ' ' + holder.identity.toLatin1() + ' '
        + QByteArray::number(holder.deadline) + '\n';
    return ::ftruncate(lock.fd, 0) == 0 && ::pwrite(lock.fd, line.constData(), size_t(line.size()), 0) == line.size()
        && ::fsync(lock.fd) == 0;
}

LockHolder readLockHolder()
{
    LockHolder holder;
    if (stateDir().isEmpty())
        return holder;
    const QList<QByteArray> fields = readSmallFile(stateDir() + QStringLiteral("/.update.lock"), 256).trimmed().split(' ');
    bool pidOk = false;
    bool deadlineOk = false;
    if (fields.size() != 3)
        return holder;
    const qint64 pid = fields.at(0).toLongLong(&pidOk);
    const qint64 deadline = fields.at(2).toLongLong(&deadlineOk);
    if (!pidOk || !deadlineOk || pid < 2 || fields.at(1).isEmpty())
        return holder;
    holder.pid = pid;
    holder.identity = QString::fromLatin1(fields.at(1));
    holder.deadline = deadline;
    return holder;
}

} // namespace UpdateLocation
