/*
 * Runs prepareUpdate() against a real installation, a real release and local servers, and checks
 * the error code and what is left on disk. initTestCase() builds the installed bundle and the
 * release, fills m_check with matching digests and signatures, and starts the server. The tests
 * then copy m_check, spoil or clear single fields, and see whether the delta is used, the full
 * archive takes over, or the preparation fails. Service address, installation and state folder are
 * shared by the whole process, so a test that changes one of them has to put it back for the next.
 */
#include "RzTestEnv.h"
#include "RzWait.h"
#include "UnprivilegedRun.h"
#include "UpdateFixture.h"
#include "UpdateTestSettings.h"

#include "services/update/BundleValidation.h"
#include "services/update/MacUpdateArchive.h"
#include "services/update/UpdateCrypto.h"
#include "services/update/UpdateLocation.h"
#include "services/update/UpdatePreparation.h"
#include "services/update/UpdateSettings.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QMutex>
#include <QProcess>

#include <atomic>
#include <chrono>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>

using namespace updatetest;

namespace {

// A file that cannot be opened reads as empty, which then differs from any non-empty content it is
// compared with.
QByteArray readAll(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The digest is the return value of sha256OfFile(), and the size comes back through the pointer.
FileDigest digestOf(const QString& path)
{
    FileDigest digest;
    digest.sha256 = UpdateCrypto::sha256OfFile(path, &digest.size);
    return digest;
}

// Sealing comes last because it has to cover the finished contents. Whoever adds or removes files
// later must seal the bundle again, as cancelDuringDeltaPreparation() does.
void makeBundle(const QString& bundle, const QString& version, const QByteArray& resource)
{
    const UpdateSettings& settings = UpdateSettings::current();
    writeInfoPlist(bundle, settings.bundleIdentifier, version, settings.edition());
    writeFile(bundle + "/Contents/MacOS/ZorviRizadadore", "program " + version.toUtf8(), 0755);
    writeFile(bundle + "/Contents/Resources/data.bin", resource);
    sealBundle(bundle);
}

// Qt may call a message handler from several threads at once, so the list is appended to under
// this lock.
QMutex g_messagesLock;
QStringList g_messages;

void keepMessage(QtMsgType, const QMessageLogContext&, const QString& text)
{
    QMutexLocker locker(&g_messagesLock);
    g_messages.append(text);
}

} // namespace

// A sealed 2.0.1 installation in the test home and a 2.1.0 release (full archive and delta)
// served over 127.0.0.1 by a local python3 server.
class tst_UpdatePreparation : public QObject
{
    Q_OBJECT

    QString m_home;
    // Root folder of the local servers, so paths below it are also the URL paths.
    QString m_release;
    // The uncompressed 2.1.0 tar, which the delta route has to reproduce byte for byte.
    QString m_targetTar;
    QProcess m_server;
    QString m_address;
    // The intact description of the release. Tests that need a defect change a copy, so it stays
    // valid for the next test.
    CheckResult m_check;

