// Page detection through the SDK's C API on photographs of receipts with known corners, on
// drawn desks without a sheet, and on awkward placements and inputs.

#include <QFile>
#include <QGuiApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QPainter>
#include <QPainterPath>
#include <QtTest>

#include <cmath>
#include <memory>

#include <qxsdk/qxsdk.h>

#include "RzTestEnv.h"
#include "SdkImageFixtures.h"

using namespace sdktest;

namespace {

// The options the application uses: refined corners, clockwise from the top-left.
Detection detect(const qxsdk_image& view)
{
    qxsdk_rect_detect_config c;
    qxsdk_create_default_rect_detect_config(&c);
    c.refine_corners = 1;
    c.order_clockwise = 1;
    return Detection(qxsdk_detect_rects(&view, &c));
}

// The corners of the one sheet found in `img`; none when nothing, or more than one, is found.
QPolygonF theOnlySheet(const QImage& img)
{
    const Detection result = detect(viewOf(img));
    if (!result || result->count != 1)
        return {};
    return quadOf(result->rects[0]);
}

// The same corners starting from the one nearest the picture's top-left, keeping their
// (clockwise) order.
QPolygonF fromTopLeft(const QPolygonF& q)
{
    int first = 0;
    for (int i = 1; i < 4; ++i) {
        if (q[i].x() + q[i].y() < q[first].x() + q[first].y())
            first = i;
    }
    QPolygonF out;
    for (int i = 0; i < 4; ++i)
        out << q[(first + i) % 4];
    return out;
}

void addNoise(QImage& img, QRandomGenerator& rng, int amplitude)
{
    for (int y = 0; y < img.height(); ++y) {
        auto* row = reinterpret_cast<QRgb*>(img.scanLine(y));
        for (int x = 0; x < img.width(); ++x) {
            const int n = int(rng.bounded(2 * amplitude + 1)) - amplitude;
            const QRgb c = row[x];
            row[x] = qRgb(qBound(0, qRed(c) + n, 255), qBound(0, qGreen(c) + n, 255), qBound(0, qBlue(c) + n, 255));
        }
    }
}

// A white sheet of the given outline on a dark desk (1280 x 960), with lines of "text" from x
// = `textLeft` down the rows `textTop` to `textBottom`.
QImage sheetOnDarkDesk(const QPainterPath& sheet, int textLeft, int textWidth, int textTop, int textBottom)
{
    QImage img(QSize(1280, 960), QImage::Format_RGB32);
    img.fill(QColor(74, 56, 42));
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(236, 236, 230));
    p.drawPath(sheet);
    p.setBrush(QColor(60, 60, 60));
    for (int y = textTop; y < textBottom; y += 34)
        p.drawRect(QRectF(textLeft, y, textWidth + (y * 37) % 120, 9));
    return img;
}

