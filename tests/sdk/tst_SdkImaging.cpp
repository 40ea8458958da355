// The SDK's image algorithms through the C API: document detection, perspective crop,
// bleaching and binarisation.

#include <QCryptographicHash>
#include <QGuiApplication>
#include <QPainter>
#include <QPainterPath>
#include <QtConcurrent>
#include <QtTest>

#include <memory>

#include <qxsdk/qxsdk.h>

#include "RzTestEnv.h"
#include "SdkImageFixtures.h"

using namespace sdktest;

namespace {

// Gives the handle back through the SDK's own free function. QVERIFY and QCOMPARE return from the
// test at the first failure, so ownership has to sit in a smart pointer for the image to be freed
// on that path too. unique_ptr skips the deleter when it holds null, so a refused call needs no
// special case.
struct ImageDeleter
{
    void operator()(qxsdk_image* i) const { qxsdk_free_image(i); }
};
// Owns the whole result. The `image` inside it is only borrowed by the tests: wrapping it in an
// `Image` as well would give it a second owner, and it must not be read once the result is gone.
struct BleachDeleter
{
    void operator()(qxsdk_bleach_result* r) const { qxsdk_free_bleach_result(r); }
};
using Image = std::unique_ptr<qxsdk_image, ImageDeleter>;
using Bleach = std::unique_ptr<qxsdk_bleach_result, BleachDeleter>;

// Starts from the SDK's defaults, so a field not set here follows them. Corners are refined and
// ordered because the tests compare them with the true ones by index and within a few pixels.
qxsdk_rect_detect_config appConfig(int maxResults = 1)
{
    qxsdk_rect_detect_config c;
    qxsdk_create_default_rect_detect_config(&c);
    c.refine_corners = 1;
    c.order_clockwise = 1;
    c.max_results = maxResults;
    return c;
}

// Clockwise on screen, no flat corner (the application's own acceptance rule).
bool clockwise(const QPolygonF& q)
{
    // The cross product of two successive edges is positive for a right turn, since y grows
    // downwards. For (0,0), (10,0), (10,10) it is 10 * 10 - 0 * 0 = 100; three points in a line
    // give 0 and fail. Four right turns also mean that the quad is convex, so crossing edges
    // cannot pass.
    for (int i = 0; i < 4; ++i) {
        const QPointF a = q[i], b = q[(i + 1) % 4], c = q[(i + 2) % 4];
        if ((b.x() - a.x()) * (c.y() - b.y()) - (c.x() - b.x()) * (b.y() - a.y()) <= 1)
            return false;
    }
    return true;
}

// Hashes the raw buffer, including the unused fourth byte of RGB32 pixels and any padding at the
// row ends. Compare digests only between images of the same size, format and row layout.
// constBits() does not detach, so the bytes hashed are the ones that a view of the image points
// at.
QByteArray digest(const QImage& image)
{
    return QCryptographicHash::hash(QByteArrayView(reinterpret_cast<const char*>(image.constBits()), image.sizeInBytes()),
                                    QCryptographicHash::Sha1);
}

// The QImage constructor used here only wraps the SDK's memory; copy() makes the result
// independent, so it may outlive the SDK image. Null input gives a null QImage. Whatever is not
// GRAY8 is read as four bytes per pixel, so a three-byte format must not be passed in.
QImage fromSdk(const qxsdk_image* img)
{
    if (!img || !img->data)
        return {};
    if (img->pixel_format == QXSDK_PIXEL_FORMAT_GRAY8)
        return QImage(img->data, img->width, img->height, img->stride, QImage::Format_Grayscale8).copy();
    return QImage(img->data, img->width, img->height, img->stride, QImage::Format_RGB32).copy();
}

// Fraction of pixels of `region` (in image coordinates) whose grey level satisfies `pred`.
template <typename Pred>
double share(const QImage& gray, const QRect& region, Pred pred)
{
    // QRect::bottom() and right() are the last row and column inside the rectangle, hence `<=`.
    // The region must lie within the image.
    int hit = 0, total = 0;
    for (int y = region.top(); y <= region.bottom(); ++y)
        for (int x = region.left(); x <= region.right(); ++x) {
            ++total;
            hit += pred(qGray(gray.pixel(x, y))) ? 1 : 0;
        }
    // An empty region yields 0, so a check of the form "share above 0.98" fails on it instead of
    // passing unnoticed.
    return total ? double(hit) / total : 0;
}

// A page under light that falls off to one side, with ink strokes and a large dark box.
QImage unevenlyLitPage(const QSize& size)
{
    QImage img(size, QImage::Format_RGB32);
    for (int y = 0; y < size.height(); ++y) {
        auto* row = reinterpret_cast<QRgb*>(img.scanLine(y));
        for (int x = 0; x < size.width(); ++x) {
            // Integer arithmetic, multiplied before dividing so that the slope survives. At 1200 x
            // 900 the pixel (1130, 20) gets 215 - 89 - 0 = 126, and the last pixel gets 215 - 94 -
            // 19 = 102. The tests' sample areas and limits depend on these values.
            const int v = 215 - 95 * x / size.width() - 20 * y / size.height(); // 215 down to ~100
            row[x] = qRgb(v, v, v - 8);
        }
    }
    QPainter p(&img);
    p.setPen(Qt::NoPen);
    for (int line = 0; line < 10; ++line) {
        // At 1200 x 900 the lines start at y = 75, 150, ... 750, and each stroke is 60 px wide and
        // 4 px high, starting at x = 60, 160, ... 1060. Nothing is drawn above y = 75 or to the
        // right of x = 1120, which the tests use as blank paper.
        const int y = size.height() / 12 * (line + 1);
        for (int x = size.width() / 20; x < size.width() * 9 / 10; x += size.width() / 12) {
            // The red part falls from left to right while green and blue stay fixed. The first
            // stroke, at x = 60, is (39, 40, 60): dark, but with clearly more blue than red.
            const QColor ink = QColor(qMax(0, 40 - 30 * x / size.width()), 40, 60);
            p.fillRect(QRect(x, y, size.width() / 20, 4), ink);
        }
    }
    // A large dark area (a photo printed on the page).
    p.fillRect(QRect(size.width() * 3 / 5, size.height() * 3 / 5, size.width() / 4, size.height() / 4), QColor(35, 30, 30));
    return img;
}

} // namespace

