// V4L2 capture formats turned into BGRX, and V4L2 controls turned into camera properties,
// through the SDK's device-free test entry points.

#include "SdkTestSupport.h"

#include "RzTestEnv.h"

#include <QBuffer>
#include <QImage>
#include <QtTest/QtTest>

#include <linux/videodev2.h>

namespace {
// One colour as three 8-bit samples. The tests write its parts straight into source buffers in the
// byte order of each pixel format.
struct Yuv
{
    uint8_t y, u, v;
};

// BT.601 limited-range reference colours.
const Yuv kWhite{235, 128, 128};
// Black and white share the neutral chroma 128, so only luma tells them apart. A converter that
// took luma as full range would leave black near 16 and white near 235, both outside the tolerance
// of 6 used below.
const Yuv kBlack{16, 128, 128};
const Yuv kRed{81, 90, 240};

// Reads one pixel stored as B, G, R, X bytes and puts the fourth byte into alpha so that near()
// can check it. The stride is in bytes: with 64, pixel (13, 1) starts at 64 + 52 = 116.
// Coordinates are not checked, so callers must stay inside the buffer.
QRgb bgrxAt(const std::vector<uint8_t>& dst, int stride, int x, int y)
{
    const uint8_t* p = dst.data() + size_t(y) * stride + size_t(x) * 4;
    return qRgba(p[2], p[1], p[0], p[3]);
}

// The tolerance is inclusive and applies to each colour channel by itself, but alpha must be
// exactly 255. As the destination buffers start zeroed, a pixel that was never written fails even
// where black is expected.
bool near(QRgb got, QRgb want, int tolerance)
{
    return qAbs(qRed(got) - qRed(want)) <= tolerance && qAbs(qGreen(got) - qGreen(want)) <= tolerance
           && qAbs(qBlue(got) - qBlue(want)) <= tolerance && qAlpha(got) == 255;
}
} // namespace

// Qt Test runs each private slot as a test. A slot ending in _data runs first and fills a table,
// and the slot of the same name without the suffix then runs once per row.
class TestSdkV4l2Formats : public QObject
{
    Q_OBJECT

private slots:
    void yuvFormats_data()
    {
        // A stride of 0 stands for rows without padding. The padded rows are twice as long as
        // needed: 64 bytes for a 32-byte YUYV row, 32 bytes for a 16-byte NV12 luma row.
        QTest::addColumn<uint>("fourcc");
        QTest::addColumn<int>("stride");
        QTest::addRow("YUYV packed") << uint(V4L2_PIX_FMT_YUYV) << 0;
        QTest::addRow("YUYV padded rows") << uint(V4L2_PIX_FMT_YUYV) << 64;
        QTest::addRow("NV12 packed") << uint(V4L2_PIX_FMT_NV12) << 0;
        QTest::addRow("NV12 padded rows") << uint(V4L2_PIX_FMT_NV12) << 32;
    }

