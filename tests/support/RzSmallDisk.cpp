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

bool g_ownNamespace = false;

QString reason(const char* what)
{
    return QStringLiteral("cannot %1 here (%2); the write seam cases cover the fault")
        .arg(QLatin1String(what), QString::fromLocal8Bit(std::strerror(errno)));
}

} // namespace

SmallDisk::SmallDisk(const QString& folder, qint64 bytes)
    : m_folder(QFile::encodeName(folder))
{
    if (::geteuid() != 0) {
        m_why = QStringLiteral("mounting a small tmpfs needs root; the write seam cases cover the fault");
        return;
    }
    if (!g_ownNamespace) {
        if (::unshare(CLONE_NEWNS) != 0) {
            m_why = reason("make a mount namespace");
            return;
        }
        if (::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0) {
            m_why = reason("make the mounts private");
            return;
        }
        g_ownNamespace = true;
    }
    QDir().mkpath(folder);
    const QByteArray options = "size=" + QByteArray::number(bytes) + ",mode=0755";
    if (::mount("tmpfs", m_folder.constData(), "tmpfs", 0, options.constData()) != 0) {
        m_why = reason("mount a tmpfs");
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

bool SmallDisk::emptyFiller() const
{
    return QFile::remove(QFile::decodeName(m_folder) + QStringLiteral("/filler"));
}

} // namespace rztest