// Qt Test runs each private slot as a test, once per row of the slot with the same name plus
// `_data` where there is one. The class holds no state: each test draws its own input, so tests
// can run singly or in any order.
class TestSdkImaging : public QObject
{
    Q_OBJECT

private slots:
    void detectsPage_data();
    void detectsPage();
    void detectsPhotographedPage_data();
    void detectsPhotographedPage();
    void detectionHonoursFormatsAndStride();
    void detectionLimitsResults();
    void detectionFindsNothingOnEmptyDesk();
    void cropStraightensQuad_data();
    void cropStraightensQuad();
    void cropRejectsBadQuads_data();
    void cropRejectsBadQuads();
    void bleachWhitensUnevenPaper();
    void binaryKeepsDarkAreasAndShadowedPaper();
    void badImagesGiveNoResult_data();
    void badImagesGiveNoResult();
    void algorithmsRunConcurrently();
};

// Column names and types must match the QFETCH lines of the test. The angles stay within 45
// degrees either way: up to there the sheet's own top-left corner keeps the smallest x + y, so the
// found corners can be compared with the true ones index by index.
void TestSdkImaging::detectsPage_data()
{
    QTest::addColumn<QSize>("size");
    QTest::addColumn<double>("angle");
    QTest::addColumn<double>("fill");
    QTest::newRow("640x480 upright") << QSize(640, 480) << 0.0 << 0.7;
    QTest::newRow("640x480 turned 20") << QSize(640, 480) << 20.0 << 0.6;
    QTest::newRow("1600x900 turned -12") << QSize(1600, 900) << -12.0 << 0.75;
    QTest::newRow("1600x900 turned 35") << QSize(1600, 900) << 35.0 << 0.55;
    QTest::newRow("1920x1080 small page") << QSize(1920, 1080) << 5.0 << 0.4;
    QTest::newRow("3840x2160 turned 8") << QSize(3840, 2160) << 8.0 << 0.7;
}