// Frames without a sheet: the desks pages lie on, and things that are not pages.
QImage emptyFrame(const QString& kind, const QSize& size)
{
    QRandomGenerator rng(17);
    QImage img(size, QImage::Format_RGB32);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    const int w = size.width(), h = size.height();
    const auto woodDesk = [&](const QColor& light, const QColor& dark) {
        QLinearGradient desk(0, 0, w, h);
        desk.setColorAt(0, light);
        desk.setColorAt(1, dark);
        p.fillRect(img.rect(), desk);
        for (int i = 0; i < h / 5; ++i) {
            const double y = rng.bounded(h);
            QPainterPath grain;
            grain.moveTo(0, y);
            for (int x = 0; x <= w; x += w / 10)
                grain.lineTo(x, y + std::sin(x * 0.008 + i) * 8);
            p.setPen(QPen(QColor(light.red() - 30 + int(rng.bounded(50)), light.green() - 30 + int(rng.bounded(40)),
                                 light.blue() - 20 + int(rng.bounded(30)), 110),
                          1 + rng.bounded(3)));
            p.drawPath(grain);
        }
    };
    if (kind == "dark wood" || kind == "hand") {
        woodDesk(QColor(92, 70, 52), QColor(58, 44, 34));
    } else if (kind == "white marble") {
        p.fillRect(img.rect(), QColor(226, 226, 222));
        // Grey veins wandering across, some branching.
        for (int v = 0; v < 9; ++v) {
            QPointF at(rng.bounded(w), rng.bounded(h));
            QPainterPath vein;
            vein.moveTo(at);
            double heading = rng.bounded(360) * M_PI / 180;
            for (int s = 0; s < 120; ++s) {
                heading += (rng.bounded(60) - 30) * M_PI / 180 * 0.3;
                at += QPointF(std::cos(heading), std::sin(heading)) * 9;
                vein.lineTo(at);
            }
            const int grey = 120 + int(rng.bounded(60));
            p.setPen(QPen(QColor(grey, grey, grey + 4), 1 + rng.bounded(3)));
            p.drawPath(vein);
        }
    } else if (kind == "pale tiles") {
        p.fillRect(img.rect(), QColor(170, 164, 150)); // grout
        const int tile = w / 9;
        for (int ty = 0; ty * tile < h; ++ty)
            for (int tx = 0; tx * tile < w; ++tx) {
                const int shade = int(rng.bounded(10));
                p.fillRect(QRect(tx * tile + 3, ty * tile + 3, tile - 6, tile - 6),
                           QColor(226 - shade, 220 - shade, 204 - shade));
            }
    } else if (kind == "coloured table") {
        QRadialGradient table(w / 2.0, h / 2.0, w * 0.7);
        table.setColorAt(0, QColor(40, 120, 130));
        table.setColorAt(1, QColor(25, 85, 95));
        p.fillRect(img.rect(), table);
    } else if (kind == "keyboard") {
        woodDesk(QColor(170, 140, 105), QColor(140, 112, 84));
        const QRectF body(w * 0.15, h * 0.3, w * 0.7, h * 0.4);
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(38, 38, 42));
        p.drawRoundedRect(body, 12, 12);
        const double key = body.width() / 15.5;
        for (int r = 0; r < 5; ++r)
            for (int k = 0; k < 14; ++k) {
                const QRectF cap(body.left() + key * 0.4 + k * key * 1.07, body.top() + key * 0.4 + r * key * 1.07, key,
                                 key);
                p.setBrush(QColor(62, 62, 68));
                p.drawRoundedRect(cap, 3, 3);
                p.setBrush(QColor(220, 220, 220));
                p.drawRect(QRectF(cap.center() - QPointF(3, 4), QSizeF(6, 8))); // the key's letter
            }
    } else if (kind == "patterned cloth") {
        // A plaid: wide and narrow bands of colour crossing both ways.
        const QColor bands[] = {QColor(180, 40, 45), QColor(30, 50, 110), QColor(230, 220, 190), QColor(40, 100, 60)};
        const int period = w / 6;
        for (int x = 0; x < w; x += 4)
            for (int y = 0; y < h; y += 4) {
                const QColor a = bands[(x / (period / 4)) % 4];
                const QColor b = bands[(y / (period / 4) + 1) % 4];
                p.fillRect(QRect(x, y, 4, 4), QColor((a.red() + b.red()) / 2, (a.green() + b.green()) / 2,
                                                     (a.blue() + b.blue()) / 2));
            }
    }
    if (kind == "hand") {
        // An open hand reaching in from the bottom edge.
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(214, 168, 140));
        const QPointF palm(w * 0.5, h * 0.75);
        p.drawEllipse(palm, w * 0.09, h * 0.14);
        p.drawRect(QRectF(palm.x() - w * 0.07, palm.y(), w * 0.14, h * 0.3));
        for (int f = 0; f < 4; ++f) {
            p.save();
            p.translate(palm + QPointF((f - 1.5) * w * 0.04, -h * 0.1));
            p.rotate((f - 1.5) * 8);
            p.drawRoundedRect(QRectF(-w * 0.017, -h * 0.28, w * 0.034, h * 0.28), 12, 12);
            p.restore();
        }
        p.save();
        p.translate(palm + QPointF(w * 0.08, h * 0.02));
        p.rotate(-50);
        p.drawRoundedRect(QRectF(-w * 0.02, -h * 0.2, w * 0.04, h * 0.2), 12, 12);
        p.restore();
    }
    p.end();
    addNoise(img, rng, 6);
    return img;
}

} // namespace

