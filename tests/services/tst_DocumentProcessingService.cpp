/*
 * Tests how a photographed sheet is found and straightened: detect() turns a frame into four
 * corners, isValidQuad() decides whether four corners are usable, and crop() turns frame and
 * corners into an upright RGB32 page. Where a FakeImagingApi object is in scope, the service's SDK
 * calls end in it: the test first loads it with a result, then calls the service, then reads what
 * arrived in `seen` and how many results were given back. The fake is not passed to the service,
 * so it has to be constructed before the call under test. The last test creates no fake and sends
 * the corners from detect() straight into crop().
 */
#include "RzTestEnv.h"
#include "RzTestImages.h"

#include "FakeImagingApi.h"
#include "services/DocumentProcessingService.h"

#include <QGuiApplication>
#include <QPainter>

#include <cmath>
#include <limits>

namespace {

// Keeps the points in the order written, which matters because the validity rule depends on the
// direction in which the corners run.
QPolygonF quad(std::initializer_list<QPointF> points)
{
    return QPolygonF(QList<QPointF>(points));
}

// A bright sheet lying in perspective on a dark desk.
QImage deskWithSheet(const QSize& size, const QPolygonF& sheet)
{
    // The desk has a qGray value of 52 and the sheet 234, so the brightness check in
    // detectAndCropSheet() can tell them apart with a limit of 200.
    QImage image = rztest::solidImage(size, QImage::Format_RGB32, QColor(60, 50, 45));
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    // Without this the painter would outline the sheet with its default black pen and add an edge
    // that is not part of the scene.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(235, 235, 230));
    p.drawPolygon(sheet);
    return image;
}

} // namespace

// Qt Test runs the private slots as tests; a slot ending in _data fills the table for the slot of
// the same name, which then runs once per row.
class TestDocumentProcessingService : public QObject
{
    Q_OBJECT

private slots:
    void validQuad_data()
    {
        QTest::addColumn<QPolygonF>("polygon");
        QTest::addColumn<QSize>("size");
        QTest::addColumn<bool>("valid");

        const double inf = std::numeric_limits<double>::infinity();
        const double nan = std::numeric_limits<double>::quiet_NaN();
        const QSize s(200, 200);
        // Clockwise is meant as seen on screen, with y growing downwards: top left, top right,
        // bottom right, bottom left.
        QTest::newRow("clockwise square") << quad({{10, 10}, {110, 10}, {110, 110}, {10, 110}}) << s << true;
        QTest::newRow("counter-clockwise") << quad({{10, 10}, {10, 110}, {110, 110}, {110, 10}}) << s << false;
        // The two halves of this bow tie cancel out to a signed area of 0, and its corners turn in
        // different directions.
        QTest::newRow("crossed edges") << quad({{10, 10}, {110, 110}, {110, 10}, {10, 110}}) << s << false;
        // 8 x 8 = 64 is accepted and 9 x 7 = 63 in the next row is not, which pins the smallest
        // area and shows that the limit itself is included.
        QTest::newRow("area 64") << quad({{0, 0}, {8, 0}, {8, 8}, {0, 8}}) << s << true;
        QTest::newRow("area 63") << quad({{0, 0}, {9, 0}, {9, 7}, {0, 7}}) << s << false;
        // The corner at (60, 10) does not turn at all, so convexity is strict: a triangle with an
        // extra point on one side is not a quad.
        QTest::newRow("three collinear") << quad({{10, 10}, {60, 10}, {110, 10}, {60, 150}}) << s << false;
        // The signed area is a healthy 3000, so an area test would let this pass. It fails because
        // the path turns the other way at (40, 40).
        QTest::newRow("concave") << quad({{10, 10}, {110, 10}, {40, 40}, {10, 110}}) << s << false;
        // The largest coordinate is size - 1: 199 is still inside a 200 pixel image, while 200 in
        // the next row is outside.
        QTest::newRow("edges of image") << quad({{0, 0}, {199, 0}, {199, 199}, {0, 199}}) << s << true;
        QTest::newRow("outside right") << quad({{10, 10}, {200, 10}, {110, 110}, {10, 110}}) << s << false;
        QTest::newRow("negative") << quad({{-0.5, 10}, {110, 10}, {110, 110}, {10, 110}}) << s << false;
        QTest::newRow("three points") << quad({{10, 10}, {110, 10}, {110, 110}}) << s << false;
        QTest::newRow("five points") << quad({{10, 10}, {110, 10}, {110, 110}, {60, 150}, {10, 110}}) << s << false;
        QTest::newRow("infinite") << quad({{10, 10}, {inf, 10}, {110, 110}, {10, 110}}) << s << false;
        // NaN makes every ordered comparison false, so a range check that looks for values that
        // are too small or too large would miss it.
        QTest::newRow("not a number") << quad({{10, 10}, {110, nan}, {110, 110}, {10, 110}}) << s << false;
        QTest::newRow("image 1x1") << quad({{0, 0}, {0, 0}, {0, 0}, {0, 0}}) << QSize(1, 1) << false;
        QTest::newRow("empty") << QPolygonF() << s << false;
    }

