#pragma once

// The whiteboard workflow's collaborators as the application builds them, over one virtual
// camera with manual frames: the test decides every frame the shared camera sees.

#include "RzWait.h"

#include "services/CameraService.h"
#include "services/ConfigService.h"
#include "services/ImageProcessingService.h"
#include "services/OutputService.h"
#include "services/RecordingService.h"
#include "services/SystemPermissionService.h"
#include "utils/FrameRotation.h"
#include "viewmodels/modules/WhiteboardViewModel.h"
#include "viewmodels/shared/ImageListViewModel.h"
#include "viewmodels/shared/SharedCameraViewModel.h"
#include "views/whiteboard/WhiteboardView.h"

#include <QImage>
#include <QPainter>
#include <QStringList>
#include <QTimer>

#include <qxsdk/qxsdk_test.h>

#include <memory>

namespace wbtest {

constexpr char kCameraId[] = "whiteboard-test-camera";

// A picture with structure (so effects and crops change it), tagged as an upright frame.
inline QImage testFrame(const QSize& size = QSize(640, 480), QRgb paper = qRgb(235, 235, 235))
{
    QImage image(size, QImage::Format_RGB32);
    image.fill(qRgb(40, 60, 90));
    QPainter painter(&image);
    const QRect page(size.width() / 5, size.height() / 6, size.width() * 3 / 5, size.height() * 2 / 3);
    painter.fillRect(page, QColor::fromRgb(paper));
    painter.setPen(QPen(Qt::black, qMax(2, size.width() / 160)));
    for (int y = page.top() + page.height() / 8; y < page.bottom(); y += page.height() / 8)
        painter.drawLine(page.left() + 10, y, page.right() - 10, y);
    painter.end();
    setImageFrameRotation(image, 0);
    return image;
}

// A point on the paper of testFrame, away from its lines.
inline QPoint paperPoint(const QSize& size = QSize(640, 480))
{
    return QPoint(size.width() / 5 + 20, size.height() / 6 + 5);
}

// Opens the shared camera's first device unless a preview already runs, waits for the running
// preview and hands it `frame`.
inline bool runPreview(SharedCameraViewModel* camera, const QImage& frame)
{
    if (!camera->isPreviewRunning()) {
        if (camera->deviceList().isEmpty() || camera->currentDeviceIndex() < 0)
            camera->refreshDevices();
        if (camera->currentDeviceIndex() < 0)
            camera->setCurrentDeviceIndex(0);
        if (!rztest::waitUntil([camera] { return camera->isPreviewRunning() || !camera->isPreviewStarting(); }))
            return false;
        if (!camera->isPreviewRunning())
            camera->startPreview();
        if (!rztest::waitUntil([camera] { return camera->isPreviewRunning(); }))
            return false;
    }
    camera->onFrameReceived(frame);
    return true;
}

// The process-wide camera: one CameraService and the shared camera model over one virtual
// camera that delivers only the frames a test pushes.
class CameraRig
{
public:
    CameraRig()
    {
        replug();
        SharedCameraViewModel::initialize(&m_service);
        m_feeder.setInterval(33);
        QObject::connect(&m_feeder, &QTimer::timeout, [this] { push(m_feed.copy()); });
    }
    ~CameraRig() { SharedCameraViewModel::destroy(); }

    SharedCameraViewModel* model() const { return SharedCameraViewModel::instance(); }
    qxsdk_device_handle device() const { return m_device; }

    // Opens the camera (again) and waits for a running preview with one pushed frame. A frozen
    // picture stays frozen.
    bool ensurePreview(const QImage& frame = testFrame()) { return runPreview(model(), frame); }

    void push(const QImage& frame) { model()->onFrameReceived(frame); }

    // Live frames for recordings: a fresh copy of `frame` every 33 ms while feeding.
    void startFeeding(const QImage& frame = testFrame())
    {
        m_feed = frame;
        m_feeder.start();
    }
    void stopFeeding() { m_feeder.stop(); }

    void unplug() { qxsdk_test_unplug_camera(m_device); }
    void replug()
    {
        qxsdk_test_camera_config config;
        qxsdk_test_default_camera_config(&config);
        config.id = kCameraId;
        config.name = "Whiteboard Test Camera";
        config.manual_frames = 1;
        m_device = qxsdk_test_plug_camera(&config);
    }

private:
    CameraService m_service;
    qxsdk_device_handle m_device = nullptr;
    QTimer m_feeder;
    QImage m_feed;
};

// One test's workflow: settings store, services, materials list, canvas and the model, wired
// in the whiteboard module's order.
struct Workflow
{
    explicit Workflow(SharedCameraViewModel* camera, bool withCanvas = true)
        : output(&imaging)
    {
        config.load();
        recording.setSharedCameraViewModel(camera);
        model = std::make_unique<WhiteboardViewModel>();
        model->setSharedCameraViewModel(camera);
        model->setImageListViewModel(&list);
        model->setRecordingService(&recording);
        model->setSystemPermissionService(&permissions);
        model->setOutputService(&output);
        if (withCanvas) {
            view = std::make_unique<WhiteboardView>();
            model->setWhiteboardView(view.get());
        }
        model->loadConfig(&config);
    }
    ~Workflow()
    {
        model.reset();
        recording.shutdownAndWait();
    }

    ConfigService config;
    ImageProcessingService imaging;
    OutputService output;
    RecordingService recording;
    SystemPermissionService permissions;
    ImageListViewModel list;
    std::unique_ptr<WhiteboardView> view;
    std::unique_ptr<WhiteboardViewModel> model;
};

// Records the names of the model's signals in the order they come.
class SignalLog : public QObject
{
public:
    explicit SignalLog(WhiteboardViewModel* model)
    {
        watch(model, &WhiteboardViewModel::frozenChanged, "frozen");
        watch(model, &WhiteboardViewModel::documentStateChanged, "document");
        watch(model, &WhiteboardViewModel::previewAvailabilityChanged, "preview");
        watch(model, &WhiteboardViewModel::recordingStateChanged, "recordingState");
        watch(model, &WhiteboardViewModel::recordingDurationChanged, "duration");
        watch(model, &WhiteboardViewModel::clearRequested, "clear");
        watch(model, &WhiteboardViewModel::captureModeChanged, "mode");
        watch(model, &WhiteboardViewModel::captureRequested, "captureRequested");
        connect(model, &WhiteboardViewModel::captureCompleted, this, [this] { names.append("captureCompleted"); });
        connect(model, &WhiteboardViewModel::documentCompleted, this, [this] { names.append("documentCompleted"); });
    }
    QStringList names;

private:
    template <typename Signal>
    void watch(WhiteboardViewModel* model, Signal signal, const char* name)
    {
        connect(model, signal, this, [this, name] { names.append(QString::fromLatin1(name)); });
    }
};

} // namespace wbtest
