#include "RzTestEnv.h"
#include "RzWait.h"
#include "UnprivilegedRun.h"
#include "UpdateFixture.h"
#include "UpdateInstallFixture.h"

#include "services/update/InstallerHelper.h"
#include "services/update/ProcessIdentity.h"
#include "services/update/UpdateJournal.h"
#include "services/update/UpdateLocation.h"

#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QProcess>

#include <cerrno>
#include <csignal>
#include <sys/stat.h>
#include <unistd.h>

namespace {

constexpr int kStartWaitMs = 60000;

QJsonObject object(const char* json)
{
    return QJsonDocument::fromJson(json).object();
}

QString exeOf(qint64 pid)
{
    return QFile::symLinkTarget(QString("/proc/%1/exe").arg(pid));
}

} // namespace

// A start of the installed application after an install was cut off, from each state the
// install leaves on disk, laid out here: journaled, swapped with or without a health file, a
// recorded child still running, and journals that cannot be proven.
class tst_UpdateRecovery : public QObject
{
    Q_OBJECT

    UpdateInstallFixture m_fixture;
    QString m_stage;
    QString m_replacement;

    // 2.0.1 installed, a staging folder with the release's manifest and the unpacked 2.0.2, and
    // the journal; `swapped` puts 2.0.2 in place with 2.0.1 in the staging folder.
    QJsonObject layout(bool swapped, const QByteArray& health = QByteArray())
    {
        if (!m_fixture.install("2.0.1"))
            return {};
        m_stage = m_fixture.stateDir + "/.update-Recover";
        m_replacement = m_stage + "/replacement/ZorviRizadadore.app";
        QDir().mkpath(m_stage + "/replacement");
        ::chmod(QFile::encodeName(m_fixture.stateDir).constData(), 0700);
        ::chmod(QFile::encodeName(m_stage).constData(), 0700);
        QFile::copy(m_fixture.releaseFile("main", "manifest.json"), m_stage + "/manifest.json");
        if (QProcess::execute("/bin/cp", {"-a", m_fixture.templates + "/2.0.2/ZorviRizadadore.app", m_replacement}) != 0)
            return {};
        const QJsonObject journal{
            {"schema", 1},
            {"stage", m_stage},
            {"old", InstallerHelper::describeBundle(m_fixture.installed, "2.0.1", false)},
            {"target", InstallerHelper::describeBundle(m_replacement, "2.0.2", true)},
        };
        if (swapped && !InstallerHelper::swapBundles(m_replacement))
            return {};
        if (!health.isNull())
            updatetest::writeFile(m_stage + "/healthy", health, 0600);
        return UpdateJournal::writeJournal(journal) ? journal : QJsonObject();
    }

    // Starts the installed application on a state it must refuse: it names the journal to
    // remove in the log and in a message box, ends with 8 once the box is closed, and leaves
    // 2.0.2 installed, 2.0.1 kept in the staging folder and the journal in place.
    void expectRefusal()
    {
        QProcess* app = m_fixture.startApplication();
        QVERIFY(app);
        const QString line = "Removing " + UpdateLocation::journalPath() + " lets the application start";
        QVERIFY2(rztest::waitUntil([&] { return m_fixture.applicationLog().contains(line); }, kStartWaitMs),
                 qPrintable(diagnosis()));
        // The box is the process's only window; Return takes its default button.
        QString window;
        QVERIFY(rztest::waitUntil([&] {
            QProcess search;
            search.start("xdotool", {"search", "--onlyvisible", "--pid", QString::number(app->processId())});
            search.waitForFinished(10000);
            window = QString::fromLatin1(search.readAllStandardOutput()).section('\n', 0, 0).trimmed();
            return !window.isEmpty();
        }, kStartWaitMs));
        QCOMPARE(app->state(), QProcess::Running);
        QVERIFY(rztest::waitUntil([&] {
            QProcess::execute("xdotool", {"windowfocus", window});
            QProcess::execute("xdotool", {"key", "Return"});
            return app->waitForFinished(500);
        }, kStartWaitMs));
        QCOMPARE(app->exitCode(), 8);
        QCOMPARE(m_fixture.installedVersion(), QString("2.0.2"));
        QVERIFY(QFile::exists(m_replacement + "/Contents/Info.plist"));
        QVERIFY(UpdateJournal::entryExists(UpdateLocation::journalPath()));
        QVERIFY(m_fixture.notification().isEmpty());
    }

