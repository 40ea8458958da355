// The preview's frame-to-widget transform on a widget that is sized but never shown: the math
// needs no OpenGL context.
#include "views/shared/SharedPreviewWidget.h"

#include "RzTestEnv.h"
#include "RzTestImages.h"
#include "utils/FrameRotation.h"
#include "viewmodels/shared/SharedCameraViewModel.h"

#include <QApplication>
#include <QMouseEvent>
#include <QSignalSpy>
#include <QWheelEvent>
#include <QtTest/QtTest>

#include <memory>

namespace {

// Builds a one-colour frame, which is enough because these tests look at geometry and signals, not
// at drawn pixels. The rotation tag is attached apart from the size, so a test can change one and
// keep the other.
QImage frameOf(const QSize& size, int rotationTag = 0)
{
    QImage frame = rztest::solidImage(size, QImage::Format_RGB32, Qt::darkCyan);
    setImageFrameRotation(frame, rotationTag);
    return frame;
}

// The size is set before the frame arrives because a hidden widget changes its size at once but
// gets its resize event only when shown; the frame is then fitted to the intended size. Spies
// attached to the returned preview do not see the signals of this first frame.
std::unique_ptr<SharedPreviewWidget> previewWith(const QSize& widgetSize, const QSize& frameSize)
{
    auto preview = std::make_unique<SharedPreviewWidget>();
    preview->resize(widgetSize);
    preview->onFrameReceived(frameOf(frameSize));
    return preview;
}

// The tolerance is absolute and inclusive. It absorbs the rounding of float zoom values that are
// compared here as doubles.
bool near(double a, double b, double tolerance = 1e-3)
{
    return std::abs(a - b) <= tolerance;
}

// Checks each axis on its own; the default allows a hundredth of a widget pixel, not a hundredth
// of the distance.
bool nearPoint(const QPointF& a, const QPointF& b, double tolerance = 1e-2)
{
    return near(a.x(), b.x(), tolerance) && near(a.y(), b.y(), tolerance);
}

// What must hold after every step that recomputes the transform.
void checkInvariants(const SharedPreviewWidget& preview)
{
    const QImage& frame = preview.currentFrame();
    // In a helper QVERIFY returns from the helper only: the failure is recorded, but the calling
    // test runs on. The null check comes first because everything below needs a frame size.
    QVERIFY(!frame.isNull());
    QVERIFY(preview.minZoom() <= preview.zoom() + 1e-6f);
    QVERIFY(preview.zoom() <= 5.0f + 1e-6f);
    // The fit zoom is capped at 1, so a frame smaller than the widget is shown at its own size and
    // not enlarged.
    QVERIFY(preview.minZoom() <= 1.0f);
    const QRectF shown = preview.viewTransform().mapRect(QRectF(QPointF(0, 0), QSizeF(frame.size())));
    const QRectF rect = preview.imageRect();
    QVERIFY2(nearPoint(shown.topLeft(), rect.topLeft()) && nearPoint(shown.bottomRight(), rect.bottomRight()),
             "the image rectangle is the frame under the view transform");
    // The pan may use up half of what sticks out on each axis and no more, so no gap opens at an
    // edge. A picture 1920 wide in a widget 960 wide gives (1920 - 960) / 2 = 480; a picture
    // narrower than the widget gives 0 and has to stay centred.
    const double limitX = std::max(0.0, (rect.width() - preview.width()) / 2.0);
    const double limitY = std::max(0.0, (rect.height() - preview.height()) / 2.0);
    QVERIFY(std::abs(preview.pan().x()) <= limitX + 1e-6);
    QVERIFY(std::abs(preview.pan().y()) <= limitY + 1e-6);
}

// Sends a vertical wheel step straight to the widget; a delta of 120 is one notch of a common
// wheel. The check on acceptance is part of every use, so even a wheel step that changes nothing
// has to be consumed by the preview.
void sendWheel(QWidget* widget, const QPointF& pos, int delta)
{
    QWheelEvent event(pos, widget->mapToGlobal(pos), QPoint(), QPoint(0, delta), Qt::NoButton, Qt::NoModifier,
                      Qt::NoScrollPhase, false);
    QApplication::sendEvent(widget, &event);
    QVERIFY(event.isAccepted());
}

void sendMouse(QWidget* widget, QEvent::Type type, const QPointF& pos, Qt::MouseButton button)
{
    // Qt reports in buttons() what is still held after the event, so a release carries none. A
    // move sent with NoButton likewise stands for a pointer moving with nothing pressed.
    const Qt::MouseButtons buttons = type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::MouseButtons(button);
    QMouseEvent event(type, pos, widget->mapToGlobal(pos), button, buttons, Qt::NoModifier);
    QApplication::sendEvent(widget, &event);
}

} // namespace

