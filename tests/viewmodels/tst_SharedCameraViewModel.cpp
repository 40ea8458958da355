/*
 * Drives the shared camera view model through plugging, choosing, starting, freezing and rotating,
 * and compares what it emits, logs and reports with exact expectations. A typical test plugs
 * cameras into the SDK's test layer, lets the model list them, picks one by index, starts the
 * preview and then disturbs it with a fault, an unplug or a second request. CameraSignals turns
 * the model's signals into text lines, so order can be compared as well as content; it is usually
 * created after the setup, so that just the step under test is recorded. Listing and choosing take
 * effect before the call returns, while starts and SDK events finish later through the event loop
 * and have to be waited for. The rig, the model pointer and the captured log are set up afresh
 * before a test function or data row runs.
 */
#include "services/CameraService.h"
#include "utils/FrameRotation.h"
#include "viewmodels/shared/SharedCameraViewModel.h"

#include "CameraTestSupport.h"
#include "SharedCameraRig.h"
#include "RzTestEnv.h"
#include "RzWait.h"

#include <QtTest/QtTest>


using cameratest::LogCapture;

namespace {

// A default-constructed QSize is -1 by -1 and reads "-1x-1" here; that is the text kLossSignals
// expects once the scale is reset.
QString sizeText(const QSize& size)
{
    return QStringLiteral("%1x%2").arg(size.width()).arg(size.height());
}

// Every signal of the camera view model, in the order it came, as text.
class CameraSignals : public QObject
{
public:
    // The connections use this object as their context, so they end with the recorder and a local
    // one can't be called after its test. A signal emitted on the recorder's own thread is logged
    // before the emit returns, which lets tests compare right after a call.
    explicit CameraSignals(SharedCameraViewModel* vm)
    {
        // The returned lambda keeps just the pointer to the name, which is enough because string
        // literals are passed in. It takes no arguments, and Qt then drops those the signal
        // carries.
        auto plain = [this](const char* name) { return [this, name] { log << QString::fromLatin1(name); }; };
        auto device = [this](const char* name) {
            return [this, name](const DeviceInfo& d) { log << QStringLiteral("%1(%2)").arg(QLatin1String(name), d.id); };
        };
        connect(vm, &SharedCameraViewModel::deviceListChanged, this, plain("deviceListChanged"));
        connect(vm, &SharedCameraViewModel::deviceAdded, this, device("deviceAdded"));
        connect(vm, &SharedCameraViewModel::deviceRemoved, this, device("deviceRemoved"));
        connect(vm, &SharedCameraViewModel::currentDeviceChanged, this, plain("currentDeviceChanged"));
        connect(vm, &SharedCameraViewModel::currentDeviceConnected, this, plain("currentDeviceConnected"));
        connect(vm, &SharedCameraViewModel::currentDeviceDisconnected, this, plain("currentDeviceDisconnected"));
        connect(vm, &SharedCameraViewModel::previewStateChanged, this, plain("previewStateChanged"));
        connect(vm, &SharedCameraViewModel::previewSizeChanged, this, plain("previewSizeChanged"));
        connect(vm, &SharedCameraViewModel::horizontalMirrorChanged, this, plain("horizontalMirrorChanged"));
        connect(vm, &SharedCameraViewModel::frameRotationChanged, this, plain("frameRotationChanged"));
        connect(vm, &SharedCameraViewModel::errorOccurred, this,
                [this](const QString& message) { log << QStringLiteral("error(%1)").arg(message); });
        // A null image is written as "null", since its size would read "0x0" and hide that the
        // picture was cleared on purpose.
        connect(vm, &SharedCameraViewModel::frameReceived, this, [this](const QImage& frame) {
            log << QStringLiteral("frameReceived(%1)").arg(frame.isNull() ? QStringLiteral("null") : sizeText(frame.size()));
        });
        connect(vm, &SharedCameraViewModel::virtualScaleChanged, this, [this](const QSize& target, const QSize& real) {
            log << QStringLiteral("virtualScaleChanged(%1,%2)").arg(sizeText(target), sizeText(real));
        });
    }
    // Hands over the lines so far and starts again from nothing, so the next comparison covers
    // just what happened since. Tests also call it without using the result, to throw away the
    // signals of a setup step.
    QStringList take()
    {
        const QStringList out = log;
        log.clear();
        return out;
    }
    QStringList log;
};

// Width and height are those of the image as delivered; the rotation is a tag and turns no pixels
// here. The model compares the tag with its own setting, so the default 0 suits a model whose
// rotation was never changed. The fill matters because QImage leaves new pixels uninitialised.
QImage frame(int width, int height, int rotation = 0, QColor color = Qt::darkGreen)
{
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(color);
    setImageFrameRotation(image, rotation);
    return image;
}

// What the model emits when its current camera is lost, in this order: scale reset, picture
// cleared, preview state, and then the two device signals. Tests put it before or between other
// lines, so a change of the order inside the model shows up in several of them at once.
const QStringList kLossSignals{"virtualScaleChanged(-1x-1,-1x-1)", "frameReceived(null)", "previewStateChanged",
                               "currentDeviceDisconnected", "currentDeviceChanged"};

} // namespace

// Qt Test runs the private slots as tests, with init() before and cleanup() after a test function
// or data row. A slot ending in _data fills the rows for the slot of the same name, which reads
// them with QFETCH by column name, so the names on both sides must match.
class TestSharedCameraViewModel : public QObject
{
    Q_OBJECT

private slots:
    // The capture is installed once for the whole run; init() empties it, so log counts start from
    // zero in a test.
    void initTestCase() { LogCapture::install(); }
    void init();
    void cleanup();

    // Base
    void errorChannel();

    // Devices
    void firstEnumerationThenPlugging();
    void sameIdsNewResolutionsOrNewOrder();
    void unplugOfCurrentCamera_data();
    void unplugOfCurrentCamera();
    void twoCamerasGoneBeforeTheirEvents_data();
    void twoCamerasGoneBeforeTheirEvents();
    void removalEventWithoutIdRereadsTheList_data();
    void removalEventWithoutIdRereadsTheList();
    void invalidAndRedundantChoices();
    void failedSwitch_data();
    void failedSwitch();
    void chosenCameraOutlivesItsLoss();
    void switchOpensTheChosenIdAfterTheSdkReordered();
    void listsWithAnEmptyId_data();
    void listsWithAnEmptyId();

    // Preview
    void startRunsAndConnectsOnce();
    void startFailures_data();
    void startFailures();
    void removalDuringStart();
    void stopDuringStart_data();
    void stopDuringStart();
    void resolutionSwitchFallsBackOnce_data();
    void resolutionSwitchFallsBackOnce();
    void twoQuickResolutionChangesRestartOnce();
    void previewSizeNoOps();
    void idleResizeAfterFailedStartStartsAtOnce();
    void destroyDuringStart();
    void choicesWaitForTheRecoveryOfAnEndedStream_data();
    void choicesWaitForTheRecoveryOfAnEndedStream();
    void failedRecoveryShowsTheCameraLost_data();
    void failedRecoveryShowsTheCameraLost();
    void streamThatEndsDuringItsStartIsRecoveredOnce_data();
    void streamThatEndsDuringItsStartIsRecoveredOnce();

    // Frames
    void frameIntake();
    void freezeAndResume();
    void rotationReduction_data();
    void rotationReduction();
    void rotationRefusals();
    void rotationTurnsTheLatestFrame();

private:
    qxsdk_device_handle plug(const char* id, const QList<QSize>& resolutions = {});
    void listCameras(int expected);
    void selectAndRun(int index);
    // Tells just that no start is in flight any more. A start that failed or was cancelled passes
    // as well, so callers check isPreviewRunning() separately.
    bool waitIdle() { return rztest::waitUntil([this] { return !m_vm->isPreviewStarting(); }); }
    QString serviceCameraId() const;

    SharedCameraRig m_camera;
    // Borrowed from the rig, which creates and cleans it up. Null between tests, and after a test
    // has destroyed the model itself.
    SharedCameraViewModel* m_vm = nullptr;
};

