/*
 * Tests the image effects and the conversion between QImage and the SDK's image record.
 * applyEffect() announces progress and hands the image to the chosen effect; binary() and bleach()
 * go through the SDK, and when it gives nothing usable the first falls back to an Otsu threshold
 * and the second returns its input. The effect and parallel tests run without a fake, while the
 * failure tests at the end put a FakeImagingApi in scope before calling the service. Records made
 * by toQxsdkImage() are owned by the test and must go back through freeQxsdkImage().
 */
#include "RzTestEnv.h"
#include "RzTestImages.h"

#include "FakeImagingApi.h"
#include "services/ImageProcessingService.h"

#include <QGuiApplication>
#include <QPainter>
#include <QSignalSpy>
#include <QtConcurrent>

#include <set>

// Lets the enum travel through the test table and QFETCH. The macro has to stand outside any
// namespace or class.
Q_DECLARE_METATYPE(OutputEffect)

namespace {

// A sheet of greyish paper with dark ink strokes, as a camera sees it.
QImage page(const QSize& size)
{
    // The paper has a qGray value of 170 and the ink 23. Paper is therefore clearly below the 225
    // that a bleached page must exceed.
    QImage image = rztest::solidImage(size, QImage::Format_RGB32, QColor(176, 170, 160));
    QPainter p(&image);
    p.setPen(QPen(QColor(20, 24, 30), 4));
    // Strokes are centred on y = 10, 26, 42 and so on and are 4 pixels thick, so row 10 is ink and
    // row 17 is bare paper. effects() samples exactly these two rows.
    for (int y = 10; y < size.height() - 10; y += 16)
        p.drawLine(10, y, size.width() - 10, y);
    return image;
}

// Collects the distinct grey values, so a test can prove that no intermediate level is left. Going
// through pixel() makes it work for different image formats.
std::set<int> greyLevels(const QImage& image)
{
    std::set<int> levels;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            levels.insert(qGray(image.pixel(x, y)));
    return levels;
}

// Takes values from 0 to 255; the cast keeps the bit pattern, so 255 is stored as the byte 0xff
// even where char is signed.
QByteArray bytes(std::initializer_list<int> values)
{
    QByteArray out;
    for (int v : values)
        out.append(char(v));
    return out;
}

} // namespace

class TestImageProcessingService : public QObject
{
    Q_OBJECT

private slots:
    void applyEffectSignals()
    {
        ImageProcessingService service;
        // A spy records only what is emitted after it was connected, so both are set up before the
        // first call.
        QSignalSpy progress(&service, &ImageProcessingService::processingProgress);
        QSignalSpy errors(&service, &ImageProcessingService::processingError);

        // A null image is turned away before the first progress signal.
        QVERIFY(service.applyEffect(QImage(), OutputEffect::Grayscale).isNull());
        QCOMPARE(progress.count(), 0);

        const QImage image = page(QSize(40, 30));
        // 7 matches no effect. The result is null, yet progress still runs from 10 to 100, so a
        // listener waiting for the end is not left hanging.
        QVERIFY(service.applyEffect(image, static_cast<OutputEffect>(7)).isNull());
        QCOMPARE(progress.count(), 2);
        QCOMPARE(progress.at(0).at(0).toInt(), 10);
        QCOMPARE(progress.at(0).at(1).toString(), QStringLiteral("正在处理图像..."));
        QCOMPARE(progress.at(1).at(0).toInt(), 100);
        QCOMPARE(progress.at(1).at(1).toString(), QStringLiteral("图像处理完成"));

        const QImage original = service.applyEffect(image, OutputEffect::Original);
        // Equal pointers mean that the pixels were not duplicated: QImage shares its buffer until
        // one of the copies is written to.
        QCOMPARE(original.constBits(), image.constBits()); // a shared copy
        // This covers the three calls above: neither a null image nor an unknown effect is
        // reported as an error.
        QCOMPARE(errors.count(), 0);
    }

    void effects_data()
    {
        QTest::addColumn<OutputEffect>("effect");
        QTest::addColumn<int>("format");
        QTest::newRow("grayscale") << OutputEffect::Grayscale << int(QImage::Format_Grayscale8);
        QTest::newRow("binary") << OutputEffect::Binary << int(QImage::Format_Grayscale8);
        // Bleaching keeps the page in colour, while the other two effects reduce it to one byte
        // per pixel.
        QTest::newRow("bleach") << OutputEffect::Bleach << int(QImage::Format_RGB32);
    }

