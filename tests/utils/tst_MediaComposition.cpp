/*
 * Checks the MediaComposition helpers that place one picture inside another, from the bare fit
 * transform up to finished frames and overlays. The table-driven slots take their rows from the
 * slot of the same name ending in _data, which Qt Test runs first. The image slots build small
 * solid pictures and read single pixels near the expected edges, so a wrong scale or offset shows
 * as a wrong colour. The class has no fields, so no slot depends on another having run.
 */
#include "RzTestEnv.h"
#include "RzTestImages.h"

#include "utils/MediaComposition.h"

#include <QGuiApplication>
#include <QPainter>

using namespace MediaComposition;

using rztest::solidImage;

// Test table columns and QFETCH identify their types through Qt's metatype system, and the
// expected transforms travel through it.
Q_DECLARE_METATYPE(QTransform)

class TestMediaComposition : public QObject
{
    Q_OBJECT

private slots:
    void fitTransform_data()
    {
        QTest::addColumn<QSizeF>("source");
        QTest::addColumn<QSizeF>("target");
        QTest::addColumn<QTransform>("expected");

        // The smaller ratio wins: min(200/100, 200/50) = 2. The picture becomes 200 x 100, and
        // half of the spare 100 rows gives the vertical offset of 50.
        QTest::newRow("wide into square") << QSizeF(100, 50) << QSizeF(200, 200)
                                          << QTransform(2, 0, 0, 2, 0, 50);
        // Here the height limits the scale: min(400/50, 100/100) = 1, and the offset is (400 - 50)
        // / 2 = 175.
        QTest::newRow("tall into wide") << QSizeF(50, 100) << QSizeF(400, 100)
                                        << QTransform(1, 0, 0, 1, 175, 0);
        QTest::newRow("shrink exact") << QSizeF(3840, 2160) << QSizeF(1920, 1080)
                                      << QTransform(0.5, 0, 0, 0.5, 0, 0);
        // A zero or negative side, in source or target, gives the identity transform and so no
        // division by zero.
        QTest::newRow("empty source") << QSizeF(0, 50) << QSizeF(200, 200) << QTransform();
        QTest::newRow("negative target") << QSizeF(100, 50) << QSizeF(-1, 200) << QTransform();
        QTest::newRow("empty target") << QSizeF(100, 50) << QSizeF(200, 0) << QTransform();
    }

    void fitTransform()
    {
        QFETCH(QSizeF, source);
        QFETCH(QSizeF, target);
        QFETCH(QTransform, expected);
        const QTransform t = centeredFitTransform(source, target);
        QCOMPARE(t, expected);
        // Identity is the answer for unusable sizes, where there is no placement to check; the
        // rows with usable sizes all scale or shift.
        if (!t.isIdentity()) {
            // The corners of the source land inside the target, centred.
            const QRectF mapped = t.mapRect(QRectF(QPointF(0, 0), source));
            // The small tolerance absorbs floating-point rounding in the mapped corners.
            QVERIFY(mapped.left() >= -1e-9 && mapped.top() >= -1e-9);
            QVERIFY(mapped.right() <= target.width() + 1e-9);
            QVERIFY(mapped.bottom() <= target.height() + 1e-9);
            QCOMPARE(mapped.center(), QPointF(target.width() / 2, target.height() / 2));
        }
    }

    void orientation_data()
    {
        QTest::addColumn<QSize>("size");
        QTest::addColumn<QSize>("reference");
        QTest::addColumn<QSize>("expected");

        // Width and height are swapped only when one size is landscape and the other portrait. The
        // pixel counts stay those of the first size; the reference gives only the direction, as
        // 720 x 1280 against 640 x 480 becomes 1280 x 720.
        QTest::newRow("landscape vs portrait") << QSize(1920, 1080) << QSize(1080, 1920) << QSize(1080, 1920);
        QTest::newRow("portrait vs landscape") << QSize(720, 1280) << QSize(640, 480) << QSize(1280, 720);
        QTest::newRow("both landscape") << QSize(1920, 1080) << QSize(640, 480) << QSize(1920, 1080);
        QTest::newRow("both portrait") << QSize(480, 640) << QSize(1080, 1920) << QSize(480, 640);
        // A square has no orientation, so on either side it leaves the size as it was.
        QTest::newRow("square size") << QSize(500, 500) << QSize(1080, 1920) << QSize(500, 500);
        QTest::newRow("square reference") << QSize(1920, 1080) << QSize(700, 700) << QSize(1920, 1080);
        QTest::newRow("empty size") << QSize(0, 1080) << QSize(1080, 1920) << QSize(0, 1080);
        QTest::newRow("invalid reference") << QSize(1920, 1080) << QSize(-1, -1) << QSize(1920, 1080);
    }

    void orientation()
    {
        QFETCH(QSize, size);
        QFETCH(QSize, reference);
        QFETCH(QSize, expected);
        QCOMPARE(matchingOrientationSize(size, reference), expected);
    }

    void fitFrameLetterboxes()
    {
        const QImage frame = solidImage(QSize(640, 480), QImage::Format_RGB32, Qt::white);
        // The scale is min(1920/640, 1080/480) = 2.25, set by the height.
        const QImage out = fitFrame(frame, QSize(1920, 1080));
        QCOMPARE(out.size(), QSize(1920, 1080));
        QCOMPARE(out.format(), QImage::Format_RGB32);
        // 4:3 frame drawn as 1440 x 1080 with 240-pixel black bars on both sides.
        QCOMPARE(out.pixel(0, 540), qRgb(0, 0, 0));
        // Columns 239 and 240, and later 1679 and 1680, sit on either side of the picture's edges,
        // so a shift of one pixel fails the test.
        QCOMPARE(out.pixel(239, 540), qRgb(0, 0, 0));
        QCOMPARE(out.pixel(240, 0), qRgb(255, 255, 255));
        QCOMPARE(out.pixel(1679, 1079), qRgb(255, 255, 255));
        QCOMPARE(out.pixel(1680, 540), qRgb(0, 0, 0));
        QCOMPARE(out.pixel(1919, 540), qRgb(0, 0, 0));
    }

