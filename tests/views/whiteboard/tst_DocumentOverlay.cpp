// The document-corner overlay over a preview that is sized but never shown. The preview's
// widget is as large as the frame, so frame pixels and widget pixels coincide.
#include "views/whiteboard/DocumentOverlay.h"

#include "RzTestEnv.h"
#include "RzTestImages.h"
#include "views/shared/SharedPreviewWidget.h"
#include "views/ui/ThemeManager.h"

#include <QApplication>
#include <QMouseEvent>
#include <QSignalSpy>
#include <QWheelEvent>
#include <QtTest/QtTest>

#include <memory>

namespace {

// Drives the overlay with synthetic mouse and wheel events and checks three results: the pixels it
// paints, the corner edits it signals, and the pan and zoom it passes to the preview. Each test
// builds a fresh Fixture, hands over corners with setSelection(), and then sends events that are
// handled before the call returns, so results can be read at once. Painting is checked by
// rendering the overlay alone onto a grey image. The theme is process-wide state, which init()
// puts back to light before each run.
const QSize kFrameSize(640, 480);
// The order is top-left, top-right, bottom-right, bottom-left, and the tests address corners by
// that index: at(1) is the top-right one. The sides are axis-aligned, 400 by 300.
const QPolygonF kQuad({{100, 100}, {500, 100}, {500, 400}, {100, 400}});
// A mid grey leaves room to see darkening, and a pixel the overlay did not touch stays at exactly
// 128.
const QColor kBackground(128, 128, 128);

// The preview must be declared before the overlay, since members are initialised in declaration
// order and the overlay's initialiser uses the preview's pointer.
struct Fixture
{
    std::unique_ptr<SharedPreviewWidget> preview = std::make_unique<SharedPreviewWidget>();
    DocumentOverlay* overlay = new DocumentOverlay(preview.get());

    Fixture()
    {
        preview->resize(kFrameSize);
        // The frame is handed in directly, with no camera. It gives the preview a picture to map
        // coordinates with; dragWithoutFrameDoesNothing() covers the state without one.
        preview->onFrameReceived(rztest::solidImage(kFrameSize, QImage::Format_RGB32, Qt::black));
        overlay->resize(kFrameSize);
    }

    void mouse(QEvent::Type type, const QPointF& pos, Qt::MouseButton button = Qt::LeftButton)
    {
        // Qt's buttons() is the state after the event, so a release reports none held, while a
        // press or a move reports the button as down. A move also names no button as its cause,
        // which is why the event below gets NoButton for it.
        const Qt::MouseButtons buttons = type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::MouseButtons(button);
        QMouseEvent event(type, pos, overlay->mapToGlobal(pos), type == QEvent::MouseMove ? Qt::NoButton : button,
                          buttons, Qt::NoModifier);
        QApplication::sendEvent(overlay, &event);
    }
    void press(const QPointF& pos, Qt::MouseButton button = Qt::LeftButton)
    {
        mouse(QEvent::MouseButtonPress, pos, button);
    }
    void move(const QPointF& pos) { mouse(QEvent::MouseMove, pos); }
    void release(const QPointF& pos) { mouse(QEvent::MouseButtonRelease, pos); }
    void wheel(const QPointF& pos, int delta)
    {
        // The pixel delta stays empty and only the angle delta is set, as with an ordinary mouse
        // wheel; 120 is one notch.
        QWheelEvent event(pos, overlay->mapToGlobal(pos), QPoint(), QPoint(0, delta), Qt::NoButton, Qt::NoModifier,
                          Qt::NoScrollPhase, false);
        QApplication::sendEvent(overlay, &event);
    }

