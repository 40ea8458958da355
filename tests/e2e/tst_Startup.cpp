/*
 * Checks the executable named by RZ_APP_EXECUTABLE from the outside, as a child process. init()
 * builds a new environment before each test function or data row; the test then starts processes
 * in it and judges them by exit status, log text and the files they leave. Processes of one test
 * share that environment and its log, so counts of log lines cover them together. A failed check
 * returns from the test function at once, which is why ending processes is left to cleanup().
 */
#include "RzTestEnv.h"
#include "RzWait.h"

#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QtTest/QtTest>

#include <csignal>
#include <memory>
#include <sys/stat.h>

// Starts the real executable with a fresh HOME per test and checks what a user would find:
// folders, log lines, the settings file, crash logs and exit codes.
class TestStartup : public QObject
{
    Q_OBJECT

private:
    // Set from init() to cleanup(); the path helpers below dereference it and work only in
    // between.
    std::unique_ptr<rztest::TestEnv> m_env;
    // Holding pointers keeps each QProcess at its address while the vector grows, so what start()
    // returned stays valid until cleanup().
    std::vector<std::unique_ptr<QProcess>> m_processes;

    QString root() const { return m_env->dataHome() + "/Zorvi/ZorviRizadadore"; }
    QString settingsFile() const { return root() + "/config/settings.json"; }
    QString lockFile() const { return m_env->runtimeDir() + "/ZorviRizadadore.lock"; }

    QString log() const { return m_env->applicationLog(); }

    // Returns without waiting, so the caller has to wait for the start or the end. The process
    // stays owned by m_processes.
    QProcess* start(const QStringList& arguments = {})
    {
        auto process = std::make_unique<QProcess>();
        process->setEnvironment(m_env->childEnvironment());
        process->setProcessChannelMode(QProcess::ForwardedErrorChannel);
        process->start(qEnvironmentVariable("RZ_APP_EXECUTABLE"), arguments);
        m_processes.push_back(std::move(process));
        return m_processes.back().get();
    }

    bool waitForLog(const QString& text, int count = 1)
    {
        return rztest::waitUntil([&] { return log().count(text) >= count; });
    }

    // Returns null when the process does not start or the line does not come in time; callers then
    // print the log. One line in total is enough, so this suits the first start within a test.
    QProcess* startInitialized()
    {
        QProcess* app = start();
        if (!app->waitForStarted() || !waitForLog("Application initialized successfully in"))
            return nullptr;
        return app;
    }

    // A missing or unreadable file and broken JSON all give an empty object. Lookups in it yield 0
    // or an empty string, so a comparison fails with a readable message.
    static QJsonObject readJson(const QString& path)
    {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? QJsonDocument::fromJson(file.readAll()).object() : QJsonObject();
    }

private slots:
    void init()
    {
        m_env = std::make_unique<rztest::TestEnv>();
        // A failure here makes Qt Test skip the test function, instead of letting it time out on a
        // program that cannot start.
        QVERIFY(!qEnvironmentVariableIsEmpty("RZ_APP_EXECUTABLE"));
    }
    void cleanup()
    {
        // Reached after failed checks too, when processes may still run. They are killed and
        // reaped before the environment they use is released.
        for (auto& process : m_processes) {
            if (process->state() != QProcess::NotRunning) {
                process->kill();
                process->waitForFinished();
            }
        }
        m_processes.clear();
        m_env.reset();
    }

