/*
 * Checks the pure decision and layout functions of the workspace view: which controls are shown or
 * enabled, whether the preview counts as zoomed in, the recording clock text, and the rectangles
 * of the floating panels. Nearly every check is a table, where a slot ending in _data supplies
 * rows of inputs and expected results and the slot of the same name calls the function under test
 * once per row. The chrome rows go through two helpers, one turning a short flag string into an
 * input struct and the other turning the resulting state into a list of names. Rows share no
 * state, so they can be added or reordered freely.
 */
#include "views/workspace/RecordingClockText.h"
#include "views/workspace/RizadadoreChromeState.h"
#include "views/workspace/WorkspaceGeometry.h"

#include "RzFlagNames.h"

#include <QtTest/QtTest>

// Lets QTest::addColumn and QFETCH carry the struct through QVariant; the macro has to stand
// outside any namespace.
Q_DECLARE_METATYPE(RizadadoreChromeInputs)

namespace {

// Inputs from short flags: P preview, Z frozen, S starting, R recording, F finalizing,
// U can undo, D can redo, A has annotations, Q microphone requested.
RizadadoreChromeInputs inputs(const QString& flags, int mode)
{
    // Letters are matched case-sensitively and in any order, and one that is left out gives false.
    RizadadoreChromeInputs in;
    in.previewAvailable = flags.contains('P');
    in.frozen = flags.contains('Z');
    in.recordingStarting = flags.contains('S');
    in.recording = flags.contains('R');
    in.finalizing = flags.contains('F');
    in.canUndo = flags.contains('U');
    in.canRedo = flags.contains('D');
    in.hasAnnotations = flags.contains('A');
    in.microphoneRequesting = flags.contains('Q');
    // The cast accepts any int, which is how the "unknown mode" row passes 7.
    in.captureMode = CaptureMode(mode);
    return in;
}

// The expected lists in the rows must follow the order of this table, because QStringList equality
// depends on order.
QStringList onOutputs(const RizadadoreChromeState& s)
{
    return rztest::setFlagNames({
        {"preview", s.previewVisible}, {"empty", s.emptyStateVisible}, {"annotation", s.annotationEnabled},
        {"photo", s.photoEnabled},     {"freeze", s.freezeEnabled},   {"record", s.recordEnabled},
        {"microphone", s.microphoneEnabled}, {"undo", s.undoEnabled}, {"redo", s.redoEnabled},
        {"clear", s.clearEnabled},     {"duration", s.durationVisible}});
}

} // namespace

