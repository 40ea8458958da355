#include "RzTestEnv.h"
#include "RzWait.h"
#include "UnprivilegedRun.h"
#include "UpdateFixture.h"
#include "UpdateInstallFixture.h"

#include "services/update/BundleValidation.h"
#include "services/update/UpdateCrypto.h"
#include "services/update/UpdateJournal.h"
#include "services/update/UpdateLocation.h"
#include "services/update/UpdateSettings.h"

#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QProcess>

#include <sys/stat.h>
#include <unistd.h>

namespace {

constexpr int kHelperWaitMs = 120000;

QJsonObject object(const QString& json)
{
    return QJsonDocument::fromJson(json.toUtf8()).object();
}

} // namespace

// The installer helper run as the installed 2.0.1 executable on updates staged from a local
// server: full and delta installs, roll-backs of a new version that crashes, hangs or exits,
// and the archives and situations it refuses.
class tst_UpdateInstall : public QObject
{
    Q_OBJECT

    UpdateInstallFixture m_fixture;

    // Runs the helper to its end and returns its exit code (-1 when it did not end).
    int runHelper(const QString& stage, const QString& parent)
    {
        QProcess* helper = m_fixture.startHelper(stage, parent);
        if (!helper || !helper->waitForFinished(kHelperWaitMs) || helper->exitStatus() != QProcess::NormalExit)
            return -1;
        return helper->exitCode();
    }

    QString diagnosis() const
    {
        return "helper log:\n" + m_fixture.helperLog() + "\napplication log:\n" + m_fixture.applicationLog().right(3000);
    }

    // The installed version runs again: a new start of it logs itself.
    bool versionStarted(const QString& version, int before)
    {
        const QString line = "Initializing ZorviRizadadore " + version + "\n";
        return rztest::waitUntil([&] {
            return m_fixture.applicationLog().count(line) > before && !m_fixture.runningApplications().isEmpty();
        }, 60000);
    }

    QStringList stagingFolders() const
    {
        return QDir(m_fixture.stateDir).entryList({".update-*"}, QDir::Dirs | QDir::Hidden);
    }

    // A staging folder holding a signed manifest for the given archive and version; the
    // manifest's tar entry is the archive's unpacked tar unless a size is given.
    QString stageArchive(const QString& archive, const QString& version, qint64 tarSize = -1)
    {
        const QString stage = m_fixture.stateDir + "/.update-Hand" + QString::number(++m_handStages);
        QDir().mkpath(stage);
        ::chmod(QFile::encodeName(m_fixture.stateDir).constData(), 0700);
        ::chmod(QFile::encodeName(stage).constData(), 0700);
        QFile::copy(archive, stage + "/full.tar.gz");
        qint64 size = 0;
        const QByteArray digest = UpdateCrypto::sha256OfFile(archive, &size);
        QJsonObject payload = updatetest::validManifestPayload();
        QJsonObject update = payload.value("self_update").toObject();
        update.insert("full", QJsonObject{{"sha256", QString::fromLatin1(digest.toHex())}, {"size", double(size)}});
        const QString tar = m_fixture.home + "/unpacked.tar";
        QFile::remove(tar);
        if (QProcess::execute("/bin/sh", {"-c", "gzip -d -c \"$0\" > \"$1\"", archive, tar}) != 0)
            return {};
        qint64 unpacked = 0;
        const QByteArray tarDigest = UpdateCrypto::sha256OfFile(tar, &unpacked);
        QFile::remove(tar);
        update.insert("tar", QJsonObject{{"sha256", QString::fromLatin1(tarDigest.toHex())},
                                         {"size", double(tarSize >= 0 ? tarSize : unpacked)}});
        update.remove("delta");
        payload.insert("self_update", update);
        payload.insert("latest_version", version);
        updatetest::writeFile(stage + "/manifest.json", updatetest::signedEnvelope(payload), 0600);
        updatetest::writeFile(stage + "/transport", "full", 0600);
        return stage;
    }
    int m_handStages = 0;

private slots:
    void initTestCase()
    {
        if (::getuid() == 0)
            QSKIP("running as root, which the updater refuses");
        const QString error = m_fixture.prepare();
        QVERIFY2(error.isEmpty(), qPrintable(error));
        for (const char* mode : {"crash", "hang", "exit", "slow"}) {
            const QString stub = m_fixture.makeStub(mode);
            QVERIFY(!stub.isEmpty());
            QVERIFY(!m_fixture.makeRelease(stub, stub, "2.0.2", false).isEmpty());
        }
        QVERIFY(!m_fixture.makeRelease("downgrade", "2.0.2", "2.0.0", false).isEmpty());
    }

