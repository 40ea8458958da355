/*
 * Runs a CameraService against an SDK with test hooks that plug and unplug cameras, make a set
 * number of coming calls fail and push frames into a running preview; the tests then compare SDK
 * call counts, signals, log lines and the service's state. init() gives each run a reset SDK and a
 * new service, and cleanup() takes both down in a fixed order. m_plugged holds the handles
 * cleanup() still has to unplug, so a test that removes a camera for good takes its handle out of
 * the list. Many tests begin with openFirst() and start().
 */
#include "services/CameraService.h"
#include "utils/FrameRotation.h"

#include "CameraTestSupport.h"
#include "RzTestEnv.h"
#include "RzWait.h"

#include <QElapsedTimer>
#include <QSignalSpy>
#include <QThread>
#include <QtTest/QtTest>

#include <memory>

using cameratest::FrameBytes;
using cameratest::LogCapture;
using cameratest::plugCamera;

// Qt Test runs the private slots as tests and pairs each with the _data slot of the same name, so
// a new test must be declared there; helpers stay outside that section or they would run as tests.
// A Q_OBJECT class declared in a .cpp also needs the .moc include at the end of the file.
class TestCameraService : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { LogCapture::install(); }
    void init();
    void cleanup();

    // Devices
    void listsCamerasByTheSdkRules();
    void leavesOutWhatCannotBeRead();
    void opensThroughTheSdkIndex();
    void openRetriesOnceOnStaleState_data();
    void openRetriesOnceOnStaleState();
    void openOutOfRangeFails_data();
    void openOutOfRangeFails();
    void staleCachedIndexNeverOpensAnotherCamera();
    void enumerationFollowsOpenCamera();
    void vanishedCameraIsStoppedAndClosed();
    void closeWithNothingOpenDoesNothing();
    void releaseStopsAndClosesOpenCamera();
    void logBridgeKeepsSdkTextVerbatim_data();
    void logBridgeKeepsSdkTextVerbatim();

    // Preview
    void startNeedsOpenCamera();
    void startWhileRunningDoesNotCallSdk();
    void startRecovery_data();
    void startRecovery();
    void recoveryThatCannotReopenLeavesNoCamera();
    void recoveryNeverReopensAnotherCamera();
    void previewEndedBySdkIsRecoveredOnce_data();
    void previewEndedBySdkIsRecoveredOnce();
    void rotationSettings_data();
    void rotationSettings();
    void framesAreRotatedAndTagged_data();
    void framesAreRotatedAndTagged();
    void frameLayouts_data();
    void frameLayouts();
    void throttleHandsOnAtMostEvery66Ms();
    void framesReachGuiThreadAsIndependentCopies_data();
    void framesReachGuiThreadAsIndependentCopies();
    void stopResetsFrameAndThrottle();

private:
    void openFirst();
    bool start(int w = 640, int h = 480) { return m_camera->startPreview(w, h); }
    // Tests reset the counts after their set-up, so that opening and starting the camera don't add
    // to the numbers they check.
    long calls(const char* name) { return qxsdk_test_get_call_count(name); }

    std::unique_ptr<CameraService> m_camera;
    QList<qxsdk_device_handle> m_plugged;
};

// Runs before every data row, not just once per test function, so no row sees a camera or a fault
// left by the one before. The log is cleared last, which drops anything the reset and the
// constructor wrote.
void TestCameraService::init()
{
    qxsdk_test_reset();
    m_camera = std::make_unique<CameraService>();
    LogCapture::clear();
}

// The preview stops before the cameras go, because unplugging under a running preview makes the
// SDK end the stream, which is a case with a test of its own. The service is destroyed before the
// SDK is reset, so its destructor still meets the state it worked with.
void TestCameraService::cleanup()
{
    m_camera->stopPreview();
    for (qxsdk_device_handle h : m_plugged)
        qxsdk_test_unplug_camera(h);
    m_plugged.clear();
    m_camera.reset();
    qxsdk_test_reset();
}

// A failing QVERIFY returns from this helper only. The calling test is marked as failed but
// carries on without an open camera, so the later failures it reports may just follow from this
// one.
void TestCameraService::openFirst()
{
    m_plugged << plugCamera("cam:a", "Camera A");
    QVERIFY(m_plugged.last());
    QVERIFY(m_camera->openDevice(0, false));
}