void TestSdkImaging::detectsPage()
{
    QFETCH(QSize, size);
    QFETCH(double, angle);
    QFETCH(double, fill);
    const Scene scene = pageOnDesk(size, rotatedSheet(size, angle, fill), false);
    // The view shares the scene's pixels, so a write by the detector would change this digest,
    // which is taken again at the end.
    const QByteArray before = digest(scene.image);
    const qxsdk_image view = viewOf(scene.image);
    const qxsdk_rect_detect_config config = appConfig();
    Detection result(qxsdk_detect_rects(&view, &config));
    QVERIFY(result);
    QCOMPARE(result->count, 1);
    QCOMPARE(result->rects[0].point_count, 4);
    const QPolygonF found = quadOf(result->rects[0]);
    QVERIFY2(clockwise(found), "corners must run clockwise from the top-left");
    // The allowance grows with the picture's diagonal: 640 x 480 has a diagonal of 800 and allows
    // 3.2 px, 3840 x 2160 allows about 17.6 px. The floor of 2.5 px takes over below a diagonal of
    // 625.
    const double tolerance = std::max(2.5, std::hypot(size.width(), size.height()) * 0.004);
    const double err = worstCornerError(found, scene.page);
    // Set the variable to print the found and the true corners of each row, for instance when
    // adjusting the tolerance.
    if (qEnvironmentVariableIsSet("RZ_DEBUG_QUADS"))
        qDebug() << found << scene.page;
    QVERIFY2(err <= tolerance, qPrintable(QString("corner off by %1 px (allowed %2)").arg(err).arg(tolerance)));
    QCOMPARE(digest(scene.image), before); // the input is never written
}

void TestSdkImaging::detectsPhotographedPage_data()
{
    QTest::addColumn<QString>("variant");
    QTest::newRow("wood desk, shadow, noise") << "plain";
    QTest::newRow("hand over a corner") << "hand";
    QTest::newRow("light grey desk") << "light";
}

void TestSdkImaging::detectsPhotographedPage()
{
    // Perspective (near edge wider), wood grain, a shadow, sensor noise and lens blur.
    QFETCH(QString, variant);
    const QSize size(1600, 1200);
    const QPolygonF quad({QPointF(430, 180), QPointF(1190, 230), QPointF(1330, 1050), QPointF(260, 1000)});
    Scene scene = pageOnDesk(size, quad, true, 11);
    {
        // The painter lives in its own block so that it has finished before the view is taken.
        // Painting can also make the QImage detach and move its pixels, so a view must come after
        // the last change to the image.
        QPainter p(&scene.image);
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(Qt::NoPen);
        // "plain" matches neither branch and keeps the picture as pageOnDesk made it.
        if (variant == "hand") {
            // A thumb holding the bottom-right corner down hides the corner itself.
            p.setBrush(QColor(205, 160, 130));
            // The ellipse reaches 80 px sideways and 55 px up and down from its centre. The true
            // corner (1330, 1050) is 10 px off in each direction, well inside, so its place can
            // only follow from the visible parts of the sides.
            p.drawEllipse(QPointF(1320, 1040), 80, 55);
        } else if (variant == "light") {
            // Little contrast between the page and the desk.
            QPainterPath desk;
            desk.addRect(QRectF(scene.image.rect()));
            QPainterPath page;
            page.addPolygon(quad);
            // Subtracting the page from the full picture leaves just the desk, which is painted in
            // one flat colour. The page keeps its text, shadow and noise.
            p.fillPath(desk.subtracted(page), QColor(190, 186, 180));
        }
    }
    const qxsdk_image view = viewOf(scene.image);
    const qxsdk_rect_detect_config config = appConfig();
    Detection result(qxsdk_detect_rects(&view, &config));
    QVERIFY(result);
    QCOMPARE(result->count, 1);
    const double err = worstCornerError(quadOf(result->rects[0]), quad);
    // The same share as in detectsPage: the diagonal of 1600 x 1200 is 2000, and 0.004 of it is 8
    // px.
    QVERIFY2(err <= 8, qPrintable(QString("corner off by %1 px").arg(err)));
    QVERIFY(result->rects[0].score > 0 && result->rects[0].score <= 1);
}

