// Time a settings save holds the GUI thread: a setting changed and saved, again and again, with
// a settings file of a few KiB and with one the application itself wrote holding 100 MB of keys
// it does not know (kept for ever). Also the time the writer thread needs to have the file on
// disk. Size of the large file: RZ_BENCH_SETTINGS_MB (default 100); rounds: --frames (20).
#include "services/ConfigService.h"
#include "utils/AppPaths.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>

#include "BenchRun.h"

#include <algorithm>
#include <cstdio>

namespace {

// A settings file as the application writes it, with `megabytes` of unknown keys.
void writeSettings(qint64 megabytes)
{
    QJsonObject unknown;
    const QString value(1000, QLatin1Char('v'));
    for (qint64 i = 0; i < megabytes * 1000; ++i)
        unknown.insert(QStringLiteral("key%1").arg(i, 8, 10, QLatin1Char('0')), value);
    QJsonObject settings{{QStringLiteral("config_version"), 1},
                         {QStringLiteral("UI"), QJsonObject{{QStringLiteral("Theme"), QStringLiteral("dark")}}}};
    if (megabytes > 0)
        settings.insert(QStringLiteral("Unknown"), unknown);
    QDir().mkpath(AppPaths::configPath());
    QFile file(AppPaths::configFile());
    if (!file.open(QIODevice::WriteOnly) || file.write(QJsonDocument(settings).toJson()) < 0)
        qFatal("cannot write %s", qPrintable(file.fileName()));
}

void run(const char* label, qint64 megabytes, int rounds)
{
    writeSettings(megabytes);
    const qint64 fileBytes = QFileInfo(AppPaths::configFile()).size();
    ConfigService config;
    QElapsedTimer timer;
    timer.start();
    config.load();
    const qint64 loadMs = timer.elapsed();

    qint64 guiLongestUs = 0;
    qint64 guiTotalUs = 0;
    qint64 diskLongestMs = 0;
    for (int i = 0; i < rounds; ++i) {
        timer.restart();
        config.setValue(QStringLiteral("UI/Theme"), i % 2 ? QStringLiteral("light") : QStringLiteral("dark"));
        config.save();
        const qint64 us = timer.nsecsElapsed() / 1000;
        guiLongestUs = std::max(guiLongestUs, us);
        guiTotalUs += us;
        config.waitForSaves();
        diskLongestMs = std::max(diskLongestMs, timer.elapsed());
        QCoreApplication::processEvents();
    }
    std::printf("%-7s file %8.1f MB  load %5lld ms  GUI thread per save: longest %8.3f ms, mean %8.3f ms  "
                "on disk after at most %5lld ms\n",
                label, double(fileBytes) / 1e6, loadMs, double(guiLongestUs) / 1000.0,
                double(guiTotalUs) / 1000.0 / rounds, diskLongestMs);
}

} // namespace

int main(int argc, char** argv)
{
    QTemporaryDir home;
    useTemporaryHome(home);
    QCoreApplication app(argc, argv);
    const BenchOptions options(app.arguments(), 20);
    const qint64 large = qEnvironmentVariableIsSet("RZ_BENCH_SETTINGS_MB")
                             ? qEnvironmentVariableIntValue("RZ_BENCH_SETTINGS_MB")
                             : 100;
    run("small", 0, options.frames);
    run("large", large, options.frames);
    return 0;
}