    void firstStartCreatesFoldersAndLogs()
    {
        QProcess* app = startInitialized();
        QVERIFY2(app, qPrintable(log()));
        for (const char* folder : {"/config", "/log", "/crashes", "/cache", "/cache/thumbnails"})
            QVERIFY2(QFileInfo(root() + folder).isDir(), folder);
        QVERIFY(QFileInfo(m_env->home() + "/Documents/ZorviRizadadore/Capture").isDir());
        QVERIFY(QFileInfo(m_env->home() + "/Documents/ZorviRizadadore/Movies").isDir());

        const QString text = log();
        // The prefix carries the level and the source file that logged the line, so renaming that
        // file breaks this check.
        QVERIFY(text.contains("[INF] Application.cpp:"));
        QVERIFY(text.contains("Initializing ZorviRizadadore 2.0.1\n"));
        QVERIFY(text.contains("OS: Linux | "));
        QVERIFY(text.contains("Failed to load config, using defaults")); // no settings file yet
        QVERIFY(QRegularExpression(R"(Application initialized successfully in \d+ ms)").match(text).hasMatch());

        // The lock and the socket live in the per-user runtime folder, for this user only.
        QVERIFY(QFile::exists(lockFile()));
        struct stat info{};
        QCOMPARE(::stat(QFile::encodeName(m_env->runtimeDir() + "/ZorviRizadadore").constData(), &info), 0);
        QVERIFY(S_ISSOCK(info.st_mode));
        // Masks the bits for group and others: a socket with mode 0600 leaves 0, one with 0755
        // would leave 0055.
        QCOMPARE(info.st_mode & (S_IRWXG | S_IRWXO), mode_t(0));
    }

    // Each row is a run of its own, with init() and cleanup() around it.
    void quitSignalSavesSettingsAndReleasesTheLock_data()
    {
        QTest::addColumn<int>("signal");
        QTest::newRow("SIGTERM") << int(SIGTERM);
        QTest::newRow("SIGINT") << int(SIGINT);
        QTest::newRow("SIGHUP") << int(SIGHUP);
    }
    void quitSignalSavesSettingsAndReleasesTheLock()
    {
        QFETCH(int, signal);
        QProcess* app = startInitialized();
        QVERIFY2(app, qPrintable(log()));
        QVERIFY(QFile::remove(settingsFile())); // written at start; the quit must write it again
        ::kill(pid_t(app->processId()), signal);
        QVERIFY(app->waitForFinished(rztest::kWaitMs));
        // A signal left to its default action would end the process as CrashExit, so a normal exit
        // shows that the program handled it.
        QCOMPARE(app->exitStatus(), QProcess::NormalExit);
        QCOMPARE(app->exitCode(), 0);
        // For SIGTERM the expected text is "Received signal 15 - quitting".
        QVERIFY(log().contains(QString("Received signal %1 - quitting").arg(signal)));
        QCOMPARE(readJson(settingsFile()).value("config_version").toInt(), 1);
        // Both the lock and the socket have to be gone, or the next start would find traces of
        // this one.
        QVERIFY(!QFile::exists(lockFile()));
        QVERIFY(!QFile::exists(m_env->runtimeDir() + "/ZorviRizadadore"));
    }

    void secondStartRaisesTheFirstAndExits()
    {
        QProcess* first = startInitialized();
        QVERIFY2(first, qPrintable(log()));
        QFile settings(settingsFile());
        QVERIFY(settings.open(QIODevice::ReadOnly));
        const QByteArray settingsBefore = settings.readAll();
        // The time reveals a rewrite even when it produces the same bytes.
        const QDateTime writtenBefore = settings.fileTime(QFileDevice::FileModificationTime);
        // Closed so that the same object can be opened again below and read from the beginning.
        settings.close();
        QProcess* second = start();
        QVERIFY(second->waitForFinished(rztest::kWaitMs));
        QCOMPARE(second->exitStatus(), QProcess::NormalExit);
        QCOMPARE(second->exitCode(), 0);
        // The match is exact, including the space between the closing quote and the bracket.
        QVERIFY(log().contains("ZorviRizadadore is already running (or stale lock at \"" + lockFile()
                               + "\" ). Requesting the existing window to foreground."));
        // The first process writes this line in its own time, possibly after the second has ended,
        // so it is waited for.
        QVERIFY(waitForLog("Another start asked for the window; bringing it forward"));
        // The second process neither initialised anything nor touched the settings.
        QCOMPARE(log().count("Initializing ZorviRizadadore"), 1);
        QVERIFY(settings.open(QIODevice::ReadOnly));
        QCOMPARE(settings.readAll(), settingsBefore);
        QCOMPARE(settings.fileTime(QFileDevice::FileModificationTime), writtenBefore);
        QCOMPARE(first->state(), QProcess::Running);
    }

