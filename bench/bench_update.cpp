// The self-updater on a 200 MB, 2,000-file bundle: deterministic tar (time, peak extra memory),
// seal check, file digest throughput, a 200 MB download over loopback from the test server (also
// into a consumer held to 10 MB/s), xdelta3 decoding of a delta with 1% of the files changed, and
// the whole preparation by the delta and by the full route; then the installer helper on such a
// bundle (parent gone to gate open on the full and delta routes, its peak memory, the old
// version's restart after the new one crashed) and the start-up recovery (no journal, and an
// applied install of 200 MB). Folder: RZ_BENCH_DIR (default the temporary folder). Run by root,
// it runs itself as uid 65534.
#include "UnprivilegedRun.h"
#include "UpdateFixture.h"
#include "UpdateTestSettings.h"

#include "services/update/BundleValidation.h"
#include "services/update/InstallerHelper.h"
#include "services/update/StartupRecovery.h"
#include "services/update/UpdateJournal.h"
#include "services/update/UpdateLocation.h"
#include "services/update/MacUpdateArchive.h"
#include "services/update/UpdateCrypto.h"
#include "services/update/UpdateDownload.h"
#include "services/update/UpdatePreparation.h"
#include "services/update/UpdateSettings.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QJsonObject>
#include <QProcess>
#include <QThread>
#include <QTemporaryDir>

#include "BenchRun.h"

#include <csignal>
#include <cstdio>
#include <cstring>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Runs one step and prints its time and the growth of the peak resident set.
template <typename Step>
bool measure(const char* name, qint64 bytes, Step step)
{
    // The peak mark is reset first, so that the value read after the step covers this step and not
    // an earlier, larger one.
    resetPeakRss();
    // Memory already resident before the step is subtracted from the peak, so the figure is what
    // the step added. Memory of child processes such as xdelta3 does not appear in it.
    const qint64 before = statusKb("VmRSS:");
    QElapsedTimer timer;
    timer.start();
    const bool ok = step();
    const double seconds = timer.nsecsElapsed() / 1e9;
    const qint64 peak = statusKb("VmHWM:");
    // The rate counts in units of 1,000,000 bytes while the memory figure divides kB by 1024:
    // 200,000,000 bytes in 0.5 s print as 400.0 MB/s, and a growth of 2048 kB as 2.0 MB.
    std::printf("%-38s %s %8.3f s %9.1f MB/s  peak RSS growth %6.1f MB\n", name, ok ? "ok  " : "FAIL", seconds,
                bytes / 1e6 / seconds, (peak - before) / 1024.0);
    // Flushed line by line, so figures already taken reach a redirected output even if a later
    // step crashes.
    std::fflush(stdout);
    return ok;
}

// The content depends only on the file's index, so two bundles filled with the same count and size
// differ only in the files picked by changedEvery. With 2,000 files and 100 these are files 0, 100
// and so on up to 1900, which makes 20; with 0 no file differs.
void addResources(const QString& bundle, int files, qint64 fileSize, int changedEvery)
{
    // One buffer serves all files. Only every 64th byte is rewritten per file and the rest stay
    // zero, which keeps filling cheap and the data easy to compress.
    QByteArray content(int(fileSize), '\0');
    for (int i = 0; i < files; ++i) {
        const QString dir = bundle + QString("/Contents/Resources/d%1").arg(i / 100);
        QDir().mkpath(dir);
        // The low eight bits are kept: for file 1 at offset 128 this is (31 + 128) ^ 1 = 158.
        // Files whose indexes differ by 256 therefore get the same pattern.
        for (int j = 0; j < content.size(); j += 64)
            content[j] = char((i * 31 + j) ^ (j >> 7));
        // The change is one byte at the start of the file. The loop above sets byte 0 afresh for
        // each file, so the increment does not carry over to the next one.
        if (changedEvery > 0 && i % changedEvery == 0)
            content[0] = char(content[0] + 1);
        QFile file(dir + QString("/f%1.bin").arg(i));
        file.open(QIODevice::WriteOnly);
        file.write(content);
    }
}