// The log is cleared last, so lines written while the rig and the model are set up don't enter the
// counts of the test.
void TestSharedCameraViewModel::init()
{
    m_camera.init();
    m_vm = m_camera.model();
    LogCapture::clear();
}

// The pointer is dropped before the rig cleans up, so it never refers to a model that is gone.
// destroyDuringStart gets here with the model already destroyed.
void TestSharedCameraViewModel::cleanup()
{
    m_vm = nullptr;
    m_camera.cleanup();
}

// Plugs a camera whose name equals its id and hands it to the rig, whose plugged() list the tests
// use to find the handle again. Without sizes the config gets a null list and a count of 0.
qxsdk_device_handle TestSharedCameraViewModel::plug(const char* id, const QList<QSize>& resolutions)
{
    // The SDK takes sizes as a flat list of ints: {{800, 600}} becomes 800, 600 with a count of 1,
    // because the count is in sizes and not in ints. The config points into this list, which must
    // therefore live until the plug call has returned.
    QList<int> pairs;
    for (const QSize& size : resolutions)
        pairs << size.width() << size.height();
    qxsdk_test_camera_config config;
    qxsdk_test_default_camera_config(&config);
    config.id = id;
    config.name = id;
    // Tests that compare the full signal list of a running preview leave no room for a frame they
    // did not send themselves.
    config.manual_frames = 1;
    config.resolutions = pairs.isEmpty() ? nullptr : pairs.constData();
    config.resolution_count = int(resolutions.size());
    return m_camera.adopt(qxsdk_test_plug_camera(&config));
}

// Adopts the plugged cameras and lets the hot-plug events of the plugging pass.
void TestSharedCameraViewModel::listCameras(int expected)
{
    m_vm->refreshDevices();
    QTest::qWait(50);
    // QCOMPARE returns from the function it stands in, here the helper, so after a mismatch the
    // test is marked failed but the caller still goes on.
    QCOMPARE(m_vm->deviceList().size(), expected);
}

// Choosing is finished when the call returns, so the index is checked at once; the start completes
// later and needs the wait. It can also be called for a camera that is already current but idle,
// as frameIntake does.
void TestSharedCameraViewModel::selectAndRun(int index)
{
    m_vm->setCurrentDeviceIndex(index);
    QCOMPARE(m_vm->currentDeviceIndex(), index);
    m_vm->startPreview();
    QVERIFY(rztest::waitUntil([this] { return m_vm->isPreviewRunning(); }));
}

// The id of the camera the service has open; empty when none.
QString TestSharedCameraViewModel::serviceCameraId() const
{
    // Asks the service and not the model, so a test can notice the two holding different cameras.
    const qxsdk_device_handle open = m_camera.service()->currentDevice();
    return open ? QString::fromUtf8(qxsdk_device_get_id(open)) : QString();
}

// No camera is plugged, so index 5 lies outside an empty list. The error is both stored as the
// message and emitted.
void TestSharedCameraViewModel::errorChannel()
{
    QVERIFY(!m_vm->isBusy());
    QVERIFY(m_vm->errorMessage().isEmpty());
    // Watches the signal through the base class, so the camera model must report through the
    // channel it shares with other view models.
    QSignalSpy errors(m_vm, &BaseViewModel::errorOccurred);
    m_vm->setCurrentDeviceIndex(5);
    QCOMPARE(m_vm->errorMessage(), QStringLiteral("Invalid device index"));
    QCOMPARE(errors.count(), 1);
    QCOMPARE(errors.at(0).at(0).toString(), QStringLiteral("Invalid device index"));
    m_vm->setCurrentDeviceIndex(5); // the same text again is reported again
    QCOMPARE(errors.count(), 2);
}

// The first listing counts as one change: two cameras found give a single deviceListChanged and no
// deviceAdded. A camera plugged afterwards is announced by id first, followed by the list signal.
void TestSharedCameraViewModel::firstEnumerationThenPlugging()
{
    plug("cam:a");
    plug("cam:b");
    CameraSignals signals_(m_vm);
    listCameras(2);
    // listCameras has already waited for the plugging events of both cameras, so this also shows
    // that they added nothing to the first listing.
    QCOMPARE(signals_.take(), QStringList{"deviceListChanged"});
    QVERIFY(LogCapture::contains("Device list updated, found 2 devices"));

    plug("cam:c");
    QVERIFY(rztest::waitUntil([this] { return m_vm->deviceList().size() == 3; }));
    QCOMPARE(signals_.take(), (QStringList{"deviceAdded(cam:c)", "deviceListChanged"}));
}

// Covers what counts as a changed list. Other sizes do for a refresh, a different order alone does
// not, but the re-read that follows a removal event takes over the SDK's order.
void TestSharedCameraViewModel::sameIdsNewResolutionsOrNewOrder()
{
    plug("cam:a");
    plug("cam:b");
    listCameras(2);
    // From here the test decides which events the model sees. Otherwise the events of the
    // unplugging and plugging below could cause re-reads of their own and extra signals.
    m_camera.deliverEventsByHand();
    CameraSignals signals_(m_vm);

    // Same ids, other sizes: a change, but no camera came or went. The SDK now lists B, A.
    qxsdk_test_unplug_camera(m_camera.plugged().at(0));
    plug("cam:a", {{800, 600}});
    m_vm->refreshDevices();
    // No wait is needed, since refreshDevices() compares the lists and emits before it returns.
    QCOMPARE(signals_.take(), QStringList{"deviceListChanged"});
    QCOMPARE(m_vm->deviceList().at(0).id, QStringLiteral("cam:b"));
    QCOMPARE(m_vm->deviceList().at(1).resolutions, QList<QSize>{QSize(800, 600)});

    // Same ids and sizes in a new order (A, B): no change for a refresh ...
    qxsdk_test_unplug_camera(m_camera.plugged().at(0));
    // cam:a was plugged again last, so index 0 of plugged() meant cam:b in the line above.
    // Plugging cam:b again puts it behind cam:a in the SDK's list.
    plug("cam:b");
    m_vm->refreshDevices();
    QVERIFY(signals_.take().isEmpty());
    QCOMPARE(m_vm->deviceList().at(0).id, QStringLiteral("cam:b"));
    // ... but the re-read after a removal event adopts the order.
    QMetaObject::invokeMethod(m_vm, "handleDeviceRemoved", Q_ARG(QString, QStringLiteral("cam:b")));
    // The handler runs directly, as the caller is on the model's thread. The event names cam:b,
    // but the SDK still lists that camera, so no deviceRemoved follows.
    QCOMPARE(signals_.take(), QStringList{"deviceListChanged"});
    QCOMPARE(m_vm->deviceList().at(0).id, QStringLiteral("cam:a"));
}

void TestSharedCameraViewModel::unplugOfCurrentCamera_data()
{
    QTest::addColumn<bool>("byEvent");
    QTest::newRow("removal event") << true;
    QTest::newRow("refresh") << false;
}

