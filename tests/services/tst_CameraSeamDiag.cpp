// Runs with ZORVI_SEAM_DIAG=1 (read once per process), so it has an executable of its own.
#include "services/CameraService.h"

#include "CameraTestSupport.h"
#include "RzTestEnv.h"
#include "RzWait.h"

#include <QThread>
#include <QtTest/QtTest>

using cameratest::FrameBytes;
using cameratest::LogCapture;

class TestCameraSeamDiag : public QObject
{
    Q_OBJECT

private slots:
    void reportsFirstFrameThenEveryThreeSeconds();
};

void TestCameraSeamDiag::reportsFirstFrameThenEveryThreeSeconds()
{
    LogCapture::install();
    qxsdk_test_reset();
    CameraService camera;
    qxsdk_device_handle device = cameratest::plugCamera("cam:seam", "Seam");
    QVERIFY(camera.openDevice(0, false));
    QVERIFY(camera.startPreview(640, 480));
    LogCapture::clear();

    // A bright column at width / 4 - 1 on a black frame.
    FrameBytes frame(1024, 800, 4, 0, 1024 * 800 * 4);
    std::fill(frame.bytes.begin(), frame.bytes.end(), uint8_t(0));
    for (int y = 0; y < 800; ++y)
        std::fill_n(frame.bytes.begin() + y * 4096 + 255 * 4, 4, uint8_t(255));
    QCOMPARE(qxsdk_test_inject_frame(device, &frame.record), QXSDK_OK);
    QCOMPARE(qxsdk_test_inject_frame(device, &frame.record), QXSDK_OK); // within 3 s: no report
    QStringList reports;
    for (const LogCapture::Line& line : LogCapture::lines())
        if (line.text.contains("[SeamDiag]"))
            reports << line.text;
    QCOMPARE(reports, QStringList{
        "\"[SeamDiag][CameraService/preview_after_memcpy] size=1024x800 frameStride=4096 qBPL=4096 packedBPL=4096 "
        "strideMismatch=0 frameSize=3276800 expectedPackedSize=3276800 sizeMismatch=0 memcpyOverflow=0 "
        "seamCol=255 seamScore=255.00\""});

    // Three seconds later: a small grey frame with padded rows and an oversized record.
    QThread::msleep(3050);
    LogCapture::clear();
    FrameBytes grey(16, 8, 1, 20, 200);
    QCOMPARE(qxsdk_test_inject_frame(device, &grey.record), QXSDK_OK);
    QVERIFY(LogCapture::contains(
        "[SeamDiag][CameraService/preview_after_memcpy] size=16x8 frameStride=20 qBPL=16 packedBPL=16 "
        "strideMismatch=1 frameSize=200 expectedPackedSize=128 sizeMismatch=1 memcpyOverflow=1 seamCol=3 seamScore=0.00"));

    camera.stopPreview();
    qxsdk_test_unplug_camera(device);
}

RZ_TEST_GUI_MAIN(TestCameraSeamDiag)
#include "tst_CameraSeamDiag.moc"