    void validQuad()
    {
        QFETCH(QPolygonF, polygon);
        QFETCH(QSize, size);
        QFETCH(bool, valid);
        QCOMPARE(DocumentProcessingService::isValidQuad(polygon, size), valid);
    }

    // `found` is in the pixels of the image the SDK receives, `expected` in those of the original
    // frame.
    void detectMapsCornersBack_data()
    {
        QTest::addColumn<QSize>("frameSize");
        QTest::addColumn<QSize>("detectionSize");
        QTest::addColumn<QPolygonF>("found");
        QTest::addColumn<QPolygonF>("expected");

        // The scale is 3840 / 1600 = 2.4, so the corner (800, 450) comes back as (1920, 1080).
        QTest::newRow("4k scaled down")
            << QSize(3840, 2160) << QSize(1600, 900)
            << quad({{100, 100}, {800, 100}, {800, 450}, {100, 450}})
            << quad({{240, 240}, {1920, 240}, {1920, 1080}, {240, 1080}});
        // The longer side is brought down to 1600 whichever way the frame is turned. Here that is
        // the height, and the factor is again 2.4.
        QTest::newRow("portrait scaled down")
            << QSize(2160, 3840) << QSize(900, 1600)
            << quad({{90, 160}, {450, 160}, {450, 800}, {90, 800}})
            << quad({{216, 384}, {1080, 384}, {1080, 1920}, {216, 1920}});
        QTest::newRow("small frame as it is")
            << QSize(640, 480) << QSize(640, 480)
            << quad({{10, 20}, {600, 30}, {620, 460}, {5, 470}})
            << quad({{10, 20}, {600, 30}, {620, 460}, {5, 470}});
        // Clamping follows the scaling: 1700 * 2.4 = 4080 becomes 3839, 950 * 2.4 = 2280 becomes
        // 2159, and negative values become 0. The upper limits are the last pixel, as
        // isValidQuad() demands.
        QTest::newRow("corners beyond the frame are clamped")
            << QSize(3840, 2160) << QSize(1600, 900)
            << quad({{-10, -5}, {1700, 0}, {1650, 950}, {0, 900}})
            << quad({{0, 0}, {3839, 0}, {3839, 2159}, {0, 2159}});
    }