    QImage render() const
    {
        QImage image(kFrameSize, QImage::Format_ARGB32);
        image.fill(kBackground);
        // Without the DrawWindowBackground flag the grey fill stays under whatever the overlay
        // paints. The preview is not part of this rendering, so the black frame never shows in the
        // image.
        overlay->render(&image, QPoint(), QRegion(), QWidget::DrawChildren);
        return image;
    }
};

// Compares each channel separately with an inclusive limit and ignores alpha. The default of 3
// absorbs rounding from blending; a tolerance of 0 demands an untouched or exact colour.
bool sameColour(const QColor& a, const QColor& b, int tolerance = 3)
{
    return std::abs(a.red() - b.red()) <= tolerance && std::abs(a.green() - b.green()) <= tolerance
        && std::abs(a.blue() - b.blue()) <= tolerance;
}

QColor dimmed()
{
    // This is black at alpha 85 blended over the grey background: 128 * 170 / 255 = 85.3, rounded
    // to 85.
    const int v = qRound(128 * (255 - 85) / 255.0);
    return QColor(v, v, v);
}

// The colour is looked up in the mode active at the time of the call, so a value taken before a
// theme switch keeps the old mode's colour.
QColor token(const char* name)
{
    return ThemeManager::instance()->color(QString::fromLatin1(name));
}

} // namespace

class tst_DocumentOverlay : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test calls this before every test function and every data row, so the dark mode set by
    // recolouredAfterThemeSwitch() does not leak into later pixel checks.
    void init() { ThemeManager::instance()->setMode(ThemeManager::Light); }
    void paintsOnlyFourCorners_data();
    void paintsOnlyFourCorners();
    void dimsOutlinesAndMarksCorners_data();
    void dimsOutlinesAndMarksCorners();
    void recolouredAfterThemeSwitch();
    void dragClampsToEdgePixel();
    void refusesInvalidShapesStepByStep_data();
    void refusesInvalidShapesStepByStep();
    void earlierCornerWinsWhenClose();
    void selectionEndsDrag();
    void busyBlocksInput();
    void pansAndZoomsThePreview();
    void dragWithoutFrameDoesNothing();
};

// The counts lie on both sides of four, plus the empty case. The points reuse kQuad's corners, so
// anything drawn for them would show at the sampled pixels.
void tst_DocumentOverlay::paintsOnlyFourCorners_data()
{
    QTest::addColumn<QPolygonF>("corners");
    QTest::newRow("none") << QPolygonF();
    QTest::newRow("three") << QPolygonF({{100, 100}, {500, 100}, {500, 400}});
    QTest::newRow("five") << QPolygonF({{100, 100}, {500, 100}, {500, 400}, {300, 450}, {100, 400}});
}

void tst_DocumentOverlay::paintsOnlyFourCorners()
{
    QFETCH(QPolygonF, corners);
    Fixture f;
    f.overlay->setSelection(corners, true, false);
    const QImage image = f.render();
    for (const QPoint& p : {QPoint(10, 10), QPoint(100, 100), QPoint(300, 250), QPoint(500, 400)})
        QVERIFY(sameColour(image.pixelColor(p), kBackground, 0));

    // Presses only pan.
    QSignalSpy editSpy(f.overlay, &DocumentOverlay::cornersEdited);
    // At zoom 2 the picture is larger than the widget, which leaves room to pan. The expected pan
    // is the plain pointer distance: (130 - 100, 110 - 100) = (30, 10).
    f.preview->setZoom(2.0f);
    f.press(QPointF(100, 100));
    f.move(QPointF(130, 110));
    f.release(QPointF(130, 110));
    QCOMPARE(editSpy.count(), 0);
    QCOMPARE(f.preview->pan(), QPointF(30, 10));
}

void tst_DocumentOverlay::dimsOutlinesAndMarksCorners_data()
{
    QTest::addColumn<bool>("editable");
    QTest::newRow("editable: radius 5") << true;
    QTest::newRow("fixed: radius 3") << false;
}

