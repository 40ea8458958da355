// Recorder handles used from several threads at once, built with AddressSanitizer: frames are
// pushed while other threads pause, stop and destroy the recorder, as the camera thread does
// while the user ends a recording. Any use of a released recorder ends the test with a report.

#include <QDir>
#include <QTemporaryDir>
#include <QtTest>

#include <atomic>
#include <thread>
#include <vector>

#include <qxsdk/qxsdk.h>
#include <qxsdk/qxsdk_test.h>

#include "RzTestEnv.h"
#include "RzWait.h"

// Twenty rounds each create and start one recorder, then share its handle between two pushing
// threads and one that pauses and resumes. Once enough pushes have returned, stop and destroy run
// on two more threads in no fixed order. The workers leave on the invalid-argument code or the
// done flag, whichever they see first, and are joined before the round's locals go.
class TestSdkRecorderThreads : public QObject
{
    Q_OBJECT

private slots:
    // Runs once before the test function, which Qt Test skips if this comparison fails.
    void initTestCase() { QCOMPARE(qxsdk_initialize(), QXSDK_OK); }
    void cleanupTestCase() { qxsdk_uninitialize(); }

    void pushWhileStoppingAndDestroying()
    {
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        constexpr int kWidth = 320, kHeight = 240;
        std::vector<uint8_t> pixels(size_t(kWidth) * kHeight * 4, 0x80);
        for (int round = 0; round < 20; ++round) {
            const QByteArray path = QFile::encodeName(dir.filePath(QString("round%1.mp4").arg(round)));
            qxsdk_record_params params{};
            params.output_path = path.constData();
            params.container = QXSDK_CONTAINER_MP4;
            params.video_width = kWidth;
            params.video_height = kHeight;
            params.video_frame_rate = 30;
            params.video_keyframe_seconds = 1;
            params.video_input_format = QXSDK_PIXEL_FORMAT_BGRX32;
            qxsdk_recorder_handle recorder = qxsdk_recorder_create(&params);
            QVERIFY(recorder);
            QCOMPARE(qxsdk_recorder_start(recorder), QXSDK_OK);

            std::atomic<bool> done{false};
            std::atomic<int> pushed{0};
            std::vector<std::thread> threads;
            for (int p = 0; p < 2; ++p) {
                threads.emplace_back([&, p] {
                    // A copy per thread, 320 * 240 * 4 = 307200 bytes, so writing a pixel below
                    // never races with the other pusher.
                    std::vector<uint8_t> own(pixels);
                    qxsdk_image image{own.data(), kWidth, kHeight, 4, int(own.size()), 0, QXSDK_PIXEL_FORMAT_BGRX32, kWidth * 4, 0};
                    while (!done.load()) {
                        own[size_t(pushed.load() % 1000)] = uint8_t(p);
                        const int r = qxsdk_recorder_push_video_frame(recorder, &image, 0);
                        if (r == QXSDK_ERR_INVALID_ARGUMENT)
                            break; // destroyed: the handle is unknown from now on
                        // Counts every other result, errors included, so the wait below measures
                        // calls returned, not frames accepted.
                        ++pushed;
                    }
                });
            }
            threads.emplace_back([&] {
                while (!done.load()) {
                    // An unknown handle from pause short-circuits the resume; other results are
                    // ignored.
                    if (qxsdk_recorder_pause(recorder) == QXSDK_ERR_INVALID_ARGUMENT
                        || qxsdk_recorder_resume(recorder) == QXSDK_ERR_INVALID_ARGUMENT)
                        break;
                    qxsdk_recorder_get_duration(recorder);
                }
            });
            // The threshold rises from 10 in the first round to 29 in the last, so teardown begins
            // at differing points.
            QVERIFY(rztest::waitUntil([&] { return pushed.load() >= 10 + round; }));
            std::thread stopper([&] { qxsdk_recorder_stop(recorder); });
            std::thread destroyer([&] { qxsdk_recorder_destroy(recorder); });
            stopper.join();
            destroyer.join();
            // Set only after both joins, so the workers can still be calling during and after the
            // destruction.
            done = true;
            for (std::thread& t : threads)
                t.join();
        }
    }
};

int main(int argc, char** argv)
{
    // Declared before the application, so it is constructed first and destroyed last.
    rztest::TestEnv env;
    QCoreApplication app(argc, argv);
    TestSdkRecorderThreads test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_sdk_recorder_threads.moc"