void TestCameraService::listsCamerasByTheSdkRules()
{
    m_plugged << plugCamera("net:1", "Network camera", QXSDK_TRANSPORT_NETWORK);
    m_plugged << plugCamera("usb:1", "Visualizer", QXSDK_TRANSPORT_USB);
    m_plugged << plugCamera(nullptr, nullptr, QXSDK_TRANSPORT_VIRTUAL);

    const QList<DeviceInfo> list = m_camera->getDeviceList();
    QCOMPARE(list.size(), 2); // the network camera (transport 2) is left out
    // The index is the camera's place in the SDK's list, not in this one: the network camera holds
    // 0 there, so position 0 here carries index 1. openDevice() takes the position in this list.
    QCOMPARE(list.at(0).index, 1);
    QCOMPARE(list.at(0).name, QStringLiteral("Visualizer"));
    QCOMPARE(list.at(0).id, QStringLiteral("usb:1"));
    QCOMPARE(list.at(0).transport, QXSDK_TRANSPORT_USB);
    QCOMPARE(list.at(0).type, 0);
    // Defaults of a virtual camera: preview, properties, battery, light; four sizes in order.
    QCOMPARE(list.at(0).capabilities, QXSDK_CAP_PREVIEW | QXSDK_CAP_PROPERTIES | QXSDK_CAP_BATTERY | QXSDK_CAP_LIGHT);
    QCOMPARE(list.at(0).resolutions,
             (QList<QSize>{{640, 480}, {1280, 720}, {1920, 1080}, {3840, 2160}}));
    // Without a name or an id the SDK index names the camera.
    QCOMPARE(list.at(1).index, 2);
    // The two fallbacks count differently: for SDK index 2 the name counts from one and says 3,
    // while the id counts from zero and says device_2.
    QCOMPARE(list.at(1).name, QStringLiteral("设备 3"));
    QCOMPARE(list.at(1).id, QStringLiteral("device_2"));
    QVERIFY(list.at(1) != list.at(0));
}

void TestCameraService::leavesOutWhatCannotBeRead()
{
    m_plugged << plugCamera("cam:a", "A") << plugCamera("cam:b", "B");
    // Each fault lasts for one call. The null handle falls on A, which drops out of the list. The
    // failed size query falls on the first size of B, so 640x480 is missing while B and its other
    // three sizes stay.
    qxsdk_test_inject_fault(QXSDK_TEST_FAULT_GET_DEVICE_NULL, 0, 1);
    qxsdk_test_inject_fault(QXSDK_TEST_FAULT_RESOLUTION, QXSDK_ERR_IO, 1);
    const QList<DeviceInfo> list = m_camera->getDeviceList();
    QCOMPARE(list.size(), 1);
    QCOMPARE(list.at(0).id, QStringLiteral("cam:b"));
    QCOMPARE(list.at(0).resolutions, (QList<QSize>{{1280, 720}, {1920, 1080}, {3840, 2160}}));
}

void TestCameraService::opensThroughTheSdkIndex()
{
    m_plugged << plugCamera("net:1", "N", QXSDK_TRANSPORT_NETWORK) << plugCamera("cam:b", "B");
    QVERIFY(m_camera->openDevice(0, false));
    // Position 0 leads to the second camera plugged in, since the network camera before it isn't
    // listed. Passing the position straight to the SDK would have opened the network camera.
    QCOMPARE(m_camera->currentDevice(), m_plugged.at(1));
    QVERIFY(m_camera->isCurrentDevice(m_plugged.at(1)));
    QVERIFY(!m_camera->isCurrentDevice(nullptr));
    QVERIFY(LogCapture::contains("Device opened successfully: 0 (USB)"));
}

void TestCameraService::openRetriesOnceOnStaleState_data()
{
    QTest::addColumn<int>("firstResult");
    QTest::addColumn<bool>("opened");
    QTest::addColumn<long>("opens");
    QTest::addColumn<long>("closes");
    // Two opens and one close: the first open fails, the service closes the camera and opens it
    // again. The fault covers one call, so the second open gets the SDK's ordinary answer.
    QTest::newRow("stale state: close and open again") << int(QXSDK_ERR_OPEN_RETRY) << true << 2L << 1L;
    QTest::newRow("other failure: no retry") << int(QXSDK_ERR_IO) << false << 1L << 0L;
    QTest::newRow("busy: no retry") << int(QXSDK_ERR_BUSY) << false << 1L << 0L;
}

void TestCameraService::openRetriesOnceOnStaleState()
{
    QFETCH(int, firstResult);
    QFETCH(bool, opened);
    QFETCH(long, opens);
    QFETCH(long, closes);
    m_plugged << plugCamera("cam:a", "A");
    // Passing true to openDevice() below makes it use the cached list, so the list has to be
    // filled first. The counts are reset after that, leaving only the opens and closes of the
    // attempt itself.
    m_camera->getDeviceList();
    qxsdk_test_reset_call_counts();
    qxsdk_test_inject_fault(QXSDK_TEST_FAULT_OPEN, firstResult, 1);
    QSignalSpy errors(m_camera.get(), &CameraService::deviceError);
    QCOMPARE(m_camera->openDevice(0, true), opened);
    QCOMPARE(calls("qxsdk_open_device"), opens);
    QCOMPARE(calls("qxsdk_close_device"), closes);
    QCOMPARE(m_camera->currentDevice() != nullptr, opened);
    if (!opened) {
        QCOMPARE(errors.count(), 1);
        QCOMPARE(errors.at(0).at(0).toString(), QStringLiteral("Failed to open device"));
        QVERIFY(LogCapture::contains(QStringLiteral("Failed to open device, error code: %1").arg(firstResult)));
    }
}

void TestCameraService::openOutOfRangeFails_data()
{
    QTest::addColumn<int>("index");
    QTest::newRow("-1") << -1;
    // One camera is plugged in, so 0 is the only valid position and 1 is the first one past the
    // end.
    QTest::newRow("past the list") << 1;
}

void TestCameraService::openOutOfRangeFails()
{
    QFETCH(int, index);
    m_plugged << plugCamera("cam:a", "A");
    QSignalSpy errors(m_camera.get(), &CameraService::deviceError);
    QVERIFY(!m_camera->openDevice(index, false));
    QCOMPARE(errors.count(), 1);
    QCOMPARE(errors.at(0).at(0).toString(), QStringLiteral("Device index out of range"));
}

