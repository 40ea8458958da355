/*
 * Holds the light and dark palettes, decides which one applies and pushes the result to the
 * application. A user preference or a desktop change leads through detectSystemMode() or
 * resolveMode() to applyResolvedMode(), which stores the mode, rebuilds the style sheet and then
 * emits themeChanged(). The palettes also feed colorValue() and color(). Separate helpers set the
 * interface font and render tinted SVG icons at device resolution; the icon helpers take their
 * colours from the caller and do not read the mode.
 */
#include "views/ui/ThemeManager.h"

#include "views/ui/SystemAppearance.h"

#include <QApplication>
#include <QFont>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QPixmapCache>
#include <QPalette>
#include <QStyleHints>
#include <QSvgRenderer>

#include <cmath>

namespace {

// One row of the palette table. The values are style sheet text, so besides hex colours they may
// be rgba(...) or url(...).
struct TokenValues
{
    const char* name;
    const char* light;
    const char* dark;
};

// Both palettes in one table, in the order the builders insert them.
constexpr TokenValues kTokens[] = {
    {"primary", "#00857F", "#43D5CD"},
    {"primary-hover", "#007A75", "#62DED8"},
    {"primary-pressed", "#006C67", "#2CBDB6"},
    {"primary-disabled", "#9CCAC7", "#315C5B"},
    {"primary-light", "#E0F1F0", "#163C3B"},
    {"capture-accent", "#009BA4", "#00B7C2"},
    {"capture-hover", "#008B94", "#00C4CF"},
    {"capture-pressed", "#007880", "#009EA8"},
    {"success", "#2EAD67", "#2EAD67"},
    {"success-hover", "#42BB78", "#45C47C"},
    {"success-pressed", "#248D54", "#268E56"},
    {"success-disabled", "#A8D9BE", "#284839"},
    {"danger", "#D95764", "#E66D78"},
    {"danger-hover", "#E16974", "#EE8790"},
    {"danger-pressed", "#BE4653", "#C95661"},
    {"danger-disabled", "#E9B0B6", "#57343A"},
    {"warning", "#F0A12B", "#F0A12B"},
    {"warning-hover", "#F4B24B", "#F5B652"},
    {"warning-disabled", "#EBCB9B", "#584629"},
    {"text", "#1D2729", "#E9F0F2"},
    {"text-sub", "#647174", "#A6B0B5"},
    {"text-disabled", "#9DA9AB", "#657177"},
    {"text-hint", "#829093", "#7E8A90"},
    {"text-field", "#334043", "#D5DEE0"},
    {"text-nav", "#4B5A5D", "#B7C1C5"},
    {"text-toast", "#1D2729", "#E9F0F2"},
    {"text-copyright", "#9DA9AB", "#657177"},
    {"text-on-primary", "#FFFFFF", "#062D2B"},
    {"bg", "#F2F6F6", "#101418"},
    {"bg-card", "#F7FAF9", "#181E24"},
    {"bg-field", "#F2F7F6", "#181E24"},
    {"bg-list", "#F7FAF9", "#062D2B"},
    {"bg-inline-editor", "#F2F7F6", "#062D2B"},
    {"bg-hover", "#EDF6F5", "#252D34"},
    {"bg-active", "#E0F1F0", "#2B343C"},
    {"bg-control", "#E8EEEE", "#2B343C"},
    {"bg-control-hover", "#DEE6E6", "#343E48"},
    {"combo-tail", "#F2F6F6", "#252D34"},
    {"combo-tail-hover", "#E8EEEE", "#2B343C"},
    {"combo-arrow", "url(:/icons/combo-arrow-light.svg)", "url(:/icons/combo-arrow-dark.svg)"},
    {"combo-arrow-disabled", "url(:/icons/combo-arrow-light-disabled.svg)", "url(:/icons/combo-arrow-dark-disabled.svg)"},
    {"bg-nav", "#F7FAFA", "#151B20"},
    {"bg-header", "#F7FAF9", "#181E24"},
    {"bg-checked", "#E0F1F0", "#163C3B"},
    {"bg-checked-selected", "#CDE8E6", "#20514F"},
    {"bg-separator", "#E4ECEB", "#34414A"},
    {"bg-black", "#090D10", "#090D10"},
    {"bg-placeholder", "#E8EEEE", "#131A1F"},
    {"border", "#D5E2E1", "#3F4D57"},
    {"border-input", "#C8D8D6", "#4C5C67"},
    {"scrollbar", "#B7C8C7", "#46535D"},
    {"scrollbar-pressed", "#7C9290", "#71808A"},
    {"slider-disabled", "#C7D3D2", "#465159"},
    {"slider-groove-disabled", "#E6ECEB", "#29323A"},
    {"tooltip-bg", "#333333", "#20272D"},
    {"tooltip-text", "#FFFFFF", "#E9F0F2"},
    {"overlay", "rgba(121, 121, 121, 77)", "rgba(0, 0, 0, 120)"},
    {"modal-backdrop", "rgba(121, 121, 121, 92)", "rgba(0, 0, 0, 150)"},
    {"toast-border", "rgba(0, 0, 0, 0.08)", "rgba(255, 255, 255, 0.16)"},
    {"title-btn-hover", "rgba(0, 0, 0, 0.06)", "rgba(255, 255, 255, 0.1)"},
    {"icon", "#647174", "#A6B0B5"},
};

const QString kStyleSheetPath = QStringLiteral(":/styles/app.qss");
// Not a token: the main window's title band uses bg-hover in light and bg-card in dark mode.
const QString kTitleBarPlaceholder = QStringLiteral("{{titlebar-bg}}");
// The interface's font list, after the face that leads for the interface language (its regional
// CJK face, or a Latin face for Latin, Cyrillic and Greek text). The application font carries it (the style sheet names no family for the interface), so
// a language switch changes only this font and never re-applies the sheet.
const QStringList kInterfaceFontFamilies = {QStringLiteral("PingFang SC"), QStringLiteral("Microsoft YaHei"),
                                            QStringLiteral("微软雅黑"), QStringLiteral("Noto Sans CJK SC")};

// insert() replaces an existing key, so if a name were listed twice in the table the later row
// would win.
QHash<QString, QString> buildPalette(bool dark)
{
    QHash<QString, QString> palette;
    palette.reserve(int(std::size(kTokens)));
    for (const TokenValues& token : kTokens)
        palette.insert(QString::fromLatin1(token.name), QString::fromLatin1(dark ? token.dark : token.light));
    return palette;
}

// Every widget takes the families from the application font; the style sheet gives sizes only.
// The default font is what new widgets start from; the same font set for every widget class
// makes each existing widget read it again (the style sheet keeps parents from passing fonts
// on to their children).
void applyFontFamilies(const QString& leading)
{
    // Fonts belong to QApplication; without one, as in a console program, there is nothing to set.
    if (!qobject_cast<QApplication*>(QCoreApplication::instance()))
        return;
    QStringList families = kInterfaceFontFamilies;
    if (!leading.isEmpty())
        families.prepend(leading);
    // Starts from the current application font so that its size and weight survive and just the
    // family list changes.
    QFont font = QApplication::font();
    font.setFamilies(families);
    QApplication::setFont(font);
    QApplication::setFont(font, "QWidget");
}

// Turns an unusable ratio (zero, negative, NaN or infinite) into the application's own, or 1
// without an application. The result is at least 1, so 0.75 becomes 1 and 1.5 stays.
qreal settleRatio(qreal requested)
{
    qreal ratio = requested;
    if (!std::isfinite(ratio) || ratio <= 0.0)
        ratio = qGuiApp ? qGuiApp->devicePixelRatio() : 1.0;
    return std::max<qreal>(ratio, 1.0);
}

// The SVG's text with "currentColor" replaced by the colour; null when the file cannot be read.
QByteArray readTintedSvg(const QString& path, const QColor& color)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    // The replacement is plain text, and color.name() yields #rrggbb, so an alpha value in the
    // colour is dropped.
    QByteArray svg = file.readAll();
    svg.replace("currentColor", color.name().toLatin1());
    return svg;
}

} // namespace