// The model can learn of the loss in two ways, and both must end in the same state: no current
// camera, no picture, no preview. Only the order of the signals differs. After an event the loss
// signals come first; a refresh reports the preview state and the removed id before them, so
// previewStateChanged appears twice in that row.
void TestSharedCameraViewModel::unplugOfCurrentCamera()
{
    QFETCH(bool, byEvent);
    plug("cam:a");
    plug("cam:b");
    listCameras(2);
    selectAndRun(0);
    // Handed straight to the model, so that there is a picture to lose. It is then frozen, because
    // a frozen picture survives a plain stop (see freezeAndResume) but must not survive the loss
    // of the camera.
    m_vm->onFrameReceived(frame(64, 48));
    m_vm->pauseFrames();
    QVERIFY(!m_vm->currentFrame().isNull());
    // The SDK's own events are replaced by the one under test.
    m_camera.deliverEventsByHand();
    CameraSignals signals_(m_vm);

    qxsdk_test_unplug_camera(m_camera.plugged().at(0));
    // The callback queues its handling and returns, so this row depends on the wait below.
    if (byEvent)
        SharedCameraViewModel::qxsdkDeviceCallback(QXSDK_DEVICE_EVENT_REMOVED, m_camera.plugged().at(0), m_vm);
    else
        m_vm->refreshDevices();
    QVERIFY(rztest::waitUntil([this] { return m_vm->deviceList().size() == 1; }));
    // Gives late signals time to arrive; an extra one would break the exact comparison.
    QTest::qWait(50);

    QStringList expected;
    if (byEvent) {
        expected << kLossSignals << "deviceListChanged" << "deviceRemoved(cam:a)";
    } else {
        // The refresh first finds the service no longer previewing.
        expected << "previewStateChanged" << "deviceRemoved(cam:a)" << kLossSignals << "deviceListChanged";
    }
    QCOMPARE(signals_.take(), expected);
    QCOMPARE(m_vm->currentDeviceIndex(), -1);
    QVERIFY(!m_vm->isPreviewRunning());
    QVERIFY(m_vm->currentFrame().isNull()); // the freeze ends with the camera
    QVERIFY(LogCapture::contains("Current device disconnected!"));
}

void TestSharedCameraViewModel::twoCamerasGoneBeforeTheirEvents_data()
{
    QTest::addColumn<int>("current"); // index among A, B, C; -1: none open
    QTest::addColumn<bool>("reversed"); // B's event comes before A's
    QTest::newRow("first event is the current camera's") << 0 << false;
    QTest::newRow("second event is the current camera's") << 1 << false;
    QTest::newRow("events in the other order") << 0 << true;
    QTest::newRow("the current camera stays") << 2 << false;
    QTest::newRow("no camera open") << -1 << false;
}

// A and B leave before the view model sees either removal event: the first event's re-read
// already finds both gone, the second finds nothing left to remove.
void TestSharedCameraViewModel::twoCamerasGoneBeforeTheirEvents()
{
    QFETCH(int, current);
    QFETCH(bool, reversed);
    plug("cam:a");
    plug("cam:b");
    plug("cam:c");
    listCameras(3);
    if (current >= 0)
        selectAndRun(current);
    // Held back after the setup, so both cameras can vanish without the model hearing of it until
    // the test calls the callback.
    m_camera.deliverEventsByHand();
    CameraSignals signals_(m_vm);

    const qxsdk_device_handle a = m_camera.plugged().at(0);
    const qxsdk_device_handle b = m_camera.plugged().at(1);
    QCOMPARE(qxsdk_test_unplug_camera(a), QXSDK_OK);
    QCOMPARE(qxsdk_test_unplug_camera(b), QXSDK_OK);
    // Cameras were plugged as A, B, C, so index 0 or 1 is one that leaves, 2 is C, which stays,
    // and -1 means nothing was opened.
    const bool currentGone = current == 0 || current == 1;

    SharedCameraViewModel::qxsdkDeviceCallback(QXSDK_DEVICE_EVENT_REMOVED, reversed ? b : a, m_vm);
    QVERIFY(rztest::waitUntil([this] { return m_vm->deviceList().size() == 1; }));
    QStringList expected;
    if (currentGone)
        expected << kLossSignals;
    // The first event reports both removals, in list order and not in event order: with B's event
    // first, A is still named before B.
    expected << "deviceListChanged" << "deviceRemoved(cam:a)" << "deviceRemoved(cam:b)";
    QCOMPARE(signals_.take(), expected);

    SharedCameraViewModel::qxsdkDeviceCallback(QXSDK_DEVICE_EVENT_REMOVED, reversed ? a : b, m_vm);
    // The second event should produce no signal that could be waited for, so the queued call is
    // run explicitly. Without this, the empty list below could simply mean that the handler had
    // not run yet.
    QCoreApplication::sendPostedEvents(m_vm, QEvent::MetaCall); // the queued handling
    QTest::qWait(50);
    QVERIFY(signals_.take().isEmpty());

    // The counts span both events: two removals logged, and the loss of the current camera
    // reported at most once.
    QCOMPARE(LogCapture::count("Device removed:", QtInfoMsg), 2);
    QCOMPARE(LogCapture::count("Current device disconnected!", QtWarningMsg), currentGone ? 1 : 0);
    QCOMPARE(m_vm->deviceList().at(0).id, QStringLiteral("cam:c"));
    // C moves from index 2 to index 0 when A and B go, and the current index has to follow it. In
    // the other rows nothing is current any more.
    QCOMPARE(m_vm->currentDeviceIndex(), current == 2 ? 0 : -1);
    QCOMPARE(m_vm->isPreviewRunning(), current == 2);
}

void TestSharedCameraViewModel::removalEventWithoutIdRereadsTheList_data()
{
    QTest::addColumn<bool>("nullHandle");
    QTest::newRow("null handle") << true;
    QTest::newRow("handle without id") << false;
}

// A removal event that can't name its camera still makes the model read the list again. cam:c,
// plugged while events were held back, shows that the re-read happened: the list grows from 2 to
// 3. The growth is reported as deviceListChanged alone, without deviceAdded.
void TestSharedCameraViewModel::removalEventWithoutIdRereadsTheList()
{
    QFETCH(bool, nullHandle);
    plug("cam:a");
    plug("cam:b");
    listCameras(2);
    m_camera.deliverEventsByHand();
    CameraSignals signals_(m_vm);

    plug("cam:c");
    // Set right before the callback and for one call, so that it is the callback's own reading of
    // the id that yields null.
    if (!nullHandle)
        qxsdk_test_inject_fault(QXSDK_TEST_FAULT_ID_NULL, 0, 1);
    SharedCameraViewModel::qxsdkDeviceCallback(QXSDK_DEVICE_EVENT_REMOVED, nullHandle ? nullptr : m_camera.plugged().at(0), m_vm);
    // The line is logged inside the callback, so it can be checked before the queued handling has
    // run.
    QVERIFY(LogCapture::contains(nullHandle ? QStringLiteral("QXSDK_EVENT_DEVICE_REMOVED: handle=0x0 devId=(null)")
                                            : QStringLiteral("devId=(null)")));
    QVERIFY(signals_.take().isEmpty()); // queued, not run on the SDK's thread
    QVERIFY(rztest::waitUntil([this] { return m_vm->deviceList().size() == 3; }));
    QCOMPARE(signals_.take(), QStringList{"deviceListChanged"});
}

// A choice can be refused in three ways: an index outside the list gives an error, the running
// camera chosen again does nothing, and during a start a choice is ignored silently.
void TestSharedCameraViewModel::invalidAndRedundantChoices()
{
    plug("cam:a");
    plug("cam:b");
    plug("cam:c");
    listCameras(3);
    selectAndRun(1);
    CameraSignals signals_(m_vm);
    // Reset after the first open, so the count below covers just the choices made here.
    qxsdk_test_reset_call_counts();

    // Three cameras are listed, so valid indexes are 0 to 2; 3 is the first one past the end.
    m_vm->setCurrentDeviceIndex(3);
    m_vm->setCurrentDeviceIndex(-2);
    QCOMPARE(signals_.take(), (QStringList{"error(Invalid device index)", "error(Invalid device index)"}));
    m_vm->setCurrentDeviceIndex(1); // current and previewing
    QVERIFY(signals_.take().isEmpty());
    QCOMPARE(qxsdk_test_get_call_count("qxsdk_open_device"), 0L);
    QCOMPARE(m_vm->currentDeviceIndex(), 1);
    QVERIFY(m_vm->isPreviewRunning());

    // While a start is in flight any choice is ignored.
    m_vm->stopPreview();
    m_vm->startPreview();
    QVERIFY(m_vm->isPreviewStarting());
    signals_.take();
    m_vm->setCurrentDeviceIndex(0);
    // Index 7 is out of range, yet gives no error: the check for a start in flight comes before
    // the range check.
    m_vm->setCurrentDeviceIndex(7);
    m_vm->startPreview();
    QVERIFY(signals_.take().isEmpty());
    QVERIFY(waitIdle());
    QCOMPARE(m_vm->currentDeviceIndex(), 1);
}