// Each test drives its own preview through frames, direct calls or sent events and reads zoom, pan
// and signal counts straight afterwards, without waiting for the event loop. Qt Test runs a slot
// once for each row of the slot with the same name plus _data, so the two names have to change
// together.
class tst_PreviewTransform : public QObject
{
    Q_OBJECT

private slots:
    void fitsFirstFrame_data();
    void fitsFirstFrame();
    void wheelKeepsPointUnderPointer_data();
    void wheelKeepsPointUnderPointer();
    void wheelOutsidePictureOnlyConsumes();
    void zoomStopsAtFive();
    void panIsClamped();
    void middleDragPans();
    void zoomToArea();
    void newGeometryResetsToFit_data();
    void newGeometryResetsToFit();
    void identicalFramesKeepTransform();
    void nullFrameThenFirstFrame();
    void clickedOnlyOnFramePixels_data();
    void clickedOnlyOnFramePixels();
    void followsCameraFrames();
};

// The expected fit is the smallest of 1, widget width / frame width and widget height / frame
// height, and the picture is centred on the axis with room left. For 1920x1080 in 960x720 that is
// min(1, 0.5, 0.667) = 0.5, so the picture is 540 high and starts at (720 - 540) / 2 = 90.
void tst_PreviewTransform::fitsFirstFrame_data()
{
    QTest::addColumn<QSize>("frame");
    QTest::addColumn<QSize>("widget");
    QTest::addColumn<float>("fit");
    QTest::addColumn<int>("percent");
    QTest::addColumn<QRectF>("imageRect");

    QTest::newRow("small frame is never enlarged")
        << QSize(640, 480) << QSize(1280, 720) << 1.0f << 100 << QRectF(320, 120, 640, 480);
    QTest::newRow("wide frame in a 4:3 widget")
        << QSize(1920, 1080) << QSize(960, 720) << 0.5f << 50 << QRectF(0, 90, 960, 540);
    // The height decides: 720 / 1920 = 0.375. The width becomes 1080 * 0.375 = 405 and the left
    // edge (1280 - 405) / 2 = 437.5, so half pixels are kept. The percentage is cut, not rounded:
    // 37.5 is reported as 37.
    QTest::newRow("portrait frame in a wide widget")
        << QSize(1080, 1920) << QSize(1280, 720) << 0.375f << 37 << QRectF(437.5, 0, 405, 720);
    QTest::newRow("exact fit") << QSize(1920, 1080) << QSize(960, 540) << 0.5f << 50 << QRectF(0, 0, 960, 540);
    QTest::newRow("frame equal to widget") << QSize(800, 600) << QSize(800, 600) << 1.0f << 100
                                           << QRectF(0, 0, 800, 600);
}

void tst_PreviewTransform::fitsFirstFrame()
{
    QFETCH(QSize, frame);
    QFETCH(QSize, widget);
    QFETCH(float, fit);
    QFETCH(int, percent);
    QFETCH(QRectF, imageRect);

    SharedPreviewWidget preview;
    preview.resize(widget);
    // Both spies have to be attached before the frame is delivered, since the signals of the first
    // frame are what is checked.
    QSignalSpy zoomSpy(&preview, &SharedPreviewWidget::zoomChanged);
    QSignalSpy frameSpy(&preview, &SharedPreviewWidget::frameUpdated);
    preview.onFrameReceived(frameOf(frame));

    QVERIFY(near(preview.minZoom(), fit, 1e-6));
    QVERIFY(near(preview.zoom(), fit, 1e-6));
    // The signal has to come even in the rows that fit at 1.0. How often it comes is left open and
    // only the last one counts; this check also keeps last() from being called on an empty list.
    QVERIFY(!zoomSpy.isEmpty());
    QCOMPARE(zoomSpy.last().at(0).toFloat(), fit);
    QCOMPARE(zoomSpy.last().at(1).toInt(), percent);
    QCOMPARE(frameSpy.count(), 1);
    QCOMPARE(preview.imageRect(), imageRect);
    QCOMPARE(preview.pan(), QPointF());
    checkInvariants(preview);
}

