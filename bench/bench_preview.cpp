// Live preview cost per frame beside a bare OpenGL widget that uploads one texture and draws one
// quad, both 1600x900 in the same process; the cost of 8- and 24-bit frames over 32-bit ones;
// texture re-creations and transform announcements in a steady stream; the document overlay's
// paint. Needs an X display with GLX (xvfb-run).
#include "views/shared/SharedPreviewWidget.h"
#include "views/whiteboard/DocumentOverlay.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QOpenGLFunctions>
#include <QOpenGLShaderProgram>
#include <QOpenGLWidget>
#include <QPainter>
#include <QSignalSpy>
#include <QTest>

#include <benchmark/benchmark.h>

#include <memory>

namespace {

// Compares the live preview with a minimal OpenGL widget by feeding both alternating frames and
// waiting for the GPU after each one. The shown helper creates an exposed widget with a working
// context, testFrame draws the pictures, and paintAndFinish turns a scheduled paint into a
// completed one that can be timed. Further benchmarks count texture allocations and transform
// signals over a steady stream, and time the document overlay painted into an image. Widgets are
// created inside the benchmark bodies, so the QApplication in main has to exist before the runs
// start.
const QSize kWidgetSize(1600, 900);

// The reference: one BGRA texture made once, one sub-image upload per frame, one fitted quad.
class BareQuadWidget : public QOpenGLWidget, protected QOpenGLFunctions
{
public:
    // Uploads at once instead of waiting for paintGL, hence the makeCurrent and doneCurrent pair.
    // The widget must have been shown first, since initializeGL resolves the GL functions used
    // here. Frames must have 32 bits per pixel, as the upload reads four bytes for each.
    void setFrame(const QImage& frame)
    {
        m_frame = frame;
        makeCurrent();
        // The stored size starts out invalid, so the first frame always creates the texture; after
        // that only a change of size does.
        if (m_textureSize != frame.size()) {
            if (m_texture)
                glDeleteTextures(1, &m_texture);
            glGenTextures(1, &m_texture);
            glBindTexture(GL_TEXTURE_2D, m_texture);
            // The default minifying filter expects mipmaps. With none uploaded the texture would
            // be incomplete and could not be sampled.
            glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
            glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
            // A null pointer reserves the storage without filling it; the sub-image upload below
            // supplies the pixels.
            glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, frame.width(), frame.height(), 0, GL_BGRA, GL_UNSIGNED_BYTE,
                         nullptr);
            m_textureSize = frame.size();
        }
        glBindTexture(GL_TEXTURE_2D, m_texture);
        glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, frame.width(), frame.height(), GL_BGRA, GL_UNSIGNED_BYTE,
                        frame.constBits());
        glBindTexture(GL_TEXTURE_2D, 0);
        doneCurrent();
        // Only schedules a paint; paintAndFinish forces it.
        update();
    }

protected:
    void initializeGL() override
    {
        // Has to come before any other gl call of this class.
        initializeOpenGLFunctions();
        m_program.addShaderFromSourceCode(QOpenGLShader::Vertex,
                                          "#version 120\nattribute vec2 position;\nattribute vec2 texCoord;\n"
                                          "varying vec2 v;\nvoid main() { gl_Position = vec4(position, 0.0, 1.0);"
                                          " v = texCoord; }\n");
        m_program.addShaderFromSourceCode(QOpenGLShader::Fragment,
                                          "#version 120\nvarying vec2 v;\nuniform sampler2D tex;\n"
                                          "void main() { gl_FragColor = texture2D(tex, v); }\n");
        // Locations take effect at link time, so they are bound before it; paintGL relies on 0 and
        // 1.
        m_program.bindAttributeLocation("position", 0);
        m_program.bindAttributeLocation("texCoord", 1);
        m_program.link();
    }
    void paintGL() override
    {
        glClearColor(0, 0, 0, 1);
        glClear(GL_COLOR_BUFFER_BIT);
        if (!m_texture)
            return;
        // Four vertices of x, y, u, v. The image's top row is uploaded first and lies at v = 0, so
        // the upper corners (y = 1) take v = 0; otherwise the picture would be upside down. The
        // quad fills the whole widget without any aspect correction, which fits because the widget
        // and the frames used here are all 16:9.
        static const GLfloat quad[16] = {-1, -1, 0, 1, 1, -1, 1, 1, 1, 1, 1, 0, -1, 1, 0, 0};
        m_program.bind();
        glEnableVertexAttribArray(0);
        glEnableVertexAttribArray(1);
        // The stride of 16 bytes is one vertex of four floats, and quad + 2 skips x and y. No
        // vertex buffer is bound, so the pointers refer to ordinary memory that must stay valid
        // until the draw call.
        glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, 16, quad);
        glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, 16, quad + 2);
        glBindTexture(GL_TEXTURE_2D, m_texture);
        glDrawArrays(GL_TRIANGLE_FAN, 0, 4);
        glBindTexture(GL_TEXTURE_2D, 0);
        glDisableVertexAttribArray(0);
        glDisableVertexAttribArray(1);
        m_program.release();
    }

