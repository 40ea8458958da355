#include "utils/Logger.h"

#include "utils/AppPaths.h"
#include "utils/FdWrite.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMutex>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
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

namespace {

// A local time stamp taken and formatted without QDateTime/QLocale: the calendar and locale
// registries are global objects that are gone while threads still log during process exit.
struct Stamp
{
    int year, month, day, hour, minute, second, msec;
};

Stamp currentStamp()
{
    timespec now{};
    ::clock_gettime(CLOCK_REALTIME, &now);
    tm local{};
    ::localtime_r(&now.tv_sec, &local);
    return {local.tm_year + 1900, local.tm_mon + 1, local.tm_mday, local.tm_hour, local.tm_min, local.tm_sec,
            int(now.tv_nsec / 1000000)};
}

Stamp stampOf(const QDateTime& when)
{
    const QDate d = when.date();
    const QTime t = when.time();
    return {d.year(), d.month(), d.day(), t.hour(), t.minute(), t.second(), t.msec()};
}

void appendDigits(QString& out, int value, int width)
{
    char digits[12];
    int n = 0;
    unsigned v = value < 0 ? 0u : unsigned(value);
    do {
        digits[n++] = char('0' + v % 10);
        v /= 10;
    } while (v && n < 12);
    while (n < width)
        digits[n++] = '0';
    while (n > 0)
        out.append(QLatin1Char(digits[--n]));
}

QString dayText(const Stamp& s)
{
    QString out;
    out.reserve(10);
    appendDigits(out, s.year, 4);
    out.append(QLatin1Char('-'));
    appendDigits(out, s.month, 2);
    out.append(QLatin1Char('-'));
    appendDigits(out, s.day, 2);
    return out;
}

QString formatStamped(QtMsgType type, const QMessageLogContext& context, const QString& message, const Stamp& s)
{
    QString line;
    line.reserve(48 + message.size());
    line.append(dayText(s));
    line.append(QLatin1Char(' '));
    appendDigits(line, s.hour, 2);
    line.append(QLatin1Char(':'));
    appendDigits(line, s.minute, 2);
    line.append(QLatin1Char(':'));
    appendDigits(line, s.second, 2);
    line.append(QLatin1Char('.'));
    appendDigits(line, s.msec, 3);
    line.append(QLatin1String(" ["));
    line.append(QLatin1String(levelOf(type).tag));
    line.append(QLatin1String("] "));
    if (context.file && *context.file) {
        const char* slash = std::strrchr(context.file, '/');
        line.append(QString::fromUtf8(slash ? slash + 1 : context.file));
    } else {
        line.append(QLatin1Char('?'));
    }
    line.append(QLatin1Char(':'));
    appendDigits(line, context.line, 1);
    line.append(QLatin1Char(' '));
    line.append(message);
    return line;
}

QString filePathFor(const Stamp& s)
{
    return AppPaths::logPath() + QLatin1Char('/') + dayText(s) + QStringLiteral(".log");
}

void writeStamped(QtMsgType type, const QMessageLogContext& context, const QString& message, const Stamp& stamp);

} // namespace

void Logger::handler(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    writeStamped(type, context, message, currentStamp());
}

QString Logger::formatLine(QtMsgType type, const QMessageLogContext& context, const QString& message,
                           const QDateTime& now)
{
    return formatStamped(type, context, message, stampOf(now));
}

QString Logger::logFilePath(const QDate& day)
{
    return filePathFor(stampOf(QDateTime(day, QTime(0, 0))));
}

void Logger::write(QtMsgType type, const QMessageLogContext& context, const QString& message,
                   const QDateTime& now)
{
    writeStamped(type, context, message, stampOf(now));
}

namespace {

void writeStamped(QtMsgType type, const QMessageLogContext& context, const QString& message, const Stamp& stamp)
{
    if (levelOf(type).rank < Logger::minLevel())
        return;

    if (t_inHandler) {
        echo(message.toUtf8() + '\n');
        return;
    }
    t_inHandler = true;

    // Everything that may allocate or ask Qt happens before the lock is taken (only re-creating a
    // missing log folder happens under it).
    const QByteArray line = formatStamped(type, context, message, stamp).toUtf8() + '\n';
    const QByteArray encodedPath = QFile::encodeName(filePathFor(stamp));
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
            writeAllToFd(s_openFile.fd, line.constData(), size_t(line.size()));
        if (echoesToStderr(type))
            echo(line);
        if (type == QtFatalMsg)
            std::abort();
    }
    t_inHandler = false;
}

} // namespace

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