void TestCameraService::staleCachedIndexNeverOpensAnotherCamera()
{
    m_plugged << plugCamera("cam:a", "A") << plugCamera("cam:b", "B") << plugCamera("cam:c", "C");
    QCOMPARE(m_camera->getDeviceList().size(), 3);
    // A leaves the SDK's list; the cached list still says B is at SDK index 1, where C now is.
    QCOMPARE(qxsdk_test_unplug_camera(m_plugged.takeFirst()), QXSDK_OK);
    qxsdk_test_reset_call_counts();
    QSignalSpy errors(m_camera.get(), &CameraService::deviceError);
    QVERIFY(!m_camera->openDevice(1, true));
    // The refusal must come before the SDK's open: a count of 0 shows that C was recognised as the
    // wrong camera from its identity and was not opened and closed again.
    QCOMPARE(calls("qxsdk_open_device"), 0L);
    QCOMPARE(m_camera->currentDevice(), nullptr);
    QCOMPARE(errors.count(), 1);
    // With a fresh list the same position opens B.
    QVERIFY(m_camera->openDevice(0, false));
    QCOMPARE(m_camera->currentDevice(), m_plugged.at(0));
}

void TestCameraService::enumerationFollowsOpenCamera()
{
    m_plugged << plugCamera("cam:a", "A") << plugCamera("cam:b", "B");
    // B is opened at SDK index 1 and moves to 0 when A leaves. The service has to hold on to the
    // camera rather than the number, or the enumeration below would take B for vanished and close
    // it.
    QVERIFY(m_camera->openDevice(1, false));
    qxsdk_device_handle b = m_plugged.at(1);
    QCOMPARE(qxsdk_test_unplug_camera(m_plugged.takeFirst()), QXSDK_OK);
    const QList<DeviceInfo> list = m_camera->getDeviceList();
    QCOMPARE(list.size(), 1);
    QCOMPARE(m_camera->currentDevice(), b); // still open, now at position 0
    QVERIFY(start());
    QVERIFY(m_camera->isPreviewing());
}

void TestCameraService::vanishedCameraIsStoppedAndClosed()
{
    openFirst();
    QVERIFY(start());
    qxsdk_device_handle a = m_plugged.takeFirst();
    qxsdk_test_unplug_camera(a);
    qxsdk_test_reset_call_counts();
    // The checks follow this call with no event loop in between, so the enumeration itself must
    // notice that the open camera has left the list, and stop and close it before returning.
    m_camera->getDeviceList();
    QVERIFY(!m_camera->isPreviewing());
    QCOMPARE(m_camera->currentDevice(), nullptr);
    QCOMPARE(calls("qxsdk_stop_preview"), 1L);
    QCOMPARE(calls("qxsdk_close_device"), 1L);
    QVERIFY(m_camera->captureFrame().isNull());
}

void TestCameraService::closeWithNothingOpenDoesNothing()
{
    // closeDevice() goes through qxsdk_close_all_devices, whereas releaseCurrentDevice(true)
    // closes the single handle. With nothing open, neither the SDK call nor the log line may
    // appear.
    qxsdk_test_reset_call_counts();
    m_camera->closeDevice();
    QCOMPARE(calls("qxsdk_close_all_devices"), 0L);
    QVERIFY(!LogCapture::contains("Device closed"));

    openFirst();
    m_camera->closeDevice();
    QCOMPARE(calls("qxsdk_close_all_devices"), 1L);
    QCOMPARE(m_camera->currentDevice(), nullptr);
    QVERIFY(LogCapture::contains("Device closed"));
}

void TestCameraService::releaseStopsAndClosesOpenCamera()
{
    openFirst();
    QVERIFY(start());
    qxsdk_test_reset_call_counts();
    m_camera->releaseCurrentDevice(true);
    QVERIFY(!m_camera->isPreviewing());
    QCOMPARE(m_camera->currentDevice(), nullptr);
    QCOMPARE(calls("qxsdk_stop_preview"), 1L);
    QCOMPARE(calls("qxsdk_close_device"), 1L);

    QVERIFY(m_camera->openDevice(0, false));
    m_camera->forceReleaseAllDevices();
    QCOMPARE(m_camera->currentDevice(), nullptr);
    // The counts have run since the reset before the first release, so 1 also shows that
    // releaseCurrentDevice(true) made no close-all call.
    QCOMPARE(calls("qxsdk_close_all_devices"), 1L);
    QCOMPARE(LogCapture::count("All camera devices force-released", QtWarningMsg), 1);

    // Forgetting without closing touches nothing in the SDK.
    QVERIFY(m_camera->openDevice(0, false));
    qxsdk_test_reset_call_counts();
    // The SDK isn't told, so only the service's own state changes; the unplugging and reset in
    // cleanup() deal with the SDK's side.
    m_camera->releaseCurrentDevice(false);
    QCOMPARE(m_camera->currentDevice(), nullptr);
    QCOMPARE(calls("qxsdk_close_device") + calls("qxsdk_close_all_devices"), 0L);
}

