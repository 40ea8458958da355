// The workspace's floating cards without a window: the empty state's texts with the camera
// permission, where the device popover and the recent-materials card open on a screen, and the
// thumbnails of the recent materials.

#include "views/workspace/DeviceStatusText.h"
#include "views/workspace/RecentThumbnail.h"
#include "views/workspace/WorkspaceGeometry.h"

#include <QtTest/QtTest>

// Feeds plain values to the functions behind the workspace's cards and compares what comes back:
// status texts, positions and widths, and painted images. A table-driven slot takes its rows from
// the slot of the same name ending in _data, and QtTest runs it once per row. Positions depend on
// an optional screen area, so std::optional<QRect> is declared as a metatype to travel through a
// test column and QFETCH. No slot leaves state behind for another, so their order does not matter.
Q_DECLARE_METATYPE(std::optional<QRect>)

namespace {

// Permissions from short codes: "C2" camera denied, "M3" microphone restricted, ...
QList<SystemPermissionInfo> permissions(const QString& codes)
{
    // "C2 M0" becomes a camera entry with state 2 and a microphone entry with state 0, in that
    // order. A first letter other than C counts as the microphone, and an empty string gives an
    // empty list, the case of a system that reports no permissions.
    QList<SystemPermissionInfo> list;
    for (const QString& code : codes.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
        SystemPermissionInfo info;
        info.kind = code.at(0) == QLatin1Char('C') ? SystemPermissionKind::Camera : SystemPermissionKind::Microphone;
        info.state = SystemPermissionState(code.mid(1).toInt());
        list << info;
    }
    return list;
}

// Stands for a text the function did not set. It keeps "leave the label alone" apart from "set it
// to an empty text", which the previewing rows expect as "".
const QString kKeep = QStringLiteral("<keep>");
const QString kSettingsHint =
    QStringLiteral("请在“设置 → 常规 → 系统权限”中查看摄像头权限；也可以打开设备诊断获取帮助。");

QColor pixel(const QImage& image, qreal x, qreal y)
{
    // Takes logical coordinates, so one position fits every ratio: (15, 18) reads pixel (30, 36)
    // of an image with ratio 2.
    const qreal ratio = image.devicePixelRatio();
    return image.pixelColor(int(x * ratio), int(y * ratio));
}

} // namespace

class TestWorkspaceCards : public QObject
{
    Q_OBJECT

private slots:
    void statusTexts_data()
    {
        // The status is a plain int so that rows can also hold values with no status behind them,
        // such as 9 and -1.
        QTest::addColumn<int>("status");
        QTest::addColumn<QString>("permissions");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("detail");
        QTest::newRow("previewing") << 0 << "C0 M0" << "" << "";
        // A running preview wins over the permission: both texts stay empty although the camera is
        // denied.
        QTest::newRow("previewing with a denied camera: no override") << 0 << "C2 M0" << "" << "";
        QTest::newRow("detecting") << 1 << "C0 M4" << "正在检测设备" << "请稍候，正在查找可用的视频展台";
        QTest::newRow("no device") << 2 << "" << "未检测到设备" << "请连接 Zorvi 视频展台，或检查 USB 连接";
        QTest::newRow("disconnected") << 3 << "C1" << "设备连接已中断" << "重新连接设备后将自动恢复实时预览";
        QTest::newRow("failed") << 4 << "C5"
                                << "无法启动预览" << "请重新选择设备或分辨率；若仍失败，请重新连接 USB";
        QTest::newRow("no device, camera restricted") << 2 << "C3 M0" << "摄像头访问受到系统限制" << kSettingsHint;
        QTest::newRow("detecting, camera denied") << 1 << "C2" << "需要摄像头访问权限" << kSettingsHint;
        QTest::newRow("a denied microphone changes nothing") << 2 << "C0 M2"
                                                             << "未检测到设备" << "请连接 Zorvi 视频展台，或检查 USB 连接";
        // Two camera entries, denied and then restricted: the text is that of state 3, so the
        // later entry replaces the earlier one.
        QTest::newRow("the last camera entry wins") << 3 << "C2 C3" << "摄像头访问受到系统限制" << kSettingsHint;
        QTest::newRow("unknown status keeps the labels") << 9 << "C0" << kKeep << kKeep;
        // The permission text does not depend on a known status: -1 alone would keep the labels,
        // but the denied camera still sets both.
        QTest::newRow("unknown status still takes the override") << -1 << "C2" << "需要摄像头访问权限" << kSettingsHint;
    }
    void statusTexts()
    {
        QFETCH(int, status);
        QFETCH(QString, permissions);
        // The fetched string hides the helper of the same name, hence the leading :: on the call.
        const DeviceStatusText texts = deviceStatusText(DeviceStatus(status), ::permissions(permissions));
        QTEST(texts.status.value_or(kKeep), "title");
        QTEST(texts.detail.value_or(kKeep), "detail");
    }

