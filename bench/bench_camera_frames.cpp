// Cost of the camera service's frame callback per frame (copy into the ring, turn, tag,
// throttle), the allocations it makes per frame once running, and how many frames a second
// it hands on to the GUI thread.
#include "services/CameraService.h"
#include "utils/FrameRotation.h"

#include <qxsdk/qxsdk_test.h>

#include <QGuiApplication>

#include <benchmark/benchmark.h>

#include <atomic>
#include <cstdlib>
#include <memory>
#include <vector>

// Every heap allocation of the process is counted (glibc's own functions do the work).
extern "C" {
// The replacements below call these names because calling malloc or free from inside them would
// recurse.
void* __libc_malloc(size_t);
void* __libc_calloc(size_t, size_t);
void* __libc_realloc(void*, size_t);
void* __libc_memalign(size_t, size_t);
void __libc_free(void*);
}
// Constant-initialised, so allocations made before main() are counted too. Relaxed order is enough
// because the counter guards no other data.
static std::atomic<long long> g_allocations{0};
extern "C" void* malloc(size_t n)
{
    g_allocations.fetch_add(1, std::memory_order_relaxed);
    return __libc_malloc(n);
}
extern "C" void* calloc(size_t a, size_t b)
{
    g_allocations.fetch_add(1, std::memory_order_relaxed);
    return __libc_calloc(a, b);
}
// Counts as one allocation per call, even when the block is resized in place.
extern "C" void* realloc(void* p, size_t n)
{
    g_allocations.fetch_add(1, std::memory_order_relaxed);
    return __libc_realloc(p, n);
}
extern "C" int posix_memalign(void** out, size_t alignment, size_t n)
{
    g_allocations.fetch_add(1, std::memory_order_relaxed);
    *out = __libc_memalign(alignment, n);
    // posix_memalign reports failure through its return value, so a null block becomes a nonzero
    // result.
    return *out ? 0 : 12;
}
extern "C" void* aligned_alloc(size_t alignment, size_t n)
{
    g_allocations.fetch_add(1, std::memory_order_relaxed);
    return __libc_memalign(alignment, n);
}
// Frees are not counted: the counter is a number of allocation calls, not of live blocks.
extern "C" void free(void* p)
{
    __libc_free(p);
}

namespace {

// A camera service previewing a virtual camera, plus one prepared frame that is passed to the
// service's callback again and again.
struct Rig
{
    std::unique_ptr<CameraService> camera;
    qxsdk_device_handle device = nullptr;
    std::vector<uint8_t> pixels;
    qxsdk_image record{};
    // Atomic because the direct connection runs the counting lambda on whichever thread emits the
    // signal.
    std::atomic<long long> handedOn{0};
    QImage held; // what a consumer keeps, as the shared camera view model does

    Rig(int width, int height, int rotation, bool consumerHolds)
    {
        camera = std::make_unique<CameraService>();
        qxsdk_test_camera_config config;
        qxsdk_test_default_camera_config(&config);
        config.id = "bench:cam";
        config.name = "Bench";
        config.manual_frames = 1;
        device = qxsdk_test_plug_camera(&config);
        // Each step depends on the one before, and a rig without a running preview would give
        // meaningless figures, so any failure ends the process. The 640 x 480 requested here is
        // independent of the measured frame size, which comes from record.
        if (!device || !camera->openDevice(0, false) || !camera->setFrameRotation(rotation)
            || !camera->startPreview(640, 480))
            std::abort();
        QObject::connect(camera.get(), &CameraService::frameReceived, camera.get(),
                         [this, consumerHolds](const QImage& frame) {
                             handedOn.fetch_add(1, std::memory_order_relaxed);
                             if (consumerHolds)
                                 held = frame;
                         },
                         Qt::DirectConnection);
        // The cast makes the whole product size_t. A 3840 x 2160 frame takes 33,177,600 bytes.
        // record points into this vector, so it must not be resized afterwards.
        pixels.assign(size_t(width) * height * 4, 0x80);
        record.data = pixels.data();
        record.width = width;
        record.height = height;
        record.bytes_per_pixel = 4;
        record.size = int(pixels.size());
        record.pixel_format = QXSDK_PIXEL_FORMAT_BGRX32;
        record.stride = width * 4;
    }
    ~Rig()
    {
        // The preview stops before its camera is unplugged, and the held image lets go of its
        // pixel data before the service is destroyed.
        camera->stopPreview();
        qxsdk_test_unplug_camera(device);
        held = QImage();
        camera.reset();
    }
    // Calls the callback directly on the benchmark thread, so the timing covers the callback and
    // the directly connected lambda, with no wait for a camera.
    void frame() { CameraService::frameCallback(&record, camera.get()); }
};

void BM_FrameCallback(benchmark::State& state)
{
    const int width = int(state.range(0));
    const int height = int(state.range(1));
    const int rotation = int(state.range(2));
    const bool consumerHolds = state.range(3) != 0;
    Rig rig(width, height, rotation, consumerHolds);
    for (int i = 0; i < 6; ++i) // fill the ring
        rig.frame();
    // Both baselines are read after the warm-up frames, which keeps set-up allocations and early
    // deliveries out of the results.
    const long long allocationsBefore = g_allocations.load();
    const long long handedBefore = rig.handedOn.load();
    for (auto _ : state)
        rig.frame();
    // Divided by the iteration count: 600 allocations over 300 frames show as 2. The count is
    // process-wide, so other threads' allocations are included.
    state.counters["allocs_per_frame"] =
        benchmark::Counter(double(g_allocations.load() - allocationsBefore), benchmark::Counter::kAvgIterations);
    // Divided by elapsed time: 60 images in 2 seconds show as 30. Frames are pushed back to back,
    // so this is not a camera's frame rate.
    state.counters["handed_on_per_s"] =
        benchmark::Counter(double(rig.handedOn.load() - handedBefore), benchmark::Counter::kIsRate);
    state.SetLabel(QStringLiteral("%1x%2 rot %3%4")
                       .arg(width)
                       .arg(height)
                       .arg(rotation)
                       .arg(consumerHolds ? " consumer holds" : "")
                       .toStdString());
}

} // namespace

// Arguments are width, height, rotation and whether the consumer keeps the last image. Wall-clock
// time drives both the run length and the per-second rate.
BENCHMARK(BM_FrameCallback)
    ->Args({1920, 1080, 0, 0})
    ->Args({1920, 1080, 90, 0})
    ->Args({3840, 2160, 0, 0})
    ->Args({3840, 2160, 90, 0})
    ->Args({1920, 1080, 0, 1})
    ->Args({3840, 2160, 90, 1})
    ->Unit(benchmark::kMillisecond)
    ->MinTime(2.0)
    ->UseRealTime();

int main(int argc, char** argv)
{
    // Set before any rig exists, since each rig opens device 0 and expects its virtual camera
    // there.
    qputenv("QXSDK_BACKENDS", "virtual");
    QGuiApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