    bool started(const QString& version, int before)
    {
        return rztest::waitUntil([&] { return m_fixture.starts(version) > before; }, kStartWaitMs);
    }

    QString diagnosis() const
    {
        return "application log:\n" + m_fixture.applicationLog().right(3000);
    }

    // The transaction is gone: no journal, no staging folder.
    bool cleared() const
    {
        return !UpdateJournal::entryExists(UpdateLocation::journalPath()) && !QFile::exists(m_stage);
    }

    // Starts the installed application on a rolled-back state and checks that it put 2.0.1
    // back and became it.
    void expectRollback()
    {
        const int before = m_fixture.starts("2.0.1");
        QProcess* app = m_fixture.startApplication();
        QVERIFY(app);
        QVERIFY2(started("2.0.1", before), qPrintable(diagnosis()));
        QVERIFY(m_fixture.applicationLog().contains("Recovered interrupted local update; starting 2.0.1"));
        QCOMPARE(app->state(), QProcess::Running);
        QCOMPARE(exeOf(app->processId()), m_fixture.executable);
        QCOMPARE(m_fixture.installedVersion(), QString("2.0.1"));
        QCOMPARE(m_fixture.notification(), object(R"({"version":"2.0.1","rollback":true})"));
        QVERIFY(cleared());
    }

private slots:
    void initTestCase()
    {
        if (::getuid() == 0)
            QSKIP("running as root, which the updater refuses");
        const QString error = m_fixture.prepare();
        QVERIFY2(error.isEmpty(), qPrintable(error));
    }

    void cleanup()
    {
        m_fixture.endApplications();
        // A failed row may leave the old bundle's folder closed.
        if (!m_stage.isEmpty())
            ::chmod(QFile::encodeName(m_stage + "/replacement").constData(), 0755);
    }

    void oldBundleStillInstalled()
    {
        QVERIFY(!layout(false).isEmpty());
        const int before = m_fixture.starts("2.0.1");
        QVERIFY(m_fixture.startApplication());
        QVERIFY2(started("2.0.1", before), qPrintable(diagnosis()));
        QVERIFY(cleared());
        QCOMPARE(m_fixture.installedVersion(), QString("2.0.1"));
        QVERIFY(m_fixture.notification().isEmpty());
    }

    void newBundleReportedHealthy()
    {
        QVERIFY(!layout(true, "2.0.2").isEmpty());
        const int before = m_fixture.starts("2.0.2");
        QVERIFY(m_fixture.startApplication());
        QVERIFY2(started("2.0.2", before), qPrintable(diagnosis()));
        QVERIFY(cleared());
        QCOMPARE(m_fixture.installedVersion(), QString("2.0.2"));
        QCOMPARE(m_fixture.notification(), object(R"({"version":"2.0.2","rollback":false})"));
    }

    void newBundleNeverHealthyRollsBack()
    {
        // A health file with a line end does not count.
        QVERIFY(!layout(true, "2.0.2\n").isEmpty());
        expectRollback();
    }

    void recordedChild_data()
    {
        QTest::addColumn<bool>("sameIdentity");
        QTest::newRow("still running: ended") << true;
        QTest::newRow("id now another process: spared") << false;
    }
    void recordedChild()
    {
        QFETCH(bool, sameIdentity);
        QJsonObject journal = layout(true);
        QVERIFY(!journal.isEmpty());
        // Named "a) (b", which a naive reading of /proc/<pid>/stat gets wrong.
        const QString odd = m_fixture.home + "/a) (b";
        QFile::remove(odd);
        QVERIFY(QFile::link("/bin/sleep", odd));
        QProcess child;
        child.start(odd, {"300"});
        QVERIFY(child.waitForStarted());
        QVERIFY(rztest::waitUntil([&] {
            return UpdateInstallFixture::readFile(QString("/proc/%1/stat").arg(child.processId())).contains("(a) (b)");
        }));
        const QString identity = ProcessIdentity::startIdentity(child.processId());
        QVERIFY(!identity.isEmpty());
        journal.insert("child", double(child.processId()));
        journal.insert("childStart", sameIdentity ? identity : identity.section(':', 0, 0) + ":1");
        QVERIFY(UpdateJournal::writeJournal(journal));

        expectRollback();
        if (sameIdentity) {
            QVERIFY(rztest::waitUntil([&] { return child.state() == QProcess::NotRunning; }, kStartWaitMs));
            QCOMPARE(child.exitStatus(), QProcess::CrashExit);
        } else {
            QCOMPARE(child.state(), QProcess::Running);
            child.kill();
            child.waitForFinished();
        }
    }

