// Speed of the whiteboard workflow on the virtual camera: a photo with annotations (time on
// the GUI thread, time until the file exists) at 1080p and 4K, the document mode's detection
// tick and first corners, a 4K scan from the call to its saved file, and a recording's start.
// Prints medians of a few runs; run by `make bench`.

#include "BenchRun.h"
#include "WhiteboardBench.h"

#include "services/ConfigService.h"
#include "viewmodels/modules/WhiteboardViewModel.h"
#include "viewmodels/shared/SharedCameraViewModel.h"
#include "views/whiteboard/WhiteboardView.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QGraphicsScene>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <ctime>
#include <vector>

namespace {

double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values.empty() ? 0.0 : values[values.size() / 2];
}

double msSince(const QElapsedTimer& timer)
{
    return timer.nsecsElapsed() / 1e6;
}

// CPU time of the calling thread: on a loaded machine the GUI thread's own work, without the
// time it waited for a core.
double threadCpuMs()
{
    timespec now {};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return now.tv_sec * 1e3 + now.tv_nsec / 1e6;
}

} // namespace

int main(int argc, char** argv)
{
    QTemporaryDir home;
    useTemporaryHome(home);
    qputenv("QXSDK_BACKENDS", "virtual");
    QApplication app(argc, argv);

    ConfigService settings;
    WhiteboardBench bench;
    if (!bench.start())
        return 1;
    SharedCameraViewModel* camera = bench.camera();
    WhiteboardViewModel& model = bench.model();
    WhiteboardView& view = bench.view();
    const QString folder = bench.folder();

    std::printf("%-44s %10s\n", "whiteboard workflow", "median ms");
    for (const QSize size : {QSize(1920, 1080), QSize(3840, 2160)}) {
        camera->onFrameReceived(WhiteboardBench::pageFrame(size));
        view.scene()->setSceneRect(QRectF(QPointF(0, 0), size));
        for (int i = 0; i < 12; ++i) {
            view.scene()->addLine(size.width() * i / 14.0, size.height() * 0.2, size.width() * (i + 1) / 14.0,
                                  size.height() * 0.8, QPen(QColor(25, 189, 181), 10));
        }
        QCoreApplication::processEvents();
        std::vector<double> gui;
        std::vector<double> guiCpu;
        std::vector<double> written;
        for (int run = 0; run < 5; ++run) {
            bool completed = false;
            QObject context;
            QObject::connect(&model, &WhiteboardViewModel::captureCompleted, &context,
                             [&completed] { completed = true; });
            const QDir dir(folder);
            const auto photos = [&dir] { return dir.entryList({QStringLiteral("*.jpg")}, QDir::Files).size(); };
            const qsizetype before = photos();
            QElapsedTimer timer;
            timer.start();
            const double cpuStart = threadCpuMs();
            model.captureScreen();
            guiCpu.push_back(threadCpuMs() - cpuStart);
            gui.push_back(msSince(timer));
            // The save renames the finished file into place: it exists from then on.
            waitFor([&] { return photos() > before; });
            written.push_back(msSince(timer));
            waitFor([&] { return completed; });
        }
        const QString label = QStringLiteral("%1x%2").arg(size.width()).arg(size.height());
        std::printf("%-44s %10.1f\n", qPrintable("captureScreen on the GUI thread, " + label), median(gui));
        std::printf("%-44s %10.1f\n", qPrintable("  of it GUI-thread CPU time, " + label), median(guiCpu));
        std::printf("%-44s %10.1f\n", qPrintable("captureScreen to file written, " + label), median(written));
        view.scene()->clear();
    }

    // Document mode at 4K.
    camera->onFrameReceived(WhiteboardBench::pageFrame(QSize(3840, 2160)));
    QElapsedTimer entered;
    entered.start();
    model.setCaptureMode(CaptureMode::Document);
    const double entryMs = msSince(entered);
    waitFor([&] { return model.canScanDocument(); });
    const double cornersMs = msSince(entered);
    std::vector<double> ticks;
    for (int i = 0; i < 20; ++i) {
        QElapsedTimer tick;
        tick.start();
        // A switch to automatic selection runs exactly one detection tick.
        model.setDocumentSelectionMode(DocumentSelectionMode::Manual);
        model.setDocumentSelectionMode(DocumentSelectionMode::Auto);
        ticks.push_back(msSince(tick));
        waitFor([&] { return model.canScanDocument(); });
    }
    std::vector<double> scans;
    for (int run = 0; run < 5; ++run) {
        waitFor([&] { return model.canScanDocument(); });
        bool done = false;
        QObject context;
        QObject::connect(&model, &WhiteboardViewModel::documentCompleted, &context, [&done] { done = true; });
        QElapsedTimer timer;
        timer.start();
        model.scanDocument();
        waitFor([&] { return done || !model.isScanning(); });
        scans.push_back(msSince(timer));
    }
    std::printf("%-44s %10.2f\n", "entering document mode (reset and tick)", entryMs);
    std::printf("%-44s %10.2f\n", "mode switch with one detection tick", median(ticks));
    std::printf("%-44s %10.1f\n", "entering document mode to first corners", cornersMs);
    std::printf("%-44s %10.1f\n", "scanDocument to documentCompleted, 4K", median(scans));
    model.setCaptureMode(CaptureMode::Photo);

    // Recording start on the virtual camera at 1080p.
    camera->onFrameReceived(WhiteboardBench::pageFrame(QSize(1920, 1080)));
    model.setRecordingSavePath(folder);
    model.setCaptureMode(CaptureMode::Record);
    std::vector<double> starts;
    for (int run = 0; run < 3; ++run) {
        QElapsedTimer timer;
        timer.start();
        model.toggleRecording();
        waitFor([&] { return model.isRecording() || !model.isPreparing(); });
        starts.push_back(msSince(timer));
        model.toggleRecording();
        waitFor([&] { return !model.isPreparing() && !model.isRecording() && !model.isFinalizing(); });
    }
    std::printf("%-44s %10.1f\n", "toggleRecording to isRecording, 1080p", median(starts));
    model.setCaptureMode(CaptureMode::Photo);
    return 0;
}