// About the centre the pan stays at zero, while the other pointers need a matching pan. For (100,
// 60) the first notch takes the zoom from 0.5 to 0.6 and the pan to (76, 42), inside the limits of
// 96 and 54.
void tst_PreviewTransform::wheelKeepsPointUnderPointer_data()
{
    QTest::addColumn<QPointF>("pointer");
    QTest::newRow("centre") << QPointF(480, 270);
    QTest::newRow("upper left") << QPointF(100, 60);
    QTest::newRow("lower right") << QPointF(900, 500);
}

void tst_PreviewTransform::wheelKeepsPointUnderPointer()
{
    QFETCH(QPointF, pointer);
    // The fitted picture covers this widget exactly. Zooming in about a point inside it then never
    // exposes an edge, so the pan limit cannot push the point away from the pointer. In a widget
    // of another shape the picture would stay centred on one axis at first and the point would
    // drift.
    auto preview = previewWith(QSize(960, 540), QSize(1920, 1080));
    QSignalSpy zoomSpy(preview.get(), &SharedPreviewWidget::zoomChanged);

    // The point is remembered in frame pixels, so mapping it forward again after each notch shows
    // whether it is still under the pointer.
    QPointF framePoint = preview->viewTransform().inverted().map(pointer);
    for (int notch = 0; notch < 3; ++notch) {
        const float before = preview->zoom();
        sendWheel(preview.get(), pointer, 120);
        QVERIFY(near(preview->zoom(), before * 1.2f, 1e-4));
        QVERIFY2(nearPoint(preview->viewTransform().map(framePoint), pointer), "the picture point stays put");
        checkInvariants(*preview);
    }
    QCOMPARE(zoomSpy.count(), 3);
    // Three notches give 0.5 * 1.2 * 1.2 * 1.2 = 0.864, which is reported as 86 because the
    // percentage is cut.
    QCOMPARE(zoomSpy.last().at(1).toInt(), static_cast<int>(100.0f * preview->zoom()));

    // And back out, again about the pointer, down to the fit.
    framePoint = preview->viewTransform().inverted().map(pointer);
    sendWheel(preview.get(), pointer, -120);
    QVERIFY(nearPoint(preview->viewTransform().map(framePoint), pointer));
    for (int notch = 0; notch < 10; ++notch)
        sendWheel(preview.get(), pointer, -120);
    // The zoom has to land on the fit itself and not just close to it; notches beyond that point
    // change nothing.
    QCOMPARE(preview->zoom(), preview->minZoom());
    checkInvariants(*preview);
}

void tst_PreviewTransform::wheelOutsidePictureOnlyConsumes()
{
    // 1920x1080 in 960x720: the picture spans y 90..630.
    auto preview = previewWith(QSize(960, 720), QSize(1920, 1080));
    // Attached after the first frame, so the expected count of zero covers the wheel events alone.
    QSignalSpy zoomSpy(preview.get(), &SharedPreviewWidget::zoomChanged);
    QSignalSpy transformSpy(preview.get(), &SharedPreviewWidget::viewTransformChanged);
    sendWheel(preview.get(), QPointF(480, 40), 120); // accepted inside sendWheel
    // This pointer is over the picture, but a delta of zero must neither zoom nor signal.
    sendWheel(preview.get(), QPointF(480, 300), 0);
    QCOMPARE(preview->zoom(), 0.5f);
    QCOMPARE(zoomSpy.count(), 0);
    QCOMPARE(transformSpy.count(), 0);
}