    // Must match the path the updater requests: with the release folder as server root,
    // "full/2.1.0.tar.gz" ends up under /software/ZorviRizadadore/, the platform name and then
    // "full".
    QString releasePath(const QString& relative) const
    {
        return m_release + "/software/ZorviRizadadore/" + UpdateSettings::current().platform() + "/" + relative;
    }

private slots:
    void initTestCase()
    {
        if (::getuid() == 0)
            QSKIP("running as root, which the updater refuses");
        m_home = QDir::homePath();
        // mkpath() is subject to the umask, so the folder's mode is set explicitly afterwards.
        QDir().mkpath(m_home + "/Applications");
        ::chmod(QFile::encodeName(m_home + "/Applications").constData(), 0755);
        QByteArray resource(300000, '\0');
        for (int i = 0; i < resource.size(); ++i)
            resource[i] = char((i * 7919) >> 5);
        const QString installed = m_home + "/Applications/ZorviRizadadore.app";
        makeBundle(installed, "2.0.1", resource);
        // Later calls such as stateDir() and bundlePath() take no path and rely on the
        // installation located here.
        QVERIFY(UpdateLocation::locateInstallation(installed + "/Contents/MacOS/ZorviRizadadore"));

        // The release: the new bundle's tar, its gzip, and a delta from the installed tar.
        m_release = m_home + "/release";
        const QString work = m_home + "/build";
        QByteArray changed = resource;
        changed[1000] = 'X';
        makeBundle(work + "/ZorviRizadadore.app", "2.1.0", changed);
        m_targetTar = work + "/target.tar";
        QVERIFY(MacUpdateArchive::create(work + "/ZorviRizadadore.app", m_targetTar));
        // The updater writes its own tar of the installed bundle before it applies the delta. That
        // works only if the same bundle gives the same bytes each time, so the base is made with
        // the same create() call here.
        const QString baseTar = work + "/base.tar";
        QVERIFY(MacUpdateArchive::create(installed, baseTar));
        QDir().mkpath(releasePath("full"));
        QDir().mkpath(releasePath("delta"));
        // With -n gzip stores no name or time. The shell puts the paths in single quotes, so the
        // home path must not contain one.
        QCOMPARE(QProcess::execute("/bin/sh", {"-c", QString("gzip -n -c '%1' > '%2'").arg(m_targetTar, releasePath("full/2.1.0.tar.gz"))}), 0);
        // -e encodes, -s names the source, and -f overwrites an existing output. The base tar must
        // be the source, as it is what the updater can rebuild.
        QCOMPARE(QProcess::execute("/usr/bin/xdelta3", {"-e", "-f", "-s", baseTar, m_targetTar, releasePath("delta/2.0.1-2.1.0.vcdiff")}), 0);

        m_check.latest = "2.1.0";
        // prepareUpdate() gets the fields already parsed, so this text need not describe them.
        // routes() checks that it reaches manifest.json unchanged.
        m_check.manifest = "{\"payload\":\"\",\"signature\":\"\"}";
        m_check.full = digestOf(releasePath("full/2.1.0.tar.gz"));
        m_check.tar = digestOf(m_targetTar);
        m_check.deltaFrom = "2.0.1";
        m_check.base = digestOf(baseTar);
        m_check.delta = digestOf(releasePath("delta/2.0.1-2.1.0.vcdiff"));
        m_check.deltaSignature = sign(Key::UpdateSigning, m_check.delta.sha256);
        m_check.baseCdhashArm64 = BundleValidation::cdhashOf("arm64", installed);
        m_check.baseCdhashX86_64 = BundleValidation::cdhashOf("x86_64", installed);
        QVERIFY(!m_check.baseCdhashArm64.isEmpty());

        m_server.setProcessChannelMode(QProcess::MergedChannels);
        // Port 0 lets the system choose a free port, and -u makes Python write the banner at once
        // instead of holding it in a buffer.
        m_server.start("/usr/bin/python3", {"-u", "-m", "http.server", "0", "--bind", "127.0.0.1", "--directory", m_release});
        QVERIFY(m_server.waitForStarted(30000));
        QByteArray banner;
        // The banner may arrive in pieces. It reads like "port 43121 (...)", so once the closing
        // bracket is there the number is complete, and the cut at the next space yields "43121".
        while (!banner.contains("port ") || !banner.contains(")")) {
            QVERIFY(m_server.waitForReadyRead(30000));
            banner += m_server.readAll();
        }
        const QByteArray port = banner.mid(banner.indexOf("port ") + 5).split(' ').first();
        m_address = "http://127.0.0.1:" + QString::fromLatin1(port);
        setServiceAddress(m_address);
    }

    void cleanupTestCase()
    {
        // When initTestCase() skipped or failed early, the server was never started and there is
        // nothing to stop.
        if (m_server.state() != QProcess::NotRunning) {
            m_server.kill();
            m_server.waitForFinished(30000);
        }
    }