    void cleanup()
    {
        m_fixture.endApplications();
    }

    void installs_data()
    {
        QTest::addColumn<bool>("fullRoute");
        QTest::addColumn<QString>("transport");
        QTest::addColumn<QString>("change");
        QTest::addColumn<int>("mask");
        QTest::newRow("full") << true << "full" << "" << 022;
        QTest::newRow("delta") << false << "delta" << "" << 022;
        // The changed bundle is no base for the delta, but it is still the installed 2.0.1.
        QTest::newRow("modified 2.0.1") << false << "full" << "file" << 022;
        QTest::newRow("umask 002") << false << "delta" << "" << 002;
        // The old bundle goes with the staging folder, its closed folder too.
        QTest::newRow("read-only folder in the old bundle") << false << "delta" << "readonly" << 022;
    }
    void installs()
    {
        QFETCH(bool, fullRoute);
        QFETCH(QString, transport);
        QFETCH(QString, change);
        QFETCH(int, mask);
        QVERIFY(m_fixture.install("2.0.1"));
        if (change == "file")
            updatetest::writeFile(m_fixture.installed + "/Contents/Resources/notes.txt", "the user's own file");
        else if (change == "readonly")
            QCOMPARE(::chmod(QFile::encodeName(m_fixture.installed + "/Contents/Resources").constData(), 0555), 0);
        const QString stage = m_fixture.stage("main", fullRoute);
        QVERIFY(!stage.isEmpty());
        QCOMPARE(UpdateInstallFixture::readFile(stage + "/transport"), transport.toLatin1());

        const mode_t previous = ::umask(mode_t(mask));
        const qint64 parent = m_fixture.startParent(1);
        QProcess* helper = m_fixture.startHelper(stage, QString::number(parent));
        ::umask(previous);
        QVERIFY(helper);
        QVERIFY(helper->waitForFinished(kHelperWaitMs));
        QVERIFY2(helper->exitCode() == 0, qPrintable(diagnosis()));

        QCOMPARE(m_fixture.installedVersion(), QString("2.0.2"));
        QVERIFY(BundleValidation::validateBundle(m_fixture.installed, "2.0.2"));
        struct stat info{};
        QCOMPARE(::lstat(QFile::encodeName(m_fixture.installed).constData(), &info), 0);
        QCOMPARE(info.st_mode & 07777, mode_t(0755));
        QVERIFY2(m_fixture.starts("2.0.2") >= 1 && !m_fixture.runningApplications().isEmpty(), qPrintable(diagnosis()));
        QCOMPARE(m_fixture.notification(), object(R"({"version":"2.0.2","rollback":false})"));
        QVERIFY(!UpdateJournal::entryExists(UpdateLocation::journalPath()));
        QVERIFY(!QFile::exists(stage));
    }

