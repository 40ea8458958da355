// Speed of the image effects, document detection and crop, composition and image saving
// on 4K camera frames.

#include "services/DocumentProcessingService.h"
#include "services/ImageProcessingService.h"
#include "services/OutputService.h"
#include "utils/MediaComposition.h"

#include <benchmark/benchmark.h>

#include <QFile>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QImageWriter>
#include <QPainter>
#include <QTemporaryDir>

namespace {

// Times image operations on synthetic 3840x2160 pictures that are drawn once and then shared
// read-only by the benchmarks. frame4K supplies the page on a desk and annotations4K the
// transparent layer of strokes; main builds both before the runs, so their drawing is not timed.
// The benchmark bodies hand these pictures to the services and keep the results alive with
// DoNotOptimize or write them to files. The file-writing benchmarks share one temporary folder and
// are measured in wall time, and the last of them sets the application's JPEG save against Qt's
// plain writer.
const QSize k4K(3840, 2160);
// Corners run clockwise from the top left. frame4K paints the paper with this polygon and crop
// cuts along it, so a change here moves both together. The shape is deliberately no rectangle: the
// top edge falls 100 pixels over 2000.
const QPolygonF kSheet(QList<QPointF>{{900, 400}, {2900, 500}, {3000, 1800}, {800, 1700}});

// A printed page lying on a desk: lines of "text", some colour, soft shading.
const QImage& frame4K()
{
    // Built on the first call; later calls return the same object, so calling this inside a timed
    // loop costs next to nothing.
    static const QImage image = [] {
        QImage img(k4K, QImage::Format_RGB32);
        QPainter p(&img);
        QLinearGradient desk(0, 0, k4K.width(), k4K.height());
        desk.setColorAt(0, QColor(70, 58, 50));
        desk.setColorAt(1, QColor(40, 34, 30));
        p.fillRect(img.rect(), desk);
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(Qt::NoPen);
        QLinearGradient paper(900, 400, 3000, 1800);
        paper.setColorAt(0, QColor(236, 232, 224));
        paper.setColorAt(1, QColor(190, 186, 178));
        p.setBrush(paper);
        p.drawPolygon(kSheet);
        p.setPen(QPen(QColor(25, 25, 35), 6));
        // Draws 28 lines, y from 560 to 1640, each falling 8 pixels. The right ends vary like
        // ragged text: y = 560 stops at 2800 - 160 = 2640, y = 600 at 2800, y = 640 at 2760.
        for (int y = 560; y < 1650; y += 40)
            p.drawLine(1000, y, 2800 - (y % 200), y + 8);
        // The paper gradient is still the brush, so the ellipse is filled and covers the text
        // lines beneath it.
        p.setPen(QPen(QColor(200, 30, 30), 10));
        p.drawEllipse(QPointF(2400, 1300), 180, 120);
        return img;
    }();
    return image;
}

const QImage& annotations4K()
{
    static const QImage image = [] {
        QImage img(k4K, QImage::Format_ARGB32_Premultiplied);
        // A new QImage holds undefined pixels, so without this the area between the strokes would
        // not be transparent.
        img.fill(Qt::transparent);
        QPainter p(&img);
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(QPen(QColor(25, 189, 181), 10));
        for (int i = 0; i < 20; ++i)
            p.drawLine(200 + i * 150, 300, 400 + i * 150, 1800);
        return img;
    }();
    return image;
}

// The service is made outside the loop and stays out of the figure. The result is released at the
// end of each pass, so freeing it is timed too.
void effect(benchmark::State& state, OutputEffect kind)
{
    ImageProcessingService service;
    const QImage& frame = frame4K();
    for (auto _ : state) {
        QImage out = service.applyEffect(frame, kind);
        benchmark::DoNotOptimize(out);
    }
}
BENCHMARK_CAPTURE(effect, grayscale, OutputEffect::Grayscale)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(effect, binary, OutputEffect::Binary)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(effect, bleach, OutputEffect::Bleach)->Unit(benchmark::kMillisecond);

// Uses the same frame as effect/binary, so the two times can be compared directly.
void binaryOtsuFallback(benchmark::State& state)
{
    const QImage& frame = frame4K();
    for (auto _ : state) {
        QImage out = ImageProcessingService::binaryFallback(frame);
        benchmark::DoNotOptimize(out);
    }
}
BENCHMARK(binaryOtsuFallback)->Unit(benchmark::kMillisecond);

void detect(benchmark::State& state)
{
    const QImage& frame = frame4K();
    int found = 0;
    for (auto _ : state) {
        const QPolygonF quad = DocumentProcessingService::detect(frame);
        found = int(quad.size());
        benchmark::DoNotOptimize(found);
    }
    // The count from the last pass; 0 means that the time belongs to a detection that found
    // nothing.
    state.counters["corners"] = found;
}
BENCHMARK(detect)->Unit(benchmark::kMillisecond);

// The scale-down alone, as part of the detection figure above.
void detectScaleDownOnly(benchmark::State& state)
{
    const QImage& frame = frame4K();
    for (auto _ : state) {
        // The longer side, 3840, shrinks to the limit and the other to 9/16 of it.
        QImage small = frame.scaled(DocumentProcessingService::kDetectionMaxSide,
                                    DocumentProcessingService::kDetectionMaxSide, Qt::KeepAspectRatio,
                                    Qt::SmoothTransformation);
        benchmark::DoNotOptimize(small);
    }
}
BENCHMARK(detectScaleDownOnly)->Unit(benchmark::kMillisecond);

void crop(benchmark::State& state)
{
    const QImage& frame = frame4K();
    for (auto _ : state) {
        // The corners are passed in, so no detection is part of this time.
        QImage page = DocumentProcessingService::crop(frame, kSheet);
        benchmark::DoNotOptimize(page);
    }
}
BENCHMARK(crop)->Unit(benchmark::kMillisecond);

void compositeAnnotations(benchmark::State& state)
{
    for (auto _ : state) {
        QImage out = MediaComposition::composite(frame4K(), annotations4K());
        benchmark::DoNotOptimize(out);
    }
}
BENCHMARK(compositeAnnotations)->Unit(benchmark::kMillisecond);

void fitFrameTo1080p(benchmark::State& state)
{
    for (auto _ : state) {
        // The target is exactly half the frame on each side, so the aspect ratio stays 16:9.
        QImage out = MediaComposition::fitFrame(frame4K(), QSize(1920, 1080));
        benchmark::DoNotOptimize(out);
    }
}
BENCHMARK(fitFrameTo1080p)->Unit(benchmark::kMillisecond);

QTemporaryDir& outputDir()
{
    // One folder for all the file benchmarks, removed with its contents when the static is
    // destroyed at program exit.
    static QTemporaryDir dir;
    return dir;
}

void save(benchmark::State& state, OutputFormat format)
{
    OutputService service(nullptr);
    const QString path = outputDir().filePath(QStringLiteral("save") + OutputService::getExtension(format));
    for (auto _ : state) {
        // An error marks the whole run as failed, so no time is reported for it.
        if (!service.saveImage(frame4K(), path, format, 95))
            state.SkipWithError("save failed");
    }
    // Each pass writes to the same path, so this is the size of one saved file, not a sum.
    state.counters["bytes"] = double(QFile(path).size());
}
// Wall time, because waiting for the file system does not show up in the thread's CPU time.
BENCHMARK_CAPTURE(save, jpeg_q95, OutputFormat::Jpeg)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK_CAPTURE(save, png, OutputFormat::Png)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK_CAPTURE(save, bmp, OutputFormat::Bmp)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK_CAPTURE(save, tiff, OutputFormat::Tiff)->Unit(benchmark::kMillisecond)->UseRealTime();

// Qt's own JPEG writer at quality 95, straight into a file.
bool writePlainJpeg(const QString& path)
{
    // Declared before the writer and so destroyed after it; closing the file on return flushes
    // what is still buffered, which puts the flush inside the caller's timing.
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return false;
    QImageWriter writer(&file, "JPG");
    writer.setQuality(95);
    return writer.write(frame4K());
}

// Reference: the plain writer on the same image.
void qtJpegWriterAlone(benchmark::State& state)
{
    const QString path = outputDir().filePath(QStringLiteral("reference.jpg"));
    for (auto _ : state) {
        if (!writePlainJpeg(path))
            state.SkipWithError("write failed");
    }
}
BENCHMARK(qtJpegWriterAlone)->Unit(benchmark::kMillisecond)->UseRealTime();

// Both of the above in turns within one run, so a busy machine weighs on them alike;
// "ratio" is the save's time over the plain writer's.
void jpegSaveOverQtWriter(benchmark::State& state)
{
    OutputService service(nullptr);
    const QString ours = outputDir().filePath(QStringLiteral("turns.jpg"));
    const QString plain = outputDir().filePath(QStringLiteral("turns-reference.jpg"));
    // The benchmark's own time covers both writers together, so the separate totals are kept here
    // for the counters.
    double oursSeconds = 0.0;
    double plainSeconds = 0.0;
    QElapsedTimer timer;
    for (auto _ : state) {
        timer.start();
        service.saveImage(frame4K(), ours, OutputFormat::Jpeg, 95);
        oursSeconds += timer.nsecsElapsed() / 1e9;
        timer.start();
        writePlainJpeg(plain);
        plainSeconds += timer.nsecsElapsed() / 1e9;
    }
    // Mean per pass: 8 s in total over the 40 iterations would give 200 ms.
    state.counters["save_ms"] = 1000.0 * oursSeconds / double(state.iterations());
    state.counters["qt_writer_ms"] = 1000.0 * plainSeconds / double(state.iterations());
    state.counters["ratio"] = plainSeconds > 0.0 ? oursSeconds / plainSeconds : 0.0;
}
BENCHMARK(jpegSaveOverQtWriter)->Unit(benchmark::kMillisecond)->Iterations(40);

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    // Drawn now, because some benchmarks first ask for the pictures inside their timed loop.
    frame4K();
    annotations4K();
    benchmark::Initialize(&argc, argv);
    // Initialize has removed the flags it knows, so whatever is left is a mistyped option; stop
    // before a long run.
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
