// The diagnostics package writer on 1 GiB of log files: peak extra memory and throughput,
// against `zip -0 -r` on the same files. Size and folder: RZ_BENCH_ZIP_MB (default 1024),
// RZ_BENCH_DIR (default the temporary folder).
#include "utils/ZipWriter.h"

#include <QCoreApplication>
#include <QDir>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>

#include "BenchRun.h"

#include <cstdio>

namespace {

// Builds one 1 MiB block and repeats it, so memory stays small at any total. Files are a fixed 8
// MiB, which rounds the total up: a request for 20 MiB gives three files, 24 MiB in all. Zero
// gives none.
void makeLogs(const QString& dir, qint64 totalBytes)
{
    QDir().mkpath(dir);
    QByteArray block;
    // Minutes and seconds wrap at 60 while the last field keeps counting: i = 3725 gives 10:02:05
    // and ends in 3725.
    for (int i = 0; block.size() < 1024 * 1024; ++i)
        block += QStringLiteral("2024-05-01 10:%1:%2.123 [INF] CameraService.cpp:%3 Frame handed on to the preview %4\n")
                     .arg(i / 60 % 60, 2, 10, QLatin1Char('0'))
                     .arg(i % 60, 2, 10, QLatin1Char('0'))
                     .arg(100 + i % 900)
                     .arg(i)
                     .toUtf8();
    // The cut may fall inside a line, but it makes the block divide the file size exactly: eight
    // writes fill 8 MiB.
    block.truncate(1024 * 1024);
    const qint64 fileBytes = 8 * 1024 * 1024;
    int index = 0;
    for (qint64 written = 0; written < totalBytes; written += fileBytes, ++index) {
        QFile f(QStringLiteral("%1/2024-%2.log").arg(dir).arg(index, 4, 10, QLatin1Char('0')));
        if (!f.open(QIODevice::WriteOnly))
            qFatal("cannot write %s", qPrintable(f.fileName()));
        for (qint64 n = 0; n < fileBytes; n += block.size())
            f.write(block);
    }
}

// Returns the wall time in seconds, process start included. Running inside root with the relative
// name logs keeps the temporary path out of the entry names.
double runZipTool(const QString& root, const QString& out)
{
    // zip updates an archive that already exists, so a leftover from the previous run would change
    // the work being timed.
    QFile::remove(out);
    QElapsedTimer t;
    t.start();
    QProcess zip;
    zip.setWorkingDirectory(root);
    zip.start(QStringLiteral("zip"), {QStringLiteral("-0"), QStringLiteral("-r"), QStringLiteral("-q"), out,
                                      QStringLiteral("logs")});
    zip.waitForFinished(-1);
    if (zip.exitCode() != 0)
        qFatal("zip failed: %s", zip.readAllStandardError().constData());
    return t.nsecsElapsed() / 1e9;
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const qint64 megabytes = qEnvironmentVariableIsSet("RZ_BENCH_ZIP_MB") ? qEnvironmentVariableIntValue("RZ_BENCH_ZIP_MB") : 1024;
    const QString base = qEnvironmentVariable("RZ_BENCH_DIR", QDir::tempPath());
    // Holds the logs and both archives, so the chosen disk needs room for all three.
    QTemporaryDir dir(base + QStringLiteral("/rz-zip-bench-XXXXXX"));
    if (!dir.isValid())
        qFatal("no temporary folder");
    const QString logs = dir.path() + QStringLiteral("/logs");
    makeLogs(logs, megabytes * 1024 * 1024);

    QStringList files;
    qint64 total = 0;
    QDirIterator it(logs, QDir::Files);
    while (it.hasNext()) {
        files << it.next();
        // fileInfo() describes the entry that next() has just returned, so it has to follow that
        // call.
        total += it.fileInfo().size();
    }
    // Directory order is unspecified; the zero-padded index makes name order equal creation order.
    files.sort();
    std::printf("input: %lld files, %.1f MiB of logs\n", qlonglong(files.size()), total / 1048576.0);

    const QString ours = dir.path() + QStringLiteral("/ours.zip");
    const QString theirs = dir.path() + QStringLiteral("/theirs.zip");
    runZipTool(dir.path(), theirs); // warms the page cache for both
    double best = 1e9;
    double bestTool = 1e9;
    qint64 peakExtraKb = 0;
    for (int round = 0; round < 3; ++round) {
        QFile::remove(ours);
        // The baseline is read before the peak is reset, and the peak is read before zip runs
        // again, so the difference belongs to this round's writer.
        const qint64 rssBefore = statusKb("VmRSS:");
        resetPeakRss();
        QElapsedTimer t;
        t.start();
        QString error;
        if (!ZipCreator::createFromFiles(ours, files, dir.path(), &error))
            qFatal("package writer failed: %s", qPrintable(error));
        best = std::min(best, t.nsecsElapsed() / 1e9);
        // Times keep the best round, memory the worst.
        peakExtraKb = std::max(peakExtraKb, statusKb("VmHWM:") - rssBefore);
        bestTool = std::min(bestTool, runZipTool(dir.path(), theirs));
    }
    const double mib = total / 1048576.0;
    std::printf("ZipCreator::createFromFiles: best %.2f s, %.0f MiB/s, peak extra memory %.2f MiB, archive %.1f MiB\n",
                best, mib / best, peakExtraKb / 1024.0, QFileInfo(ours).size() / 1048576.0);
    std::printf("zip -0 -r:                   best %.2f s, %.0f MiB/s, archive %.1f MiB\n", bestTool, mib / bestTool,
                QFileInfo(theirs).size() / 1048576.0);
    // Times are inverted to compare speeds: 2 s for zip against 1 s here prints 2.00, so above 1
    // means this writer is faster.
    std::printf("throughput ratio (ours / zip): %.2f\n", bestTool / best);
    return 0;
}
