/*
 * Exercises the logger end to end: line format, the file for each day, the echo to standard error,
 * lost folders and files, many threads, fatal messages and process exit. Messages mostly enter
 * through Qt's logging macros and are read back from the log folder, which is cleared before each
 * test so that contents can be compared exactly. Two tests use a second process, one by forking
 * and one by starting this same program with an argument that main handles before any test setup.
 */
#include "utils/AppPaths.h"
#include "utils/Logger.h"

#include "RzTestEnv.h"

#include <QCoreApplication>
#include <QDir>
#include <QProcess>
#include <QThread>
#include <QFile>
#include <QRegularExpression>
#include <QtTest/QtTest>

#include <fcntl.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <vector>

namespace {

// An unreadable file gives an empty string, so a missing log fails the content checks without an
// error path of its own.
QString readFile(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return QString();
    return QString::fromUtf8(file.readAll());
}

// Sends standard error into a file for as long as it lives.
class StderrCapture
{
public:
    explicit StderrCapture(const QString& path)
        : m_path(path)
    {
        // Text still buffered belongs to the old destination and must leave before descriptor 2 is
        // switched.
        std::fflush(stderr);
        m_saved = ::dup(2);
        const int fd = ::open(QFile::encodeName(path).constData(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        ::dup2(fd, 2);
        ::close(fd);
    }
    // A failed QVERIFY returns from the test early, and the destructor then still puts standard
    // error back.
    ~StderrCapture() { restore(); }
    // Reading ends the capture: later output goes to the original stream, and a second call only
    // rereads the file.
    QString text()
    {
        restore();
        return readFile(m_path);
    }

private:
    void restore()
    {
        // A negative m_saved means the stream is already restored, so the destructor does nothing
        // after text() has run.
        if (m_saved < 0)
            return;
        // Flushing before the switch back puts the last buffered output into the capture file.
        std::fflush(stderr);
        ::dup2(m_saved, 2);
        ::close(m_saved);
        m_saved = -1;
    }
    QString m_path;
    int m_saved = -1;
};

// The file name part admits no space or colon, so a path or a second line prefix run into it
// cannot match. The dot excludes newlines, so only single-line messages fit.
const QRegularExpression kLinePattern(
    QStringLiteral(R"(^\d{4}-\d\d-\d\d \d\d:\d\d:\d\d\.\d{3} \[(DBG|INF|WRN|CRT|FTL)\] [^ :]+:\d+ .*$)"));

} // namespace

class TestLogger : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { Logger::install(); }
    // A null handler gives message output back to Qt's default.
    void cleanupTestCase() { qInstallMessageHandler(nullptr); }
    // Qt Test calls this before each test function and each data row. The logger stays installed
    // while its folder disappears, so it has to recreate the folder by itself.
    void init() { QDir(AppPaths::logPath()).removeRecursively(); }

    void formatLine_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<int>("line");
        QTest::addColumn<QString>("expected");
        QTest::newRow("info") << int(QtInfoMsg) << QByteArray("/src/services/CameraService.cpp") << 42
                              << "2026-12-15 01:38:40.007 [INF] CameraService.cpp:42 hello \"x\"";
        QTest::newRow("debug") << int(QtDebugMsg) << QByteArray("Foo.cpp") << 1
                               << "2026-12-15 01:38:40.007 [DBG] Foo.cpp:1 hello \"x\"";
        QTest::newRow("warning") << int(QtWarningMsg) << QByteArray("a/b.cpp") << 7
                                 << "2026-12-15 01:38:40.007 [WRN] b.cpp:7 hello \"x\"";
        QTest::newRow("critical") << int(QtCriticalMsg) << QByteArray("a/b.cpp") << 7
                                  << "2026-12-15 01:38:40.007 [CRT] b.cpp:7 hello \"x\"";
        QTest::newRow("fatal") << int(QtFatalMsg) << QByteArray("a/b.cpp") << 7
                               << "2026-12-15 01:38:40.007 [FTL] b.cpp:7 hello \"x\"";
        QTest::newRow("no context") << int(QtInfoMsg) << QByteArray() << 0
                                    << "2026-12-15 01:38:40.007 [INF] ?:0 hello \"x\"";
        // 99 is no message type and falls back to the DBG label.
        QTest::newRow("unknown type") << 99 << QByteArray("a.cpp") << 3
                                      << "2026-12-15 01:38:40.007 [DBG] a.cpp:3 hello \"x\"";
    }
    void formatLine()
    {
        QFETCH(int, type);
        QFETCH(QByteArray, file);
        QFETCH(int, line);
        QFETCH(QString, expected);
        // An empty file name becomes a null pointer, as in a message without context; the expected
        // text for it is ?:0.
        const QMessageLogContext context(file.isEmpty() ? nullptr : file.constData(), line, nullptr, nullptr);
        const QDateTime now(QDate(2026, 12, 15), QTime(1, 38, 40, 7));
        QCOMPARE(Logger::formatLine(QtMsgType(type), context, QStringLiteral("hello \"x\""), now), expected);
    }