    // An installed 2.0.1 whose links are written as "./x" and "sub/../x" (sealed so by an
    // earlier tool) still serves as the delta's base: the release tool and the application
    // write both targets in the same cleaned form, so their base archives agree.
    void deltaFromLinksWrittenLoosely()
    {
        const QString bundle = m_fixture.templates + "/2.0.1-links/ZorviRizadadore.app";
        QDir(m_fixture.templates + "/2.0.1-links").removeRecursively();
        QDir().mkpath(m_fixture.templates + "/2.0.1-links");
        QCOMPARE(QProcess::execute("/bin/cp", {"-a", m_fixture.templates + "/2.0.1/ZorviRizadadore.app", bundle}), 0);
        const QString extra = bundle + "/Contents/Resources/extra";
        updatetest::writeFile(extra + "/data", "linked data");
        updatetest::writeFile(extra + "/sub/kept", "kept");
        QCOMPARE(::symlink("./data", QFile::encodeName(extra + "/dot").constData()), 0);
        QCOMPARE(::symlink("sub/../data", QFile::encodeName(extra + "/up").constData()), 0);
        updatetest::sealBundle(bundle);
        QVERIFY(BundleValidation::validateBundle(bundle, "2.0.1"));
        QVERIFY(!m_fixture.makeRelease("links", "2.0.2", "2.0.2", true, "2.0.1-links").isEmpty());

        QVERIFY(m_fixture.install("2.0.1-links"));
        const QString stage = m_fixture.stage("links", false);
        QVERIFY(!stage.isEmpty());
        QCOMPARE(UpdateInstallFixture::readFile(stage + "/transport"), QByteArray("delta"));
        QDir(stage).removeRecursively();
    }

    void rollsBack_data()
    {
        QTest::addColumn<QString>("stub");
        QTest::newRow("crash") << "stub-crash";
        QTest::newRow("hang, with a health file ending in a line feed") << "stub-hang";
        QTest::newRow("early exit") << "stub-exit";
    }
    void rollsBack()
    {
        QFETCH(QString, stub);
        QVERIFY(m_fixture.install("2.0.1"));
        const QString stage = m_fixture.stage(stub, true);
        QVERIFY(!stage.isEmpty());
        const int before = m_fixture.starts("2.0.1");
        QCOMPARE(runHelper(stage, QString::number(m_fixture.startParent(1))), 6);

        QCOMPARE(m_fixture.installedVersion(), QString("2.0.1"));
        QVERIFY(BundleValidation::validateBundle(m_fixture.installed, "2.0.1"));
        QVERIFY2(versionStarted("2.0.1", before), qPrintable(diagnosis()));
        QCOMPARE(m_fixture.notification(), object(R"({"version":"2.0.1","rollback":true})"));
        QVERIFY(!UpdateJournal::entryExists(UpdateLocation::journalPath()));
        QVERIFY(!QFile::exists(stage));
    }