    // "change" names the single defect routes() puts into its copy of the check, "transport" the
    // route expected to win. A defect in the delta is not an error: the full archive is fetched
    // instead.
    void routes_data()
    {
        QTest::addColumn<QString>("change");
        QTest::addColumn<QString>("transport");
        QTest::newRow("delta") << "" << "delta";
        QTest::newRow("delta from another version") << "from" << "full";
        QTest::newRow("delta signature short") << "shortsig" << "full";
        QTest::newRow("delta signature over the file") << "filesig" << "full";
        QTest::newRow("base tar digest differs") << "base" << "full";
        QTest::newRow("target shorter than the delta output") << "overrun" << "full";
    }

    void routes()
    {
        QFETCH(QString, change);
        QFETCH(QString, transport);
        CheckResult check = m_check;
        if (change == "from")
            check.deltaFrom = "2.0.0";
        else if (change == "shortsig")
            check.deltaSignature.chop(1);
        else if (change == "filesig")
            check.deltaSignature = sign(Key::UpdateSigning, readAll(releasePath("delta/2.0.1-2.1.0.vcdiff")));
        else if (change == "base")
            check.base.sha256[0] = char(check.base.sha256[0] ^ 1);
        else if (change == "overrun")
            check.tar.size -= 1; // xdelta3 writes past the announced size and is stopped
        // In the "overrun" row tar.size stays wrong on the full route as well, yet the preparation
        // succeeds: that route delivers the gzip file and does not compare the size of the tar
        // inside.
        const PreparedUpdate prepared = UpdatePreparation::prepareUpdate(check, {}, nullptr);
        QCOMPARE(prepared.error, 0);
        QVERIFY(prepared.stage);
        const QDir stage(prepared.stage->path());
        QCOMPARE(readAll(stage.filePath("transport")), transport.toLatin1());
        QCOMPARE(readAll(stage.filePath("manifest.json")), check.manifest);
        QStringList expected{"manifest.json", "transport", transport == "delta" ? "target.tar" : "full.tar.gz"};
        // entryList() sorts by name, and "target.tar" belongs before "transport". Hidden files are
        // listed too, so a forgotten base tar or downloaded delta would show up as an extra entry.
        expected.sort();
        QCOMPARE(stage.entryList(QDir::Files | QDir::Hidden), expected);
        if (transport == "delta")
            QVERIFY(readAll(stage.filePath("target.tar")) == readAll(m_targetTar));
        else
            QVERIFY(readAll(stage.filePath("full.tar.gz")) == readAll(releasePath("full/2.1.0.tar.gz")));
    }

    void fullRouteFailures()
    {
        CheckResult check = m_check;
        // Without a starting version no delta applies, so the failures below belong to the full
        // archive alone.
        check.deltaFrom.clear();
        check.full.size -= 1; // the archive is one byte longer than announced
        PreparedUpdate prepared = UpdatePreparation::prepareUpdate(check, {}, nullptr);
        QCOMPARE(prepared.error, 6);
        QVERIFY(!prepared.stage);

        check = m_check;
        check.deltaFrom.clear();
        // The size is right this time and only the digest is off, which gives 7 instead of 6.
        check.full.sha256[5] = char(check.full.sha256[5] ^ 1);
        prepared = UpdatePreparation::prepareUpdate(check, {}, nullptr);
        QCOMPARE(prepared.error, 7);

        // The flag is already raised on entry. A cancelled preparation reports 6, the same code as
        // the archive of the wrong length.
        std::atomic<bool> cancel{true};
        prepared = UpdatePreparation::prepareUpdate(m_check, {}, &cancel);
        QCOMPARE(prepared.error, 6);
        // Every failed preparation removed its staging folder.
        QCOMPARE(QDir(UpdateLocation::stateDir()).entryList({".update-*"}, QDir::Dirs | QDir::Hidden).size(), 0);
    }