void tst_DocumentOverlay::dimsOutlinesAndMarksCorners()
{
    QFETCH(bool, editable);
    Fixture f;
    f.overlay->setSelection(kQuad, editable, false);
    const QImage image = f.render();

    QVERIFY(sameColour(image.pixelColor(10, 10), dimmed()));
    QVERIFY(sameColour(image.pixelColor(600, 450), dimmed()));
    // Tolerance 0: the inside of the quad must not be tinted at all, while the two points outside
    // it must be dimmed.
    QVERIFY(sameColour(image.pixelColor(300, 250), kBackground, 0));
    // The 2-pixel outline on the edge y = 100 covers rows 99 and 100.
    QVERIFY(sameColour(image.pixelColor(300, 99), token("primary")));
    QVERIFY(sameColour(image.pixelColor(300, 100), token("primary")));
    QVERIFY(sameColour(image.pixelColor(99, 250), token("primary")));
    // The handle's middle is card-coloured.
    QVERIFY(sameColour(image.pixelColor(100, 100), token("bg-card")));
    // About 5 pixels out from the corner, off the outline: the ring of a radius-5 handle, or
    // plain dimming around a radius-3 handle.
    const QColor ring = image.pixelColor(96, 96);
    // Pixel (96, 96) has its centre 3.5 pixels left of and above the corner, a distance of about
    // 4.95, which falls on the ring of radius 5. The tolerance is wider because a curved line need
    // not cover the pixel fully.
    QVERIFY2(sameColour(ring, editable ? token("primary") : dimmed(), 20), qPrintable(ring.name()));
}

void tst_DocumentOverlay::recolouredAfterThemeSwitch()
{
    Fixture f;
    f.overlay->setSelection(kQuad, true, false);
    const QColor light = token("primary");
    ThemeManager::instance()->setMode(ThemeManager::Dark);
    const QColor dark = token("primary");
    // With equal colours the check below would pass even if the overlay had kept the old one, so
    // the test is skipped instead. The selection is deliberately not set again after the switch.
    if (sameColour(light, dark, 0))
        QSKIP("both modes share the primary colour");
    QVERIFY(sameColour(f.render().pixelColor(300, 99), dark));
}

void tst_DocumentOverlay::dragClampsToEdgePixel()
{
    Fixture f;
    f.overlay->setSelection(kQuad, true, false);
    QSignalSpy editSpy(f.overlay, &DocumentOverlay::cornersEdited);

    f.press(QPointF(505, 95)); // within 14 pixels of the top-right corner
    f.move(QPointF(800, -60));
    QCOMPARE(editSpy.count(), 1);
    const QPolygonF edited = editSpy.last().at(0).value<QPolygonF>();
    // The pointer at (800, -60) is limited to the last pixel of the 640-wide frame and the first
    // row, so x is 639 and not 640.
    QCOMPARE(edited.at(1), QPointF(639, 0));
    QCOMPARE(edited.at(0), kQuad.at(0));
    QCOMPARE(edited.at(2), kQuad.at(2));
    QCOMPARE(f.overlay->corners(), edited);

    f.move(QPointF(-100, 900)); // the top-right corner at the bottom-left edge: not convex
    f.release(QPointF(-100, 900));
    // Limited to the frame, the pointer would put the corner at (0, 479), between its two
    // neighbours' far sides. The shape is refused: no signal is sent and the corners stay at the
    // last accepted ones, also after the release.
    QCOMPARE(editSpy.count(), 1);
    QCOMPARE(f.overlay->corners(), edited);
    QCOMPARE(f.preview->pan(), QPointF()); // a corner drag does not pan
}