void TestCameraService::logBridgeKeepsSdkTextVerbatim_data()
{
    QTest::addColumn<int>("level");
    QTest::addColumn<QByteArray>("module");
    QTest::addColumn<QByteArray>("message");
    QTest::addColumn<int>("type");
    QTest::addColumn<QString>("expected");
    QTest::newRow("info") << 2 << QByteArray("core") << QByteArray("ready") << int(QtInfoMsg) << "[QXSDK/core] ready";
    QTest::newRow("warning") << 3 << QByteArray("v4l2") << QByteArray("slow") << int(QtWarningMsg) << "[QXSDK/v4l2] slow";
    QTest::newRow("error") << 4 << QByteArray("rec") << QByteArray("x") << int(QtCriticalMsg) << "[QXSDK/rec] x";
    // QtFatalMsg would end the process, so the SDK's fatal level has to arrive as QtCriticalMsg,
    // the same as its error level.
    QTest::newRow("fatal is critical") << 5 << QByteArray("rec") << QByteArray("y") << int(QtCriticalMsg) << "[QXSDK/rec] y";
    QTest::newRow("trace is debug") << 0 << QByteArray("core") << QByteArray("t") << int(QtDebugMsg) << "[QXSDK/core] t";
    // The text looks like printf and QString::arg patterns. It has to travel as data: used as a
    // format it would read arguments that don't exist, or have its %1 replaced.
    QTest::newRow("format text") << 2 << QByteArray("core") << QByteArray("%s %n %1 %%") << int(QtInfoMsg)
                                 << "[QXSDK/core] %s %n %1 %%";
    // Default-constructed arrays are null and reach the bridge as null pointers. Both parts come
    // out empty, but the slash, the bracket and the space after it stay.
    QTest::newRow("null texts") << 2 << QByteArray() << QByteArray() << int(QtInfoMsg) << "[QXSDK/] ";
}

void TestCameraService::logBridgeKeepsSdkTextVerbatim()
{
    QFETCH(int, level);
    QFETCH(QByteArray, module);
    QFETCH(QByteArray, message);
    QFETCH(int, type);
    QFETCH(QString, expected);
    LogCapture::clear();
    // constData() of a null QByteArray points to an empty string and is never null itself, so the
    // null pointers have to be passed explicitly.
    CameraService::qxsdkLogBridge(qxsdk_log_level(level), module.isNull() ? nullptr : module.constData(),
                                  message.isNull() ? nullptr : message.constData(), nullptr);
    const QList<LogCapture::Line> lines = LogCapture::lines();
    QCOMPARE(lines.size(), 1);
    QCOMPARE(int(lines.at(0).type), type);
    QCOMPARE(lines.at(0).text, expected);
}

void TestCameraService::startNeedsOpenCamera()
{
    QSignalSpy errors(m_camera.get(), &CameraService::deviceError);
    QVERIFY(!start());
    QCOMPARE(errors.at(0).at(0).toString(), QStringLiteral("No device opened"));
}

void TestCameraService::startWhileRunningDoesNotCallSdk()
{
    openFirst();
    QVERIFY(start());
    QVERIFY(m_camera->isPreviewing());
    qxsdk_test_reset_call_counts();
    // Starting again counts as success, since the preview the caller asked for is running. The
    // counts were reset just before, so even one SDK start would show.
    QVERIFY(start());
    QCOMPARE(calls("qxsdk_start_preview"), 0L);
    QVERIFY(LogCapture::contains("Preview started: 640 x 480"));
}

void TestCameraService::startRecovery_data()
{
    QTest::addColumn<int>("sdkAnswer");
    QTest::addColumn<bool>("started");
    QTest::addColumn<long>("starts");
    QTest::addColumn<long>("closeAlls");
    // A recovery closes all devices, reopens the camera and starts once more. The fault covers one
    // call, so the second start succeeds: two starts and one close-all. Codes that don't recover
    // fail after the first start with nothing closed, which leaves the camera open.
    QTest::newRow("-9 recovers") << int(QXSDK_ERR_STREAM) << true << 2L << 1L;
    QTest::newRow("-6 recovers") << int(QXSDK_ERR_BUSY) << true << 2L << 1L;
    QTest::newRow("-1 fails at once") << int(QXSDK_ERR_FAILED) << false << 1L << 0L;
    QTest::newRow("-18 fails at once") << int(QXSDK_ERR_RESOLUTION) << false << 1L << 0L;
}

void TestCameraService::startRecovery()
{
    QFETCH(int, sdkAnswer);
    QFETCH(bool, started);
    QFETCH(long, starts);
    QFETCH(long, closeAlls);
    openFirst();
    qxsdk_test_reset_call_counts();
    qxsdk_test_inject_fault(QXSDK_TEST_FAULT_START_PREVIEW, sdkAnswer, 1);
    QSignalSpy errors(m_camera.get(), &CameraService::deviceError);
    QCOMPARE(start(), started);
    QCOMPARE(calls("qxsdk_start_preview"), starts);
    QCOMPARE(calls("qxsdk_close_all_devices"), closeAlls);
    QCOMPARE(m_camera->isPreviewing(), started);
    if (started) {
        QCOMPARE(m_camera->currentDevice(), m_plugged.at(0));
        QVERIFY(LogCapture::contains("Preview started successfully after recovery"));
        // Frames flow from the reopened camera.
        FrameBytes frame(8, 8, 4, 0, 0);
        QCOMPARE(qxsdk_test_inject_frame(m_plugged.at(0), &frame.record), QXSDK_OK);
        QVERIFY(!m_camera->captureFrame().isNull());
    } else {
        QCOMPARE(errors.count(), 1);
        QCOMPARE(errors.at(0).at(0).toString(), QStringLiteral("Failed to start preview"));
        QCOMPARE(m_camera->currentDevice(), m_plugged.at(0)); // still open, not previewing
    }
}

