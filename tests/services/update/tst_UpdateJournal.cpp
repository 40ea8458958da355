/*
 * Checks three parts of the updater against real files and processes: telling processes apart by
 * boot id and start time, saving and clearing the journal of an update, and naming an installed
 * bundle from its seal. initTestCase() builds a sealed 2.0.1 bundle in the test home, has it
 * located and prepares the state folder, on which the file tests then rely. Tests that need a
 * journal make a stage folder, write a journal that names it, and read or clear it through
 * UpdateJournal. Links planted at paths about to be written show that their targets stay
 * untouched.
 */
#include "RzTestEnv.h"
#include "RzWait.h"
#include "UnprivilegedRun.h"
#include "UpdateFixture.h"

#include "services/update/InstallerHelper.h"
#include "services/update/ProcessIdentity.h"
#include "services/update/UpdateJournal.h"
#include "services/update/UpdateLocation.h"
#include "services/update/UpdateSettings.h"

#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QProcess>

#include <csignal>
#include <functional>
#include <sys/stat.h>
#include <unistd.h>

using namespace updatetest;

namespace {

// A file that is missing or cannot be opened reads as empty, so a comparison with an empty
// QByteArray also holds when there is no file at all.
QByteArray readAll(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Counts a link that points nowhere as present, which QFile::exists() would not, since that
// follows the link. The tests need this to see that a dangling link is still in its place.
bool exists(const QString& path)
{
    return UpdateJournal::entryExists(path);
}

// Sealing comes last: a file changed or added after the seal makes the strict check of
// describeBundle() fail, as installedBundleIsNamedWithoutComparingItsFiles() shows.
void makeBundle(const QString& bundle, const QString& version)
{
    const UpdateSettings& settings = UpdateSettings::current();
    writeInfoPlist(bundle, settings.bundleIdentifier, version, settings.edition());
    writeFile(bundle + "/Contents/MacOS/ZorviRizadadore", "program " + version.toUtf8(), 0755);
    writeFile(bundle + "/Contents/Resources/data.bin", "resource of " + version.toUtf8());
    sealBundle(bundle);
}

// The target is fixed at 2.0.2 and only the old version varies, so a test can tell which of the
// two a notification took its version from. Each of the four sums is built from a different digit.
QJsonObject journalWithOld(const QString& stage, const QString& oldVersion)
{
    return QJsonObject{{"schema", 1},
                       {"stage", stage},
                       {"old", QJsonObject{{"version", oldVersion}, {"arm64", hex40('1')}, {"x86_64", hex40('2')}}},
                       {"target", QJsonObject{{"version", "2.0.2"}, {"arm64", hex40('3')}, {"x86_64", hex40('4')}}}};
}

} // namespace

// Process identities, the journal files and how an installed bundle is recognised, on an
// installation in the test home.
class tst_UpdateJournal : public QObject
{
    Q_OBJECT

    QString m_bundle;
    // Counts up and is never reset, so a stage that one test leaves behind cannot be mistaken for
    // the stage of the next.
    int m_stages = 0;

    // Makes .update-T1, .update-T2 and so on directly inside the state folder, with mode 0700
    // whatever the umask. It needs stateDir(), so the bundle must have been located first.
    QString makeStage()
    {
        const QString stage = UpdateLocation::stateDir() + "/.update-T" + QString::number(++m_stages);
        QDir().mkpath(stage);
        ::chmod(QFile::encodeName(stage).constData(), 0700);
        return stage;
    }

private slots:
    void initTestCase()
    {
        // A skip in initTestCase() skips all the tests of the class.
        if (::getuid() == 0)
            QSKIP("running as root, which the updater refuses");
        const QString apps = QDir::homePath() + "/Applications";
        // mkpath() leaves the mode to the umask; the chmod after it sets 0755 in any case, because
        // a parent folder that its group may write to is refused as a location.
        QDir().mkpath(apps);
        ::chmod(QFile::encodeName(apps).constData(), 0755);
        m_bundle = apps + "/ZorviRizadadore.app";
        makeBundle(m_bundle, "2.0.1");
        // The state folder lies beside the bundle, so the bundle has to be located before
        // stateDir() is used below.
        QVERIFY(UpdateLocation::locateInstallation(m_bundle + "/Contents/MacOS/ZorviRizadadore"));
        QDir().mkpath(UpdateLocation::stateDir());
        ::chmod(QFile::encodeName(UpdateLocation::stateDir()).constData(), 0700);
        QVERIFY(UpdateLocation::validateStateDir());
    }

