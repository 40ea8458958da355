/*
 * Drives a WhiteboardView through synthetic mouse, wheel, key and input method events and checks
 * the scene items, undo history and exported annotation layer that result. Each test that needs a
 * preview builds its own CanvasFixture and feeds it a frame; the frame fixes the scene
 * coordinates, and the preview's transform places them in the view. Mouse positions are view
 * pixels, while item geometry and exported pixels are frame pixels; the two agree with a 960 x 540
 * frame at the initial zoom, so many tests use that size. Tests with a zoom or another frame size
 * convert through viewPoint() or work out the offset by hand. The eraser's geometry is also tested
 * directly, on a bare QGraphicsScene.
 */
#include "CanvasFixture.h"
#include "RzTestEnv.h"

#include "views/whiteboard/PartialAnnotationEraser.h"
#include "views/whiteboard/PartialAnnotationItem.h"

#include <QApplication>
#include <QGraphicsEllipseItem>
#include <QGraphicsLineItem>
#include <QGraphicsPathItem>
#include <QGraphicsRectItem>
#include <QGraphicsTextItem>
#include <QInputMethodEvent>
#include <QPainter>
#include <QSignalSpy>
#include <QTextCursor>
#include <QtTest/QtTest>

#include <cmath>

namespace {

// Uses the transform at the moment of the call, so points have to be converted after any zoom, pan
// or new frame. Rounding to a whole view pixel loses up to half a pixel: with a 1920 x 1080 frame
// in a 960 x 540 view that is one frame pixel, which is why some tests allow a tolerance.
QPoint viewPoint(CanvasFixture& f, const QPointF& scenePos)
{
    return f.preview.viewTransform().map(scenePos).toPoint();
}

// The coordinates must lie inside the image. Probes are pixels of the exported layer, thus frame
// pixels at any zoom.
int alphaAt(const QImage& image, int x, int y)
{
    return qAlpha(image.pixel(x, y));
}

// Scene coordinates of a line item's ends.
QLineF sceneLine(const QGraphicsLineItem* line)
{
    // line() is in the item's own coordinates and does not show a position or transform set on the
    // item, so both ends go through sceneTransform() to make moves and re-mappings visible.
    return QLineF(line->sceneTransform().map(line->line().p1()), line->sceneTransform().map(line->line().p2()));
}

// Leaves the Line tool selected, so callers that need another tool set it afterwards. The ends are
// frame points, rounded to view pixels on the way. The result is null if the newest visible item
// is not a line.
QGraphicsLineItem* drawLine(CanvasFixture& f, QPointF from, QPointF to)
{
    f.canvas.setCurrentTool(AnnotationTool::Line);
    f.drag({viewPoint(f, from), viewPoint(f, to)});
    // Relies on visibleItems() putting the newest item last, as the other tests here do too.
    return qgraphicsitem_cast<QGraphicsLineItem*>(f.visibleItems().last());
}

// Counts pixels with any coverage at all, so faint antialiased edges count as well as solid ones.
int opaqueCount(const QImage& image)
{
    int count = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x)
            count += qAlpha(image.pixel(x, y)) > 0 ? 1 : 0;
    }
    return count;
}

} // namespace

// Qt Test calls each private slot in turn, and a slot with a partner named with the suffix _data
// once per row of that table. Canvas and scene are locals of the slots, so no annotation or
// history carries over from one test or row to the next.
class tst_WhiteboardView : public QObject
{
    Q_OBJECT
private slots:
    void startsEmptyAndTransparent();
    void sceneFollowsPreviewTransform_data();
    void sceneFollowsPreviewTransform();
    void unchangedFrameLeavesAlignmentAlone();
    void firstFrameRemapsNothing();
    void remapsToNewFrameSize_data();
    void remapsToNewFrameSize();
    void remapsRotation_data();
    void remapsRotation();
    void roundTripsDoNotDrift();
    void movedItemIsRebased();

    void penLimits_data();
    void penLimits();
    void arrowGeometry_data();
    void arrowGeometry();
    void rectangleIsNormalised();
    void strokeRunsAlongPictureEdge();
    void highlighterIgnoresPen();
    void clickLeavesVisibleErasableDot_data();
    void clickLeavesVisibleErasableDot();
    void noToolLetsMouseThrough();
    void panAndWheelGoToPreview();

    void textPressActions_data();
    void textPressActions();
    void textFontAndEditingWidth_data();
    void textFontAndEditingWidth();
    void emptyTextLeavesNoStep();
    void emptiedCommittedTextComesBackOnUndo();
    void composedTextIsKept();

    void historySequence();
    void clearAndUndo();
    void historyCommandsCancelStroke_data();
    void historyCommandsCancelStroke();

    void eraserHoleIsFixedOnScreen_data();
    void eraserHoleIsFixedOnScreen();
    void eraserCoversBandBetweenSamples();
    void eraserKeepsOneReplacementPerStroke();
    void eraserLeavesInsideOfLoop();
    void eraserUndoRestoresWholeStroke();
    void eraserPixelsMatchClippedOriginal();
    void erasedStrokeShapeIsWhatRemains();

    void exportIsNullWithoutAnnotations();
    void exportCoversFrameAtAnyZoom_data();
    void exportCoversFrameAtAnyZoom();
    void exportIsCachedUntilChange();
    void exportCutsAtFrameBorder();
    void exportLeavesOutSelectionAndEditing();
};

void tst_WhiteboardView::startsEmptyAndTransparent()
{
    // Built without the fixture, to see the defaults before any preview or frame is attached.
    WhiteboardView canvas;
    QCOMPARE(canvas.currentTool(), AnnotationTool::Pencil);
    QCOMPARE(canvas.penColor(), QColor("#19BDB5"));
    QCOMPARE(canvas.penWidth(), 10);
    QCOMPARE(canvas.fillColor(), QColor(Qt::transparent));
    QVERIFY(!canvas.hasAnnotations());
    QVERIFY(!canvas.canUndo());
    QVERIFY(!canvas.canRedo());
    // The tool is Pencil here and the mouse still passes through; with a fixture and a frame the
    // same tool takes the mouse, as noToolLetsMouseThrough() checks.
    QVERIFY(canvas.testAttribute(Qt::WA_TransparentForMouseEvents));
    QVERIFY(canvas.exportAnnotationsOnly().isNull());
    // Lookup by name succeeds only for a registered type, so this fails if the enum is not known
    // to the meta-type system under exactly this name once a view exists.
    QCOMPARE(QMetaType::fromName("AnnotationTool"), QMetaType::fromType<AnnotationTool>());
}

void tst_WhiteboardView::sceneFollowsPreviewTransform_data()
{
    QTest::addColumn<QSize>("frame");
    QTest::addColumn<float>("zoom");
    QTest::addColumn<QPointF>("pan");
    QTest::newRow("fit") << QSize(1920, 1080) << 1.0f << QPointF();
    QTest::newRow("small frame centred") << QSize(640, 480) << 1.0f << QPointF();
    QTest::newRow("zoomed") << QSize(1920, 1080) << 3.0f << QPointF();
    QTest::newRow("zoomed and panned") << QSize(1920, 1080) << 2.5f << QPointF(-130, 75);
    QTest::newRow("portrait panned") << QSize(1080, 1920) << 4.0f << QPointF(200, -300);
}

void tst_WhiteboardView::sceneFollowsPreviewTransform()
{
    QFETCH(QSize, frame);
    QFETCH(float, zoom);
    QFETCH(QPointF, pan);
    CanvasFixture f;
    f.feed(frame);
    // The anchor (400, 300) is off centre, so zooming alone already shifts the picture and an
    // error in the offset shows up as well as one in the scale.
    f.preview.zoomAt(QPointF(400, 300), zoom);
    f.preview.panBy(pan);
    const QTransform t = f.preview.viewTransform();
    // The last point has fractions and, for the 640 x 480 frame, lies below the picture: the
    // mapping has to hold as a plain transform, without clamping to the frame.
    for (const QPointF p : {QPointF(0, 0), QPointF(frame.width() / 2.0, frame.height() / 3.0),
                            QPointF(frame.width(), frame.height()), QPointF(17.5, 911.25)}) {
        // viewportTransform() includes the view's scroll offset, unlike transform(), so a canvas
        // that had scrolled away from the preview would fail here.
        const QPointF onCanvas = f.canvas.viewportTransform().map(p);
        const QPointF onPreview = t.map(p);
        QVERIFY2(std::abs(onCanvas.x() - onPreview.x()) < 1e-6 && std::abs(onCanvas.y() - onPreview.y()) < 1e-6,
                 qPrintable(QStringLiteral("(%1, %2) vs (%3, %4)")
                                .arg(onCanvas.x()).arg(onCanvas.y()).arg(onPreview.x()).arg(onPreview.y())));
        // And back: a view point maps to the frame point under it.
        const QPointF back = f.canvas.viewToScenePos(onPreview.toPoint());
        // viewToScenePos() takes a whole pixel, so the reference is the inverse of the rounded
        // point and not p itself; comparing with p would fail by the rounding error.
        QVERIFY(std::abs(back.x() - t.inverted().map(QPointF(onPreview.toPoint())).x()) < 1e-9);
    }
}