void tst_PreviewTransform::zoomStopsAtFive()
{
    auto preview = previewWith(QSize(960, 540), QSize(1920, 1080));
    // From 0.5 the fifth step reaches about 3.8 and the sixth would give about 5.7, so the limit
    // takes over there and the remaining steps run against it.
    for (int i = 0; i < 20; ++i)
        preview->zoomAt(QPointF(300, 200), 1.5f);
    QCOMPARE(preview->zoom(), 5.0f);
    checkInvariants(*preview);

    QSignalSpy zoomSpy(preview.get(), &SharedPreviewWidget::zoomChanged);
    QSignalSpy transformSpy(preview.get(), &SharedPreviewWidget::viewTransformChanged);
    sendWheel(preview.get(), QPointF(300, 200), 120);
    // Factors of zero or below are ignored and not clamped to the smallest zoom: the zoom stays at
    // 5 and no signal comes.
    preview->zoomAt(QPointF(300, 200), 0.0f);
    preview->zoomAt(QPointF(300, 200), -2.0f);
    QCOMPARE(preview->zoom(), 5.0f);
    QCOMPARE(zoomSpy.count(), 0);
    QCOMPARE(transformSpy.count(), 0);
}

void tst_PreviewTransform::panIsClamped()
{
    // A frame smaller than the widget cannot be moved.
    auto small = previewWith(QSize(1280, 720), QSize(640, 480));
    small->panBy(QPointF(200, -150));
    QCOMPARE(small->pan(), QPointF());
    QCOMPARE(small->imageRect(), QRectF(320, 120, 640, 480));

    // Zoomed in 2x on a 960x540 widget: the frame is 1920x1080, limits 480 and 270.
    auto preview = previewWith(QSize(960, 540), QSize(1920, 1080));
    preview->setZoom(1.0f);
    QSignalSpy zoomSpy(preview.get(), &SharedPreviewWidget::zoomChanged);
    preview->panBy(QPointF(100, -50));
    QCOMPARE(preview->pan(), QPointF(100, -50));
    checkInvariants(*preview);
    preview->panBy(QPointF(5000, -5000));
    QCOMPARE(preview->pan(), QPointF(480, -270));
    // At the limit the picture's edge meets the widget's edge: the left is (960 - 1920) / 2 + 480
    // = 0 and the top is (540 - 1080) / 2 - 270 = -540, which puts the bottom at 540, the widget's
    // height.
    QCOMPARE(preview->imageRect().topLeft(), QPointF(0, -540));
    checkInvariants(*preview);
    QCOMPARE(zoomSpy.count(), 0);

    // Zooming back out re-clamps.
    preview->fitToWindow();
    // At the fit nothing sticks out of the widget, both limits are 0 and the old pan of (480,
    // -270) has to go.
    QCOMPARE(preview->pan(), QPointF());
    checkInvariants(*preview);

    // Without a frame nothing moves.
    preview->clearFrame();
    preview->panBy(QPointF(10, 10));
    QCOMPARE(preview->pan(), QPointF());
}

void tst_PreviewTransform::middleDragPans()
{
    auto preview = previewWith(QSize(960, 540), QSize(1920, 1080));
    preview->setZoom(1.0f);
    // The fractional press position shows that the drag counts in whole pixels: from (400, 300) to
    // (460, 290) is (60, -10), where the raw positions would give (59.6, -10.2).
    sendMouse(preview.get(), QEvent::MouseButtonPress, QPointF(400.4, 300.2), Qt::MiddleButton);
    sendMouse(preview.get(), QEvent::MouseMove, QPointF(430, 280), Qt::MiddleButton);
    sendMouse(preview.get(), QEvent::MouseMove, QPointF(460, 290), Qt::MiddleButton);
    sendMouse(preview.get(), QEvent::MouseButtonRelease, QPointF(460, 290), Qt::MiddleButton);
    QCOMPARE(preview->pan(), QPointF(60, -10));
    // After the release moves do not pan.
    sendMouse(preview.get(), QEvent::MouseMove, QPointF(500, 290), Qt::NoButton);
    QCOMPARE(preview->pan(), QPointF(60, -10));
}