class TestSdkPageDetection : public QObject
{
    Q_OBJECT

private slots:
    void findsReceiptsInPhotographs_data();
    void findsReceiptsInPhotographs();
    void findsNothingWithoutASheet_data();
    void findsNothingWithoutASheet();
    void ordersCornersOfTurnedSheet_data();
    void ordersCornersOfTurnedSheet();
    void findsSheetsAtTheFrameAndOfExtremeSizes_data();
    void findsSheetsAtTheFrameAndOfExtremeSizes();
    void putsCornersOfABentSheetOnItsCorners_data();
    void putsCornersOfABentSheetOnItsCorners();
    void putsACornerThatIsNotThereOnThePaper_data();
    void putsACornerThatIsNotThereOnThePaper();
    void scanOfASoftEdgedSheetHoldsNoDesk_data();
    void scanOfASoftEdgedSheetHoldsNoDesk();
    void degenerateInputGivesAnEmptyResult_data();
    void degenerateInputGivesAnEmptyResult();
};

void TestSdkPageDetection::findsReceiptsInPhotographs_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<double>("exposure"); // the photo's brightness, as a share of the stored one
    QTest::addColumn<int>("shift");       // pixels the desk is moved to the left, the gap filled by its mirror image
    QTest::addColumn<int>("turns");       // quarter turns counter-clockwise
    // White on white marble: the sheet's outline is a faint line, lit unevenly, with veins
    // running up to its sides.
    QTest::newRow("white receipt on white marble") << "receipt-white-marble" << 1.0 << 0 << 0;
    QTest::newRow("white receipt on white marble, darker") << "receipt-white-marble" << 0.8 << 0 << 0;
    // Veins that join the sheet elsewhere: the area enclosed by faint edges loses a corner.
    QTest::newRow("white receipt on white marble, off centre") << "receipt-white-marble" << 1.0 << 40 << 0;
    QTest::newRow("white receipt on white marble, turned") << "receipt-white-marble" << 1.0 << 0 << 1;
    QTest::newRow("white receipt on pebbles") << "receipt-pebbles" << 1.0 << 0 << 0;
    QTest::newRow("blue receipt on pale tiles") << "receipt-pale-tiles" << 1.0 << 0 << 0;
}

void TestSdkPageDetection::findsReceiptsInPhotographs()
{
    QFETCH(QString, name);
    QFETCH(double, exposure);
    QFETCH(int, shift);
    QFETCH(int, turns);
    const QString base = QStringLiteral(RZ_TEST_DATA_DIR "/documents/") + name;
    QImage photo = QImage(base + ".jpeg").convertToFormat(QImage::Format_RGB32);
    QVERIFY2(!photo.isNull(), qPrintable(base));
    for (int y = 0; exposure != 1.0 && y < photo.height(); ++y) {
        auto* row = reinterpret_cast<QRgb*>(photo.scanLine(y));
        for (int x = 0; x < photo.width(); ++x)
            row[x] = qRgb(qRound(qRed(row[x]) * exposure), qRound(qGreen(row[x]) * exposure), qRound(qBlue(row[x]) * exposure));
    }
    QFile file(base + ".json");
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QJsonObject corners = QJsonDocument::fromJson(file.readAll()).object().value("corners").toObject();
    QPolygonF truth;
    for (const char* key : {"top_left", "top_right", "bottom_right", "bottom_left"}) {
        const QJsonArray p = corners.value(key).toArray();
        truth << QPointF(p[0].toDouble(), p[1].toDouble());
    }
    if (shift > 0) {
        const int w = photo.width();
        QImage moved(photo.size(), photo.format());
        QPainter p(&moved);
        p.drawImage(0, 0, photo.copy(shift, 0, w - shift, photo.height()));
        p.drawImage(w - shift, 0, photo.copy(w - shift, 0, shift, photo.height()).mirrored(true, false));
        p.end();
        photo = moved;
        truth.translate(-shift, 0);
    }
    for (int t = 0; t < turns; ++t) {
        const int w = photo.width();
        photo = photo.transformed(QTransform().rotate(-90));
        for (QPointF& c : truth)
            c = QPointF(c.y(), w - 1 - c.x());
        truth = fromTopLeft(truth);
    }
    const QPolygonF found = theOnlySheet(photo);
    QCOMPARE(found.size(), 4);
    const double err = worstCornerError(found, truth);
    QVERIFY2(err <= 25, qPrintable(QString("worst corner off by %1 px").arg(err)));
}

void TestSdkPageDetection::findsNothingWithoutASheet_data()
{
    QTest::addColumn<QString>("kind");
    for (const char* kind :
         {"dark wood", "white marble", "pale tiles", "coloured table", "hand", "keyboard", "patterned cloth"})
        QTest::newRow(kind) << QString(kind);
}