void TestSharedCameraViewModel::failedSwitch_data()
{
    QTest::addColumn<bool>("running");
    QTest::addColumn<int>("openFault");
    QTest::newRow("running, open -1") << true << int(QXSDK_ERR_FAILED);
    QTest::newRow("running, open -3 twice") << true << int(QXSDK_ERR_OPEN_RETRY);
    QTest::newRow("idle, open -1") << false << int(QXSDK_ERR_FAILED);
}

// The outcome depends on what went before. A running preview goes back to its old camera and
// restarts; an idle model ends up with no camera at all and says so with currentDeviceChanged.
void TestSharedCameraViewModel::failedSwitch()
{
    QFETCH(bool, running);
    QFETCH(int, openFault);
    plug("cam:a");
    plug("cam:b");
    listCameras(2);
    if (running)
        selectAndRun(0);
    else
        m_vm->setCurrentDeviceIndex(0);
    // Lets anything still queued from the selection run before the recorder starts.
    QTest::qWait(20);
    CameraSignals signals_(m_vm);

    // -3 is retried once by the service: fail both tries.
    qxsdk_test_inject_fault(QXSDK_TEST_FAULT_OPEN, openFault, openFault == QXSDK_ERR_OPEN_RETRY ? 2 : 1);
    m_vm->setCurrentDeviceIndex(1);
    if (running) {
        // The previous camera is reopened and started again; it stays current.
        QVERIFY(rztest::waitUntil([this] { return m_vm->isPreviewRunning(); }));
        // Index 0 is checked after the restart, together with the camera the service holds, so
        // model and service must agree on cam:a.
        QCOMPARE(m_vm->currentDeviceIndex(), 0);
        QCOMPARE(QString::fromUtf8(qxsdk_device_get_id(m_camera.service()->currentDevice())), QStringLiteral("cam:a"));
        const QStringList log = signals_.take();
        QVERIFY(log.contains(QStringLiteral("error(Failed to open device)")));
        // The camera never changed as far as users of the model can tell, so neither a change nor
        // a new connection may be announced.
        QVERIFY(!log.contains(QStringLiteral("currentDeviceChanged")));
        QVERIFY(!log.contains(QStringLiteral("currentDeviceConnected")));
    } else {
        QCOMPARE(signals_.take(), (QStringList{"error(Failed to open device)", "currentDeviceChanged"}));
        QCOMPARE(m_vm->currentDeviceIndex(), -1);
        // With no camera the start is refused within the call, so the message is there without
        // waiting.
        m_vm->startPreview();
        QCOMPARE(m_vm->errorMessage(), QStringLiteral("No device selected"));
    }
}

// Only a choice of the user that opened counts; it stays while the camera is away and while
// another camera stands in.
void TestSharedCameraViewModel::chosenCameraOutlivesItsLoss()
{
    plug("cam:a");
    const qxsdk_device_handle b = plug("cam:b");
    listCameras(2);
    m_vm->setCurrentDeviceIndex(0);
    // setCurrentDeviceIndex() opens a camera without recording a choice; chooseDevice() does both.
    QVERIFY(m_vm->chosenDeviceId().isEmpty());
    m_vm->chooseDevice(1);
    QCOMPARE(m_vm->currentDeviceId(), QStringLiteral("cam:b"));
    QCOMPARE(m_vm->chosenDeviceId(), QStringLiteral("cam:b"));

    qxsdk_test_inject_fault(QXSDK_TEST_FAULT_OPEN, QXSDK_ERR_FAILED, 1);
    m_vm->chooseDevice(0); // refused by the camera
    QCOMPARE(m_vm->chosenDeviceId(), QStringLiteral("cam:b"));
    // The refused switch came from an idle model, which leaves no camera open (see failedSwitch),
    // so cam:b has to be opened again before it can be lost.
    m_vm->chooseDevice(1);
    QCOMPARE(m_vm->currentDeviceId(), QStringLiteral("cam:b"));

    qxsdk_test_unplug_camera(b);
    QVERIFY(rztest::waitUntil([this] { return m_vm->deviceList().size() == 1; }));
    m_vm->setCurrentDeviceIndex(0); // a stand-in
    QCOMPARE(m_vm->currentDeviceId(), QStringLiteral("cam:a"));
    QCOMPARE(m_vm->chosenDeviceId(), QStringLiteral("cam:b"));
}

// An index is valid only for the model's own list. The SDK may list the cameras in another order
// by the time one is opened, so the id has to decide.
void TestSharedCameraViewModel::switchOpensTheChosenIdAfterTheSdkReordered()
{
    plug("cam:a");
    plug("cam:b");
    plug("cam:c");
    listCameras(3);
    // Hot-plug events are delivered by hand below, at the moment that matters.
    m_camera.deliverEventsByHand();
    m_vm->setCurrentDeviceIndex(0);
    m_vm->startPreview();
    // The reordering below must fall into the start; if the start were already over, the removal
    // would be handled at once and not deferred.
    QVERIFY(m_vm->isPreviewStarting());

    // A is unplugged and plugged again during the start: the SDK now lists B, C, A.
    qxsdk_test_unplug_camera(m_camera.plugged().at(0));
    plug("cam:a");
    QMetaObject::invokeMethod(m_vm, "handleDeviceRemoved", Q_ARG(QString, QStringLiteral("cam:a")));
    QVERIFY(LogCapture::contains("Deferring device removal until preview startup completes"));
    QVERIFY(waitIdle());
    QTest::qWait(50); // the refresh queued by the completion

    // Our list keeps its order, and the current index points into it.
    const QList<DeviceInfo> list = m_vm->deviceList();
    QCOMPARE(list.size(), 3);
    // An index of -1 becomes an empty string here, so a lost camera fails the comparison instead
    // of reading outside the list.
    QCOMPARE(m_vm->currentDeviceIndex() >= 0 ? list.at(m_vm->currentDeviceIndex()).id : QString(), QStringLiteral("cam:a"));

    // Index 1 is cam:b in the model's order A, B, C, but cam:c in the SDK's order B, C, A. Opening
    // by position would give the wrong camera.
    const int chosen = 1;
    const QString chosenId = list.at(chosen).id;
    m_vm->setCurrentDeviceIndex(chosen);
    QCOMPARE(m_vm->currentDeviceIndex(), chosen);
    QVERIFY(m_camera.service()->currentDevice());
    QCOMPARE(QString::fromUtf8(qxsdk_device_get_id(m_camera.service()->currentDevice())), chosenId);
    // The start is checked as well as the choice, so the id must also hold once the preview runs.
    m_vm->startPreview();
    QVERIFY(rztest::waitUntil([this] { return m_vm->isPreviewRunning(); }));
    QCOMPARE(QString::fromUtf8(qxsdk_device_get_id(m_camera.service()->currentDevice())), chosenId);
}

// Another camera layer may list a camera without an id: the lists are still compared.
void TestSharedCameraViewModel::listsWithAnEmptyId_data()
{
    QTest::addColumn<QList<QSize>>("later");
    QTest::addColumn<bool>("changed");
    QTest::newRow("same sizes") << QList<QSize>{{640, 480}} << false;
    QTest::newRow("other sizes") << QList<QSize>{{800, 600}} << true;
}

// One camera is replaced by another with the same id, which leaves the sizes to tell them apart:
// 640x480 again is no change, 800x600 is one.
void TestSharedCameraViewModel::listsWithAnEmptyId()
{
    QFETCH(QList<QSize>, later);
    QFETCH(bool, changed);
    plug("", {{640, 480}});
    listCameras(1);
    QCOMPARE(m_vm->deviceList().at(0).id, QString());
    m_camera.deliverEventsByHand();
    CameraSignals signals_(m_vm);

    qxsdk_test_unplug_camera(m_camera.plugged().at(0));
    plug("", later);
    m_vm->refreshDevices();
    QCOMPARE(signals_.take(), changed ? QStringList{"deviceListChanged"} : QStringList());
    QCOMPARE(m_vm->deviceList().size(), 1);
    QCOMPARE(m_vm->deviceList().at(0).resolutions, later);
}