void tst_PreviewTransform::zoomToArea()
{
    // Inside the picture: the area's centre goes to the widget's centre.
    {
        auto preview = previewWith(QSize(960, 540), QSize(1920, 1080));
        // The area is half the widget on both axes, so the zoom doubles from 0.5 to 1.0. Bringing
        // its centre (340, 235) to (480, 270) takes a pan of (280, 70), well inside the limits of
        // 480 and 270, so the centre can be met exactly.
        const QRectF area(100, 100, 480, 270);
        const QPointF framePoint = preview->viewTransform().inverted().map(area.center());
        QSignalSpy zoomSpy(preview.get(), &SharedPreviewWidget::zoomChanged);
        preview->zoomToArea(area);
        QCOMPARE(preview->zoom(), 1.0f);
        // Zoom and pan both change here, yet the zoom is announced once.
        QCOMPARE(zoomSpy.count(), 1);
        QVERIFY(nearPoint(preview->viewTransform().map(framePoint), QPointF(480, 270)));
        checkInvariants(*preview);

        // A rectangle drawn right to left counts the same.
        preview->fitToWindow();
        // Built from swapped corners, this rectangle has negative width and height, so it has to
        // be normalized before its size is judged.
        preview->zoomToArea(QRectF(area.bottomRight(), area.topLeft()));
        QCOMPARE(preview->zoom(), 1.0f);
    }
    // Too narrow or too low: nothing, not even a signal.
    {
        auto preview = previewWith(QSize(960, 540), QSize(1920, 1080));
        QSignalSpy zoomSpy(preview.get(), &SharedPreviewWidget::zoomChanged);
        // One side of 3 is enough to reject the area, however long the other is; the 10x10 area
        // further down is accepted.
        preview->zoomToArea(QRectF(200, 200, 3, 100));
        preview->zoomToArea(QRectF(200, 200, 100, 3));
        QCOMPARE(zoomSpy.count(), 0);
        QCOMPARE(preview->zoom(), 0.5f);
    }
    // Partly off the picture: a portrait frame spans x 437.5..842.5 at zoom 0.375; only the part
    // over the picture, 200x200, decides the zoom (3.6x), and the pan stops at its limit.
    {
        auto preview = previewWith(QSize(1280, 720), QSize(1080, 1920));
        // The area spans x 237.5..637.5, of which 437.5..637.5 lies on the picture. The factor is
        // min(1280 / 200, 720 / 200) = 3.6 and the zoom 0.375 * 3.6 = 1.35. The picture is then
        // 1458 wide, so the pan stops at (1458 - 1280) / 2 = 89 instead of the 369 that centring
        // would need. Vertically the area is already centred.
        preview->zoomToArea(QRectF(237.5, 260, 400, 200));
        QVERIFY(near(preview->zoom(), 1.35, 1e-5));
        QVERIFY(near(preview->pan().x(), 89.0, 1e-3));
        QVERIFY(near(preview->pan().y(), 0.0, 1e-3));
        checkInvariants(*preview);
    }
    // Never beyond 5.
    {
        auto preview = previewWith(QSize(960, 540), QSize(1920, 1080));
        // Fitting this area would take a factor of 54 and a zoom of 27.
        preview->zoomToArea(QRectF(300, 300, 10, 10));
        QCOMPARE(preview->zoom(), 5.0f);
        checkInvariants(*preview);
    }
}

void tst_PreviewTransform::newGeometryResetsToFit_data()
{
    QTest::addColumn<QSize>("nextSize");
    QTest::addColumn<int>("nextTag");
    QTest::addColumn<float>("fit");
    QTest::newRow("smaller frame") << QSize(1280, 720) << 0 << 0.75f;
    // The tag alone counts as new geometry but does not swap the sides for the fit: it stays 960 /
    // 1920 = 0.5, where swapped sides would give 540 / 1920, about 0.28.
    QTest::newRow("rotation tag only") << QSize(1920, 1080) << 90 << 0.5f;
}

