// The self-updater on a 200 MB, 2,000-file bundle: deterministic tar (time, peak extra memory),
// seal check, file digest throughput, a 200 MB download over loopback from the test server, and
// xdelta3 decoding of a delta with 1% of the files changed. Folder: RZ_BENCH_DIR (default the
// temporary folder).
#include "UpdateFixture.h"
#include "UpdateTestSettings.h"

#include "services/update/BundleValidation.h"
#include "services/update/MacUpdateArchive.h"
#include "services/update/UpdateCrypto.h"
#include "services/update/UpdateDownload.h"
#include "services/update/UpdatePreparation.h"
#include "services/update/UpdateSettings.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include "BenchRun.h"

#include <cstdio>
#include <cstring>

namespace {

// Runs one step and prints its time and the growth of the peak resident set.
template <typename Step>
bool measure(const char* name, qint64 bytes, Step step)
{
    resetPeakRss();
    const qint64 before = statusKb("VmRSS:");
    QElapsedTimer timer;
    timer.start();
    const bool ok = step();
    const double seconds = timer.nsecsElapsed() / 1e9;
    const qint64 peak = statusKb("VmHWM:");
    std::printf("%-34s %s %8.3f s %9.1f MB/s  peak RSS growth %6.1f MB\n", name, ok ? "ok  " : "FAIL", seconds,
                bytes / 1e6 / seconds, (peak - before) / 1024.0);
    std::fflush(stdout);
    return ok;
}

void makeBundle(const QString& bundle, int files, qint64 fileSize, int changedEvery)
{
    const UpdateSettings& settings = UpdateSettings::current();
    updatetest::writeInfoPlist(bundle, settings.bundleIdentifier, settings.version, settings.edition());
    QDir().mkpath(bundle + "/Contents/MacOS");
    QFile exe(bundle + "/Contents/MacOS/ZorviRizadadore");
    exe.open(QIODevice::WriteOnly);
    exe.write("program");
    exe.close();
    exe.setPermissions(QFileDevice::Permissions(0x7755));
    QByteArray content(int(fileSize), '\0');
    for (int i = 0; i < files; ++i) {
        const QString dir = bundle + QString("/Contents/Resources/d%1").arg(i / 100);
        QDir().mkpath(dir);
        for (int j = 0; j < content.size(); j += 64)
            content[j] = char((i * 31 + j) ^ (j >> 7));
        if (changedEvery > 0 && i % changedEvery == 0)
            content[0] = char(content[0] + 1);
        QFile file(dir + QString("/f%1.bin").arg(i));
        file.open(QIODevice::WriteOnly);
        file.write(content);
    }
    updatetest::sealBundle(bundle);
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const QString base = qEnvironmentVariable("RZ_BENCH_DIR", QDir::tempPath());
    QTemporaryDir dir(base + "/bench-update-XXXXXX");
    const QString bundle = dir.path() + "/old/ZorviRizadadore.app";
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
    measure("xdelta3 decode (1% changed)", QFileInfo(target).size(), [&] {
        QProcess xdelta;
        xdelta.setStandardOutputFile(out);
        xdelta.start("/usr/bin/xdelta3", {"-d", "-c", "-D", "-R", "-s", tar, delta});
        return xdelta.waitForFinished(600000) && xdelta.exitCode() == 0;
    });
    QProcess time;
    time.start("/usr/bin/env", {"sh", "-c", QString("command -v /usr/bin/time >/dev/null && /usr/bin/time -f %M /usr/bin/xdelta3 -d -c -D -R -s '%1' '%2' > /dev/null").arg(tar, delta)});
    time.waitForFinished(600000);
    std::printf("xdelta3 peak RSS (kB, /usr/bin/time when present): %s\n", time.readAllStandardError().trimmed().constData());

    // Download over loopback from the test server into a file.
    QProcess server;
    server.start("/usr/bin/python3", {"-u", RZ_UPDATE_TEST_TOOLS "/update_server.py"});
    server.waitForStarted(30000);
    while (!server.canReadLine() && server.waitForReadyRead(30000)) {
    }
    const QByteArray port = server.readLine().trimmed().mid(5);
    const qint64 size = 200 * 1000 * 1000;
    QFile sink(dir.path() + "/download.bin");
    sink.open(QIODevice::WriteOnly);
    measure("200 MB download over loopback", size, [&] {
        return UpdateDownload::download("http://127.0.0.1:" + QString::fromLatin1(port) + "/ok/" + QString::number(size),
                                        size, &sink, nullptr, {}, nullptr);
    });
    server.kill();
    server.waitForFinished(30000);
    return 0;
}