void TestSdkImaging::detectionHonoursFormatsAndStride()
{
    const QSize size(800, 600);
    const Scene scene = pageOnDesk(size, rotatedSheet(size, 10, 0.7), false);
    // The same picture as BGR, RGB, grey, and BGRX with padded rows.
    QImage padded(size.width() + 13, size.height(), QImage::Format_RGB32);
    // Magenta fills the 13 extra columns, so a detector that takes them for part of the picture
    // meets a strong false edge at column 800.
    padded.fill(Qt::magenta);
    {
        QPainter p(&padded);
        p.drawImage(0, 0, scene.image);
    }
    QList<QImage> images{scene.image.convertToFormat(QImage::Format_BGR888),
                         scene.image.convertToFormat(QImage::Format_RGB888),
                         scene.image.convertToFormat(QImage::Format_Grayscale8)};
    const qxsdk_rect_detect_config config = appConfig();
    // viewOf copies no pixels, so the list has to keep the converted images alive while their
    // views are in use.
    for (const QImage& img : images) {
        const qxsdk_image view = viewOf(img);
        Detection r(qxsdk_detect_rects(&view, &config));
        QVERIFY(r);
        QCOMPARE(r->count, 1);
        QVERIFY(worstCornerError(quadOf(r->rects[0]), scene.page) < 4);
    }
    // The stride comes from the padded image, 813 * 4 = 3252 bytes, while the width below is cut
    // to 800 pixels, or 3200 bytes. Rows must therefore be stepped by stride and not by width.
    qxsdk_image view = viewOf(padded);
    view.width = size.width(); // rows are longer than the picture
    Detection r(qxsdk_detect_rects(&view, &config));
    QVERIFY(r);
    QCOMPARE(r->count, 1);
    QVERIFY(worstCornerError(quadOf(r->rects[0]), scene.page) < 4);
    // Format 0 is resolved from the bytes per pixel.
    view = viewOf(scene.image);
    view.pixel_format = QXSDK_PIXEL_FORMAT_UNSPECIFIED;
    // Stride 0 has to be accepted as tightly packed rows. That fits this image: 800 * 4 = 3200
    // bytes, with no padding in RGB32.
    view.stride = 0;
    Detection r0(qxsdk_detect_rects(&view, &config));
    QVERIFY(r0);
    QCOMPARE(r0->count, 1);
}

void TestSdkImaging::detectionLimitsResults()
{
    const QSize size(1200, 800);
    const QPolygonF left({QPointF(100, 150), QPointF(500, 140), QPointF(520, 700), QPointF(90, 690)});
    const QPolygonF right({QPointF(680, 120), QPointF(1100, 160), QPointF(1080, 690), QPointF(660, 660)});
    Scene scene = pageOnDesk(size, left, false);
    {
        const Scene second = pageOnDesk(size, right, false);
        QPainter p(&scene.image);
        QPainterPath clip;
        clip.addPolygon(right);
        // Without the clip the second scene's desk would cover the left page. With it only the
        // right page is copied over.
        p.setClipPath(clip);
        p.drawImage(0, 0, second.image);
    }
    const qxsdk_image view = viewOf(scene.image);
    qxsdk_rect_detect_config config = appConfig(2);
    Detection two(qxsdk_detect_rects(&view, &config));
    QVERIFY(two);
    QCOMPARE(two->count, 2);
    for (int i = 0; i < 2; ++i) {
        const QPolygonF q = quadOf(two->rects[i]);
        // The order of the two results is left open, so each quad is measured against both pages
        // and the nearer one counts.
        QVERIFY(std::min(worstCornerError(q, left), worstCornerError(q, right)) < 4);
    }
    // Same picture, so the drop from two results to one comes from the limit alone.
    config.max_results = 1;
    Detection one(qxsdk_detect_rects(&view, &config));
    QVERIFY(one);
    QCOMPARE(one->count, 1);
}

void TestSdkImaging::detectionFindsNothingOnEmptyDesk()
{
    QImage desk(1024, 768, QImage::Format_RGB32);
    // The fixed seed gives the same desk on every run. One random value from 60 to 89 drives all
    // three channels, so pixels differ in brightness by up to 29 levels, with no larger structure
    // between them.
    QRandomGenerator rng(3);
    for (int y = 0; y < desk.height(); ++y)
        for (int x = 0; x < desk.width(); ++x) {
            const int v = 60 + int(rng.bounded(30));
            desk.setPixel(x, y, qRgb(v + 20, v, v - 10));
        }
    const qxsdk_image view = viewOf(desk);
    const qxsdk_rect_detect_config config = appConfig();
    Detection r(qxsdk_detect_rects(&view, &config));
    // Null stands for a failed call, a count of 0 for a search that found nothing. Both checks are
    // needed to tell them apart.
    QVERIFY(r); // a result with nothing in it
    QCOMPARE(r->count, 0);
}