    void infoGoesToTheFileOnly()
    {
        StderrCapture err(QDir::homePath() + "/stderr.txt");
        qInfo() << "the answer is" << 42 << QStringLiteral("quoted");
        const QString stderrText = err.text();
        const QString log = readFile(Logger::logFilePath(QDate::currentDate()));
        // The line number is computed from the qInfo call three lines up, so adding or removing
        // lines in between breaks the test. The quotes around the last word come from QDebug
        // streaming a QString.
        QVERIFY2(log.endsWith(" [INF] tst_Logger.cpp:" + QString::number(__LINE__ - 3)
                              + " the answer is 42 \"quoted\"\n"),
                 qPrintable(log));
        QVERIFY(kLinePattern.match(log.trimmed()).hasMatch());
        QVERIFY2(stderrText.isEmpty(), qPrintable(stderrText));
    }

    void warningIsEchoedAsTheSameLine()
    {
        StderrCapture err(QDir::homePath() + "/stderr.txt");
        qWarning("disk %s", "full");
        qCritical("still %d", 1);
        const QString stderrText = err.text();
        const QString log = readFile(Logger::logFilePath(QDate::currentDate()));
        // Whole contents can be compared because the log was cleared beforehand and the capture
        // file was truncated on opening.
        QCOMPARE(stderrText, log);
        QCOMPARE(log.count('\n'), 2);
        QVERIFY(log.contains("[WRN]") && log.contains("[CRT]"));
    }

    void multiLineMessageIsWrittenUnchanged()
    {
        qInfo("first\nsecond");
        const QString log = readFile(Logger::logFilePath(QDate::currentDate()));
        // Only the message as a whole gets a prefix; the second line follows bare.
        QVERIFY(log.endsWith(" first\nsecond\n"));
    }

    void linesAroundMidnightGoToTheirOwnDays()
    {
        const QMessageLogContext context("x.cpp", 1, nullptr, nullptr);
        const QDateTime before(QDate(2026, 12, 31), QTime(23, 59, 59, 999));
        const QDateTime after(QDate(2027, 1, 1), QTime(0, 0, 0, 0));
        // The two times are one millisecond apart and passed in directly, so the file is chosen by
        // the line's own time, not by the clock.
        Logger::write(QtInfoMsg, context, "late", before);
        Logger::write(QtInfoMsg, context, "early", after);
        QCOMPARE(Logger::logFilePath(before.date()), AppPaths::logPath() + "/2026-12-31.log");
        QVERIFY(readFile(AppPaths::logPath() + "/2026-12-31.log").endsWith(" late\n"));
        QVERIFY(readFile(AppPaths::logPath() + "/2027-01-01.log").endsWith(" early\n"));
    }

    void removedFolderIsRecreated()
    {
        qInfo("before");
        // A logger that kept writing to the deleted file would lose the next message, so the test
        // expects it in a newly created one.
        QVERIFY(QDir(AppPaths::logPath()).removeRecursively());
        qInfo("after");
        const QString log = readFile(Logger::logFilePath(QDate::currentDate()));
        QVERIFY(log.endsWith(" after\n"));
        QVERIFY(!log.contains("before"));
    }

    void unwritableFolderDropsTheLineButStillEchoes()
    {
        QDir().mkpath(AppPaths::rootPath());
        QFile blocker(AppPaths::logPath());
        QVERIFY(blocker.open(QIODevice::WriteOnly)); // a file where the folder should be
        blocker.close();
        StderrCapture err(QDir::homePath() + "/stderr.txt");
        qWarning("nowhere to go");
        QVERIFY(err.text().contains("[WRN]"));
        // The blocker must go, since removeRecursively() in init() does not delete a plain file
        // and later tests need the folder. Its removal also confirms that the file was still in
        // place.
        QVERIFY(QFile::remove(AppPaths::logPath()));
    }