private:
    QImage m_frame;
    GLuint m_texture = 0;
    QSize m_textureSize;
    QOpenGLShaderProgram m_program;
};

// The seed picks the hues: 1 gives 40 and 220 degrees, 2 gives 80 and 260. The picture is drawn in
// RGB32 and converted at the end, so each format shows the same content.
QImage testFrame(const QSize& size, QImage::Format format, int seed)
{
    QImage frame(size, QImage::Format_RGB32);
    QPainter painter(&frame);
    QLinearGradient gradient(0, 0, size.width(), size.height());
    gradient.setColorAt(0, QColor::fromHsv(seed * 40 % 360, 200, 220));
    gradient.setColorAt(1, QColor::fromHsv((seed * 40 + 180) % 360, 160, 90));
    painter.fillRect(frame.rect(), gradient);
    painter.end();
    return format == QImage::Format_RGB32 ? frame : frame.convertToFormat(format);
}

// Returns once the window is exposed, because the GL context and its resources are only set up for
// a shown widget. The caller owns the widget; a timeout ends the program.
template <typename Widget>
std::unique_ptr<Widget> shown()
{
    auto widget = std::make_unique<Widget>();
    widget->resize(kWidgetSize);
    widget->show();
    if (!QTest::qWaitForWindowExposed(widget.get()))
        qFatal("The benchmark needs an X display with GLX (run it under xvfb-run)");
    QApplication::processEvents();
    return widget;
}

// The preview's OpenGL child, which draws the picture.
QOpenGLWidget* surfaceOf(SharedPreviewWidget* preview)
{
    auto* surface = preview->findChild<QOpenGLWidget*>();
    if (!surface)
        qFatal("The benchmark needs an X display with GLX (run it under xvfb-run)");
    return surface;
}

// Paints now and waits until the GPU (here the software rasteriser) has finished.
void paintAndFinish(QOpenGLWidget* widget)
{
    // repaint draws immediately, whereas update would wait for the event loop. Without glFinish
    // the timer would stop when the commands are queued, not when they are done.
    widget->repaint();
    widget->makeCurrent();
    widget->context()->functions()->glFinish();
    widget->doneCurrent();
}

// Times the preview; the bare widget runs the same frames in the same iteration for the ratio.
void previewBesideBaseline(benchmark::State& state, QSize frameSize, QImage::Format format)
{
    auto preview = shown<SharedPreviewWidget>();
    auto baseline = shown<BareQuadWidget>();
    const QImage frames[2] = {testFrame(frameSize, format, 1), testFrame(frameSize, format, 2)};
    // The baseline gets RGB32 whatever the format under test, so for grey8 and rgb888 the ratio
    // also contains what the preview spends on the other format.
    const QImage baselineFrames[2] = {testFrame(frameSize, QImage::Format_RGB32, 1),
                                      testFrame(frameSize, QImage::Format_RGB32, 2)};
    // One frame through each widget before timing, so that first-time texture creation stays out
    // of the loop.
    preview->onFrameReceived(frames[0]);
    baseline->setFrame(baselineFrames[0]);
    paintAndFinish(surfaceOf(preview.get()));
    paintAndFinish(baseline.get());

    double previewSeconds = 0;
    double baselineSeconds = 0;
    int i = 0;
    QElapsedTimer timer;
    for (auto _ : state) {
        timer.start();
        baseline->setFrame(baselineFrames[i % 2]);
        paintAndFinish(baseline.get());
        baselineSeconds += timer.nsecsElapsed() * 1e-9;

        timer.start();
        preview->onFrameReceived(frames[i % 2]);
        paintAndFinish(surfaceOf(preview.get()));
        const double seconds = timer.nsecsElapsed() * 1e-9;
        previewSeconds += seconds;
        // Reports the preview's part alone as the iteration time; this counts only because the
        // registrations use UseManualTime.
        state.SetIterationTime(seconds);
        ++i;
    }
    // i equals the number of iterations: 0.3 s in total over 60 would give 5 ms.
    state.counters["preview_ms"] = previewSeconds * 1000.0 / i;
    state.counters["baseline_ms"] = baselineSeconds * 1000.0 / i;
    state.counters["ratio"] = previewSeconds / baselineSeconds;
}

