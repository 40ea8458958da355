#include "RzTestEnv.h"
#include "UpdateFixture.h"
#include "UpdateTestSettings.h"

#include "services/update/BundleValidation.h"
#include "services/update/UpdateError.h"
#include "services/update/UpdateLocation.h"
#include "services/update/UpdatePreparation.h"
#include "services/update/UpdateSettings.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTcpServer>

#include <cstdlib>
#include <sys/stat.h>
#include <unistd.h>

using namespace updatetest;

namespace {

// The updater's own user in these cases; root plays the other owner.
constexpr uid_t kUser = 65534;
const char kProbeFlag[] = "--owner-probe";
// Exit code of a probe whose installation was not accepted where it had to be.
constexpr int kNotLocated = 99;

// Runs one call of the code under test in this process (started by the test through setpriv as
// kUser) and answers with its result as the exit code:
//   ping                          0
//   locate <exe>                  0 accepted, 1 refused
//   state <exe>                   validateStateDir: 0 or 1
//   staging <exe> <path>          validateStagingDir: 0 or 1
//   lock <exe>                    the UpdateLock state
//   prepare <exe>                 prepareUpdate's error against a closed port
//   validate <bundle> <version>   validateBundle: 0 or 1
int probe(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments().mid(2);
    const QString action = args.value(0);
    if (action == "ping")
        return 0;
    if (action == "validate")
        return BundleValidation::validateBundle(args.value(1), args.value(2)) ? 0 : 1;
    const bool located = UpdateLocation::locateInstallation(args.value(1));
    if (action == "locate")
        return located ? 0 : 1;
    if (!located)
        return kNotLocated;
    if (action == "state")
        return UpdateLocation::validateStateDir() ? 0 : 1;
    if (action == "staging")
        return UpdateLocation::validateStagingDir(args.value(2)) ? 0 : 1;
    if (action == "lock") {
        UpdateLocation::UpdateLock lock = UpdateLocation::acquireUpdateLock();
        lock.release();
        return int(lock.state);
    }
    if (action == "prepare") {
        QTcpServer closed;
        if (!closed.listen(QHostAddress::LocalHost))
            return 98;
        const quint16 port = closed.serverPort();
        closed.close();
        setServiceAddress("http://127.0.0.1:" + QString::number(port));
        CheckResult check;
        check.latest = "2.1.0";
        check.manifest = "{}";
        check.full.size = 100;
        check.full.sha256 = QByteArray(32, 'f');
        return UpdatePreparation::prepareUpdate(check, {}, nullptr).error;
    }
    return 97;
}

void own(const QString& path, uid_t owner, mode_t mode)
{
    const QByteArray native = QFile::encodeName(path);
    if (::lchown(native.constData(), owner, owner) != 0 || ::chmod(native.constData(), mode) != 0)
        qFatal("cannot set the owner of %s", native.constData());
}

} // namespace

// Folders and files that belong to another user: root prepares them, and the updater's calls run
// as uid 65534 in a child started through setpriv. Skipped unless the test runs as root.
class tst_UpdateOwnership : public QObject
{
    Q_OBJECT

    QString m_root;
    QString m_home;
    QString m_apps;
    QString m_bundle;
    QString m_exe;
    QString m_state;

    int probeAsUser(const QStringList& args) const
    {
        QProcess child;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        for (const QString& name : environment.keys()) {
            if (name.startsWith("XDG_") || name == "TMPDIR")
                environment.remove(name);
        }
        environment.insert("HOME", m_home);
        environment.insert("TMPDIR", m_root + "/tmp");
        child.setProcessEnvironment(environment);
        child.setProcessChannelMode(QProcess::ForwardedChannels);
        child.start("/usr/bin/setpriv", QStringList{"--reuid", QString::number(kUser), "--regid", QString::number(kUser),
                                                   "--clear-groups", QCoreApplication::applicationFilePath(),
                                                   kProbeFlag}
                                            + args);
        if (!child.waitForFinished(120000) || child.exitStatus() != QProcess::NormalExit)
            return -1;
        return child.exitCode();
    }

