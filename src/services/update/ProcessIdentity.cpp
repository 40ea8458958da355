/*
 * Identifies a process by the boot id and its kernel start time, and handles processes through
 * pidfds. startIdentity reads two files under one open /proc folder, hands their text to the two
 * parsers and joins the result with the boot id when the user matches. The boot id and the id
 * limit are read once and kept for the whole run. openPidfd gives the caller a descriptor to
 * close, which waitForExit and sendSignal work on.
 */
#include "services/update/ProcessIdentity.h"

#include <QByteArrayList>
#include <QFile>

#include <cerrno>
#include <climits>
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/syscall.h>
#include <time.h>
#include <unistd.h>

namespace ProcessIdentity {

namespace {

QByteArray readAt(int dirfd, const char* name, int limit)
{
    const int fd = ::openat(dirfd, name, O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return {};
    QByteArray bytes(limit, Qt::Uninitialized);
    qsizetype total = 0;
    // One read may return less than asked for, so reading goes on to the end of the file, an error
    // or the limit; bytes read before an error are kept.
    while (total < bytes.size()) {
        const ssize_t n = ::read(fd, bytes.data() + total, size_t(bytes.size() - total));
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            break;
        total += n;
    }
    ::close(fd);
    bytes.truncate(total);
    return bytes;
}

QByteArray readProcFile(const char* path)
{
    QFile file(QString::fromLatin1(path));
    return file.open(QIODevice::ReadOnly) ? file.read(4096).trimmed() : QByteArray();
}

qint64 pidMax()
{
    static const qint64 value = [] {
        // A limit that cannot be read or parsed falls back to a fixed one, so ids are still
        // checked against an upper bound.
        bool ok = false;
        const qint64 parsed = readProcFile("/proc/sys/kernel/pid_max").toLongLong(&ok);
        return ok && parsed > 1 ? parsed : qint64(4194304);
    }();
    return value;
}

} // namespace

QByteArray bootId()
{
    // An empty result of a failed read is kept too; startIdentity then stays empty for the rest of
    // the run.
    static const QByteArray value = readProcFile("/proc/sys/kernel/random/boot_id");
    return value;
}

qint64 bootClockSeconds()
{
    struct timespec now{};
    if (::clock_gettime(CLOCK_BOOTTIME, &now) != 0)
        return -1;
    return qint64(now.tv_sec);
}

bool isValidPid(qint64 pid)
{
    // The INT_MAX bound keeps the cast to pid_t in openPidfd from changing the id.
    return pid >= 2 && pid <= pidMax() && pid <= INT_MAX;
}

QByteArray startTimeOf(const QByteArray& statLine)
{
    const qsizetype close = statLine.lastIndexOf(')');
    if (close < 0)
        return {};
    // After the name: field 3 (state) onwards, separated by single spaces.
    const QByteArrayList fields = statLine.mid(close + 1).trimmed().split(' ');
    // The list begins with field 3, so field 22 sits at index 19 and at least 20 fields are
    // needed.
    constexpr int kStartTime = 22 - 3;
    if (fields.size() <= kStartTime)
        return {};
    const QByteArray value = fields.at(kStartTime);
    for (char c : value) {
        if (c < '0' || c > '9')
            return {};
    }
    return value;
}

qint64 effectiveUidOf(const QByteArray& status)
{
    for (const QByteArray& line : status.split('\n')) {
        if (!line.startsWith("Uid:"))
            continue;
        const QByteArrayList ids = line.mid(4).simplified().split(' ');
        bool ok = false;
        // The real uid comes first and the effective one second: "Uid: 1000 0 0 0" gives 0.
        const qint64 uid = ids.size() >= 2 ? ids.at(1).toLongLong(&ok) : -1;
        return ok ? uid : -1;
    }
    return -1;
}

QString startIdentity(qint64 pid)
{
    if (!isValidPid(pid) || bootId().isEmpty())
        return {};
    // Both files are read through one folder descriptor, so they describe the same process.
    const QByteArray folder = "/proc/" + QByteArray::number(pid);
    const int dirfd = ::open(folder.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dirfd < 0)
        return {};
    const QByteArray status = readAt(dirfd, "status", 16384);
    const QByteArray stat = readAt(dirfd, "stat", 4096);
    ::close(dirfd);
    // A status that could not be read gives -1, which equals no uid, so that case ends here as
    // well.
    if (effectiveUidOf(status) != qint64(::getuid()))
        return {};
    const QByteArray start = startTimeOf(stat);
    if (start.isEmpty())
        return {};
    return QString::fromLatin1(bootId() + ':' + start);
}

int openPidfd(qint64 pid)
{
    if (!isValidPid(pid)) {
        errno = EINVAL;
        return -1;
    }
    return int(::syscall(SYS_pidfd_open, pid_t(pid), 0));
}

bool waitForExit(int pidfd, int timeoutMs)
{
    struct pollfd entry{pidfd, POLLIN, 0};
    for (;;) {
        // A pidfd becomes readable when its process ends. A timeout of 0 only asks whether that
        // has happened already.
        const int ready = ::poll(&entry, 1, timeoutMs);
        if (ready < 0 && errno == EINTR)
            continue;
        return ready > 0;
    }
}

bool sendSignal(int pidfd, int signal)
{
    return ::syscall(SYS_pidfd_send_signal, pidfd, signal, nullptr, 0) == 0;
}

} // namespace ProcessIdentity