void tst_WhiteboardView::unchangedFrameLeavesAlignmentAlone()
{
    CanvasFixture f;
    f.feed(QSize(1920, 1080));
    f.preview.zoomAt(QPointF(300, 200), 2.0f);
    // Snapshots are taken after the zoom, so the repeated frame must also keep a zoomed alignment
    // and not fall back to the fitted one.
    const QRectF sceneRect = f.canvas.sceneRect();
    const QTransform transform = f.canvas.transform();
    QSignalSpy state(&f.canvas, &WhiteboardView::annotationStateChanged);
    QSignalSpy sceneRectSpy(f.scene(), &QGraphicsScene::sceneRectChanged);
    // The same size again, then an explicit sync: both have to be without effect. Reacting to them
    // would mean a state signal and a scene rectangle update for each video frame that arrives.
    f.feed(QSize(1920, 1080));
    f.canvas.updateSyncTransform();
    QCOMPARE(f.canvas.sceneRect(), sceneRect);
    QCOMPARE(f.canvas.transform(), transform);
    QCOMPARE(state.count(), 0);
    QCOMPARE(sceneRectSpy.count(), 0);
}

void tst_WhiteboardView::firstFrameRemapsNothing()
{
    CanvasFixture f;
    // Put straight into the scene before any frame exists. There is no earlier frame size to map
    // from, so the item must keep its identity transform when the first frame sets the frame
    // rectangle.
    auto* mark = f.scene()->addRect(QRectF(10, 10, 5, 5));
    QSignalSpy state(&f.canvas, &WhiteboardView::annotationStateChanged);
    f.feed(QSize(1920, 1080));
    QCOMPARE(state.count(), 0);
    QCOMPARE(mark->sceneTransform(), QTransform());
    QCOMPARE(f.canvas.frameRect(), QRectF(0, 0, 1920, 1080));
}

void tst_WhiteboardView::remapsToNewFrameSize_data()
{
    QTest::addColumn<QSize>("from");
    QTest::addColumn<QSize>("to");
    QTest::addColumn<QLineF>("expected");
    // The line is drawn from (300, 150) to (900, 600) on the first frame.
    QTest::newRow("1080p to 720p") << QSize(1920, 1080) << QSize(1280, 720) << QLineF(200, 100, 600, 400);
    // The picture keeps its aspect ratio and is centred in the new frame. Here the scale is
    // min(1440/1920, 1080/1080) = 0.75, the content is 810 high and the spare 270 rows split into
    // 135 above and below: (300, 150) becomes (225, 112.5 + 135).
    QTest::newRow("letterboxed 4:3") << QSize(1920, 1080) << QSize(1440, 1080)
                                     << QLineF(225, 112.5 + 135, 675, 450 + 135);
    // The width is unchanged, so the scale stays 1 and the 360 extra rows give an offset of 180 at
    // the top.
    QTest::newRow("pillarboxed") << QSize(1920, 1080) << QSize(1920, 1440)
                                 << QLineF(300, 150 + 180, 900, 600 + 180);
}

void tst_WhiteboardView::remapsToNewFrameSize()
{
    QFETCH(QSize, from);
    QFETCH(QSize, to);
    QFETCH(QLineF, expected);
    CanvasFixture f;
    f.feed(from);
    QGraphicsLineItem* line = drawLine(f, QPointF(300, 150), QPointF(900, 600));
    QVERIFY(line);
    // Taken from the drawn item and not from the requested points, so the return trip below is
    // compared with what the mouse really produced.
    const QLineF first = sceneLine(line);
    QSignalSpy state(&f.canvas, &WhiteboardView::annotationStateChanged);
    f.feed(to);
    // One signal for the whole re-mapping. The cached layer has the old size and positions, so it
    // has to be marked dirty in the same step.
    QCOMPARE(state.count(), 1);
    QVERIFY(f.canvas.isAnnotationCacheDirty());
    const QLineF mapped = sceneLine(line);
    QVERIFY2(std::abs(mapped.x1() - expected.x1()) < 1.0 && std::abs(mapped.y1() - expected.y1()) < 1.0
                 && std::abs(mapped.x2() - expected.x2()) < 1.0 && std::abs(mapped.y2() - expected.y2()) < 1.0,
             qPrintable(QStringLiteral("%1 %2 %3 %4").arg(mapped.x1()).arg(mapped.y1()).arg(mapped.x2()).arg(mapped.y2())));
    // Going back must give the starting line again, not just something within the one-pixel
    // tolerance used above.
    f.feed(from);
    QCOMPARE(sceneLine(line), first);
}

void tst_WhiteboardView::remapsRotation_data()
{
    QTest::addColumn<int>("rotation");
    QTest::addColumn<QSize>("turnedSize");
    QTest::addColumn<QPointF>("expected");
    // A mark at (10, 20) of a 1920 x 1080 frame.
    QTest::newRow("0") << 0 << QSize(1920, 1080) << QPointF(10, 20);
    // A quarter turn maps (x, y) to (1080 - y, x), so (10, 20) lands at (1060, 10). Width and
    // height swap with it, which is why the turned size is given in each row.
    QTest::newRow("90") << 90 << QSize(1080, 1920) << QPointF(1060, 10);
    // A half turn maps (x, y) to (1920 - x, 1080 - y), here (1910, 1060).
    QTest::newRow("180") << 180 << QSize(1920, 1080) << QPointF(1910, 1060);
    // Three quarters map (x, y) to (y, 1920 - x), here (20, 1910).
    QTest::newRow("270") << 270 << QSize(1080, 1920) << QPointF(20, 1910);
}

void tst_WhiteboardView::remapsRotation()
{
    QFETCH(int, rotation);
    QFETCH(QSize, turnedSize);
    QFETCH(QPointF, expected);
    CanvasFixture f;
    f.feed(QSize(1920, 1080));
    // Only the first end is checked; the second just makes the line long enough to draw.
    QGraphicsLineItem* mark = drawLine(f, QPointF(10, 20), QPointF(400, 20));
    const QPointF start = sceneLine(mark).p1();
    f.feed(turnedSize, rotation);
    const QPointF mapped = sceneLine(mark).p1();
    const QPointF want = expected + (start - QPointF(10, 20)); // the press rounds to a view pixel
    QVERIFY2(std::abs(mapped.x() - want.x()) < 1.5 && std::abs(mapped.y() - want.y()) < 1.5,
             qPrintable(QStringLiteral("%1, %2").arg(mapped.x()).arg(mapped.y())));
    // Size and rotation are reset together, and the mark must return to its starting point from
    // each of the four rotations.
    f.feed(QSize(1920, 1080), 0);
    QCOMPARE(sceneLine(mark).p1(), start);
}

void tst_WhiteboardView::roundTripsDoNotDrift()
{
    CanvasFixture f;
    f.feed(QSize(1920, 1080));
    QGraphicsLineItem* line = drawLine(f, QPointF(123, 456), QPointF(789, 1011));
    const QLineF first = sceneLine(line);
    // Mixes scaling, 4:3 bars and all four rotations, so rounding left behind by one kind of
    // mapping would be carried into the next.
    const QList<QPair<QSize, int>> frames = {{QSize(1280, 720), 0}, {QSize(1080, 1920), 90}, {QSize(640, 480), 180},
                                             {QSize(720, 1280), 270}, {QSize(1920, 1080), 180}};
    // 40 rounds of 5 frames are 200 re-mappings. An error too small to see after one of them would
    // have added up by the final comparison.
    for (int round = 0; round < 40; ++round) {
        for (const auto& frame : frames)
            f.feed(frame.first, frame.second);
    }
    f.feed(QSize(1920, 1080), 0);
    QCOMPARE(sceneLine(line), first);
    QCOMPARE(f.canvas.canUndo(), true);
    f.canvas.undo();
    QVERIFY(!f.canvas.canUndo()); // one step: the re-mappings added none
}