    // The lines are laid out like /proc/PID/stat, where the name in parentheses may itself hold
    // spaces and parentheses. Fields can therefore be counted only from the last ")": S is field
    // 0, the numbers 1 to 18 are fields 1 to 18, and 987654 is field 19, the start time.
    void startTimeIsReadAfterTheLastParenthesis_data()
    {
        QTest::addColumn<QByteArray>("line");
        QTest::addColumn<QByteArray>("start");
        const QByteArray tail = " S 1 2 3 4 5 6 7 8 9 10 11 12 13 14 15 16 17 18 987654 20 21 22\n";
        QTest::newRow("plain name") << "4242 (sleep)" + tail << QByteArray("987654");
        QTest::newRow("name with ) (") << "4242 (a) (b)" + tail << QByteArray("987654");
        QTest::newRow("name with spaces and digits") << "4242 (x 1 2 3 4)" + tail << QByteArray("987654");
        QTest::newRow("no parenthesis") << "4242 sleep" + tail << QByteArray();
        // With too few fields, or with a field 19 such as 9x that is not all digits, the result is
        // empty and not a partial number.
        QTest::newRow("cut short") << QByteArray("4242 (sleep) S 1 2 3") << QByteArray();
        QTest::newRow("not a number")
            << QByteArray("4242 (x) S 1 2 3 4 5 6 7 8 9 10 11 12 13 14 15 16 17 18 9x 20") << QByteArray();
    }
    void startTimeIsReadAfterTheLastParenthesis()
    {
        QFETCH(QByteArray, line);
        QFETCH(QByteArray, start);
        QCOMPARE(ProcessIdentity::startTimeOf(line), start);
    }

    // The Uid line gives the real, effective, saved and file system uid in this order, so the
    // second number, 65534, is expected and not 1000. Without a Uid line the answer is -1, which
    // cannot be confused with 0, the uid of root.
    void ownerIsTheEffectiveUid()
    {
        QCOMPARE(ProcessIdentity::effectiveUidOf("Name:\tx\nUid:\t1000\t65534\t1000\t1000\nGid:\t1\n"), qint64(65534));
        QCOMPARE(ProcessIdentity::effectiveUidOf("Name:\tx\nGid:\t1\n"), qint64(-1));
    }

    // An identity is the boot id, a colon and the start time. A pid alone can be given to a new
    // process later; together with the boot and the start time it still tells the two apart.
    void identityOfLiveProcesses()
    {
        const QString self = ProcessIdentity::startIdentity(::getpid());
        const QByteArray boot = readAll("/proc/sys/kernel/random/boot_id").trimmed();
        QVERIFY(self.startsWith(QString::fromLatin1(boot) + ":"));
        QCOMPARE(ProcessIdentity::startIdentity(::getpid()), self);
        // None of these may yield an identity: negative numbers and 0 do not name a single
        // process, 1 is init, and 1 << 40 does not fit a 32-bit pid, where it would be cut down to
        // 0.
        for (qint64 pid : {qint64(-5), qint64(0), qint64(1), qint64(1) << 40})
            QVERIFY2(ProcessIdentity::startIdentity(pid).isEmpty(), qPrintable(QString::number(pid)));

        // A process whose name holds ") (" is read correctly and told apart from this one.
        const QString odd = QDir::homePath() + "/a) (b";
        // The kernel takes the process name from the file that is executed, so a link to sleep is
        // enough to get the odd name.
        QVERIFY(QFile::link("/bin/sleep", odd));
        QProcess sleeper;
        sleeper.start(odd, {"30"});
        QVERIFY(sleeper.waitForStarted());
        const qint64 pid = sleeper.processId();
        // Until exec has run, the child's stat line still carries the name of this process, so it
        // is read again until the new name shows.
        QVERIFY(rztest::waitUntil([&] { return readAll(QString("/proc/%1/stat").arg(pid)).contains("(a) (b)"); }));
        const QByteArray stat = readAll(QString("/proc/%1/stat").arg(pid));
        // "(a) (b)" has 7 characters and a space follows, so skipping 8 starts the split at the
        // state letter. Index 19 is then the start time, as in the table above.
        const QList<QByteArray> fields = stat.mid(stat.indexOf("(a) (b)") + 8).split(' ');
        QCOMPARE(ProcessIdentity::startIdentity(pid), QString::fromLatin1(boot + ":" + fields.at(19)));
        QVERIFY(ProcessIdentity::startIdentity(pid) != self);

        // The pidfd sees the process end even before it is reaped.
        const int pidfd = ProcessIdentity::openPidfd(pid);
        QVERIFY(pidfd >= 0);
        // A timeout of 0 only asks whether the process has ended, and it must still be running
        // here.
        QVERIFY(!ProcessIdentity::waitForExit(pidfd, 0));
        QVERIFY(ProcessIdentity::sendSignal(pidfd, SIGKILL));
        QVERIFY(ProcessIdentity::waitForExit(pidfd, 15000));
        ::close(pidfd);
        sleeper.waitForFinished();
    }