    void fitFrameSameSizeIsShared()
    {
        const QImage frame = solidImage(QSize(32, 16), QImage::Format_Grayscale8, QColor(90, 90, 90));
        const QImage out = fitFrame(frame, QSize(32, 16));
        QCOMPARE(out.format(), QImage::Format_Grayscale8);
        // Reading through constBits does not detach a shared image, so equal pointers prove that
        // both images use one buffer.
        QCOMPARE(out.constBits(), frame.constBits()); // no copy
    }

    void fitFrameInvalid()
    {
        QVERIFY(fitFrame(QImage(), QSize(10, 10)).isNull());
        const QImage frame = solidImage(QSize(8, 8), QImage::Format_RGB32, Qt::red);
        // One bad side is enough: the result is a null image even when the frame itself is valid.
        QVERIFY(fitFrame(frame, QSize(0, 10)).isNull());
        QVERIFY(fitFrame(frame, QSize(10, -1)).isNull());
    }

    void compositeWithoutOverlayCopies()
    {
        QImage frame = solidImage(QSize(20, 10), QImage::Format_RGB888, Qt::blue);
        // The text entry travels with the image, and a copy made by painting onto a new image
        // would lose it.
        frame.setText(QStringLiteral("ZorviRizadadore.rotation"), QStringLiteral("90"));
        const QImage out = composite(frame, QImage());
        // Image comparison looks at the pixels and not at the text entries, which is why the text
        // has a check of its own below.
        QCOMPARE(out, frame);
        QCOMPARE(out.format(), QImage::Format_RGB888);
        QVERIFY(out.constBits() != frame.constBits()); // a deep copy
        QCOMPARE(out.text(QStringLiteral("ZorviRizadadore.rotation")), QStringLiteral("90"));
        // With no frame there is nothing to draw on, so even a valid overlay gives a null image.
        QVERIFY(composite(QImage(), frame).isNull());
    }

    void compositeCentresOverlay()
    {
        // A 200 x 100 frame and a square overlay: the overlay is fitted to 100 x 100 in the
        // middle, never stretched over the full width.
        const QImage frame = solidImage(QSize(200, 100), QImage::Format_RGB32, Qt::black);
        const QImage overlay = solidImage(QSize(50, 50), QImage::Format_ARGB32, Qt::red);
        const QImage out = composite(frame, overlay);
        QCOMPARE(out.size(), frame.size());
        QCOMPARE(out.format(), QImage::Format_RGB32);
        // The fitted overlay covers columns 50 to 149. The samples stay about five pixels away
        // from its edges, where blending could change the colour.
        QCOMPARE(out.pixel(45, 50), qRgb(0, 0, 0));
        QCOMPARE(out.pixel(55, 50), qRgb(255, 0, 0));
        QCOMPARE(out.pixel(144, 50), qRgb(255, 0, 0));
        QCOMPARE(out.pixel(155, 50), qRgb(0, 0, 0));
        QCOMPARE(frame.pixel(100, 50), qRgb(0, 0, 0)); // the input is untouched
    }

    void compositeTransparentKeepsFrame()
    {
        const QImage frame = solidImage(QSize(40, 40), QImage::Format_RGB32, Qt::green);
        QImage overlay(40, 40, QImage::Format_ARGB32);
        // A new QImage holds uninitialised pixels, so it has to be cleared before only one corner
        // is painted.
        overlay.fill(Qt::transparent);
        {
            // The inner scope ends the painter before the overlay is handed to composite.
            QPainter p(&overlay);
            p.fillRect(QRect(0, 0, 10, 10), QColor(255, 0, 0));
        }
        const QImage out = composite(frame, overlay);
        QCOMPARE(out.pixel(5, 5), qRgb(255, 0, 0));
        QCOMPARE(out.pixel(30, 30), qRgb(0, 255, 0));
    }

    void compositeKeepsColourOverGrey_data()
    {
        // These frame formats cannot hold red: a result kept in the frame's own format would turn
        // the overlay grey or black and white.
        QTest::addColumn<QImage>("frame");
        QTest::newRow("grayscale8") << solidImage(QSize(16, 16), QImage::Format_Grayscale8, QColor(128, 128, 128));
        QImage mono(16, 16, QImage::Format_Mono);
        mono.fill(1);
        QTest::newRow("mono") << mono;
        QImage indexed(16, 16, QImage::Format_Indexed8);
        indexed.setColorTable({qRgb(0, 0, 0), qRgb(255, 255, 255)});
        // For an indexed image fill takes a palette index, so 0 picks the black entry set just
        // above.
        indexed.fill(0);
        QTest::newRow("indexed8") << indexed;
    }

    void compositeKeepsColourOverGrey()
    {
        QFETCH(QImage, frame);
        const QImage overlay = solidImage(QSize(16, 16), QImage::Format_ARGB32, QColor(255, 0, 0));
        const QImage out = composite(frame, overlay);
        QCOMPARE(out.size(), frame.size());
        // Grey and palette frames come back as RGB32, unlike the RGB888 frame without an overlay,
        // which keeps its format.
        QCOMPARE(out.format(), QImage::Format_RGB32);
        QCOMPARE(out.pixel(8, 8), qRgb(255, 0, 0));
    }
};

RZ_TEST_GUI_MAIN(TestMediaComposition)
#include "tst_MediaComposition.moc"