    // After a reboot or when ids wrap, the recorded id can belong to another user's process:
    // that is not our child, and recovery goes on without touching it.
    void recordedChildIdNowAnotherUsers()
    {
        if (!updatetest::isUnprivilegedRerun())
            QSKIP("needs a process of another user: run as root");
        QJsonObject journal = layout(true);
        QVERIFY(!journal.isEmpty());
        // The test's own starter runs as root and waits for this run.
        const qint64 other = ::getppid();
        const QString boot = ProcessIdentity::startIdentity(QCoreApplication::applicationPid()).section(':', 0, 0);
        journal.insert("child", double(other));
        journal.insert("childStart", boot + ":1");
        QVERIFY(UpdateJournal::writeJournal(journal));
        expectRollback();
        // Still there: it was not signalled.
        QVERIFY(::kill(pid_t(other), 0) == 0 || errno == EPERM);
    }

    // A journal whose staging folder is gone cannot be finished; the installed bundle is whole
    // for the version that starts, so the journal is dropped and it starts.
    void journalWithoutItsStagingFolder_data()
    {
        QTest::addColumn<bool>("swapped");
        QTest::newRow("new version installed") << true;
        QTest::newRow("old version installed") << false;
    }
    void journalWithoutItsStagingFolder()
    {
        QFETCH(bool, swapped);
        QVERIFY(!layout(swapped).isEmpty());
        QVERIFY(QDir(m_stage).removeRecursively());
        const QString version = swapped ? "2.0.2" : "2.0.1";
        const int before = m_fixture.starts(version);
        QProcess* app = m_fixture.startApplication();
        QVERIFY(app);
        QVERIFY2(started(version, before), qPrintable(diagnosis()));
        QCOMPARE(app->state(), QProcess::Running);
        QVERIFY(m_fixture.applicationLog().contains("Local update: dropped an update journal that could not be finished"));
        QVERIFY(cleared());
        QCOMPARE(m_fixture.installedVersion(), version);
        QVERIFY(m_fixture.notification().isEmpty());
    }

    // A helper that still holds the lock after its recorded deadline is ended by the next start,
    // which then recovers; before the deadline the start ends quietly. The deadline counts on
    // the boot clock: a wall clock set hours forward or back (a suspend, an NTP step) changes
    // nothing, and a record of another boot is long past.
    void helperPastItsDeadline_data()
    {
        QTest::addColumn<int>("deadline");
        QTest::addColumn<bool>("otherBoot");
        QTest::addColumn<int>("clockStep");
        QTest::addColumn<bool>("ended");
        QTest::newRow("past the deadline: ended, then recovered") << -10 << false << 0 << true;
        QTest::newRow("within the deadline: left to finish") << 600 << false << 0 << false;
        QTest::newRow("clock set 2 h ahead, within the deadline: left alone") << 600 << false << 7200 << false;
        QTest::newRow("clock set 2 h back, past the deadline: ended") << -10 << false << -7200 << true;
        QTest::newRow("recorded in another boot: ended") << 600 << true << 0 << true;
    }
    void helperPastItsDeadline()
    {
        QFETCH(int, deadline);
        QFETCH(bool, otherBoot);
        QFETCH(int, clockStep);
        QFETCH(bool, ended);
        QVERIFY(!layout(true).isEmpty());
        const QString lock = m_fixture.stateDir + "/.update.lock";
        updatetest::writeFile(lock, QByteArray(), 0600);
        QProcess holder;
        holder.start("/usr/bin/python3", {"-c", "import fcntl, sys, time\n"
                                                "f = open(sys.argv[1], 'r+')\n"
                                                "fcntl.flock(f, fcntl.LOCK_EX)\n"
                                                "print('locked', flush=True)\n"
                                                "time.sleep(300)\n",
                                          lock});
        QVERIFY(holder.waitForStarted());
        QVERIFY(rztest::waitUntil([&] { return holder.readAllStandardOutput().contains("locked"); }));
        const UpdateLocation::LockHolder record{
            holder.processId(), ProcessIdentity::startIdentity(holder.processId()),
            otherBoot ? QByteArray("00000000-0000-0000-0000-000000000000") : ProcessIdentity::bootId(),
            ProcessIdentity::bootClockSeconds() + deadline};
        QVERIFY(UpdateLocation::writeLockHolder(record));
        // The starting application alone sees the wall clock stepped.
        rztest::ScopedEnv preload("LD_PRELOAD", clockStep ? QByteArray(RZ_CLOCK_STEP_LIBRARY) : QByteArray());
        rztest::ScopedEnv step("RZ_CLOCK_STEP_SECONDS", QByteArray::number(clockStep));
        if (ended) {
            expectRollback();
            QVERIFY(m_fixture.applicationLog().contains("past its deadline"));
            QVERIFY(rztest::waitUntil([&] { return holder.state() == QProcess::NotRunning; }, kStartWaitMs));
            QCOMPARE(holder.exitStatus(), QProcess::CrashExit);
        } else {
            QProcess* app = m_fixture.startApplication();
            QVERIFY(app);
            QVERIFY(app->waitForFinished(kStartWaitMs));
            QCOMPARE(app->exitCode(), 0);
            QCOMPARE(holder.state(), QProcess::Running);
            QVERIFY(UpdateJournal::entryExists(UpdateLocation::journalPath()));
            holder.kill();
            holder.waitForFinished();
            QFile::remove(UpdateLocation::journalPath());
        }
    }