void TestSdkImaging::cropStraightensQuad_data()
{
    QTest::addColumn<QPolygonF>("quad");
    QTest::addColumn<QSize>("requested");
    QTest::addColumn<QSize>("expected");
    const QPolygonF q({QPointF(100, 50), QPointF(400, 80), QPointF(420, 330), QPointF(80, 300)});
    // Natural size: the longer of each pair of opposite edges.
    const int w = qRound(std::max(QLineF(q[0], q[1]).length(), QLineF(q[3], q[2]).length()));
    // The top edge measures 301.5 and the bottom edge 341.3, so w is 341; both sides measure
    // 250.8, so h is 251. With a width of 170 asked for, the height becomes 170 * 251 / 341,
    // rounded to 125.
    const int h = qRound(std::max(QLineF(q[0], q[3]).length(), QLineF(q[1], q[2]).length()));
    QTest::newRow("size from edges") << q << QSize(0, 0) << QSize(w, h);
    QTest::newRow("size asked") << q << QSize(200, 100) << QSize(200, 100);
    QTest::newRow("width asked, height from aspect") << q << QSize(170, 0) << QSize(170, qRound(170.0 * h / w));
    // Starts at the same top-left corner but runs down the left side first. Width and height must
    // not swap: the expected size is still 341 x 251.
    QPolygonF ccw({q[0], q[3], q[2], q[1]});
    QTest::newRow("counter-clockwise is not mirrored") << ccw << QSize(0, 0) << QSize(w, h);
}

void TestSdkImaging::cropStraightensQuad()
{
    QFETCH(QPolygonF, quad);
    QFETCH(QSize, requested);
    QFETCH(QSize, expected);
    // Colour each corner region of the quad so the crop's corners can be checked.
    QImage img(500, 400, QImage::Format_RGB32);
    img.fill(Qt::black);
    {
        QPainter p(&img);
        p.setPen(Qt::NoPen);
        p.setBrush(Qt::white);
        p.drawPolygon(quad);
        // In the clockwise row the second corner is top-right (y = 80) and the fourth bottom-left
        // (y = 300); in the other row they trade places. Swapping green and yellow to match keeps
        // green at the top-right of the page either way.
        const bool ccw = quad[1].y() > quad[3].y();
        const QColor marks[4] = {Qt::red, ccw ? Qt::yellow : Qt::green, Qt::blue, ccw ? Qt::green : Qt::yellow};
        for (int i = 0; i < 4; ++i) {
            // Each mark sits 8 % of the way towards the opposite corner, for the first one at
            // about (125.6, 72.4). The probes below use 8 % and 92 % of the crop, so they land in
            // the marks whatever the output size, and the radius of 9 px absorbs the shift from
            // perspective.
            const QPointF c = quad[i] + (quad[(i + 2) % 4] - quad[i]) * 0.08;
            p.setBrush(marks[i]);
            p.drawEllipse(c, 9, 9);
        }
    }
    const QByteArray before = digest(img);
    const qxsdk_image view = viewOf(img);
    Image out(qxsdk_crop_perspective(&view, quad[0].x(), quad[0].y(), quad[1].x(), quad[1].y(), quad[2].x(), quad[2].y(),
                                     quad[3].x(), quad[3].y(), requested.width(), requested.height()));
    QVERIFY(out);
    QCOMPARE(out->pixel_format, QXSDK_PIXEL_FORMAT_BGRX32);
    QCOMPARE(QSize(out->width, out->height), expected);
    QVERIFY(out->stride >= out->width * 4);
    const QImage crop = fromSdk(out.get());
    QCOMPARE(digest(img), before);
    // Whatever the order given, the first corner stays top-left and the picture is not flipped.
    const QPoint probes[4] = {QPoint(crop.width() * 8 / 100, crop.height() * 8 / 100),
                              QPoint(crop.width() * 92 / 100, crop.height() * 8 / 100),
                              QPoint(crop.width() * 92 / 100, crop.height() * 92 / 100),
                              QPoint(crop.width() * 8 / 100, crop.height() * 92 / 100)};
    // (The counter-clockwise row names the top-right corner last: it is still top-right.)
    const QColor expectedMarks[4] = {Qt::red, Qt::green, Qt::blue, Qt::yellow};
    // QSize counts as empty when either side is 0, so this covers 0 x 0 and 170 x 0 as well as a
    // size that was granted as asked.
    if (requested.isEmpty() || requested == expected) {
        for (int i = 0; i < 4; ++i) {
            const QColor c = crop.pixelColor(probes[i]);
            const QColor e = expectedMarks[i];
            // The slack of 60 allows for resampling. It cannot confuse two marks, as any two of
            // them differ by 255 in at least one channel.
            QVERIFY2(std::abs(c.red() - e.red()) < 60 && std::abs(c.green() - e.green()) < 60
                         && std::abs(c.blue() - e.blue()) < 60,
                     qPrintable(QString("corner %1 is %2").arg(i).arg(c.name())));
        }
    }
}