void tst_DocumentOverlay::refusesInvalidShapesStepByStep_data()
{
    QTest::addColumn<QPolygonF>("start");
    QTest::addColumn<QPointF>("grab");
    QTest::addColumn<QPointF>("validStep");
    QTest::addColumn<QPointF>("invalidStep");

    // At (560, 300) the edge from the bottom-left corner crosses the right side x = 500 at about y
    // = 313. In the next row, (350, 300) lies past the diagonal between the two neighbouring
    // corners, which is at y = 212.5 there, so the shape is dented but does not cross itself.
    QTest::newRow("self-intersecting") << kQuad << QPointF(100, 100) << QPointF(150, 150) << QPointF(560, 300);
    QTest::newRow("concave") << kQuad << QPointF(100, 100) << QPointF(150, 150) << QPointF(350, 300);
    // A thin trapezoid whose short side shrinks below the minimum area.
    QTest::newRow("too small") << QPolygonF({{100, 100}, {200, 100}, {170, 101}, {130, 101}})
                               << QPointF(130, 101) << QPointF(135, 101) << QPointF(150, 101);
}

void tst_DocumentOverlay::refusesInvalidShapesStepByStep()
{
    QFETCH(QPolygonF, start);
    QFETCH(QPointF, grab);
    QFETCH(QPointF, validStep);
    QFETCH(QPointF, invalidStep);

    Fixture f;
    f.overlay->setSelection(start, true, false);
    QSignalSpy editSpy(f.overlay, &DocumentOverlay::cornersEdited);
    f.press(grab);
    f.move(validStep);
    QCOMPARE(editSpy.count(), 1);
    const QPolygonF lastValid = f.overlay->corners();
    // contains() here is list membership, not a hit test: the dragged corner must sit exactly on
    // the step's position.
    QVERIFY(lastValid.contains(validStep));

    f.move(invalidStep);
    QCOMPARE(editSpy.count(), 1);
    QCOMPARE(f.overlay->corners(), lastValid);

    // The drag goes on from the last valid shape.
    f.move(validStep + QPointF(1, 0));
    QCOMPARE(editSpy.count(), 2);
    f.release(validStep);
}

void tst_DocumentOverlay::earlierCornerWinsWhenClose()
{
    const QPolygonF corners({{100, 100}, {500, 100}, {500, 400}, {100, 110}});
    Fixture f;
    f.overlay->setSelection(corners, true, false);
    QSignalSpy editSpy(f.overlay, &DocumentOverlay::cornersEdited);
    f.press(QPointF(100, 107)); // 7 from the first corner, 3 from the last
    f.move(QPointF(120, 90));
    QCOMPARE(editSpy.count(), 1);
    const QPolygonF edited = editSpy.last().at(0).value<QPolygonF>();
    // The corner lands on the pointer itself; the 7-pixel offset at which it was grabbed is not
    // carried along.
    QCOMPARE(edited.at(0), QPointF(120, 90));
    QCOMPARE(edited.at(3), corners.at(3));
}

void tst_DocumentOverlay::selectionEndsDrag()
{
    Fixture f;
    QSignalSpy editSpy(f.overlay, &DocumentOverlay::cornersEdited);

    // Editing switched off mid-drag.
    f.overlay->setSelection(kQuad, true, false);
    f.press(QPointF(100, 100));
    f.overlay->setSelection(kQuad, false, false);
    f.move(QPointF(150, 150));
    QCOMPARE(editSpy.count(), 0);

    // Corners cleared mid-drag.
    f.overlay->setSelection(kQuad, true, false);
    f.press(QPointF(100, 100));
    f.overlay->setSelection(QPolygonF(), true, false);
    // The quad is put back before the pointer moves, so the test tells a drag that ended at the
    // clearing from one that was merely paused.
    f.overlay->setSelection(kQuad, true, false);
    f.move(QPointF(150, 150));
    QCOMPARE(editSpy.count(), 0);

    // New corners with the same flags keep the drag going.
    f.press(QPointF(100, 100));
    f.overlay->setSelection(kQuad.translated(1, 0), true, false);
    f.move(QPointF(150, 150));
    QCOMPARE(editSpy.count(), 1);
    // The drag holds on to the corner's index, not its position: corner 0 was moved to (101, 100)
    // under the pointer and still follows it.
    QCOMPARE(f.overlay->corners().at(0), QPointF(150, 150));
}

