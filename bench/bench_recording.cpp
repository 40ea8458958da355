// The recording service with the real shared camera on the virtual camera at 1080p and a
// 20-stroke annotation snapshot: frames pushed and dropped over a sustained recording, the
// file's duration against the recorded time, start, stop and shutdown latencies, and the
// frame loop's work per frame (take, compose, letterbox, push) at 1080p and 4K.
//
//   bench_recording [--seconds 60] [--cores 2] [--frames 300]

#include "services/CameraService.h"
#include "services/RecordingService.h"
#include "utils/MediaComposition.h"
#include "viewmodels/shared/SharedCameraViewModel.h"

#include <QElapsedTimer>
#include <QFileInfo>
#include <QGuiApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QPainter>
#include <QPainterPath>
#include <QProcess>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QTest>

#include <dlfcn.h>

#include <atomic>
#include <cstdio>

#include <qxsdk/qxsdk.h>
#include <qxsdk/qxsdk_test.h>

#include "BenchRun.h"
#include "RecorderTestSupport.h"

namespace {

// The definition below adds to this count and main reads it. It is atomic because the pushes need
// not come from the thread that reads it. The pushes of loopCostPerFrame pass through the same
// counter, but by then main has taken its last reading.
std::atomic<long> g_pushes{0};

} // namespace

// Counts the service's pushes: this definition takes the place of the SDK's for the calls
// made from this program and forwards to the library's own.
extern "C" qxsdk_error_code qxsdk_recorder_push_video_frame(qxsdk_recorder_handle recorder, const qxsdk_image* frame,
                                                            int64_t timestamp_ms)
{
    using Push = qxsdk_error_code (*)(qxsdk_recorder_handle, const qxsdk_image*, int64_t);
    // RTLD_NEXT looks for the symbol after this program in the search order, so it finds the
    // library's function; a plain call by name would come back here and recurse without end. The
    // static keeps the lookup to the first push, so later pushes cost little extra.
    static const Push real = reinterpret_cast<Push>(dlsym(RTLD_NEXT, "qxsdk_recorder_push_video_frame"));
    // Relaxed order is enough since no other data is published through the count. It goes up
    // before the result is known, so a push that the SDK refuses is counted too.
    g_pushes.fetch_add(1, std::memory_order_relaxed);
    return real(recorder, frame, timestamp_ms);
}