void TestSdkImaging::cropRejectsBadQuads_data()
{
    QTest::addColumn<QPolygonF>("quad");
    QTest::addColumn<QSize>("requested");
    const QPointF a(10, 10), b(110, 10), c(110, 110), d(10, 110);
    // The order a, c, b, d draws a bow tie: the edges from a to c and from b to d cross in the
    // middle.
    QTest::newRow("crossing edges") << QPolygonF({a, c, b, d}) << QSize(0, 0);
    QTest::newRow("three collinear") << QPolygonF({a, QPointF(60, 10), b, c}) << QSize(0, 0);
    QTest::newRow("all one point") << QPolygonF({a, a, a, a}) << QSize(0, 0);
    // Comparisons with NaN are false, so a check that only rejects values out of range would let
    // it through.
    QTest::newRow("not a number") << QPolygonF({a, QPointF(qQNaN(), 10), c, d}) << QSize(0, 0);
    QTest::newRow("infinite") << QPolygonF({a, b, QPointF(qInf(), 110), d}) << QSize(0, 0);
    QTest::newRow("negative size") << QPolygonF({a, b, c, d}) << QSize(-5, 10);
    // The quad is a good square in the two size rows, so only the size can cause the refusal.
    // 100000 x 100000 is ten thousand million pixels, a count that does not fit in 32 bits.
    QTest::newRow("huge size") << QPolygonF({a, b, c, d}) << QSize(100000, 100000);
}

void TestSdkImaging::cropRejectsBadQuads()
{
    QFETCH(QPolygonF, quad);
    QFETCH(QSize, requested);
    // The finite corners all lie inside 200 x 200, so a refusal is not a matter of points outside
    // the picture.
    QImage img(200, 200, QImage::Format_RGB32);
    img.fill(Qt::gray);
    const qxsdk_image view = viewOf(img);
    const int w = requested.width();
    const int h = requested.height();
    Image out(qxsdk_crop_perspective(&view, quad[0].x(), quad[0].y(), quad[1].x(), quad[1].y(), quad[2].x(), quad[2].y(),
                                     quad[3].x(), quad[3].y(), w, h));
    QVERIFY(!out);
}

void TestSdkImaging::bleachWhitensUnevenPaper()
{
    const QImage page = unevenlyLitPage(QSize(1200, 900));
    const QByteArray before = digest(page);
    const qxsdk_image view = viewOf(page);
    qxsdk_bleach_config config;
    QCOMPARE(qxsdk_create_default_bleach_config(&config), QXSDK_OK);
    Bleach result(qxsdk_bleach_background(&view, &config));
    QVERIFY(result);
    QVERIFY(result->image);
    QCOMPARE(result->image->pixel_format, QXSDK_PIXEL_FORMAT_BGRX32);
    // The drawn paper runs from 215 down to 102, so a sensible estimate of its level falls between
    // these limits.
    QVERIFY(result->background_level > 100 && result->background_level < 230);
    const QImage out = fromSdk(result->image);
    QCOMPARE(out.size(), page.size());
    QCOMPARE(digest(page), before);
    // Blank paper at the bright and at the dim end is white now.
    const QRect bright(20, 20, 40, 30), dim(1130, 20, 40, 30);
    // The bright area measures 210 to 214 before bleaching and the dim one 122 to 126 in red and
    // green. A single gain for the whole page could not bring both to white and keep the ink dark
    // without clipping, so this checks the correction by place.
    QVERIFY(share(out, bright, [](int v) { return v >= 245; }) > 0.98);
    QVERIFY(share(out, dim, [](int v) { return v >= 245; }) > 0.98);
    QVERIFY(share(page, dim, [](int v) { return v >= 245; }) == 0); // it was grey before
    // Ink stays dark, and its colour is kept (blue ink stays bluish).
    const QColor ink = out.pixelColor(1200 / 20 + 10, 900 / 12 + 2);
    QVERIFY2(qGray(ink.rgb()) < 110, qPrintable(ink.name()));
    QVERIFY(ink.blue() > ink.red());
    // Without colour the result is grey.
    config.keep_color = 0;
    Bleach grey(qxsdk_bleach_background(&view, &config));
    QVERIFY(grey);
    const QColor g = fromSdk(grey->image).pixelColor(1200 / 20 + 10, 900 / 12 + 2);
    QCOMPARE(g.red(), g.blue());
}

