// The shared camera view model and the materials list: frame intake per 4K frame, frame reads
// from another thread while frames arrive, the longest frame-lock hold (freeze copy, software
// turn), time to the first frame after a start and after a camera switch, placeholders with a
// 4K frame and the newest-first query over 5,000 files.
#include "BenchRun.h"

#include "services/CameraService.h"
#include "utils/FrameRotation.h"
#include "viewmodels/shared/ImageListViewModel.h"
#include "viewmodels/shared/SharedCameraViewModel.h"

#include <qxsdk/qxsdk_test.h>

#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QGuiApplication>
#include <QTemporaryDir>
#include <QTimer>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <atomic>
#include <functional>
#include <cstdlib>
#include <memory>
#include <thread>
#include <vector>

namespace {

qxsdk_device_handle plug(const char* id, bool manualFrames)
{
    qxsdk_test_camera_config config;
    qxsdk_test_default_camera_config(&config);
    config.id = id;
    config.name = id;
    config.manual_frames = manualFrames ? 1 : 0;
    return qxsdk_test_plug_camera(&config);
}

// A camera service and the view model with a running preview of `count` virtual cameras.
struct CameraRig
{
    std::unique_ptr<CameraService> service;
    SharedCameraViewModel* vm = nullptr;
    std::vector<qxsdk_device_handle> devices;

