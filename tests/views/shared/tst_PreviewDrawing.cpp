// What the preview really draws, read back from its framebuffer: with OpenGL on a real X display,
// and through the raster painter where no OpenGL widget can be shown (RZ_PREVIEW_PATH says which
// path the platform must give).
#include "views/shared/SharedPreviewWidget.h"

#include "RzTestEnv.h"
#include "RzTestImages.h"
#include "RzWait.h"
#include "views/ui/Theme.h"
#include "views/ui/ThemeManager.h"

#include <QApplication>
#include <QOpenGLContext>
#include <QOpenGLWidget>
#include <QPainter>
#include <QVBoxLayout>
#include <QtTest/QtTest>

#include <memory>

namespace {

const QColor kTopLeft(230, 20, 20);
const QColor kTopRight(20, 200, 40);
const QColor kBottomLeft(30, 40, 220);
const QColor kBottomRight(240, 240, 240);

QImage quadrants(const QSize& size)
{
    QImage frame(size, QImage::Format_RGB32);
    QPainter painter(&frame);
    const int w = size.width() / 2;
    const int h = size.height() / 2;
    painter.fillRect(0, 0, w, h, kTopLeft);
    painter.fillRect(w, 0, size.width() - w, h, kTopRight);
    painter.fillRect(0, h, w, size.height() - h, kBottomLeft);
    painter.fillRect(w, h, size.width() - w, size.height() - h, kBottomRight);
    return frame;
}

bool sameColour(const QColor& a, const QColor& b, int tolerance = 3)
{
    return std::abs(a.red() - b.red()) <= tolerance && std::abs(a.green() - b.green()) <= tolerance
        && std::abs(a.blue() - b.blue()) <= tolerance;
}

QString describe(const QColor& c)
{
    return QStringLiteral("(%1, %2, %3)").arg(c.red()).arg(c.green()).arg(c.blue());
}

#define VERIFY_PIXEL(image, x, y, expected)                                                          \
    do {                                                                                             \
        const QColor actual_ = (image).pixelColor((x), (y));                                         \
        QVERIFY2(sameColour(actual_, (expected)),                                                    \
                 qPrintable(QStringLiteral("pixel (%1, %2) is %3, expected %4")                      \
                                .arg(x).arg(y).arg(describe(actual_), describe(expected))));         \
    } while (false)

// A shown top-level preview of the given size, its context made when it draws with OpenGL.
std::unique_ptr<SharedPreviewWidget> shownPreview(const QSize& size)
{
    auto preview = std::make_unique<SharedPreviewWidget>();
    preview->resize(size);
    preview->show();
    if (!QTest::qWaitForWindowExposed(preview.get(), rztest::kWaitMs))
        return nullptr;
    if (preview->usesOpenGl()
        && !rztest::waitUntil([&] { return preview->context() && preview->context()->isValid(); }))
        return nullptr;
    return preview;
}

QStringList g_previewWarnings;
QtMessageHandler g_defaultHandler = nullptr;

void recordPreviewWarnings(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    if (type == QtWarningMsg && message.startsWith(QLatin1String("[SharedPreviewWidget]")))
        g_previewWarnings.append(message);
    if (g_defaultHandler)
        g_defaultHandler(type, context, message);
}

// Texture allocations expected after `withOpenGl` of them on the OpenGL path.
int textures(const SharedPreviewWidget& preview, int withOpenGl)
{
    return preview.usesOpenGl() ? withOpenGl : 0;
}

} // namespace

class tst_PreviewDrawing : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void quadrantsUpright();
    void quarterTurnWithOverlay();
    void paddedRowsAndOtherFormats_data();
    void paddedRowsAndOtherFormats();
    void frameBeforeFirstShow();
    void resizeKeepsFitOrZoom();
    void drawnAgainInAnotherWindow();
    void placeholderFollowsTheme();
};