    // A 16 x 4 picture: left half white, right half red, bottom row black.
    void yuvFormats()
    {
        QFETCH(uint, fourcc);
        QFETCH(int, stride);
        const int w = 16, h = 4;
        // The white and red halves meet at x = 8, an even column, so both pixels of a chroma pair
        // have the same colour and no pair mixes the two.
        auto colour = [&](int x, int y) { return y == h - 1 ? kBlack : (x < w / 2 ? kWhite : kRed); };
        std::vector<uint8_t> src;
        if (fourcc == V4L2_PIX_FMT_YUYV) {
            const int s = stride ? stride : w * 2;
            // Padding bytes stay 0, so a converter that ignored the stride would read them as
            // picture data.
            src.assign(size_t(s) * h, 0);
            for (int y = 0; y < h; ++y)
                for (int x = 0; x < w; x += 2) {
                    // Four bytes carry two pixels, as Y0 U Y1 V. Pixel x therefore starts at byte
                    // 2x, and x moves in steps of two.
                    uint8_t* p = src.data() + size_t(y) * s + size_t(x) * 2;
                    const Yuv c = colour(x, y);
                    p[0] = c.y;
                    p[1] = c.u;
                    // The right pixel has a luma of its own, while the chroma on both sides of it
                    // comes from the left pixel and serves the pair.
                    p[2] = colour(x + 1, y).y;
                    p[3] = c.v;
                }
        } else {
            const int s = stride ? stride : w;
            // Luma takes s * h bytes and the interleaved chroma half as much again: 16 * 4 * 3 / 2
            // = 96 bytes packed, 192 with 32-byte rows.
            src.assign(size_t(s) * h * 3 / 2, 0);
            for (int y = 0; y < h; ++y)
                for (int x = 0; x < w; ++x)
                    src[size_t(y) * s + x] = colour(x, y).y;
            // The chroma plane follows the last luma row, padding included, and uses the same row
            // length as the luma plane.
            uint8_t* uv = src.data() + size_t(s) * h;
            // Chroma of the top 2 rows follows the top colours; the bottom pair mixes with
            // black only in luma, as the chroma of black is neutral anyway.
            for (int y = 0; y < h / 2; ++y)
                for (int x = 0; x < w; x += 2) {
                    // Chroma row y serves luma rows 2y and 2y + 1, so chroma row 1 takes its
                    // colour from luma row 2, which is still white and red.
                    const Yuv c = colour(x, y * 2);
                    uv[size_t(y) * s + x] = c.u;
                    uv[size_t(y) * s + x + 1] = c.v;
                }
        }
        std::vector<uint8_t> dst(size_t(w) * 4 * h, 0);
        QCOMPARE(qxsdk_test_convert_v4l2_frame(fourcc, src.data(), int(src.size()), w, h, stride,
                                               dst.data(), w * 4),
                 QXSDK_OK);
        // The sample points keep clear of the colour edge at x = 8. Red gets a wider tolerance
        // than white and black because its chroma also goes through the rounded conversion.
        QVERIFY(near(bgrxAt(dst, w * 4, 2, 0), qRgb(255, 255, 255), 6));
        QVERIFY(near(bgrxAt(dst, w * 4, 13, 1), qRgb(255, 0, 0), 12));
        // Black is read in the left half, where NV12 row 3 shares the neutral chroma of the white
        // row above it. In the right half it shares the chroma of red.
        QVERIFY(near(bgrxAt(dst, w * 4, 2, 3), qRgb(0, 0, 0), 6));

        // One byte short of a frame is a broken frame.
        QCOMPARE(qxsdk_test_convert_v4l2_frame(fourcc, src.data(), int(src.size()) - 1 - (stride ? stride : 0),
                                               w, h, stride, dst.data(), w * 4),
                 QXSDK_ERR_STREAM);
    }