    void cameraPopoverPosition_data()
    {
        QTest::addColumn<QPoint>("entry");
        QTest::addColumn<std::optional<QRect>>("area");
        QTest::addColumn<QPoint>("position");
        const std::optional<QRect> screen = QRect(0, 0, 1920, 1040);
        // Popover 292 x 300 under an entry 64 high.
        QTest::newRow("8 px under the entry") << QPoint(16, 100) << screen << QPoint(16, 172);
        // The right edge is 1920, so x = 1920 - 292 - 8 = 1620.
        QTest::newRow("near the right edge ends 8 px inside") << QPoint(1800, 100) << screen << QPoint(1620, 172);
        QTest::newRow("left of the area starts 8 px inside") << QPoint(-50, 100) << screen << QPoint(8, 172);
        // Below, the popover would span 872 to 1172, past the limit of 1040 - 8 = 1032. Above the
        // entry it starts at 800 - 8 - 300 = 492.
        QTest::newRow("near the bottom opens above") << QPoint(16, 800) << screen << QPoint(16, 492);
        // The boundary case: 660 + 64 + 8 = 732, and 732 + 300 = 1032 is exactly the limit, so it
        // still opens below.
        QTest::newRow("just fits below") << QPoint(16, 660) << screen << QPoint(16, 732);
        // Below ends at 472 with a limit of 242, and above would start at -208, so the top margin
        // decides.
        QTest::newRow("too short for either: 8 px under the top")
            << QPoint(16, 100) << std::optional<QRect>(QRect(0, 0, 1920, 250)) << QPoint(16, 8);
        QTest::newRow("second screen with its own origin")
            << QPoint(1930, 20) << std::optional<QRect>(QRect(1920, 0, 1280, 1024)) << QPoint(1930, 92);
        // Without an area nothing is clamped: y is just 5000 + 64 + 8.
        QTest::newRow("no screen: as proposed") << QPoint(5000, 5000) << std::optional<QRect>() << QPoint(5000, 5072);
    }
    void cameraPopoverPosition()
    {
        QFETCH(QPoint, entry);
        QFETCH(std::optional<QRect>, area);
        QTEST(WorkspaceGeometry::cameraPopoverPosition(entry, 64, QSize(292, 300), area), "position");
    }

    void recentCardPosition_data()
    {
        QTest::addColumn<QPoint>("button");
        QTest::addColumn<QSize>("card");
        QTest::addColumn<std::optional<QRect>>("area");
        QTest::addColumn<QPoint>("position");
        const std::optional<QRect> screen = QRect(0, 0, 1920, 1040);
        QTest::newRow("8 px above the button") << QPoint(16, 980) << QSize(330, 400) << screen << QPoint(16, 572);
        // Above the button the card would start at 100 - 400 - 8 = -308, so it is held at the top
        // margin, even though it then covers the button.
        QTest::newRow("near the top: pushed down to 8 px under it")
            << QPoint(16, 100) << QSize(330, 400) << screen << QPoint(16, 8);
        QTest::newRow("near the right edge") << QPoint(1700, 980) << QSize(330, 400) << screen << QPoint(1582, 572);
        QTest::newRow("taller than the screen") << QPoint(16, 200) << QSize(330, 400)
                                                << std::optional<QRect>(QRect(0, 0, 1920, 300)) << QPoint(16, 8);
        // Keeping the right margin would need x = 1920 - 2000 - 8 = -88. The left margin wins, so
        // the card starts on the screen and runs out at the right.
        QTest::newRow("wider than the screen") << QPoint(16, 980) << QSize(2000, 400) << screen << QPoint(8, 572);
        QTest::newRow("no screen") << QPoint(16, 100) << QSize(330, 400) << std::optional<QRect>() << QPoint(16, -308);
    }
    void recentCardPosition()
    {
        QFETCH(QPoint, button);
        QFETCH(QSize, card);
        QFETCH(std::optional<QRect>, area);
        QTEST(WorkspaceGeometry::recentCardPosition(button, card, area), "position");
    }

    void recentCardWidths()
    {
        // 6 px panel margins and 16 px layout margins on each side.
        QCOMPARE(WorkspaceGeometry::recentCardWidth(44, 200), 330);
        // 286 + 44 is exactly the minimum width of 330. A narrower text keeps 330, and a wider one
        // makes the card grow, as 300 + 44 = 344 below.
        QCOMPARE(WorkspaceGeometry::recentCardWidth(44, 286), 330);
        QCOMPARE(WorkspaceGeometry::recentCardWidth(44, 300), 344);
        // The text gets the card's width less the margins and a further 64 px: 330 - 44 - 64 =
        // 222.
        QCOMPARE(WorkspaceGeometry::recentItemTextWidth(330, 44), 222);
        QCOMPARE(WorkspaceGeometry::recentItemTextWidth(344, 44), 236);
    }

    void thumbnailOfNothing()
    {
        // No picture and no video gives a null image. With the video flag set, the same null
        // picture yields a drawn glyph instead.
        QVERIFY(paintRecentThumbnail(QImage(), false, Qt::gray, Qt::black, 1.0).isNull());
    }