    void detectMapsCornersBack()
    {
        QFETCH(QSize, frameSize);
        QFETCH(QSize, detectionSize);
        QFETCH(QPolygonF, found);
        QFETCH(QPolygonF, expected);
        const QImage frame = rztest::solidImage(frameSize, QImage::Format_RGB32, Qt::gray);

        rztest::FakeImagingApi fake;
        fake.setDetection(QList<QPointF>(found.begin(), found.end()));
        const QPolygonF result = DocumentProcessingService::detect(frame);
        QCOMPARE(fake.seen.size, detectionSize);
        QCOMPARE(fake.seen.pixelFormat, 1);
        QCOMPARE(fake.seen.detectConfig.refine_corners, 1);
        QCOMPARE(fake.seen.detectConfig.order_clockwise, 1);
        // The detection belongs to the caller once the SDK has returned it, so it must be given
        // back exactly once after its corners have been read.
        QCOMPARE(fake.freedDetections, 1);
        QCOMPARE(result.size(), 4);
        for (int i = 0; i < 4; ++i) {
            // Scaling is done in floating point, so the corners are compared with a small
            // tolerance and not for equality.
            QVERIFY2(std::abs(result.at(i).x() - expected.at(i).x()) < 1e-3
                         && std::abs(result.at(i).y() - expected.at(i).y()) < 1e-3,
                     qPrintable(QStringLiteral("%1: %2,%3").arg(i).arg(result.at(i).x()).arg(result.at(i).y())));
        }
        if (frameSize == detectionSize)
            QCOMPARE(fake.seen.data, static_cast<const void*>(frame.constBits())); // no copy
    }

    void detectRejects()
    {
        const QImage frame = rztest::solidImage(QSize(400, 300), QImage::Format_RGB32, Qt::gray);
        const QList<QPointF> good{{10, 10}, {300, 10}, {300, 200}, {10, 200}};
        QVERIFY(DocumentProcessingService::detect(QImage()).isEmpty());
        {
            // A fresh fake per block starts the counters at 0 again. With no result handed out
            // there is nothing to release.
            rztest::FakeImagingApi fake; // no result
            QVERIFY(DocumentProcessingService::detect(frame).isEmpty());
            QCOMPARE(fake.freedDetections, 0);
        }
        {
            rztest::FakeImagingApi fake;
            // The four corners are good and only the count says that nothing was found. The result
            // still has to be released, although it is not used.
            fake.setDetection(good, 4, 0); // count 0
            QVERIFY(DocumentProcessingService::detect(frame).isEmpty());
            QCOMPARE(fake.freedDetections, 1);
        }
        {
            rztest::FakeImagingApi fake;
            fake.setDetection(good, 3); // not four points
            QVERIFY(DocumentProcessingService::detect(frame).isEmpty());
            QCOMPARE(fake.freedDetections, 1);
        }
        {
            rztest::FakeImagingApi fake;
            // The same rectangle as `good`, wound the other way. detect() applies the winding rule
            // to the SDK's answer and drops it instead of reordering the points.
            fake.setDetection({{10, 10}, {10, 200}, {300, 200}, {300, 10}}); // counter-clockwise
            QVERIFY(DocumentProcessingService::detect(frame).isEmpty());
            QCOMPARE(fake.freedDetections, 1);
        }
    }

    // `copied` is false where the SDK is to read the frame's own pixels. The other formats have to
    // be converted to four bytes per pixel first.
    void viewFormats_data()
    {
        QTest::addColumn<int>("format");
        QTest::addColumn<bool>("copied");
        QTest::addColumn<int>("pixelFormat");
        QTest::addColumn<int>("bytesPerPixel");
        QTest::newRow("rgb32") << int(QImage::Format_RGB32) << false << 1 << 4;
        QTest::newRow("argb32") << int(QImage::Format_ARGB32) << false << 1 << 4;
        QTest::newRow("premultiplied") << int(QImage::Format_ARGB32_Premultiplied) << false << 1 << 4;
        // Grey needs no conversion: it goes out as pixel format 4 with one byte per pixel.
        QTest::newRow("grey") << int(QImage::Format_Grayscale8) << false << 4 << 1;
        QTest::newRow("rgb888") << int(QImage::Format_RGB888) << true << 1 << 4;
        QTest::newRow("rgb16") << int(QImage::Format_RGB16) << true << 1 << 4;
    }