    // Whatever stands at the path must survive the refusal: a link is neither followed nor
    // replaced, and a folder stays. Only a plain file is overwritten, with the new content in
    // place of the old.
    void saveFileRefusesWhatIsNotARegularFile()
    {
        const QString dir = UpdateLocation::stateDir();
        const QString outside = QDir::homePath() + "/outside.txt";
        writeFile(outside, "keep");
        struct Case {
            const char* name;
            std::function<void(const QString&)> make;
        };
        const Case cases[] = {
            {"link to a file", [&](const QString& p) { QFile::link(outside, p); }},
            {"dangling link", [&](const QString& p) { QFile::link(QDir::homePath() + "/nowhere", p); }},
            {"folder", [&](const QString& p) { QDir().mkpath(p); }},
        };
        for (const Case& c : cases) {
            // The pointer difference is the index of the case, which gives the separate paths
            // target-0, target-1 and target-2.
            const QString path = dir + "/target-" + QString::number(&c - cases);
            c.make(path);
            QVERIFY2(!UpdateJournal::saveFile(path, "new"), c.name);
            QVERIFY2(exists(path), c.name);
        }
        QCOMPARE(readAll(outside), QByteArray("keep"));
        QVERIFY(!exists(QDir::homePath() + "/nowhere"));

        const QString plain = dir + "/plain";
        QVERIFY(UpdateJournal::saveFile(plain, "one"));
        QVERIFY(UpdateJournal::saveFile(plain, "two"));
        QCOMPARE(readAll(plain), QByteArray("two"));
    }

    void journalReadsOnlyAPlainSmallObject()
    {
        const QString path = UpdateLocation::journalPath();
        const QJsonObject journal = journalWithOld(makeStage(), "2.0.1");
        QVERIFY(UpdateJournal::writeJournal(journal));
        QCOMPARE(UpdateJournal::readJournal(), journal);
        // The file holds exactly the compact form. QJsonObject keeps its keys sorted, so the same
        // journal gives the same bytes each time.
        QCOMPARE(readAll(path), QJsonDocument(journal).toJson(QJsonDocument::Compact));

        // This is well-formed JSON of 8221 bytes, so it is not the parser that turns it down. The
        // next text is short but cut off, and does fail to parse.
        writeFile(path, "{\"schema\":1,\"pad\":\"" + QByteArray(8200, 'x') + "\"}", 0600);
        QVERIFY(UpdateJournal::readJournal().isEmpty());
        writeFile(path, "{\"schema\":", 0600);
        QVERIFY(UpdateJournal::readJournal().isEmpty());

        // A link at the journal path is never written through, and reads as nothing.
        QFile::remove(path);
        const QString elsewhere = QDir::homePath() + "/journal-elsewhere.json";
        writeFile(elsewhere, QJsonDocument(journal).toJson(QJsonDocument::Compact));
        QVERIFY(QFile::link(elsewhere, path));
        QVERIFY(UpdateJournal::readJournal().isEmpty());
        QVERIFY(!UpdateJournal::writeJournal(QJsonObject{{"schema", 2}}));
        QCOMPARE(UpdateJournal::readJournal(), QJsonObject());
        // The file behind the link still holds the first journal, so the refused write with schema
        // 2 did not reach it.
        QCOMPARE(QJsonDocument::fromJson(readAll(elsewhere)).object(), journal);
        QFile::remove(path);
        QVERIFY(QFile::link(QDir::homePath() + "/dangling", path));
        QVERIFY(!UpdateJournal::writeJournal(journal));
        QVERIFY(UpdateJournal::entryExists(path));
        QVERIFY(!exists(QDir::homePath() + "/dangling"));
        QFile::remove(path);
    }