    void mjpeg()
    {
        QImage picture(64, 32, QImage::Format_RGB32);
        picture.fill(Qt::white);
        // The right half turns blue from x = 32, a multiple of 16, so no JPEG block straddles the
        // edge and the colours at the sample points stay close to the originals.
        for (int y = 0; y < 32; ++y)
            for (int x = 32; x < 64; ++x)
                picture.setPixel(x, y, qRgb(0, 0, 255));
        QByteArray jpeg;
        QBuffer buffer(&jpeg);
        buffer.open(QIODevice::WriteOnly);
        // Saving fails here if Qt has no JPEG writer available, before the converter is blamed for
        // it.
        QVERIFY(picture.save(&buffer, "JPG", 95));

        // Rows wider than the picture, to check the destination stride.
        const int stride = 64 * 4 + 16;
        std::vector<uint8_t> dst(size_t(stride) * 32, 0);
        QCOMPARE(qxsdk_test_convert_v4l2_frame(V4L2_PIX_FMT_MJPEG,
                                               reinterpret_cast<const uint8_t*>(jpeg.constData()),
                                               int(jpeg.size()), 64, 32, 0, dst.data(), stride),
                 QXSDK_OK);
        QVERIFY(near(bgrxAt(dst, stride, 8, 16), qRgb(255, 255, 255), 8));
        QVERIFY(near(bgrxAt(dst, stride, 56, 16), qRgb(0, 0, 255), 10));

        // A size other than the stream's, a damaged frame and an empty one are refused.
        QCOMPARE(qxsdk_test_convert_v4l2_frame(V4L2_PIX_FMT_MJPEG,
                                               reinterpret_cast<const uint8_t*>(jpeg.constData()),
                                               int(jpeg.size()), 32, 32, 0, dst.data(), stride),
                 QXSDK_ERR_STREAM);
        // The first 20 bytes are genuine, so a look at the start of the frame alone would not
        // reveal the damage. The filler holds no 0xFF and therefore no further marker.
        QByteArray damaged = jpeg.left(20) + QByteArray(200, '\x11');
        QCOMPARE(qxsdk_test_convert_v4l2_frame(V4L2_PIX_FMT_MJPEG,
                                               reinterpret_cast<const uint8_t*>(damaged.constData()),
                                               int(damaged.size()), 64, 32, 0, dst.data(), stride),
                 QXSDK_ERR_STREAM);
        // The pointer is valid and only the length is 0. That counts as a broken frame, whereas a
        // null pointer is an invalid argument, as unusableInput() checks.
        QCOMPARE(qxsdk_test_convert_v4l2_frame(V4L2_PIX_FMT_MJPEG,
                                               reinterpret_cast<const uint8_t*>(jpeg.constData()), 0,
                                               64, 32, 0, dst.data(), stride),
                 QXSDK_ERR_STREAM);
    }

    // Frames cut short in transfer are dropped instead of shown with grey lower rows; padding
    // after the end marker and stray bytes between segments are what cameras really send.
    void mjpegCutOrPadded_data()
    {
        QImage picture(64, 64, QImage::Format_RGB32);
        picture.fill(Qt::red);
        QByteArray jpeg;
        QBuffer buffer(&jpeg);
        buffer.open(QIODevice::WriteOnly);
        picture.save(&buffer, "JPG", 90);
        // FF DA is the start-of-scan marker. The bytes before it are header segments, so this
        // offset is a segment boundary where stray bytes can be put in.
        const int scan = int(jpeg.indexOf("\xFF\xDA"));
        // Keeps the first six tenths of the bytes, which surely loses the end marker at the tail.
        const QByteArray cut = jpeg.left(jpeg.size() * 6 / 10);

        QTest::addColumn<QByteArray>("frame");
        QTest::addColumn<int>("result");
        QTest::newRow("whole") << jpeg << QXSDK_OK;
        // The padding is built with an explicit length, since a string literal of zeros would end
        // at its first byte.
        QTest::newRow("zero padding after the end") << jpeg + QByteArray(300, '\0') << QXSDK_OK;
        QTest::newRow("stray bytes before a marker") << jpeg.left(scan) + "\x12\x34\x56" + jpeg.mid(scan) << QXSDK_OK;
        QTest::newRow("cut at 60 %") << cut << QXSDK_ERR_STREAM;
        QTest::newRow("cut at 60 %, zero padded") << cut + QByteArray(300, '\0') << QXSDK_ERR_STREAM;
        // FF D9 is the end marker. This row shows that finding one at the tail is not enough to
        // accept a frame whose data is incomplete.
        QTest::newRow("cut at 60 %, end marker added") << cut + "\xFF\xD9" << QXSDK_ERR_STREAM;
    }
    void mjpegCutOrPadded()
    {
        QFETCH(QByteArray, frame);
        QFETCH(int, result);
        // Only the result code is compared here. The decoded colours are checked in mjpeg().
        std::vector<uint8_t> dst(size_t(64) * 64 * 4, 0);
        QCOMPARE(qxsdk_test_convert_v4l2_frame(V4L2_PIX_FMT_MJPEG, reinterpret_cast<const uint8_t*>(frame.constData()),
                                               int(frame.size()), 64, 64, 0, dst.data(), 64 * 4),
                 result);
    }