// Qt Test runs each private slot as a test, but calls a _data slot only to fill the table for its
// partner. Columns are looked up by their string name, so the names in addColumn, QFETCH and QTEST
// must agree.
class TestWorkspaceRules : public QObject
{
    Q_OBJECT

private slots:
    void chromeDecision_data()
    {
        QTest::addColumn<RizadadoreChromeInputs>("in");
        QTest::addColumn<QStringList>("on");
        const QStringList annotating{"preview", "annotation", "undo", "redo", "clear"};
        // Undo, redo and clear stay off without a preview even though U, D and A are all set.
        QTest::newRow("no camera") << inputs("UDA", 0) << QStringList{"empty"};
        QTest::newRow("no camera, record mode") << inputs("", 1) << QStringList{"empty"};
        QTest::newRow("photo mode live") << inputs("P", 0) << QStringList{"preview", "annotation", "photo", "freeze"};
        QTest::newRow("photo mode frozen keeps photo and freeze")
            << inputs("PZ", 0) << QStringList{"preview", "annotation", "photo", "freeze"};
        QTest::newRow("history and annotations")
            << inputs("PUDA", 0) << QStringList{"preview", "annotation", "photo", "freeze", "undo", "redo", "clear"};
        QTest::newRow("record mode idle") << inputs("P", 1) << QStringList{"preview", "annotation", "record", "microphone"};
        QTest::newRow("record mode, microphone request does not decide")
            << inputs("PQ", 1) << QStringList{"preview", "annotation", "record", "microphone"};
        // S alone already removes the microphone, while the duration waits for R.
        QTest::newRow("recording starting") << inputs("PS", 1) << QStringList{"preview", "annotation", "record"};
        QTest::newRow("recording") << inputs("PR", 1) << QStringList{"preview", "annotation", "record", "duration"};
        // Compare the idle row without a camera in mode 1, which yields only "empty": it is R
        // here, or S in the next row, that keeps the record control on without a picture.
        QTest::newRow("recording, picture lost keeps stop") << inputs("R", 1) << QStringList{"empty", "record", "duration"};
        QTest::newRow("starting, picture lost keeps stop") << inputs("S", 1) << QStringList{"empty", "record"};
        // F removes record and microphone but leaves annotation and history alone, and the
        // duration stays visible.
        QTest::newRow("finalizing turns every action off")
            << inputs("PFUDA", 1) << QStringList{"preview", "annotation", "undo", "redo", "clear", "duration"};
        // F takes precedence over R, so record is off although both are set.
        QTest::newRow("finalizing while still flagged recording")
            << inputs("PRF", 1) << QStringList{"preview", "annotation", "duration"};
        QTest::newRow("photo mode while a recording finalizes")
            << inputs("PF", 0) << QStringList{"preview", "annotation", "duration"};
        QTest::newRow("document mode: no annotation, no history")
            << inputs("PUDA", 2) << QStringList{"preview"};
        QTest::newRow("document mode without camera") << inputs("", 2) << QStringList{"empty"};
        // A value outside the known modes keeps annotation and history but gets no photo, freeze,
        // record or microphone control.
        QTest::newRow("unknown mode") << inputs("PUDA", 7) << annotating;
    }
    void chromeDecision()
    {
        QFETCH(RizadadoreChromeInputs, in);
        QFETCH(QStringList, on);
        // Comparing the whole list also fails on an output that is on unexpectedly, not just on a
        // missing one.
        QCOMPARE(onOutputs(computeRizadadoreChromeState(in)), on);
    }

    void zoomedIn_data()
    {
        QTest::addColumn<double>("zoom");
        QTest::addColumn<double>("minZoom");
        QTest::addColumn<bool>("zoomedIn");
        QTest::newRow("at fit") << 0.5 << 0.5 << false;
        // The excess over fit is 0.000004 here and 0.00001 in the next row, so the two rows
        // bracket the tolerance.
        QTest::newRow("within 1e-5 of fit") << 0.500004 << 0.5 << false;
        QTest::newRow("just past the tolerance") << 0.50001 << 0.5 << true;
        // Differing from fit is not enough; the zoom has to be above it.
        QTest::newRow("below fit") << 0.4 << 0.5 << false;
        QTest::newRow("zoomed in") << 2.0 << 0.5 << true;
        QTest::newRow("zero fit") << 0.0 << 0.0 << false;
    }
    void zoomedIn()
    {
        QFETCH(double, zoom);
        QFETCH(double, minZoom);
        QFETCH(bool, zoomedIn);
        QCOMPARE(isPreviewZoomedIn(zoom, minZoom), zoomedIn);
    }

    void clockText_data()
    {
        // Row values must have exactly the column's type, hence the qint64(...) around each
        // literal.
        QTest::addColumn<qint64>("ms");
        QTest::addColumn<bool>("finalizing");
        QTest::addColumn<QString>("text");
        QTest::newRow("start") << qint64(0) << false << "00:00:00";
        // Milliseconds are cut off, not rounded up.
        QTest::newRow("just under a second") << qint64(999) << false << "00:00:00";
        // 3725000 ms is 3600000 + 120000 + 5000.
        QTest::newRow("1 h 2 min 5 s") << qint64(3725000) << false << "01:02:05";
        QTest::newRow("59 min 59 s") << qint64(3599999) << false << "00:59:59";
        // Hours neither wrap at 24 nor stop at two digits.
        QTest::newRow("100 h") << qint64(360000000) << false << "100:00:00";
        QTest::newRow("negative reads as zero") << qint64(-5000) << false << "00:00:00";
        // Same time as the "01:02:05" row, so the finalizing flag alone replaces the clock with
        // the text.
        QTest::newRow("finalizing") << qint64(3725000) << true << QString::fromUtf8("正在保存...");
    }
    void clockText()
    {
        QFETCH(qint64, ms);
        QFETCH(bool, finalizing);
        QFETCH(QString, text);
        QCOMPARE(recordingClockText(ms, finalizing), text);
    }

