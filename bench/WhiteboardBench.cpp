/*
 * Puts together the whiteboard workflow that benchmarks drive without a physical camera. The
 * constructor plugs a virtual camera and creates the shared camera view model over the bench's own
 * camera service. start() then brings the preview up, and only after that builds a Workflow, which
 * owns the services, the list, the view and the whiteboard view model wired to them. The accessors
 * reach into that Workflow, so they need a start() that returned true. Teardown runs the other
 * way: workflow first, shared camera last.
 */
#include "WhiteboardBench.h"

#include "BenchRun.h"

#include "services/ImageProcessingService.h"
#include "services/OutputService.h"
#include "services/RecordingService.h"
#include "services/SystemPermissionService.h"
#include "utils/FrameRotation.h"
#include "viewmodels/modules/WhiteboardViewModel.h"
#include "viewmodels/shared/ImageListViewModel.h"
#include "viewmodels/shared/SharedCameraViewModel.h"
#include "views/whiteboard/WhiteboardView.h"

#include <QPainter>
#include <QTemporaryDir>

#include <qxsdk/qxsdk_test.h>

#include <cstdio>

// Members are built in declaration order, so imaging exists before output takes its address. The
// model is created in the constructor body, after everything it is given a pointer to.
struct WhiteboardBench::Workflow
{
    ImageProcessingService imaging;
    OutputService output{&imaging};
    RecordingService recording;
    SystemPermissionService permissions;
    ImageListViewModel list;
    WhiteboardView view;
    QTemporaryDir folder;
    std::unique_ptr<WhiteboardViewModel> model;

    explicit Workflow(SharedCameraViewModel* camera)
    {
        recording.setSharedCameraViewModel(camera);
        model = std::make_unique<WhiteboardViewModel>();
        model->setSharedCameraViewModel(camera);
        model->setImageListViewModel(&list);
        model->setRecordingService(&recording);
        model->setSystemPermissionService(&permissions);
        model->setOutputService(&output);
        model->setSavePath(folder.path());
        model->setWhiteboardView(&view);
        model->setCaptureSoundEnabled(false);
    }
    ~Workflow()
    {
        // The view model lets go of the recording before the recording service stops.
        model.reset();
        recording.shutdownAndWait();
    }
};

WhiteboardBench::WhiteboardBench()
{
    qxsdk_test_camera_config config;
    qxsdk_test_default_camera_config(&config);
    config.id = "bench-camera";
    config.name = "Bench Camera";
    config.manual_frames = 1;
    qxsdk_test_plug_camera(&config);
    SharedCameraViewModel::initialize(&m_cameraService);
    m_camera = SharedCameraViewModel::instance();
}

WhiteboardBench::~WhiteboardBench()
{
    // The workflow holds pointers to the shared camera, so it goes first. m_cameraService is a
    // member and outlives both.
    m_workflow.reset();
    SharedCameraViewModel::destroy();
}

bool WhiteboardBench::start()
{
    m_camera->refreshDevices();
    if (m_camera->currentDeviceIndex() < 0)
        m_camera->setCurrentDeviceIndex(0);
    // This wait also ends when a start attempt has finished without a preview; startPreview() is
    // then called explicitly and gets its own 60 seconds.
    waitFor([this] { return m_camera->isPreviewRunning() || !m_camera->isPreviewStarting(); }, 60000);
    if (!m_camera->isPreviewRunning())
        m_camera->startPreview();
    if (!waitFor([this] { return m_camera->isPreviewRunning(); }, 60000)) {
        std::fprintf(stderr, "no preview\n");
        return false;
    }
    m_workflow = std::make_unique<Workflow>(m_camera);
    return true;
}

WhiteboardViewModel& WhiteboardBench::model()
{
    return *m_workflow->model;
}

ImageListViewModel& WhiteboardBench::list()
{
    return m_workflow->list;
}

WhiteboardView& WhiteboardBench::view()
{
    return m_workflow->view;
}

QString WhiteboardBench::folder() const
{
    return m_workflow->folder.path();
}

QImage WhiteboardBench::pageFrame(const QSize& size)
{
    QImage image(size, QImage::Format_RGB32);
    image.fill(qRgb(60, 50, 45));
    QPainter painter(&image);
    // At 1920 x 1080 the page is 1152 x 720 at (384, 180), with 3 pixel lines every 36 rows from y
    // = 216 to 864.
    const QRect page(size.width() / 5, size.height() / 6, size.width() * 3 / 5, size.height() * 2 / 3);
    painter.fillRect(page, QColor(236, 232, 224));
    painter.setPen(QPen(QColor(25, 25, 35), qMax(2, size.width() / 600)));
    for (int y = page.top() + page.height() / 20; y < page.bottom(); y += page.height() / 20)
        painter.drawLine(page.left() + page.width() / 20, y, page.right() - page.width() / 10, y);
    painter.end();
    setImageFrameRotation(image, 0);
    return image;
}