    void concurrentLinesStayWhole()
    {
        constexpr int kThreads = 8;
        constexpr int kLines = 1500;
        // Long lines make interleaving between threads more likely to show than short ones would.
        const QString padding(200, QLatin1Char('x'));
        std::vector<std::thread> threads;
        for (int t = 0; t < kThreads; ++t) {
            // t is copied because the loop changes it; padding can be a reference since the
            // threads are joined before it goes out of scope.
            threads.emplace_back([t, &padding] {
                for (int i = 0; i < kLines; ++i)
                    qInfo().noquote() << "thread" << t << "line" << i << padding << "end";
            });
        }
        for (auto& thread : threads)
            thread.join();

        // The final newline would otherwise yield one empty extra entry and spoil the count of 8 *
        // 1500 = 12000.
        const QStringList lines = readFile(Logger::logFilePath(QDate::currentDate())).split('\n', Qt::SkipEmptyParts);
        QCOMPARE(lines.size(), kThreads * kLines);
        // The thread number is a single digit, which holds while kThreads is at most 10.
        const QRegularExpression body(QStringLiteral(R"( thread (\d) line (\d+) x{200} end$)"));
        QSet<QString> seen;
        for (const QString& line : lines) {
            QVERIFY2(kLinePattern.match(line).hasMatch(), qPrintable(line));
            const auto match = body.match(line);
            QVERIFY2(match.hasMatch(), qPrintable(line));
            // Keys such as 3:17 are unique per message, so a lost line hidden by a duplicated one
            // still shows up as a smaller set.
            seen.insert(match.captured(1) + ':' + match.captured(2));
        }
        QCOMPARE(seen.size(), kThreads * kLines);
    }

    void fatalWritesItsLineThenAborts()
    {
        // fork() copies stdio buffers, so pending text could otherwise be written by both
        // processes.
        std::fflush(stderr);
        const pid_t child = ::fork();
        if (child == 0) {
            // The child's expected fatal message is kept out of the test output; its log file is
            // unaffected.
            const int devnull = ::open("/dev/null", O_WRONLY);
            ::dup2(devnull, 2);
            qFatal("cannot continue");
            ::_exit(0); // not reached
        }
        int status = 0;
        QCOMPARE(::waitpid(child, &status, 0), child);
        // The abort must end the child by signal. Had qFatal returned, _exit(0) would make this
        // check fail.
        QVERIFY(WIFSIGNALED(status));
        QCOMPARE(WTERMSIG(status), SIGABRT);
        QVERIFY(readFile(Logger::logFilePath(QDate::currentDate())).contains("[FTL] tst_Logger.cpp:"));
    }

    void movedFileIsCreatedAgain()
    {
        const QString path = Logger::logFilePath(QDate::currentDate());
        qInfo("into the first file");
        // A renamed file keeps accepting writes through an open descriptor, so the logger has to
        // notice that the path no longer leads to its file.
        QVERIFY(QFile::rename(path, path + ".moved"));
        qInfo("into a new file");
        QVERIFY(readFile(path).endsWith(" into a new file\n"));
        QVERIFY(!readFile(path + ".moved").contains("into a new file"));
    }

    void threadsStillLoggingAtExitDoNotCrashIt()
    {
        // The outcome depends on thread timing at exit, so one clean run would prove little.
        for (int run = 0; run < 10; ++run) {
            QProcess child;
            child.start(QCoreApplication::applicationFilePath(), {"--log-at-exit"});
            QVERIFY(child.waitForFinished(30000));
            // NormalExit rules out death by signal, which the exit code alone would not reliably
            // show.
            QCOMPARE(child.exitStatus(), QProcess::NormalExit);
            QCOMPARE(child.exitCode(), 0);
        }
    }

    void cleanOldLogsRemovesOnlyOldLogFiles()
    {
        QDir().mkpath(AppPaths::logPath());
        const QDateTime old = QDateTime::currentDateTime().addDays(-10);
        // The three names separate the conditions: recent.log fails on age and old.txt on its
        // extension, so only old.log, ten days old against a limit of seven, may go.
        for (const QString name : {"old.log", "recent.log", "old.txt"}) {
            QFile file(AppPaths::logPath() + "/" + name);
            QVERIFY(file.open(QIODevice::WriteOnly));
            if (name.startsWith("old"))
                QVERIFY(file.setFileTime(old, QFileDevice::FileModificationTime));
        }
        Logger::cleanOldLogs(7);
        QVERIFY(!QFile::exists(AppPaths::logPath() + "/old.log"));
        QVERIFY(QFile::exists(AppPaths::logPath() + "/recent.log"));
        QVERIFY(QFile::exists(AppPaths::logPath() + "/old.txt"));
    }
};

// "--log-at-exit": threads keep logging while the process returns from main and runs its
// static destructors.
int main(int argc, char** argv)
{
    // This branch comes before TestEnv and QCoreApplication, so the child runs with neither.
    if (argc == 2 && qstrcmp(argv[1], "--log-at-exit") == 0) {
        Logger::install();
        for (int t = 0; t < 4; ++t) {
            std::thread([] {
                for (;;)
                    qInfo() << "still logging" << QThread::currentThreadId();
            }).detach();
        }
        // The pause gives the detached threads time to be in the middle of logging when main
        // returns; they never stop by themselves.
        std::this_thread::sleep_for(std::chrono::milliseconds(30));
        return 0;
    }
    // Declared first, env is set up before the application object and destroyed after it.
    rztest::TestEnv env;
    QCoreApplication app(argc, argv);
    TestLogger test;
    return QTest::qExec(&test, argc, argv);
}
#include "tst_Logger.moc"
