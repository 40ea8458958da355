#include "utils/CheckedFileSave.h"

#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>

#include <atomic>
#include <cerrno>
#include <cstring>
#include <memory>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

std::atomic<CheckedFileSave::WriteFunction> g_write{nullptr};

constexpr qint64 kReadBlock = 1024 * 1024;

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

// The system's reason in English, whatever the locale: it goes to the log.
QString englishErrorText(int code)
{
    const char* text = ::strerrordesc_np(code);
    return text ? QString::fromLatin1(text) : QStringLiteral("error %1").arg(code);
}

// The folder part of an encoded path, with its slash ("" for a bare name).
QByteArray folderOf(const QByteArray& path)
{
    const qsizetype slash = path.lastIndexOf('/');
    return slash < 0 ? QByteArray() : path.left(slash + 1);
}

} // namespace

void CheckedFileSave::setWriteFunctionForTesting(WriteFunction function)
{
    g_write.store(function);
}

CheckedFileSave::CheckedFileSave(const QString& path, int mode, Link link)
    : m_path(path)
    , m_mode(mode)
    , m_link(link)
{
}

CheckedFileSave::~CheckedFileSave()
{
    cancel();
}

bool CheckedFileSave::fail(const char* step, int code)
{
    if (m_errorCode == 0) {
        m_errorCode = code != 0 ? code : EIO;
        m_error = QStringLiteral("%1: %2").arg(QLatin1String(step), englishErrorText(m_errorCode));
    }
    cancel();
    return false;
}

bool CheckedFileSave::open()
{
    if (m_path.isEmpty())
        return fail("create", ENOENT);
    m_target = QFile::encodeName(m_link == Link::Follow ? finalTarget(m_path) : m_path);
    // A short name of its own beside the target, so the rename stays on one file system and a
    // target name of the longest allowed length still leaves room for it.
    const QByteArray folder = folderOf(m_target);
    for (int attempt = 0; attempt < 16 && m_fd < 0; ++attempt) {
        m_temporary = folder + ".save-" + QByteArray::number(QRandomGenerator::global()->generate64(), 16) + ".tmp";
        m_fd = ::open(m_temporary.constData(), O_RDWR | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW, 0666);
        if (m_fd < 0 && errno != EEXIST)
            break;
    }
    if (m_fd < 0) {
        const int code = errno;
        m_temporary.clear();
        return fail("create", code);
    }
    // An existing file keeps its permissions; a new one gets 0666 less the umask.
    struct stat existing {};
    if (m_mode >= 0)
        ::fchmod(m_fd, mode_t(m_mode));
    else if (::stat(m_target.constData(), &existing) == 0 && S_ISREG(existing.st_mode))
        ::fchmod(m_fd, existing.st_mode & 07777);
    return true;
}

bool CheckedFileSave::append(const char* data, qint64 size)
{
    if (m_fd < 0)
        return fail("write", m_errorCode != 0 ? m_errorCode : EBADF);
    const WriteFunction write = g_write.load();
    const char* next = data;
    size_t left = size_t(size);
    while (left > 0) {
        const ssize_t n = write ? write(m_fd, next, left) : ::write(m_fd, next, left);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return fail("write", n < 0 ? errno : ENOSPC);
        next += n;
        left -= size_t(n);
    }
    m_written.addData(QByteArrayView(data, size));
    m_size += size;
    return true;
}

// The file as it now lies on the disk matches, in size and content, what was handed to append.
bool CheckedFileSave::readsBack()
{
    struct stat info {};
    if (::fstat(m_fd, &info) != 0)
        return fail("read back", errno);
    if (info.st_size != off_t(m_size))
        return fail("read back", EIO);
    QCryptographicHash back(QCryptographicHash::Sha1);
    const std::unique_ptr<char[]> buffer(new char[kReadBlock]);
    off_t done = 0;
    while (done < off_t(m_size)) {
        const ssize_t n = ::pread(m_fd, buffer.get(), size_t(qMin<qint64>(kReadBlock, m_size - done)), done);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return fail("read back", n < 0 ? errno : EIO);
        back.addData(QByteArrayView(buffer.get(), n));
        done += n;
    }
    if (back.result() != m_written.result())
        return fail("read back", EIO);
    return true;
}

bool CheckedFileSave::commit()
{
    if (m_fd < 0)
        return fail("commit", m_errorCode != 0 ? m_errorCode : EBADF);
    if (::fsync(m_fd) != 0)
        return fail("sync", errno);
    if (!readsBack())
        return false;
    const int fd = m_fd;
    m_fd = -1;
    if (::close(fd) != 0)
        return fail("close", errno);
    if (::rename(m_temporary.constData(), m_target.constData()) != 0)
        return fail("rename", errno);
    m_temporary.clear();
    // The rename itself lasts only once the folder is synced too.
    const QByteArray folder = folderOf(m_target);
    const int dir = ::open(folder.isEmpty() ? "." : folder.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dir >= 0) {
        ::fsync(dir);
        ::close(dir);
    }
    return true;
}

void CheckedFileSave::cancel()
{
    if (m_fd >= 0) {
        ::close(m_fd);
        m_fd = -1;
    }
    if (!m_temporary.isEmpty()) {
        ::unlink(m_temporary.constData());
        m_temporary.clear();
    }
}

bool CheckedFileSave::write(const QString& path, const QByteArray& data, QString* error, int mode, Link link)
{
    CheckedFileSave file(path, mode, link);
    const bool ok = file.open() && file.append(data) && file.commit();
    if (!ok && error)
        *error = file.errorString();
    return ok;
}
