// Memory of the materials list over a lesson: 200 photos at 4K taken through the whiteboard
// workflow on the virtual camera, each finished and listed before the next. Prints the resident
// memory after the first photo and after the last, and the growth between them (aim: under
// 150 MB). Run by `make bench`; "--frames N" changes the number of photos.

#include "BenchRun.h"

#include "services/CameraService.h"
#include "services/ImageProcessingService.h"
#include "services/OutputService.h"
#include "services/RecordingService.h"
#include "services/SystemPermissionService.h"
#include "utils/FrameRotation.h"
#include "viewmodels/modules/WhiteboardViewModel.h"
#include "viewmodels/shared/ImageListViewModel.h"
#include "viewmodels/shared/SharedCameraViewModel.h"
#include "views/whiteboard/WhiteboardView.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QPainter>
#include <QTemporaryDir>

#include <qxsdk/qxsdk_test.h>

#include <cstdio>
#include <functional>

namespace {

// A page with lines of "text" on a desk, so every photo is a real 4K JPEG.
QImage pageFrame(const QSize& size)
{
    QImage image(size, QImage::Format_RGB32);
    image.fill(qRgb(60, 50, 45));
    QPainter painter(&image);
    const QRect page(size.width() / 5, size.height() / 6, size.width() * 3 / 5, size.height() * 2 / 3);
    painter.fillRect(page, QColor(236, 232, 224));
    painter.setPen(QPen(QColor(25, 25, 35), qMax(2, size.width() / 600)));
    for (int y = page.top() + page.height() / 20; y < page.bottom(); y += page.height() / 20)
        painter.drawLine(page.left() + page.width() / 20, y, page.right() - page.width() / 10, y);
    painter.end();
    setImageFrameRotation(image, 0);
    return image;
}

bool waitFor(const std::function<bool()>& condition, int limitMs = 60000)
{
    QElapsedTimer timer;
    timer.start();
    while (!condition()) {
        if (timer.elapsed() > limitMs)
            return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    }
    return true;
}

} // namespace

int main(int argc, char** argv)
{
    QTemporaryDir home;
    qputenv("HOME", home.path().toUtf8());
    qputenv("XDG_DATA_HOME", home.filePath("data").toUtf8());
    qputenv("XDG_CONFIG_HOME", home.filePath("config").toUtf8());
    qputenv("XDG_CACHE_HOME", home.filePath("cache").toUtf8());
    qputenv("XDG_DOCUMENTS_DIR", home.filePath("Documents").toUtf8());
    qputenv("QXSDK_BACKENDS", "virtual");
    qputenv("QT_LOGGING_RULES", "*.debug=false;*.info=false");
    QApplication app(argc, argv);
    const BenchOptions options(app.arguments(), 200);
    pinToCores(options.cores);

    CameraService cameraService;
    qxsdk_test_camera_config config;
    qxsdk_test_default_camera_config(&config);
    config.id = "bench-camera";
    config.name = "Bench Camera";
    config.manual_frames = 1;
    qxsdk_test_plug_camera(&config);
    SharedCameraViewModel::initialize(&cameraService);
    SharedCameraViewModel* camera = SharedCameraViewModel::instance();
    camera->refreshDevices();
    if (camera->currentDeviceIndex() < 0)
        camera->setCurrentDeviceIndex(0);
    waitFor([camera] { return camera->isPreviewRunning() || !camera->isPreviewStarting(); });
    if (!camera->isPreviewRunning())
        camera->startPreview();
    if (!waitFor([camera] { return camera->isPreviewRunning(); })) {
        std::fprintf(stderr, "no preview\n");
        return 1;
    }

    int status = 0;
    {
        ImageProcessingService imaging;
        OutputService output(&imaging);
        RecordingService recording;
        recording.setSharedCameraViewModel(camera);
        SystemPermissionService permissions;
        ImageListViewModel list;
        WhiteboardView view;
        QTemporaryDir folder;
        {
            WhiteboardViewModel model;
            model.setSharedCameraViewModel(camera);
            model.setImageListViewModel(&list);
            model.setRecordingService(&recording);
            model.setSystemPermissionService(&permissions);
            model.setOutputService(&output);
            model.setSavePath(folder.path());
            model.setWhiteboardView(&view);
            model.setCaptureSoundEnabled(false);

            const QSize size(3840, 2160);
            camera->onFrameReceived(pageFrame(size));
            view.scene()->setSceneRect(QRectF(QPointF(0, 0), size));
            QCoreApplication::processEvents();

            int completed = 0;
            QObject::connect(&model, &WhiteboardViewModel::captureCompleted, &model, [&completed] { ++completed; });
            qint64 firstKb = -1;
            QElapsedTimer clock;
            clock.start();
            for (int photo = 0; photo < options.frames; ++photo) {
                model.captureScreen();
                if (!waitFor([&] { return completed > photo && !list.hasLoadingItems(); })) {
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
            std::printf("%-44s %10.1f\n", qPrintable(QStringLiteral("RSS after %1 photos").arg(completed)),
                        lastKb / 1024.0);
            std::printf("%-44s %10.1f   (aim: under 150)\n", "growth after the first photo",
                        (lastKb - firstKb) / 1024.0);
            std::printf("%-44s %10d\n", "entries in the list", list.count());
            std::printf("%-44s %10.1f\n", "seconds for all photos", clock.elapsed() / 1000.0);
        }
        recording.shutdownAndWait();
    }
    SharedCameraViewModel::destroy();
    return status;
}
