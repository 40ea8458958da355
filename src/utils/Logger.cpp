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
#include <unistd.h>

std::atomic<int> Logger::s_minLevel{Logger::Debug};

namespace {

// A QBasicMutex is constant-initialised and has no destructor: threads that still log while the
// process runs its static destructors never meet a destroyed lock.
QBasicMutex s_writeMutex;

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
    const QByteArray folder = QFile::encodeName(QFileInfo(path).path());

    {
        QMutexLocker locker(&s_writeMutex);
        const int flags = O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC;
        int fd = ::open(encodedPath.constData(), flags, 0644);
        if (fd < 0 && errno == ENOENT) {
            // The log folder went away (or never existed): create it and try once more.
            QDir().mkpath(QFile::decodeName(folder));
            fd = ::open(encodedPath.constData(), flags, 0644);
        }
        if (fd >= 0) {
            writeAll(fd, line.constData(), size_t(line.size()));
            ::close(fd);
        }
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