// The manager is built on the first call, and its constructor looks for the application object
// just once. Make that call after the application exists, or no desktop source is created.
ThemeManager* ThemeManager::instance()
{
    static ThemeManager manager;
    return &manager;
}

ThemeManager::ThemeManager()
    : m_lightPalette(buildLightPalette())
    , m_darkPalette(buildDarkPalette())
{
    if (QCoreApplication* app = QCoreApplication::instance()) {
        m_systemAppearance = SystemAppearance::createPlatform(this);
        connect(m_systemAppearance, &SystemAppearance::schemeChanged, this,
                &ThemeManager::onSystemAppearanceChanged);
        // The desktop source talks to the session bus, which goes away with the application.
        connect(app, &QObject::destroyed, this, [this] { setSystemAppearance(nullptr); });
    }
    // Has to follow the creation of the desktop source, which it consults. The mode is assigned
    // directly, so neither a style sheet nor themeChanged() results from construction;
    // applyStyleSheet() must be called for the first sheet.
    m_mode = detectSystemMode();
    applyFontFamilies(m_leadingFontFamily);
#if QT_VERSION >= QT_VERSION_CHECK(6, 5, 0)
    if (QStyleHints* hints = QGuiApplication::styleHints())
        connect(hints, &QStyleHints::colorSchemeChanged, this, [this] { onSystemAppearanceChanged(); });
#endif
}