// The platform decides the path before the first preview is made, with one warning without OpenGL.
void tst_PreviewDrawing::initTestCase()
{
    g_defaultHandler = qInstallMessageHandler(recordPreviewWarnings);
    const bool openGl = qEnvironmentVariable("RZ_PREVIEW_PATH") != QLatin1String("raster");
    {
        SharedPreviewWidget first;
        SharedPreviewWidget second;
        QCOMPARE(first.usesOpenGl(), openGl);
        QCOMPARE(second.usesOpenGl(), openGl);
        QCOMPARE(SharedPreviewWidget::openGlAvailable(), openGl);
        QCOMPARE(first.findChild<QOpenGLWidget*>() != nullptr, openGl);
    }
    qInstallMessageHandler(g_defaultHandler);
    QCOMPARE(g_previewWarnings.size(), openGl ? 0 : 1);
    if (!openGl)
        QVERIFY2(g_previewWarnings.first().contains(QLatin1String("draws without OpenGL")),
                 qPrintable(g_previewWarnings.first()));
}

void tst_PreviewDrawing::init()
{
    ThemeManager::instance()->setMode(ThemeManager::Light);
}

void tst_PreviewDrawing::quadrantsUpright()
{
    auto preview = shownPreview(QSize(320, 240));
    QVERIFY(preview);
    preview->onFrameReceived(quadrants(QSize(640, 480)));
    QCOMPARE(preview->zoom(), 0.5f);

    QImage shot = preview->grabFramebuffer();
    QCOMPARE(shot.size(), QSize(320, 240));
    VERIFY_PIXEL(shot, 80, 60, kTopLeft);
    VERIFY_PIXEL(shot, 240, 60, kTopRight);
    VERIFY_PIXEL(shot, 80, 180, kBottomLeft);
    VERIFY_PIXEL(shot, 240, 180, kBottomRight);
    VERIFY_PIXEL(shot, 2, 2, kTopLeft);
    VERIFY_PIXEL(shot, 317, 237, kBottomRight);

    // Zoomed in on the top-right quadrant, it fills the widget.
    preview->zoomToArea(QRectF(160, 0, 160, 120));
    QCOMPARE(preview->zoom(), 1.0f);
    shot = preview->grabFramebuffer();
    VERIFY_PIXEL(shot, 5, 5, kTopRight);
    VERIFY_PIXEL(shot, 314, 5, kTopRight);
    VERIFY_PIXEL(shot, 5, 234, kTopRight);
    VERIFY_PIXEL(shot, 160, 120, kTopRight);

    // Half a quadrant further down the bottom-right shows in the lower half.
    preview->panBy(QPointF(0, -60));
    shot = preview->grabFramebuffer();
    VERIFY_PIXEL(shot, 160, 40, kTopRight);
    VERIFY_PIXEL(shot, 160, 200, kBottomRight);
}

// A quarter turn puts the frame's left column at the top, and the overlay layers follow it.
void tst_PreviewDrawing::quarterTurnWithOverlay()
{
    auto preview = shownPreview(QSize(240, 320));
    QVERIFY(preview);
    preview->setRotation(90.0f);
    preview->onFrameReceived(quadrants(QSize(640, 480)));
    QCOMPARE(preview->zoom(), 0.5f);

    QImage shot = preview->grabFramebuffer();
    VERIFY_PIXEL(shot, 180, 80, kTopLeft);
    VERIFY_PIXEL(shot, 180, 240, kTopRight);
    VERIFY_PIXEL(shot, 60, 80, kBottomLeft);
    VERIFY_PIXEL(shot, 60, 240, kBottomRight);

    // A selection along the frame's top half, in frame pixels: on screen a vertical band at the
    // right edge's inside, drawn 2 pixels wide through the same transform.
    preview->setSelectionContour(QPolygonF({{40, 40}, {600, 40}, {600, 200}, {40, 200}}));
    shot = preview->grabFramebuffer();
    QCOMPARE(preview->imageToWidget(QPointF(200, 40)), QPointF(220, 100));
    const QColor selection = Theme::primary();
    const double alpha = 200.0 / 255.0;
    const QColor expected(qRound(alpha * selection.red() + (1 - alpha) * kTopLeft.red()),
                          qRound(alpha * selection.green() + (1 - alpha) * kTopLeft.green()),
                          qRound(alpha * selection.blue() + (1 - alpha) * kTopLeft.blue()));
    QVERIFY2(sameColour(shot.pixelColor(220, 100), expected, 12),
             qPrintable(describe(shot.pixelColor(220, 100)) + " expected " + describe(expected)));
    VERIFY_PIXEL(shot, 200, 100, kTopLeft);
    preview->clearSelectionContour();
    shot = preview->grabFramebuffer();
    VERIFY_PIXEL(shot, 220, 100, kTopLeft);
}

