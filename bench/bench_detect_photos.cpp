// Page detection on real photographs: for each photo with known corners, the distance of the
// worst detected corner from its known place, and the time per detection (median CPU time of 20
// on one core) at the photo's own size and squeezed into 1600 x 900.
//
// Each photo goes through the application's own path: fitted into 1600 x 1600, the default
// options with corner refinement and clockwise order, corners scaled back onto the photo.
// Usage: bench_detect_photos [folder]; the folder defaults to shared/testdata/documents beside
// the source tree.

#include <qxsdk/qxsdk.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QPointF>

#include <opencv2/core.hpp>

#include <sched.h>
#include <time.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <vector>

namespace {

using Quad = std::array<QPointF, 4>;

qxsdk_image viewOf(const QImage& image)
{
    qxsdk_image view{};
    view.data = const_cast<uint8_t*>(image.constBits());
    view.width = image.width();
    view.height = image.height();
    view.bytes_per_pixel = 4;
    view.size = int32_t(image.sizeInBytes());
    view.pixel_format = 1;
    view.stride = int32_t(image.bytesPerLine());
    return view;
}

// Detects on a copy fitted into 1600 x 1600 and maps the corners back; false when nothing is found.
bool detect(const QImage& frame, Quad& out)
{
    QImage work = frame;
    if (frame.width() > 1600 || frame.height() > 1600)
        work = frame.scaled(1600, 1600, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    const qxsdk_image view = viewOf(work);
    qxsdk_rect_detect_config config;
    qxsdk_create_default_rect_detect_config(&config);
    config.refine_corners = 1;
    config.order_clockwise = 1;
    qxsdk_detection_result* result = qxsdk_detect_rects(&view, &config);
    bool found = false;
    if (result && result->count > 0 && result->rects[0].point_count == 4) {
        for (int i = 0; i < 4; ++i) {
            out[size_t(i)] = QPointF(double(result->rects[0].points[2 * i]) * frame.width() / work.width(),
                                     double(result->rects[0].points[2 * i + 1]) * frame.height() / work.height());
        }
        found = true;
    }
    qxsdk_free_detection_result(result);
    return found;
}

bool readCorners(const QString& path, Quad& out)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    const QJsonObject corners = QJsonDocument::fromJson(file.readAll()).object().value("corners").toObject();
    const char* names[4] = {"top_left", "top_right", "bottom_right", "bottom_left"};
    for (int i = 0; i < 4; ++i) {
        const QJsonArray p = corners.value(names[i]).toArray();
        if (p.size() != 2)
            return false;
        out[size_t(i)] = QPointF(p[0].toDouble(), p[1].toDouble());
    }
    return true;
}

// CPU time of this thread: the figure holds on a machine busy with other work.
double threadMs()
{
    timespec ts{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &ts);
    return double(ts.tv_sec) * 1e3 + double(ts.tv_nsec) / 1e6;
}

double medianMs(const QImage& frame, int runs)
{
    std::vector<double> times;
    Quad ignored;
    for (int i = 0; i < runs; ++i) {
        const double start = threadMs();
        detect(frame, ignored);
        times.push_back(threadMs() - start);
    }
    std::sort(times.begin(), times.end());
    return times[times.size() / 2];
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    // One core, as one of the application's pool threads has; no helper threads inside OpenCV.
    cpu_set_t one;
    CPU_ZERO(&one);
    CPU_SET(0, &one);
    sched_setaffinity(0, sizeof(one), &one);
    cv::setNumThreads(1);

    const QString folder = argc > 1 ? QString::fromLocal8Bit(argv[1])
                                    : QStringLiteral(RZ_SOURCE_DIR "/../shared/testdata/documents");
    const QStringList photos = QDir(folder).entryList({"*.jpeg", "*.jpg"}, QDir::Files, QDir::Name);
    if (photos.isEmpty()) {
        std::printf("No document photos in %s: nothing to measure.\n", qPrintable(folder));
        return 0;
    }
    qxsdk_initialize();
    int within10 = 0, within25 = 0, measured = 0;
    // Times differ with what a photo holds (grain, veins, text near the sheet), so each photo is
    // timed at its own size and squeezed into 1600 x 900, as a camera frame is.
    std::vector<double> ownMs, wideMs;
    double slowestMs = -1;
    QString slowest;
    std::printf("%-24s %10s %10s %10s\n", "photo", "worst px", "ms own", "ms 1600x900");
    for (const QString& name : photos) {
        Quad truth;
        const QString base = folder + '/' + QFileInfo(name).completeBaseName();
        if (!readCorners(base + ".json", truth))
            continue;
        const QImage photo = QImage(folder + '/' + name).convertToFormat(QImage::Format_RGB32);
        if (photo.isNull())
            continue;
        ++measured;
        const double own = medianMs(photo, 20);
        const double wide = medianMs(photo.scaled(1600, 900, Qt::IgnoreAspectRatio, Qt::SmoothTransformation), 20);
        ownMs.push_back(own);
        wideMs.push_back(wide);
        if (wide > slowestMs) {
            slowestMs = wide;
            slowest = name;
        }
        Quad found;
        if (!detect(photo, found)) {
            std::printf("%-24s %10s %10.1f %10.1f\n", qPrintable(name), "missed", own, wide);
            continue;
        }
        double worst = 0;
        for (int i = 0; i < 4; ++i) {
            const QPointF d = found[size_t(i)] - truth[size_t(i)];
            worst = std::max(worst, std::hypot(d.x(), d.y()));
        }
        within10 += worst <= 10 ? 1 : 0;
        within25 += worst <= 25 ? 1 : 0;
        std::printf("%-24s %10.2f %10.1f %10.1f", qPrintable(name), worst, own, wide);
        for (int i = 0; i < 4; ++i)
            std::printf(" (%.0f,%.0f)", found[size_t(i)].x(), found[size_t(i)].y());
        std::printf("\n");
    }
    std::printf("within 10 px: %d of %d; within 25 px: %d of %d\n", within10, measured, within25, measured);
    if (!wideMs.empty()) {
        const auto middle = [](std::vector<double> v) {
            std::sort(v.begin(), v.end());
            return v[v.size() / 2];
        };
        std::printf("median CPU time of 20 detections on one core, over the photos: %.1f ms at their own size; "
                    "%.1f ms at 1600x900, slowest %.1f ms (%s)\n",
                    middle(ownMs), middle(wideMs), slowestMs, qPrintable(slowest));
    }
    qxsdk_uninitialize();
    return 0;
}
