// The workspace's single-colour icons: each one is SVG Tiny drawn only in currentColor, so one
// file serves every theme and state, and renders visibly at the sizes the window uses. The
// settings gear keeps its hole where the title band clears it; the window icon holds every size.

#include "views/ui/ThemeManager.h"

#include <QFile>
#include <QIcon>
#include <QImageReader>
#include <QSvgRenderer>
#include <QXmlStreamReader>
#include <QtTest/QtTest>

#include <cmath>

namespace {

// Checks the icon resources in three ways: by reading the SVG source as XML, by counting pixels of
// what ThemeManager renders, and by decoding the window icon image by image. The name list below
// feeds two data-driven tests, which share one table of rows, so an icon is covered only once its
// name is in the list. The gear has a further test that probes single pixels at positions given in
// the drawing's own coordinates. The tests keep no state between them and can run in any order.
const char* const kIcons[] = {
    "guide", "language", "settings",
    "rizadadore-empty-device", "rizadadore-device", "rizadadore-select", "rizadadore-pen",
    "rizadadore-highlighter", "rizadadore-line", "rizadadore-arrow", "rizadadore-shape", "rizadadore-ellipse",
    "rizadadore-text", "rizadadore-eraser", "rizadadore-undo", "rizadadore-redo", "rizadadore-trash",
    "rizadadore-zoom-in", "rizadadore-zoom-out", "rizadadore-fit", "rizadadore-rotate", "rizadadore-collapse",
    "rizadadore-expand", "rizadadore-up", "rizadadore-down", "rizadadore-photo", "rizadadore-record",
    "rizadadore-stop", "rizadadore-document", "rizadadore-scan", "rizadadore-auto-crop",
    "rizadadore-manual-crop", "rizadadore-freeze", "rizadadore-mic", "rizadadore-mic-off", "rizadadore-color",
    "rizadadore-width", "rizadadore-line-style", "rizadadore-folder",
};

// Elements QtSvg draws from SVG Tiny that a single-colour line icon needs.
const QStringList kShapeElements = {QStringLiteral("svg"),     QStringLiteral("g"),      QStringLiteral("path"),
                                    QStringLiteral("rect"),    QStringLiteral("circle"), QStringLiteral("ellipse"),
                                    QStringLiteral("line"),    QStringLiteral("polyline"),
                                    QStringLiteral("polygon")};
// Attributes that can carry a colour. The source check allows only currentColor or none in them,
// so a name left out here would let a fixed colour through that check.
const QStringList kPaintAttributes = {QStringLiteral("fill"), QStringLiteral("stroke"), QStringLiteral("color"),
                                      QStringLiteral("stop-color"), QStringLiteral("solid-color")};

// Builds a Qt resource path, so the icons come from the resources built into the test binary and
// not from disk: "guide" gives ":/icons/guide.svg".
QString iconPath(const QString& name)
{
    return QStringLiteral(":/icons/%1.svg").arg(name);
}

} // namespace

