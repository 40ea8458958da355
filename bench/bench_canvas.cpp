// Annotation canvas: the annotation layer export beside a plain QGraphicsScene::render of the
// same items, a cache hit, one eraser move over long scribbles (first and later moves), a
// preview sync that changes nothing, and the re-mapping of 500 items. Offscreen platform.
#include "CanvasFixture.h"

#include <QApplication>
#include <QCoreApplication>
#include <QGraphicsPathItem>
#include <QGraphicsScene>
#include <QPainter>
#include <QRandomGenerator>

#include <benchmark/benchmark.h>

#include <memory>

namespace {

// The canvas over a real, never shown preview, as the widget tests build it; points in frame
// pixels.
struct Canvas : CanvasFixture
{
    Canvas()
        : CanvasFixture(QSize(1600, 900))
    {
    }
    QPoint at(QPointF scenePos) { return preview.viewTransform().map(scenePos).toPoint(); }
    void pressAt(QPointF p) { press(at(p)); }
    void moveTo(QPointF p) { move(at(p)); }
};

// Strokes added straight to the scene in frame pixels: the export does not care how they came.
void addStrokes(QGraphicsScene* scene, QSize frame, int strokes, int points, quint32 seed)
{
    QRandomGenerator random(seed);
    for (int s = 0; s < strokes; ++s) {
        QPointF p(random.bounded(frame.width()), random.bounded(frame.height()));
        QPainterPath path(p);
        for (int i = 1; i < points; ++i) {
            p += QPointF(random.bounded(-20, 21), random.bounded(-20, 21));
            path.lineTo(p);
        }
        auto* item = scene->addPath(path, QPen(Qt::red, 10, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        item->setZValue(s + 1);
    }
}

// A dense scribble: a random walk that crosses itself everywhere inside a square.
QPainterPath scribble(int points, QPointF centre, double half, quint32 seed)
{
    QRandomGenerator random(seed);
    QPointF p = centre;
    QPainterPath path(p);
    for (int i = 1; i < points; ++i) {
        p += QPointF(random.bounded(-40, 41), random.bounded(-40, 41));
        p.setX(std::clamp(p.x(), centre.x() - half, centre.x() + half));
        p.setY(std::clamp(p.y(), centre.y() - half, centre.y() + half));
        path.lineTo(p);
    }
    return path;
}

void BM_ExportLayer(benchmark::State& state)
{
    const QSize frame = state.range(0) == 4 ? QSize(3840, 2160) : QSize(1920, 1080);
    Canvas c;
    c.feed(frame);
    addStrokes(c.canvas.scene(), frame, 20, 200, 11);
    for (auto _ : state) {
        state.PauseTiming();
        c.canvas.scene()->update(); // any change marks the layer dirty
        QCoreApplication::processEvents();
        state.ResumeTiming();
        const QImage& layer = c.canvas.exportAnnotationsOnly();
        benchmark::DoNotOptimize(layer.constBits());
    }
}
BENCHMARK(BM_ExportLayer)->Arg(1)->Arg(4)->Unit(benchmark::kMillisecond)->MinTime(1.0);

// The reference: the same items through QGraphicsScene::render into a cleared image.
void BM_PlainSceneRender(benchmark::State& state)
{
    const QSize frame = state.range(0) == 4 ? QSize(3840, 2160) : QSize(1920, 1080);
    QGraphicsScene scene;
    addStrokes(&scene, frame, 20, 200, 11);
    QImage image(frame, QImage::Format_ARGB32);
    for (auto _ : state) {
        image.fill(Qt::transparent);
        QPainter painter(&image);
        painter.setRenderHint(QPainter::Antialiasing);
        scene.render(&painter, QRectF(QPointF(), frame), QRectF(QPointF(), frame), Qt::KeepAspectRatio);
        painter.end();
        benchmark::DoNotOptimize(image.constBits());
    }
}
BENCHMARK(BM_PlainSceneRender)->Arg(1)->Arg(4)->Unit(benchmark::kMillisecond)->MinTime(1.0);

void BM_ExportCacheHit(benchmark::State& state)
{
    Canvas c;
    c.feed(QSize(1920, 1080));
    addStrokes(c.canvas.scene(), QSize(1920, 1080), 20, 200, 11);
    QCoreApplication::processEvents();
    c.canvas.exportAnnotationsOnly();
    for (auto _ : state)
        benchmark::DoNotOptimize(c.canvas.exportAnnotationsOnly().constBits());
}
BENCHMARK(BM_ExportCacheHit)->Unit(benchmark::kMicrosecond);

// One eraser step over a scribble of range(0) points: the press of a fresh stroke on the
// untouched scribble (range(1) == 0), or a move later in the stroke (range(1) == 1).
void BM_EraserMove(benchmark::State& state)
{
    const int points = int(state.range(0));
    const bool later = state.range(1) == 1;
    const QPainterPath path = scribble(points, QPointF(960, 540), 400, 5);
    std::unique_ptr<Canvas> c;
    int step = 0;
    auto setUp = [&] {
        c = std::make_unique<Canvas>();
        c->feed(QSize(1920, 1080));
        c->canvas.scene()->addPath(path, QPen(Qt::red, 10, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        c->canvas.setCurrentTool(AnnotationTool::Eraser);
        step = 0;
        if (later)
            c->pressAt(QPointF(700, 400));
    };
    setUp();
    for (auto _ : state) {
        if (!later) {
            state.PauseTiming();
            setUp();
            state.ResumeTiming();
            c->pressAt(QPointF(960, 540));
        } else {
            ++step;
            c->moveTo(QPointF(700 + 6 * step, 400 + 3 * step));
            if (step == 80) {
                state.PauseTiming();
                setUp();
                state.ResumeTiming();
            }
        }
    }
}
BENCHMARK(BM_EraserMove)
    ->Args({1000, 0})
    ->Args({1000, 1})
    ->Args({5000, 0})
    ->Args({5000, 1})
    ->Unit(benchmark::kMillisecond)
    ->Iterations(40);

void BM_SyncUnchangedFrame(benchmark::State& state)
{
    Canvas c;
    c.feed(QSize(1920, 1080));
    addStrokes(c.canvas.scene(), QSize(1920, 1080), 20, 200, 11);
    for (auto _ : state)
        c.canvas.updateSyncTransform();
}
BENCHMARK(BM_SyncUnchangedFrame)->Unit(benchmark::kMicrosecond);

void BM_Remap500Items(benchmark::State& state)
{
    Canvas c;
    c.feed(QSize(1920, 1080));
    addStrokes(c.canvas.scene(), QSize(1920, 1080), 500, 20, 3);
    bool small = false;
    for (auto _ : state) {
        small = !small;
        c.feed(small ? QSize(1280, 720) : QSize(1920, 1080));
    }
}
BENCHMARK(BM_Remap500Items)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("QT_LOGGING_RULES", "*.debug=false;qt.qpa.*=false");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