    // The real SDK algorithms on a small page: paper gets lighter, ink stays dark.
    void effects()
    {
        QFETCH(OutputEffect, effect);
        QFETCH(int, format);
        ImageProcessingService service;
        const QImage input = page(QSize(160, 120));
        const QImage out = service.applyEffect(input, effect);
        QCOMPARE(out.size(), input.size());
        QCOMPARE(int(out.format()), format);
        // Row 17 lies between two strokes and row 10 runs along the middle of one.
        const int paper = qGray(out.pixel(80, 17));
        const int ink = qGray(out.pixel(80, 10));
        QVERIFY2(ink < 80, qPrintable(QString::number(ink)));
        switch (effect) {
        case OutputEffect::Grayscale:
            // Greyscale must leave the brightness as it was. The tolerance of 2 allows for weights
            // and rounding that differ from those of qGray().
            QVERIFY(qAbs(paper - qGray(input.pixel(80, 17))) <= 2);
            break;
        case OutputEffect::Binary:
            QCOMPARE(paper, 255);
            QCOMPARE(ink, 0);
            // Two sampled pixels cannot show that the page is purely black and white, so the whole
            // image is searched for other levels.
            for (int level : greyLevels(out))
                QVERIFY(level == 0 || level == 255);
            break;
        case OutputEffect::Bleach:
            QVERIFY2(paper > 225, qPrintable(QString::number(paper)));
            break;
        default:
            break;
        }
    }

    // One service object is used from several pool threads at once. The expected images are
    // computed one after the other beforehand, so a difference points to state shared between the
    // calls.
    void effectsInParallel()
    {
        ImageProcessingService service;
        const QImage input = page(QSize(320, 240));
        const QImage expectedBinary = service.binary(input);
        const QImage expectedBleach = service.bleach(input);
        QList<QFuture<bool>> runs;
        for (int i = 0; i < 8; ++i)
            runs << QtConcurrent::run([&, i] {
                // `i` is captured by value because the loop moves on while the task runs. Odd runs
                // make a binary image and even ones bleach, so the two effects overlap.
                return i % 2 ? service.applyEffect(input, OutputEffect::Binary) == expectedBinary
                             : service.applyEffect(input, OutputEffect::Bleach) == expectedBleach;
            });
        // result() blocks until its run has finished.
        for (auto& run : runs)
            QVERIFY(run.result());
    }

    void otsu_data()
    {
        QTest::addColumn<QList<int>>("levels"); // one column per level, equal counts
        QTest::addColumn<QList<int>>("expected");
        // A single level cannot be split into two groups, so it is judged against 128: above turns
        // white, while 128 itself and anything below turn black.
        QTest::newRow("one level above 128") << QList<int>{200} << QList<int>{255};
        QTest::newRow("one level 128") << QList<int>{128} << QList<int>{0};
        QTest::newRow("one level below") << QList<int>{40} << QList<int>{0};
        // Both levels are below 128, so a fixed threshold would make both black. Otsu's method
        // finds the split between them.
        QTest::newRow("two levels") << QList<int>{90, 100} << QList<int>{0, 255};
        QTest::newRow("two levels far") << QList<int>{3, 250} << QList<int>{0, 255};
        // With equal counts, splitting after 20 gives group means of 15 and 240, much further
        // apart than the 10 and 130 of a split after 10. So 20 joins the dark side.
        QTest::newRow("three levels") << QList<int>{10, 20, 240} << QList<int>{0, 0, 255};
    }

    void otsu()
    {
        QFETCH(QList<int>, levels);
        QFETCH(QList<int>, expected);
        // Each level fills a strip 5 pixels wide. The widths of 5, 10 and 15 are stored in rows of
        // 8, 12 and 16 bytes, so code that steps by width instead of by bytes per line would read
        // the wrong pixels.
        QImage image(int(levels.size()) * 5, 7, QImage::Format_Grayscale8);
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                image.scanLine(y)[x] = uchar(levels.at(x / 5));
        const QImage out = ImageProcessingService::binaryFallback(image);
        QCOMPARE(out.format(), QImage::Format_Grayscale8);
        QCOMPARE(out.size(), image.size());
        // Samples the middle column of each strip in the middle row.
        for (int i = 0; i < levels.size(); ++i)
            QCOMPARE(int(out.constScanLine(3)[i * 5 + 2]), expected.at(i));
        QVERIFY(ImageProcessingService::binaryFallback(QImage()).isNull());
    }