void TestSdkPageDetection::findsNothingWithoutASheet()
{
    QFETCH(QString, kind);
    const QImage frame = emptyFrame(kind, QSize(1280, 720));
    const Detection result = detect(viewOf(frame));
    QVERIFY(result);
    if (result->count > 0)
        qWarning() << "found" << quadOf(result->rects[0]) << "score" << result->rects[0].score;
    QCOMPARE(result->count, 0);
}

void TestSdkPageDetection::ordersCornersOfTurnedSheet_data()
{
    QTest::addColumn<double>("angle");
    for (const double angle : {0.0, 30.0, 60.0, 90.0})
        QTest::newRow(qPrintable(QString("%1 degrees").arg(angle))) << angle;
}

void TestSdkPageDetection::ordersCornersOfTurnedSheet()
{
    QFETCH(double, angle);
    const QSize size(1280, 720);
    const Scene scene = pageOnDesk(size, rotatedSheet(size, angle, 0.7), true, 3);
    const QPolygonF found = theOnlySheet(scene.image);
    QCOMPARE(found.size(), 4);
    // Clockwise on screen from the corner nearest the picture's top-left, whichever corner of
    // the sheet that is.
    const double err = worstCornerError(found, fromTopLeft(scene.page));
    QVERIFY2(err <= 6, qPrintable(QString("corner off by %1 px").arg(err)));
}

void TestSdkPageDetection::findsSheetsAtTheFrameAndOfExtremeSizes_data()
{
    QTest::addColumn<QPolygonF>("sheet");   // drawn
    QTest::addColumn<QPolygonF>("visible"); // expected corners; empty: nothing is found
    const auto quad = [](double x0, double y0, double x1, double y1, double x2, double y2, double x3, double y3) {
        return QPolygonF({QPointF(x0, y0), QPointF(x1, y1), QPointF(x2, y2), QPointF(x3, y3)});
    };
    QTest::newRow("touches the left edge") << quad(0, 120, 420, 110, 430, 650, 0, 660) << quad(0, 120, 420, 110, 430, 650, 0, 660);
    // Beyond the top edge: the visible part ends on the frame's first row.
    QTest::newRow("crosses the top edge") << quad(450, -150, 850, -150, 850, 560, 450, 560)
                                          << quad(450, 0, 850, 0, 850, 560, 450, 560);
    QTest::newRow("crosses a corner") << quad(-100, -60, 600, -40, 640, 480, -80, 500)
                                      << quad(0, 0, 603.1, 0, 640, 480, 0, 497.8);
    QTest::newRow("small, 6 % of the frame") << quad(600, 250, 840, 250, 840, 480, 600, 480)
                                             << quad(600, 250, 840, 250, 840, 480, 600, 480);
    QTest::newRow("too small, 2 % of the frame") << quad(600, 250, 740, 250, 740, 380, 600, 380) << QPolygonF();
    QTest::newRow("nearly the whole frame") << quad(14, 12, 1266, 18, 1262, 706, 18, 702) << quad(14, 12, 1266, 18, 1262, 706, 18, 702);
}

void TestSdkPageDetection::findsSheetsAtTheFrameAndOfExtremeSizes()
{
    QFETCH(QPolygonF, sheet);
    QFETCH(QPolygonF, visible);
    const Scene scene = pageOnDesk(QSize(1280, 720), sheet, true, 5);
    const Detection result = detect(viewOf(scene.image));
    QVERIFY(result);
    if (visible.isEmpty()) {
        QCOMPARE(result->count, 0);
        return;
    }
    QCOMPARE(result->count, 1);
    const QPolygonF found = quadOf(result->rects[0]);
    const double err = worstCornerError(found, visible);
    QVERIFY2(err <= 6, qPrintable(QString("corner off by %1 px").arg(err)));
}

void TestSdkPageDetection::putsCornersOfABentSheetOnItsCorners_data()
{
    // How far the middle of each side bows outward (negative: inward), in pixels: left, right.
    QTest::addColumn<double>("left");
    QTest::addColumn<double>("right");
    QTest::newRow("long sides bowed outward") << 14.0 << 14.0;
    QTest::newRow("one side bowed outward") << 0.0 << 16.0;
    QTest::newRow("one side bowed inward") << -14.0 << 0.0;
}