void TestCameraService::recoveryThatCannotReopenLeavesNoCamera()
{
    openFirst();
    // The two faults hit steps in turn: the start fails with a code that triggers recovery, and
    // the reopen within the recovery fails too. The old handle was closed by then, so
    // currentDevice() has to be null and not point to a closed camera.
    qxsdk_test_inject_fault(QXSDK_TEST_FAULT_START_PREVIEW, QXSDK_ERR_STREAM, 1);
    qxsdk_test_inject_fault(QXSDK_TEST_FAULT_OPEN, QXSDK_ERR_IO, 1);
    QVERIFY(!start());
    QCOMPARE(m_camera->currentDevice(), nullptr);
    QVERIFY(LogCapture::contains(QStringLiteral("Failed to open device during recovery, error: %1").arg(QXSDK_ERR_IO)));

    // The second start of the recovery failing keeps the reopened camera without a preview.
    QVERIFY(m_camera->openDevice(0, false));
    // A count of 2 covers the first start and the retry, while the reopen between them succeeds.
    // After the second failure the service gives up, so there is one recovery per start and no
    // loop.
    qxsdk_test_inject_fault(QXSDK_TEST_FAULT_START_PREVIEW, QXSDK_ERR_BUSY, 2);
    QVERIFY(!start());
    QCOMPARE(m_camera->currentDevice(), m_plugged.at(0));
    QVERIFY(!m_camera->isPreviewing());
    QVERIFY(LogCapture::contains(QStringLiteral("Retry start preview failed with error: %1").arg(QXSDK_ERR_BUSY)));
}

// The SDK ends a running preview by itself (here: its camera is unplugged). The service no
// longer believes it previews and says so, but recovers nothing on its own: the owner of the
// preview asks for the one recovery. The preview is back when the camera is (plugged in again
// at once); else the failure is reported, and a camera that left is logged as expected.
void TestCameraService::previewEndedBySdkIsRecoveredOnce_data()
{
    QTest::addColumn<bool>("comesBack");
    QTest::newRow("camera plugged in again") << true;
    QTest::newRow("camera gone") << false;
}

void TestCameraService::previewEndedBySdkIsRecoveredOnce()
{
    QFETCH(bool, comesBack);
    openFirst();
    QVERIFY(start());
    QSignalSpy errors(m_camera.get(), &CameraService::deviceError);
    QSignalSpy ended(m_camera.get(), &CameraService::previewStreamEnded);
    qxsdk_test_reset_call_counts();
    QCOMPARE(qxsdk_test_unplug_camera(m_plugged.first()), QXSDK_OK);
    // Plugging in the same id has to give the same handle, so the entry in m_plugged stays valid
    // for the checks below and for cleanup(). A camera that stays away leaves the list instead, as
    // it must not be unplugged twice.
    if (comesBack)
        QCOMPARE(plugCamera("cam:a", "Camera A"), m_plugged.first());
    else
        m_plugged.clear();
    QVERIFY(rztest::waitForCount(ended, 1));
    QCOMPARE(ended.at(0).at(0).toInt(), QXSDK_ERR_DEVICE_GONE);
    QCOMPARE(errors.count(), 1);
    QCOMPARE(errors.at(0).at(0).toString(), QStringLiteral("Preview stream ended"));
    QVERIFY(!m_camera->isPreviewing());
    // Leaves the event loop running for 100 ms, so that a recovery the service might start by
    // itself would show up in the count of opens.
    QTest::qWait(100);
    QCOMPARE(calls("qxsdk_open_device"), 0L); // nothing reopened unasked

    QCOMPARE(m_camera->recoverEndedPreview(), comesBack);
    if (comesBack) {
        QVERIFY(m_camera->isPreviewing());
        QCOMPARE(m_camera->currentDevice(), m_plugged.first());
        FrameBytes frame(8, 8, 4, 0, 0);
        QCOMPARE(qxsdk_test_inject_frame(m_plugged.first(), &frame.record), QXSDK_OK);
        QVERIFY(rztest::waitUntil([&] { return !m_camera->captureFrame().isNull(); }));
        QCOMPARE(errors.count(), 1);
    } else {
        // One error came from the ended stream and the second comes from the failed recovery. In
        // the other row the count stays at 1, as a recovery that works reports nothing.
        QCOMPARE(errors.count(), 2);
        QCOMPARE(errors.at(1).at(0).toString(), QStringLiteral("Failed to start preview"));
        QVERIFY(!m_camera->isPreviewing());
        QCOMPARE(m_camera->currentDevice(), nullptr);
    }
    QCOMPARE(ended.count(), 1);
    // An unplugged camera is an ordinary event, not a fault of the program.
    QCOMPARE(LogCapture::count("Preview stream ended", QtInfoMsg), 1);
    QCOMPARE(LogCapture::count("left before its preview could be recovered", QtInfoMsg), comesBack ? 0 : 1);
    QCOMPARE(LogCapture::count(QString(), QtCriticalMsg), 0);
}

