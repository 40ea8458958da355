/*
 * Checks turning images to an absolute rotation that travels with the image as a text tag. The
 * tests build small pictures with known pixels, turn them through the image, reuse-a-target and
 * raw-pixel entry points, and compare pixels, format, size and tag. The image-returning path is
 * checked against Qt's own transform, and the other two are then checked against that path. Buffer
 * sharing is observed through pixel addresses, and null or unsupported input is covered too.
 */
#include "utils/FrameRotation.h"

#include "RzTestEnv.h"

#include <QtTest/QtTest>

namespace {

// A 4 x 2 image whose pixels are all distinct, so every turn can be checked pixel by pixel.
QImage numbered(QImage::Format format = QImage::Format_RGB32)
{
    QImage image(4, 2, QImage::Format_RGB32);
    for (int y = 0; y < 2; ++y)
        for (int x = 0; x < 4; ++x)
            image.setPixel(x, y, qRgb(10 * x, 100 + 10 * y, 50));
    // Pixels are set in RGB32 first and converted afterwards, so each requested format derives
    // from the same colours.
    return image.convertToFormat(format);
}

} // namespace

class TestFrameRotation : public QObject
{
    Q_OBJECT

private slots:
    void readTag_data();
    void readTag();
    void writeTagNormalises_data();
    void writeTagNormalises();
    void rotateTurnsClockwiseAndRetags_data();
    void rotateTurnsClockwiseAndRetags();
    void sameRotationSharesPixels();
    void rotateIntoMatchesRotateTo_data();
    void rotateIntoMatchesRotateTo();
    void rotateIntoReusesOnlyUnsharedBuffers();
    void rotatePixelsMatchesRotateTo_data();
    void rotatePixelsMatchesRotateTo();
    void rotatePixelsRefusesWhatItCannotTurn();
    void nullStaysNull();
};

void TestFrameRotation::readTag_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("present");
    QTest::addColumn<int>("expected");
    QTest::newRow("absent") << QString() << false << 0;
    QTest::newRow("zero") << "0" << true << 0;
    QTest::newRow("ninety") << "90" << true << 90;
    // Whole turns are dropped: 450 - 360 = 90. The next row goes the other way, -270 + 360 = 90.
    QTest::newRow("over a turn") << "450" << true << 90;
    QTest::newRow("negative") << "-270" << true << 90;
    QTest::newRow("not a number") << "abc" << true << 0;
    QTest::newRow("trailing text") << "90deg" << true << 0;
    // The value exceeds 2147483647, the largest 32-bit int, and must read as 0 like other
    // unparsable text, not as a wrapped number.
    QTest::newRow("beyond int") << "99999999999" << true << 0;
}

void TestFrameRotation::readTag()
{
    QFETCH(QString, text);
    QFETCH(bool, present);
    QFETCH(int, expected);
    QImage image(2, 2, QImage::Format_RGB32);
    // The absent row leaves the key unset, which keeps a missing tag distinct from one holding
    // unusable text.
    if (present)
        image.setText(QStringLiteral("ZorviRizadadore.rotation"), text);
    QCOMPARE(imageFrameRotation(image), expected);
}

void TestFrameRotation::writeTagNormalises_data()
{
    QTest::addColumn<int>("degrees");
    QTest::addColumn<QString>("text");
    QTest::newRow("0") << 0 << "0";
    QTest::newRow("-90") << -90 << "270";
    QTest::newRow("720") << 720 << "0";
    QTest::newRow("359") << 359 << "359";
    // -361 leaves -1 after one whole turn, and adding 360 gives 359. Together with the row above
    // it shows that tags are normalised but not snapped to quarter turns.
    QTest::newRow("-361") << -361 << "359";
}

void TestFrameRotation::writeTagNormalises()
{
    QFETCH(int, degrees);
    QFETCH(QString, text);
    QImage image(2, 2, QImage::Format_RGB32);
    setImageFrameRotation(image, 90); // overwritten below
    setImageFrameRotation(image, degrees);
    QCOMPARE(image.text(QStringLiteral("ZorviRizadadore.rotation")), text);
}

void TestFrameRotation::rotateTurnsClockwiseAndRetags_data()
{
    QTest::addColumn<int>("format");
    QTest::addColumn<int>("from");
    QTest::addColumn<int>("to");
    for (QImage::Format f : {QImage::Format_RGB32, QImage::Format_RGB888, QImage::Format_Grayscale8}) {
        const QByteArray name = QByteArray::number(int(f));
        QTest::newRow(name + " 0->90") << int(f) << 0 << 90;
        QTest::newRow(name + " 0->180") << int(f) << 0 << 180;
        QTest::newRow(name + " 0->270") << int(f) << 0 << 270;
        QTest::newRow(name + " 90->0") << int(f) << 90 << 0;
        // The target -270 normalises to 90, so an image tagged 270 has to make a half turn. This
        // catches code that treats the target as the amount to turn, or compares it unnormalised.
        QTest::newRow(name + " 270->-270") << int(f) << 270 << -270;
    }
}