void tst_WhiteboardView::movedItemIsRebased()
{
    CanvasFixture f;
    // This frame fills the canvas one to one, so the mouse distances below are scene distances.
    f.feed(QSize(960, 540));
    QGraphicsLineItem* line = drawLine(f, QPointF(100, 100), QPointF(300, 100));
    f.canvas.setCurrentTool(AnnotationTool::Move);
    // The move tool works through Qt's own item dragging, so the flag has to reach items that were
    // drawn before the tool was chosen.
    QVERIFY(line->flags() & QGraphicsItem::ItemIsMovable);
    f.press(QPoint(200, 100));
    f.move(QPoint(230, 140));
    f.move(QPoint(250, 160));
    f.release(QPoint(250, 160));
    const QLineF moved = sceneLine(line);
    // The pointer went from (200, 100) to (250, 160), a shift of (50, 60), so the line from (100,
    // 100) to (300, 100) ends up from (150, 160) to (350, 160).
    QCOMPARE(moved, QLineF(150, 160, 350, 160));
    // After a size change and back the item stays where it was moved to.
    f.feed(QSize(1920, 1080));
    // Twice the frame size doubles each coordinate of the moved line. If the move had not become
    // part of the position that re-mapping starts from, the item would jump back towards where it
    // was drawn.
    QCOMPARE(sceneLine(line), QLineF(300, 320, 700, 320));
    f.feed(QSize(960, 540));
    QCOMPARE(sceneLine(line), moved);
    f.canvas.setCurrentTool(AnnotationTool::Pencil);
    // Leaving the Move tool has to clear the flag again, or a press on an old item would drag it
    // while another tool is active.
    QVERIFY(!(line->flags() & QGraphicsItem::ItemIsMovable));
}

void tst_WhiteboardView::penLimits_data()
{
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("storedWidth");
    QTest::addColumn<int>("style");
    QTest::addColumn<int>("storedStyle");
    // Widths are clamped to 1 to 50, and solid, dash and dot are the styles that these rows see
    // kept; no pen, dash-dot and custom dash fall back to solid.
    QTest::newRow("negative, none") << -4 << 1 << int(Qt::NoPen) << int(Qt::SolidLine);
    QTest::newRow("zero, dash") << 0 << 1 << int(Qt::DashLine) << int(Qt::DashLine);
    QTest::newRow("one, dot") << 1 << 1 << int(Qt::DotLine) << int(Qt::DotLine);
    QTest::newRow("two, dash-dot") << 2 << 2 << int(Qt::DashDotLine) << int(Qt::SolidLine);
    QTest::newRow("fifty, custom") << 50 << 50 << int(Qt::CustomDashLine) << int(Qt::SolidLine);
    QTest::newRow("fifty-one, solid") << 51 << 50 << int(Qt::SolidLine) << int(Qt::SolidLine);
}

void tst_WhiteboardView::penLimits()
{
    QFETCH(int, width);
    QFETCH(int, storedWidth);
    QFETCH(int, style);
    QFETCH(int, storedStyle);
    CanvasFixture f;
    f.feed(QSize(960, 540));
    f.canvas.setPenWidth(width);
    // The style arrives as an int because the table stores it that way; the cast lets values
    // through that the setter must replace.
    f.canvas.setPenStyle(static_cast<Qt::PenStyle>(style));
    QCOMPARE(f.canvas.penWidth(), storedWidth);
    QCOMPARE(int(f.canvas.penStyle()), storedStyle);
    QGraphicsLineItem* line = drawLine(f, QPointF(10, 10), QPointF(90, 10));
    // The setters only store values, so the drawn item is checked as well: it has to carry the
    // limited width and style, not the requested ones.
    QCOMPARE(line->pen().width(), storedWidth);
    QCOMPARE(int(line->pen().style()), storedStyle);
    QCOMPARE(line->pen().capStyle(), Qt::RoundCap);
}

void tst_WhiteboardView::arrowGeometry_data()
{
    QTest::addColumn<int>("width");
    QTest::addColumn<double>("head");
    // The head side is three pen widths but at least 12: width 2 would give 6 and is raised to 12,
    // width 10 gives 30.
    QTest::newRow("thin pen: minimum head") << 2 << 12.0;
    QTest::newRow("wide pen: three widths") << 10 << 30.0;
}

void tst_WhiteboardView::arrowGeometry()
{
    QFETCH(int, width);
    QFETCH(double, head);
    CanvasFixture f;
    f.feed(QSize(960, 540));
    f.canvas.setPenWidth(width);
    f.canvas.setCurrentTool(AnnotationTool::Arrow);
    f.drag({QPoint(100, 200), QPoint(300, 200)});
    auto* arrow = qgraphicsitem_cast<QGraphicsPathItem*>(f.visibleItems().last());
    QVERIFY(arrow);
    QCOMPARE(arrow->brush().color(), f.canvas.penColor());
    const QPainterPath path = arrow->path();
    // The elements are: move to the start, line to the base of the head, move to the tip, line to
    // each wing, and the line that closes the triangle. The indices used below depend on this
    // order.
    QCOMPARE(path.elementCount(), 6); // shaft, then the closed head
    QCOMPARE(QPointF(path.elementAt(0)), QPointF(100, 200));
    // The shaft stops at the base of the head, not at the tip. In an equilateral triangle the base
    // is side x sqrt(3) / 2 from the tip: for a side of 30 that is 25.98, so the shaft ends at x =
    // 274.02. A shaft drawn up to the tip would blunt the point.
    QVERIFY(std::abs(path.elementAt(1).x - (300 - head * 0.8660254037844386)) < 1e-9);
    QCOMPARE(QPointF(path.elementAt(2)), QPointF(300, 200));
    const QPointF wing1 = path.elementAt(3);
    const QPointF wing2 = path.elementAt(4);
    QVERIFY(std::abs(QLineF(QPointF(300, 200), wing1).length() - head) < 1e-9);
    QVERIFY(std::abs(QLineF(wing1, wing2).length() - head) < 1e-9); // equilateral head
    // The wing has the same x as the shaft's end, so the base of the head stands at right angles
    // to this horizontal arrow.
    QVERIFY(std::abs(wing1.x() - (300 - head * 0.8660254037844386)) < 1e-9);

    // Shorter than 2 pixels: committed with an empty path.
    f.drag({QPoint(500, 300), QPoint(501, 300)});
    auto* stub = qgraphicsitem_cast<QGraphicsPathItem*>(f.visibleItems().last());
    QVERIFY(stub != arrow);
    QVERIFY(stub->path().isEmpty());
    // The empty arrow is still a new item of its own, distinct from the first one.
    QVERIFY(f.canvas.canUndo());
}

void tst_WhiteboardView::rectangleIsNormalised()
{
    CanvasFixture f;
    f.feed(QSize(960, 540));
    f.canvas.setFillColor(QColor(255, 0, 0, 80));
    for (AnnotationTool tool : {AnnotationTool::Rect, AnnotationTool::Ellipse}) {
        f.canvas.setCurrentTool(tool);
        // Dragged from the lower right to the upper left, so the raw width and height are
        // negative. Qt does not draw such rectangles reliably, so the item has to store the
        // corners swapped: origin (200, 100) and size 200 x 200.
        f.drag({QPoint(400, 300), QPoint(350, 280), QPoint(200, 100)});
    }
    auto* rect = qgraphicsitem_cast<QGraphicsRectItem*>(f.visibleItems().at(0));
    auto* ellipse = qgraphicsitem_cast<QGraphicsEllipseItem*>(f.visibleItems().at(1));
    QVERIFY(rect && ellipse);
    QCOMPARE(rect->rect(), QRectF(200, 100, 200, 200));
    QCOMPARE(ellipse->rect(), QRectF(200, 100, 200, 200));
    QCOMPARE(rect->brush().color(), QColor(255, 0, 0, 80));
    // Later items get a higher z value, so they are painted over earlier ones.
    QVERIFY(ellipse->zValue() > rect->zValue());
    // Existing items keep their colours.
    f.canvas.setPenColor(Qt::blue);
    QVERIFY(rect->pen().color() != QColor(Qt::blue));
}