void TestSdkPageDetection::putsCornersOfABentSheetOnItsCorners()
{
    // A receipt that does not lie flat: its long sides curve between straight corners, so a line
    // through a whole side passes beside them.
    QFETCH(double, left);
    QFETCH(double, right);
    const QPolygonF corners({QPointF(500, 110), QPointF(860, 120), QPointF(850, 860), QPointF(490, 850)});
    const auto bowed = [](const QPointF& a, const QPointF& b, double by, bool leftSide) {
        // A quadratic curve's middle lies half way to its control point.
        const QPointF mid = (a + b) / 2;
        return mid + QPointF(leftSide ? -2 * by : 2 * by, 0);
    };
    QPainterPath sheet(corners[0]);
    sheet.lineTo(corners[1]);
    sheet.quadTo(bowed(corners[1], corners[2], right, false), corners[2]);
    sheet.lineTo(corners[3]);
    sheet.quadTo(bowed(corners[3], corners[0], left, true), corners[0]);
    QImage img = sheetOnDarkDesk(sheet, 560, 160, 180, 800);
    QRandomGenerator rng(23);
    addNoise(img, rng, 5);

    const QPolygonF found = theOnlySheet(img);
    QCOMPARE(found.size(), 4);
    const double err = worstCornerError(found, corners);
    QVERIFY2(err <= 5, qPrintable(QString("corner off by %1 px").arg(err)));
}

void TestSdkPageDetection::putsACornerThatIsNotThereOnThePaper_data()
{
    // The sheet's top-left corner: rounded (the radius) or torn off straight (the length each
    // side loses), and the point of the paper nearest to where the sides' lines meet.
    QTest::addColumn<double>("radius");
    QTest::addColumn<double>("torn");
    QTest::addColumn<QPointF>("onPaper");
    const double r = 36;
    QTest::newRow("rounded") << r << 0.0 << QPointF(500 + r - r / std::sqrt(2.0), 110 + r - r / std::sqrt(2.0));
    QTest::newRow("torn off") << 0.0 << 20.0 << QPointF(510, 120);
    QTest::newRow("sharp") << 0.0 << 0.0 << QPointF(500, 110);
}

void TestSdkPageDetection::putsACornerThatIsNotThereOnThePaper()
{
    // Where the lines along the sides meet lies on the desk, some 15 px from the paper; a person
    // puts that corner on the paper. The sharp corners stay where they are.
    QFETCH(double, radius);
    QFETCH(double, torn);
    QFETCH(QPointF, onPaper);
    const QPolygonF corners({QPointF(500, 110), QPointF(860, 110), QPointF(860, 860), QPointF(500, 860)});
    QPainterPath sheet;
    if (radius > 0) {
        sheet.moveTo(500, 110 + radius);
        sheet.arcTo(QRectF(500, 110, 2 * radius, 2 * radius), 180, -90);
    } else {
        sheet.moveTo(500, 110 + torn);
        sheet.lineTo(500 + torn, 110);
    }
    for (int i = 1; i < 4; ++i)
        sheet.lineTo(corners[i]);
    sheet.closeSubpath();
    QImage img = sheetOnDarkDesk(sheet, 560, 160, 180, 800);
    QRandomGenerator rng(29);
    addNoise(img, rng, 5);

    const QPolygonF found = theOnlySheet(img);
    QCOMPARE(found.size(), 4);
    // Along a rounded corner the paper lies almost as near for a stretch: a few pixels either way.
    const double moved = QLineF(found[0], onPaper).length();
    QVERIFY2(moved <= 4, qPrintable(QString("corner %1 px from the paper's nearest point").arg(moved)));
    for (int i = 1; i < 4; ++i) {
        const double err = QLineF(found[i], corners[i]).length();
        QVERIFY2(err <= 3, qPrintable(QString("sharp corner %1 off by %2 px").arg(i).arg(err)));
    }
}

void TestSdkPageDetection::scanOfASoftEdgedSheetHoldsNoDesk_data()
{
    // How far the picture is shrunk and enlarged again: the blur of a lens slightly out of focus.
    QTest::addColumn<double>("shrink");
    QTest::newRow("sharp") << 1.0;
    QTest::newRow("soft") << 0.5;
    QTest::newRow("very soft") << 0.25;
}

