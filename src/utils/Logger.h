#pragma once

#include <QDate>
#include <QDateTime>
#include <QString>
#include <QtGlobal>

#include <atomic>

// Turns every Qt message of the process into one line of the day's log file
// ("<log folder>/yyyy-MM-dd.log") and echoes warnings and worse to standard error.
// Safe to call from any thread, also during static destruction at exit.
class Logger
{
public:
    enum Level { Debug = 0, Info = 1, Warning = 2, Critical = 3 };

    static void install();
    static void handler(QtMsgType type, const QMessageLogContext& context, const QString& message);
    static void setMinLevel(Level level);
    static int minLevel() { return s_minLevel.load(std::memory_order_relaxed); }
    static void cleanOldLogs(int days);

    // The handler's steps, reachable for tests: the formatted line (without the line break),
    // the file of a given day, and writing a message as if the clock read `now`.
    static QString formatLine(QtMsgType type, const QMessageLogContext& context, const QString& message,
                              const QDateTime& now);
    static QString logFilePath(const QDate& day);
    static void write(QtMsgType type, const QMessageLogContext& context, const QString& message,
                      const QDateTime& now);

private:
    static std::atomic<int> s_minLevel;
};