    CameraRig(int count, bool manualFrames, QSize size = QSize(1920, 1080))
    {
        service = std::make_unique<CameraService>();
        for (int i = 0; i < count; ++i)
            devices.push_back(plug(i == 0 ? "bench:a" : "bench:b", manualFrames));
        SharedCameraViewModel::initialize(service.get());
        vm = SharedCameraViewModel::instance();
        vm->refreshDevices();
        vm->setPreviewSize(size);
        vm->setCurrentDeviceIndex(0);
    }
    ~CameraRig()
    {
        SharedCameraViewModel::destroy();
        for (qxsdk_device_handle device : devices)
            qxsdk_test_unplug_camera(device);
        service.reset();
    }
    bool run()
    {
        vm->startPreview();
        return waitFor([this] { return vm->isPreviewRunning(); });
    }
};

QImage frame4K()
{
    QImage image(3840, 2160, QImage::Format_RGB32);
    image.fill(Qt::darkCyan);
    setImageFrameRotation(image, 0);
    return image;
}

void BM_OnFrameReceived4K(benchmark::State& state)
{
    CameraRig rig(1, true);
    if (!rig.run())
        std::abort();
    const QImage frames[2] = {frame4K(), frame4K()};
    int i = 0;
    for (auto _ : state)
        rig.vm->onFrameReceived(frames[i++ & 1]);
}
BENCHMARK(BM_OnFrameReceived4K)->Unit(benchmark::kMicrosecond);

// The recorder thread's read while the GUI thread takes frames; median and worst reported.
void BM_CurrentFrameSafeWhileFramesArrive(benchmark::State& state)
{
    CameraRig rig(1, true);
    if (!rig.run())
        std::abort();
    const QImage frames[2] = {frame4K(), frame4K()};
    std::atomic<bool> stop{false};
    std::vector<qint64> samples;
    samples.reserve(1 << 20);
    std::thread reader([&] {
        QElapsedTimer clock;
        while (!stop.load() && samples.size() < samples.capacity()) {
            clock.start();
            QImage image = rig.vm->currentFrameSafe();
            samples.push_back(clock.nsecsElapsed());
            benchmark::DoNotOptimize(image);
        }
    });
    int i = 0;
    for (auto _ : state)
        rig.vm->onFrameReceived(frames[i++ & 1]);
    stop = true;
    reader.join();
    std::sort(samples.begin(), samples.end());
    if (!samples.empty()) {
        state.counters["read_median_us"] = double(samples[samples.size() / 2]) / 1000.0;
        state.counters["read_p99_us"] = double(samples[samples.size() * 99 / 100]) / 1000.0;
    }
}
BENCHMARK(BM_CurrentFrameSafeWhileFramesArrive)->Unit(benchmark::kMicrosecond);

// Freezes and quarter turns at 4K while the recorder thread reads frames: the longest and the
// median wait of a read (which covers any hold of the frame lock), and the time of the calls.
void BM_LongestFrameLockHold4K(benchmark::State& state)
{
    CameraRig rig(1, true);
    if (!rig.run())
        std::abort();
    std::atomic<bool> stop{false};
    std::vector<qint64> reads;
    reads.reserve(1 << 22);
    std::thread reader([&] {
        QElapsedTimer clock;
        while (!stop.load() && reads.size() < reads.capacity()) {
            clock.start();
            QImage image = rig.vm->currentFrameSafe();
            reads.push_back(clock.nsecsElapsed());
            benchmark::DoNotOptimize(image);
        }
    });
    std::vector<qint64> freezes;
    std::vector<qint64> turns;
    int turn = 0;
    for (auto _ : state) {
        QImage frame = frame4K();
        setImageFrameRotation(frame, rig.vm->frameRotation());
        rig.vm->onFrameReceived(frame);
        QElapsedTimer clock;
        clock.start();
        rig.vm->pauseFrames();
        freezes.push_back(clock.nsecsElapsed());
        rig.vm->resumeFrames();
        turn = (turn + 90) % 360;
        clock.start();
        if (!rig.vm->setFrameRotation(turn))
            std::abort();
        turns.push_back(clock.nsecsElapsed());
    }
    stop = true;
    reader.join();
    std::sort(reads.begin(), reads.end());
    std::sort(freezes.begin(), freezes.end());
    std::sort(turns.begin(), turns.end());
    state.counters["read_wait_max_ms"] = double(reads.back()) / 1e6;
    state.counters["read_wait_median_us"] = double(reads[reads.size() / 2]) / 1e3;
    state.counters["freeze_call_median_ms"] = double(freezes[freezes.size() / 2]) / 1e6;
    state.counters["turn_call_median_ms"] = double(turns[turns.size() / 2]) / 1e6;
}
BENCHMARK(BM_LongestFrameLockHold4K)->Unit(benchmark::kMillisecond)->Iterations(20);

// Seconds from `action` to the first non-null frame the view model hands on.
double secondsToFirstFrame(SharedCameraViewModel* vm, const std::function<void()>& action)
{
    bool got = false;
    QMetaObject::Connection c = QObject::connect(vm, &SharedCameraViewModel::frameReceived,
                                                 [&got](const QImage& f) { got = got || !f.isNull(); });
    QElapsedTimer clock;
    clock.start();
    action();
    if (!waitFor([&got] { return got; }))
        std::abort();
    const double seconds = double(clock.nsecsElapsed()) / 1e9;
    QObject::disconnect(c);
    return seconds;
}

// Virtual camera at 1080p: start to the first frame handed on.
void BM_StartToFirstFrame1080p(benchmark::State& state)
{
    CameraRig rig(1, false);
    for (auto _ : state) {
        state.SetIterationTime(secondsToFirstFrame(rig.vm, [&rig] { rig.vm->startPreview(); }));
        rig.vm->stopPreview();
        waitFor([&rig] { return !rig.vm->isPreviewStarting(); });
    }
}
BENCHMARK(BM_StartToFirstFrame1080p)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(10);

// A switch between two running cameras to the new camera's first frame.
void BM_SwitchToFirstFrame1080p(benchmark::State& state)
{
    CameraRig rig(2, false);
    if (!rig.run())
        std::abort();
    int target = 1;
    for (auto _ : state) {
        QCoreApplication::processEvents(); // frames of the old camera already queued go first
        state.SetIterationTime(secondsToFirstFrame(rig.vm, [&rig, target] {
            rig.vm->setCurrentDeviceIndex(target);
            rig.vm->startPreview();
        }));
        waitFor([&rig] { return rig.vm->isPreviewRunning(); });
        target = 1 - target;
    }
}
BENCHMARK(BM_SwitchToFirstFrame1080p)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(10);

void BM_AddLoadingPlaceholder4K(benchmark::State& state)
{
    ImageListViewModel list;
    const QImage frame = frame4K();
    for (auto _ : state) {
        list.addLoadingPlaceholder(frame);
        if (list.count() >= 500) {
            state.PauseTiming();
            list.clear();
            state.ResumeTiming();
        }
    }
}
BENCHMARK(BM_AddLoadingPlaceholder4K)->Unit(benchmark::kMillisecond);

void BM_RecentMaterials5000Files(benchmark::State& state)
{
    QTemporaryDir dir;
    ImageListViewModel list;
    for (int i = 0; i < 5000; ++i) {
        const QString path = dir.filePath(QStringLiteral("material-%1.png").arg(i));
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly))
            std::abort();
        file.write("x");
        file.close();
        list.addImage(QImage(), path);
    }
    for (auto _ : state)
        benchmark::DoNotOptimize(list.recentMaterials(6));
}
BENCHMARK(BM_RecentMaterials5000Files)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    qputenv("QXSDK_BACKENDS", "virtual");
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("QT_LOGGING_RULES", "*.debug=false;*.info=false;*.warning=false");
    QGuiApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