namespace {

const QSize k1080p(1920, 1080);
const QSize k4K(3840, 2160);

// An annotation layer of the canvas's kind: 20 free-hand strokes on a transparent layer.
QImage annotationSnapshot(const QSize& size)
{
    QImage layer(size, QImage::Format_ARGB32_Premultiplied);
    // A QImage made from a size has uninitialised pixels, so without this fill the layer would
    // hold noise wherever no stroke passes.
    layer.fill(Qt::transparent);
    QPainter p(&layer);
    p.setRenderHint(QPainter::Antialiasing);
    // The fixed seed gives the same strokes in every run, which keeps the composition cost
    // comparable between runs.
    QRandomGenerator rng(5);
    for (int s = 0; s < 20; ++s) {
        QPainterPath path(QPointF(rng.bounded(size.width()), rng.bounded(size.height())));
        // Each step moves by -30 to 29 pixels on both axes from the last point, so a stroke is a
        // short random walk of 30 segments and may leave the image, where the painter clips it.
        for (int i = 0; i < 30; ++i)
            path.lineTo(path.currentPosition() + QPointF(rng.bounded(60) - 30, rng.bounded(60) - 30));
        // The hue stays within 0 to 359 because bounded() excludes its upper limit.
        p.setPen(QPen(QColor::fromHsv(int(rng.bounded(360)), 200, 220), 10, Qt::SolidLine, Qt::RoundCap));
        p.drawPath(path);
    }
    return layer;
}

// Frames ffprobe decodes and the file's duration.
void countFrames(const QString& file, long* frames, double* seconds)
{
    QProcess p;
    // With -count_frames the whole video stream is decoded, so the count is of frames that can be
    // read back, not of a number stored in the header.
    p.start("ffprobe", {"-v", "error", "-count_frames", "-select_streams", "v:0", "-show_entries",
                        "stream=nb_read_frames:format=duration", "-of", "json", file});
    // No time limit, since decoding a long recording can take more than the default 30 seconds.
    p.waitForFinished(-1);
    // ffprobe writes these values as JSON strings, hence toString() before the conversion to a
    // number. If it gives no usable output, each missing value falls through to 0 and the file
    // counts as having no frames.
    const QJsonObject info = QJsonDocument::fromJson(p.readAllStandardOutput()).object();
    *frames = info.value("streams").toArray().at(0).toObject().value("nb_read_frames").toString().toLong();
    *seconds = info.value("format").toObject().value("duration").toString().toDouble();
}

// The push is contained in the total, so the two must not be added. A value of -1 means that
// nothing was measured.
struct LoopCost
{
    double total = -1; // ms per frame: take, compose, letterbox, convert, push
    double push = -1;  // of which the recorder's push call
};

// The loop's work on one frame, done by hand against a recorder of the frame's size.
LoopCost loopCostPerFrame(const QImage& source, const QImage& snapshot, const QString& file, int frames)
{
    const QSize size = source.size();
    const sdktest::RecordParams params(file, size.width(), size.height());
    qxsdk_recorder_handle recorder = qxsdk_recorder_create(&params.params);
    // When the recorder cannot be created or started, the result keeps its -1 defaults, which main
    // prints as they are.
    if (!recorder || qxsdk_recorder_start(recorder) != QXSDK_OK)
        return {};
    // Nobody else takes this mutex, so the loop measures the price of locking but not of waiting
    // for another thread.
    QMutex lock;
    qint64 busyNs = 0;
    qint64 pushNs = 0;
    QElapsedTimer clock;
    for (int i = 0; i < frames; ++i) {
        clock.start();
        QImage frame;
        {
            QMutexLocker l(&lock); // as the shared camera's frame lock
            // QImage shares its pixels on assignment, so only a reference is taken under the lock;
            // the pixels are copied later, if a step needs to write to them.
            frame = source;
        }
        // A null snapshot leaves composition out, which is how main gets the figure without
        // annotations.
        if (!snapshot.isNull())
            frame = MediaComposition::composite(frame, snapshot);
        frame = MediaComposition::fitFrame(frame, size);
        // The conversion is part of the measured time, but costs something only when the earlier
        // steps leave another format.
        if (frame.format() != QImage::Format_RGB32)
            frame = frame.convertToFormat(QImage::Format_RGB32);
        const qxsdk_image view = sdktest::viewOf(frame);
        // The push is timed within the frame's total by a second reading of the same clock. The
        // frame stays in scope until the push has returned, so the view's source is alive during
        // the call.
        const qint64 beforePush = clock.nsecsElapsed();
        qxsdk_recorder_push_video_frame(recorder, &view, 0);
        busyNs += clock.nsecsElapsed();
        pushNs += clock.nsecsElapsed() - beforePush;
        // This pause stays out of both sums because the clock restarts at the top of the loop. It
        // also sets the least duration: 300 frames take at least 9.9 s.
        QThread::msleep(33); // the encoder works between frames, as in a recording
    }
    qxsdk_recorder_stop(recorder);
    qxsdk_recorder_destroy(recorder);
    // Nanoseconds become milliseconds per frame: 1,500,000,000 ns over 300 frames is 1500 ms / 300
    // = 5 ms.
    return {double(busyNs) / 1e6 / frames, double(pushNs) / 1e6 / frames};
}

// Stands in when the camera has no current frame, and supplies the 4K case. The first fill covers
// the whole image, so no uninitialised pixel is left; at 1080p the light rectangle is 960x810 at
// (480, 135).
QImage syntheticFrame(const QSize& size)
{
    QImage frame(size, QImage::Format_RGB32);
    QPainter p(&frame);
    p.fillRect(frame.rect(), QColor(80, 62, 48));
    p.fillRect(QRect(size.width() / 4, size.height() / 8, size.width() / 2, size.height() * 3 / 4), QColor(236, 234, 228));
    return frame;
}

} // namespace