void tst_WhiteboardView::strokeRunsAlongPictureEdge()
{
    CanvasFixture f;
    f.feed(QSize(640, 480)); // centred in the 960 x 540 canvas at (160, 30)
    // Points beyond the picture are pulled to its nearest pixel. Canvas (900, 200) is frame (740,
    // 170) and becomes (639, 170); (900, 530) is (740, 500) and becomes (639, 479); (100, 10) is
    // (-60, -20) and becomes (0, 0). The limit is the last pixel, 639 and 479, not the size.
    f.drag({QPoint(400, 200), QPoint(900, 200), QPoint(900, 530), QPoint(100, 10)});
    auto* stroke = qgraphicsitem_cast<QGraphicsPathItem*>(f.visibleItems().last());
    QVERIFY(stroke);
    const QPainterPath path = stroke->path();
    QCOMPARE(QPointF(path.elementAt(1)), QPointF(639, 170));
    QCOMPARE(QPointF(path.elementAt(2)), QPointF(639, 479));
    QCOMPARE(QPointF(path.elementAt(3)), QPointF(0, 0));
    // A press outside the picture draws nothing.
    f.press(QPoint(50, 50));
    // The release is inside the picture, but the press at x = 50 was left of its edge at 160, and
    // the press decides whether a stroke begins.
    f.release(QPoint(300, 300));
    QCOMPARE(f.visibleItems().size(), 1);
}

void tst_WhiteboardView::highlighterIgnoresPen()
{
    CanvasFixture f;
    f.feed(QSize(960, 540));
    // Colour, width and style are all set to values that differ from the highlighter's own, so any
    // of them leaking into the stroke is caught.
    f.canvas.setPenColor(Qt::red);
    f.canvas.setPenWidth(3);
    f.canvas.setPenStyle(Qt::DotLine);
    f.canvas.setCurrentTool(AnnotationTool::Highlighter);
    f.drag({QPoint(100, 100), QPoint(200, 120)});
    auto* stroke = qgraphicsitem_cast<QGraphicsPathItem*>(f.visibleItems().last());
    QVERIFY(stroke);
    QCOMPARE(stroke->pen().color(), QColor(0xFF, 0xD3, 0x38, 100));
    QCOMPARE(stroke->pen().widthF(), 30.0);
    QCOMPARE(stroke->pen().style(), Qt::SolidLine);
    // A fill would paint the area enclosed by a curved stroke.
    QCOMPARE(stroke->brush().style(), Qt::NoBrush);
}

void tst_WhiteboardView::clickLeavesVisibleErasableDot_data()
{
    QTest::addColumn<AnnotationTool>("tool");
    QTest::addColumn<int>("radius");
    // The radius is half the stroke width: 10 by default for the pencil and a fixed 30 for the
    // highlighter.
    QTest::newRow("pencil") << AnnotationTool::Pencil << 5;
    QTest::newRow("highlighter") << AnnotationTool::Highlighter << 15;
}

void tst_WhiteboardView::clickLeavesVisibleErasableDot()
{
    QFETCH(AnnotationTool, tool);
    QFETCH(int, radius);
    CanvasFixture f;
    f.feed(QSize(960, 540));
    f.canvas.setCurrentTool(tool);
    // A single point, with no movement between press and release. A path of one bare move would
    // paint nothing, so the click has to leave something that draws as a round dot.
    f.drag({QPoint(300, 200)});
    QVERIFY(f.canvas.hasAnnotations());
    QVERIFY(f.canvas.canUndo());
    const QImage layer = f.canvas.exportAnnotationsOnly();
    QVERIFY(alphaAt(layer, 300, 200) > 0);
    // Probes sit two pixels inside the rim and two outside it, clear of the antialiased edge: for
    // the pencil x = 303 is painted and x = 307 is empty.
    QVERIFY(alphaAt(layer, 300 + radius - 2, 200) > 0);
    QVERIFY(alphaAt(layer, 300, 200 - radius + 2) > 0);
    QCOMPARE(alphaAt(layer, 300 + radius + 2, 200), 0);
    // The eraser finds it: a pencil dot goes whole under the eraser, a highlighter dot in part.
    QGraphicsItem* dot = f.visibleItems().first();
    f.canvas.setCurrentTool(AnnotationTool::Eraser);
    f.drag({QPoint(300, 200)});
    QVERIFY(!dot->isVisible());
    // The eraser's radius is 14. The pencil dot of radius 5 disappears and leaves no annotation,
    // while the highlighter dot of radius 15 keeps a thin ring, which still counts as one.
    QCOMPARE(f.canvas.hasAnnotations(), radius > 14);
    if (radius > 14)
        QCOMPARE(alphaAt(f.canvas.exportAnnotationsOnly(), 300, 200), 0);
}

void tst_WhiteboardView::noToolLetsMouseThrough()
{
    CanvasFixture f;
    f.feed(QSize(960, 540));
    QVERIFY(!f.canvas.testAttribute(Qt::WA_TransparentForMouseEvents));
    f.canvas.setCurrentTool(AnnotationTool::None);
    QVERIFY(f.canvas.testAttribute(Qt::WA_TransparentForMouseEvents));
    f.canvas.setRegionZoomActive(true);
    // Region zoom needs the mouse itself, so it takes the canvas out of pass-through even with no
    // tool selected.
    QVERIFY(!f.canvas.testAttribute(Qt::WA_TransparentForMouseEvents));
    // A click in region zoom zooms the preview one step at the click and ends region zoom.
    const float zoom = f.preview.zoom();
    // Pressing and releasing 4 by 2 pixels apart still counts as a click, not as a dragged region.
    f.drag({QPoint(480, 270), QPoint(484, 272)});
    QVERIFY(!f.canvas.isRegionZoomActive());
    QCOMPARE(f.preview.zoom(), zoom * 1.25f);
    f.canvas.setCurrentTool(AnnotationTool::Pencil);
    f.canvas.setInteractionEnabled(false);
    // Disabled interaction wins over the tool: Pencil is selected and the mouse passes through all
    // the same.
    QVERIFY(f.canvas.testAttribute(Qt::WA_TransparentForMouseEvents));
}