    void toSdkImage()
    {
        ImageProcessingService service;
        QVERIFY(!service.toQxsdkImage(QImage()));

        // An odd-width RGB888 image has padded rows in Qt; the SDK copy is packed BGRA.
        QImage image(3, 2, QImage::Format_RGB888);
        // A new QImage has undefined pixels, and the round trip below compares the whole image.
        image.fill(Qt::black);
        image.setPixel(0, 0, qRgb(10, 20, 30));
        image.setPixel(2, 1, qRgb(200, 100, 50));
        qxsdk_image* record = service.toQxsdkImage(image);
        QVERIFY(record);
        QCOMPARE(record->width, 3);
        QCOMPARE(record->height, 2);
        QCOMPARE(record->bytes_per_pixel, 4);
        // 3 pixels * 4 bytes * 2 rows = 24, with no padding between the rows.
        QCOMPARE(record->size, 24);
        QCOMPARE(record->reserved, 0);
        QCOMPARE(record->pixel_format, 1);
        QCOMPARE(record->stride, 12);
        QCOMPARE(record->padding, 0);
        const QByteArray data(reinterpret_cast<const char*>(record->data), 24);
        QCOMPARE(data.left(4), bytes({30, 20, 10, 255}));
        // The pixel at (2, 1) starts at 1 * 12 + 2 * 4 = 20. Its bytes are blue, green, red and an
        // opaque alpha.
        QCOMPARE(data.mid(20, 4), bytes({50, 100, 200, 255}));
        // The way back drops the alpha channel, so the original is converted to RGB32 before the
        // comparison.
        QCOMPARE(service.fromQxsdkImage(record), image.convertToFormat(QImage::Format_RGB32));
        // The record is released after its last use, and a null pointer is accepted too.
        ImageProcessingService::freeQxsdkImage(record);
        ImageProcessingService::freeQxsdkImage(nullptr);

        // RGB32 pixels with stray alpha bytes reach the SDK opaque.
        QImage rgb32(2, 1, QImage::Format_RGB32);
        // Format_RGB32 ignores the top byte, so it may hold 0x00 or 0x80 as here. Passed on
        // unchanged it would be read as transparency; both pixels must arrive with 0xff.
        reinterpret_cast<quint32*>(rgb32.scanLine(0))[0] = 0x00112233u;
        reinterpret_cast<quint32*>(rgb32.scanLine(0))[1] = 0x80445566u;
        record = service.toQxsdkImage(rgb32);
        QCOMPARE(QByteArray(reinterpret_cast<const char*>(record->data), 8),
                 bytes({0x33, 0x22, 0x11, 0xff, 0x66, 0x55, 0x44, 0xff}));
        ImageProcessingService::freeQxsdkImage(record);
    }