    // Only an applied update or a roll-back leaves a notification. "applied:2.0.2" supplies its
    // own version, while a bare "rolled-back" takes the old version from the journal. A version
    // that is not three plain numbers, such as "2.0" or "2.0.2 " with its trailing space, gives no
    // notification, yet the journal is still cleared.
    void clearingWritesResultAndNotification_data()
    {
        QTest::addColumn<QByteArray>("result");
        QTest::addColumn<QString>("oldVersion");
        QTest::addColumn<QByteArray>("notification");
        QTest::newRow("applied") << QByteArray("applied:2.0.2") << "2.0.1"
                                 << QByteArray("{\"rollback\":false,\"version\":\"2.0.2\"}");
        QTest::newRow("rolled back") << QByteArray("rolled-back") << "2.0.1"
                                     << QByteArray("{\"rollback\":true,\"version\":\"2.0.1\"}");
        QTest::newRow("recovered roll-back") << QByteArray("recovered-rollback:2.0.1") << "2.0.1"
                                             << QByteArray("{\"rollback\":true,\"version\":\"2.0.1\"}");
        QTest::newRow("recovered old") << QByteArray("recovered-old:2.0.1") << "2.0.1" << QByteArray();
        QTest::newRow("swap failed") << QByteArray("swap-failed") << "2.0.1" << QByteArray();
        QTest::newRow("old version not a version") << QByteArray("rolled-back") << "2.0" << QByteArray();
        QTest::newRow("applied version not a version") << QByteArray("applied:2.0.2 ") << "2.0.1" << QByteArray();
    }
    void clearingWritesResultAndNotification()
    {
        QFETCH(QByteArray, result);
        QFETCH(QString, oldVersion);
        QFETCH(QByteArray, notification);
        const QString notificationPath = UpdateLocation::resultNotificationPath();
        QFile::remove(notificationPath);
        const QString stage = makeStage();
        // A file inside the stage, so that the check at the end covers the removal of a folder
        // that is not empty.
        writeFile(stage + "/healthy", "2.0.2");
        QVERIFY(UpdateJournal::writeJournal(journalWithOld(stage, oldVersion)));
        QVERIFY(UpdateJournal::clearJournal(stage, result));
        // The earlier file was removed above, so for rows that expect nothing an empty read means
        // that no notification was written.
        QCOMPARE(readAll(notificationPath), notification);
        QVERIFY(!exists(UpdateLocation::journalPath()));
        QVERIFY(!exists(stage));
    }

    void clearingKeepsTheTransactionWhenTheResultCannotBeWritten()
    {
        const QString stage = makeStage();
        QVERIFY(UpdateJournal::writeJournal(journalWithOld(stage, "2.0.1")));
        // The result is saved as a file in the stage, so a link under that name makes saving fail.
        // Journal and stage must then both remain, or the outcome of the update would be lost;
        // once the link is gone, the same call succeeds.
        QVERIFY(QFile::link(QDir::homePath() + "/result-target", stage + "/result"));
        QVERIFY(!UpdateJournal::clearJournal(stage, "rolled-back"));
        QVERIFY(exists(UpdateLocation::journalPath()));
        QVERIFY(exists(stage));
        QVERIFY(!exists(QDir::homePath() + "/result-target"));

        // A notification path that is a link costs only the notification.
        QFile::remove(stage + "/result");
        const QString notificationPath = UpdateLocation::resultNotificationPath();
        QFile::remove(notificationPath);
        QVERIFY(QFile::link(QDir::homePath() + "/notification-target", notificationPath));
        QTest::ignoreMessage(QtWarningMsg, "Local update: could not save the result notification");
        QVERIFY(UpdateJournal::clearJournal(stage, "rolled-back"));
        QVERIFY(!exists(QDir::homePath() + "/notification-target"));
        QVERIFY(!exists(UpdateLocation::journalPath()));
        QFile::remove(notificationPath);
    }

    void installedBundleIsNamedWithoutComparingItsFiles()
    {
        // The last argument asks for the strict check of the files against the seal. For an
        // untouched bundle both modes give the same description.
        const QJsonObject sealed = InstallerHelper::describeBundle(m_bundle, "2.0.1", true);
        QCOMPARE(sealed.value("version").toString(), QString("2.0.1"));
        QCOMPARE(sealed.value("arm64").toString().size(), 40);
        QCOMPARE(InstallerHelper::describeBundle(m_bundle, "2.0.1", false), sealed);
        QVERIFY(InstallerHelper::describeBundle(m_bundle, "2.0.2", false).isEmpty());
        QVERIFY(InstallerHelper::describeBundle(m_bundle, "2.0", false).isEmpty());

        // A user's change to a file: still the installed 2.0.1, but no longer installable.
        writeFile(m_bundle + "/Contents/Resources/data.bin", "changed by the user");
        writeFile(m_bundle + "/Contents/Resources/extra.txt", "added by the user");
        QCOMPARE(InstallerHelper::describeBundle(m_bundle, "2.0.1", false), sealed);
        QVERIFY(InstallerHelper::describeBundle(m_bundle, "2.0.1", true).isEmpty());

        // A seal signed with another key names nothing.
        sealBundle(m_bundle, Key::UpdateSigning);
        QVERIFY(InstallerHelper::describeBundle(m_bundle, "2.0.1", false).isEmpty());
        // Seals the bundle with the usual key again, since m_bundle is shared by the whole class.
        makeBundle(m_bundle, "2.0.1");
    }
};

RZ_UPDATE_UNPRIVILEGED_MAIN(tst_UpdateJournal)

#include "tst_UpdateJournal.moc"