// The current version goes into the bundle whatever changedEvery is, so the changed bundle carries
// the same version as the unchanged one. Sealing comes last, once all the files are in place.
void makeBundle(const QString& bundle, int files, qint64 fileSize, int changedEvery)
{
    const UpdateSettings& settings = UpdateSettings::current();
    updatetest::writeInfoPlist(bundle, settings.bundleIdentifier, settings.version, settings.edition());
    QDir().mkpath(bundle + "/Contents/MacOS");
    QFile exe(bundle + "/Contents/MacOS/ZorviRizadadore");
    exe.open(QIODevice::WriteOnly);
    exe.write("program");
    exe.close();
    // Qt gives owner, user, group and other one hex digit each, so 0x7755 is mode 0755 on disk.
    exe.setPermissions(QFileDevice::Permissions(0x7755));
    addResources(bundle, files, fileSize, changedEvery);
    updatetest::sealBundle(bundle);
}

// Gives -1 when the process is gone or the key is absent, so callers must not take the result for
// a size without a check. The key has to include its colon.
qint64 statusKbOf(qint64 pid, const char* key)
{
    QFile file(QString("/proc/%1/status").arg(pid));
    if (!file.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray& line : file.readAll().split('\n')) {
        // A line such as "VmHWM:   204800 kB" loses its key, is trimmed to "204800 kB" and yields
        // 204800.
        if (line.startsWith(key))
            return line.mid(int(std::strlen(key))).trimmed().split(' ').first().toLongLong();
    }
    return -1;
}

// The parent of `to` must exist and `to` itself must not: given an existing folder, cp would place
// the copy inside it instead of at that path. A cp that cannot be started counts as a failure too.
bool copyTree(const QString& from, const QString& to)
{
    return QProcess::execute("/bin/cp", {"-a", from, to}) == 0;
}

// Ends every process running the given executable but `spare`.
void endProcessesOf(const QString& executable)
{
    // Entries of /proc that are not numbers, such as "self", are skipped. The rest are matched by
    // the exact path their exe link points to, and a link that cannot be read matches nothing.
    for (const QString& name : QDir("/proc").entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        bool number = false;
        const qint64 pid = name.toLongLong(&number);
        if (number && QFile::symLinkTarget("/proc/" + name + "/exe") == executable)
            ::kill(pid_t(pid), SIGKILL);
    }
}

