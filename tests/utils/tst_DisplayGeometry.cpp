/*
 * Checks two pure geometry helpers against tables of sizes and rectangles. Qt Test runs each check
 * once per row of the matching function ending in _data, and the fetch names must equal the column
 * names. The rows cover ordinary fits as well as empty, negative and oversized input.
 */
#include "utils/DisplayGeometry.h"

#include <QtTest/QtTest>

class TestDisplayGeometry : public QObject
{
    Q_OBJECT

private slots:
    void adaptiveMinimumSize_data()
    {
        QTest::addColumn<QSize>("preferred");
        QTest::addColumn<QSize>("available");
        QTest::addColumn<QSize>("expected");
        QTest::newRow("screen larger") << QSize(1280, 720) << QSize(1440, 800) << QSize(1280, 720);
        QTest::newRow("screen smaller") << QSize(1280, 720) << QSize(1024, 700) << QSize(1024, 700);
        QTest::newRow("each side separately") << QSize(1280, 720) << QSize(1000, 900) << QSize(1000, 720);
        QTest::newRow("invalid available") << QSize(1280, 720) << QSize(-1, -1) << QSize(1280, 720);
        // One negative side voids the whole available size: the width stays 1280 although 800 is
        // smaller.
        QTest::newRow("negative available height") << QSize(1280, 720) << QSize(800, -5) << QSize(1280, 720);
        QTest::newRow("negative preferred") << QSize(-1, 720) << QSize(800, 600) << QSize(-1, 720);
        QTest::newRow("empty available") << QSize(1280, 720) << QSize(0, 0) << QSize(0, 0);
    }
    void adaptiveMinimumSize()
    {
        QFETCH(QSize, preferred);
        QFETCH(QSize, available);
        QFETCH(QSize, expected);
        QCOMPARE(DisplayGeometry::adaptiveMinimumSize(preferred, available), expected);
    }

    void centeredRect_data()
    {
        QTest::addColumn<QSize>("size");
        QTest::addColumn<QRect>("area");
        QTest::addColumn<int>("margin");
        QTest::addColumn<QRect>("expected");
        const QRect area(0, 0, 1000, 600);
        QTest::newRow("fits") << QSize(500, 300) << area << 8 << QRect(250, 150, 500, 300);
        // The width is cut to 1000 - 2 * 8 = 984 and starts at the margin, while the height still
        // centres at (600 - 300) / 2 = 150.
        QTest::newRow("too wide") << QSize(2000, 300) << area << 8 << QRect(8, 150, 984, 300);
        QTest::newRow("too tall") << QSize(500, 900) << area << 8 << QRect(250, 8, 500, 584);
        // (1000 - 501) / 2 is 249.5, so the left gap is 249 and the right gap 250.
        QTest::newRow("odd remainder goes right and down") << QSize(501, 301) << area << 0
                                                            << QRect(249, 149, 501, 301);
        // Twice 400 exceeds the height of 600, and the expected result is the plain centred
        // rectangle, as if no margin were given.
        QTest::newRow("margin over half the area") << QSize(500, 300) << area << 400 << QRect(250, 150, 500, 300);
        QTest::newRow("negative margin is none") << QSize(2000, 2000) << area << -20 << area;
        // The area's origin is added: 1920 + 450 = 2370 and 40 + 250 = 290.
        QTest::newRow("offset area") << QSize(100, 100) << QRect(1920, 40, 1000, 600) << 8
                                     << QRect(2370, 290, 100, 100);
        QTest::newRow("empty area") << QSize(500, 300) << QRect(30, 40, 0, 0) << 8 << QRect(30, 40, 500, 300);
        QTest::newRow("negative size") << QSize(-1, 300) << area << 8 << QRect(QPoint(0, 0), QSize(-1, 300));
    }
    void centeredRect()
    {
        QFETCH(QSize, size);
        QFETCH(QRect, area);
        QFETCH(int, margin);
        QFETCH(QRect, expected);
        QCOMPARE(DisplayGeometry::centeredRect(size, area, margin), expected);
    }
};

QTEST_APPLESS_MAIN(TestDisplayGeometry)
#include "tst_DisplayGeometry.moc"
