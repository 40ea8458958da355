#include "utils/Logger.h"

#include "utils/AppPaths.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMutex>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

std::atomic<int> Logger::s_minLevel{Logger::Debug};

namespace {

// A QBasicMutex is constant-initialised and has no destructor: threads that still log while the
// process runs its static destructors never meet a destroyed lock.
QBasicMutex s_writeMutex;

// The day's file stays open between lines; each line checks (outside the lock) that the path
// still names the same file, so a file moved or deleted while the application runs is simply
// created again. Plain data only: nothing here is destroyed at exit.
struct OpenLogFile
{
    char path[4096];
    int fd;
    dev_t device;
    ino_t inode;
};
OpenLogFile s_openFile = {{0}, -1, 0, 0};

// Set while this thread runs the handler: a message raised by the handler's own Qt calls
// (formatting, paths) goes to standard error only instead of recursing.
thread_local bool t_inHandler = false;

struct LevelInfo
{
    const char* tag;
    int rank;
};

LevelInfo levelOf(QtMsgType type)
{
    switch (type) {
    case QtDebugMsg: return {"DBG", Logger::Debug};
    case QtInfoMsg: return {"INF", Logger::Info};
    case QtWarningMsg: return {"WRN", Logger::Warning};
    case QtCriticalMsg: return {"CRT", Logger::Critical};
    case QtFatalMsg: return {"FTL", Logger::Critical};
    }
    return {"DBG", Logger::Debug};
}

bool echoesToStderr(QtMsgType type)
{
    return type == QtWarningMsg || type == QtCriticalMsg || type == QtFatalMsg;
}

void writeAll(int fd, const char* data, size_t size)
{
    while (size > 0) {
        const ssize_t n = ::write(fd, data, size);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return;
        data += n;
        size -= size_t(n);
    }
}

// Called with the lock held: closes the previous file and opens (creating folder and file when
// needed) the one at `path` for appending.
void reopen(const QByteArray& path)
{
    if (s_openFile.fd >= 0)
        ::close(s_openFile.fd);
    s_openFile.fd = -1;
    if (size_t(path.size()) >= sizeof s_openFile.path)
        return;
    const int flags = O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC;
    int fd = ::open(path.constData(), flags, 0644);
    if (fd < 0 && errno == ENOENT) {
        // The log folder went away (or never existed): create it and try once more.
        QDir().mkpath(QFileInfo(QFile::decodeName(path)).path());
        fd = ::open(path.constData(), flags, 0644);
    }
    struct stat info;
    if (fd < 0 || ::fstat(fd, &info) != 0) {
        if (fd >= 0)
            ::close(fd);
        return;
    }
    std::memcpy(s_openFile.path, path.constData(), size_t(path.size()) + 1);
    s_openFile.fd = fd;
    s_openFile.device = info.st_dev;
    s_openFile.inode = info.st_ino;
}

void echo(const QByteArray& line)
{
    std::fwrite(line.constData(), 1, size_t(line.size()), stderr);
    std::fflush(stderr);
}

} // namespace

void Logger::install()
{
    qInstallMessageHandler(&Logger::handler);
}

void Logger::setMinLevel(Level level)
{
    s_minLevel.store(level, std::memory_order_relaxed);
}

void Logger::handler(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    write(type, context, message, QDateTime::currentDateTime());
}

QString Logger::formatLine(QtMsgType type, const QMessageLogContext& context, const QString& message,
                           const QDateTime& now)
{
    QString file = QStringLiteral("?");
    if (context.file && *context.file) {
        const char* slash = std::strrchr(context.file, '/');
        file = QString::fromUtf8(slash ? slash + 1 : context.file);
    }
    return QStringLiteral("%1 [%2] %3:%4 %5")
        .arg(now.toString(QStringLiteral("yyyy-MM-dd hh:mm:ss.zzz")), QLatin1String(levelOf(type).tag), file)
        .arg(context.line)
        .arg(message);
}

QString Logger::logFilePath(const QDate& day)
{
    return AppPaths::logPath() + QLatin1Char('/') + day.toString(QStringLiteral("yyyy-MM-dd"))
           + QStringLiteral(".log");
}

void Logger::write(QtMsgType type, const QMessageLogContext& context, const QString& message,
                   const QDateTime& now)
{
    const LevelInfo level = levelOf(type);
    if (level.rank < s_minLevel.load(std::memory_order_relaxed))
        return;

    if (t_inHandler) {
        echo(message.toUtf8() + '\n');
        return;
    }
    t_inHandler = true;

    // Everything that may allocate or ask Qt happens before the lock is taken.
    const QByteArray line = formatLine(type, context, message, now).toUtf8() + '\n';
    const QString path = logFilePath(now.date());
    const QByteArray encodedPath = QFile::encodeName(path);
    struct stat current;
    const bool exists = ::stat(encodedPath.constData(), &current) == 0;

    {
        QMutexLocker locker(&s_writeMutex);
        const bool sameFile = s_openFile.fd >= 0 && exists && current.st_dev == s_openFile.device
                              && current.st_ino == s_openFile.inode
                              && std::strcmp(s_openFile.path, encodedPath.constData()) == 0;
        if (!sameFile)
            reopen(encodedPath);
        if (s_openFile.fd >= 0)
            writeAll(s_openFile.fd, line.constData(), size_t(line.size()));
        if (echoesToStderr(type))
            echo(line);
        if (type == QtFatalMsg)
            std::abort();
    }
    t_inHandler = false;
}

void Logger::cleanOldLogs(int days)
{
    const QDir dir(AppPaths::logPath());
    if (!dir.exists())
        return;
    const QDateTime limit = QDateTime::currentDateTime().addDays(-days);
    const QFileInfoList entries = dir.entryInfoList({QStringLiteral("*.log")}, QDir::Files);
    for (const QFileInfo& info : entries) {
        if (info.lastModified() < limit)
            QFile::remove(info.absoluteFilePath());
    }
}