// Takes ownership of the new source and deletes the old one, which also drops its connections.
// Null leaves the manager without a source. The mode is not worked out again here;
// refreshSystemTheme() does that.
void ThemeManager::setSystemAppearance(SystemAppearance* source)
{
    if (source == m_systemAppearance)
        return;
    delete m_systemAppearance;
    m_systemAppearance = source;
    if (source) {
        source->setParent(this);
        connect(source, &SystemAppearance::schemeChanged, this, &ThemeManager::onSystemAppearanceChanged);
    }
}

QHash<QString, QString> ThemeManager::buildLightPalette()
{
    return buildPalette(false);
}

QHash<QString, QString> ThemeManager::buildDarkPalette()
{
    return buildPalette(true);
}

const QHash<QString, QString>& ThemeManager::currentPalette() const
{
    return m_mode == Dark ? m_darkPalette : m_lightPalette;
}

// An unknown token gives an empty string.
QString ThemeManager::colorValue(const QString& token) const
{
    return currentPalette().value(token);
}

// Suits tokens holding hex colours. Those written as rgba(...) or url(...), such as
// "modal-backdrop" or "combo-arrow", come out as an invalid colour and need colorValue().
QColor ThemeManager::color(const QString& token) const
{
    return QColor::fromString(colorValue(token));
}

// Asks up to three sources in turn, and the first definite answer wins: Qt's colour scheme hint,
// the desktop source, then the brightness of the window colour.
ThemeManager::Mode ThemeManager::detectSystemMode() const
{
#if QT_VERSION >= QT_VERSION_CHECK(6, 5, 0)
    if (const QStyleHints* hints = QGuiApplication::styleHints()) {
        switch (hints->colorScheme()) {
        case Qt::ColorScheme::Dark:
            return Dark;
        case Qt::ColorScheme::Light:
            return Light;
        // An undecided hint is not taken as light; the next source gets its say.
        default:
            break;
        }
    }
#endif
    if (m_systemAppearance) {
        switch (m_systemAppearance->scheme()) {
        case SystemAppearance::Scheme::Dark:
            return Dark;
        case SystemAppearance::Scheme::Light:
            return Light;
        case SystemAppearance::Scheme::Unknown:
            break;
        }
    }
    if (!qobject_cast<QGuiApplication*>(QCoreApplication::instance()))
        return Light;
    const QColor window = QGuiApplication::palette().color(QPalette::Window);
    // Lightness is the mean of the largest and smallest channel: #101418 gives (16 + 24) / 2 = 20,
    // hence Dark, while #F2F6F6 gives 244, hence Light.
    return window.isValid() && window.lightness() < 128 ? Dark : Light;
}