    // A sealed 2.0.1 installation in the user's ~/Applications, everything owned by the user,
    // with an empty state folder.
    void makeTree()
    {
        char folder[] = "/tmp/rz-owners-XXXXXX";
        QVERIFY(::mkdtemp(folder));
        m_root = QString::fromLocal8Bit(folder);
        own(m_root, 0, 0755);
        m_home = m_root + "/home";
        m_apps = m_home + "/Applications";
        m_bundle = m_apps + "/ZorviRizadadore.app";
        m_exe = m_bundle + "/Contents/MacOS/ZorviRizadadore";
        m_state = m_apps + "/.zorvivisualizer-update-" + QString::number(kUser);
        const UpdateSettings& settings = UpdateSettings::current();
        writeInfoPlist(m_bundle, settings.bundleIdentifier, "2.0.1", settings.edition());
        writeFile(m_exe, "program 2.0.1", 0755);
        writeFile(m_bundle + "/Contents/Resources/data.bin", QByteArray(5000, 'd'));
        sealBundle(m_bundle);
        QVERIFY(QDir().mkpath(m_state));
        QVERIFY(QDir().mkpath(m_root + "/tmp"));
        QCOMPARE(QProcess::execute("/bin/chown", {"-R", QString("%1:%1").arg(kUser), m_home, m_root + "/tmp"}), 0);
        for (const QString& dir : {m_home, m_apps, m_bundle, m_bundle + "/Contents", m_bundle + "/Contents/MacOS"})
            own(dir, kUser, 0755);
        own(m_state, kUser, 0700);
    }

private slots:
    void initTestCase()
    {
        if (::getuid() != 0)
            QSKIP("files of another user can only be prepared by root: the ownership cases are skipped");
        if (!QFileInfo("/usr/bin/setpriv").isExecutable())
            QSKIP("/usr/bin/setpriv is missing: the ownership cases are skipped");
        makeTree();
        const int ping = probeAsUser({"ping"});
        QDir(m_root).removeRecursively();
        if (ping != 0)
            QSKIP("uid 65534 cannot run this test program (its folder is closed to that user): the ownership cases are skipped");
    }

    void init() { makeTree(); }

    void cleanup() { QDir(m_root).removeRecursively(); }

    // One thing handed to root at a time; the first row of each call shows it passes as the
    // user's own.
    void otherOwner_data()
    {
        QTest::addColumn<QString>("action");
        QTest::addColumn<QString>("foreign");
        QTest::addColumn<int>("result");
        QTest::newRow("bundle of the user") << "locate" << "" << 0;
        QTest::newRow("bundle of another user") << "locate" << "bundle" << 1;
        QTest::newRow("Applications folder of another user") << "locate" << "applications" << 1;
        QTest::newRow("state folder of the user") << "state" << "" << 0;
        QTest::newRow("state folder of another user") << "state" << "state" << 1;
        QTest::newRow("staging folder of the user") << "staging" << "" << 0;
        QTest::newRow("staging folder of another user") << "staging" << "staging" << 1;
        QTest::newRow("lock of the user") << "lock" << "" << int(UpdateLocation::UpdateLock::Acquired);
        QTest::newRow("lock file of another user") << "lock" << "lock" << int(UpdateLocation::UpdateLock::Failed);
        QTest::newRow("preparation reaches the download") << "prepare" << "" << int(UpdateError::DownloadFailed);
        QTest::newRow("preparation, state folder of another user") << "prepare" << "state" << int(UpdateError::StorageFailed);
        QTest::newRow("validation of the user's bundle") << "validate" << "" << 0;
        QTest::newRow("validation, unreadable file of another user") << "validate" << "resource" << 1;
    }

    void otherOwner()
    {
        QFETCH(QString, action);
        QFETCH(QString, foreign);
        QFETCH(int, result);
        const QString staging = m_state + "/.update-Ab12Cd";
        if (action == "staging") {
            QVERIFY(QDir().mkpath(staging));
            own(staging, kUser, 0700);
        }
        if (foreign == "bundle")
            own(m_bundle, 0, 0755);
        else if (foreign == "applications")
            own(m_apps, 0, 0755);
        else if (foreign == "state")
            own(m_state, 0, 0700);
        else if (foreign == "staging")
            own(staging, 0, 0700);
        else if (foreign == "lock")
            writeFile(m_state + "/.update.lock", {}, 0600);
        else if (foreign == "resource")
            own(m_bundle + "/Contents/Resources/data.bin", 0, 0600);

        QStringList args{action, action == "validate" ? m_bundle : m_exe};
        if (action == "staging")
            args << staging;
        else if (action == "validate")
            args << "2.0.1";
        QCOMPARE(probeAsUser(args), result);
    }

    // Clearing the staging folders of failed installs removes only the user's own: an empty
    // folder of another user would otherwise go too, as the user may unlink it from the state
    // folder.
    void staleStagingFolderOfAnotherUserStays()
    {
        const QString mine = m_state + "/.update-Aa11Bb";
        const QString theirs = m_state + "/.update-Zz99Yy";
        QVERIFY(QDir().mkpath(mine));
        own(mine, kUser, 0700);
        QVERIFY(QDir().mkpath(theirs));
        own(theirs, 0, 0700);
        QCOMPARE(probeAsUser({"prepare", m_exe}), int(UpdateError::DownloadFailed));
        QVERIFY(!QFileInfo::exists(mine));
        QVERIFY(QFileInfo(theirs).isDir());
    }
};

int main(int argc, char** argv)
{
    if (argc > 1 && qstrcmp(argv[1], kProbeFlag) == 0)
        return probe(argc, argv);
    rztest::TestEnv rzTestEnv;
    QCoreApplication app(argc, argv);
    tst_UpdateOwnership tc;
    return QTest::qExec(&tc, argc, argv);
}

#include "tst_UpdateOwnership.moc"