void TestCameraService::recoveryNeverReopensAnotherCamera()
{
    m_plugged << plugCamera("cam:a", "A") << plugCamera("cam:b", "B") << plugCamera("cam:c", "C");
    QVERIFY(m_camera->openDevice(1, false)); // B at SDK index 1
    QCOMPARE(qxsdk_test_unplug_camera(m_plugged.takeFirst()), QXSDK_OK); // C moves to index 1
    qxsdk_test_inject_fault(QXSDK_TEST_FAULT_START_PREVIEW, QXSDK_ERR_STREAM, 1);
    qxsdk_test_reset_call_counts();
    QVERIFY(!start());
    // By now the service has let go of B, and index 1 leads to C. It must end with no camera
    // rather than show the picture of one the user didn't choose, so nothing is opened.
    QCOMPARE(calls("qxsdk_open_device"), 0L);
    QCOMPARE(m_camera->currentDevice(), nullptr);
    QVERIFY(LogCapture::contains("Failed to get device handle during recovery, device index: 1"));
}

void TestCameraService::rotationSettings_data()
{
    QTest::addColumn<bool>("open");
    QTest::addColumn<int>("degrees");
    QTest::addColumn<bool>("accepted");
    QTest::newRow("45") << true << 45 << false;
    // Multiples of 90 are accepted beyond one full turn and below zero: -90 is the same turn as
    // 270, and 450 the same as 90. The value 45 is refused for itself, and the last row is refused
    // only because no camera is open.
    QTest::newRow("-90") << true << -90 << true;
    QTest::newRow("450") << true << 450 << true;
    QTest::newRow("no camera") << false << 90 << false;
}

void TestCameraService::rotationSettings()
{
    QFETCH(bool, open);
    QFETCH(int, degrees);
    QFETCH(bool, accepted);
    if (open)
        openFirst();
    qxsdk_test_reset_call_counts();
    QCOMPARE(m_camera->setFrameRotation(degrees), accepted);
    if (open && accepted) {
        QCOMPARE(calls("qxsdk_set_rotation"), 1L); // the SDK's own rotation is reset to 0
        QVERIFY(start());
        QCOMPARE(m_camera->setFrameRotation(0), true);
        QCOMPARE(calls("qxsdk_set_rotation"), 2L); // start applies it; while running it is not called
    }
    if (open) {
        // The preview has to stop first, since setFrameRotation() calls the SDK only while none is
        // running. The fault waits for that call, and its failure must come back to the caller as
        // false.
        qxsdk_test_inject_fault(QXSDK_TEST_FAULT_SET_ROTATION, QXSDK_ERR_IO, 1);
        m_camera->stopPreview();
        QVERIFY(!m_camera->setFrameRotation(90));
        QVERIFY(LogCapture::contains(QStringLiteral("Failed to reset native frame rotation: %1").arg(QXSDK_ERR_IO)));
    }
}

void TestCameraService::framesAreRotatedAndTagged_data()
{
    QTest::addColumn<int>("rotation");
    QTest::addColumn<QSize>("delivered");
    QTest::newRow("0") << 0 << QSize(640, 480);
    QTest::newRow("90") << 90 << QSize(480, 640);
    QTest::newRow("180") << 180 << QSize(640, 480);
    QTest::newRow("-90") << -90 << QSize(480, 640);
}

void TestCameraService::framesAreRotatedAndTagged()
{
    QFETCH(int, rotation);
    QFETCH(QSize, delivered);
    openFirst();
    QVERIFY(m_camera->setFrameRotation(rotation));
    QVERIFY(start());
    QSignalSpy frames(m_camera.get(), &CameraService::frameReceived);
    FrameBytes frame(640, 480, 4, 0, 640 * 480 * 4);
    QCOMPARE(qxsdk_test_inject_frame(m_plugged.at(0), &frame.record), QXSDK_OK);
    QVERIFY(rztest::waitForCount(frames, 1));
    const QImage image = frames.at(0).at(0).value<QImage>();
    QCOMPARE(image.size(), delivered);
    // The tag holds the normalised angle, so -90 is not written as it was given. rotateFrameTo()
    // gets just the image and the target angle, so it depends on this tag to know how far to turn.
    QCOMPARE(image.text("ZorviRizadadore.rotation"), QString::number(normalizeFrameRotation(rotation)));
    // The pixels are the SDK's, turned: back at 0 they equal the record's bytes.
    const QImage upright = rotateFrameTo(image, 0);
    QCOMPARE(upright.format(), QImage::Format_RGB32);
    // Compares the first row only, 640 pixels of 4 bytes, so 2560 bytes.
    QCOMPARE(QByteArray(reinterpret_cast<const char*>(upright.constBits()), 640 * 4),
             QByteArray(reinterpret_cast<const char*>(frame.bytes.data()), 640 * 4));

    // Changing the rotation turns the kept frame at once.
    QVERIFY(m_camera->setFrameRotation(rotation + 90));
    QCOMPARE(imageFrameRotation(m_camera->captureFrame()), normalizeFrameRotation(rotation + 90));
    // One more quarter turn swaps width and height in every row: 480x640 at 90 becomes 640x480 at
    // 180. No new frame is injected, so the kept one must have been turned.
    QCOMPARE(m_camera->captureFrame().size(), delivered.transposed());
}