    // Dock, picker, navigation and recent materials at a large and a small container.
    void floatingControls_data()
    {
        QTest::addColumn<QSize>("container");
        QTest::addColumn<QPoint>("dock");
        QTest::addColumn<QPoint>("picker");
        QTest::addColumn<QPoint>("navigation");
        QTest::addColumn<QPoint>("recent");
        // With the sizes fixed in floatingControls(), the dock is centred, (1920 - 420) / 2 = 750,
        // and ends 18 px above the bottom, 1036 - 128 - 18 = 890. The navigation keeps 16 px to
        // the right edge, 1920 - 68 - 16 = 1836, and is centred vertically, (1036 - 252) / 2 =
        // 392.
        QTest::newRow("1920 x 1036") << QSize(1920, 1036) << QPoint(750, 890) << QPoint(840, 836)
                                     << QPoint(1836, 392) << QPoint(16, 978);
        QTest::newRow("1024 x 600") << QSize(1024, 600) << QPoint(302, 454) << QPoint(392, 400)
                                    << QPoint(940, 174) << QPoint(16, 542);
        // Lower than the navigation plus 32: it stays at the top margin.
        QTest::newRow("300 x 200") << QSize(300, 200) << QPoint(-60, 54) << QPoint(30, 0) << QPoint(216, 16)
                                   << QPoint(16, 142);
    }
    void floatingControls()
    {
        QFETCH(QSize, container);
        // The expected points in the table are worked out from these four sizes, so changing one
        // means recalculating its column.
        const QSize dockSize(420, 128);
        const QSize pickerSize(240, 64);
        const QSize navigationSize(68, 252);
        const QSize recentSize(120, 40);
        const QPoint dock = WorkspaceGeometry::dockPosition(container, dockSize);
        QTEST(dock, "dock");
        QTEST(WorkspaceGeometry::pickerPosition(container, pickerSize, dock, 10), "picker");
        QTEST(WorkspaceGeometry::sidePanelPosition(container, navigationSize), "navigation");
        QTEST(WorkspaceGeometry::recentMaterialsPosition(container, recentSize), "recent");
        // The picker's bottom edge meets the toggle's top edge.
        QCOMPARE(WorkspaceGeometry::pickerPosition(container, pickerSize, dock, 10).y() + pickerSize.height(),
                 dock.y() + 10);
    }

    void rail_data()
    {
        QTest::addColumn<QSize>("container");
        QTest::addColumn<bool>("collapsed");
        QTest::addColumn<int>("content");
        QTest::addColumn<bool>("fits");
        QTest::addColumn<QRect>("geometry");
        QTest::addColumn<int>("headerMargin");
        QTest::addColumn<QMargins>("compact");
        // Header 40, collapse button 30, scroll bar 8.
        QTest::newRow("expanded, fits") << QSize(1920, 1036) << false << 600 << true << QRect(1644, 198, 260, 640)
                                        << 0 << QMargins();
        // The height is capped at 500 - 32 = 468 instead of the wanted 600 + 40 = 640, while the
        // expanded width stays 260.
        QTest::newRow("expanded, too short: scrolls at H - 32")
            << QSize(1024, 500) << false << 600 << false << QRect(748, 16, 260, 468) << 0 << QMargins();
        // Height is content plus header, 700 + 40 = 740. The 30 px button in the 48 px width
        // leaves (48 - 30) / 2 = 9 on each side.
        QTest::newRow("collapsed, fits") << QSize(1920, 1036) << true << 700 << true << QRect(1856, 148, 48, 740)
                                         << 9 << QMargins(7, 7, 7, 7);
        // 772 - 32 equals the wanted 740, so the limit itself still counts as fitting.
        QTest::newRow("collapsed, exactly fits") << QSize(1024, 772) << true << 700 << true
                                                 << QRect(960, 16, 48, 740) << 9 << QMargins(7, 7, 7, 7);
        // The extra left margin balances the scroll bar: 15 on the left against 7 + 8 on the
        // right, and 15 + 34 + 7 + 8 = 64.
        QTest::newRow("collapsed, too short widens to 64 beside the scroll bar")
            << QSize(1024, 600) << true << 700 << false << QRect(944, 16, 64, 568) << 17 << QMargins(15, 7, 7, 7);
        // 50 - 32 would leave 18 px, less than the header, so the height is held at 40 even though
        // the rail then reaches past the container.
        QTest::newRow("lower than the header plus 32 stays at the top margin")
            << QSize(800, 50) << true << 700 << false << QRect(720, 16, 64, 40) << 17 << QMargins(15, 7, 7, 7);
    }
    void rail()
    {
        QFETCH(QSize, container);
        QFETCH(bool, collapsed);
        QFETCH(int, content);
        const WorkspaceGeometry::Rail rail = WorkspaceGeometry::rail(container, collapsed, content, 40, 30, 8);
        QTEST(rail.fits, "fits");
        QTEST(rail.geometry, "geometry");
        if (collapsed) {
            QTEST(rail.headerSideMargin, "headerMargin");
            QTEST(rail.compactMargins, "compact");
            // The 34 px buttons stay centred in the width left of the scroll bar.
            const int scrollBar = rail.fits ? 0 : 8;
            QCOMPARE(rail.compactMargins.left() + 34 + rail.compactMargins.right() + scrollBar,
                     rail.geometry.width());
        }
    }