class TestWorkspaceIcons : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test runs this before the test of the same name and then calls that test once per row.
    // The row is named after the icon, so a failure shows which file it concerns.
    void iconIsTinySingleColour_data()
    {
        QTest::addColumn<QString>("name");
        for (const char* name : kIcons)
            QTest::newRow(name) << QString::fromLatin1(name);
    }

    // Walks the start tags of one file in a single pass. The first broken rule ends the row, so
    // later faults in the same file show only after the earlier ones are mended.
    void iconIsTinySingleColour()
    {
        QFETCH(QString, name);
        QFile file(iconPath(name));
        QVERIFY2(file.open(QIODevice::ReadOnly), qPrintable(file.fileName()));
        QXmlStreamReader xml(&file);
        int currentColorUses = 0;
        bool root = true;
        while (!xml.atEnd()) {
            if (xml.readNext() != QXmlStreamReader::StartElement)
                continue;
            const QString element = xml.name().toString();
            QVERIFY2(kShapeElements.contains(element), qPrintable(element));
            const QXmlStreamAttributes attributes = xml.attributes();
            // Version, profile and viewBox are checked on the first start tag only.
            if (root) {
                QCOMPARE(attributes.value(QStringLiteral("version")).toString(), QStringLiteral("1.2"));
                QCOMPARE(attributes.value(QStringLiteral("baseProfile")).toString(), QStringLiteral("tiny"));
                const QString viewBox = attributes.value(QStringLiteral("viewBox")).toString();
                // The gear's viewBox is repeated as numbers in the hole test below, so the two
                // must change together.
                QCOMPARE(viewBox, name == QLatin1String("settings") ? QStringLiteral("100 100 824 824")
                                                                    : QStringLiteral("0 0 24 24"));
                root = false;
            }
            for (const QXmlStreamAttribute& attribute : attributes) {
                const QString key = attribute.name().toString();
                // A style or class could set a colour that the attribute check below never sees.
                // The suffix test catches fill-opacity and stroke-opacity; plain opacity has no
                // hyphen and needs its own comparison.
                QVERIFY2(key != QLatin1String("style") && key != QLatin1String("class") && key != QLatin1String("mask")
                             && key != QLatin1String("filter") && key != QLatin1String("opacity")
                             && !key.endsWith(QLatin1String("-opacity")),
                         qPrintable(key));
                if (kPaintAttributes.contains(key)) {
                    const QString value = attribute.value().toString();
                    QVERIFY2(value == QLatin1String("currentColor") || value == QLatin1String("none"),
                             qPrintable(key + QLatin1Char('=') + value));
                    currentColorUses += value == QLatin1String("currentColor");
                }
            }
        }
        // The loop also ends on malformed XML, so without this check a file cut short would pass
        // on the part that was read.
        QVERIFY2(!xml.hasError(), qPrintable(xml.errorString()));
        // An icon with no paint attributes passes the loop untouched, yet SVG fills shapes black
        // by default. Requiring one currentColor catches it.
        QVERIFY(currentColorUses > 0);
        QVERIFY(QSvgRenderer(iconPath(name)).isValid());
    }

    // Drawn at 16 and 32 px with a tint, the glyph covers pixels, and every covered pixel is the
    // tint: no colour of the file's own survives the tinting.
    void iconRendersInTheTintOnly_data() { iconIsTinySingleColour_data(); }
    void iconRendersInTheTintOnly()
    {
        QFETCH(QString, name);
        const QColor tint(QStringLiteral("#00857F"));
        for (int size : {16, 32}) {
            for (qreal ratio : {1.0, 2.0}) {
                // ARGB32 is not premultiplied, so a half-transparent edge pixel still reads as the
                // full tint and can be compared with it.
                const QImage image = ThemeManager::svgPixmap(iconPath(name), tint, QSize(size, size), QColor(), ratio)
                                         .toImage()
                                         .convertToFormat(QImage::Format_ARGB32);
                // Size is in logical pixels and the image in device pixels: 16 at ratio 2 must
                // give 32 by 32.
                QCOMPARE(image.size(), QSize(size, size) * ratio);
                double covered = 0; // in whole pixels
                for (int y = 0; y < image.height(); ++y) {
                    for (int x = 0; x < image.width(); ++x) {
                        const QColor pixel = image.pixelColor(x, y);
                        // Summing alpha counts two half-covered pixels as one, and faint pixels
                        // count before they are skipped below. The least sum allowed is a fortieth
                        // of the area: 6.4 for a 16 by 16 image.
                        covered += pixel.alpha() / 255.0;
                        // Colour recovered from a low alpha carries a large rounding error, so
                        // only the more solid pixels are compared.
                        if (pixel.alpha() < 160)
                            continue;
                        QVERIFY2(std::abs(pixel.red() - tint.red()) <= 3 && std::abs(pixel.green() - tint.green()) <= 3
                                     && std::abs(pixel.blue() - tint.blue()) <= 3,
                                 qPrintable(QStringLiteral("%1 at %2 px: %3").arg(name).arg(size).arg(pixel.name())));
                    }
                }
                // At least a few per cent of the area: a glyph, not a speck.
                QVERIFY2(covered >= image.width() * image.height() / 40.0,
                         qPrintable(QStringLiteral("%1 at %2 px covers %3 pixels").arg(name).arg(size).arg(covered)));
            }
        }
    }

    // The title band shows through the gear's middle in both themes, and the cleared circle sits
    // inside the gear's body: the ring around it is drawn on every side.
    void settingsGearHoleIsTransparent_data()
    {
        QTest::addColumn<QString>("tint");
        QTest::addColumn<qreal>("ratio");
        const QString light = ThemeManager::buildLightPalette().value(QStringLiteral("icon"));
        const QString dark = ThemeManager::buildDarkPalette().value(QStringLiteral("icon"));
        QTest::newRow("light") << light << 1.0;
        QTest::newRow("light, ratio 2") << light << 2.0;
        QTest::newRow("dark") << dark << 1.0;
        QTest::newRow("dark, ratio 1.5") << dark << 1.5;
    }

    // Samples the centre and eight directions around it, at one radius inside the hole and one
    // outside it.
    void settingsGearHoleIsTransparent()
    {
        QFETCH(QString, tint);
        QFETCH(qreal, ratio);
        const QIcon icon = ThemeManager::svgIconHollow(iconPath(QStringLiteral("settings")), QColor(tint), QSize(20, 20),
                                                       100, 100, 824, 824, 503.04, 512, 157.517, ratio);
        QVERIFY(!icon.isNull());
        const QImage image = icon.pixmap(QSize(20, 20), ratio).toImage().convertToFormat(QImage::Format_ARGB32);
        // Maps drawing units to image pixels, with the viewBox origin of 100 taken off first. In a
        // 20 pixel image the centre's x is (503.04 - 100) * 20 / 824 = 9.78, so column 9.
        const qreal scale = image.width() / 824.0;
        const auto at = [&](qreal x, qreal y) {
            return image.pixelColor(int((x - 100) * scale), int((y - 100) * scale));
        };
        QCOMPARE(at(503.04, 512).alpha(), 0);
        for (int k = 0; k < 8; ++k) {
            // Steps of 45 degrees starting at 22.5 keep the samples off the axes and diagonals. At
            // 20 pixels, radius 80 is about 1.9 pixels, 235 about 5.7 and the 157.517 passed above
            // about 3.8, so both samples stay nearly two pixels from that edge.
            const qreal angle = k * M_PI / 4 + M_PI / 8;
            QVERIFY2(at(503.04 + 80 * std::cos(angle), 512 + 80 * std::sin(angle)).alpha() == 0, "hole");
            const QColor ring = at(503.04 + 235 * std::cos(angle), 512 + 235 * std::sin(angle));
            QVERIFY2(ring.alpha() > 200, qPrintable(QString::number(k)));
            // The mask drops alpha, which may be anything above 200 here; the colour itself must
            // match exactly.
            QCOMPARE(ring.rgb() & 0xffffff, QColor(tint).rgb() & 0xffffff);
        }
    }

    void windowIconHoldsEverySize()
    {
        QImageReader reader(QStringLiteral(":/icons/app.ico"));
        QVERIFY2(reader.canRead(), qPrintable(reader.errorString()));
        QList<int> sizes;
        // The first image is read before any jump, and jumpToNextImage() returns false after the
        // last one, which ends the loop.
        do {
            const QImage image = reader.read();
            QVERIFY2(!image.isNull(), qPrintable(reader.errorString()));
            QCOMPARE(image.width(), image.height());
            // The tile is opaque in its middle.
            QCOMPARE(image.pixelColor(image.width() / 2, image.height() / 3).alpha(), 255);
            sizes << image.width();
        } while (reader.jumpToNextImage());
        // Sorting makes the order of images in the file irrelevant. Comparing whole lists then
        // fails on a missing, extra or repeated size.
        std::sort(sizes.begin(), sizes.end());
        QCOMPARE(sizes, (QList<int>{16, 24, 32, 48, 64, 128, 256}));
    }
};

QTEST_MAIN(TestWorkspaceIcons)
#include "tst_WorkspaceIcons.moc"
