// Camera SDK costs per frame: MJPEG decoding and YUYV conversion (the V4L2 path), virtual
// frame generation, at 1080p and 4K; then the virtual camera's CPU use while it delivers
// 1080p at 30 fps, and the time of one diagnostics probe.

#include "qxsdk/qxsdk.h"
#include "qxsdk/qxsdk_test.h"
#include "core/PixelOps.h"
#include "v4l2/FrameConverter.h"
#include "virtual/VirtualScene.h"

#include <benchmark/benchmark.h>
#include <linux/videodev2.h>
#include <turbojpeg.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <thread>
#include <unistd.h>
#include <vector>

using namespace qxsdk;

namespace {

// Four bytes per pixel without row padding, the layout the encoders below rely on. The cast makes
// the whole product size_t, so a large size does not overflow int.
std::vector<uint8_t> scene(int w, int h)
{
    std::vector<uint8_t> bgrx(size_t(w) * h * 4);
    virtualscene::renderDesk(w, h, bgrx.data(), w * 4);
    return bgrx;
}

// The scene as a camera would send it: MJPEG 4:2:2 at quality 85.
std::vector<uint8_t> mjpegOf(int w, int h)
{
    const auto bgrx = scene(w, h);
    tjhandle tj = tjInitCompress();
    unsigned char* jpeg = nullptr;
    unsigned long size = 0;
    // With a null buffer and no flags the library allocates the JPEG itself, so it must be
    // released with tjFree and not with free or delete. The bytes are copied into the vector
    // before that.
    tjCompress2(tj, bgrx.data(), w, w * 4, h, TJPF_BGRX, &jpeg, &size, TJSAMP_422, 85, 0);
    std::vector<uint8_t> out(jpeg, jpeg + size);
    tjFree(jpeg);
    tjDestroy(tj);
    return out;
}

// YUYV packs two pixels in four bytes, so 8 bytes of BGRX become 4 and the width must be even.
// Both pixels keep their own luma, while the chroma is taken from the first one alone, which is
// enough for test input.
std::vector<uint8_t> yuyvOf(int w, int h)
{
    const auto bgrx = scene(w, h);
    std::vector<uint8_t> out(size_t(w) * h * 2);
    for (size_t i = 0, o = 0; i < bgrx.size(); i += 8, o += 4) {
        auto y = [&](size_t p) {
            // Integer video-range luma: black gives 16, and white gives 16 + 220 * 255 / 256 = 16
            // + 219 = 235, so the result fits a byte.
            return uint8_t(16 + (66 * bgrx[p + 2] + 129 * bgrx[p + 1] + 25 * bgrx[p]) / 256);
        };
        const int b = bgrx[i], g = bgrx[i + 1], r = bgrx[i + 2];
        out[o] = y(i);
        // The chroma weights add up to zero, so any grey gives 128. Pure blue gives 128 + 112 *
        // 255 / 256 = 128 + 111 = 239 here.
        out[o + 1] = uint8_t(128 + (-38 * r - 74 * g + 112 * b) / 256);
        out[o + 2] = y(i + 4);
        out[o + 3] = uint8_t(128 + (112 * r - 94 * g - 18 * b) / 256);
    }
    return out;
}

// Source, converter and destination are prepared before the loop, so only the conversion is timed
// and the same input is converted in each iteration.
void convertBench(benchmark::State& state, uint32_t fourcc)
{
    const int w = int(state.range(0)), h = int(state.range(1));
    // Anything other than MJPEG is treated as YUYV, so another format needs its own branch here.
    const auto src = fourcc == V4L2_PIX_FMT_MJPEG ? mjpegOf(w, h) : yuyvOf(w, h);
    v4l2::FrameConverter converter;
    converter.configure(fourcc, w, h, 0);
    std::vector<uint8_t> dst(size_t(w) * h * 4);
    for (auto _ : state) {
        // A failed conversion marks the benchmark as an error, so a fast failure is not reported
        // as a good time.
        if (converter.convert(src.data(), src.size(), dst.data(), w * 4) != QXSDK_OK)
            state.SkipWithError("conversion failed");
        // Makes the output count as used, so the compiler cannot drop the work that produced it.
        benchmark::DoNotOptimize(dst.data());
    }
    // kIsRate divides the iterations by the measured time: 100 frames in 0.5 s show as 200 fps.
    state.counters["fps"] = benchmark::Counter(double(state.iterations()), benchmark::Counter::kIsRate);
}

void BM_MjpegDecode(benchmark::State& state) { convertBench(state, V4L2_PIX_FMT_MJPEG); }
void BM_YuyvConvert(benchmark::State& state) { convertBench(state, V4L2_PIX_FMT_YUYV); }

// What the virtual camera does per frame: copy the painted scene, draw the moving element.
void BM_VirtualFrame(benchmark::State& state)
{
    const int w = int(state.range(0)), h = int(state.range(1));
    const auto base = scene(w, h);
    std::vector<uint8_t> frame(base.size());
    long long index = 0;
    for (auto _ : state) {
        // Copying the whole frame also wipes the marker of the previous iteration, so the base
        // must stay unmarked.
        std::memcpy(frame.data(), base.data(), base.size());
        virtualscene::drawMovingMarker(frame.data(), w, h, w * 4, index++);
        benchmark::DoNotOptimize(frame.data());
    }
}

// The same with brightness or contrast away from their defaults (a lookup per byte).
void BM_VirtualFrameAdjusted(benchmark::State& state)
{
    const int w = int(state.range(0)), h = int(state.range(1));
    const auto base = scene(w, h);
    std::vector<uint8_t> frame(base.size());
    uint8_t lut[256];
    // Adds 30 and stops at 255: 200 becomes 230 and 240 becomes 255. Without the limit 240 would
    // wrap round to 14 in the byte.
    for (int i = 0; i < 256; ++i)
        lut[i] = uint8_t(std::min(255, i + 30));
    long long index = 0;
    for (auto _ : state) {
        // Reads the base and writes the frame, so it takes the place of the memcpy in
        // BM_VirtualFrame; the difference between the two is the price of the table.
        applyLutBgrx(base.data(), w * 4, frame.data(), w * 4, w, h, lut);
        virtualscene::drawMovingMarker(frame.data(), w, h, w * 4, index++);
        benchmark::DoNotOptimize(frame.data());
    }
}

// Painting the scene once when a preview starts at a new size.
void BM_VirtualScenePaint(benchmark::State& state)
{
    const int w = int(state.range(0)), h = int(state.range(1));
    std::vector<uint8_t> frame(size_t(w) * h * 4);
    for (auto _ : state) {
        virtualscene::renderDesk(w, h, frame.data(), w * 4);
        benchmark::DoNotOptimize(frame.data());
    }
}

// Each Args pair arrives as range(0) for the width and range(1) for the height. The second size
// has four times the pixels of the first, so a time that grows more than fourfold points at
// something beyond pixel count.
void sizes(benchmark::internal::Benchmark* b)
{
    b->Args({1920, 1080})->Args({3840, 2160})->Unit(benchmark::kMillisecond);
}

BENCHMARK(BM_MjpegDecode)->Apply(sizes);
BENCHMARK(BM_YuyvConvert)->Apply(sizes);
BENCHMARK(BM_VirtualFrame)->Apply(sizes);
BENCHMARK(BM_VirtualFrameAdjusted)->Apply(sizes);
BENCHMARK(BM_VirtualScenePaint)->Apply(sizes);

// Counts the CPU time of all the process's threads, so work done on the SDK's own threads is
// included.
double processCpuSeconds()
{
    timespec ts{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &ts);
    return ts.tv_sec + ts.tv_nsec / 1e9;
}

// Runs the virtual camera at 1080p for a few seconds through the public API.
void virtualCameraLoad()
{
    // Atomic because the callback may run on another thread. The preview holds a pointer to this
    // local, so it has to be stopped before the function returns.
    std::atomic<int> frames{0};
    // The backend is chosen before initialisation, here and in probeTime.
    qxsdk_test_set_backends("virtual");
    qxsdk_initialize();
    qxsdk_test_camera_config config;
    qxsdk_test_default_camera_config(&config);
    config.id = "bench:1";
    qxsdk_device_handle cam = qxsdk_test_plug_camera(&config);
    qxsdk_open_device(cam);
    // A lambda without captures converts to the plain function pointer a C API takes, so the
    // counter travels through the user pointer.
    auto callback = [](qxsdk_image*, void* user) { ++*static_cast<std::atomic<int>*>(user); };
    qxsdk_start_preview(cam, 1920, 1080, callback, &frames);
    std::this_thread::sleep_for(std::chrono::milliseconds(500)); // past the scene painting
    const int f0 = frames.load();
    const double cpu0 = processCpuSeconds();
    const auto t0 = std::chrono::steady_clock::now();
    std::this_thread::sleep_for(std::chrono::seconds(3));
    const double cpu = processCpuSeconds() - cpu0;
    // The sleep may overrun, so both figures use the measured time: 90 frames in 3.0 s are 30.0
    // fps, and 0.15 s of CPU is 5.0%. With several busy threads the share can pass 100%.
    const double wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
    const int delivered = frames.load() - f0;
    qxsdk_stop_preview(cam);
    std::printf("virtual camera 1080p: %.1f fps delivered, %.1f%% of one core\n", delivered / wall,
                100.0 * cpu / wall);
    qxsdk_uninitialize();
    qxsdk_test_reset();
}

// A device tree with 8 video nodes (4 cameras with a metadata node each).
void probeTime()
{
    namespace fs = std::filesystem;
    // The process id keeps two runs at the same time from writing to the same tree.
    const fs::path root = fs::temp_directory_path() / ("qxsdk-bench-" + std::to_string(::getpid()));
    // Creates the parent directories first, since an ofstream does not, and ends the text with a
    // newline as sysfs attributes do.
    auto write = [](const fs::path& p, const std::string& text) {
        fs::create_directories(p.parent_path());
        std::ofstream(p) << text << "\n";
    };
    for (int cam = 0; cam < 4; ++cam) {
        const fs::path dev = root / "sys/devices/pci0000:00/0000:00:14.0/usb1" / ("1-" + std::to_string(cam + 1));
        write(dev / "idVendor", "046d");
        write(dev / "idProduct", "08" + std::to_string(10 + cam));
        write(dev / "serial", "SN" + std::to_string(cam));
        write(dev / "product", "Bench Camera");
        for (int k = 0; k < 2; ++k) {
            // Numbers the nodes without gaps or repeats: camera 3 gets 6 and 7. The same number
            // goes into the directory name, the dev attribute and the udev file name, which must
            // agree.
            const int n = cam * 2 + k;
            const fs::path node = dev / ("1-" + std::to_string(cam + 1) + ":1.0") / "video4linux" / ("video" + std::to_string(n));
            write(node / "name", "Bench Camera");
            write(node / "index", std::to_string(k));
            write(node / "dev", "81:" + std::to_string(n));
            fs::create_directories(root / "sys/class/video4linux");
            // As in a real sysfs, the class entry is a link to the device's directory, so
            // following it leads up to the USB attributes written above.
            fs::create_directory_symlink(node, root / "sys/class/video4linux" / ("video" + std::to_string(n)));
            // Only the first node of each camera has the capture capability; the second plays the
            // metadata node.
            write(root / "udev" / ("c81:" + std::to_string(n)), k == 0 ? "E:ID_V4L_CAPABILITIES=:capture:" : "E:ID_V4L_CAPABILITIES=:");
        }
    }
    qxsdk_test_set_backends("virtual");
    qxsdk_initialize();
    // The temporary paths live until the end of this statement, so their c_str() pointers are
    // valid only during the call.
    qxsdk_test_set_sysfs_root((root / "sys").c_str(), (root / "udev").c_str());
    std::vector<qxsdk_probe_device_info> entries(16);
    // The version is filled in by the caller before the entries are passed to the probe.
    for (auto& e : entries)
        e.version = QXSDK_PROBE_VERSION;
    const int runs = 200;
    const auto t0 = std::chrono::steady_clock::now();
    int found = 0;
    // One run is a pair of calls, a count without a buffer and then a fill, so the printed time
    // covers both.
    for (int i = 0; i < runs; ++i) {
        found = qxsdk_diagnose_devices(nullptr, 0);
        qxsdk_diagnose_devices(entries.data(), int(entries.size()));
    }
    const double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count() / runs;
    std::printf("diagnostics probe (count + fill, %d nodes): %.3f ms\n", found, ms);
    // Nulls take the made-up tree away again. The second measurement makes only the fill call per
    // run, so the two times are not directly comparable.
    qxsdk_test_set_sysfs_root(nullptr, nullptr);
    const auto t1 = std::chrono::steady_clock::now();
    for (int i = 0; i < runs; ++i)
        qxsdk_diagnose_devices(entries.data(), int(entries.size()));
    std::printf("diagnostics probe on this machine's /sys: %.3f ms\n",
                std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t1).count() / runs);
    qxsdk_uninitialize();
    qxsdk_test_reset();
    // Comes after the SDK has been shut down, so nothing is still reading the tree. remove_all
    // deletes the links themselves and does not follow them.
    fs::remove_all(root);
}

} // namespace

// The last two measurements are not registered benchmarks: they run once after the others,
// whatever filter is given on the command line. Each initialises and resets the SDK for itself.
int main(int argc, char** argv)
{
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    virtualCameraLoad();
    probeTime();
    return 0;
}