ThemeManager::Mode ThemeManager::resolveMode(Preference preference, Mode systemMode)
{
    switch (preference) {
    case ForceLight:
        return Light;
    case ForceDark:
        return Dark;
    default:
        return systemMode;
    }
}

// preferenceChanged() goes out before the mode is applied, so its listeners still see the old
// mode(). On a dark desktop, going from FollowSystem to ForceLight emits
// preferenceChanged(ForceLight), switches palette and sheet, then emits themeChanged(Light).
// Setting the same preference again emits no preferenceChanged() but still works out the mode
// afresh.
void ThemeManager::setPreference(Preference preference)
{
    if (preference != m_preference) {
        m_preference = preference;
        emit preferenceChanged(preference);
    }
    // resolveMode() ignores its second argument for a forced preference, so passing m_mode has no
    // effect there.
    const Mode target = preference == FollowSystem ? detectSystemMode() : resolveMode(preference, m_mode);
    applyResolvedMode(target);
}

// Choosing a mode this way pins it: the preference becomes a forced one and desktop changes are
// ignored until FollowSystem is set again.
void ThemeManager::setMode(Mode mode)
{
    setPreference(mode == Dark ? ForceDark : ForceLight);
}

// The request is answered later, through schemeChanged(). The direct call below it acts at once on
// what is already known, including the hint and the palette.
void ThemeManager::refreshSystemTheme()
{
    if (m_systemAppearance)
        m_systemAppearance->requestUpdate();
    onSystemAppearanceChanged();
}

void ThemeManager::onSystemAppearanceChanged()
{
    // A forced preference shuts out the desktop, whichever source reported the change.
    if (m_preference != FollowSystem)
        return;
    applyResolvedMode(detectSystemMode());
}

// The order matters: buildStyleSheet() reads m_mode, so that is set first, and the sheet is in
// place before themeChanged() so that listeners work against the new look. The early return keeps
// repeated desktop reports from re-applying the sheet, which would restyle the whole application.
void ThemeManager::applyResolvedMode(Mode mode)
{
    if (mode == m_mode)
        return;
    m_mode = mode;
    applyStyleSheet();
    emit themeChanged(mode);
}

// Case and surrounding blanks are ignored, so " Dark " gives ForceDark. Empty or unknown text
// falls back to FollowSystem.
ThemeManager::Preference ThemeManager::preferenceFromString(const QString& text)
{
    const QString value = text.trimmed().toLower();
    if (value == QLatin1String("dark"))
        return ForceDark;
    if (value == QLatin1String("light"))
        return ForceLight;
    return FollowSystem;
}

// Counterpart of preferenceFromString(): each string written here reads back as the same
// preference.
QString ThemeManager::preferenceToString(Preference preference)
{
    switch (preference) {
    case ForceLight:
        return QStringLiteral("light");
    case ForceDark:
        return QStringLiteral("dark");
    default:
        return QStringLiteral("system");
    }
}

// Fills the {{token}} placeholders of the sheet from the current palette; in dark mode {{primary}}
// becomes #43D5CD. The closing braces keep "primary" from matching inside {{primary-hover}}.
// Returns an empty string when the resource cannot be opened.
QString ThemeManager::buildStyleSheet() const
{
    QFile file(kStyleSheetPath);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return {};
    QString sheet = QString::fromUtf8(file.readAll());
    file.close();

    const QHash<QString, QString>& palette = currentPalette();
    // Handled apart from the loop because no token has this name: the result is #EDF6F5 in light
    // and #181E24 in dark mode.
    sheet.replace(kTitleBarPlaceholder, palette.value(m_mode == Dark ? QStringLiteral("bg-card")
                                                                     : QStringLiteral("bg-hover")));
    // No value holds a brace, so the order of the replacements does not matter.
    for (auto it = palette.cbegin(); it != palette.cend(); ++it)
        sheet.replace(QStringLiteral("{{") + it.key() + QStringLiteral("}}"), it.value());
    return sheet;
}