void tst_PreviewDrawing::paddedRowsAndOtherFormats_data()
{
    // 641 pixels wide: 8- and 24-bit rows are padded to a multiple of four bytes.
    QTest::addColumn<QImage>("frame");
    QTest::addColumn<QColor>("left");
    QTest::addColumn<QColor>("right");

    const QSize size(641, 480);
    auto halves = [&](QImage::Format format, const QColor& left, const QColor& right) {
        QImage image = rztest::solidImage(size, format, left);
        QPainter painter(&image);
        painter.fillRect(QRect(320, 0, 321, 480), right);
        return image;
    };
    QTest::newRow("grey") << halves(QImage::Format_Grayscale8, QColor(50, 50, 50), QColor(200, 200, 200))
                          << QColor(50, 50, 50) << QColor(200, 200, 200);
    QTest::newRow("rgb888") << halves(QImage::Format_RGB888, QColor(200, 30, 60), QColor(20, 180, 90))
                            << QColor(200, 30, 60) << QColor(20, 180, 90);

    // 32-bit rows with spare bytes at their ends, as a camera buffer with a stride may have.
    static std::vector<uchar> buffer;
    const int stride = 641 * 4 + 64;
    buffer.assign(size_t(stride) * 480, 0);
    QImage strided(buffer.data(), 641, 480, stride, QImage::Format_RGB32);
    strided.fill(QColor(10, 120, 250));
    QPainter(&strided).fillRect(QRect(320, 0, 321, 480), QColor(250, 200, 10));
    QTest::newRow("rgb32 with stride") << strided << QColor(10, 120, 250) << QColor(250, 200, 10);
}

void tst_PreviewDrawing::paddedRowsAndOtherFormats()
{
    QFETCH(QImage, frame);
    QFETCH(QColor, left);
    QFETCH(QColor, right);

    auto preview = shownPreview(QSize(641, 480));
    QVERIFY(preview);
    const QImage::Format format = frame.format();
    preview->onFrameReceived(frame);
    QCOMPARE(preview->zoom(), 1.0f);
    // The stored frame stays as it came.
    QCOMPARE(preview->currentFrame().format(), format);

    const QImage shot = preview->grabFramebuffer();
    for (int y : {2, 240, 477}) {
        VERIFY_PIXEL(shot, 5, y, left);
        VERIFY_PIXEL(shot, 314, y, left);
        VERIFY_PIXEL(shot, 326, y, right);
        VERIFY_PIXEL(shot, 636, y, right);
    }
}

void tst_PreviewDrawing::frameBeforeFirstShow()
{
    SharedPreviewWidget preview;
    preview.resize(320, 240);
    preview.onFrameReceived(quadrants(QSize(640, 480)));
    preview.show();
    QVERIFY(QTest::qWaitForWindowExposed(&preview, rztest::kWaitMs));

    const QImage shot = preview.grabFramebuffer();
    VERIFY_PIXEL(shot, 80, 60, kTopLeft);
    VERIFY_PIXEL(shot, 240, 180, kBottomRight);
    QCOMPARE(preview.textureAllocations(), textures(preview, 1));
}