// The installer helper on a 200 MB bundle, started as the installed 2.0.1 application, with a
// new version that crashes at once so that the old one is started again.
void benchHelper(const QString& root, int files, qint64 fileSize)
{
    const QString home = root + "/home";
    const QString apps = home + "/Applications";
    QDir().mkpath(apps);
    ::chmod(QFile::encodeName(apps).constData(), 0755);
    qputenv("HOME", QFile::encodeName(home));
    const UpdateSettings& settings = UpdateSettings::current();

    const QString oldBundle = root + "/helper-old/ZorviRizadadore.app";
    const QString newBundle = root + "/helper-new/ZorviRizadadore.app";
    QDir().mkpath(root + "/helper-old");
    if (!copyTree(RZ_UPDATE_BUNDLES "/2.0.1/ZorviRizadadore.app", oldBundle)) {
        std::printf("helper: the 2.0.1 test bundle is missing\n");
        return;
    }
    // Adding files changes the bundle after it was built, so it has to be sealed again afterwards.
    addResources(oldBundle, files, fileSize, 0);
    updatetest::sealBundle(oldBundle);
    updatetest::writeInfoPlist(newBundle, settings.bundleIdentifier, "2.0.2", settings.edition());
    QDir().mkpath(newBundle + "/Contents/MacOS");
    QFile::copy(RZ_UPDATE_BUNDLES "/rz_update_stub", newBundle + "/Contents/MacOS/ZorviRizadadore");
    // The mode file and the resources are written before the seal, so that it covers them.
    updatetest::writeFile(newBundle + "/Contents/Resources/stub-mode", "crash\n");
    addResources(newBundle, files, fileSize, 100);
    updatetest::sealBundle(newBundle);

    const QString tar = root + "/helper-target.tar";
    const QString gz = tar + ".gz";
    MacUpdateArchive::create(newBundle, tar);
    // The -n option leaves name and time out of the gzip header, and -k keeps the tar, which the
    // digest below and the delta round still need.
    QProcess::execute("/bin/sh", {"-c", QString("gzip -n -k '%1'").arg(tar)});
    qint64 tarSize = 0;
    qint64 gzSize = 0;
    const QByteArray tarDigest = UpdateCrypto::sha256OfFile(tar, &tarSize);
    const QByteArray gzDigest = UpdateCrypto::sha256OfFile(gz, &gzSize);
    // The payload starts from a valid test manifest, and its entries for the archive, the tar and
    // the code hashes are replaced by those of the bundle just built. The delta entry goes, since
    // no delta file is made for this bundle.
    QJsonObject payload = updatetest::validManifestPayload();
    QJsonObject update = payload.value("self_update").toObject();
    update.insert("full", QJsonObject{{"sha256", QString::fromLatin1(gzDigest.toHex())}, {"size", double(gzSize)}});
    update.insert("tar", QJsonObject{{"sha256", QString::fromLatin1(tarDigest.toHex())}, {"size", double(tarSize)}});
    update.insert("target_cdhash", QJsonObject{{"arm64", BundleValidation::cdhashOf("arm64", newBundle)},
                                               {"x86_64", BundleValidation::cdhashOf("x86_64", newBundle)}});
    update.remove("delta");
    // The nested object was edited as a copy, so it must be put back, and all edits must be made
    // before the envelope is signed.
    payload.insert("self_update", update);
    payload.insert("latest_version", "2.0.2");
    const QByteArray manifest = updatetest::signedEnvelope(payload);

    const QString installed = apps + "/ZorviRizadadore.app";
    const QString executable = installed + QLatin1String(UpdateSettings::executableSuffix);
    QString stateDir;
    for (const char* route : {"full", "delta"}) {
        QDir(installed).removeRecursively();
        // In the first round the state folder is not known yet. The test matters because QDir
        // takes an empty path as the current directory, which would then be deleted.
        if (!stateDir.isEmpty())
            QDir(stateDir).removeRecursively();
        copyTree(oldBundle, installed);
        // The state folder is asked for only after the installation has been copied and located;
        // the second round reuses the path.
        if (stateDir.isEmpty()) {
            UpdateLocation::locateInstallation(executable);
            stateDir = UpdateLocation::stateDir();
        }
        const QString stage = stateDir + "/.update-Bench";
        QDir().mkpath(stage);
        ::chmod(QFile::encodeName(stateDir).constData(), 0700);
        ::chmod(QFile::encodeName(stage).constData(), 0700);
        updatetest::writeFile(stage + "/manifest.json", manifest, 0600);
        updatetest::writeFile(stage + "/transport", route, 0600);
        // The delta round gets the finished tar, as if the delta had been decoded already, and the
        // full round gets the compressed archive. Hard links avoid copying 200 MB, but need the
        // stage and the archives on one file system.
        const bool delta = std::strcmp(route, "delta") == 0;
        ::link(QFile::encodeName(delta ? tar : gz).constData(),
               QFile::encodeName(stage + (delta ? "/target.tar" : "/full.tar.gz")).constData());

        // A sleeping process plays the application that the helper waits for, so the moment of its
        // end can be chosen here.
        QProcess parent;
        parent.start("/bin/sleep", {"1000"});
        parent.waitForStarted(30000);
        QProcess helper;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert("QT_QPA_PLATFORM", "offscreen");
        helper.setProcessEnvironment(environment);
        helper.setStandardOutputFile(root + "/helper.log");
        helper.setStandardErrorFile(root + "/helper.log");
        helper.start(executable, {"--local-update-helper", stage, QString::number(parent.processId())});
        helper.waitForStarted(30000);
        QThread::msleep(1500); // the helper is waiting for its parent by now
        // Kept now because QProcess reports 0 as the process id once the helper has ended.
        const qint64 helperPid = helper.processId();
        QElapsedTimer timer;
        parent.kill();
        timer.start();
        // Until it is reaped, a killed child remains as a zombie and its process id still exists,
        // so the wait is what makes the parent really gone. It falls within the time measured.
        parent.waitForFinished(30000);
        // Stays at -1 if the journal was not seen to name a child.
        qint64 gateMs = -1;
        qint64 peakKb = 0;
        // Without an event loop, QProcess notices the helper's end only inside waitForFinished, so
        // the 1 ms wait below both paces the polling and updates the state. The loop gives up
        // after 120 s.
        while (helper.state() != QProcess::NotRunning && timer.elapsed() < 120000) {
            // Once the helper has gone the reading is -1, and qMax then keeps the last real peak.
            peakKb = qMax(peakKb, statusKbOf(helperPid, "VmHWM:"));
            if (gateMs < 0 && UpdateJournal::readJournal().contains("child"))
                gateMs = timer.elapsed();
            helper.waitForFinished(1);
        }
        // The helper's end is taken as the moment the old version was restarted: with the gate
        // seen at 3000 ms and the end at 3400 ms, the line shows 400 ms.
        const qint64 endMs = timer.elapsed();
        std::printf("helper %-5s parent gone to gate open %6lld ms  exit %d  peak RSS %6.1f MB  "
                    "old version restarted %4lld ms after the gate opened (new one crashed)\n",
                    route, static_cast<long long>(gateMs), helper.exitCode(), peakKb / 1024.0,
                    static_cast<long long>(endMs - gateMs));
        std::fflush(stdout);
        // Gives the restarted version time to be running from the installed path, where the next
        // call finds and ends it before its bundle is deleted.
        QThread::msleep(500);
        endProcessesOf(executable);
    }

    // Start-up recovery: without a journal, and an applied install whose old bundle (200 MB)
    // goes with the staging folder.
    constexpr int kRounds = 200;
    QElapsedTimer timer;
    timer.start();
    for (int i = 0; i < kRounds; ++i)
        StartupRecovery::recoverOrStart({});
    // Mean of all rounds: 40 ms in total would print as 0.200 ms.
    std::printf("prepareStartup without a journal   %8.3f ms\n", timer.nsecsElapsed() / 1e6 / kRounds);

    // From here the state after a successful install is built by hand: the new bundle in place,
    // the old one under the stage's replacement folder, and a healthy file naming the new version.
    QDir(installed).removeRecursively();
    QDir(stateDir).removeRecursively();
    copyTree(newBundle, installed);
    const QString stage = stateDir + "/.update-Applied";
    QDir().mkpath(stage + "/replacement");
    ::chmod(QFile::encodeName(stateDir).constData(), 0700);
    ::chmod(QFile::encodeName(stage).constData(), 0700);
    copyTree(oldBundle, stage + "/replacement/ZorviRizadadore.app");
    updatetest::writeFile(stage + "/manifest.json", manifest, 0600);
    updatetest::writeFile(stage + "/healthy", "2.0.2", 0600);
    // Written after both copies, because the descriptions are taken from the bundles at the paths
    // where recovery is to find them.
    UpdateJournal::writeJournal(QJsonObject{
        {"schema", 1},
        {"stage", stage},
        {"old", InstallerHelper::describeBundle(stage + "/replacement/ZorviRizadadore.app", "2.0.1", false)},
        {"target", InstallerHelper::describeBundle(installed, "2.0.2", true)},
        {"child", 2},
        {"childStart", "gone"},
    });
    // Restarted only now, so that the copying above is not counted.
    timer.restart();
    // The run counts as cleared only if recovery returns no code and the staging folder no longer
    // exists.
    const std::optional<int> code = StartupRecovery::recoverOrStart({});
    const double appliedMs = timer.nsecsElapsed() / 1e6;
    std::printf("prepareStartup, applied (200 MB)   %8.1f ms  %s\n", appliedMs,
                !code && !QFile::exists(stage) ? "cleared" : "FAILED");
}

} // namespace