// One start gives one connection, however often startPreview() is called while it is in flight,
// and a later restart at another size does not connect again.
void TestSharedCameraViewModel::startRunsAndConnectsOnce()
{
    plug("cam:a");
    listCameras(1);
    CameraSignals signals_(m_vm);
    qxsdk_test_reset_call_counts();
    m_vm->setCurrentDeviceIndex(0);
    // The flip setting reaches the camera when it is chosen, before a preview exists.
    QCOMPARE(qxsdk_test_get_call_count("qxsdk_set_flip"), 1L);
    QVERIFY(!m_vm->horizontalMirror());
    m_vm->startPreview();
    m_vm->startPreview(); // in flight: nothing
    QVERIFY(rztest::waitUntil([this] { return m_vm->isPreviewRunning(); }));
    // The first previewStateChanged marks the beginning of the start, the second its success;
    // currentDeviceConnected comes after both.
    QCOMPARE(signals_.take(), (QStringList{"currentDeviceChanged", "previewStateChanged", "previewStateChanged",
                                           "currentDeviceConnected"}));
    QCOMPARE(LogCapture::count("Preview start scheduled asynchronously:", QtInfoMsg), 1);
    QVERIFY(LogCapture::contains("Preview started"));
    QVERIFY(m_camera.service()->isPreviewing());

    // A restart at another size does not announce the camera again.
    m_vm->setPreviewSize(QSize(1280, 720));
    // setPreviewSize() ends the running state at once (see twoQuickResolutionChangesRestartOnce),
    // so this waits for the restart and can't pass on the old preview.
    QVERIFY(rztest::waitUntil([this] { return m_vm->isPreviewRunning(); }));
    QVERIFY(!signals_.take().contains(QStringLiteral("currentDeviceConnected")));
}

// The times column is how many calls in a row fail. Busy and stream errors are tried a second
// time, so one failure still leads to a running preview and two stream errors do not. A plain
// failure is not retried, so one is enough.
void TestSharedCameraViewModel::startFailures_data()
{
    QTest::addColumn<int>("fault");
    QTest::addColumn<int>("value");
    QTest::addColumn<int>("times");
    QTest::addColumn<bool>("runs");
    QTest::addColumn<QString>("error");
    QTest::newRow("start -1") << int(QXSDK_TEST_FAULT_START_PREVIEW) << int(QXSDK_ERR_FAILED) << 1 << false
                              << "Failed to start preview";
    QTest::newRow("start -6 recovered") << int(QXSDK_TEST_FAULT_START_PREVIEW) << int(QXSDK_ERR_BUSY) << 1 << true
                                        << QString();
    QTest::newRow("start -9 recovered") << int(QXSDK_TEST_FAULT_START_PREVIEW) << int(QXSDK_ERR_STREAM) << 1 << true
                                        << QString();
    QTest::newRow("start -9 twice") << int(QXSDK_TEST_FAULT_START_PREVIEW) << int(QXSDK_ERR_STREAM) << 2 << false
                                    << "Failed to start preview";
    QTest::newRow("open -1") << int(QXSDK_TEST_FAULT_OPEN) << int(QXSDK_ERR_FAILED) << 1 << false
                             << "Failed to open device";
}

// Runs a first start against one injected fault per row and checks the result, the message and
// that the size stays as it was.
void TestSharedCameraViewModel::startFailures()
{
    QFETCH(int, fault);
    QFETCH(int, value);
    QFETCH(int, times);
    QFETCH(bool, runs);
    QFETCH(QString, error);
    plug("cam:a");
    listCameras(1);
    m_vm->setCurrentDeviceIndex(0);
    // Choosing has already opened the camera. Released behind the model's back, it must be opened
    // by the start, which is what the open row needs to fail.
    m_camera.service()->releaseCurrentDevice(true); // the start opens the camera itself
    QSignalSpy states(m_vm, &SharedCameraViewModel::previewStateChanged);
    // Injected after the choice, so that the choice does not use up the fault.
    qxsdk_test_inject_fault(qxsdk_test_fault(fault), value, times);
    m_vm->startPreview();
    QVERIFY(waitIdle());
    QTest::qWait(20);
    QCOMPARE(m_vm->isPreviewRunning(), runs);
    QCOMPARE(m_vm->errorMessage(), error);
    QVERIFY(states.count() >= 1);
    QCOMPARE(m_vm->previewSize(), QSize(1920, 1080)); // no fallback on a first start
    QCOMPARE(LogCapture::count("retrying previous size", QtWarningMsg), 0);
}

// A camera that leaves during its start is not handled in the middle of it. The removal is put off
// until the start ends, and the result of the start is then thrown away.
void TestSharedCameraViewModel::removalDuringStart()
{
    plug("cam:a");
    plug("cam:b");
    listCameras(2);
    m_vm->setCurrentDeviceIndex(0);
    CameraSignals signals_(m_vm);
    m_vm->startPreview();
    // Drops the signal of the beginning start, so the next check shows that the deferred removal
    // is silent.
    signals_.take();
    qxsdk_test_unplug_camera(m_camera.plugged().at(0));
    QMetaObject::invokeMethod(m_vm, "handleDeviceRemoved", Q_ARG(QString, QStringLiteral("cam:a")));
    QVERIFY(signals_.take().isEmpty());
    QVERIFY(LogCapture::contains("Deferring device removal until preview startup completes"));

    QVERIFY(waitIdle());
    QTest::qWait(50);
    QStringList expected = kLossSignals;
    // The loss is shown first, then the cancelled start reports its end, then the removed camera
    // and the list follow. The list signal comes twice here, and the comparison is exact, so
    // merging the two would need a change here too.
    expected << "previewStateChanged" << "deviceRemoved(cam:a)" << "deviceListChanged" << "deviceListChanged";
    QCOMPARE(signals_.take(), expected);
    QVERIFY(LogCapture::contains("Discarding cancelled preview start result after"));
    QCOMPARE(m_vm->deviceList().size(), 1);
    QCOMPARE(m_vm->currentDeviceIndex(), -1);
    // The start may have succeeded inside the service before it was discarded; the preview must
    // not be left running there.
    QVERIFY(!m_camera.service()->isPreviewing());
    QVERIFY(!m_vm->isPreviewRunning());
}

void TestSharedCameraViewModel::stopDuringStart_data()
{
    QTest::addColumn<bool>("framesShown");
    QTest::newRow("no frames yet") << false;
    QTest::newRow("frames shown") << true;
}

// A stop during a start cancels it without waiting: the state signal comes at once, and the result
// is discarded when the start completes. Frames that arrived before the stop stay visible until
// then.
void TestSharedCameraViewModel::stopDuringStart()
{
    QFETCH(bool, framesShown);
    plug("cam:a");
    listCameras(1);
    m_vm->setCurrentDeviceIndex(0);
    m_vm->startPreview();
    CameraSignals signals_(m_vm);
    // A frame is accepted while the preview is still starting, as pictures can arrive before the
    // completion does.
    if (framesShown)
        m_vm->onFrameReceived(frame(64, 48));
    m_vm->stopPreview();
    m_vm->onFrameReceived(frame(32, 24)); // the start is doomed: dropped
    QStringList expected;
    // The scale signal carries the preview size first and the size of the real frame second.
    if (framesShown)
        expected << "virtualScaleChanged(1920x1080,64x48)" << "frameReceived(64x48)";
    expected << "previewStateChanged";
    QCOMPARE(signals_.take(), expected);

    QVERIFY(waitIdle());
    expected.clear();
    // The picture is cleared at completion, and the clearing is announced just in the row that had
    // shown one.
    if (framesShown)
        expected << "virtualScaleChanged(-1x-1,-1x-1)" << "frameReceived(null)";
    expected << "previewStateChanged" << "deviceListChanged";
    QCOMPARE(signals_.take(), expected);
    QVERIFY(m_vm->currentFrame().isNull());
    QVERIFY(!m_vm->isPreviewRunning());
    QVERIFY(!m_camera.service()->isPreviewing());
    QVERIFY(LogCapture::contains("Discarding cancelled preview start result after"));
}