void ThemeManager::applyStyleSheet()
{
    auto* app = qobject_cast<QApplication*>(QCoreApplication::instance());
    if (!app)
        return;
    const QString sheet = buildStyleSheet();
    // With no sheet to apply, the one already set stays, so the interface is not stripped of its
    // styling.
    if (sheet.isEmpty())
        return;
    app->setStyleSheet(sheet);
}

// An empty family removes the leading face and leaves the fixed list alone.
void ThemeManager::setLeadingFontFamily(const QString& family)
{
    if (family == m_leadingFontFamily)
        return;
    m_leadingFontFamily = family;
    applyFontFamilies(family);
}

// Rounds up so a picture is not short of pixels: 15 at 1.25 is 18.75 and gives 19, while 16 at
// 1.25 gives exactly 20. The tolerance stops a floating-point error just above a whole number from
// adding a pixel. The result is at least 1, which keeps images from being empty.
int ThemeManager::pixelExtent(int logical, qreal ratio)
{
    const qreal exact = logical * ratio;
    const qreal nearest = std::round(exact);
    const int pixels = std::abs(exact - nearest) < 1e-6 ? int(nearest) : int(std::ceil(exact));
    return std::max(1, pixels);
}

// Renders an SVG tinted with the colour at size times ratio device pixels, and returns a null
// pixmap for an empty size, an unreadable file or invalid SVG. Such failures are not cached, so
// the next call tries again.
QPixmap ThemeManager::svgPixmap(const QString& path, const QColor& color, const QSize& size,
                                const QColor& bgColor, qreal devicePixelRatio)
{
    if (size.width() < 1 || size.height() < 1)
        return {};
    const qreal ratio = settleRatio(devicePixelRatio);
    // Pictures of the built-in icons never change: each tint, size and ratio is drawn once (the
    // workspace re-applies its icons whenever its state changes).
    const bool builtIn = path.startsWith(QLatin1Char(':'));
    // The key carries all inputs that alter the pixels, alpha included; #00857F without background
    // at 24 x 24 and ratio 1.5 ends in "|#ff00857f|none|24x24|1.5". An input added to the
    // rendering must be added here too. Files on disk get no key, as their content may change
    // between calls.
    const QString key = builtIn ? QStringLiteral("rz-svg|%1|%2|%3|%4x%5|%6")
                                      .arg(path, color.name(QColor::HexArgb),
                                           bgColor.isValid() ? bgColor.name(QColor::HexArgb) : QStringLiteral("none"))
                                      .arg(size.width())
                                      .arg(size.height())
                                      .arg(ratio)
                                : QString();
    QPixmap cached;
    if (builtIn && QPixmapCache::find(key, &cached))
        return cached;
    QByteArray svg = readTintedSvg(path, color);
    if (svg.isNull())
        return {};
    // The SVG may name "bgColor" as a second placeholder. It has to be replaced before parsing, as
    // the word is not a valid SVG colour.
    svg.replace("bgColor", bgColor.isValid() ? bgColor.name().toLatin1() : QByteArray("transparent"));

    const QSize pixels(pixelExtent(size.width(), ratio), pixelExtent(size.height(), ratio));

    QSvgRenderer renderer(svg);
    if (!renderer.isValid())
        return {};
    QPixmap pixmap(pixels);
    pixmap.fill(Qt::transparent);
    {
        // The inner block ends the painter before the pixmap is changed further and shared with
        // the cache.
        QPainter painter(&pixmap);
        painter.setRenderHint(QPainter::Antialiasing);
        renderer.render(&painter, QRectF(QPointF(0, 0), QSizeF(pixels)));
    }
    // Set after drawing: with the ratio already in place the painter would work in logical units,
    // and a target given in device pixels would be too large. A 36-pixel pixmap at ratio 1.5 then
    // shows as 24 wide.
    pixmap.setDevicePixelRatio(ratio);
    if (builtIn)
        QPixmapCache::insert(key, pixmap);
    return pixmap;
}