int main(int argc, char** argv)
{
    // A result of zero or more is the exit code of the run as the other user and ends this
    // process; a negative one means the benchmark goes on here.
    const int rerun = updatetest::rerunUnprivileged(argc, argv);
    if (rerun >= 0)
        return rerun;
    QCoreApplication app(argc, argv);
    const QString base = qEnvironmentVariable("RZ_BENCH_DIR", QDir::tempPath());
    // The folder and everything built in it are removed when main returns.
    QTemporaryDir dir(base + "/bench-update-XXXXXX");
    // The installed bundle sits where the updater accepts it.
    const QString apps = dir.path() + "/home/Applications";
    QDir().mkpath(apps);
    ::chmod(QFile::encodeName(apps).constData(), 0755);
    // Set before any call that locates an installation, so that the home folder seen by the
    // updater is the temporary one.
    qputenv("HOME", QFile::encodeName(dir.path() + "/home"));
    const QString bundle = apps + "/ZorviRizadadore.app";
    const QString updated = dir.path() + "/new/ZorviRizadadore.app";
    constexpr int kFiles = 2000;
    constexpr qint64 kFileSize = 100000;
    const qint64 total = kFiles * kFileSize;
    makeBundle(bundle, kFiles, kFileSize, 0);
    makeBundle(updated, kFiles, kFileSize, 100); // 1% of the files changed

    const QString tar = dir.path() + "/base.tar";
    const QString warm = dir.path() + "/warm.tar";
    MacUpdateArchive::create(bundle, warm); // warm the page cache
    measure("tar of the bundle", total, [&] { return MacUpdateArchive::create(bundle, tar); });
    measure("seal check of the bundle", total,
            [&] { return BundleValidation::validateBundle(bundle, UpdateSettings::current().version); });
    FileDigest digest;
    digest.sha256 = UpdateCrypto::sha256OfFile(tar, &digest.size);
    measure("verifyFileDigest of the tar", digest.size, [&] { return UpdatePreparation::verifyFileDigest(tar, digest); });

    // Delta of the changed bundle against the installed one, decoded by xdelta3 as the updater runs it.
    const QString target = dir.path() + "/target.tar";
    MacUpdateArchive::create(updated, target);
    const QString delta = dir.path() + "/delta.vcdiff";
    QProcess::execute("/usr/bin/xdelta3", {"-e", "-f", "-s", tar, target, delta});
    const QString out = dir.path() + "/decoded.tar";
    // The rate refers to the decoded tar, not to the much smaller delta.
    measure("xdelta3 decode (1% changed)", QFileInfo(target).size(), [&] {
        QProcess xdelta;
        // xdelta3 writes straight into the file, so the decoded data does not pass through this
        // process.
        xdelta.setStandardOutputFile(out);
        // -D and -R keep xdelta3 from running external programs to decompress its inputs or
        // recompress its output.
        xdelta.start("/usr/bin/xdelta3", {"-d", "-c", "-D", "-R", "-s", tar, delta});
        return xdelta.waitForFinished(600000) && xdelta.exitCode() == 0;
    });
    // A second decoding, only for the memory of xdelta3 itself, which the line above cannot show.
    // The figure arrives on standard error, as the decoded data goes to /dev/null; without
    // /usr/bin/time it is empty.
    QProcess time;
    time.start("/usr/bin/env", {"sh", "-c", QString("command -v /usr/bin/time >/dev/null && /usr/bin/time -f %M /usr/bin/xdelta3 -d -c -D -R -s '%1' '%2' > /dev/null").arg(tar, delta)});
    time.waitForFinished(600000);
    std::printf("xdelta3 peak RSS (kB, /usr/bin/time when present): %s\n", time.readAllStandardError().trimmed().constData());

    // Download over loopback from the test server into a file, then into a consumer that takes
    // no more than 10 MB/s (it sleeps on the downloading thread, as a lagging disk would).
    const QString release = dir.path() + "/release";
    const QString published = release + "/software/ZorviRizadadore/" + UpdateSettings::current().platform();
    QDir().mkpath(published + "/full");
    QDir().mkpath(published + "/delta");
    QProcess server;
    const QString address
        = "http://127.0.0.1:" + QString::number(updatetest::startUpdateServer(server, {"--root", release}));
    const qint64 size = 200 * 1000 * 1000;
    QFile sink(dir.path() + "/download.bin");
    sink.open(QIODevice::WriteOnly);
    measure("200 MB download over loopback", size, [&] {
        return UpdateDownload::download(address + "/ok/" + QString::number(size), size, &sink, nullptr, {}, nullptr);
    });
    // The file is emptied and rewound, so that the second download starts at offset 0.
    sink.resize(0);
    sink.seek(0);
    const qint64 throttledSize = 50 * 1000 * 1000;
    QElapsedTimer throttle;
    throttle.start();
    measure("50 MB download, consumer at 10 MB/s", throttledSize, [&] {
        return UpdateDownload::download(address + "/ok/" + QString::number(throttledSize), throttledSize, &sink, nullptr,
                                        [&](int percent) {
                                            // 10 MB/s is 10,000 bytes per millisecond. At 50
                                            // percent, 25,000,000 bytes are due after 2500 ms, and
                                            // the whole 50 MB after 5000 ms; the callback sleeps
                                            // only when the download is ahead of that.
                                            const qint64 dueMs = qint64(percent) * throttledSize / 100 / 10000;
                                            if (throttle.elapsed() < dueMs)
                                                QThread::msleep(quint64(dueMs - throttle.elapsed()));
                                        },
                                        nullptr);
    });
    sink.close();
    sink.remove();

    // The whole preparation of the changed bundle: the delta route (base tar, delta download,
    // xdelta3, digests) and the full route (200 MB archive download and digest).
    const UpdateSettings& settings = UpdateSettings::current();
    // This version appears only in the file names and the check result; the changed bundle itself
    // still carries the current version.
    const QString latest = "9.0.0";
    const QString fullArchive = published + "/full/" + latest + ".tar.gz";
    const QString servedDelta = published + "/delta/" + settings.version + "-" + latest + ".vcdiff";
    QProcess::execute("/bin/sh", {"-c", QString("gzip -n -1 -c '%1' > '%2'").arg(target, fullArchive)});
    QFile::copy(delta, servedDelta);
    const auto digestOf = [](const QString& path) {
        FileDigest result;
        result.sha256 = UpdateCrypto::sha256OfFile(path, &result.size);
        return result;
    };
    // The result of an update check is filled in by hand, so preparation can be timed without
    // fetching a manifest.
    CheckResult check;
    check.latest = latest;
    check.manifest = "{}";
    check.full = digestOf(fullArchive);
    check.tar = digestOf(target);
    check.deltaFrom = settings.version;
    // Works because the tar is deterministic: a tar built again from the unchanged installed
    // bundle has this same digest.
    check.base = digestOf(tar);
    check.delta = digestOf(servedDelta);
    // The signature is made over the delta's digest, so the digest must be set first.
    check.deltaSignature = updatetest::sign(updatetest::Key::UpdateSigning, check.delta.sha256);
    check.baseCdhashArm64 = BundleValidation::cdhashOf("arm64", bundle);
    check.baseCdhashX86_64 = BundleValidation::cdhashOf("x86_64", bundle);
    if (UpdateLocation::locateInstallation(bundle + QLatin1String(UpdateSettings::executableSuffix))) {
        updatetest::setServiceAddress(address);
        for (const char* route : {"delta", "full"}) {
            const bool full = std::strcmp(route, "full") == 0;
            // Each route starts from its own copy. An empty deltaFrom leaves no version the delta
            // applies to, which forces the full route.
            CheckResult routed = check;
            if (full)
                routed.deltaFrom.clear();
            // The full route is rated by the compressed archive and the delta route by the whole
            // tar, so compare the two by seconds, not by MB/s.
            measure(full ? "preparation, full route" : "preparation, delta route (1% changed)",
                    full ? check.full.size : check.tar.size, [&] {
                        const PreparedUpdate prepared = UpdatePreparation::prepareUpdate(routed, {}, nullptr);
                        // The transport file names the route really taken. A delta run that ended
                        // up on the full archive therefore prints FAIL, as does a result without a
                        // stage.
                        QFile transport(prepared.stage ? prepared.stage->path() + "/transport" : QString());
                        return prepared.error == 0 && transport.open(QIODevice::ReadOnly)
                            && transport.readAll() == route;
                    });
        }
    } else {
        std::printf("preparation figures need an accepted installation (a user other than root)\n");
    }
    server.kill();
    server.waitForFinished(30000);

    // Must come after all the other steps: it deletes and replaces the bundle under
    // home/Applications that they read.
    if (::getuid() != 0)
        benchHelper(dir.path(), kFiles, kFileSize);
    else
        std::printf("helper figures need a user other than root\n");
    // A failed step shows as FAIL in its line and does not change the exit code.
    return 0;
}