    void fromSdkImage_data()
    {
        QTest::addColumn<QByteArray>("pixels");
        QTest::addColumn<int>("width");
        QTest::addColumn<int>("height");
        QTest::addColumn<int>("bytesPerPixel");
        QTest::addColumn<int>("pixelFormat");
        QTest::addColumn<int>("stride");
        QTest::addColumn<int>("size");
        QTest::addColumn<int>("format"); // expected QImage format, 0 for a null image
        QTest::addColumn<QList<QRgb>>("expected");

        // Two pixels per row, two rows; red 1,2,3 then 4,5,6 / 7,8,9 then 10,11,12.
        const QList<QRgb> rgb{qRgb(1, 2, 3), qRgb(4, 5, 6), qRgb(7, 8, 9), qRgb(10, 11, 12)};
        const QByteArray bgrx = bytes({3, 2, 1, 255, 6, 5, 4, 255, 9, 8, 7, 255, 12, 11, 10, 255});
        const QByteArray bgr = bytes({3, 2, 1, 6, 5, 4, 9, 8, 7, 12, 11, 10});
        const QByteArray rgbBytes = bytes({1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12});
        // Each row holds 6 bytes of pixels and 2 of padding, which gives the stride of 8 used in
        // the "padded stride" row.
        const QByteArray paddedBgr = bytes({3, 2, 1, 6, 5, 4, 0, 0, 9, 8, 7, 12, 11, 10, 0, 0});
        const QByteArray grey = bytes({10, 20, 30, 40});
        const QList<QRgb> greyRgb{qRgb(10, 10, 10), qRgb(20, 20, 20), qRgb(30, 30, 30), qRgb(40, 40, 40)};

        QTest::newRow("bgrx") << bgrx << 2 << 2 << 4 << 1 << 8 << 16 << int(QImage::Format_RGB32) << rgb;
        QTest::newRow("bgr swapped") << bgr << 2 << 2 << 3 << 2 << 6 << 12 << int(QImage::Format_RGB888) << rgb;
        QTest::newRow("rgb in order") << rgbBytes << 2 << 2 << 3 << 3 << 6 << 12 << int(QImage::Format_RGB888) << rgb;
        QTest::newRow("grey") << grey << 2 << 2 << 1 << 4 << 2 << 4 << int(QImage::Format_Grayscale8) << greyRgb;
        // With pixel format 0 the bytes per pixel decide: 1 is grey, 3 is B, G, R and 4 is B, G, R
        // plus an unused byte.
        QTest::newRow("format 0 bpp 1 is grey") << grey << 2 << 2 << 1 << 0 << 0 << 4 << int(QImage::Format_Grayscale8) << greyRgb;
        QTest::newRow("format 0 bpp 3 is bgr") << bgr << 2 << 2 << 3 << 0 << 0 << 12 << int(QImage::Format_RGB888) << rgb;
        QTest::newRow("format 0 bpp 4 is bgrx") << bgrx << 2 << 2 << 4 << 0 << 0 << 16 << int(QImage::Format_RGB32) << rgb;
        // Stride 0 is read as packed rows, here 2 * 4 = 8 bytes.
        QTest::newRow("stride 0 packed") << bgrx << 2 << 2 << 4 << 1 << 0 << 16 << int(QImage::Format_RGB32) << rgb;
        QTest::newRow("padded stride") << paddedBgr << 2 << 2 << 3 << 2 << 8 << 16 << int(QImage::Format_RGB888) << rgb;
        // A size of 0 means unknown, not empty, so it must not cause a rejection.
        QTest::newRow("size not given") << bgrx << 2 << 2 << 4 << 1 << 8 << 0 << int(QImage::Format_RGB32) << rgb;
        // An unknown code with three bytes per pixel is copied in the order R, G, B.
        // DocumentProcessingService::crop() is stricter: its test expects a null image for code 5.
        QTest::newRow("unknown code copies rgb") << rgbBytes << 2 << 2 << 3 << 9 << 6 << 12 << int(QImage::Format_RGB888) << rgb;

        // Records that do not describe their buffer give a null image.
        QTest::newRow("null data") << QByteArray() << 2 << 2 << 4 << 1 << 8 << 16 << 0 << QList<QRgb>();
        QTest::newRow("zero width") << bgrx << 0 << 2 << 4 << 1 << 8 << 16 << 0 << QList<QRgb>();
        QTest::newRow("negative height") << bgrx << 2 << -1 << 4 << 1 << 8 << 16 << 0 << QList<QRgb>();
        // A row of two pixels needs 8 bytes, so a stride of 4 would make the rows overlap.
        QTest::newRow("stride shorter than a row") << bgrx << 2 << 2 << 4 << 1 << 4 << 16 << 0 << QList<QRgb>();
        // Two rows with a stride of 8 need 16 bytes, but the size says 12.
        QTest::newRow("size too small") << bgr << 2 << 2 << 4 << 1 << 8 << 12 << 0 << QList<QRgb>();
        // Format and bytes per pixel must agree: code 1 needs four bytes, and code 4 in the next
        // row needs one.
        QTest::newRow("format 4 bytes but 3 given") << bgr << 2 << 2 << 3 << 1 << 0 << 12 << 0 << QList<QRgb>();
        QTest::newRow("grey with 4 bpp") << bgrx << 2 << 2 << 4 << 4 << 8 << 16 << 0 << QList<QRgb>();
    }

    void fromSdkImage()
    {
        QFETCH(QByteArray, pixels);
        QFETCH(int, width);
        QFETCH(int, height);
        QFETCH(int, bytesPerPixel);
        QFETCH(int, pixelFormat);
        QFETCH(int, stride);
        QFETCH(int, size);
        QFETCH(int, format);
        QFETCH(QList<QRgb>, expected);

        // Value initialisation clears the fields that are not set below.
        qxsdk_image record{};
        // data() of an empty QByteArray is not a null pointer, so the null case has to be set
        // explicitly. For other rows the call detaches, and the record points at this test's own
        // writable bytes.
        record.data = pixels.isEmpty() ? nullptr : reinterpret_cast<uint8_t*>(pixels.data());
        record.width = width;
        record.height = height;
        record.bytes_per_pixel = bytesPerPixel;
        record.pixel_format = pixelFormat;
        record.stride = stride;
        record.size = size;
        ImageProcessingService service;
        const QImage out = service.fromQxsdkImage(&record);
        // 0 is QImage::Format_Invalid, the table's mark for a record that must be refused.
        if (format == 0) {
            QVERIFY(out.isNull());
            return;
        }
        QCOMPARE(int(out.format()), format);
        QCOMPARE(out.size(), QSize(width, height));
        QCOMPARE(out.pixel(0, 0), expected.at(0));
        QCOMPARE(out.pixel(1, 0), expected.at(1));
        QCOMPARE(out.pixel(0, 1), expected.at(2));
        QCOMPARE(out.pixel(1, 1), expected.at(3));
        // Overwrites the buffer the record points to. An image that merely wrapped it would now
        // show black.
        pixels.fill(0); // the image owns its pixels
        QCOMPARE(out.pixel(1, 1), expected.at(3));
    }