void TestSdkImaging::binaryKeepsDarkAreasAndShadowedPaper()
{
    const QSize size(1200, 900);
    const QImage page = unevenlyLitPage(size);
    const QByteArray before = digest(page);
    const qxsdk_image view = viewOf(page);
    // A null configuration selects the SDK's defaults.
    Image out(qxsdk_to_binary(&view, nullptr));
    QVERIFY(out);
    QCOMPARE(out->pixel_format, QXSDK_PIXEL_FORMAT_GRAY8);
    const QImage bin = fromSdk(out.get());
    QCOMPARE(bin.size(), size);
    QCOMPARE(digest(page), before);
    // Every seventh pixel in both directions, 172 * 129 = 22188 checks instead of over a million.
    for (int y = 0; y < bin.height(); y += 7)
        for (int x = 0; x < bin.width(); x += 7) {
            const int v = qGray(bin.pixel(x, y));
            QVERIFY2(v == 0 || v == 255, "only black and white");
        }
    // Paper in the light and in the shadow is white; ink and the large dark area are black.
    QVERIFY(share(bin, QRect(20, 20, 40, 30), [](int v) { return v == 255; }) > 0.99);
    QVERIFY(share(bin, QRect(1130, 20, 40, 30), [](int v) { return v == 255; }) > 0.99);
    // Samples rows 76 and 77 of a stroke that covers rows 75 to 78, starting 4 px in, to stay off
    // its edges.
    QVERIFY(share(bin, QRect(1200 / 20 + 4, 900 / 12 + 1, 40, 2), [](int v) { return v == 0; }) > 0.9);
    const QRect dark(size.width() * 3 / 5, size.height() * 3 / 5, size.width() / 4, size.height() / 4);
    // The box is 300 x 225 px, far larger than a stroke. A threshold taken only from the near
    // surroundings would turn its even middle white; the 4 px inset leaves out the border.
    QVERIFY(share(bin, dark.adjusted(4, 4, -4, -4), [](int v) { return v == 0; }) > 0.98);
    // The global method on the same page: also only 0 and 255.
    qxsdk_binary_config global{};
    global.method = 1;
    Image otsu(qxsdk_to_binary(&view, &global));
    QVERIFY(otsu);
    // Unknown method: refused.
    global.method = 9;
    QVERIFY(!Image(qxsdk_to_binary(&view, &global)));
}

void TestSdkImaging::badImagesGiveNoResult_data()
{
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("height");
    QTest::addColumn<int>("bpp");
    QTest::addColumn<int>("format");
    QTest::addColumn<int>("stride");
    QTest::addColumn<bool>("nullData");
    // 64 x 64 with 4 bytes per pixel needs a stride of 256. Each row departs from a consistent
    // description like this to provoke one particular refusal; a stride of 255 is a single byte
    // short.
    QTest::newRow("null data") << 64 << 64 << 4 << 1 << 256 << true;
    QTest::newRow("zero width") << 0 << 64 << 4 << 1 << 256 << false;
    QTest::newRow("negative height") << 64 << -3 << 4 << 1 << 256 << false;
    QTest::newRow("stride below a row") << 64 << 64 << 4 << 1 << 255 << false;
    QTest::newRow("unknown format") << 64 << 64 << 4 << 7 << 256 << false;
    QTest::newRow("format 0 with 2 bytes per pixel") << 64 << 64 << 2 << 0 << 128 << false;
    // 0x7fffffff * 4 is 8589934588, which overflows 32 bits. Stride 0 leaves the row length to be
    // worked out from the width, so that product matters.
    QTest::newRow("huge width") << 0x7fffffff << 1 << 4 << 1 << 0 << false;
}