    // The full route over TLS: while the service's certificate is unknown the download fails and
    // no staging folder is left; once its authority is trusted the archive arrives intact.
    void fullRouteOverTls()
    {
        QProcess server;
        const int port = startUpdateServer(server, QStringList{"--root", m_release} + updateServerTlsArguments());
        QVERIFY(port > 0);
        setServiceAddress("https://127.0.0.1:" + QString::number(port));
        CheckResult check = m_check;
        check.deltaFrom.clear();

        // Has to be registered before the call that logs the message. The test also fails if the
        // message never comes, so it proves that the download broke off because of TLS.
        QTest::ignoreMessage(QtInfoMsg, QRegularExpression("Local update download interrupted \"2.1.0.tar.gz\" \"SSL"));
        PreparedUpdate prepared = UpdatePreparation::prepareUpdate(check, {}, nullptr);
        QCOMPARE(prepared.error, 6);
        QCOMPARE(QDir(UpdateLocation::stateDir()).entryList({".update-*"}, QDir::Dirs | QDir::Hidden).size(), 0);

        trustTestAuthority(true);
        prepared = UpdatePreparation::prepareUpdate(check, {}, nullptr);
        // Trust, address and server are put back before the final checks, since a failing QCOMPARE
        // returns from the function at once.
        trustTestAuthority(false);
        setServiceAddress(m_address);
        server.kill();
        server.waitForFinished(30000);
        QCOMPARE(prepared.error, 0);
        QVERIFY(readAll(prepared.stage->path() + "/full.tar.gz") == readAll(releasePath("full/2.1.0.tar.gz")));
    }

    // A full archive cut off midway is resumed by the next preparation from where it stopped
    // (a Range request), and the digest is taken over the whole file: a partial file that went
    // bad is caught, and the preparation after that starts afresh.
    void cutDownloadResumes_data()
    {
        QTest::addColumn<bool>("damaged");
        QTest::newRow("resumed") << false;
        QTest::newRow("damaged partial: rejected, then fetched anew") << true;
    }
    void cutDownloadResumes()
    {
        QFETCH(bool, damaged);
        // The archive must be longer than this, or nothing would be left to resume.
        const qint64 cut = 4000;
        QProcess server;
        const int port = startUpdateServer(server, {"--root", m_release, "--cut-once", QString::number(cut)});
        QVERIFY(port > 0);
        setServiceAddress("http://127.0.0.1:" + QString::number(port));
        CheckResult check = m_check;
        check.deltaFrom.clear();
        const QByteArray archive = "/software/ZorviRizadadore/" + UpdateSettings::current().platform().toLatin1()
            + "/full/2.1.0.tar.gz";
        // The server's request lines for the archive, once there are `count` of them.
        QByteArray output;
        QByteArrayList requests;
        // Output is collected over all calls and the list rebuilt on each poll, so a request line
        // split over two reads is still counted once. After split() the last element is either an
        // unfinished line or empty, and both are dropped. The space after the path keeps longer
        // paths from matching.
        const auto waitForRequests = [&](int count) {
            return rztest::waitUntil([&] {
                output += server.readAll();
                QByteArrayList lines = output.split('\n');
                lines.removeLast(); // not ended yet
                requests.clear();
                for (const QByteArray& line : lines) {
                    if (line.startsWith("REQUEST " + archive + ' '))
                        requests.append(line.trimmed());
                }
                return requests.size() >= count;
            }, 30000);
        };

        PreparedUpdate prepared = UpdatePreparation::prepareUpdate(check, {}, nullptr);
        QCOMPARE(prepared.error, 6);
        QVERIFY(waitForRequests(1));
        // The staging folder goes even though the download can be resumed: the partial file lies
        // beside it in the state folder.
        QCOMPARE(QDir(UpdateLocation::stateDir()).entryList({".update-*"}, QDir::Dirs | QDir::Hidden).size(), 0);
        if (damaged) {
            const QStringList partials =
                QDir(UpdateLocation::stateDir()).entryList({".partial-*"}, QDir::Files | QDir::Hidden);
            QCOMPARE(partials.size(), 1);
            QFile partial(UpdateLocation::stateDir() + "/" + partials.first());
            QVERIFY(partial.open(QIODevice::ReadWrite));
            QVERIFY(partial.seek(100));
            const char byte = partial.read(1).at(0);
            // read() moved the position to 101, so the file has to be set back to 100 to replace
            // the same byte. The length stays at 4000, so the next request still resumes there and
            // only the digest can reveal the damage. Leaving the block closes the file and writes
            // the change out.
            QVERIFY(partial.seek(100));
            QCOMPARE(partial.write(QByteArray(1, char(byte ^ 1))), qint64(1));
        }

        prepared = UpdatePreparation::prepareUpdate(check, {}, nullptr);
        QCOMPARE(prepared.error, damaged ? 7 : 0);
        QVERIFY(waitForRequests(2));
        // An open-ended range: "bytes=4000-" asks for everything from offset 4000, the first byte
        // not yet received.
        QCOMPARE(requests.last(), "REQUEST " + archive + " identity close bytes=" + QByteArray::number(cut) + '-');
        if (damaged) {
            // The rejected partial file must be gone by now, so the request carries no range and
            // the whole archive is fetched.
            prepared = UpdatePreparation::prepareUpdate(check, {}, nullptr);
            QCOMPARE(prepared.error, 0);
            QVERIFY(waitForRequests(3));
            QVERIFY(!requests.last().contains("bytes="));
        }
        QVERIFY(readAll(prepared.stage->path() + "/full.tar.gz") == readAll(releasePath("full/2.1.0.tar.gz")));
        QCOMPARE(QDir(UpdateLocation::stateDir()).entryList({".partial-*"}, QDir::Files | QDir::Hidden).size(), 0);
        setServiceAddress(m_address);
        server.kill();
        server.waitForFinished(30000);
    }