QIcon ThemeManager::svgIcon(const QString& path, const QColor& color, const QSize& size,
                            const QColor& bgColor, qreal devicePixelRatio)
{
    const QPixmap pixmap = svgPixmap(path, color, size, bgColor, devicePixelRatio);
    return pixmap.isNull() ? QIcon() : QIcon(pixmap);
}

// Renders the tinted SVG, then cuts a transparent circle out of it. The hole is given in the SVG's
// viewBox coordinates, so callers can take it straight from the drawing whatever the icon size.
// The result is not cached, and a "bgColor" placeholder is not replaced here.
QIcon ThemeManager::svgIconHollow(const QString& path, const QColor& color, const QSize& size,
                                  qreal viewBoxX, qreal viewBoxY, qreal viewBoxWidth, qreal viewBoxHeight,
                                  qreal holeCenterX, qreal holeCenterY, qreal holeRadius,
                                  qreal devicePixelRatio)
{
    // Written as !(x > 0) so that NaN is refused along with zero and negative values; both extents
    // are divisors below.
    if (size.width() < 1 || size.height() < 1 || !(viewBoxWidth > 0) || !(viewBoxHeight > 0))
        return {};
    const QByteArray svg = readTintedSvg(path, color);
    if (svg.isNull())
        return {};
    QSvgRenderer renderer(svg);
    if (!renderer.isValid())
        return {};

    const qreal ratio = settleRatio(devicePixelRatio);
    // ARGB32 stores each pixel as one QRgb, which the loop below relies on when it writes to the
    // scan lines.
    QImage image(pixelExtent(size.width(), ratio), pixelExtent(size.height(), ratio), QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    {
        QPainter painter(&image);
        painter.setRenderHint(QPainter::Antialiasing);
        renderer.render(&painter, QRectF(image.rect()));
    }

    // Maps viewBox units to pixels. With a viewBox of 0 0 24 24 and a 48-pixel image the scale is
    // 2, so a hole at (18, 18) with radius 5 becomes centre (36, 36), radius 10.
    const qreal scaleX = image.width() / viewBoxWidth;
    const qreal scaleY = image.height() / viewBoxHeight;
    const qreal centreX = (holeCenterX - viewBoxX) * scaleX;
    const qreal centreY = (holeCenterY - viewBoxY) * scaleY;
    // The mean of both scales keeps the hole a circle even when the image is stretched more along
    // one axis.
    const qreal radius = holeRadius * (scaleX + scaleY) / 2.0;
    const qreal radiusSquared = radius * radius;
    for (int row = 0; row < image.height(); ++row) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(row));
        // The half pixel measures from the pixel's centre and not its corner; otherwise the hole
        // would sit half a pixel off.
        const qreal dy = row + 0.5 - centreY;
        for (int column = 0; column < image.width(); ++column) {
            const qreal dx = column + 0.5 - centreX;
            // The sign test is needed because squaring hides it: a radius of -3 would otherwise
            // cut a hole of radius 3. A pixel is cleared whole or left as it is, so the edge of
            // the hole is not smoothed.
            if (radius >= 0 && dx * dx + dy * dy <= radiusSquared)
                line[column] = qRgba(0, 0, 0, 0);
        }
    }

    QPixmap pixmap = QPixmap::fromImage(image);
    pixmap.setDevicePixelRatio(ratio);
    return QIcon(pixmap);
}