void TestSdkImaging::badImagesGiveNoResult()
{
    QFETCH(int, width);
    QFETCH(int, height);
    QFETCH(int, bpp);
    QFETCH(int, format);
    QFETCH(int, stride);
    QFETCH(bool, nullData);
    // Real memory for a 64 x 64 picture only. The huge width claims far more, so it has to be
    // refused before any pixel is read.
    QByteArray pixels(64 * 64 * 4, char(128));
    qxsdk_image img{};
    img.data = nullData ? nullptr : reinterpret_cast<uint8_t*>(pixels.data());
    img.width = width;
    img.height = height;
    img.bytes_per_pixel = bpp;
    img.pixel_format = format;
    img.stride = stride;
    QVERIFY(!Detection(qxsdk_detect_rects(&img, nullptr)));
    QVERIFY(!Image(qxsdk_crop_perspective(&img, 1, 1, 30, 1, 30, 30, 1, 30, 0, 0)));
    QVERIFY(!Image(qxsdk_to_binary(&img, nullptr)));
    QVERIFY(!Bleach(qxsdk_bleach_background(&img, nullptr)));
    // Null records and null results are harmless too.
    QVERIFY(!Detection(qxsdk_detect_rects(nullptr, nullptr)));
    QVERIFY(!Image(qxsdk_to_binary(nullptr, nullptr)));
    QCOMPARE(qxsdk_create_default_bleach_config(nullptr), QXSDK_ERR_INVALID_ARGUMENT);
    QCOMPARE(qxsdk_create_default_rect_detect_config(nullptr), QXSDK_ERR_INVALID_ARGUMENT);
    qxsdk_free_image(nullptr);
    qxsdk_free_detection_result(nullptr);
    qxsdk_free_bleach_result(nullptr);
}

void TestSdkImaging::algorithmsRunConcurrently()
{
    const QSize size(1280, 960);
    const Scene scene = pageOnDesk(size, rotatedSheet(size, 15, 0.7), true, 5);
    const qxsdk_image view = viewOf(scene.image);
    const qxsdk_rect_detect_config config = appConfig();
    Detection reference(qxsdk_detect_rects(&view, &config));
    QVERIFY(reference && reference->count == 1);
    const QPolygonF expected = quadOf(reference->rects[0]);
    Image refBinary(qxsdk_to_binary(&view, nullptr));
    QVERIFY(refBinary);
    // A row of 1280 grey bytes is a multiple of four, so the QImage has no padding and the digest
    // depends on pixels alone. At another width the padding could make equal pictures differ.
    const QByteArray binaryDigest = digest(fromSdk(refBinary.get()));

    QList<int> jobs(16);
    std::iota(jobs.begin(), jobs.end(), 0);
    // Even jobs detect, odd ones binarise and bleach, so different algorithms overlap on one
    // shared view. Capturing locals by reference works because blockingMapped returns only when
    // all jobs are done. QVERIFY returns without a value and cannot be used in this lambda, so
    // each job reports a bool.
    const QList<bool> ok = QtConcurrent::blockingMapped(jobs, [&](int i) {
        if (i % 2 == 0) {
            Detection r(qxsdk_detect_rects(&view, &config));
            // Compared with the serial run directly, not within a pixel tolerance: the same input
            // must give the same corners on any thread.
            return r && r->count == 1 && quadOf(r->rects[0]) == expected;
        }
        Image b(qxsdk_to_binary(&view, nullptr));
        Bleach bl(qxsdk_bleach_background(&view, nullptr));
        return b && bl && digest(fromSdk(b.get())) == binaryDigest;
    });
    QVERIFY(std::all_of(ok.begin(), ok.end(), [](bool b) { return b; }));
}

RZ_TEST_GUI_MAIN(TestSdkImaging)
#include "tst_SdkImaging.moc"
