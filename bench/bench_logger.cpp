// Log lines per second through the message handler, on one thread and on eight at once.
// Every line goes through the whole handler as in the application (format, check that the day's
// file is still the open one, append); the log folder lies in a temporary data folder. After the run the file is checked for torn lines.
#include "utils/AppPaths.h"
#include "utils/Logger.h"

#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <cstdio>

static void BM_LogLine(benchmark::State& state)
{
    const QString payload(120, QLatin1Char('x'));
    int i = 0;
    for (auto _ : state)
        qInfo().noquote() << "[Bench] thread" << state.thread_index() << "line" << i++ << payload;
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_LogLine)->Threads(1)->Threads(8)->UseRealTime()->MinTime(1.0);

int main(int argc, char** argv)
{
    QTemporaryDir dir;
    qputenv("XDG_DATA_HOME", dir.path().toUtf8());
    QCoreApplication app(argc, argv);
    Logger::install();

    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    qInstallMessageHandler(nullptr);

    QFile file(Logger::logFilePath(QDate::currentDate()));
    if (!file.open(QIODevice::ReadOnly))
        return 1;
    const QRegularExpression whole(QStringLiteral(
        R"(^\d{4}-\d\d-\d\d \d\d:\d\d:\d\d\.\d{3} \[INF\] bench_logger\.cpp:\d+ \[Bench\] thread \d line \d+ x{120}$)"));
    qint64 lines = 0, torn = 0;
    while (!file.atEnd()) {
        const QString line = QString::fromUtf8(file.readLine()).chopped(1);
        ++lines;
        if (!whole.match(line).hasMatch())
            ++torn;
    }
    std::printf("log file: %lld lines, %lld torn\n", lines, torn);
    return torn == 0 ? 0 : 1;
}