void tst_PreviewDrawing::resizeKeepsFitOrZoom()
{
    auto preview = shownPreview(QSize(320, 240));
    QVERIFY(preview);
    preview->onFrameReceived(quadrants(QSize(640, 480)));
    QCOMPARE(preview->zoom(), 0.5f);

    // Fitted stays fitted.
    QSignalSpy zoomSpy(preview.get(), &SharedPreviewWidget::zoomChanged);
    preview->resize(160, 120);
    QVERIFY(rztest::waitUntil([&] { return preview->minZoom() == 0.25f; }));
    QCOMPARE(preview->zoom(), 0.25f);
    QCOMPARE(zoomSpy.last().at(1).toInt(), 25);
    QImage shot = preview->grabFramebuffer();
    VERIFY_PIXEL(shot, 2, 2, kTopLeft);
    VERIFY_PIXEL(shot, 157, 117, kBottomRight);

    // Zoomed in, growing past that zoom: lifted to the new fit.
    preview->setZoom(0.6f);
    preview->resize(480, 360);
    QVERIFY(rztest::waitUntil([&] { return preview->minZoom() == 0.75f; }));
    QCOMPARE(preview->zoom(), 0.75f);

    // Zoomed in keeps the zoom when the fit drops.
    preview->setZoom(1.0f);
    preview->resize(400, 300);
    QVERIFY(rztest::waitUntil([&] { return preview->minZoom() == 0.625f; }));
    QCOMPARE(preview->zoom(), 1.0f);
    QCOMPARE(preview->imageRect().size(), QSizeF(640, 480));
    shot = preview->grabFramebuffer();
    VERIFY_PIXEL(shot, 195, 145, kTopLeft);
    VERIFY_PIXEL(shot, 205, 155, kBottomRight);
}

void tst_PreviewDrawing::drawnAgainInAnotherWindow()
{
    QWidget first;
    first.resize(320, 240);
    auto* layout = new QVBoxLayout(&first);
    layout->setContentsMargins(0, 0, 0, 0);
    auto* preview = new SharedPreviewWidget;
    layout->addWidget(preview);
    first.show();
    QVERIFY(QTest::qWaitForWindowExposed(&first, rztest::kWaitMs));
    preview->onFrameReceived(quadrants(QSize(640, 480)));
    QVERIFY(rztest::waitUntil([&] { return preview->textureAllocations() == textures(*preview, 1); }));
    QImage shot = preview->grabFramebuffer();
    VERIFY_PIXEL(shot, 80, 60, kTopLeft);

    // Moved into another window: Qt makes a new context; the picture must come back without a new frame.
    QWidget second;
    second.resize(320, 240);
    auto* secondLayout = new QVBoxLayout(&second);
    secondLayout->setContentsMargins(0, 0, 0, 0);
    secondLayout->addWidget(preview);
    second.show();
    QVERIFY(QTest::qWaitForWindowExposed(&second, rztest::kWaitMs));
    QVERIFY(rztest::waitUntil([&] { return preview->textureAllocations() == textures(*preview, 2); }));
    shot = preview->grabFramebuffer();
    VERIFY_PIXEL(shot, 80, 60, kTopLeft);
    VERIFY_PIXEL(shot, 240, 180, kBottomRight);

    // Frames keep arriving in the new context on the same texture.
    preview->onFrameReceived(quadrants(QSize(640, 480)));
    shot = preview->grabFramebuffer();
    VERIFY_PIXEL(shot, 240, 60, kTopRight);
    QCOMPARE(preview->textureAllocations(), textures(*preview, 2));
}

void tst_PreviewDrawing::placeholderFollowsTheme()
{
    auto preview = shownPreview(QSize(200, 150));
    QVERIFY(preview);
    const QColor light = Theme::bgPlaceholder();
    QImage shot = preview->grabFramebuffer();
    VERIFY_PIXEL(shot, 100, 75, light);

    ThemeManager::instance()->setMode(ThemeManager::Dark);
    const QColor dark = Theme::bgPlaceholder();
    QVERIFY(!sameColour(light, dark));
    shot = preview->grabFramebuffer();
    VERIFY_PIXEL(shot, 100, 75, dark);

    // A picture that ends gives the placeholder back.
    preview->onFrameReceived(quadrants(QSize(200, 150)));
    shot = preview->grabFramebuffer();
    VERIFY_PIXEL(shot, 30, 30, kTopLeft);
    preview->onFrameReceived(QImage());
    shot = preview->grabFramebuffer();
    VERIFY_PIXEL(shot, 30, 30, dark);
}

RZ_TEST_WIDGETS_MAIN(tst_PreviewDrawing)
#include "tst_PreviewDrawing.moc"
