// Memory of the materials list over a lesson: 200 photos at 4K taken through the whiteboard
// workflow on the virtual camera, each finished and listed before the next. Prints the resident
// memory after the first photo and after the last, and the growth between them (aim: under
// 150 MB). Run by `make bench`; "--frames N" changes the number of photos.

#include "BenchRun.h"
#include "WhiteboardBench.h"

#include "viewmodels/modules/WhiteboardViewModel.h"
#include "viewmodels/shared/ImageListViewModel.h"
#include "viewmodels/shared/SharedCameraViewModel.h"
#include "views/whiteboard/WhiteboardView.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QGraphicsScene>
#include <QTemporaryDir>

#include <cstdio>

int main(int argc, char** argv)
{
    QTemporaryDir home;
    useTemporaryHome(home);
    qputenv("QXSDK_BACKENDS", "virtual");
    qputenv("QT_LOGGING_RULES", "*.debug=false;*.info=false");
    QApplication app(argc, argv);
    const BenchOptions options(app.arguments(), 200);
    pinToCores(options.cores);

    WhiteboardBench bench;
    if (!bench.start())
        return 1;
    SharedCameraViewModel* camera = bench.camera();
    WhiteboardViewModel& model = bench.model();
    ImageListViewModel& list = bench.list();

    const QSize size(3840, 2160);
    camera->onFrameReceived(WhiteboardBench::pageFrame(size));
    bench.view().scene()->setSceneRect(QRectF(QPointF(0, 0), size));
    QCoreApplication::processEvents();

    int status = 0;
    int completed = 0;
    QObject::connect(&model, &WhiteboardViewModel::captureCompleted, &model, [&completed] { ++completed; });
    qint64 firstKb = -1;
    QElapsedTimer clock;
    clock.start();
    for (int photo = 0; photo < options.frames; ++photo) {
        model.captureScreen();
        if (!waitFor([&] { return completed > photo && !list.hasLoadingItems(); }, 60000)) {
            std::fprintf(stderr, "photo %d was not saved\n", photo + 1);
            status = 1;
            break;
        }
        if (photo == 0)
            firstKb = statusKb("VmRSS:");
    }
    const qint64 lastKb = statusKb("VmRSS:");
    std::printf("%-44s %10s\n", "materials list memory, 4K photos", "MB");
    std::printf("%-44s %10.1f\n", "RSS after the first photo", firstKb / 1024.0);
    std::printf("%-44s %10.1f\n", qPrintable(QStringLiteral("RSS after %1 photos").arg(completed)), lastKb / 1024.0);
    std::printf("%-44s %10.1f   (aim: under 150)\n", "growth after the first photo", (lastKb - firstKb) / 1024.0);
    std::printf("%-44s %10d\n", "entries in the list", list.count());
    std::printf("%-44s %10.1f\n", "seconds for all photos", clock.elapsed() / 1000.0);
    return status;
}