    void fromSdkImageNull()
    {
        ImageProcessingService service;
        QVERIFY(service.fromQxsdkImage(nullptr).isNull());
    }

    void binaryFallsBackToOtsu()
    {
        ImageProcessingService service;
        const QImage input = page(QSize(64, 48));
        // The threshold result is computed up front, as the image that binary() must return when
        // the SDK lets it down.
        const QImage otsu = ImageProcessingService::binaryFallback(input);
        {
            rztest::FakeImagingApi fake; // no result at all
            QCOMPARE(service.binary(input), otsu);
            // The SDK is asked once before the fallback takes over, not skipped and not retried.
            QCOMPARE(fake.seen.calls, 1);
            QCOMPARE(fake.seen.size, input.size());
            QCOMPARE(fake.seen.pixelFormat, 1);
        }
        {
            rztest::FakeImagingApi fake; // a result that claims more pixels than it holds
            // 64 rows by stride would be wrong here: 48 rows of 64 bytes need 3072, and the record
            // holds 64. It is refused, but still has to be released.
            fake.setNextImage(QByteArray(64, '\xff'), 64, 48, 1, 4, 64, 64);
            QCOMPARE(service.binary(input), otsu);
            QCOMPARE(fake.freedImages, 1);
        }
        {
            rztest::FakeImagingApi fake; // a usable result is taken as it is
            // Neither black nor white, so a value of 0x7f in the output shows that the SDK's
            // pixels are not thresholded a second time.
            fake.setNextImage(QByteArray(64 * 48, '\x7f'), 64, 48, 1, 4, 64);
            const QImage out = service.binary(input);
            QCOMPARE(out.format(), QImage::Format_Grayscale8);
            QCOMPARE(qGray(out.pixel(5, 5)), 0x7f);
            QCOMPARE(fake.freedImages, 1);
        }
    }

    void bleachKeepsImageOnFailure()
    {
        ImageProcessingService service;
        const QImage input = page(QSize(32, 24));
        {
            rztest::FakeImagingApi fake;
            // Comparing pointers shows that the caller gets the input's own shared pixels back,
            // not merely an image that looks alike.
            QCOMPARE(service.bleach(input).constBits(), input.constBits());
            QCOMPARE(fake.freedBleachResults, 0);
        }
        {
            rztest::FakeImagingApi fake;
            // The SDK returns a result that carries no image. The outer result must be released
            // all the same.
            fake.bleachWithoutImage = true;
            QCOMPARE(service.bleach(input).constBits(), input.constBits());
            QCOMPARE(fake.freedBleachResults, 1);
        }
        {
            rztest::FakeImagingApi fake;
            // The record describes 24 rows of 128 bytes, 3072 in total, while 10 are present.
            fake.setNextImage(QByteArray(10, '\0'), 32, 24, 4, 1, 128); // short buffer
            QCOMPARE(service.bleach(input).constBits(), input.constBits());
            QCOMPARE(fake.freedBleachResults, 1);
        }
        {
            rztest::FakeImagingApi fake;
            QByteArray white(32 * 24 * 4, '\xff');
            fake.setNextImage(white, 32, 24, 4, 1, 128);
            const QImage out = service.bleach(input);
            // Row 3 is bare paper in the input, (176, 170, 160), so pure white can only have come
            // from the SDK's image.
            QCOMPARE(out.pixel(3, 3), qRgb(255, 255, 255));
            QCOMPARE(fake.freedBleachResults, 1);
        }
    }
};

// As the test class is defined in this .cpp, its moc output has to be included after it.
RZ_TEST_GUI_MAIN(TestImageProcessingService)
#include "tst_ImageProcessingService.moc"
