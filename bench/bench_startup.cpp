// Time from process start to "Application initialized successfully in", over several starts of
// the real executable with a fresh HOME each (first start: no settings file yet) and with the
// settings of the previous run (a later start). Each run quits through SIGTERM.
#include "RzTestEnv.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QThread>

#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

struct Sample
{
    qint64 toLine = -1;   // process start -> time stamp of the line
    qint64 reported = -1; // what the application measured inside initialize()
};

// Starts the executable in the environment `home` put in place.
Sample startOnce(const QString& executable, const rztest::TestEnv& home)
{
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("QXSDK_BACKENDS", "virtual");
    if (env.value("QT_QPA_PLATFORM").isEmpty() && env.value("DISPLAY").isEmpty())
        env.insert("QT_QPA_PLATFORM", "offscreen");

    const QString logDir = home.dataHome() + "/Zorvi/ZorviRizadadore/log";
    const QRegularExpression line(
        R"((\d{4}-\d\d-\d\d \d\d:\d\d:\d\d\.\d{3}) \[INF\] \S+ Application initialized successfully in (\d+) ms)");

    QProcess process;
    process.setProcessEnvironment(env);
    process.setStandardErrorFile(QProcess::nullDevice());
    const qint64 startedAt = QDateTime::currentMSecsSinceEpoch();
    process.start(executable, {});
    Sample sample;
    QElapsedTimer limit;
    limit.start();
    while (limit.elapsed() < 30000 && sample.toLine < 0) {
        QThread::usleep(500);
        for (const QString& name : QDir(logDir).entryList({"*.log"}, QDir::Files)) {
            QFile file(logDir + "/" + name);
            if (!file.open(QIODevice::ReadOnly))
                continue;
            // Lines of an earlier run in the same folder came before this start.
            auto matches = line.globalMatch(QString::fromUtf8(file.readAll()));
            while (matches.hasNext()) {
                const auto match = matches.next();
                const QDateTime stamp = QDateTime::fromString(match.captured(1), "yyyy-MM-dd hh:mm:ss.zzz");
                if (stamp.toMSecsSinceEpoch() + 1 < startedAt)
                    continue;
                sample.toLine = std::max<qint64>(0, stamp.toMSecsSinceEpoch() - startedAt);
                sample.reported = match.captured(2).toLongLong();
            }
        }
    }
    process.terminate();
    if (!process.waitForFinished(15000))
        process.kill();
    return sample;
}

void report(const char* label, std::vector<Sample> samples)
{
    std::vector<qint64> total, inside;
    for (const Sample& s : samples) {
        if (s.toLine >= 0) {
            total.push_back(s.toLine);
            inside.push_back(s.reported);
        }
    }
    if (total.empty()) {
        std::printf("%-12s no successful start\n", label);
        return;
    }
    std::sort(total.begin(), total.end());
    std::sort(inside.begin(), inside.end());
    std::printf("%-12s runs %zu  process start -> initialized: median %lld ms, min %lld, max %lld"
                "  (inside initialize(): median %lld ms)\n",
                label, total.size(), total[total.size() / 2], total.front(), total.back(), inside[inside.size() / 2]);
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    QString executable = qEnvironmentVariable("RZ_APP_EXECUTABLE");
    if (executable.isEmpty())
        executable = QCoreApplication::applicationDirPath() + "/../ZorviRizadadore.app/Contents/MacOS/ZorviRizadadore";
    const int runs = qEnvironmentVariableIntValue("RZ_BENCH_RUNS") > 0 ? qEnvironmentVariableIntValue("RZ_BENCH_RUNS") : 10;

    std::vector<Sample> first, later;
    for (int i = 0; i < runs; ++i) {
        const rztest::TestEnv home;
        first.push_back(startOnce(executable, home));
        later.push_back(startOnce(executable, home));
    }
    report("first start", first);
    report("later start", later);
    return 0;
}