    void diagnosticsButton_data()
    {
        QTest::addColumn<QSize>("container");
        QTest::addColumn<int>("detailBottom");
        QTest::addColumn<QPoint>("position");
        QTest::newRow("under the detail") << QSize(1920, 1036) << 560 << QPoint(900, 578);
        // The position is the smaller of 18 px below the detail, 1000 + 18 = 1018, and the bottom
        // limit, 1036 - 90 - 36 = 910.
        QTest::newRow("long detail: 90 px above the bottom") << QSize(1920, 1036) << 1000 << QPoint(900, 910);
        QTest::newRow("small container") << QSize(800, 400) << 250 << QPoint(340, 268);
    }
    void diagnosticsButton()
    {
        QFETCH(QSize, container);
        QFETCH(int, detailBottom);
        QTEST(WorkspaceGeometry::diagnosticsButtonPosition(container, QSize(120, 36), detailBottom), "position");
    }

    void captionLabel_data()
    {
        QTest::addColumn<int>("advance");
        QTest::addColumn<QRect>("geometry");
        QTest::newRow("empty") << 0 << QRect(175, 104, 70, 24);
        QTest::newRow("58 px still 70") << 58 << QRect(175, 104, 70, 24);
        // Width is the advance plus 12, rounded up to even and held between 70 and 200: 59 + 12 =
        // 71 becomes 72. An even width keeps the label centred on x = 210 in whole pixels, 174 +
        // 36.
        QTest::newRow("59 px rounds to even 72") << 59 << QRect(174, 104, 72, 24);
        QTest::newRow("100 px") << 100 << QRect(154, 104, 112, 24);
        QTest::newRow("186 px") << 186 << QRect(111, 104, 198, 24);
        QTest::newRow("187 px caps at 200") << 187 << QRect(110, 104, 200, 24);
        QTest::newRow("very long") << 1000 << QRect(110, 104, 200, 24);
    }
    void captionLabel()
    {
        QFETCH(int, advance);
        QTEST(WorkspaceGeometry::captionLabelGeometry(advance), "geometry");
    }

    void captureModeItemWidth()
    {
        QCOMPARE(WorkspaceGeometry::captureModeItemWidth({}), 104);
        QCOMPARE(WorkspaceGeometry::captureModeItemWidth({26, 26, 26}), 104);
        // The widest text decides, wherever it stands in the list: 95 + 24 = 119. The other two
        // calls fall back to the minimum of 104.
        QCOMPARE(WorkspaceGeometry::captureModeItemWidth({40, 95, 60}), 119);
    }
};

// No application object is created, so tests added here cannot use widgets.
QTEST_APPLESS_MAIN(TestWorkspaceRules)
#include "tst_WorkspaceRules.moc"