    void staleStagingFoldersAreCleared()
    {
        const QString stale = UpdateLocation::stateDir() + "/.update-Stale1";
        QDir().mkpath(stale);
        ::chmod(QFile::encodeName(stale).constData(), 0700);
        // A file inside makes sure that the clearing also copes with a folder that is not empty.
        writeFile(stale + "/full.tar.gz", "left behind");
        // Not while a journal records an install in progress.
        writeFile(UpdateLocation::journalPath(), "{}", 0600);
        PreparedUpdate kept = UpdatePreparation::prepareUpdate(m_check, {}, nullptr);
        QCOMPARE(kept.error, 0);
        QVERIFY(QFileInfo::exists(stale));
        // Lets go of the first result, then removes the journal, so that the next preparation is
        // free to clear the old folder.
        kept = PreparedUpdate();
        QVERIFY(QFile::remove(UpdateLocation::journalPath()));
        const PreparedUpdate prepared = UpdatePreparation::prepareUpdate(m_check, {}, nullptr);
        QCOMPARE(prepared.error, 0);
        QVERIFY(!QFileInfo::exists(stale));
        // The clearing must not take the folder of the preparation that is running.
        QVERIFY(QFileInfo::exists(prepared.stage->path()));
    }

    // Quitting during a delta preparation on a large installation: the flag is seen while the
    // installation is validated and while its tar is written, not after.
    void cancelDuringDeltaPreparation_data()
    {
        QTest::addColumn<bool>("duringTar");
        QTest::newRow("raised before: the validation stops") << false;
        QTest::newRow("raised when the tar appears") << true;
    }
    void cancelDuringDeltaPreparation()
    {
        QFETCH(bool, duringTar);
        const QString installed = UpdateLocation::bundlePath();
        const QString big = installed + "/Contents/Resources/big";
        // 64 files of 4 MiB add 256 MiB, enough work for the flag to be raised midway. The first
        // byte differs per file, so no two are equal.
        QByteArray block(4 << 20, '\0');
        for (int i = 0; i < block.size(); ++i)
            block[i] = char((i * 2654435761u) >> 13);
        for (int i = 0; i < 64; ++i) {
            block[0] = char(i);
            writeFile(big + QString("/part%1.bin").arg(i, 2, 10, QChar('0')), block);
        }
        // The added files change the bundle, so it is sealed again and its new cdhashes go into
        // the check. With the old ones the installation would no longer match the delta's base.
        sealBundle(installed);
        CheckResult check = m_check;
        check.baseCdhashArm64 = BundleValidation::cdhashOf("arm64", installed);
        check.baseCdhashX86_64 = BundleValidation::cdhashOf("x86_64", installed);

        std::atomic<bool> cancel{!duringTar};
        std::atomic<bool> stop{false};
        QElapsedTimer clock;
        clock.start();
        // Stays 0 when the flag is up from the start, so the elapsed time then counts from the
        // start of the clock.
        std::atomic<qint64> raisedAt{0};
        // Raises the flag as soon as a base tar exists in a staging folder.
        std::thread watcher([&] {
            const QDir state(UpdateLocation::stateDir());
            // Ends at once in the row that needs no watcher. "stop" ends it when no base tar ever
            // appears, as join() would otherwise wait forever.
            while (duringTar && !stop) {
                for (const QString& name : state.entryList({".update-*"}, QDir::Dirs | QDir::Hidden)) {
                    if (QFileInfo::exists(state.filePath(name) + "/target.tar.base")) {
                        // The time is stored before the flag is raised, so it is already there
                        // when prepareUpdate() returns because of the flag.
                        raisedAt = clock.elapsed();
                        cancel = true;
                        return;
                    }
                }
                std::this_thread::sleep_for(std::chrono::milliseconds(1));
            }
        });
        g_messages.clear();
        const QtMessageHandler previous = qInstallMessageHandler(&keepMessage);
        const PreparedUpdate prepared = UpdatePreparation::prepareUpdate(check, {}, &cancel);
        const qint64 elapsed = clock.elapsed() - raisedAt;
        qInstallMessageHandler(previous);
        // The thread must be joined before any check can return early, because destroying a
        // joinable std::thread terminates the program.
        stop = true;
        watcher.join();
        // Brings the installation back to the contents m_check describes.
        QDir(big).removeRecursively();
        sealBundle(installed);

        QCOMPARE(prepared.error, 6);
        // In the second row this proves that the watcher saw the base tar while it was being
        // written.
        QVERIFY(cancel);
        const QString messages = g_messages.join('\n');
        QVERIFY2(!messages.contains("[TarCreator] Created"), qPrintable(messages));
        if (duringTar) {
            const QRegularExpression cancelled("\\[TarCreator\\] Cancelled after (\\d+) of (\\d+) entries");
            const QRegularExpressionMatch match = cancelled.match(messages);
            QVERIFY2(match.hasMatch(), qPrintable(messages));
            // Fewer entries written than planned means the tar was stopped midway and not merely
            // thrown away when finished.
            QVERIFY(match.captured(1).toInt() < match.captured(2).toInt());
        }
        // The delay is only logged, so a slow machine cannot fail the test.
        qInfo("cancelled preparation returned %lld ms after the flag was raised", elapsed);
        QCOMPARE(QDir(UpdateLocation::stateDir()).entryList({".update-*"}, QDir::Dirs | QDir::Hidden).size(), 0);
    }

    void stateFolderOfWrongModeFails()
    {
        const QByteArray state = QFile::encodeName(UpdateLocation::stateDir());
        ::chmod(state.constData(), 0755);
        // The mode is set back to 0700 before the result is compared, so a failing check cannot
        // leave the shared state folder unusable. Group and others having read access is enough
        // for error 5, even though the folder belongs to the user.
        const PreparedUpdate prepared = UpdatePreparation::prepareUpdate(m_check, {}, nullptr);
        ::chmod(state.constData(), 0700);
        QCOMPARE(prepared.error, 5);
    }
};

RZ_UPDATE_UNPRIVILEGED_MAIN(tst_UpdatePreparation)

#include "tst_UpdatePreparation.moc"