void TestSharedCameraViewModel::resolutionSwitchFallsBackOnce_data()
{
    QTest::addColumn<int>("failures");
    QTest::addColumn<bool>("runs");
    QTest::newRow("retry succeeds") << 1 << true;
    QTest::newRow("retry fails too") << 2 << false;
}

// When a new size can't be started, the model goes back to the last size that ran, and does so
// once. If that start fails as well, it stops with an error and keeps the old size.
void TestSharedCameraViewModel::resolutionSwitchFallsBackOnce()
{
    QFETCH(int, failures);
    QFETCH(bool, runs);
    plug("cam:a");
    listCameras(1);
    selectAndRun(0);
    CameraSignals signals_(m_vm);
    // The first start has written log lines too; cleared here, the counts below belong to the
    // resize.
    LogCapture::clear();
    qxsdk_test_inject_fault(QXSDK_TEST_FAULT_START_PREVIEW, QXSDK_ERR_FAILED, failures);

    m_vm->setPreviewSize(QSize(3840, 2160));
    // The new size shows at once, before it is known whether the camera can deliver it.
    QCOMPARE(m_vm->previewSize(), QSize(3840, 2160));
    // Both rows make two starts: the one at the new size, which fails, and the fallback.
    QVERIFY(rztest::waitUntil([&] { return LogCapture::count("Preview start completed in", QtInfoMsg) == 2; }));
    QVERIFY(waitIdle());
    QTest::qWait(600); // no third start follows
    QCOMPARE(LogCapture::count("Preview start scheduled asynchronously:", QtInfoMsg), 2);
    QCOMPARE(LogCapture::count("Preview resolution switch failed; retrying previous size: QSize(1920, 1080)", QtWarningMsg), 1);
    QCOMPARE(m_vm->previewSize(), QSize(1920, 1080));
    QCOMPARE(m_vm->isPreviewRunning(), runs);
    // A fallback that works leaves no error behind, although the requested size failed.
    QCOMPARE(m_vm->errorMessage(), runs ? QString() : QStringLiteral("Failed to start preview"));
    const QStringList log = signals_.take();
    // One signal for the change to 3840x2160 and one for the return to 1920x1080.
    QCOMPARE(log.count(QStringLiteral("previewSizeChanged")), 2);
    QVERIFY(!log.contains(QStringLiteral("frameReceived(null)"))); // the picture stays during a size change
}

void TestSharedCameraViewModel::twoQuickResolutionChangesRestartOnce()
{
    plug("cam:a");
    listCameras(1);
    selectAndRun(0);
    LogCapture::clear();
    // Both changes land before the first restart could run; the restart of the second fails,
    // which shows the fallback is the size before the first change.
    qxsdk_test_inject_fault(QXSDK_TEST_FAULT_START_PREVIEW, QXSDK_ERR_FAILED, 1);
    m_vm->setPreviewSize(QSize(1280, 720));
    m_vm->setPreviewSize(QSize(3840, 2160));
    // The running state ends with the size change itself, so the wait below is for the new
    // preview.
    QVERIFY(!m_vm->isPreviewRunning());
    QVERIFY(rztest::waitUntil([this] { return m_vm->isPreviewRunning(); }));
    QStringList starts;
    for (const LogCapture::Line& line : LogCapture::lines()) {
        // Everything after the first colon is the size, so "...asynchronously: QSize(3840, 2160)"
        // leaves "QSize(3840, 2160)" once trimmed.
        if (line.text.contains("Preview start scheduled asynchronously:"))
            starts << line.text.section(':', 1).trimmed();
    }
    // 1280x720 was never started, and it is not the fallback either: the model returns to
    // 1920x1080, the last size that really ran.
    QCOMPARE(starts, (QStringList{"QSize(3840, 2160)", "QSize(1920, 1080)"}));
    QCOMPARE(m_vm->previewSize(), QSize(1920, 1080));
}

// An invalid size and the size already in force are both ignored without an error, a signal or a
// restart.
void TestSharedCameraViewModel::previewSizeNoOps()
{
    plug("cam:a");
    listCameras(1);
    selectAndRun(0);
    CameraSignals signals_(m_vm);
    m_vm->setPreviewSize(QSize(-1, 720));
    m_vm->setPreviewSize(QSize(1920, 1080));
    QVERIFY(signals_.take().isEmpty());
    QVERIFY(m_vm->isPreviewRunning());
}

// After a failed start a new size counts as another attempt, so it starts the preview and clears
// the error. After a normal stop it must not start anything.
void TestSharedCameraViewModel::idleResizeAfterFailedStartStartsAtOnce()
{
    plug("cam:a");
    listCameras(1);
    m_vm->setCurrentDeviceIndex(0);
    qxsdk_test_inject_fault(QXSDK_TEST_FAULT_START_PREVIEW, QXSDK_ERR_FAILED, 1);
    m_vm->startPreview();
    QVERIFY(waitIdle());
    QCOMPARE(m_vm->errorMessage(), QStringLiteral("Failed to start preview"));

    m_vm->setPreviewSize(QSize(1280, 720));
    QVERIFY(m_vm->isPreviewStarting());
    QVERIFY(m_vm->errorMessage().isEmpty());
    QVERIFY(rztest::waitUntil([this] { return m_vm->isPreviewRunning(); }));

    // Without a pending error an idle resize only stores the size.
    m_vm->stopPreview();
    m_vm->setPreviewSize(QSize(640, 480));
    QVERIFY(!m_vm->isPreviewStarting());
}

// Destroying the model must not leave a start behind: the service is no longer previewing when
// destroy() returns, and nothing is emitted then or later.
void TestSharedCameraViewModel::destroyDuringStart()
{
    plug("cam:a");
    listCameras(1);
    m_vm->setCurrentDeviceIndex(0);
    CameraSignals signals_(m_vm);
    m_vm->startPreview();
    signals_.take();
    SharedCameraViewModel::destroy();
    // The model is gone, so the pointer is dropped at once. The checks below use just the recorder
    // and the service, which both outlive it.
    m_vm = nullptr;
    QVERIFY(signals_.take().isEmpty());
    QVERIFY(!m_camera.service()->isPreviewing());
    // Gives a completion still on its way the chance to arrive, which would show as a signal.
    QTest::qWait(50);
    QVERIFY(signals_.take().isEmpty());
}

// A running camera's stream ends (unplugged and plugged in again at once). The model runs the
// one recovery as one of its own starts: a choice made while it runs is refused like one made
// during a start, so the model never shows one camera while the service runs another.
void TestSharedCameraViewModel::choicesWaitForTheRecoveryOfAnEndedStream_data()
{
    QTest::addColumn<QString>("choice");
    QTest::newRow("switch to another camera") << "switch";
    QTest::newRow("new resolution") << "resolution";
    QTest::newRow("refresh") << "refresh";
}

