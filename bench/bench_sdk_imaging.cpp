// The SDK's image algorithms through the C API, each beside a plain baseline in the same run:
// document detection at 1600x900 against a plain Canny + contours pipeline, and the 4K crop,
// binarisation and bleaching against the single OpenCV call at their heart.

#include <benchmark/benchmark.h>

#include <QGuiApplication>

#include <opencv2/imgproc.hpp>

#include <qxsdk/qxsdk.h>

#include "SdkImageFixtures.h"

namespace {

// Draws each size once and keeps it, so the benchmarks of one size share an image and drawing
// stays out of their timed loops. References remain valid when another size is added, because a
// std::map does not move its elements.
const sdktest::Scene& scene(const QSize& size)
{
    static std::map<std::pair<int, int>, sdktest::Scene> scenes;
    auto& s = scenes[{size.width(), size.height()}];
    // A new map entry holds a null image, which marks a scene not drawn yet.
    if (s.image.isNull()) {
        // The corners are fractions of the size, clockwise from the top left, so the page keeps
        // its shape at any size of the same proportions: at 1600x900 the first is (432, 135) and
        // the third (1328, 783).
        const QPolygonF quad({QPointF(size.width() * 0.27, size.height() * 0.15), QPointF(size.width() * 0.74, size.height() * 0.19),
                              QPointF(size.width() * 0.83, size.height() * 0.87), QPointF(size.width() * 0.16, size.height() * 0.83)});
        s = sdktest::pageOnDesk(size, quad, true, 21);
    }
    return s;
}

cv::Mat matOf(const QImage& img)
{
    // Wraps the pixels without copying, so the image must outlive the Mat and have four bytes per
    // pixel. The const_cast only satisfies the constructor; the callers use the Mat as input. The
    // row length comes from the image because rows may be padded.
    return cv::Mat(img.height(), img.width(), CV_8UC4, const_cast<uchar*>(img.constBits()), size_t(img.bytesPerLine()));
}

void BM_DetectSdk_1600x900(benchmark::State& state)
{
    const QImage& img = scene(QSize(1600, 900)).image;
    const qxsdk_image view = sdktest::viewOf(img);
    qxsdk_rect_detect_config config;
    qxsdk_create_default_rect_detect_config(&config);
    config.refine_corners = 1;
    config.order_clockwise = 1;
    int found = 0;
    for (auto _ : state) {
        qxsdk_detection_result* r = qxsdk_detect_rects(&view, &config);
        // A null result is recorded as -1, which tells a failed call from one that found nothing.
        // The counter shows the last iteration's value.
        found = r ? r->count : -1;
        qxsdk_free_detection_result(r);
    }
    state.counters["found"] = found;
}
BENCHMARK(BM_DetectSdk_1600x900)->Unit(benchmark::kMillisecond);

// The textbook pipeline: grey, blur, Canny, contours, polygon approximation, largest quad.
void BM_DetectPlainCannyContours_1600x900(benchmark::State& state)
{
    const cv::Mat src = matOf(scene(QSize(1600, 900)).image);
    int found = 0;
    for (auto _ : state) {
        cv::Mat gray, blurred, edges;
        cv::cvtColor(src, gray, cv::COLOR_BGRA2GRAY);
        cv::GaussianBlur(gray, blurred, cv::Size(5, 5), 0);
        cv::Canny(blurred, edges, 50, 150);
        std::vector<std::vector<cv::Point>> contours;
        cv::findContours(edges, contours, cv::RETR_LIST, cv::CHAIN_APPROX_SIMPLE);
        double best = 0;
        for (const auto& c : contours) {
            std::vector<cv::Point> approx;
            // The tolerance grows with the outline: 2% of a 3000 pixel perimeter lets the polygon
            // stray 60 pixels, enough to reduce a slightly ragged page edge to four corners.
            cv::approxPolyDP(c, approx, 0.02 * cv::arcLength(c, true), true);
            const double area = std::abs(cv::contourArea(approx));
            // Only convex four-cornered shapes compete, and the largest wins.
            if (approx.size() == 4 && cv::isContourConvex(approx) && area > best)
                best = area;
        }
        // This is 1 or 0 for the largest quad, while the SDK's counter is the number of results,
        // so the two need not be equal.
        found = best > 0 ? 1 : 0;
        benchmark::DoNotOptimize(best);
    }
    state.counters["found"] = found;
}
BENCHMARK(BM_DetectPlainCannyContours_1600x900)->Unit(benchmark::kMillisecond);

void BM_CropSdk_4K(benchmark::State& state)
{
    const sdktest::Scene& s = scene(QSize(3840, 2160));
    const qxsdk_image view = sdktest::viewOf(s.image);
    const QPolygonF& q = s.page;
    for (auto _ : state) {
        qxsdk_image* out = qxsdk_crop_perspective(&view, q[0].x(), q[0].y(), q[1].x(), q[1].y(), q[2].x(), q[2].y(),
                                                  q[3].x(), q[3].y(), 0, 0);
        benchmark::DoNotOptimize(out);
        // Freed in the same iteration, so memory does not grow with the iteration count and the
        // release is part of the time.
        qxsdk_free_image(out);
    }
}
// The default clock is the CPU time of the main thread and would miss work handed to other
// threads. Wall time is used for the 4K pairs, so both sides are measured alike.
BENCHMARK(BM_CropSdk_4K)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_CropPlainWarp_4K(benchmark::State& state)
{
    const sdktest::Scene& s = scene(QSize(3840, 2160));
    const cv::Mat src = matOf(s.image);
    const QPolygonF& q = s.page;
    const cv::Point2f from[4] = {{float(q[0].x()), float(q[0].y())}, {float(q[1].x()), float(q[1].y())},
                                 {float(q[2].x()), float(q[2].y())}, {float(q[3].x()), float(q[3].y())}};
    // The target takes the longer of two opposite sides, so neither loses detail: a top edge of
    // 1807 and a bottom edge of 2574 pixels give a width of 2574.
    const float w = float(std::max(QLineF(q[0], q[1]).length(), QLineF(q[3], q[2]).length()));
    const float h = float(std::max(QLineF(q[0], q[3]).length(), QLineF(q[1], q[2]).length()));
    // The last pixel has index w - 1, so the corners map onto the outermost pixels. Their order
    // must match the source corners above, or the page comes out turned or mirrored.
    const cv::Point2f to[4] = {{0, 0}, {w - 1, 0}, {w - 1, h - 1}, {0, h - 1}};
    // Computed once outside the loop, so the baseline times the warp alone.
    const cv::Mat m = cv::getPerspectiveTransform(from, to);
    for (auto _ : state) {
        cv::Mat out;
        cv::warpPerspective(src, out, m, cv::Size(int(w), int(h)));
        benchmark::DoNotOptimize(out.data);
    }
}
BENCHMARK(BM_CropPlainWarp_4K)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_BinarySdk_4K(benchmark::State& state)
{
    // scene() returns a reference into its cache, so the pixels behind the view stay alive after
    // this statement.
    const qxsdk_image view = sdktest::viewOf(scene(QSize(3840, 2160)).image);
    for (auto _ : state) {
        qxsdk_image* out = qxsdk_to_binary(&view, nullptr);
        benchmark::DoNotOptimize(out);
        qxsdk_free_image(out);
    }
}
BENCHMARK(BM_BinarySdk_4K)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_BinaryPlainAdaptive_4K(benchmark::State& state)
{
    const cv::Mat src = matOf(scene(QSize(3840, 2160)).image);
    for (auto _ : state) {
        cv::Mat gray, out;
        cv::cvtColor(src, gray, cv::COLOR_BGRA2GRAY);
        // Each pixel is compared with the mean of its 31x31 surroundings less 10: around a mean of
        // 200, values above 190 turn white and the rest black. The window size must be odd.
        cv::adaptiveThreshold(gray, out, 255, cv::ADAPTIVE_THRESH_MEAN_C, cv::THRESH_BINARY, 31, 10);
        benchmark::DoNotOptimize(out.data);
    }
}
BENCHMARK(BM_BinaryPlainAdaptive_4K)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_BleachSdk_4K(benchmark::State& state)
{
    const qxsdk_image view = sdktest::viewOf(scene(QSize(3840, 2160)).image);
    qxsdk_bleach_config config;
    qxsdk_create_default_bleach_config(&config);
    for (auto _ : state) {
        qxsdk_bleach_result* out = qxsdk_bleach_background(&view, &config);
        benchmark::DoNotOptimize(out);
        qxsdk_free_bleach_result(out);
    }
}
BENCHMARK(BM_BleachSdk_4K)->Unit(benchmark::kMillisecond)->UseRealTime();

// Plain division by a blurred copy at full resolution.
void BM_BleachPlainDivide_4K(benchmark::State& state)
{
    const cv::Mat src = matOf(scene(QSize(3840, 2160)).image);
    for (auto _ : state) {
        cv::Mat bg, out;
        cv::blur(src, bg, cv::Size(101, 101));
        // The scale of 255 brings the ratio back to the byte range: paper equal to its background
        // of 220 becomes 255, and ink of 40 on a background of 200 becomes 51.
        cv::divide(src, bg, out, 255.0);
        benchmark::DoNotOptimize(out.data);
    }
}
BENCHMARK(BM_BleachPlainDivide_4K)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace

int main(int argc, char** argv)
{
    QGuiApplication app(argc, argv); // fonts for the drawn scenes
    benchmark::Initialize(&argc, argv);
    // The scenes are drawn on first use inside the benchmarks, so the application object has to
    // exist by now.
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