void tst_DocumentOverlay::busyBlocksInput()
{
    Fixture f;
    f.preview->setZoom(2.0f);
    QSignalSpy editSpy(f.overlay, &DocumentOverlay::cornersEdited);

    // A scan starting mid-drag ends the drag.
    f.overlay->setSelection(kQuad, true, false);
    QCOMPARE(f.overlay->cursor().shape(), Qt::ArrowCursor);
    f.press(QPointF(100, 100));
    f.overlay->setSelection(kQuad, true, true);
    QCOMPARE(f.overlay->cursor().shape(), Qt::BusyCursor);
    f.move(QPointF(150, 150));

    // While busy: no drag, no pan, no wheel zoom.
    f.press(QPointF(100, 100));
    f.move(QPointF(150, 150));
    f.release(QPointF(150, 150));
    f.press(QPointF(300, 300), Qt::MiddleButton);
    f.move(QPointF(350, 350));
    f.release(QPointF(350, 350));
    f.wheel(QPointF(300, 300), 120);
    QCOMPARE(editSpy.count(), 0);
    QCOMPARE(f.overlay->corners(), kQuad);
    QCOMPARE(f.preview->pan(), QPointF());
    // The wheel notch above would otherwise have raised the zoom, as it does in
    // pansAndZoomsThePreview().
    QCOMPARE(f.preview->zoom(), 2.0f);
    QCOMPARE(f.overlay->cursor().shape(), Qt::BusyCursor);
}

void tst_DocumentOverlay::pansAndZoomsThePreview()
{
    Fixture f;
    f.overlay->setSelection(kQuad, true, false);
    f.preview->setZoom(2.0f);

    // Off the handles, the left button pans; so does the middle button on a handle.
    f.press(QPointF(300, 250));
    QCOMPARE(f.overlay->cursor().shape(), Qt::ClosedHandCursor);
    f.move(QPointF(320, 240));
    f.release(QPointF(320, 240));
    QCOMPARE(f.overlay->cursor().shape(), Qt::ArrowCursor);
    QCOMPARE(f.preview->pan(), QPointF(20, -10));

    // After zooming and panning, frame and widget pixels no longer coincide, so the handle's place
    // comes from the preview's transform. The event is sent straight to the overlay and arrives
    // even if that point is outside the widget.
    const QPointF handle = f.preview->viewTransform().map(kQuad.at(0));
    f.press(handle, Qt::MiddleButton);
    f.move(handle + QPointF(-5, 5));
    f.release(handle + QPointF(-5, 5));
    // Pans add up: (20, -10) from the left drag plus (-5, 5) gives (15, -5).
    QCOMPARE(f.preview->pan(), QPointF(15, -5));

    // The wheel zooms about the pointer, outside the picture too.
    f.wheel(QPointF(320, 240), 120);
    // One notch multiplies the zoom by 1.2, so 2.0 becomes 2.4; the comparison allows for float
    // rounding.
    QVERIFY(std::abs(f.preview->zoom() - 2.4f) < 1e-4f);
}

void tst_DocumentOverlay::dragWithoutFrameDoesNothing()
{
    Fixture f;
    f.overlay->setSelection(kQuad, true, false);
    QSignalSpy editSpy(f.overlay, &DocumentOverlay::cornersEdited);
    f.press(QPointF(100, 100));
    // A null image takes the picture away in the middle of a drag. The next move then has nothing
    // to map the pointer to, and the corners must stay as they were.
    f.preview->onFrameReceived(QImage());
    f.move(QPointF(150, 150));
    f.release(QPointF(150, 150));
    QCOMPARE(editSpy.count(), 0);
    QCOMPARE(f.overlay->corners(), kQuad);
}

RZ_TEST_WIDGETS_MAIN(tst_DocumentOverlay)
#include "tst_DocumentOverlay.moc"