// The choice is made from inside the service's report, the earliest moment a user of the model
// could react. Whatever is chosen, cam:a must come back at the old size, in the model as well as
// in the service.
void TestSharedCameraViewModel::choicesWaitForTheRecoveryOfAnEndedStream()
{
    QFETCH(QString, choice);
    plug("cam:b");
    plug("cam:a"); // last in the SDK's list, so plugging it in again keeps its place
    listCameras(2);
    selectAndRun(1);
    QCOMPARE(serviceCameraId(), QStringLiteral("cam:a"));
    QVERIFY(m_camera.service()->isPreviewing());

    // The choice comes the moment the service reports the ended stream.
    bool chosen = false;
    // Context of the connection below. It is declared after the flag that the lambda captures, so
    // it is destroyed first and the lambda can't run on a dead local.
    QObject receiver;
    connect(m_camera.service(), &CameraService::deviceError, &receiver, [&](const QString& message) {
        // Other errors are passed over, and the flag lets the choice happen once even if the
        // message is repeated.
        if (message != QLatin1String("Preview stream ended") || chosen)
            return;
        chosen = true;
        if (choice == QLatin1String("switch"))
            m_vm->setCurrentDeviceIndex(0);
        else if (choice == QLatin1String("resolution"))
            m_vm->setPreviewSize(QSize(1280, 720));
        else
            m_vm->refreshDevices();
    });
    const qxsdk_device_handle a = m_camera.plugged().at(1);
    QCOMPARE(qxsdk_test_unplug_camera(a), QXSDK_OK);
    // Plugged in again without returning to the event loop, so the camera is already back when the
    // model hears of the ended stream. The handle stays the same, so it can be used for the frame
    // further down.
    QCOMPARE(plug("cam:a"), a);
    // Waited for first, because until the end is reported the old preview still counts as running
    // and the next wait would pass at once.
    QVERIFY(rztest::waitUntil([&] { return chosen; }));
    QVERIFY(rztest::waitUntil([this] { return m_vm->isPreviewRunning(); }));
    QTest::qWait(100); // the deferred refresh

    QVERIFY(LogCapture::contains("Preview recovery completed in"));
    QCOMPARE(m_vm->currentDeviceId(), QStringLiteral("cam:a"));
    // The index is checked against the list too, since a refresh could have moved the camera while
    // the index stayed.
    QCOMPARE(m_vm->deviceList().at(m_vm->currentDeviceIndex()).id, QStringLiteral("cam:a"));
    QCOMPARE(serviceCameraId(), QStringLiteral("cam:a"));
    QVERIFY(m_camera.service()->isPreviewing());
    QVERIFY(m_vm->isPreviewRunning());
    QCOMPARE(m_vm->previewSize(), QSize(1920, 1080));
    QCOMPARE(LogCapture::count("Preview recovery scheduled asynchronously:", QtInfoMsg), 1);
    // The one start is that of selectAndRun; the log was not cleared since. A switch or resize
    // that was let through would have added another.
    QCOMPARE(LogCapture::count("Preview start scheduled asynchronously:", QtInfoMsg), 1);

    // Frames of the recovered camera reach the picture.
    const cameratest::FrameBytes bytes(32, 16, 4, 0, 32 * 16 * 4);
    QCOMPARE(qxsdk_test_inject_frame(a, &bytes.record), QXSDK_OK);
    QVERIFY(rztest::waitUntil([this] { return m_vm->currentFrameSafe().size() == QSize(32, 16); }));
}

void TestSharedCameraViewModel::failedRecoveryShowsTheCameraLost_data()
{
    QTest::addColumn<QString>("cause");
    QTest::newRow("camera unplugged") << "unplugged";
    QTest::newRow("reopen fails") << "open";
    QTest::newRow("restart fails") << "start";
}

// A recovery that fails leaves no frozen picture behind a preview that claims to run: the
// camera is shown as lost, as when it is unplugged.
void TestSharedCameraViewModel::failedRecoveryShowsTheCameraLost()
{
    QFETCH(QString, cause);
    plug("cam:a");
    listCameras(1);
    selectAndRun(0);
    m_vm->onFrameReceived(frame(64, 48));
    QVERIFY(!m_vm->currentFrame().isNull());
    QSignalSpy lost(m_vm, &SharedCameraViewModel::currentDeviceDisconnected);
    // Clears the lines of the normal start, so the counts at the end cover the loss alone.
    LogCapture::clear();

    const qxsdk_device_handle a = m_camera.plugged().at(0);
    // The faults are set before the stream ends, so the recovery is the next to open or start the
    // camera and runs into them.
    if (cause == QLatin1String("open"))
        qxsdk_test_inject_fault(QXSDK_TEST_FAULT_OPEN, QXSDK_ERR_IO, 1);
    else if (cause == QLatin1String("start"))
        qxsdk_test_inject_fault(QXSDK_TEST_FAULT_START_PREVIEW, QXSDK_ERR_FAILED, 1);
    QCOMPARE(qxsdk_test_unplug_camera(a), QXSDK_OK);
    // In the two fault rows the camera is back at once, so the recovery fails by the injected
    // fault and not because the camera is missing.
    if (cause != QLatin1String("unplugged"))
        QCOMPARE(plug("cam:a"), a);
    QVERIFY(rztest::waitForCount(lost, 1));
    QVERIFY(waitIdle());
    QTest::qWait(100); // the deferred refresh and any late event

    QCOMPARE(lost.count(), 1);
    QVERIFY(!m_vm->isPreviewRunning());
    // Holds even where the camera is plugged in again and listed: it is there to be chosen, but it
    // is not current.
    QCOMPARE(m_vm->currentDeviceIndex(), -1);
    QVERIFY(m_vm->currentFrame().isNull());
    QVERIFY(!m_camera.service()->isPreviewing());
    // The service has to let go of the camera as well, or it would hold one the model no longer
    // shows.
    QCOMPARE(m_camera.service()->currentDevice(), nullptr);
    QCOMPARE(m_vm->deviceList().size(), cause == QLatin1String("unplugged") ? 0 : 1);
    if (cause == QLatin1String("unplugged")) // an ordinary unplug is no fault
        QCOMPARE(LogCapture::count(QString(), QtCriticalMsg), 0);
    else
        QCOMPARE(LogCapture::count("Preview recovery failed", QtWarningMsg), 1);
}

void TestSharedCameraViewModel::streamThatEndsDuringItsStartIsRecoveredOnce_data()
{
    QTest::addColumn<bool>("endsAgain"); // the recovered stream ends before its completion too
    QTest::newRow("recovered") << false;
    QTest::newRow("ends again") << true;
}

// The service reports an ended stream while the model's start is still in flight: the start's
// completion runs the one recovery instead of counting the preview as running, and a stream
// that ends during the recovery too counts as a failed recovery.
void TestSharedCameraViewModel::streamThatEndsDuringItsStartIsRecoveredOnce()
{
    QFETCH(bool, endsAgain);
    plug("cam:a");
    listCameras(1);
    m_vm->setCurrentDeviceIndex(0);
    QSignalSpy lost(m_vm, &SharedCameraViewModel::currentDeviceDisconnected);
    CameraService* service = m_camera.service();
    // The model reports the recovery as a start of its own, which is why this reaches 2.
    int starts = 0; // the start, then the recovery
    QObject receiver;
    connect(m_vm, &SharedCameraViewModel::previewStateChanged, &receiver, [&] {
        // The signal also comes when a start ends, so the state is tested first and the counter
        // grows just for beginnings. In the second row the stream is then ended again the moment
        // the recovery begins.
        if (m_vm->isPreviewStarting() && ++starts == 2 && endsAgain)
            emit service->previewStreamEnded(QXSDK_ERR_STREAM);
    });
    m_vm->startPreview();
    QVERIFY(m_vm->isPreviewStarting());
    // Emitted by the test itself, as a really ended stream could not be timed to fall before the
    // completion.
    emit service->previewStreamEnded(QXSDK_ERR_STREAM);
    QVERIFY(waitIdle()); // the recovery follows the start without a pause
    QTest::qWait(50);
    QCOMPARE(starts, 2);
    QVERIFY(LogCapture::contains("The preview ended during its start; recovering it"));
    QCOMPARE(m_vm->isPreviewRunning(), !endsAgain);
    QCOMPARE(lost.count(), endsAgain ? 1 : 0);
    // Also in the row that ends again: a failed recovery is not followed by another.
    QCOMPARE(LogCapture::count("Preview recovery scheduled asynchronously:", QtInfoMsg), 1);
    QCOMPARE(m_camera.service()->isPreviewing(), !endsAgain);
}