    void staleLockOfAVanishedProcessIsTakenOver()
    {
        QFile lock(lockFile());
        QVERIFY(lock.open(QIODevice::WriteOnly));
        // The three lines are process id, application name and host name, the layout QLockFile
        // writes. The id lies far above the highest one Linux hands out (4194304), so no process
        // can have it. The host must be this machine, because an id says nothing about processes
        // elsewhere.
        lock.write("2147483000\nZorviRizadadore\n" + QSysInfo::machineHostName().toUtf8() + "\n");
        lock.close();
        QVERIFY2(startInitialized(), qPrintable(log()));
        QVERIFY(!log().contains("already running"));
    }

    void lockThatCannotBeTakenIsAnError()
    {
        QVERIFY(QDir().mkpath(lockFile())); // nothing can lock a folder
        QProcess* app = start();
        QVERIFY(app->waitForFinished(rztest::kWaitMs));
        QCOMPARE(app->exitStatus(), QProcess::NormalExit);
        // Exit code 1 sets this case apart from a second start, which ends with 0.
        QCOMPARE(app->exitCode(), 1);
        const QString text = log();
        QVERIFY2(text.contains("[CRT] main.cpp:") && text.contains("Cannot take the single-instance lock"), qPrintable(text));
        QVERIFY(!text.contains("already running"));
        // The program has to give up before it initialises anything.
        QVERIFY(!text.contains("Initializing ZorviRizadadore"));
    }

    void startNamesBothFoldersAndListsTheCamera()
    {
        // Comes before the start, because a child's environment is fixed at that moment.
        rztest::ScopedEnv camera("QXSDK_VIRTUAL_CAMERA", "1");
        QProcess* app = startInitialized();
        QVERIFY2(app, qPrintable(log()));
        QVERIFY2(waitForLog("Device list updated, found 1 devices"), qPrintable(log()));
        // A missing level turns into an empty object, so the path comparisons below fail on an
        // empty string.
        const QJsonObject whiteboard = readJson(settingsFile()).value("Modules").toObject().value("Whiteboard").toObject();
        QCOMPARE(whiteboard.value("save_path").toString(), m_env->home() + "/Documents/ZorviRizadadore/Capture");
        QCOMPARE(whiteboard.value("recording_save_path").toString(), m_env->home() + "/Documents/ZorviRizadadore/Movies");
        // The module's settings are stored on the way out.
        ::kill(pid_t(app->processId()), SIGTERM);
        // The file is read again only after the process has ended, when the last write is done.
        QVERIFY(app->waitForFinished(rztest::kWaitMs));
        QCOMPARE(app->exitCode(), 0);
        const QJsonObject stored = readJson(settingsFile()).value("Modules").toObject().value("Whiteboard").toObject();
        // An exact count: a setting added to or removed from this module changes the number.
        QCOMPARE(stored.size(), 11);
        QCOMPARE(stored.value("save_path").toString(), whiteboard.value("save_path").toString());
    }