void TestFrameRotation::rotateTurnsClockwiseAndRetags()
{
    QFETCH(int, format);
    QFETCH(int, from);
    QFETCH(int, to);
    const QImage upright = numbered(QImage::Format(format));
    // The source: the upright picture already turned to `from`, tagged so.
    QImage source = upright.transformed(QTransform().rotate(from), Qt::FastTransformation);
    // The tag is set after the transform so that it describes the pixels source now holds; the
    // turn is worked out from it.
    setImageFrameRotation(source, from);

    const QImage turned = rotateFrameTo(source, to);
    QCOMPARE(imageFrameRotation(turned), normalizeFrameRotation(to));
    QCOMPARE(turned.format(), source.format());
    // Clockwise as shown: after 90 degrees the upright top-left pixel is at the top-right.
    const QImage expected = upright.transformed(QTransform().rotate(normalizeFrameRotation(to)), Qt::FastTransformation);
    QCOMPARE(turned.size(), expected.size());
    for (int y = 0; y < expected.height(); ++y)
        for (int x = 0; x < expected.width(); ++x)
            QCOMPARE(turned.pixel(x, y), expected.pixel(x, y));
    // At 90 degrees the 4 x 2 picture becomes 2 x 4, and pixel (0, 0) must land at (1, 0). A
    // counter-clockwise turn would put it at (0, 3).
    if (normalizeFrameRotation(to) == 90)
        QCOMPARE(turned.pixel(turned.width() - 1, 0), upright.pixel(0, 0));
}

void TestFrameRotation::sameRotationSharesPixels()
{
    QImage source = numbered();
    setImageFrameRotation(source, 90);
    const QImage same = rotateFrameTo(source, 450);
    // Equal addresses prove that no pixels were copied. constBits() is needed because bits() would
    // detach a shared image and change the address.
    QCOMPARE(same.constBits(), source.constBits());
    QCOMPARE(imageFrameRotation(same), 90);
}

void TestFrameRotation::rotateIntoMatchesRotateTo_data()
{
    QTest::addColumn<int>("format");
    QTest::addColumn<int>("from");
    QTest::addColumn<int>("to");
    // Mono packs eight pixels into a byte, so it also covers a format whose pixels cannot be moved
    // as whole bytes.
    for (QImage::Format f : {QImage::Format_RGB32, QImage::Format_RGB888, QImage::Format_Grayscale8, QImage::Format_Mono}) {
        // The pairs include equal from and to values: a target must be filled even when there is
        // nothing to turn.
        for (int from : {0, 90})
            for (int to : {0, 90, 180, 270})
                QTest::addRow("format %d, %d -> %d", int(f), from, to) << int(f) << from << to;
    }
}

void TestFrameRotation::rotateIntoMatchesRotateTo()
{
    QFETCH(int, format);
    QFETCH(int, from);
    QFETCH(int, to);
    // Odd sizes that are not multiples of the tile size, rows padded differently.
    QImage source(77, 45, QImage::Format_RGB32);
    for (int y = 0; y < source.height(); ++y)
        for (int x = 0; x < source.width(); ++x)
            source.setPixel(x, y, qRgb(x * 3, y * 5, (x * y) & 0xff));
    // QImage pads rows to four bytes. In RGB888, 77 pixels take 231 bytes in a 232-byte row, while
    // the turned 45-pixel rows take 135 in 136, so source and target strides must be handled
    // separately.
    source = source.convertToFormat(QImage::Format(format));
    setImageFrameRotation(source, from);
    QImage target(5, 5, QImage::Format_RGB32); // wrong size and format: replaced
    QVERIFY(rotateFrameInto(source, to, target));
    const QImage expected = rotateFrameTo(source, to);
    QCOMPARE(target.format(), expected.format());
    QCOMPARE(target.size(), expected.size());
    QCOMPARE(target, expected);
    // The tag needs its own check because QImage's equality compares the picture, not its text
    // entries.
    QCOMPARE(imageFrameRotation(target), to);
}

void TestFrameRotation::rotateIntoReusesOnlyUnsharedBuffers()
{
    QImage source = numbered();
    QImage target;
    QVERIFY(rotateFrameInto(source, 90, target));
    // The address is read without detaching; target is the sole owner here, so a second turn of
    // the same size and format may write into the same buffer.
    const uchar* buffer = target.constBits();
    QVERIFY(rotateFrameInto(source, 90, target));
    QCOMPARE(target.constBits(), buffer); // recycled

    // The copy shares target's pixels, so the next turn has to take a new buffer. Writing in place
    // would change the picture consumer still holds.
    const QImage consumer = target; // someone still shows it
    QVERIFY(rotateFrameInto(source, 270, target));
    QVERIFY(target.constBits() != consumer.constBits());
    QCOMPARE(imageFrameRotation(consumer), 90);
    QCOMPARE(consumer, rotateFrameTo(source, 90));
    QVERIFY(!rotateFrameInto(QImage(), 90, target));
}