    void packedRgbAndGrey_data()
    {
        QTest::addColumn<uint>("fourcc");
        QTest::addColumn<QByteArray>("pixel");
        QTest::addColumn<uint>("expected");
        // The same three bytes go in for BGR3 and RGB3, so mixing up the two orders shows at once.
        // The expected value is laid out as 0xAARRGGBB: bytes 10 20 30 read as B, G, R give
        // ff302010. Grey repeats its one byte in all three channels.
        QTest::addRow("BGR3") << uint(V4L2_PIX_FMT_BGR24) << QByteArray("\x10\x20\x30", 3) << 0xff302010u;
        QTest::addRow("RGB3") << uint(V4L2_PIX_FMT_RGB24) << QByteArray("\x10\x20\x30", 3) << 0xff102030u;
        QTest::addRow("GREY") << uint(V4L2_PIX_FMT_GREY) << QByteArray("\x7f", 1) << 0xff7f7f7fu;
    }

    void packedRgbAndGrey()
    {
        QFETCH(uint, fourcc);
        QFETCH(QByteArray, pixel);
        QFETCH(uint, expected);
        // Eight equal pixels make a picture of 4 x 2 without row padding.
        const QByteArray src = pixel.repeated(4 * 2);
        std::vector<uint8_t> dst(4 * 4 * 2, 0);
        QCOMPARE(qxsdk_test_convert_v4l2_frame(fourcc, reinterpret_cast<const uint8_t*>(src.constData()),
                                               int(src.size()), 4, 2, 0, dst.data(), 16),
                 QXSDK_OK);
        // Pixel (3, 1) is the last four bytes of the 32-byte destination, so the conversion has to
        // reach the end of the last row. The match is exact because these formats need no colour
        // arithmetic.
        QCOMPARE(uint(bgrxAt(dst, 16, 3, 1)), expected);
    }

    void unusableInput()
    {
        // 64 bytes are more than the 32 a 4 x 4 YUYV frame needs and just enough for its BGRX
        // output, so each call below is refused for the one argument that is wrong.
        std::vector<uint8_t> src(64, 0), dst(64, 0);
        QCOMPARE(qxsdk_test_convert_v4l2_frame(V4L2_PIX_FMT_H264, src.data(), 64, 4, 4, 0, dst.data(), 16),
                 QXSDK_ERR_UNSUPPORTED);
        QCOMPARE(qxsdk_test_convert_v4l2_frame(V4L2_PIX_FMT_YUYV, nullptr, 64, 4, 4, 0, dst.data(), 16),
                 QXSDK_ERR_INVALID_ARGUMENT);
        // A destination row of 4 pixels needs 16 bytes, and 8 are offered.
        QCOMPARE(qxsdk_test_convert_v4l2_frame(V4L2_PIX_FMT_YUYV, src.data(), 64, 4, 4, 0, dst.data(), 8),
                 QXSDK_ERR_INVALID_ARGUMENT);
        QCOMPARE(qxsdk_test_convert_v4l2_frame(V4L2_PIX_FMT_YUYV, src.data(), 64, 4, 4, 4, dst.data(), 16),
                 QXSDK_ERR_INVALID_ARGUMENT); // a stride shorter than a row
    }