void TestSdkPageDetection::scanOfASoftEdgedSheetHoldsNoDesk()
{
    // The edge of a sheet is a ramp a few pixels wide. Corners in the middle of the ramp give a
    // scan with a dark line along its border; they belong on its paper side.
    QFETCH(double, shrink);
    const QPolygonF corners({QPointF(420, 130), QPointF(880, 150), QPointF(860, 840), QPointF(400, 820)});
    QPainterPath sheet;
    sheet.addPolygon(corners);
    sheet.closeSubpath();
    QImage img = sheetOnDarkDesk(sheet, 480, 200, 220, 760);
    if (shrink < 1) {
        const QImage small = img.scaled(img.size() * shrink, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        img = small.scaled(img.size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation).convertToFormat(QImage::Format_RGB32);
    }
    QRandomGenerator rng(31);
    addNoise(img, rng, 4);

    const QPolygonF found = theOnlySheet(img);
    QCOMPARE(found.size(), 4);
    // Inside the sheet, but not by much.
    QVERIFY2(worstCornerError(found, corners) <= 8, qPrintable(QString("corners %1").arg(worstCornerError(found, corners))));
    const qxsdk_image view = viewOf(img);
    const std::unique_ptr<qxsdk_image, void (*)(qxsdk_image*)> scan(
        qxsdk_crop_perspective(&view, float(found[0].x()), float(found[0].y()), float(found[1].x()), float(found[1].y()),
                               float(found[2].x()), float(found[2].y()), float(found[3].x()), float(found[3].y()), 0, 0),
        qxsdk_free_image);
    QVERIFY(scan);
    const QImage out(scan->data, scan->width, scan->height, scan->stride > 0 ? scan->stride : scan->width * 4,
                     QImage::Format_RGB32);
    // The mean green of each outermost row and column, leaving out a few per cent at the ends.
    const auto meanGreen = [&](int x0, int y0, int dx, int dy, int count) {
        double sum = 0;
        const int skip = count / 20;
        for (int i = skip; i < count - skip; ++i)
            sum += qGreen(out.pixel(x0 + i * dx, y0 + i * dy));
        return sum / (count - 2 * skip);
    };
    const double border[4] = {meanGreen(0, 0, 1, 0, out.width()), meanGreen(out.width() - 1, 0, 0, 1, out.height()),
                              meanGreen(0, out.height() - 1, 1, 0, out.width()), meanGreen(0, 0, 0, 1, out.height())};
    for (const double g : border) {
        // Paper, give or take the noise: a pixel half way up the ramp would be about 146.
        QVERIFY2(g >= 220, qPrintable(QString("border of the scan %1 %2 %3 %4 (paper 236, desk 56)")
                                          .arg(border[0]).arg(border[1]).arg(border[2]).arg(border[3])));
    }
}

void TestSdkPageDetection::degenerateInputGivesAnEmptyResult_data()
{
    QTest::addColumn<QImage>("image");
    QTest::addColumn<int>("padding"); // extra bytes per row, filled with white
    QImage grey(640, 480, QImage::Format_Grayscale8);
    grey.fill(128);
    QImage colour(640, 480, QImage::Format_RGB32);
    colour.fill(QColor(90, 120, 150));
    QImage pixel(1, 1, QImage::Format_RGB32);
    pixel.fill(Qt::white);
    QImage greyPixel(1, 1, QImage::Format_Grayscale8);
    greyPixel.fill(200);
    QTest::newRow("uniform grey") << grey << 0;
    QTest::newRow("uniform BGRX") << colour << 0;
    QTest::newRow("uniform grey, padded rows") << grey << 37;
    QTest::newRow("uniform BGRX, padded rows") << colour << 64;
    QTest::newRow("one BGRX pixel") << pixel << 0;
    QTest::newRow("one grey pixel") << greyPixel << 0;
}

void TestSdkPageDetection::degenerateInputGivesAnEmptyResult()
{
    QFETCH(QImage, image);
    QFETCH(int, padding);
    // Rows longer than the picture, their tails bright: a detector reading past a row's end
    // would see edges there.
    const int bpp = image.depth() / 8;
    const int stride = image.width() * bpp + padding;
    QByteArray pixels(stride * image.height(), char(255));
    for (int y = 0; y < image.height(); ++y)
        std::memcpy(pixels.data() + y * stride, image.constScanLine(y), size_t(image.width() * bpp));
    qxsdk_image view = viewOf(image);
    view.data = reinterpret_cast<uint8_t*>(pixels.data());
    view.stride = stride;
    view.size = int32_t(pixels.size());
    const Detection result = detect(view);
    QVERIFY(result);
    QCOMPARE(result->count, 0);
}

RZ_TEST_GUI_MAIN(TestSdkPageDetection)
#include "tst_SdkPageDetection.moc"