void TestFrameRotation::rotatePixelsMatchesRotateTo_data()
{
    QTest::addColumn<int>("format");
    QTest::addColumn<int>("padding");
    QTest::addColumn<int>("degrees");
    for (QImage::Format f : {QImage::Format_RGB32, QImage::Format_RGB888, QImage::Format_Grayscale8}) {
        // Zero padding matters as well: 77 RGB888 pixels then give a stride of 231, which is not a
        // multiple of four as QImage's own rows are.
        for (int padding : {0, 13})
            for (int degrees : {90, 180, 270, -90})
                QTest::addRow("format %d, padding %d, %d", int(f), padding, degrees) << int(f) << padding << degrees;
    }
}

void TestFrameRotation::rotatePixelsMatchesRotateTo()
{
    QFETCH(int, format);
    QFETCH(int, padding);
    QFETCH(int, degrees);
    // Caller-owned rows, `padding` bytes longer than the pixels (odd sizes, not tile multiples).
    QImage source(77, 45, QImage::Format_RGB32);
    for (int y = 0; y < source.height(); ++y)
        for (int x = 0; x < source.width(); ++x)
            source.setPixel(x, y, qRgb(x * 3, y * 5, (x * y) & 0xff));
    source = source.convertToFormat(QImage::Format(format));
    // The cast comes first so that the product is computed in qsizetype. For RGB888 it is 77 * 24
    // / 8 = 231 bytes.
    const qsizetype rowBytes = qsizetype(source.width()) * source.depth() / 8;
    const qsizetype stride = rowBytes + padding;
    // The filler makes the padding recognisable: if it were read as pixels, the comparison with
    // the expected image would fail.
    QByteArray bytes(stride * source.height(), char(0x5a));
    // Rows are copied one at a time because QImage's row length can differ from stride, and only
    // rowBytes of each row are pixels.
    for (int y = 0; y < source.height(); ++y)
        std::memcpy(bytes.data() + y * stride, source.constScanLine(y), size_t(rowBytes));

    QImage target(5, 5, QImage::Format_RGB32); // wrong size and format: replaced
    // Raw pixels carry no tag, so degrees is the turn itself. It matches rotateFrameTo below
    // because source is untagged and counts as rotation 0.
    QVERIFY(rotatePixelsInto(reinterpret_cast<const uchar*>(bytes.constData()), source.width(), source.height(),
                             stride, source.format(), degrees, target));
    QCOMPARE(target, rotateFrameTo(source, degrees));
    QCOMPARE(imageFrameRotation(target), normalizeFrameRotation(degrees));
}

void TestFrameRotation::rotatePixelsRefusesWhatItCannotTurn()
{
    const QByteArray bytes(4 * 4 * 4, char(1));
    const auto* pixels = reinterpret_cast<const uchar*>(bytes.constData());
    QImage target;
    // The accepted call sets the baseline: 4 pixels of 4 bytes need a stride of 16, and 4 rows
    // fill the 64 bytes. The refusals below depart from it, so each failure comes from the changed
    // arguments.
    QVERIFY(rotatePixelsInto(pixels, 4, 4, 16, QImage::Format_RGB32, 90, target));
    QVERIFY(!rotatePixelsInto(pixels, 4, 4, 16, QImage::Format_RGB32, 0, target));   // nothing to turn
    QVERIFY(!rotatePixelsInto(pixels, 4, 4, 16, QImage::Format_RGB32, 45, target));  // not a quarter turn
    QVERIFY(!rotatePixelsInto(pixels, 4, 4, 15, QImage::Format_RGB32, 90, target));  // rows overlap
    QVERIFY(!rotatePixelsInto(pixels, 0, 4, 16, QImage::Format_RGB32, 90, target));
    QVERIFY(!rotatePixelsInto(pixels, 4, 4, 4, QImage::Format_Indexed8, 90, target)); // needs a colour table
    // Mono is refused for raw rows, although rotateFrameInto accepts it for images.
    QVERIFY(!rotatePixelsInto(pixels, 4, 4, 16, QImage::Format_Mono, 90, target));
    QVERIFY(!rotatePixelsInto(nullptr, 4, 4, 16, QImage::Format_RGB32, 90, target));
}

void TestFrameRotation::nullStaysNull()
{
    QVERIFY(rotateFrameTo(QImage(), 90).isNull());
    QImage null;
    // A null image cannot hold a tag, so writing one has to be harmless and reading it back gives
    // 0.
    setImageFrameRotation(null, 90);
    QCOMPARE(imageFrameRotation(null), 0);
}

RZ_TEST_GUI_MAIN(TestFrameRotation)
#include "tst_FrameRotation.moc"