void tst_PreviewTransform::newGeometryResetsToFit()
{
    QFETCH(QSize, nextSize);
    QFETCH(int, nextTag);
    QFETCH(float, fit);

    auto preview = previewWith(QSize(960, 540), QSize(1920, 1080));
    // Leaves the zoom at 1.0, above the fit of both rows, and the pan away from zero, so that the
    // reset of each can be seen.
    preview->zoomAt(QPointF(200, 100), 2.0f);
    preview->panBy(QPointF(30, 30));
    QVERIFY(preview->zoom() > 0.9f);

    QSignalSpy zoomSpy(preview.get(), &SharedPreviewWidget::zoomChanged);
    QSignalSpy frameSpy(preview.get(), &SharedPreviewWidget::frameUpdated);
    preview->onFrameReceived(frameOf(nextSize, nextTag));
    QCOMPARE(preview->zoom(), fit);
    QCOMPARE(preview->pan(), QPointF());
    QCOMPARE(zoomSpy.last().at(0).toFloat(), fit);
    QCOMPARE(frameSpy.count(), 1);
    checkInvariants(*preview);

    // Reset even when the zoom is already the fit: the signal still comes.
    zoomSpy.clear();
    // Picks a tag that differs from the one just sent, in both rows, while the size stays the
    // same. Only the tag can therefore cause this reset.
    preview->onFrameReceived(frameOf(nextSize, nextTag == 0 ? 180 : 0));
    QCOMPARE(zoomSpy.count(), 1);
    QCOMPARE(zoomSpy.last().at(0).toFloat(), fit);
}

void tst_PreviewTransform::identicalFramesKeepTransform()
{
    auto preview = previewWith(QSize(960, 720), QSize(1920, 1080));
    preview->zoomAt(QPointF(400, 300), 1.7f);
    const QTransform before = preview->viewTransform();
    QSignalSpy transformSpy(preview.get(), &SharedPreviewWidget::viewTransformChanged);
    QSignalSpy zoomSpy(preview.get(), &SharedPreviewWidget::zoomChanged);
    QSignalSpy frameSpy(preview.get(), &SharedPreviewWidget::frameUpdated);
    // A repeated geometry must not be announced as a new aspect ratio either, so this signal is
    // counted along with the others.
    QSignalSpy ratioSpy(preview.get(), &SharedPreviewWidget::aspectRatioChanged);
    // Each pass builds a new image, so the preview has to compare size and tag and not the image
    // itself. Only frameUpdated comes, once per frame, and the user's zoom and pan survive a
    // running stream.
    for (int i = 0; i < 100; ++i)
        preview->onFrameReceived(frameOf(QSize(1920, 1080)));
    QCOMPARE(transformSpy.count(), 0);
    QCOMPARE(zoomSpy.count(), 0);
    QCOMPARE(ratioSpy.count(), 0);
    QCOMPARE(frameSpy.count(), 100);
    QCOMPARE(preview->viewTransform(), before);
}

void tst_PreviewTransform::nullFrameThenFirstFrame()
{
    auto preview = previewWith(QSize(960, 540), QSize(1920, 1080));
    preview->zoomAt(QPointF(480, 270), 3.0f);
    const float zoomed = preview->zoom();
    preview->setSelectionContour(QPolygonF({{0, 0}, {10, 0}, {10, 10}}));

    QSignalSpy zoomSpy(preview.get(), &SharedPreviewWidget::zoomChanged);
    QSignalSpy frameSpy(preview.get(), &SharedPreviewWidget::frameUpdated);
    preview->onFrameReceived(QImage());
    QVERIFY(preview->currentFrame().isNull());
    // The null frame leaves the zoom at 1.5 and sends neither zoomChanged nor frameUpdated, so a
    // listener to these two signals does not learn from them that the picture ended.
    QCOMPARE(preview->zoom(), zoomed); // kept until the next frame
    QCOMPARE(zoomSpy.count(), 0);
    QCOMPARE(frameSpy.count(), 0);
    QCOMPARE(preview->pan(), QPointF());

    // Without a frame, zoom requests do nothing.
    preview->zoomAt(QPointF(480, 270), 1.2f);
    preview->zoomToArea(QRectF(100, 100, 200, 200));
    QCOMPARE(preview->zoom(), zoomed);
    QCOMPARE(zoomSpy.count(), 0);

    // The same frame size again counts as a first frame.
    preview->onFrameReceived(frameOf(QSize(1920, 1080)));
    // The size matches the last real frame, but the null frame in between breaks the run, so the
    // zoom returns to the fit instead of staying at 1.5.
    QCOMPARE(preview->zoom(), 0.5f);
    QCOMPARE(zoomSpy.count(), 1);
    QCOMPARE(frameSpy.count(), 1);
    checkInvariants(*preview);
}