    void refusesBadArgumentsAndBusyStates_data()
    {
        QTest::addColumn<QString>("parent");
        QTest::addColumn<QString>("journal");
        QTest::addColumn<int>("code");
        QTest::newRow("parent id 1") << "1" << "" << 2;
        QTest::newRow("parent id 0") << "0" << "" << 2;
        QTest::newRow("parent id a word") << "abc" << "" << 2;
        QTest::newRow("parent id empty") << "" << "" << 2;
        QTest::newRow("journal exists") << "sleep" << "file" << 7;
        QTest::newRow("dangling link at the journal path") << "sleep" << "link" << 7;
    }
    void refusesBadArgumentsAndBusyStates()
    {
        QFETCH(QString, parent);
        QFETCH(QString, journal);
        QFETCH(int, code);
        QVERIFY(m_fixture.install("2.0.1"));
        const QString stage = m_fixture.stage("main", true);
        QVERIFY(!stage.isEmpty());
        const QStringList before = QDir(stage).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden);
        if (journal == "file")
            updatetest::writeFile(UpdateLocation::journalPath(), "{}", 0600);
        else if (journal == "link")
            QVERIFY(QFile::link(m_fixture.home + "/no-journal", UpdateLocation::journalPath()));
        if (parent == "sleep")
            parent = QString::number(m_fixture.startParent(1));
        QCOMPARE(runHelper(stage, parent), code);
        QCOMPARE(QDir(stage).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden), before);
        QCOMPARE(m_fixture.installedVersion(), QString("2.0.1"));
        QVERIFY(!QFile::exists(m_fixture.home + "/no-journal"));
        QVERIFY(m_fixture.runningApplications().isEmpty());
    }

    void parentThatStaysGivesUp()
    {
        QVERIFY(m_fixture.install("2.0.1"));
        const QString stage = m_fixture.stage("main", true);
        QCOMPARE(runHelper(stage, QString::number(m_fixture.startParent(60))), 4);
        QVERIFY(QFile::exists(stage + "/full.tar.gz"));
        QVERIFY(!QFile::exists(stage + "/replacement"));
        QCOMPARE(m_fixture.installedVersion(), QString("2.0.1"));
        QVERIFY(m_fixture.runningApplications().isEmpty());
    }

    void refusedArchives_data()
    {
        QTest::addColumn<QString>("change");
        QTest::newRow("archive digest differs") << "archive";
        QTest::newRow("manifest copy altered") << "manifest";
        QTest::newRow("transport with a line feed") << "transport";
        QTest::newRow("downgrade") << "downgrade";
    }
    void refusedArchives()
    {
        QFETCH(QString, change);
        QVERIFY(m_fixture.install("2.0.1"));
        const QString stage = m_fixture.stage(change == "downgrade" ? "downgrade" : "main", true);
        QVERIFY(!stage.isEmpty());
        if (change == "archive") {
            QFile file(stage + "/full.tar.gz");
            QVERIFY(file.open(QIODevice::ReadWrite));
            file.seek(100);
            const char byte = file.read(1).at(0);
            file.seek(100);
            file.write(QByteArray(1, char(byte ^ 1)));
        } else if (change == "manifest") {
            UpdateInstallFixture::alterManifest(stage, 20);
        } else if (change == "transport") {
            updatetest::writeFile(stage + "/transport", "delta\n", 0600);
        }
        const int before = m_fixture.starts("2.0.1");
        QCOMPARE(runHelper(stage, QString::number(m_fixture.startParent(1))), 3);
        QCOMPARE(object(QString::fromUtf8(UpdateInstallFixture::readFile(stage + "/verification.json"))),
                 object(R"({"archiveTrusted":false,"extracted":false,"replacementValid":false})"));
        QCOMPARE(UpdateInstallFixture::readFile(stage + "/result"), QByteArray("rejected"));
        QCOMPARE(m_fixture.installedVersion(), QString("2.0.1"));
        QVERIFY2(versionStarted("2.0.1", before), qPrintable(diagnosis()));
        QVERIFY(m_fixture.notification().isEmpty());
    }

    // A small signed archive that unpacks to far more than the manifest's tar size is stopped
    // at that size, and nothing of it stays behind.
    void archiveLargerThanItsTarIsStopped()
    {
        QVERIFY(m_fixture.install("2.0.1"));
        const QString archive = m_fixture.home + "/large.tar.gz";
        const char* script = R"(
import io, sys, tarfile
class Zeros(io.RawIOBase):
    def __init__(self, size):
        self.left = size
    def readable(self):
        return True
    def readinto(self, buffer):
        n = min(len(buffer), self.left)
        buffer[:n] = bytes(n)
        self.left -= n
        return n
with tarfile.open(sys.argv[1], "w:gz", format=tarfile.GNU_FORMAT) as tar:
    info = tarfile.TarInfo("ZorviRizadadore.app/Contents/Resources/zeros")
    info.size = 200 << 20
    tar.addfile(info, io.BufferedReader(Zeros(info.size)))
)";
        QCOMPARE(QProcess::execute("/usr/bin/python3", {"-c", script, archive}), 0);
        QVERIFY(QFileInfo(archive).size() < (1 << 20));
        const QString stage = stageArchive(archive, "2.0.2", 6000);
        QVERIFY(!stage.isEmpty());
        QCOMPARE(runHelper(stage, QString::number(m_fixture.startParent(1))), 3);
        QCOMPARE(object(QString::fromUtf8(UpdateInstallFixture::readFile(stage + "/verification.json"))),
                 object(R"({"archiveTrusted":false,"extracted":false,"replacementValid":false})"));
        QVERIFY(!QFile::exists(stage + "/replacement"));
        QVERIFY(!QFile::exists(stage + "/target.tar"));
        QCOMPARE(m_fixture.installedVersion(), QString("2.0.1"));
    }

    // A first start slower than the old 15 s window still counts once it reports itself.
    void slowFirstStartIsKept()
    {
        QVERIFY(m_fixture.install("2.0.1"));
        const QString stage = m_fixture.stage("stub-slow", true);
        QVERIFY(!stage.isEmpty());
        QCOMPARE(runHelper(stage, QString::number(m_fixture.startParent(1))), 0);
        QCOMPARE(m_fixture.installedVersion(), QString("2.0.2"));
        QCOMPARE(m_fixture.notification(), object(R"({"version":"2.0.2","rollback":false})"));
        QVERIFY(!QFile::exists(stage));
    }

    void hostileArchivesWriteNothingOutside_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::newRow("member with ..") << "dotdot";
        QTest::newRow("absolute member") << "absolute";
        QTest::newRow("link out, then a file through it") << "symlink";
        QTest::newRow("hard link out") << "hardlink";
        QTest::newRow("folder of mode 000") << "closed";
    }
    void hostileArchivesWriteNothingOutside()
    {
        QFETCH(QString, kind);
        QVERIFY(m_fixture.install("2.0.1"));
        const QString outside = m_fixture.home + "/outside";
        QDir(outside).removeRecursively();
        QDir().mkpath(outside);
        updatetest::writeFile(outside + "/victim", "untouched");
        const QString archive = m_fixture.home + "/hostile.tar.gz";
        const char* script = R"(
import io, sys, tarfile
kind, outside, out = sys.argv[1:4]
def add(tar, name, data=b"x", **fields):
    info = tarfile.TarInfo(name)
    for key, value in fields.items():
        setattr(info, key, value)
    info.size = len(data) if info.type == tarfile.REGTYPE else 0
    tar.addfile(info, io.BytesIO(data) if info.type == tarfile.REGTYPE else None)
with tarfile.open(out, "w:gz", format=tarfile.GNU_FORMAT) as tar:
    add(tar, "ZorviRizadadore.app/Contents/Info.plist")
    if kind == "dotdot":
        add(tar, "ZorviRizadadore.app/../../../../outside/escaped")
    elif kind == "absolute":
        add(tar, outside + "/escaped")
    elif kind == "symlink":
        add(tar, "ZorviRizadadore.app/out", type=tarfile.SYMTYPE, linkname=outside)
        add(tar, "ZorviRizadadore.app/out/escaped")
        add(tar, "ZorviRizadadore.app/out/victim", b"overwritten")
    elif kind == "hardlink":
        add(tar, "ZorviRizadadore.app/hard", type=tarfile.LNKTYPE, linkname=outside + "/victim")
        add(tar, "ZorviRizadadore.app/hard", b"overwritten")
    else:
        add(tar, "ZorviRizadadore.app/closed", type=tarfile.DIRTYPE, mode=0)
        add(tar, "ZorviRizadadore.app/closed/inner", type=tarfile.DIRTYPE, mode=0o555)
        add(tar, "ZorviRizadadore.app/closed/inner/data", b"y" * 65536)
)";
        QCOMPARE(QProcess::execute("/usr/bin/python3", {"-c", script, kind, outside, archive}), 0);
        const QString stage = stageArchive(archive, "2.0.2");
        const QStringList homeBefore = QDir(m_fixture.home).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden);
        QCOMPARE(runHelper(stage, QString::number(m_fixture.startParent(1))), 3);
        QCOMPARE(QDir(outside).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), QStringList{"victim"});
        QCOMPARE(UpdateInstallFixture::readFile(outside + "/victim"), QByteArray("untouched"));
        QCOMPARE(QDir(m_fixture.home).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden), homeBefore);
        const QJsonObject verification =
            object(QString::fromUtf8(UpdateInstallFixture::readFile(stage + "/verification.json")));
        QCOMPARE(verification.value("archiveTrusted").toBool(), true);
        QCOMPARE(verification.value("replacementValid").toBool(), false);
        QCOMPARE(m_fixture.installedVersion(), QString("2.0.1"));
        // What was unpacked is gone, closed folders included.
        QVERIFY(!QFileInfo::exists(stage + "/replacement"));
    }
};

RZ_UPDATE_UNPRIVILEGED_MAIN(tst_UpdateInstall)

#include "tst_UpdateInstall.moc"
