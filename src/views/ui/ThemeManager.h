#pragma once

#include <QColor>
#include <QHash>
#include <QIcon>
#include <QObject>
#include <QPixmap>
#include <QSize>
#include <QString>

class SystemAppearance;

// The single source of the application's colours: a light and a dark palette of named colour
// tokens, the user's theme preference and the resolved mode. Every mode change re-applies the
// application style sheet and then announces the new mode. GUI thread only.
class ThemeManager : public QObject
{
    Q_OBJECT
public:
    enum Mode { Light = 0, Dark = 1 };
    Q_ENUM(Mode)
    enum Preference { FollowSystem = 0, ForceLight = 1, ForceDark = 2 };
    Q_ENUM(Preference)

    // Built on the first call, after the application object exists; lives until process exit.
    static ThemeManager* instance();

    Preference preference() const { return m_preference; }
    Mode mode() const { return m_mode; }

    void setPreference(Preference preference);
    void setMode(Mode mode);
    // Re-detects the system appearance while following the system.
    void refreshSystemTheme();
    // Switches to the given mode when it differs from the current one.
    void applyResolvedMode(Mode mode);

    static Mode resolveMode(Preference preference, Mode systemMode);
    static Preference preferenceFromString(const QString& text);
    static QString preferenceToString(Preference preference);

    // The CSS text of a token in the current palette; empty for an unknown name.
    QString colorValue(const QString& token) const;
    // The token as a colour; invalid for unknown names and for the rgba and url tokens.
    QColor color(const QString& token) const;
    const QHash<QString, QString>& currentPalette() const;

    static QHash<QString, QString> buildLightPalette();
    static QHash<QString, QString> buildDarkPalette();

    // Fills the style-sheet resource from the current palette and sets it on the application.
    void applyStyleSheet();
    // The style-sheet resource with every known placeholder filled for the current mode.
    QString buildStyleSheet() const;
    // The font family put first in the application font's families (empty for none): the face
    // of the interface language's script (see leadingFontFamily in LanguageEntry.h), so Han
    // characters take their regional forms and Latin text its own punctuation. The sheet stays
    // as it is.
    void setLeadingFontFamily(const QString& family);
    QString leadingFontFamily() const { return m_leadingFontFamily; }

    // Monochrome SVGs drawn in "currentColor", tinted and rendered for the given ratio
    // (the application's ratio when it is not a positive finite number; never below 1).
    static QPixmap svgPixmap(const QString& path, const QColor& color, const QSize& size,
                             const QColor& bgColor = QColor(), qreal devicePixelRatio = 0.0);
    static QIcon svgIcon(const QString& path, const QColor& color, const QSize& size,
                         const QColor& bgColor = QColor(), qreal devicePixelRatio = 0.0);
    // The tinted icon with a round hole (in view-box units) cleared to transparent.
    static QIcon svgIconHollow(const QString& path, const QColor& color, const QSize& size,
                               qreal viewBoxX, qreal viewBoxY, qreal viewBoxWidth, qreal viewBoxHeight,
                               qreal holeCenterX, qreal holeCenterY, qreal holeRadius,
                               qreal devicePixelRatio = 0.0);
    // Device pixels for a logical extent: the product rounded up, at least 1. Products that miss
    // a whole number only by floating-point error count as that number.
    static int pixelExtent(int logical, qreal ratio);

    // The appearance the desktop reports: the style hints where Qt knows them, the desktop
    // source, then the lightness of the application palette's window colour.
    Mode detectSystemMode() const;
    // Replaces the source of the desktop's appearance (takes ownership; null for none).
    void setSystemAppearance(SystemAppearance* source);

signals:
    void preferenceChanged(ThemeManager::Preference preference);
    void themeChanged(ThemeManager::Mode mode);

private:
    ThemeManager();
    void onSystemAppearanceChanged();

    Preference m_preference = FollowSystem;
    Mode m_mode = Light;
    QHash<QString, QString> m_lightPalette;
    QHash<QString, QString> m_darkPalette;
    SystemAppearance* m_systemAppearance = nullptr;
    QString m_leadingFontFamily;
};