void tst_PreviewTransform::clickedOnlyOnFramePixels_data()
{
    // 640x480 in 1280x720: the picture's top-left pixel is at (320, 120).
    QTest::addColumn<QPointF>("press");
    QTest::addColumn<Qt::MouseButton>("button");
    QTest::addColumn<bool>("clicked");
    QTest::addColumn<QPointF>("imagePos");

    QTest::newRow("first pixel") << QPointF(320, 120) << Qt::LeftButton << true << QPointF(0, 0);
    // At zoom 1 the frame position is the press minus (320, 120), here (10.4, 10.6), and each axis
    // is rounded to the nearest pixel.
    QTest::newRow("inside, rounded") << QPointF(330.4, 130.6) << Qt::LeftButton << true << QPointF(10, 11);
    QTest::newRow("last pixel") << QPointF(959, 599) << Qt::LeftButton << true << QPointF(639, 479);
    // One step past the last pixel: 960 - 320 = 640, while the frame's columns run from 0 to 639.
    QTest::newRow("right of the picture") << QPointF(960, 300) << Qt::LeftButton << false << QPointF();
    QTest::newRow("below the picture") << QPointF(500, 600) << Qt::LeftButton << false << QPointF();
    QTest::newRow("left margin") << QPointF(100, 300) << Qt::LeftButton << false << QPointF();
    QTest::newRow("right button") << QPointF(500, 300) << Qt::RightButton << false << QPointF();
}

void tst_PreviewTransform::clickedOnlyOnFramePixels()
{
    QFETCH(QPointF, press);
    QFETCH(Qt::MouseButton, button);
    QFETCH(bool, clicked);
    QFETCH(QPointF, imagePos);

    auto preview = previewWith(QSize(1280, 720), QSize(640, 480));
    QSignalSpy clickSpy(preview.get(), &SharedPreviewWidget::clicked);
    // Built here and not through sendMouse because the accepted flag has to be read after
    // delivery.
    QMouseEvent event(QEvent::MouseButtonPress, press, preview->mapToGlobal(press), button, button, Qt::NoModifier);
    QApplication::sendEvent(preview.get(), &event);
    QCOMPARE(clickSpy.count(), clicked ? 1 : 0);
    if (clicked)
        QCOMPARE(clickSpy.first().at(0).toPointF(), imagePos);
    // A left press travels on to the parent.
    if (button == Qt::LeftButton)
        QVERIFY(!event.isAccepted());
}

void tst_PreviewTransform::followsCameraFrames()
{
    SharedPreviewWidget preview;
    preview.resize(960, 720);
    QSignalSpy frameSpy(&preview, &SharedPreviewWidget::frameUpdated);
    const QImage frame = frameOf(QSize(1920, 1080), 90);
    // The test makes no connection itself: a preview listens to the shared camera view model on
    // its own. The slot has run by the time emit returns, so the count can be checked at once.
    emit SharedCameraViewModel::instance()->frameReceived(frame);
    QCOMPARE(frameSpy.count(), 1);
    QCOMPARE(preview.currentFrame(), frame);
    // The width decides, 960 / 1920 = 0.5. The tag of 90 does not turn the frame for the fit,
    // which would otherwise be 720 / 1920 = 0.375.
    QCOMPARE(preview.zoom(), 0.5f);

    // The camera's null frame ends the picture.
    emit SharedCameraViewModel::instance()->frameReceived(QImage());
    QVERIFY(preview.currentFrame().isNull());
}

RZ_TEST_WIDGETS_MAIN(tst_PreviewTransform)
#include "tst_PreviewTransform.moc"