    void controlsBecomeProperties_data()
    {
        // The first six columns describe the V4L2 control and the others the expected outcome.
        // Rows that expect an error fill the property columns with zeros, which are not compared.
        QTest::addColumn<uint>("cid");
        QTest::addColumn<int>("type");
        QTest::addColumn<int>("minimum");
        QTest::addColumn<int>("maximum");
        QTest::addColumn<int>("defaultValue");
        QTest::addColumn<uint>("flags");
        QTest::addColumn<int>("result");
        QTest::addColumn<int>("id");
        QTest::addColumn<int>("propertyType");
        QTest::addColumn<double>("propertyMax");
        QTest::addColumn<double>("propertyDefault");
        QTest::addColumn<uint>("propertyFlags");

        const uint rw = QXSDK_PROPERTY_FLAG_READABLE | QXSDK_PROPERTY_FLAG_WRITABLE;
        QTest::addRow("brightness") << uint(V4L2_CID_BRIGHTNESS) << int(V4L2_CTRL_TYPE_INTEGER)
                                    << -64 << 64 << 0 << 0u << QXSDK_OK << int(QXSDK_PROP_BRIGHTNESS)
                                    << QXSDK_PROPERTY_TYPE_RANGE << 64.0 << 0.0 << rw;
        // Mode properties count the other way round from the V4L2 switches: 0 is automatic and 1
        // is manual. Autofocus on by default (1) therefore becomes a property default of 0.
        QTest::addRow("focus auto on") << uint(V4L2_CID_FOCUS_AUTO) << int(V4L2_CTRL_TYPE_BOOLEAN)
                                       << 0 << 1 << 1 << 0u << QXSDK_OK << int(QXSDK_PROP_FOCUS_MODE)
                                       << QXSDK_PROPERTY_TYPE_MENU << 1.0 << 0.0 << rw;
        QTest::addRow("white balance manual") << uint(V4L2_CID_AUTO_WHITE_BALANCE)
                                              << int(V4L2_CTRL_TYPE_BOOLEAN) << 0 << 1 << 0 << 0u
                                              << QXSDK_OK << int(QXSDK_PROP_WHITE_BALANCE_MODE)
                                              << QXSDK_PROPERTY_TYPE_MENU << 1.0 << 1.0 << rw;
        // The four exposure entries 0 to 3 shrink to two modes, so the maximum 3 becomes 1 and the
        // default 3, aperture priority, becomes 0, automatic.
        QTest::addRow("exposure aperture priority")
            << uint(V4L2_CID_EXPOSURE_AUTO) << int(V4L2_CTRL_TYPE_MENU) << 0 << 3 << 3 << 0u
            << QXSDK_OK << int(QXSDK_PROP_EXPOSURE_MODE) << QXSDK_PROPERTY_TYPE_MENU << 1.0 << 0.0 << rw;
        // The driver's last entry, 3 for automatic, is not offered: the property ends at 2, while
        // the default 1 keeps its value.
        QTest::addRow("power line with auto") << uint(V4L2_CID_POWER_LINE_FREQUENCY)
                                              << int(V4L2_CTRL_TYPE_MENU) << 0 << 3 << 1 << 0u
                                              << QXSDK_OK << int(QXSDK_PROP_POWER_FREQUENCY)
                                              << QXSDK_PROPERTY_TYPE_MENU << 2.0 << 1.0 << rw;
        // The read-only flag changes both the property type and the access flags, yet the maximum
        // and the default are still reported.
        QTest::addRow("read-only gain") << uint(V4L2_CID_GAIN) << int(V4L2_CTRL_TYPE_INTEGER) << 0
                                        << 255 << 10 << uint(V4L2_CTRL_FLAG_READ_ONLY) << QXSDK_OK
                                        << int(QXSDK_PROP_GAIN) << QXSDK_PROPERTY_TYPE_READ_ONLY
                                        << 255.0 << 10.0 << uint(QXSDK_PROPERTY_FLAG_READABLE);
        QTest::addRow("disabled") << uint(V4L2_CID_CONTRAST) << int(V4L2_CTRL_TYPE_INTEGER) << 0
                                  << 10 << 5 << uint(V4L2_CTRL_FLAG_DISABLED)
                                  << QXSDK_ERR_UNSUPPORTED << 0 << 0 << 0.0 << 0.0 << 0u;
        QTest::addRow("unmapped") << uint(V4L2_CID_ROTATE) << int(V4L2_CTRL_TYPE_INTEGER) << 0
                                  << 270 << 0 << 0u << QXSDK_ERR_UNSUPPORTED << 0 << 0 << 0.0 << 0.0 << 0u;
        // Hue is given a string type here, so the refusal comes from the type and not from a
        // missing range.
        QTest::addRow("string control") << uint(V4L2_CID_HUE) << int(V4L2_CTRL_TYPE_STRING) << 0
                                        << 10 << 0 << 0u << QXSDK_ERR_UNSUPPORTED << 0 << 0 << 0.0
                                        << 0.0 << 0u;
    }

