#include "utils/CheckedFileSave.h"

#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>

#include <atomic>
#include <cerrno>
#include <cstring>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

std::atomic<CheckedFileSave::WriteFunction> g_write{nullptr};

QString errnoText(const char* step, int code)
{
    return QStringLiteral("%1: %2").arg(QLatin1String(step), QString::fromLocal8Bit(std::strerror(code)));
}

// Where QSaveFile would write: the end of a chain of links, even one that does not exist yet.
QString finalTarget(const QString& path)
{
    QFileInfo info(path);
    if (!info.isSymLink())
        return path;
    int depth = 128;
    while (--depth > 0 && info.isSymLink())
        info.setFile(info.symLinkTarget());
    return depth > 0 ? info.filePath() : path;
}

bool writeAll(int fd, const QByteArray& data, int* code)
{
    const CheckedFileSave::WriteFunction write = g_write.load();
    const char* next = data.constData();
    size_t left = size_t(data.size());
    while (left > 0) {
        const ssize_t n = write ? write(fd, next, left) : ::write(fd, next, left);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0) {
            *code = n < 0 ? errno : ENOSPC;
            return false;
        }
        next += n;
        left -= size_t(n);
    }
    return true;
}

bool readsBackAs(int fd, const QByteArray& data, int* code)
{
    struct stat info {};
    if (::fstat(fd, &info) != 0) {
        *code = errno;
        return false;
    }
    if (info.st_size != off_t(data.size())) {
        *code = EIO;
        return false;
    }
    QByteArray back(data.size(), Qt::Uninitialized);
    qsizetype done = 0;
    while (done < back.size()) {
        const ssize_t n = ::pread(fd, back.data() + done, size_t(back.size() - done), off_t(done));
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0) {
            *code = n < 0 ? errno : EIO;
            return false;
        }
        done += n;
    }
    if (back != data) {
        *code = EIO;
        return false;
    }
    return true;
}

} // namespace

void CheckedFileSave::setWriteFunctionForTesting(WriteFunction function)
{
    g_write.store(function);
}

bool CheckedFileSave::write(const QString& path, const QByteArray& data, QString* error, int mode)
{
    const QString target = finalTarget(path);
    const QByteArray targetName = QFile::encodeName(target);

    // A new file beside the target, so the rename stays on one file system.
    QByteArray temporary;
    int fd = -1;
    for (int attempt = 0; attempt < 16 && fd < 0; ++attempt) {
        temporary = targetName + ".tmp-" + QByteArray::number(QRandomGenerator::global()->generate(), 16);
        fd = ::open(temporary.constData(), O_RDWR | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW, 0666);
        if (fd < 0 && errno != EEXIST)
            break;
    }
    if (fd < 0) {
        if (error)
            *error = errnoText("create", errno);
        return false;
    }
    // An existing file keeps its permissions; a new one gets 0666 less the umask.
    struct stat existing {};
    if (mode >= 0)
        ::fchmod(fd, mode_t(mode));
    else if (::stat(targetName.constData(), &existing) == 0 && S_ISREG(existing.st_mode))
        ::fchmod(fd, existing.st_mode & 07777);

    int code = 0;
    const char* step = "write";
    bool ok = writeAll(fd, data, &code);
    if (ok) {
        step = "sync";
        ok = ::fsync(fd) == 0;
        if (!ok)
            code = errno;
    }
    if (ok) {
        step = "read back";
        ok = readsBackAs(fd, data, &code);
    }
    if (::close(fd) != 0 && ok) {
        step = "close";
        code = errno;
        ok = false;
    }
    if (ok) {
        step = "rename";
        ok = ::rename(temporary.constData(), targetName.constData()) == 0;
        if (!ok)
            code = errno;
    }
    if (!ok) {
        ::unlink(temporary.constData());
        if (error)
            *error = errnoText(step, code);
    }
    return ok;
}