    void crashBySignalWritesACrashLog()
    {
        QProcess* app = startInitialized();
        QVERIFY2(app, qPrintable(log()));
        // Kept now because processId() returns 0 once the process has finished.
        const qint64 pid = app->processId();
        ::kill(pid_t(pid), SIGSEGV);
        QVERIFY(app->waitForFinished(rztest::kWaitMs));
        QCOMPARE(app->exitStatus(), QProcess::CrashExit);
        // After a crash QProcess reports the signal number as the exit code, here 11. The program
        // must still die of the signal after writing its log, not exit normally.
        QCOMPARE(app->exitCode(), int(SIGSEGV));
        const QDir crashes(root() + "/crashes");
        // The name ends in the process id: for process 4321 the pattern is "crash_*_4321.log".
        const QStringList logs = crashes.entryList({"crash_*_" + QString::number(pid) + ".log"});
        QCOMPARE(logs.size(), 1);
        QFile file(crashes.filePath(logs.first()));
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QString text = QString::fromUtf8(file.readAll());
        QVERIFY(text.startsWith("Signal:  11 (Segmentation fault)\n"));
        QVERIFY(text.contains("\nBacktrace:\n0   "));
        QVERIFY(text.contains("ZorviRizadadore.app/Contents/MacOS/ZorviRizadadore\n"));
        QVERIFY(text.contains("addr2line"));
    }

    void damagedSettingsAreKeptAsideAndReplaced()
    {
        // The program has not run yet, so its config folder must be made here.
        QVERIFY(QDir().mkpath(root() + "/config"));
        // Both closing braces are missing, so the parser fails at the end of the text.
        const QByteArray damaged = "{\"UI\": {\"Theme\": \"dark\"";
        QFile file(settingsFile());
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(damaged);
        file.close();

        QProcess* app = startInitialized();
        QVERIFY2(app, qPrintable(log()));
        const QString text = log();
        QVERIFY(text.contains("[WRN] ConfigService.cpp:") && text.contains("Config parse error:"));
        // The parse error has to come first, as the cause of the fallback. The check above ensures
        // it is present, so indexOf() cannot pass with -1.
        QVERIFY(text.indexOf("Config parse error:") < text.indexOf("Failed to load config, using defaults"));
        app->terminate();
        QVERIFY(app->waitForFinished(rztest::kWaitMs));

        QFile aside(settingsFile() + ".bad");
        QVERIFY(aside.open(QIODevice::ReadOnly));
        // The user's file must survive byte for byte under the new name.
        QCOMPARE(aside.readAll(), damaged);
        const QJsonObject saved = readJson(settingsFile());
        QCOMPARE(saved.value("config_version").toInt(), 1);
        // Nothing from the damaged text may find its way into the new file.
        QVERIFY(!saved.contains("UI"));
    }

    // The flag selects helper mode only together with exactly two further arguments; one more or
    // one fewer gives an ordinary start.
    void helperModeRunsOnlyTheHelper_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<bool>("helper");
        QTest::newRow("flag and two arguments") << QStringList{"--local-update-helper", "/nowhere", "1"} << true;
        QTest::newRow("flag and one argument") << QStringList{"--local-update-helper", "/nowhere"} << false;
        QTest::newRow("flag and three arguments") << QStringList{"--local-update-helper", "/nowhere", "1", "x"} << false;
    }
    void helperModeRunsOnlyTheHelper()
    {
        QFETCH(QStringList, arguments);
        QFETCH(bool, helper);
        QProcess* app = start(arguments);
        if (helper) {
            QVERIFY(app->waitForFinished(rztest::kWaitMs));
            // The code differs from the 1 of a failed lock, so the two outcomes cannot be
            // confused.
            QCOMPARE(app->exitCode(), 2); // nothing is staged to install
            QVERIFY(!QFileInfo::exists(root())); // no log handler, no folders
        } else {
            // The flag has no effect here: the program must start up fully and quit like any other
            // start.
            QVERIFY2(waitForLog("Application initialized successfully in"), qPrintable(log()));
            app->terminate();
            QVERIFY(app->waitForFinished(rztest::kWaitMs));
            QCOMPARE(app->exitCode(), 0);
        }
    }
};

// The test process shows no window itself, so it needs no GUI application object.
QTEST_GUILESS_MAIN(TestStartup)
#include "tst_Startup.moc"