// Which frames become the picture: none while idle, none turned for another rotation. An empty
// frame is let through and clears the picture.
void TestSharedCameraViewModel::frameIntake()
{
    plug("cam:a");
    listCameras(1);
    m_vm->setCurrentDeviceIndex(0);
    CameraSignals signals_(m_vm);
    m_vm->onFrameReceived(frame(40, 30)); // idle: dropped
    QVERIFY(m_vm->currentFrame().isNull());
    QVERIFY(signals_.take().isEmpty());

    // The camera is already current, so this just starts it; the signals of the start are then
    // dropped.
    selectAndRun(0);
    signals_.take();
    m_vm->onFrameReceived(frame(40, 30, 90)); // turned for another setting: dropped
    QVERIFY(m_vm->currentFrame().isNull());
    m_vm->onFrameReceived(frame(40, 30));
    m_vm->onFrameReceived(frame(40, 30));
    m_vm->onFrameReceived(QImage());
    // The scale is announced for the first frame and not for the second, which has the same size.
    // The empty frame leaves the scale alone.
    QCOMPARE(signals_.take(), (QStringList{"virtualScaleChanged(1920x1080,40x30)", "frameReceived(40x30)",
                                           "frameReceived(40x30)", "frameReceived(null)"}));
    QVERIFY(m_vm->currentFrame().isNull());

    // Frames from the camera itself arrive through the queued connection.
    const cameratest::FrameBytes bytes(32, 16, 4, 0, 32 * 16 * 4);
    // Goes through the SDK and not straight into the model, so the frame passes the service first
    // and has to be waited for.
    QCOMPARE(qxsdk_test_inject_frame(m_camera.plugged().at(0), &bytes.record), QXSDK_OK);
    QVERIFY(rztest::waitUntil([this] { return m_vm->currentFrameSafe().size() == QSize(32, 16); }));
    QCOMPARE(signals_.take(), (QStringList{"virtualScaleChanged(1920x1080,32x16)", "frameReceived(32x16)"}));

    m_vm->stopPreview();
    QCOMPARE(signals_.take(), (QStringList{"virtualScaleChanged(-1x-1,-1x-1)", "frameReceived(null)",
                                                  "previewStateChanged"}));
}

// Freezing holds the picture that is shown while live frames go on being taken in, so resuming
// shows the latest one and not the next.
void TestSharedCameraViewModel::freezeAndResume()
{
    plug("cam:a");
    listCameras(1);
    selectAndRun(0);
    // Frozen before any frame: the live frame shows through.
    m_vm->pauseFrames();
    m_vm->onFrameReceived(frame(40, 30, 0, Qt::red));
    QCOMPARE(m_vm->currentFrame().pixelColor(0, 0), QColor(Qt::red));
    m_vm->resumeFrames();

    CameraSignals signals_(m_vm);
    m_vm->pauseFrames();
    m_vm->pauseFrames(); // a second freeze keeps the first picture
    // The live size is still followed while frozen: the scale changes to 80x60, but no
    // frameReceived goes out.
    m_vm->onFrameReceived(frame(80, 60, 0, Qt::blue));
    QCOMPARE(signals_.take(), QStringList{"virtualScaleChanged(1920x1080,80x60)"});
    QCOMPARE(m_vm->currentFrame().pixelColor(0, 0), QColor(Qt::red));
    // Both other ways to read the picture give the frozen 40x30 one, so a capture matches what is
    // on screen.
    QCOMPARE(m_vm->currentFrameSafe().size(), QSize(40, 30));
    QCOMPARE(m_vm->captureFrame().size(), QSize(40, 30));

    m_vm->resumeFrames();
    // Resuming shows the latest live frame once; a second resume has nothing to release and stays
    // silent.
    QCOMPARE(signals_.take(), QStringList{"frameReceived(80x60)"});
    m_vm->resumeFrames();
    QVERIFY(signals_.take().isEmpty());

    // A stop keeps the frozen picture.
    m_vm->pauseFrames();
    m_vm->stopPreview();
    QCOMPARE(m_vm->currentFrame().size(), QSize(80, 60));
}

// Angles go to the nearest quarter turn and then into 0 to 270. 405 is four and a half quarter
// turns, rounds to five, which is 450, and gives 90. Halves round away from zero, so -45 becomes
// -90 and thus 270, while 134.9 stays just below the next half and gives 90. 359 rounds to a full
// turn, which is 0.
void TestSharedCameraViewModel::rotationReduction_data()
{
    QTest::addColumn<double>("degrees");
    QTest::addColumn<int>("rotation");
    QTest::newRow("45") << 45.0 << 90;
    QTest::newRow("-90") << -90.0 << 270;
    QTest::newRow("-45") << -45.0 << 270;
    QTest::newRow("359") << 359.0 << 0;
    QTest::newRow("405") << 405.0 << 90;
    QTest::newRow("180") << 180.0 << 180;
    QTest::newRow("-400") << -400.0 << 0;
    QTest::newRow("134.9") << 134.9 << 90;
}

void TestSharedCameraViewModel::rotationReduction()
{
    QFETCH(double, degrees);
    QFETCH(int, rotation);
    plug("cam:a");
    listCameras(1);
    // Needed, because a rotation that changes something is refused without a camera (see
    // rotationRefusals).
    m_vm->setCurrentDeviceIndex(0);
    QVERIFY(m_vm->setFrameRotation(degrees));
    QCOMPARE(m_vm->frameRotation(), rotation);
}

void TestSharedCameraViewModel::rotationRefusals()
{
    // The rotation in force is accepted even without a camera.
    QVERIFY(m_vm->setFrameRotation(0));
    // 10 degrees reduces to 0, which is already in force, so there is nothing to change and
    // nothing to refuse.
    QVERIFY(m_vm->setFrameRotation(10));
    QVERIFY(!m_vm->setFrameRotation(90));
    // Neither NaN nor infinity, the next case, has a nearest quarter turn, so they are refused
    // before a camera matters.
    QVERIFY(!m_vm->setFrameRotation(std::nan("")));
    QVERIFY(!m_vm->setFrameRotation(HUGE_VAL));

    plug("cam:a");
    listCameras(1);
    m_vm->setCurrentDeviceIndex(0);
    m_vm->startPreview();
    QVERIFY(!m_vm->setFrameRotation(90)); // during a start
    QVERIFY(waitIdle());
    m_vm->pauseFrames();
    // Refused although the preview now runs: the freeze alone is enough.
    QVERIFY(!m_vm->setFrameRotation(90)); // while frozen
    QCOMPARE(m_vm->frameRotation(), 0);
}

// A new rotation applies at once to the picture on screen, without waiting for the camera's next
// frame.
void TestSharedCameraViewModel::rotationTurnsTheLatestFrame()
{
    plug("cam:a");
    listCameras(1);
    selectAndRun(0);
    m_vm->onFrameReceived(frame(40, 20));
    CameraSignals signals_(m_vm);
    QVERIFY(m_vm->setFrameRotation(90));
    // A quarter turn swaps the sides, so 40x20 becomes 20x40 and the scale is announced again. The
    // setting is reported before the turned picture.
    QCOMPARE(signals_.take(), (QStringList{"frameRotationChanged", "virtualScaleChanged(1920x1080,20x40)",
                                           "frameReceived(20x40)"}));
    QCOMPARE(imageFrameRotation(m_vm->currentFrame()), 90);
    // Frames turned for the old setting are dropped; new ones pass.
    m_vm->onFrameReceived(frame(40, 20, 0));
    m_vm->onFrameReceived(frame(20, 40, 90));
    // One signal for two frames: the one tagged 0 was dropped. The accepted one has the size
    // already shown, so no scale signal comes with it.
    QCOMPARE(signals_.take(), QStringList{"frameReceived(20x40)"});
}

// The test class has Q_OBJECT inside a .cpp, so the moc output is included after it, at a point
// where the class is already defined.
RZ_TEST_GUI_MAIN(TestSharedCameraViewModel)
#include "tst_SharedCameraViewModel.moc"