    // A journal that cannot be proven is dropped when the installed bundle is whole for the
    // version that starts; the bundle kept in the staging folder is left as it is.
    void unprovableTransactionsAreDropped_data()
    {
        QTest::addColumn<QString>("change");
        QTest::newRow("schema 2") << "schema";
        QTest::newRow("old version equals the target") << "versions";
        QTest::newRow("stored manifest altered") << "manifest";
        QTest::newRow("link at the journal path") << "link";
    }
    void unprovableTransactionsAreDropped()
    {
        QFETCH(QString, change);
        QJsonObject journal = layout(true);
        QVERIFY(!journal.isEmpty());
        const QString elsewhere = m_fixture.home + "/journal.json";
        if (change == "schema") {
            journal.insert("schema", 2);
        } else if (change == "versions") {
            QJsonObject old = journal.value("old").toObject();
            old.insert("version", "2.0.2");
            journal.insert("old", old);
        } else if (change == "manifest") {
            UpdateInstallFixture::alterManifest(m_stage, 30);
        }
        if (change == "link") {
            updatetest::writeFile(elsewhere, QJsonDocument(journal).toJson(QJsonDocument::Compact), 0600);
            QFile::remove(UpdateLocation::journalPath());
            QVERIFY(QFile::link(elsewhere, UpdateLocation::journalPath()));
        } else {
            QVERIFY(UpdateJournal::writeJournal(journal));
        }
        const int before = m_fixture.starts("2.0.2");
        QVERIFY(m_fixture.startApplication());
        QVERIFY2(started("2.0.2", before), qPrintable(diagnosis()));
        QVERIFY(m_fixture.applicationLog().contains("Local update: dropped an update journal that could not be finished"));
        QCOMPARE(m_fixture.installedVersion(), QString("2.0.2"));
        QVERIFY(QFile::exists(m_replacement + "/Contents/Info.plist"));
        QVERIFY(!UpdateJournal::entryExists(UpdateLocation::journalPath()));
        QVERIFY(m_fixture.notification().isEmpty());
        if (change == "link")
            QVERIFY(QFile::exists(elsewhere));
    }

    // Where nothing can be proven and the installed bundle is not whole either, the start stops
    // with a message box that names the file to remove, and touches nothing.
    void unrecoverableStateIsExplained()
    {
        if (qEnvironmentVariableIsEmpty("DISPLAY"))
            QSKIP("the message box needs an X display");
        QJsonObject journal = layout(true);
        QVERIFY(!journal.isEmpty());
        journal.insert("schema", 2);
        QVERIFY(UpdateJournal::writeJournal(journal));
        updatetest::writeFile(m_fixture.installed + "/Contents/Resources/added", "not sealed");
        expectRefusal();
        QFile::remove(UpdateLocation::journalPath());
    }