    void thumbnailSizeFollowsTheRatio_data()
    {
        QTest::addColumn<qreal>("ratio");
        QTest::addColumn<QSize>("pixels");
        QTest::addColumn<qreal>("imageRatio");
        QTest::newRow("1") << 1.0 << QSize(40, 36) << 1.0;
        QTest::newRow("1.5") << 1.5 << QSize(60, 54) << 1.5;
        QTest::newRow("1.25 rounds up") << 1.25 << QSize(50, 45) << 1.25;
        QTest::newRow("2") << 2.0 << QSize(80, 72) << 2.0;
        // The ratio has a floor of 1: 0.5 still paints 40 x 36 pixels, and the image reports 1.0,
        // not 0.5.
        QTest::newRow("below 1 counts as 1") << 0.5 << QSize(40, 36) << 1.0;
    }
    void thumbnailSizeFollowsTheRatio()
    {
        QFETCH(qreal, ratio);
        QImage source(10, 10, QImage::Format_RGB32);
        source.fill(Qt::red);
        // Covers both ways of painting, a scaled picture and the glyph drawn for a video without
        // one, which must agree in size, ratio and format.
        for (bool video : {false, true}) {
            const QImage image = paintRecentThumbnail(video ? QImage() : source, video, Qt::gray, Qt::black, ratio);
            QTEST(image.size(), "pixels");
            QTEST(image.devicePixelRatio(), "imageRatio");
            QCOMPARE(image.format(), QImage::Format_ARGB32_Premultiplied);
        }
    }

    // A video without a picture: the camera glyph in the foreground colour on a card.
    void videoWithoutPicture()
    {
        const QColor card(0x2B, 0x34, 0x3C);
        const QColor glyph(0xE9, 0xF0, 0xF2);
        for (qreal ratio : {1.0, 2.0}) {
            const QImage image = paintRecentThumbnail(QImage(), true, card, glyph, ratio);
            QCOMPARE(pixel(image, 20, 3), card);
            QCOMPARE(pixel(image, 15, 18), glyph);      // the body
            QCOMPARE(pixel(image, 32, 18), glyph);      // the lens
            QCOMPARE(pixel(image, 26, 18), card);       // the gap between them
            QCOMPARE(pixel(image, 0, 0).alpha(), 0);    // rounded corner
        }
    }

    // The picture keeps its aspect, centred; a video gets the dark badge with a white triangle.
    void pictureFitsCentred()
    {
        // 400 x 100 shrinks by ten to 40 x 10 and sits at y = (36 - 10) / 2 = 13. The rows above
        // and below stay transparent; the grey passed as card colour must not show behind a
        // picture.
        QImage wide(400, 100, QImage::Format_RGB32);
        wide.fill(Qt::red);
        const QImage photo = paintRecentThumbnail(wide, false, Qt::gray, Qt::black, 1.0);
        QCOMPARE(pixel(photo, 20, 18), QColor(Qt::red));
        QCOMPARE(pixel(photo, 1, 14), QColor(Qt::red));  // full width: 40 x 10 at y 13
        QCOMPARE(pixel(photo, 20, 5).alpha(), 0);
        QCOMPARE(pixel(photo, 20, 30).alpha(), 0);

        // Ratio 2 puts the left edge, x = (40 - 9) / 2 = 15.5, on the whole pixel 31, so the
        // columns read here are clear of any blended edge.
        QImage tall(100, 400, QImage::Format_RGB32);
        tall.fill(Qt::blue);
        const QImage portrait = paintRecentThumbnail(tall, false, Qt::gray, Qt::black, 2.0);
        QCOMPARE(pixel(portrait, 20, 1), QColor(Qt::blue)); // full height: 9 x 36 at x 15.5
        QCOMPARE(pixel(portrait, 5, 18).alpha(), 0);
        QCOMPARE(pixel(portrait, 35, 18).alpha(), 0);

        // The 4:3 frame scales to 40 x 30 at y 3, so row 18 crosses picture, disc and triangle.
        QImage frame(160, 120, QImage::Format_RGB32);
        frame.fill(Qt::green);
        const QImage video = paintRecentThumbnail(frame, true, Qt::gray, Qt::black, 1.0);
        QCOMPARE(pixel(video, 20, 18), QColor(Qt::white));            // the triangle
        const QColor badge = pixel(video, 11, 18);                    // the disc left of it
        QCOMPARE(badge.alpha(), 255);
        // The disc darkens the picture's pure green from 255 to below 100, while red stays near
        // zero, which a lighter disc would raise.
        QVERIFY2(badge.green() < 100 && badge.red() < 10, qPrintable(badge.name()));
        QCOMPARE(pixel(video, 36, 18), QColor(Qt::green));            // outside the badge
    }
};

QTEST_MAIN(TestWorkspaceCards)
#include "tst_WorkspaceCards.moc"