// The camera must be listed and delivering before any recording starts, and the two recordings run
// before the preview stops. A wait that runs out ends the program with 1, so figures are printed
// only for steps that were reached.
int main(int argc, char** argv)
{
    QGuiApplication app(argc, argv);
    const BenchOptions options(app.arguments());
    const int seconds = options.seconds;
    const int cores = options.cores;
    const int loopFrames = options.frames;
    pinToCores(cores);
    QTemporaryDir dir;
    qxsdk_test_set_system_audio(0);

    CameraService camera;
    SharedCameraViewModel::initialize(&camera);
    SharedCameraViewModel* vm = SharedCameraViewModel::instance();
    // The configuration points into this list, so it must outlive the plug call. Its two numbers
    // form one width and height pair, hence a resolution count of 1.
    const QList<int> sizes{k1080p.width(), k1080p.height()};
    qxsdk_test_camera_config config;
    qxsdk_test_default_camera_config(&config);
    config.id = "bench:cam";
    config.name = "Bench camera";
    config.resolutions = sizes.constData();
    config.resolution_count = 1;
    qxsdk_device_handle device = qxsdk_test_plug_camera(&config);
    vm->refreshDevices();
    // qWaitFor keeps processing events while it waits, so queued signals still arrive; a sleep
    // would block them.
    if (!QTest::qWaitFor([&] { return !vm->deviceList().isEmpty(); }, 15000)) {
        std::printf("the virtual camera was not listed\n");
        return 1;
    }
    vm->setPreviewSize(k1080p);
    vm->setCurrentDeviceIndex(0);
    vm->startPreview();
    // Waiting for a first frame keeps the camera's start-up out of the recording's start latency.
    if (!QTest::qWaitFor([&] { return !vm->currentFrame().isNull(); }, 30000)) {
        std::printf("the virtual camera delivered no frame\n");
        return 1;
    }
    long cameraFrames = 0;
    QObject::connect(vm, &SharedCameraViewModel::frameReceived, [&] { ++cameraFrames; });
    const QImage snapshot = annotationSnapshot(k1080p);
    std::printf("recording benchmark: %dx%d camera frames, 30 fps, MP4, 20-stroke snapshot, %d core(s), %d s\n",
                k1080p.width(), k1080p.height(), cores, seconds);

    // 1. A sustained recording through the service.
    {
        RecordingService service;
        service.setSharedCameraViewModel(vm);
        service.setAnnotationSnapshot(snapshot);
        QElapsedTimer clock;
        // Times are in milliseconds on one clock, and -1 means not yet. An error sets stoppedAt
        // just as a normal stop does, so the waits below end on either one instead of running to
        // their limit.
        qint64 startedAt = -1, stoppedAt = -1;
        QString stoppedPath, error;
        QObject::connect(&service, &RecordingService::recordingStarted, [&] { startedAt = clock.elapsed(); });
        QObject::connect(&service, &RecordingService::recordingStopped, [&](const QString& path) {
            stoppedAt = clock.elapsed();
            stoppedPath = path;
        });
        QObject::connect(&service, &RecordingService::recordingError, [&](const QString& text) {
            stoppedAt = clock.elapsed();
            error = text;
        });
        RecordingParams params;
        params.outputPath = dir.filePath("sustained.mp4");
        // Started just before the request, so startedAt is itself the start latency.
        clock.start();
        service.startRecording(params);
        // The wait also ends on an error; the second test then tells that case from a real start.
        if (!QTest::qWaitFor([&] { return startedAt >= 0 || stoppedAt >= 0; }, 30000) || startedAt < 0) {
            std::printf("recording did not start: %s\n", qPrintable(error));
            return 1;
        }
        // Both counts restart here so that the rates cover the timed wait and not the start-up.
        g_pushes = 0;
        cameraFrames = 0;
        QTest::qWait(seconds * 1000);
        // Read before the stop so that the pushes match the window: 1800 in 60 s is 30.00 a
        // second. The distinct camera frames beside it show how many new pictures there were to
        // push.
        const long pushes = g_pushes.load();
        const long distinct = cameraFrames;
        const qint64 stopAt = clock.elapsed();
        service.stopRecording();
        if (!QTest::qWaitFor([&] { return stoppedAt >= 0; }, 60000)) {
            std::printf("recording did not end\n");
            return 1;
        }
        long frames = 0;
        double fileSeconds = 0;
        countFrames(stoppedPath, &frames, &fileSeconds);
        // Read again after the end, because pushes made between the first reading and the stop are
        // in the file as well.
        const long allPushes = g_pushes.load();
        // A start at 200 ms and a stop at 60,200 ms give 60.0 s, to be held against the file's
        // duration.
        const double recorded = double(stopAt - startedAt) / 1000.0;
        std::printf("start to recordingStarted %lld ms; stop to recordingStopped %lld ms%s\n",
                    static_cast<long long>(startedAt), static_cast<long long>(stoppedAt - stopAt),
                    error.isEmpty() ? "" : qPrintable(" (error: " + error + ")"));
        std::printf("pushed %ld in %d s (%.2f a second), %ld distinct camera frames (%.2f a second)\n", pushes,
                    seconds, double(pushes) / seconds, distinct, double(distinct) / seconds);
        // With 1800 pushes and 1791 decoded frames, 9 are dropped, or 0.50%. The test on allPushes
        // avoids a division by zero.
        std::printf("file: %ld frames of %ld pushed, dropped %ld (%.2f%%); duration %.2f s against %.2f s recorded "
                    "(difference %.2f s)\n",
                    frames, allPushes, allPushes - frames,
                    allPushes ? 100.0 * double(allPushes - frames) / double(allPushes) : 0.0, fileSeconds, recorded,
                    fileSeconds - recorded);
    }

    // 2. Shutdown during a recording.
    {
        RecordingService service;
        service.setSharedCameraViewModel(vm);
        service.setAnnotationSnapshot(snapshot);
        bool started = false;
        QObject::connect(&service, &RecordingService::recordingStarted, [&] { started = true; });
        RecordingParams params;
        params.outputPath = dir.filePath("shutdown.mp4");
        service.startRecording(params);
        // Only recordingStarted is connected here, so an error before the start shows as a timeout
        // after 30 s.
        if (!QTest::qWaitFor([&] { return started; }, 30000)) {
            std::printf("recording did not start\n");
            return 1;
        }
        // Gives the recording some content, so the shutdown has a file in progress to finish.
        QTest::qWait(3000);
        QElapsedTimer clock;
        clock.start();
        service.shutdownAndWait();
        std::printf("shutdownAndWait during a recording %lld ms, file %.1f MB\n", static_cast<long long>(clock.elapsed()),
                    double(QFileInfo(params.outputPath).size()) / 1e6);
    }
    // Comes before the loop measurements so that the preview does not compete with them for the
    // cores.
    vm->stopPreview();

    // 3. The loop's work per frame.
    const QImage frame1080 = vm->currentFrame().isNull() ? syntheticFrame(k1080p) : vm->currentFrame();
    // This run and the next use the same frame and differ only in the snapshot, so their
    // difference is the cost of composition.
    const LoopCost withSnapshot = loopCostPerFrame(frame1080, snapshot, dir.filePath("loop1.mp4"), loopFrames);
    const LoopCost without = loopCostPerFrame(frame1080, QImage(), dir.filePath("loop2.mp4"), loopFrames);
    // Uses a third of the frames, 100 for 300, and lays the 1080p snapshot over a 4K frame.
    const LoopCost at4K = loopCostPerFrame(syntheticFrame(k4K), snapshot, dir.filePath("loop3.mp4"), loopFrames / 3);
    std::printf("loop per frame (of which the push): 1080p with snapshot %.2f ms (%.2f), without %.2f ms (%.2f); "
                "4K with snapshot %.2f ms (%.2f)\n",
                withSnapshot.total, withSnapshot.push, without.total, without.push, at4K.total, at4K.push);

    // The view model was initialised with a pointer to the local CameraService, so it is destroyed
    // while that object still exists.
    SharedCameraViewModel::destroy();
    qxsdk_test_unplug_camera(device);
    return 0;
}