// Texture re-creations and transform announcements over 100 frames of one size.
void steadyStream(benchmark::State& state)
{
    auto preview = shown<SharedPreviewWidget>();
    const QImage frames[2] = {testFrame(QSize(1920, 1080), QImage::Format_RGB32, 1),
                              testFrame(QSize(1920, 1080), QImage::Format_RGB32, 2)};
    preview->onFrameReceived(frames[0]);
    paintAndFinish(surfaceOf(preview.get()));
    long long recreations = 0;
    long long transformSignals = 0;
    for (auto _ : state) {
        const int allocationsBefore = preview->textureAllocations();
        // A new spy starts at zero, and the first frame has already been handled, so the signals
        // of the initial set-up are not counted.
        QSignalSpy transformSpy(preview.get(), &SharedPreviewWidget::viewTransformChanged);
        for (int i = 0; i < 100; ++i) {
            preview->onFrameReceived(frames[i % 2]);
            paintAndFinish(surfaceOf(preview.get()));
        }
        recreations += preview->textureAllocations() - allocationsBefore;
        transformSignals += transformSpy.count();
    }
    // Each iteration sends 100 frames, so dividing by the iterations gives a figure per 100
    // frames.
    state.counters["texture_recreations_per_100"] = double(recreations) / state.iterations();
    state.counters["transform_signals_per_100"] = double(transformSignals) / state.iterations();
}

// The overlay's paint (dimming, outline, four handles) at 1600x900, through QWidget::render
// into an image; with no corners it paints nothing, which measures the harness alone.
void overlayPaint(benchmark::State& state, bool withCorners)
{
    SharedPreviewWidget preview;
    preview.resize(kWidgetSize);
    preview.onFrameReceived(testFrame(QSize(1920, 1080), QImage::Format_RGB32, 1));
    // Declared after the preview and so destroyed before it, while the pointer passed here is
    // still valid.
    DocumentOverlay overlay(&preview);
    overlay.resize(kWidgetSize);
    if (withCorners)
        overlay.setSelection(QPolygonF({{200, 150}, {1700, 120}, {1750, 950}, {180, 1000}}), true, false);
    QImage target(kWidgetSize, QImage::Format_ARGB32_Premultiplied);
    for (auto _ : state) {
        // Cleared on each pass, or translucent dimming would pile up on the earlier result. Both
        // variants pay for the fill.
        target.fill(Qt::gray);
        // DrawChildren alone leaves out the window background that render would draw by default.
        overlay.render(&target, QPoint(), QRegion(), QWidget::DrawChildren);
        benchmark::DoNotOptimize(target.constBits());
    }
}

} // namespace

BENCHMARK_CAPTURE(previewBesideBaseline, rgb32_1080p, QSize(1920, 1080), QImage::Format_RGB32)
    ->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(60);
BENCHMARK_CAPTURE(previewBesideBaseline, grey8_1080p, QSize(1920, 1080), QImage::Format_Grayscale8)
    ->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(60);
BENCHMARK_CAPTURE(previewBesideBaseline, rgb888_1080p, QSize(1920, 1080), QImage::Format_RGB888)
    ->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(60);
// Four times the pixels of 1080p, with half the iterations.
BENCHMARK_CAPTURE(previewBesideBaseline, rgb32_4k, QSize(3840, 2160), QImage::Format_RGB32)
    ->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(30);
// One iteration already covers 100 frames, so the reported time is for all of them.
BENCHMARK(steadyStream)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK_CAPTURE(overlayPaint, four_corners, true)->Unit(benchmark::kMillisecond)->Iterations(100);
// Subtract this time from four_corners to get the overlay's own share.
BENCHMARK_CAPTURE(overlayPaint, harness_only, false)->Unit(benchmark::kMillisecond)->Iterations(100);

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