void tst_WhiteboardView::panAndWheelGoToPreview()
{
    CanvasFixture f;
    f.feed(QSize(1920, 1080));
    // Move is used because it leaves a press on empty picture free for panning; Pencil would start
    // a stroke.
    f.canvas.setCurrentTool(AnnotationTool::Move);
    // At the fit zoom a drag on the empty picture does not pan.
    const QPointF fitPan = f.preview.pan();
    f.drag({QPoint(400, 300), QPoint(450, 320)});
    QCOMPARE(f.preview.pan(), fitPan);
    // One wheel notch inside the picture zooms by 1.2 at the pointer.
    const float zoom = f.preview.zoom();
    // An angle delta of 120 is one notch of a standard wheel. The pointer is at the centre of the
    // canvas, so the zoom leaves the pan at zero and the exact pan values below hold.
    QWheelEvent wheel(QPointF(480, 270), f.viewport()->mapToGlobal(QPointF(480, 270)), QPoint(), QPoint(0, 120),
                      Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
    QCoreApplication::sendEvent(f.viewport(), &wheel);
    QVERIFY(std::abs(f.preview.zoom() - zoom * 1.2f) < 1e-5f);
    // Zoomed in, a left drag on empty picture pans, and the scene stays glued to the frame.
    f.drag({QPoint(400, 300), QPoint(430, 310)});
    QCOMPARE(f.preview.pan(), QPointF(30, 10));
    QCOMPARE(f.canvas.transform(), f.preview.viewTransform());
    // A middle drag pans with any tool.
    f.canvas.setCurrentTool(AnnotationTool::Pencil);
    f.press(QPoint(400, 300), Qt::MiddleButton);
    f.move(QPoint(380, 300), Qt::MiddleButton);
    f.release(QPoint(380, 300), Qt::MiddleButton);
    // The pan was (30, 10) and the pointer moved 20 to the left, which gives (10, 10). Pencil is
    // the tool, so the check after this one shows that the middle button draws nothing.
    QCOMPARE(f.preview.pan(), QPointF(10, 10));
    QVERIFY(!f.canvas.hasAnnotations());
    // Escape ends a text edit first, then goes on to the base class.
    f.canvas.setCurrentTool(AnnotationTool::Text);
    f.drag({QPoint(200, 200)});
    QVERIFY(f.canvas.editingTextItem());
    // Sent to the canvas itself, not to the viewport as the mouse and wheel events are.
    QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
    QCoreApplication::sendEvent(&f.canvas, &escape);
    QVERIFY(escape.isAccepted());
    QVERIFY(!f.canvas.editingTextItem());
}

void tst_WhiteboardView::textPressActions_data()
{
    QTest::addColumn<bool>("editing");
    QTest::addColumn<bool>("insideText");
    QTest::addColumn<bool>("insideImage");
    QTest::addColumn<int>("action");
    // The numbers are the action codes that beginPress() returns. With no edit open the picture
    // decides between 1 and 2; with an edit open the text's own bounds decide between 3 and 4.
    QTest::newRow("outside picture") << false << false << false << 1;
    QTest::newRow("new text") << false << false << true << 2;
    QTest::newRow("inside edited text") << true << true << true << 3;
    QTest::newRow("outside edited text") << true << false << true << 4;
}

void tst_WhiteboardView::textPressActions()
{
    QFETCH(bool, editing);
    QFETCH(bool, insideText);
    QFETCH(bool, insideImage);
    QFETCH(int, action);
    TextEditInteraction interaction;
    QCOMPARE(interaction.beginPress(editing, insideText, insideImage), action);
    // The press stores its action and the release takes it. Taking clears it, so a second release
    // without a new press gets 0 and cannot act twice.
    QCOMPARE(interaction.takeReleaseAction(), action);
    QCOMPARE(interaction.takeReleaseAction(), 0);
}

void tst_WhiteboardView::textFontAndEditingWidth_data()
{
    QTest::addColumn<int>("penWidth");
    QTest::addColumn<int>("pixelSize");
    QTest::addColumn<double>("editingWidth");
    QTest::newRow("default") << 10 << 50 << 400.0;
    // The pixel size is five times the pen width. The editing width does not shrink in proportion,
    // which would give 40 for this pen, but stops at 120 so that there is room to type.
    QTest::newRow("thinnest") << 1 << 5 << 120.0;
}

void tst_WhiteboardView::textFontAndEditingWidth()
{
    QFETCH(int, penWidth);
    QFETCH(int, pixelSize);
    QFETCH(double, editingWidth);
    CanvasFixture f;
    f.feed(QSize(960, 540));
    f.canvas.setPenWidth(penWidth);
    f.canvas.setCurrentTool(AnnotationTool::Text);
    f.drag({QPoint(100, 100)});
    QGraphicsTextItem* text = f.canvas.editingTextItem();
    QVERIFY(text);
    QCOMPARE(text->pos(), QPointF(100, 100));
    QCOMPARE(text->font().pixelSize(), pixelSize);
    QCOMPARE(text->textWidth(), editingWidth);
    QCOMPARE(text->defaultTextColor(), f.canvas.penColor());
    // Wider than the editing width, so it wraps while being edited. It also has to be non-blank,
    // or ending the edit would discard the item that is read below.
    text->setPlainText(QStringLiteral("一行很长很长很长很长很长很长很长很长很长很长很长的文字"));
    // A press outside the text ends editing: the text stays, without wrapping.
    f.drag({QPoint(900, 500)});
    QVERIFY(!f.canvas.editingTextItem());
    // A text width of -1 is Qt's value for no wrapping; the text is laid out on one line per
    // paragraph.
    QCOMPARE(text->textWidth(), -1.0);
    QVERIFY(text->isVisible());
    QVERIFY(f.canvas.canUndo());
    // With interaction still on, the finished text would go on taking clicks and keys meant for
    // the canvas.
    QCOMPARE(text->textInteractionFlags(), Qt::NoTextInteraction);
}

void tst_WhiteboardView::emptyTextLeavesNoStep()
{
    CanvasFixture f;
    f.feed(QSize(960, 540));
    f.canvas.setCurrentTool(AnnotationTool::Text);
    f.drag({QPoint(100, 100)});
    // QGraphicsTextItem is a QObject, so QPointer turns null when it is deleted. That makes the
    // deletion visible without touching freed memory.
    QPointer<QGraphicsTextItem> text = f.canvas.editingTextItem();
    QVERIFY(text);
    // Spaces and line breaks alone count as empty.
    text->setPlainText(QStringLiteral("  \n "));
    QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
    QCoreApplication::sendEvent(&f.canvas, &escape);
    // The item was never committed, so it is deleted at once and not hidden: no history step
    // refers to it.
    QVERIFY(!text);
    QVERIFY(!f.canvas.canUndo());
    QVERIFY(!f.canvas.hasAnnotations());
    // A press inside and release outside the picture creates nothing.
    f.feed(QSize(640, 480));
    f.press(QPoint(300, 200));
    f.release(QPoint(10, 10));
    QVERIFY(!f.canvas.editingTextItem());
    QCOMPARE(f.scene()->items().size(), 0);
}

void tst_WhiteboardView::emptiedCommittedTextComesBackOnUndo()
{
    CanvasFixture f;
    f.feed(QSize(960, 540));
    f.canvas.setCurrentTool(AnnotationTool::Text);
    f.drag({QPoint(100, 100)});
    QGraphicsTextItem* text = f.canvas.editingTextItem();
    text->setPlainText(QStringLiteral("板书"));
    // Switching tools ends the edit and commits the text, which makes it the first history step.
    f.canvas.setCurrentTool(AnnotationTool::Move);
    QVERIFY(f.canvas.hasAnnotations());
    // Re-open it, empty it and end the edit.
    QMouseEvent doubleClick(QEvent::MouseButtonDblClick, QPointF(110, 120), QPointF(110, 120), Qt::LeftButton,
                            Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(f.viewport(), &doubleClick);
    QCOMPARE(f.canvas.editingTextItem(), text);
    text->setPlainText(QString());
    f.canvas.undo(); // ends the edit first
    // Checked before the text is read: a committed item that ended up empty must be hidden and
    // kept, since the history still needs it. Had it been deleted, the pointer would dangle.
    QVERIFY(f.scene()->items().contains(text));
    // The undo first turns the emptied edit into a step of its own and then takes that step back,
    // so both the visibility and the old wording return.
    QCOMPARE(text->toPlainText(), QStringLiteral("板书"));
    QVERIFY(text->isVisible());
    // Redo applies the removal again, which shows that ending the edit recorded a real step and
    // did not just drop the change.
    f.canvas.redo();
    QVERIFY(!text->isVisible());
    QVERIFY(!f.canvas.hasAnnotations());
    f.canvas.undo();
    QVERIFY(text->isVisible());
    QCOMPARE(text->toPlainText(), QStringLiteral("板书"));
}

void tst_WhiteboardView::composedTextIsKept()
{
    CanvasFixture f;
    f.feed(QSize(960, 540));
    // Qt delivers input method events to the scene's focus item, and an item holds that focus only
    // while the scene is active. A test window may not get activated by the platform, so the
    // activation is sent by hand.
    QEvent activate(QEvent::WindowActivate);
    QCoreApplication::sendEvent(f.scene(), &activate);
    f.canvas.setCurrentTool(AnnotationTool::Text);
    f.drag({QPoint(100, 100)});
    QGraphicsTextItem* text = f.canvas.editingTextItem();
    QCOMPARE(f.scene()->focusItem(), text);
    QInputMethodEvent composed(QString(), {});
    // An empty preedit string with a commit string is the last event of a composition: the chosen
    // characters go into the document.
    composed.setCommitString(QStringLiteral("你好"));
    QCoreApplication::sendEvent(f.scene(), &composed);
    f.drag({QPoint(800, 400)}); // a click elsewhere ends the edit
    // Text entered this way comes with no key press events, so an edit that judged by keys alone
    // would take the item for empty.
    QCOMPARE(text->toPlainText(), QStringLiteral("你好"));
    QVERIFY(text->isVisible());
}

void tst_WhiteboardView::historySequence()
{
    CanvasFixture f;
    f.feed(QSize(960, 540));
    QSignalSpy state(&f.canvas, &WhiteboardView::annotationStateChanged);
    f.drag({QPoint(10, 10), QPoint(50, 50)});
    f.drag({QPoint(100, 10), QPoint(150, 50)});
    // One signal for each finished stroke, none for the points in between.
    QCOMPARE(state.count(), 2);
    // These pointers are used until the end of the test, also after the redo step of the second
    // stroke is dropped, so that item has to stay alive while hidden.
    const QList<QGraphicsItem*> strokes = f.visibleItems();
    f.canvas.undo();
    QVERIFY(strokes.at(0)->isVisible());
    QVERIFY(!strokes.at(1)->isVisible());
    QVERIFY(f.canvas.canRedo());
    f.drag({QPoint(200, 10), QPoint(250, 50)});
    // A new stroke discards the undone one: the history has no branches.
    QVERIFY(!f.canvas.canRedo());
    QVERIFY(!strokes.at(1)->isVisible());
    f.canvas.redo(); // nothing to redo: nothing happens
    QVERIFY(!strokes.at(1)->isVisible());
    // The first and third strokes are visible; two undos below then empty the history, so the
    // discarded step left nothing behind.
    QCOMPARE(f.visibleItems().size(), 2);
    f.canvas.undo();
    f.canvas.undo();
    QVERIFY(!f.canvas.canUndo());
    QVERIFY(!f.canvas.hasAnnotations());
}

void tst_WhiteboardView::clearAndUndo()
{
    CanvasFixture f;
    f.feed(QSize(960, 540));
    for (int i = 0; i < 3; ++i)
        f.drag({QPoint(10 + 100 * i, 10), QPoint(50 + 100 * i, 50)});
    f.canvas.clearAnnotations();
    QVERIFY(!f.canvas.hasAnnotations());
    // Clearing is a single step, so one undo brings back all three strokes, and the next three
    // undos remove them one by one.
    f.canvas.undo();
    QCOMPARE(f.visibleItems().size(), 3);
    f.canvas.undo();
    f.canvas.undo();
    f.canvas.undo();
    QVERIFY(!f.canvas.hasAnnotations());
    QSignalSpy state(&f.canvas, &WhiteboardView::annotationStateChanged);
    f.canvas.clearAnnotations(); // nothing visible: no step
    QCOMPARE(state.count(), 0);
    // Recording a step would have dropped the redo entries, so they also prove that the clear on
    // an empty canvas was ignored.
    QVERIFY(f.canvas.canRedo());
}

void tst_WhiteboardView::historyCommandsCancelStroke_data()
{
    QTest::addColumn<int>("command");
    QTest::newRow("undo") << 0;
    QTest::newRow("redo") << 1;
    QTest::newRow("clear") << 2;
}

void tst_WhiteboardView::historyCommandsCancelStroke()
{
    QFETCH(int, command);
    CanvasFixture f;
    f.feed(QSize(960, 540));
    f.drag({QPoint(10, 10), QPoint(50, 50)});
    // Redo needs something to redo, so the committed stroke is undone first. Undo and clear start
    // with it visible.
    if (command == 1)
        f.canvas.undo();
    // The button stays down across the command, so the canvas is in the middle of a stroke when
    // the history changes.
    f.press(QPoint(300, 300));
    f.move(QPoint(350, 320));
    switch (command) {
    case 0: f.canvas.undo(); break;
    case 1: f.canvas.redo(); break;
    default: f.canvas.clearAnnotations(); break;
    }
    const int itemsAfterCommand = f.scene()->items().size();
    // Compared after the release: committing the stroke then would discard the redo entry that the
    // undo case has just created.
    const bool couldRedo = f.canvas.canRedo();
    f.move(QPoint(400, 340));
    f.release(QPoint(400, 340));
    // The stroke is gone with the command; the release adds nothing, not even an invisible item.
    QCOMPARE(f.scene()->items().size(), itemsAfterCommand);
    QCOMPARE(f.canvas.canRedo(), couldRedo);
    // items() includes hidden items, so the count of one means that the unfinished stroke has left
    // the scene. What remains is the first stroke, visible only in the redo case.
    QCOMPARE(itemsAfterCommand, 1);
}

void tst_WhiteboardView::eraserHoleIsFixedOnScreen_data()
{
    QTest::addColumn<float>("zoom");
    QTest::newRow("zoom 1") << 1.0f;
    QTest::newRow("zoom 2") << 2.0f;
}

void tst_WhiteboardView::eraserHoleIsFixedOnScreen()
{
    QFETCH(float, zoom);
    CanvasFixture f;
    f.feed(QSize(960, 540));
    f.canvas.setPenWidth(20);
    // Drawn before the zoom, while view and frame coordinates are still equal. The 20 wide stroke
    // covers y 260 to 280.
    f.drag({QPoint(100, 270), QPoint(860, 270)});
    f.preview.zoomAt(QPointF(480, 270), zoom);
    f.canvas.setCurrentTool(AnnotationTool::Eraser);
    // Converted after zooming, so the eraser hits the middle of the stroke at either zoom.
    const QPoint centre = viewPoint(f, QPointF(480, 270));
    f.drag({centre});
    QVERIFY(f.canvas.canUndo());
    const QImage layer = f.canvas.exportAnnotationsOnly();
    // The eraser is 14 view pixels in radius, so at zoom 2 it covers 7 frame pixels: x = 485 is
    // erased and 488 is not. At zoom 1 the same probes fall on 492 and 495.
    const double radius = 14.0 / zoom; // frame pixels
    QCOMPARE(alphaAt(layer, 480, 270), 0);
    QCOMPARE(alphaAt(layer, int(480 + radius - 2), 270), 0);
    QVERIFY(alphaAt(layer, int(std::ceil(480 + radius + 1)), 270) > 0);
    QVERIFY(alphaAt(layer, int(480 - radius - 2), 270) > 0);
    QCOMPARE(alphaAt(layer, 480, int(270 - radius + 2)), 0);
}

void tst_WhiteboardView::eraserCoversBandBetweenSamples()
{
    CanvasFixture f;
    f.feed(QSize(960, 540));
    f.canvas.setPenWidth(10);
    f.drag({QPoint(100, 100), QPoint(100, 400)});
    f.drag({QPoint(300, 100), QPoint(300, 400)});
    f.canvas.setCurrentTool(AnnotationTool::Eraser);
    // Two samples far apart: the stroke at x = 100 lies between them, never under a sample.
    f.drag({QPoint(40, 250), QPoint(360, 250)});
    const QImage layer = f.canvas.exportAnnotationsOnly();
    QCOMPARE(alphaAt(layer, 100, 250), 0);
    QCOMPARE(alphaAt(layer, 300, 250), 0);
    // The swept band reaches 14 pixels either side of y = 250, so y = 240 is erased and y = 230 is
    // left. Both strokes are 60 pixels away from the nearest sample, so circles at the samples
    // alone would miss them.
    QCOMPARE(alphaAt(layer, 100, 240), 0);
    QVERIFY(alphaAt(layer, 100, 230) > 0);
    QVERIFY(alphaAt(layer, 300, 400) > 0);
}

void tst_WhiteboardView::eraserKeepsOneReplacementPerStroke()
{
    CanvasFixture f;
    f.feed(QSize(960, 540));
    f.drag({QPoint(100, 100), QPoint(800, 100)});
    QGraphicsItem* stroke = f.visibleItems().first();
    f.canvas.setCurrentTool(AnnotationTool::Eraser);
    // Four samples cut the same stroke. The pieces are gathered into one replacement that is
    // updated as the drag goes on, so the scene does not grow with each sample.
    f.drag({QPoint(200, 100), QPoint(260, 100), QPoint(400, 100), QPoint(500, 100)});
    QCOMPARE(f.scene()->items().size(), 2); // the hidden stroke and one replacement
    QVERIFY(!stroke->isVisible());
    QVERIFY(dynamic_cast<PartialAnnotationItem*>(f.visibleItems().first()));
    // A second drag keeps the first replacement hidden for undo and adds one more.
    f.drag({QPoint(700, 100)});
    // Now there are the original and the first replacement, both hidden, and the second
    // replacement, which is the visible one. Each finished drag is its own undo step and needs its
    // own earlier state.
    QCOMPARE(f.scene()->items().size(), 3);
    QCOMPARE(f.visibleItems().size(), 1);
    // The eraser away from every item records nothing.
    QSignalSpy state(&f.canvas, &WhiteboardView::annotationStateChanged);
    f.drag({QPoint(400, 400), QPoint(500, 450)});
    QCOMPARE(state.count(), 0);
    // A line erased whole in one stroke is hidden without a replacement.
    f.canvas.setCurrentTool(AnnotationTool::Line);
    // With a 10 wide round pen this line spans x 595 to 615 and y 295 to 305. The eraser at (605,
    // 300) with radius 14 covers all of it.
    f.drag({QPoint(600, 300), QPoint(610, 300)});
    f.canvas.setCurrentTool(AnnotationTool::Eraser);
    const int before = f.scene()->items().size();
    f.drag({QPoint(605, 300)});
    QCOMPARE(f.scene()->items().size(), before);
    QCOMPARE(f.visibleItems().size(), 1);
    f.canvas.undo();
    // The line is back next to the replacement of the pencil stroke.
    QCOMPARE(f.visibleItems().size(), 2);
}

void tst_WhiteboardView::eraserLeavesInsideOfLoop()
{
    CanvasFixture f;
    f.feed(QSize(960, 540));
    f.drag({QPoint(200, 100), QPoint(400, 100), QPoint(400, 300), QPoint(200, 300), QPoint(200, 100)});
    QSignalSpy state(&f.canvas, &WhiteboardView::annotationStateChanged);
    f.canvas.setCurrentTool(AnnotationTool::Eraser);
    // The square loop's nearest edge is over 60 pixels away from the eraser.
    // QGraphicsPathItem::shape() also contains the area that a path encloses, so a hit test on it
    // alone would wrongly find the stroke here.
    f.drag({QPoint(300, 200), QPoint(320, 220)});
    QCOMPARE(state.count(), 0);
    QCOMPARE(f.scene()->items().size(), 1);
    QVERIFY(f.visibleItems().size() == 1);
    QCOMPARE(f.canvas.canRedo(), false);
    f.canvas.undo();
    QVERIFY(!f.canvas.hasAnnotations()); // only the drawing step was there
}

void tst_WhiteboardView::eraserUndoRestoresWholeStroke()
{
    CanvasFixture f;
    f.feed(QSize(960, 540));
    f.drag({QPoint(100, 100), QPoint(800, 100)});
    QGraphicsItem* stroke = f.visibleItems().first();
    // A detached snapshot, independent of the layer that the canvas caches and renders again.
    const QImage whole = f.canvas.exportAnnotationsOnly().copy();
    f.canvas.setCurrentTool(AnnotationTool::Eraser);
    f.drag({QPoint(300, 100), QPoint(500, 100)});
    QVERIFY(f.canvas.exportAnnotationsOnly() != whole);
    f.canvas.undo();
    QVERIFY(stroke->isVisible());
    QCOMPARE(f.visibleItems().size(), 1);
    // Equality of all pixels shows that undo brings back the original item itself, without a seam
    // where the replacement was cut.
    QCOMPARE(f.canvas.exportAnnotationsOnly(), whole);
    f.canvas.redo();
    QVERIFY(!stroke->isVisible());
}

void tst_WhiteboardView::eraserPixelsMatchClippedOriginal()
{
    // What remains is the original painted through its bounds minus every swept area.
    CanvasFixture f;
    f.feed(QSize(960, 540));
    f.canvas.setPenWidth(12);
    // The scribble crosses itself, so the eraser meets several runs at once and one run's cut must
    // not take or leave parts of another.
    const QList<QPoint> scribble = {QPoint(100, 100), QPoint(300, 140), QPoint(120, 220), QPoint(320, 260),
                                    QPoint(150, 130), QPoint(280, 300)};
    f.drag(scribble);
    auto* stroke = qgraphicsitem_cast<QGraphicsPathItem*>(f.visibleItems().first());
    // Path and pen are copied before erasing, so the reference below does not depend on what the
    // eraser does to the item.
    const QPainterPath original = stroke->path();
    const QPen pen = stroke->pen();
    f.canvas.setCurrentTool(AnnotationTool::Eraser);
    f.drag({QPoint(200, 150), QPoint(230, 200)});
    f.drag({QPoint(260, 270)});

    QPainterPath clip;
    // controlPointRect() leaves out the pen. Half of the 12 wide pen is 6, and one more pixel
    // makes room for the antialiased edge.
    clip.addRect(original.controlPointRect().adjusted(-7, -7, 7, 7));
    // One area for the press, one for the band up to the next sample, one for the release and one
    // for the separate click. A sweep with equal ends is a plain circle. The radius is 14 because
    // view and frame pixels are the same size here.
    clip = clip.subtracted(PartialAnnotationEraser::sweptArea(QPointF(200, 150), QPointF(200, 150), 14));
    clip = clip.subtracted(PartialAnnotationEraser::sweptArea(QPointF(200, 150), QPointF(230, 200), 14));
    clip = clip.subtracted(PartialAnnotationEraser::sweptArea(QPointF(230, 200), QPointF(230, 200), 14));
    clip = clip.subtracted(PartialAnnotationEraser::sweptArea(QPointF(260, 270), QPointF(260, 270), 14));
    QImage expected(960, 540, QImage::Format_ARGB32);
    expected.fill(Qt::transparent);
    QPainter painter(&expected);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setClipPath(clip);
    painter.setPen(pen);
    painter.drawPath(original);
    painter.end();
    const QImage layer = f.canvas.exportAnnotationsOnly();
    int differing = 0;
    for (int y = 0; y < 540; ++y) {
        for (int x = 0; x < 960; ++x)
            differing += std::abs(qAlpha(layer.pixel(x, y)) - qAlpha(expected.pixel(x, y))) > 8 ? 1 : 0;
    }
    QVERIFY2(differing < 40, qPrintable(QString::number(differing))); // antialiased clip edges only
    // Guards the comparison above: two almost empty images would match as well.
    QVERIFY(opaqueCount(layer) > 1000);
}

void tst_WhiteboardView::erasedStrokeShapeIsWhatRemains()
{
    // A long stroke doubling back on itself, cut in the middle of its first run.
    QGraphicsScene scene;
    // The first run zigzags between y = 0 and y = 4 and is 10 wide, so a probe at y = 2 is inside
    // it at any x. It then goes down to y = 40 and back to x = 0.
    QPainterPath path(QPointF(0, 0));
    for (int i = 1; i <= 60; ++i)
        path.lineTo(QPointF(10 * i, (i % 2) * 4));
    path.lineTo(QPointF(600, 40));
    path.lineTo(QPointF(0, 40));
    auto* stroke = scene.addPath(path, QPen(Qt::red, 10, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    // The offset separates item from scene coordinates: the eraser area at scene (400, 52) is
    // (300, 2) in the item, while the probes below are in item coordinates.
    stroke->setPos(100, 50);
    const auto result =
        PartialAnnotationEraser::erase(stroke, PartialAnnotationEraser::sweptArea(QPointF(400, 52), QPointF(400, 52), 14));
    QVERIFY(result.changed);
    // The caller owns the replacement. Declared after the scene, the pointer is released before
    // the scene is destroyed.
    std::unique_ptr<QGraphicsItem> replacement(result.replacement);
    QVERIFY(replacement);
    // The replacement keeps the original's coordinates, so it can take its place without moving
    // the remaining pixels.
    QCOMPARE(replacement->sceneTransform(), stroke->sceneTransform());
    const QPainterPath shape = replacement->shape();
    struct Probe { QPointF point; bool inside; };
    // The pen reaches 5 pixels from the path: (-4, 0) is inside the round cap, (610, 40) is beyond
    // the corner, and (300, 20) lies between the runs, which end near y = 9 and begin again at y =
    // 35.
    const QList<Probe> probes = {
        {QPointF(300, 2), false}, {QPointF(250, 2), true},  {QPointF(120, 2), true},  // along the first run
        {QPointF(350, 40), true}, {QPointF(300, 20), false}, {QPointF(610, 40), false}, // second run, between
        {QPointF(-4, 0), true},  {QPointF(600, 40), true},                               // ends and corner
    };
    for (const Probe& probe : probes) {
        QVERIFY2(shape.contains(probe.point) == probe.inside,
                 qPrintable(QStringLiteral("shape at %1, %2").arg(probe.point.x()).arg(probe.point.y())));
        // contains() is tested apart from shape(), since Qt lets an item override either and both
        // are used for picking.
        QVERIFY2(replacement->contains(probe.point) == probe.inside,
                 qPrintable(QStringLiteral("contains at %1, %2").arg(probe.point.x()).arg(probe.point.y())));
    }
    // Erasing what is left of the first run in pieces leaves the second run alone.
    auto* partial = dynamic_cast<PartialAnnotationItem*>(replacement.get());
    QVERIFY(partial);
    // The replacement draws from a source item that belongs to no scene; otherwise the erased
    // parts would be painted and counted as an item as well.
    QVERIFY(!partial->source()->scene());
    // Scene (400, 70) is (300, 20) in the item, and a radius of 5 covers y 15 to 25 there. That is
    // the gap between the runs, so nothing is touched and changed must stay false.
    QVERIFY(!PartialAnnotationEraser::erase(replacement.get(),
                                            PartialAnnotationEraser::sweptArea(QPointF(400, 70), QPointF(400, 70), 5))
                 .changed);
}

void tst_WhiteboardView::exportIsNullWithoutAnnotations()
{
    CanvasFixture f;
    f.feed(QSize(1920, 1080));
    QVERIFY(f.canvas.exportAnnotationsOnly().isNull());
    f.drag({QPoint(10, 10), QPoint(50, 50)});
    QVERIFY(!f.canvas.exportAnnotationsOnly().isNull());
    f.canvas.clearAnnotations();
    QVERIFY(f.canvas.exportAnnotationsOnly().isNull());
    // A null image is a valid cached result too: with nothing visible the cache counts as up to
    // date and not as waiting for a render.
    QVERIFY(!f.canvas.isAnnotationCacheDirty());
}

void tst_WhiteboardView::exportCoversFrameAtAnyZoom_data()
{
    QTest::addColumn<QSize>("frame");
    QTest::addColumn<float>("zoom");
    QTest::newRow("1080p fitted") << QSize(1920, 1080) << 1.0f;
    QTest::newRow("1080p zoomed") << QSize(1920, 1080) << 4.0f;
    QTest::newRow("small frame zoomed") << QSize(640, 480) << 3.0f;
}

void tst_WhiteboardView::exportCoversFrameAtAnyZoom()
{
    QFETCH(QSize, frame);
    QFETCH(float, zoom);
    CanvasFixture f;
    f.feed(frame);
    // Zooming at the picture's own corner keeps that corner in place, so the frame's first pixels
    // are still on screen for the click, also for the small centred frame.
    f.preview.zoomAt(f.preview.imageRect().topLeft(), zoom);
    f.canvas.setPenWidth(4);
    f.drag({viewPoint(f, QPointF(0.2, 0.2))});
    const QImage layer = f.canvas.exportAnnotationsOnly();
    // The layer has the size of the frame, whatever the view shows of it, and covers the parts
    // that are scrolled out of sight.
    QCOMPARE(layer.size(), frame);
    QCOMPARE(layer.format(), QImage::Format_ARGB32);
    QVERIFY(alphaAt(layer, 0, 0) > 0);
    // The dot has a radius of 2, so (8, 8) is far outside it. A layer that had been rendered at
    // view scale would show a larger or displaced dot.
    QCOMPARE(alphaAt(layer, 8, 8), 0);
}

void tst_WhiteboardView::exportIsCachedUntilChange()
{
    CanvasFixture f;
    f.feed(QSize(960, 540));
    f.drag({QPoint(10, 10), QPoint(50, 50)});
    // The scene reports its changes through the event loop, so pending notices are delivered
    // before the flag is read.
    QCoreApplication::processEvents();
    QVERIFY(f.canvas.isAnnotationCacheDirty());
    const qint64 first = f.canvas.exportAnnotationsOnly().cacheKey();
    QVERIFY(!f.canvas.isAnnotationCacheDirty());
    // Rendering the layer must not itself cause a scene change that arrives here and marks the
    // fresh cache dirty again.
    QCoreApplication::processEvents();
    // An equal cacheKey() means the same image data, so the second call did not render anything.
    QCOMPARE(f.canvas.exportAnnotationsOnly().cacheKey(), first);
    f.drag({QPoint(100, 10), QPoint(150, 50)});
    QCoreApplication::processEvents();
    QVERIFY(f.canvas.isAnnotationCacheDirty());
    const QImage second = f.canvas.exportAnnotationsOnly();
    // (125, 30) is the middle of the new stroke.
    QVERIFY(alphaAt(second, 125, 30) > 0);
    f.feed(QSize(1920, 1080));
    QVERIFY(f.canvas.isAnnotationCacheDirty());
    QCOMPARE(f.canvas.exportAnnotationsOnly().size(), QSize(1920, 1080));
}

void tst_WhiteboardView::exportCutsAtFrameBorder()
{
    CanvasFixture f;
    f.feed(QSize(640, 480));
    f.canvas.setPenWidth(40);
    // Canvas x = 170 is frame x = 10. The 40 wide stroke covers x -10 to 30 and y is 70 to 370, so
    // pixels 0 and 29 are painted while the part left of the frame is cut off without shifting or
    // shrinking the layer.
    f.drag({QPoint(170, 100), QPoint(170, 400)}); // along the left edge of the picture
    const QImage layer = f.canvas.exportAnnotationsOnly();
    QCOMPARE(layer.size(), QSize(640, 480));
    QVERIFY(alphaAt(layer, 0, 200) > 0);
    QVERIFY(alphaAt(layer, 29, 200) > 0);
}

void tst_WhiteboardView::exportLeavesOutSelectionAndEditing()
{
    CanvasFixture f;
    f.feed(QSize(960, 540));
    f.canvas.setCurrentTool(AnnotationTool::Rect);
    f.drag({QPoint(100, 100), QPoint(300, 200)});
    f.canvas.setCurrentTool(AnnotationTool::Text);
    f.drag({QPoint(500, 300)});
    QGraphicsTextItem* text = f.canvas.editingTextItem();
    text->setPlainText(QStringLiteral("Ab"));
    // Ends the edit, so the reference layer shows the text without a cursor or an editing frame.
    f.drag({QPoint(900, 500)});
    const QImage plain = f.canvas.exportAnnotationsOnly().copy();
    // The text is drawn in its own colour.
    bool textInPenColour = false;
    // The search looks for the exact colour: the solid inside of a letter has it, while
    // antialiased edges do not.
    for (int y = 300; y < 380 && !textInPenColour; ++y) {
        for (int x = 500; x < 600 && !textInPenColour; ++x)
            textInPenColour = plain.pixel(x, y) == f.canvas.penColor().rgba();
    }
    QVERIFY(textInPenColour);

    // Select everything and open the text again: the screen shows frames and a highlight.
    f.canvas.setCurrentTool(AnnotationTool::Select);
    const auto items = f.scene()->items();
    // setSelected() works only on selectable items, so this comes after the Select tool has been
    // chosen.
    for (QGraphicsItem* item : items)
        item->setSelected(true);
    QMouseEvent doubleClick(QEvent::MouseButtonDblClick, QPointF(505, 310), QPointF(505, 310), Qt::LeftButton,
                            Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(f.viewport(), &doubleClick);
    QCOMPARE(f.canvas.editingTextItem(), text);
    // Opening the text by double click leaves part of it selected. Without that the export would
    // have no highlight to leave out.
    QVERIFY(text->textCursor().hasSelection());
    QCoreApplication::processEvents();
    QCOMPARE(f.canvas.exportAnnotationsOnly(), plain);
    // The export must leave the user's state as it was: the text selection and the item selection
    // both survive it.
    QVERIFY(text->textCursor().hasSelection());
    QVERIFY(items.first()->isSelected());
}

// The class is declared in a source file, so the meta-object code that Q_OBJECT needs has to be
// included here, after the class.
RZ_TEST_WIDGETS_MAIN(tst_WhiteboardView)
#include "tst_WhiteboardView.moc"