    // A new version that never reported healthy does not stay by a dropped journal: when the
    // old bundle cannot go back, or the recorded child cannot be shown to have ended, the start
    // refuses and leaves everything as it is.
    void unfinishableRollbackIsRefused_data()
    {
        QTest::addColumn<QString>("obstacle");
        QTest::newRow("old bundle cannot go back") << "swap";
        QTest::newRow("recorded child still running, its start unknown") << "child";
    }
    void unfinishableRollbackIsRefused()
    {
        QFETCH(QString, obstacle);
        if (qEnvironmentVariableIsEmpty("DISPLAY"))
            QSKIP("the message box needs an X display");
        QJsonObject journal = layout(true);
        QVERIFY(!journal.isEmpty());
        QProcess child;
        const QByteArray replacementFolder = QFile::encodeName(m_stage + "/replacement");
        if (obstacle == "swap") {
            // The exchange has to change the folder that holds the old bundle.
            QCOMPARE(::chmod(replacementFolder.constData(), 0555), 0);
        } else {
            child.start("/bin/sleep", {"300"});
            QVERIFY(child.waitForStarted());
            journal.insert("child", double(child.processId()));
            journal.insert("childStart", "");
            QVERIFY(UpdateJournal::writeJournal(journal));
        }
        expectRefusal();
        ::chmod(replacementFolder.constData(), 0755);
        if (obstacle == "child") {
            QCOMPARE(child.state(), QProcess::Running);
            child.kill();
            child.waitForFinished();
        }
        QFile::remove(UpdateLocation::journalPath());
    }

    void startDuringAnInstallEndsQuietly()
    {
        QJsonObject journal = layout(true);
        QVERIFY(!journal.isEmpty());
        const QString lock = m_fixture.stateDir + "/.update.lock";
        updatetest::writeFile(lock, QByteArray(), 0600);
        QProcess holder;
        holder.start("/usr/bin/flock", {"-x", lock, "/bin/sleep", "120"});
        QVERIFY(holder.waitForStarted());
        QVERIFY(rztest::waitUntil([] {
            UpdateLocation::UpdateLock probe = UpdateLocation::acquireUpdateLock();
            const bool busy = probe.state == UpdateLocation::UpdateLock::Busy;
            probe.release();
            return busy;
        }));
        // A plain start, and a start as the gated version that the journal does not name.
        journal.insert("child", double(holder.processId()));
        journal.insert("childStart", ProcessIdentity::startIdentity(holder.processId()));
        QVERIFY(UpdateJournal::writeJournal(journal));
        for (const QStringList& arguments : {QStringList(), QStringList{"--local-update-startup", m_stage}}) {
            QProcess* app = m_fixture.startApplication(arguments);
            QVERIFY(app);
            QVERIFY(app->waitForFinished(kStartWaitMs));
            QCOMPARE(app->exitCode(), 0);
        }
        QCOMPARE(m_fixture.installedVersion(), QString("2.0.2"));
        QVERIFY(UpdateJournal::entryExists(UpdateLocation::journalPath()));
        holder.kill();
        holder.waitForFinished();
        QFile::remove(UpdateLocation::journalPath());
    }

    void helperAndNewVersionKilledMidway()
    {
        QVERIFY(m_fixture.install("2.0.1"));
        m_stage = m_fixture.stage("main", false);
        QVERIFY(!m_stage.isEmpty());
        QProcess* helper = m_fixture.startHelper(m_stage, QString::number(m_fixture.startParent(1)));
        QVERIFY(helper);
        qint64 child = 0;
        QVERIFY2(rztest::waitUntil([&] {
            child = UpdateJournal::readJournal().value("child").toInteger(0);
            return child > 1;
        }, kStartWaitMs), qPrintable(m_fixture.helperLog()));
        helper->kill();
        QVERIFY(helper->waitForFinished());
        ::kill(pid_t(child), SIGKILL);
        QVERIFY(rztest::waitUntil([&] {
            return ProcessIdentity::startIdentity(child).isEmpty()
                || UpdateInstallFixture::readFile(QString("/proc/%1/stat").arg(child)).contains(") Z ");
        }));
        QCOMPARE(m_fixture.installedVersion(), QString("2.0.2"));

        // Whichever way the health file says.
        if (UpdateInstallFixture::readFile(m_stage + "/healthy") == "2.0.2") {
            const int before = m_fixture.starts("2.0.2");
            QVERIFY(m_fixture.startApplication());
            QVERIFY2(started("2.0.2", before), qPrintable(diagnosis()));
            QCOMPARE(m_fixture.notification(), object(R"({"version":"2.0.2","rollback":false})"));
            QVERIFY(cleared());
        } else {
            expectRollback();
        }
    }
};

RZ_UPDATE_UNPRIVILEGED_MAIN(tst_UpdateRecovery)

#include "tst_UpdateRecovery.moc"
