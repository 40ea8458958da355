#include "RzSmallDisk.h"

#include <QDir>
#include <QFile>

#include <cerrno>
#include <cstring>

#include <sched.h>
#include <sys/mount.h>
#include <sys/statvfs.h>
#include <unistd.h>

namespace rztest {

namespace {

QString reason(const char* what, int code)
{
    return QStringLiteral("cannot %1 here (%2); the write seam cases cover the fault")
        .arg(QLatin1String(what), QString::fromLocal8Bit(std::strerror(code)));
}

// A mount namespace belongs to a thread and the threads it starts later: made before main, so
// before the application starts any thread, it holds every thread of the test (pool threads that
// save photos or settings included). Empty when made; else why not.
const QString g_namespaceFailure = [] {
    if (::geteuid() != 0)
        return QStringLiteral("mounting a small tmpfs needs root; the write seam cases cover the fault");
    if (::unshare(CLONE_NEWNS) != 0)
        return reason("make a mount namespace", errno);
    if (::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0)
        return reason("make the mounts private", errno);
    return QString();
}();

} // namespace

SmallDisk::SmallDisk(const QString& folder, qint64 bytes)
    : m_folder(QFile::encodeName(folder))
    , m_why(g_namespaceFailure)
{
    if (!m_why.isEmpty())
        return;
    QDir().mkpath(folder);
    const QByteArray options = "size=" + QByteArray::number(bytes) + ",mode=0755";
    if (::mount("tmpfs", m_folder.constData(), "tmpfs", 0, options.constData()) != 0) {
        m_why = reason("mount a tmpfs", errno);
        return;
    }
    m_mounted = true;
}

SmallDisk::~SmallDisk()
{
    if (m_mounted)
        ::umount2(m_folder.constData(), MNT_DETACH);
}

qint64 SmallDisk::freeBytes() const
{
    struct statvfs info {};
    if (::statvfs(m_folder.constData(), &info) != 0)
        return -1;
    return qint64(info.f_bavail) * qint64(info.f_frsize);
}

bool SmallDisk::fillLeaving(qint64 freeBytes) const
{
    QFile filler(QFile::decodeName(m_folder) + QStringLiteral("/filler"));
    if (!filler.open(QIODevice::WriteOnly | QIODevice::Append | QIODevice::Unbuffered))
        return false;
    const QByteArray block(4096, 'f');
    while (this->freeBytes() > freeBytes) {
        if (filler.write(block) != block.size())
            return false;
    }
    return true;
}

ssize_t diskFullWrite(int, const void*, size_t)
{
    errno = ENOSPC;
    return -1;
}

bool SmallDisk::emptyFiller() const
{
    return QFile::remove(QFile::decodeName(m_folder) + QStringLiteral("/filler"));
}

} // namespace rztest