    void controlsBecomeProperties()
    {
        QFETCH(uint, cid);
        QFETCH(int, type);
        QFETCH(int, minimum);
        QFETCH(int, maximum);
        QFETCH(int, defaultValue);
        QFETCH(uint, flags);
        QFETCH(int, result);
        qxsdk_property_info info{};
        QCOMPARE(qxsdk_test_describe_v4l2_control(cid, type, minimum, maximum, 1, defaultValue,
                                                  flags, &info),
                 result);
        // A refused control has no description to compare, so the remaining columns are skipped.
        if (result != QXSDK_OK)
            return;
        QTEST(info.id, "id");
        QTEST(info.type, "propertyType");
        QTEST(info.max_value, "propertyMax");
        QTEST(info.default_value, "propertyDefault");
        // QTEST needs the value and the column to have the same type, hence the cast to uint.
        QTEST(uint(info.flags), "propertyFlags");
    }

    void modeValuesBothWays()
    {
        uint32_t cid = 0;
        // Starts at -1 so that the 0 expected from the first call cannot be there by accident.
        int32_t value = -1;
        QCOMPARE(qxsdk_test_property_to_v4l2_value(QXSDK_PROP_FOCUS_MODE, 1, &cid, &value), QXSDK_OK);
        QCOMPARE(cid, uint32_t(V4L2_CID_FOCUS_AUTO));
        QCOMPARE(value, 0); // manual focus switches autofocus off
        QCOMPARE(qxsdk_test_property_to_v4l2_value(QXSDK_PROP_EXPOSURE_MODE, 1, &cid, &value), QXSDK_OK);
        QCOMPARE(value, int32_t(V4L2_EXPOSURE_MANUAL));
        // Automatic is written as aperture priority, not as V4L2_EXPOSURE_AUTO. Reading accepts
        // both as 0, so the two directions are not exact inverses.
        QCOMPARE(qxsdk_test_property_to_v4l2_value(QXSDK_PROP_EXPOSURE_MODE, 0, &cid, &value), QXSDK_OK);
        QCOMPARE(value, int32_t(V4L2_EXPOSURE_APERTURE_PRIORITY));
        // Fractions are rounded to the nearest integer; cutting them off would give -12.
        QCOMPARE(qxsdk_test_property_to_v4l2_value(QXSDK_PROP_BRIGHTNESS, -12.6, &cid, &value), QXSDK_OK);
        QCOMPARE(value, -13);
        QCOMPARE(qxsdk_test_property_to_v4l2_value(QXSDK_PROP_BATTERY, 1, &cid, &value),
                 QXSDK_ERR_UNSUPPORTED);

        double property = -1;
        // Shutter priority reads as manual (1), but writing 1 back selects V4L2_EXPOSURE_MANUAL,
        // as checked above.
        QCOMPARE(qxsdk_test_v4l2_to_property_value(V4L2_CID_EXPOSURE_AUTO, V4L2_EXPOSURE_SHUTTER_PRIORITY,
                                                   &property),
                 QXSDK_OK);
        QCOMPARE(property, 1.0);
        QCOMPARE(qxsdk_test_v4l2_to_property_value(V4L2_CID_EXPOSURE_AUTO, V4L2_EXPOSURE_AUTO, &property),
                 QXSDK_OK);
        QCOMPARE(property, 0.0);
        QCOMPARE(qxsdk_test_v4l2_to_property_value(V4L2_CID_AUTO_WHITE_BALANCE, 0, &property), QXSDK_OK);
        QCOMPARE(property, 1.0);
        // A plain number such as the colour temperature passes through unchanged, unlike the
        // modes.
        QCOMPARE(qxsdk_test_v4l2_to_property_value(V4L2_CID_WHITE_BALANCE_TEMPERATURE, 5600, &property),
                 QXSDK_OK);
        QCOMPARE(property, 5600.0);
    }
};

RZ_TEST_CORE_MAIN(TestSdkV4l2Formats)
#include "tst_sdk_v4l2_formats.moc"