void TestCameraService::frameLayouts_data()
{
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("height");
    QTest::addColumn<int>("bpp");
    QTest::addColumn<int>("stride");
    QTest::addColumn<int>("size");
    QTest::addColumn<bool>("accepted");
    QTest::addColumn<bool>("warned");
    QTest::addColumn<int>("format");
    // A layout needs a stride of at least width x bpp and, where a size is given, room for all
    // rows. Here a row takes 640 x 3 = 1920 bytes and 480 rows take 921600, so 921599 in the next
    // row falls one byte short.
    QTest::newRow("rgb24 exact size") << 640 << 480 << 3 << 1920 << 921600 << true << false << int(QImage::Format_RGB888);
    QTest::newRow("rgb24 one byte short") << 640 << 480 << 3 << 1920 << 921599 << false << true << 0;
    QTest::newRow("stride below row") << 640 << 480 << 3 << 1919 << 0 << false << true << 0;
    QTest::newRow("stride 0 is packed") << 640 << 480 << 3 << 0 << 921600 << true << false << int(QImage::Format_RGB888);
    // A row needs 640 x 4 = 2560 bytes, so a stride of 2600 leaves 40 bytes of padding. Size 0
    // means the record states no size, which leaves nothing to check against.
    QTest::newRow("size 0 skips check") << 640 << 480 << 4 << 2600 << 0 << true << false << int(QImage::Format_RGB32);
    // The size is 512 x 9 + 400 = 5008. The last row may end after its 100 x 4 bytes, so asking
    // for stride x height, 5120, would wrongly refuse this frame.
    QTest::newRow("padded rows, last row packed") << 100 << 10 << 4 << 512 << 512 * 9 + 400 << true << false
                                                  << int(QImage::Format_RGB32);
    QTest::newRow("grey") << 33 << 7 << 1 << 0 << 231 << true << false << int(QImage::Format_Grayscale8);
    // With a single row the stride is never stepped over: 64 x 4 = 256 bytes are enough although
    // the stride says 1024, and 255 are not.
    QTest::newRow("height 1, one packed row") << 64 << 1 << 4 << 1024 << 256 << true << false << int(QImage::Format_RGB32);
    QTest::newRow("height 1, short row") << 64 << 1 << 4 << 1024 << 255 << false << true << 0;
    // An unsupported pixel size drops the frame without a warning, unlike the broken layouts
    // around it, so `warned` can't be derived from `accepted`.
    QTest::newRow("2 bytes per pixel dropped silently") << 64 << 8 << 2 << 0 << 0 << false << false << 0;
    QTest::newRow("zero width") << 0 << 8 << 4 << 0 << 0 << false << true << 0;
    QTest::newRow("negative height") << 8 << -2 << 4 << 0 << 0 << false << true << 0;
}

void TestCameraService::frameLayouts()
{
    QFETCH(int, width);
    QFETCH(int, height);
    QFETCH(int, bpp);
    QFETCH(int, stride);
    QFETCH(int, size);
    QFETCH(bool, accepted);
    QFETCH(bool, warned);
    QFETCH(int, format);
    openFirst();
    QVERIFY(start());
    LogCapture::clear();
    FrameBytes frame(width, height, bpp, stride, size);
    // Injecting succeeds even for a layout the service refuses, since the refusal happens in the
    // service's handler. That handler has run by the time this returns, so captureFrame() can be
    // read without waiting.
    QCOMPARE(qxsdk_test_inject_frame(m_plugged.at(0), &frame.record), QXSDK_OK);
    const QImage last = m_camera->captureFrame();
    QCOMPARE(!last.isNull(), accepted);
    QCOMPARE(LogCapture::count("Invalid preview frame layout:", QtWarningMsg), warned ? 1 : 0);
    if (!accepted)
        return;
    QCOMPARE(int(last.format()), format);
    QCOMPARE(last.size(), QSize(width, height));
    const int rowBytes = width * bpp;
    const int srcStride = stride > 0 ? stride : rowBytes;
    // Compared row by row because the two buffers may pad differently: a grey row of 33 pixels
    // takes 33 bytes in the record but 36 in an image QImage allocates itself, which aligns rows
    // to 4 bytes.
    for (int y = 0; y < height; ++y) {
        QCOMPARE(QByteArray(reinterpret_cast<const char*>(last.constScanLine(y)), rowBytes),
                 QByteArray(reinterpret_cast<const char*>(frame.bytes.data() + y * srcStride), rowBytes));
    }
}