    void viewFormats()
    {
        QFETCH(int, format);
        QFETCH(bool, copied);
        QFETCH(int, pixelFormat);
        QFETCH(int, bytesPerPixel);
        const QImage frame = rztest::solidImage(QSize(301, 201), QImage::Format(format), Qt::white);
        rztest::FakeImagingApi fake;
        // A well-formed 2 x 2 answer, 16 bytes with a stride of 8, so that crop() succeeds and the
        // checks below can look at the input side.
        fake.setNextImage(QByteArray(4 * 4, '\x40'), 2, 2, 4, 1, 8);
        const QImage out = DocumentProcessingService::crop(frame, quad({{10, 10}, {290, 10}, {290, 190}, {10, 190}}));
        QCOMPARE(out.format(), QImage::Format_RGB32);
        QCOMPARE(fake.seen.pixelFormat, pixelFormat);
        QCOMPARE(fake.seen.bytesPerPixel, bytesPerPixel);
        QCOMPARE(fake.seen.size, frame.size());
        QCOMPARE(fake.seen.data == static_cast<const void*>(frame.constBits()), !copied);
        // Qt pads rows to a multiple of four bytes. A grey row of 301 pixels takes 304 bytes, so
        // the stride may exceed width times pixel size, and the total size in the next check is
        // based on the stride.
        QVERIFY(fake.seen.stride >= 301 * bytesPerPixel);
        QCOMPARE(fake.seen.size32, fake.seen.stride * 201);
        // The corners arrive as a flat x, y list: index 2 is the x of the second corner and index
        // 5 the y of the third.
        QCOMPARE(fake.seen.corners[2], 290.f);
        QCOMPARE(fake.seen.corners[5], 190.f);
    }

    void cropResults_data()
    {
        QTest::addColumn<QByteArray>("pixels");
        QTest::addColumn<int>("bytesPerPixel");
        QTest::addColumn<int>("pixelFormat");
        QTest::addColumn<int>("stride");
        QTest::addColumn<int>("size");
        QTest::addColumn<bool>("valid");
        QTest::addColumn<QRgb>("first");

        // Two pixels of three bytes. Read as B, G, R the first is (1, 2, 3); read as R, G, B it is
        // (3, 2, 1), which is how the rows below tell the two layouts apart.
        const QByteArray bgr("\x03\x02\x01\x06\x05\x04", 6);
        QTest::newRow("bgrx") << QByteArray("\x03\x02\x01\xff\x06\x05\x04\xff", 8) << 4 << 1 << 8 << 8 << true << qRgb(1, 2, 3);
        QTest::newRow("bgr") << bgr << 3 << 2 << 6 << 6 << true << qRgb(1, 2, 3);
        QTest::newRow("rgb") << bgr << 3 << 3 << 6 << 6 << true << qRgb(3, 2, 1);
        QTest::newRow("grey") << QByteArray("\x50\x60", 2) << 1 << 4 << 0 << 2 << true << qRgb(0x50, 0x50, 0x50);
        // Pixel format 0 leaves the layout to the bytes per pixel, where 3 means B, G, R. Two
        // bytes, in the next row, match no layout. Stride 0 stands for packed rows.
        QTest::newRow("format 0 bpp 3") << bgr << 3 << 0 << 0 << 6 << true << qRgb(1, 2, 3);
        QTest::newRow("format 0 bpp 2") << bgr << 2 << 0 << 0 << 6 << false << QRgb(0);
        QTest::newRow("format 5") << bgr << 3 << 5 << 6 << 6 << false << QRgb(0);
        QTest::newRow("no pixel data") << QByteArray() << 4 << 1 << 8 << 8 << false << QRgb(0);
        // One row of two pixels at four bytes needs 8 bytes, but the record admits to 6. Copying
        // it would read past the end of the buffer.
        QTest::newRow("short buffer") << bgr << 4 << 1 << 8 << 6 << false << QRgb(0);
    }