void TestCameraService::throttleHandsOnAtMostEvery66Ms()
{
    openFirst();
    QVERIFY(start());
    std::atomic<int> handedOn{0};
    // A direct connection runs the slot inside the emitting call, so the count is right as soon as
    // the injection returns and no event loop is needed. The counter is atomic because that call
    // need not be on this thread.
    connect(m_camera.get(), &CameraService::frameReceived, this, [&handedOn] { ++handedOn; }, Qt::DirectConnection);

    FrameBytes frame(32, 16, 4, 0, 0);
    QElapsedTimer clock;
    clock.start();
    QCOMPARE(qxsdk_test_inject_frame(m_plugged.at(0), &frame.record), QXSDK_OK);
    QCOMPARE(handedOn.load(), 1); // the first frame after a start goes out at once
    for (int i = 0; i < 40; ++i) {
        frame.bytes[0] = uint8_t(i);
        QCOMPARE(qxsdk_test_inject_frame(m_plugged.at(0), &frame.record), QXSDK_OK);
    }
    const qint64 elapsed = clock.elapsed();
    // An upper bound that grows with the time really taken, so a slow machine doesn't fail the
    // test: after 140 ms it allows 1 + 140 / 66 = 3 frames.
    QVERIFY2(handedOn.load() <= 1 + elapsed / 66, qPrintable(QString("%1 in %2 ms").arg(handedOn.load()).arg(elapsed)));
    // The kept frame is always the newest, handed on or not.
    QCOMPARE(m_camera->captureFrame().constBits()[0], uchar(39));

    // 70 ms is longer than the 66 ms interval, so the next frame must be handed on whenever the
    // last one was.
    QThread::msleep(70);
    const int before = handedOn.load();
    QCOMPARE(qxsdk_test_inject_frame(m_plugged.at(0), &frame.record), QXSDK_OK);
    QCOMPARE(handedOn.load(), before + 1);
}

void TestCameraService::framesReachGuiThreadAsIndependentCopies_data()
{
    QTest::addColumn<int>("rotation");
    QTest::newRow("0") << 0;
    QTest::newRow("90") << 90;
}

void TestCameraService::framesReachGuiThreadAsIndependentCopies()
{
    QFETCH(int, rotation);
    openFirst();
    QVERIFY(m_camera->setFrameRotation(rotation));
    QVERIFY(start());
    QList<QImage> received;
    QList<QThread*> threads;
    // The queued connection delivers in the test's thread, and only once the event loop runs. By
    // then the source buffer has been zeroed, so an image that still pointed into it would arrive
    // black.
    connect(m_camera.get(), &CameraService::frameReceived, this,
            [&](const QImage& image) { received << image; threads << QThread::currentThread(); }, Qt::QueuedConnection);
    FrameBytes frame(16, 4, 4, 0, 0);
    QCOMPARE(qxsdk_test_inject_frame(m_plugged.at(0), &frame.record), QXSDK_OK);
    const QByteArray before(reinterpret_cast<const char*>(frame.bytes.data()), int(frame.bytes.size()));
    std::fill(frame.bytes.begin(), frame.bytes.end(), uint8_t(0)); // the SDK reuses its buffer
    QVERIFY(rztest::waitUntil([&] { return !received.isEmpty(); }));
    QCOMPARE(threads.at(0), QThread::currentThread());
    QCOMPARE(imageFrameRotation(received.at(0)), rotation);
    const QImage upright = rotateFrameTo(received.at(0), 0);
    QCOMPARE(QByteArray(reinterpret_cast<const char*>(upright.constBits()), int(frame.bytes.size())), before);

    // A consumer that keeps frames forces fresh slots: its pixels are never overwritten.
    for (int i = 1; i <= 6; ++i) {
        // Waits out the 66 ms throttle, so each of the six frames is handed on. With the first one
        // that makes the 7 expected below.
        QThread::msleep(70);
        std::fill(frame.bytes.begin(), frame.bytes.end(), uint8_t(i));
        QCOMPARE(qxsdk_test_inject_frame(m_plugged.at(0), &frame.record), QXSDK_OK);
    }
    QVERIFY(rztest::waitUntil([&] { return received.size() == 7; }));
    QCOMPARE(rotateFrameTo(received.at(0), 0).constBits()[5], uchar(before.at(5)));
    for (int i = 1; i <= 6; ++i) {
        // Each frame is filled with one value, so its first byte is i at any rotation. If two kept
        // images shared a buffer, the earlier one would show the later number.
        QCOMPARE(received.at(i).constBits()[0], uchar(i));
        QCOMPARE(imageFrameRotation(received.at(i)), rotation);
    }
}

void TestCameraService::stopResetsFrameAndThrottle()
{
    openFirst();
    QVERIFY(start());
    std::atomic<int> handedOn{0};
    connect(m_camera.get(), &CameraService::frameReceived, this, [&handedOn] { ++handedOn; }, Qt::DirectConnection);
    FrameBytes frame(8, 8, 4, 0, 0);
    QCOMPARE(qxsdk_test_inject_frame(m_plugged.at(0), &frame.record), QXSDK_OK);
    QCOMPARE(handedOn.load(), 1);
    LogCapture::clear();
    m_camera->stopPreview();
    QVERIFY(m_camera->captureFrame().isNull());
    QVERIFY(LogCapture::contains("Preview stopped"));
    LogCapture::clear();
    m_camera->stopPreview(); // nothing runs: no log
    QVERIFY(!LogCapture::contains("Preview stopped"));
    // Frames arriving while stopped are dropped (injection needs a running preview, so
    // start again: the first frame goes out at once).
    QVERIFY(start());
    QCOMPARE(qxsdk_test_inject_frame(m_plugged.at(0), &frame.record), QXSDK_OK);
    // Hardly any time has passed since the first frame, so a throttle carried over the restart
    // would hold this one back and leave the count at 1.
    QCOMPARE(handedOn.load(), 2);
}

RZ_TEST_GUI_MAIN(TestCameraService)
#include "tst_CameraService.moc"