    void cropResults()
    {
        QFETCH(QByteArray, pixels);
        QFETCH(int, bytesPerPixel);
        QFETCH(int, pixelFormat);
        QFETCH(int, stride);
        QFETCH(int, size);
        QFETCH(bool, valid);
        QFETCH(QRgb, first);
        const QImage frame = rztest::solidImage(QSize(100, 100), QImage::Format_RGB32, Qt::white);
        rztest::FakeImagingApi fake;
        fake.setNextImage(pixels, 2, 1, bytesPerPixel, pixelFormat, stride, size);
        const QImage out = DocumentProcessingService::crop(frame, quad({{10, 10}, {90, 10}, {90, 90}, {10, 90}}));
        QCOMPARE(fake.freedImages, 1); // released on every path
        QCOMPARE(!out.isNull(), valid);
        if (valid) {
            QCOMPARE(out.format(), QImage::Format_RGB32);
            QCOMPARE(out.size(), QSize(2, 1));
            QCOMPARE(out.pixel(0, 0), first);
        }
    }

    // The first quad runs counter-clockwise, the second reaches x = 190 in a 100 pixel frame, and
    // the third is good but comes with a null frame. The call count of 0 shows that crop() checks
    // its input before it touches the SDK.
    void cropRejectsInvalidQuad()
    {
        const QImage frame = rztest::solidImage(QSize(100, 100), QImage::Format_RGB32, Qt::white);
        rztest::FakeImagingApi fake;
        QVERIFY(DocumentProcessingService::crop(frame, quad({{10, 10}, {10, 90}, {90, 90}, {90, 10}})).isNull());
        QVERIFY(DocumentProcessingService::crop(frame, quad({{10, 10}, {190, 10}, {90, 90}, {10, 90}})).isNull());
        QVERIFY(DocumentProcessingService::crop(QImage(), quad({{10, 10}, {90, 10}, {90, 90}, {10, 90}})).isNull());
        QCOMPARE(fake.seen.calls, 0);
    }

    // The real SDK: a sheet on a desk in a 4K frame is found and straightened.
    void detectAndCropSheet()
    {
        // Listed clockwise from the top left. The loop below compares by index, so detect() must
        // return its corners from the same starting point.
        const QPolygonF sheet = quad({{900, 400}, {2900, 500}, {3000, 1800}, {800, 1700}});
        const QImage frame = deskWithSheet(QSize(3840, 2160), sheet);
        const QPolygonF found = DocumentProcessingService::detect(frame);
        QCOMPARE(found.size(), 4);
        QVERIFY(DocumentProcessingService::isValidQuad(found, frame.size()));
        for (int i = 0; i < 4; ++i) {
            const QPointF d = found.at(i) - sheet.at(i);
            // 25 pixels in the 4K frame are about 10 in the 1600 pixel wide image that the search
            // runs on (25 / 2.4).
            QVERIFY2(std::hypot(d.x(), d.y()) < 25.0,
                     qPrintable(QStringLiteral("corner %1 at %2,%3").arg(i).arg(found.at(i).x()).arg(found.at(i).y())));
        }

        const QImage page = DocumentProcessingService::crop(frame, found);
        QCOMPARE(page.format(), QImage::Format_RGB32);
        // The top edge of the sheet is about 2002 pixels long and the bottom edge 2202, while both
        // sides measure about 1304. The ranges here and below allow for different ways of choosing
        // the page size from them.
        QVERIFY2(page.width() > 1800 && page.width() < 2300, qPrintable(QString::number(page.width())));
        QVERIFY2(page.height() > 1100 && page.height() < 1400, qPrintable(QString::number(page.height())));
        QVERIFY(qGray(page.pixel(page.width() / 2, page.height() / 2)) > 200);

        // A bare desk must give no quad, so that a frame without a sheet is not cropped.
        const QImage empty = rztest::solidImage(QSize(1280, 720), QImage::Format_RGB32, QColor(60, 50, 45));
        QVERIFY(DocumentProcessingService::detect(empty).isEmpty());
    }
};

RZ_TEST_GUI_MAIN(TestDocumentProcessingService)
#include "tst_DocumentProcessingService.moc"
