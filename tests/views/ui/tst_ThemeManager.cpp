/*
 * Runs the theme singleton through its token tables, preference parsing, light or dark resolution,
 * style sheet substitution, font list and SVG drawing. The tests act on one process-wide
 * ThemeManager, whose desktop answer comes from a FakeSystemAppearance installed once in
 * initTestCase(). Because that state outlives a test, init() returns to an unknown desktop scheme
 * and a forced light preference before each test function and each data row. Tests then change the
 * preference, the fake scheme or the application palette, and read back the mode, the signals and
 * the sheet set on the application. The SVG tests need none of that state: they compare pixels
 * drawn from bundled icons or from files written to a temporary directory.
 */
#include "FakeSystemAppearance.h"
#include "RzTestEnv.h"
#include "RzWait.h"
#include "views/ui/Theme.h"
#include "views/ui/ThemeManager.h"

#include <QApplication>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>

namespace {

// Restores the application palette a test changed.
struct PaletteGuard
{
    // Copied when the guard is constructed, so the guard has to be declared before the test calls
    // setPalette(). The destructor also runs when a failing QCOMPARE returns early, which keeps a
    // dark or invalid window colour from leaking into later tests.
    QPalette saved = QGuiApplication::palette();
    ~PaletteGuard() { QGuiApplication::setPalette(saved); }
};

// Starts from the current palette and replaces only the Window brush. All three colour groups get
// it, so the result does not depend on which group the mode detection reads.
QPalette paletteWithWindow(const QColor& color)
{
    QPalette palette = QGuiApplication::palette();
    for (auto group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled})
        palette.setBrush(group, QPalette::Window, QBrush(color));
    return palette;
}

// Collects the distinct names written between double braces; "{{bg}} {{text}} {{bg}}" gives the
// set bg, text. The capture excludes braces, so one match cannot run across two placeholders, and
// it does not trim, so spaces inside the braces would become part of the name.
QSet<QString> placeholdersIn(const QString& text)
{
    QSet<QString> names;
    static const QRegularExpression placeholder(QStringLiteral("\\{\\{([^{}]+)\\}\\}"));
    for (auto it = placeholder.globalMatch(text); it.hasNext();)
        names.insert(it.next().captured(1));
    return names;
}

// Reads the sheet from the resources with its placeholders still in it, unlike qApp->styleSheet(),
// which holds the substituted text. If the resource cannot be opened the result is empty, and a
// caller comparing token sets then sees every expected token reported as missing.
QString rawStyleSheet()
{
    QFile file(QStringLiteral(":/styles/app.qss"));
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return {};
    return QString::fromUtf8(file.readAll());
}

} // namespace

// Each private slot is a test function, and a slot ending in _data fills the table for its
// namesake. Qt Test calls the _data slot once, before init() runs for the first row, so a table
// that depends on the theme's state has to set that state itself.
class TestThemeManager : public QObject
{
    Q_OBJECT

private:
    ThemeManager* theme = ThemeManager::instance();
    // Kept after the hand-over to the manager so that tests can change the reported scheme and
    // read how often it was asked.
    FakeSystemAppearance* desktop = nullptr;
    // Removed with its contents when the test object is destroyed. The tests share it, so each
    // uses a file name of its own.
    QTemporaryDir svgDir;

    // Writes the bytes unchanged and returns the full path. The QFile goes out of scope on return,
    // which flushes and closes it, so the caller can hand the path straight to the SVG loader.
    QString writeSvg(const QString& name, const QByteArray& content)
    {
        const QString path = svgDir.filePath(name);
        QFile file(path);
        file.open(QIODevice::WriteOnly);
        file.write(content);
        return path;
    }

private slots:
    void initTestCase()
    {
        // Installed before the first test function and before the first _data slot, so no
        // expectation depends on the scheme of the machine running the tests.
        desktop = new FakeSystemAppearance;
        theme->setSystemAppearance(desktop);
    }

    void init()
    {
        // With an unknown scheme, a test that switches to FollowSystem gets its mode from the
        // application palette until it sets a scheme of its own.
        desktop->setScheme(SystemAppearance::Scheme::Unknown);
        theme->setPreference(ThemeManager::ForceLight);
    }

    // One row per palette token with its exact text in both modes. The values are compared as
    // strings, so the spelling matters too: upper-case hexadecimal digits, and the spaces inside
    // rgba(). A new token needs a row here and a change to the counts of 61;
    // sheetUsesEveryStyledToken() has a count that depends on it as well.
    void palettes_data()
    {
        QTest::addColumn<QString>("token");
        QTest::addColumn<QString>("light");
        QTest::addColumn<QString>("dark");
        const char* rows[][3] = {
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
        // Works together with the size checks in palettes(). There are 61 distinct tokens here and
        // 61 entries in each palette, and each row must find a non-empty value, so no palette
        // entry can exist without a row.
        QCOMPARE(int(std::size(rows)), 61);
        for (const auto& row : rows)
            QTest::newRow(row[0]) << QString::fromLatin1(row[0]) << QString::fromLatin1(row[1]) << QString::fromLatin1(row[2]);
    }

    void palettes()
    {
        QFETCH(QString, token);
        QFETCH(QString, light);
        QFETCH(QString, dark);
        QCOMPARE(ThemeManager::buildLightPalette().size(), 61);
        QCOMPARE(ThemeManager::buildDarkPalette().size(), 61);

        // Relies on init() having forced the light preference; the dark value is read from the
        // same instance after the switch.
        QCOMPARE(theme->colorValue(token), light);
        theme->setPreference(ThemeManager::ForceDark);
        QCOMPARE(theme->colorValue(token), dark);
        // Only the hexadecimal form is a colour.
        QCOMPARE(theme->color(token).isValid(), dark.startsWith(QLatin1Char('#')));
        // Tokens such as "overlay" or "combo-arrow" hold rgba() or url() text. They are available
        // through colorValue(), but color() gives an invalid QColor for them, so there is nothing
        // further to compare.
        if (dark.startsWith(QLatin1Char('#')))
            QCOMPARE(theme->color(token), QColor(dark));
    }

    void unknownTokens()
    {
        // Lookup is case-sensitive: "primary" exists and "Primary" does not. An unknown token
        // yields an empty string and an invalid colour instead of a fallback.
        QCOMPARE(theme->colorValue(QStringLiteral("Primary")), QString());
        QVERIFY(!theme->color(QStringLiteral("Primary")).isValid());
        QCOMPARE(theme->colorValue(QStringLiteral("no-such-token")), QString());
        // This token does exist. Its colour is invalid because its value is written as rgba(), not
        // because the name is unknown.
        QVERIFY(!theme->color(QStringLiteral("modal-backdrop")).isValid());
    }

    // Surrounding spaces and letter case are ignored, so " Dark " reads as ForceDark. Empty text
    // and unknown words fall back to FollowSystem.
    void preferenceStrings_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("preference");
        QTest::newRow("padded capital dark") << " Dark " << int(ThemeManager::ForceDark);
        QTest::newRow("LIGHT") << "LIGHT" << int(ThemeManager::ForceLight);
        QTest::newRow("system") << "system" << int(ThemeManager::FollowSystem);
        QTest::newRow("empty") << "" << int(ThemeManager::FollowSystem);
        QTest::newRow("other word") << "blue" << int(ThemeManager::FollowSystem);
    }

    void preferenceStrings()
    {
        QFETCH(QString, text);
        QFETCH(int, preference);
        QCOMPARE(int(ThemeManager::preferenceFromString(text)), preference);
    }

    void preferenceToString()
    {
        QCOMPARE(ThemeManager::preferenceToString(ThemeManager::FollowSystem), QStringLiteral("system"));
        QCOMPARE(ThemeManager::preferenceToString(ThemeManager::ForceLight), QStringLiteral("light"));
        QCOMPARE(ThemeManager::preferenceToString(ThemeManager::ForceDark), QStringLiteral("dark"));
        // A value outside the three enumerators is written as "system", the same fallback that
        // preferenceFromString() uses for text it does not know.
        QCOMPARE(ThemeManager::preferenceToString(ThemeManager::Preference(9)), QStringLiteral("system"));
    }

    // Pins both sides of the threshold. A grey made with fromHsl(0, 0, n) has lightness n, so 127
    // must resolve to dark and 128 to light. An invalid window colour counts as light.
    void paletteLightnessDecidesWithoutDesktopAnswer_data()
    {
        QTest::addColumn<QColor>("window");
        QTest::addColumn<int>("mode");
        QTest::newRow("lightness 127") << QColor::fromHsl(0, 0, 127) << int(ThemeManager::Dark);
        QTest::newRow("lightness 128") << QColor::fromHsl(0, 0, 128) << int(ThemeManager::Light);
        QTest::newRow("invalid") << QColor() << int(ThemeManager::Light);
    }

    void paletteLightnessDecidesWithoutDesktopAnswer()
    {
        QFETCH(QColor, window);
        QFETCH(int, mode);
        PaletteGuard guard;
        // The palette is set while the preference is still the forced light one from init(). The
        // following switch to FollowSystem is then what resolves the mode from it, with the
        // desktop scheme still unknown.
        QGuiApplication::setPalette(paletteWithWindow(window));
        theme->setPreference(ThemeManager::FollowSystem);
        QCOMPARE(int(theme->mode()), mode);
    }

    void desktopAnswerWinsOverPalette()
    {
        PaletteGuard guard;
        // White makes the palette vote for light throughout the test, so the later change to dark
        // can only come from the desktop's answer.
        QGuiApplication::setPalette(paletteWithWindow(Qt::white));
        theme->setPreference(ThemeManager::FollowSystem);
        QCOMPARE(theme->mode(), ThemeManager::Light);

        // Created after the switch to FollowSystem, so only signals caused by the desktop are
        // counted. Each scheme change must bring exactly one themeChanged, without a call to
        // refreshSystemTheme().
        QSignalSpy changed(theme, &ThemeManager::themeChanged);
        desktop->setScheme(SystemAppearance::Scheme::Dark);
        QCOMPARE(theme->mode(), ThemeManager::Dark);
        QCOMPARE(changed.count(), 1);
        desktop->setScheme(SystemAppearance::Scheme::Light);
        QCOMPARE(theme->mode(), ThemeManager::Light);
        QCOMPARE(changed.count(), 2);
    }

    void forcedPreferenceIgnoresDesktop_data()
    {
        QTest::addColumn<int>("preference");
        QTest::newRow("light") << int(ThemeManager::ForceLight);
        QTest::newRow("dark") << int(ThemeManager::ForceDark);
    }

    void forcedPreferenceIgnoresDesktop()
    {
        QFETCH(int, preference);
        theme->setPreference(ThemeManager::Preference(preference));
        const ThemeManager::Mode before = theme->mode();
        QSignalSpy changed(theme, &ThemeManager::themeChanged);
        const QString sheet = qApp->styleSheet();
        // The desktop reports the opposite of the mode in force, so any influence would show as a
        // changed mode. Both routes are tried: the change of the scheme itself and the explicit
        // refresh after it.
        desktop->setScheme(before == ThemeManager::Dark ? SystemAppearance::Scheme::Light
                                                        : SystemAppearance::Scheme::Dark);
        theme->refreshSystemTheme();
        QCOMPARE(theme->mode(), before);
        QCOMPARE(changed.count(), 0);
        QCOMPARE(qApp->styleSheet(), sheet);
    }

    void refreshAsksTheDesktopAgain()
    {
        // The counter has grown during earlier tests, so only the difference counts. init() leaves
        // the preference forced to light, which means a refresh asks the desktop exactly once even
        // when its answer will not be used.
        const int before = desktop->requests;
        theme->refreshSystemTheme();
        QCOMPARE(desktop->requests, before + 1);
    }

    // The sheet is in place for the new mode before anyone hears of it.
    void signalsAndTheMomentTheSheetIsApplied()
    {
        // Events are logged with the numeric enum values, in order of arrival. Preferences are 0
        // for FollowSystem, 1 for ForceLight and 2 for ForceDark; modes are 0 for Light and 1 for
        // Dark. Renumbering either enum breaks the expected lists.
        QStringList events;
        QString sheetAtThemeChanged;
        auto c1 = connect(theme, &ThemeManager::preferenceChanged, this,
                          [&](ThemeManager::Preference p) { events << QStringLiteral("preference %1").arg(int(p)); });
        auto c2 = connect(theme, &ThemeManager::themeChanged, this, [&](ThemeManager::Mode m) {
            events << QStringLiteral("theme %1").arg(int(m));
            sheetAtThemeChanged = qApp->styleSheet();
        });

        theme->setPreference(ThemeManager::ForceDark);
        QCOMPARE(events, (QStringList{"preference 2", "theme 1"}));
        // These are the "bg" values of the dark and the light palette. The sheet was captured
        // inside the themeChanged handler, so finding only the dark one shows that the new sheet
        // was already set when the signal arrived.
        QVERIFY(sheetAtThemeChanged.contains(QStringLiteral("#101418")));
        QVERIFY(!sheetAtThemeChanged.contains(QStringLiteral("#F2F6F6")));

        // Same preference again: nothing is emitted and the sheet is not rebuilt.
        events.clear();
        // Takes the place of the generated sheet. If any of the next calls applied a sheet again,
        // the marker would be gone.
        qApp->setStyleSheet(QStringLiteral("/* marker */"));
        theme->setPreference(ThemeManager::ForceDark);
        QCOMPARE(events, QStringList());
        QCOMPARE(qApp->styleSheet(), QStringLiteral("/* marker */"));

        // A new preference that resolves to the current mode: only the preference changes.
        desktop->setScheme(SystemAppearance::Scheme::Dark);
        // The desktop now says dark and the mode is already dark, so FollowSystem changes the
        // stored preference but not the mode. No themeChanged is sent and the marker sheet stays.
        theme->setPreference(ThemeManager::FollowSystem);
        QCOMPARE(events, (QStringList{"preference 0"}));
        QCOMPARE(qApp->styleSheet(), QStringLiteral("/* marker */"));

        events.clear();
        // Setting a mode directly is stored as the matching forced preference, so FollowSystem
        // ends here. The mode really changes this time, which brings both signals, preference
        // first, and replaces the marker with the light sheet.
        theme->setMode(ThemeManager::Light);
        QCOMPARE(theme->preference(), ThemeManager::ForceLight);
        QCOMPARE(events, (QStringList{"preference 1", "theme 0"}));
        QVERIFY(sheetAtThemeChanged.contains(QStringLiteral("#F2F6F6")));

        // The lambdas refer to locals of this function, while their context object is the test
        // itself and lives on. The connections have to end here, before later tests switch the
        // theme again.
        disconnect(c1);
        disconnect(c2);
    }

    // The expected title band pair, #EDF6F5 in light and #181E24 in dark, belongs to no single
    // palette token: the light value is that of "bg-hover", whose dark value is #252D34. It
    // therefore needs a placeholder of its own.
    void appliedSheetHasNoPlaceholdersLeft_data()
    {
        QTest::addColumn<int>("preference");
        QTest::addColumn<QString>("titleBand");
        QTest::newRow("light") << int(ThemeManager::ForceLight) << "#EDF6F5";
        QTest::newRow("dark") << int(ThemeManager::ForceDark) << "#181E24";
    }

    void appliedSheetHasNoPlaceholdersLeft()
    {
        QFETCH(int, preference);
        QFETCH(QString, titleBand);
        theme->setPreference(ThemeManager::Preference(preference));
        // Needed for the light row: init() has already forced light, so setPreference() changes
        // nothing there and does not rebuild the sheet.
        theme->applyStyleSheet();
        const QString sheet = qApp->styleSheet();
        QVERIFY(!sheet.isEmpty());
        // On failure the message shows 60 characters starting at the first leftover placeholder,
        // which is enough to name the token.
        QVERIFY2(!sheet.contains(QStringLiteral("{{")), qPrintable(sheet.mid(sheet.indexOf(QStringLiteral("{{")), 60)));
        // Captures everything between the colon and the semicolon. If the rule is missing or its
        // first declaration is another one, captured(1) is empty and the comparison fails.
        static const QRegularExpression band(QStringLiteral("#titleBarMac\\s*\\{\\s*background-color:\\s*([^;]+);"));
        QCOMPARE(band.match(sheet).captured(1), titleBand);
    }

    // The rules name exactly the tokens that have a user in the sheet, plus the title band.
    void sheetUsesEveryStyledToken()
    {
        // Has to read the raw sheet, since the applied one no longer shows which token a value
        // came from.
        const QSet<QString> used = placeholdersIn(rawStyleSheet());
        QSet<QString> expected;
        for (auto it = theme->currentPalette().cbegin(); it != theme->currentPalette().cend(); ++it)
            expected.insert(it.key());
        // Palette tokens that the sheet does not mention. When a rule starts to use one of them,
        // its name has to leave this list and the count below goes up by one.
        for (const char* unused : {"capture-accent", "capture-hover", "capture-pressed", "bg-inline-editor",
                                   "overlay", "text-copyright"})
            expected.remove(QString::fromLatin1(unused));
        // 61 palette tokens less the 6 listed above. Removing a name that is not in the set does
        // nothing, so this count also catches a misspelt entry in the list.
        QCOMPARE(expected.size(), 55);
        // Filled in by the sheet builder but not a palette entry, so it is added by hand.
        expected.insert(QStringLiteral("titlebar-bg"));
        // The two differences are compared separately so that a failure prints the names. This one
        // lists placeholders the sheet uses unexpectedly; the next one lists tokens no rule uses.
        QCOMPARE(used - expected, QSet<QString>());
        QCOMPARE(expected - used, QSet<QString>());
    }

    // The regional face of the interface language heads the application font's families; none
    // leaves the list as it is. The style sheet never names the interface's families, so the
    // switch needs no new sheet.
    void leadingFontHeadsTheFontList()
    {
        const QStringList plain{"PingFang SC", "Microsoft YaHei", "微软雅黑", "Noto Sans CJK SC"};
        const QString sheet = qApp->styleSheet();
        theme->setLeadingFontFamily(QStringLiteral("Noto Sans CJK JP"));
        // Checked for the QWidget class as well as for the default font, because QApplication can
        // hold a separate font per widget class and both have to carry the new list.
        QCOMPARE(QApplication::font("QWidget").families(), QStringList{"Noto Sans CJK JP"} + plain);
        QCOMPARE(QApplication::font().families(), QStringList{"Noto Sans CJK JP"} + plain);
        QCOMPARE(qApp->styleSheet(), sheet);
        // An empty family removes the leading entry again. It also puts back the plain list for
        // the tests that follow.
        theme->setLeadingFontFamily(QString());
        QCOMPARE(QApplication::font("QWidget").families(), plain);
        static const QRegularExpression family(QStringLiteral("font-family:\\s*([^;]+);"));
        // Looks at a freshly built sheet and accepts "monospace" as the only family a rule may
        // name.
        for (auto it = family.globalMatch(theme->buildStyleSheet()); it.hasNext();)
            QCOMPARE(it.next().captured(1), QStringLiteral("monospace"));
    }

    void shortcuts_data()
    {
        // The colours are computed while the rows are being added and stored by value. init() has
        // not run for a row yet at that point, so the mode must be set here, before the first
        // shortcut is read.
        QTest::addColumn<QColor>("shortcut");
        QTest::addColumn<QString>("token");
        // Evaluated in dark mode, where the tokens differ most.
        ThemeManager::instance()->setPreference(ThemeManager::ForceDark);
        QTest::newRow("primary") << Theme::primary() << "primary";
        QTest::newRow("primaryHover") << Theme::primaryHover() << "primary-hover";
        QTest::newRow("primaryPressed") << Theme::primaryPressed() << "primary-pressed";
        QTest::newRow("primaryDisabled") << Theme::primaryDisabled() << "primary-disabled";
        QTest::newRow("primaryLight") << Theme::primaryLight() << "primary-light";
        QTest::newRow("text") << Theme::text() << "text";
        QTest::newRow("textSub") << Theme::textSub() << "text-sub";
        QTest::newRow("textDisabled") << Theme::textDisabled() << "text-disabled";
        QTest::newRow("bg") << Theme::bg() << "bg";
        QTest::newRow("bgCard") << Theme::bgCard() << "bg-card";
        QTest::newRow("border") << Theme::border() << "border";
        QTest::newRow("borderInput") << Theme::borderInput() << "border-input";
        QTest::newRow("success") << Theme::success() << "success";
        QTest::newRow("successHover") << Theme::successHover() << "success-hover";
        QTest::newRow("successDisabled") << Theme::successDisabled() << "success-disabled";
        QTest::newRow("warning") << Theme::warning() << "warning";
        QTest::newRow("warningHover") << Theme::warningHover() << "warning-hover";
        QTest::newRow("warningDisabled") << Theme::warningDisabled() << "warning-disabled";
        QTest::newRow("danger") << Theme::danger() << "danger";
        QTest::newRow("dangerHover") << Theme::dangerHover() << "danger-hover";
        QTest::newRow("dangerDisabled") << Theme::dangerDisabled() << "danger-disabled";
        QTest::newRow("bgHover") << Theme::bgHover() << "bg-hover";
        QTest::newRow("bgActive") << Theme::bgActive() << "bg-active";
        QTest::newRow("bgPlaceholder") << Theme::bgPlaceholder() << "bg-placeholder";
    }

    void shortcuts()
    {
        QFETCH(QColor, shortcut);
        QFETCH(QString, token);
        // init() went back to light before this row. The stored shortcut is not affected, but
        // bgOverlay() below is evaluated now and needs dark mode.
        theme->setPreference(ThemeManager::ForceDark);
        // Compared with the palette map itself and not with ThemeManager::color(), so a fault
        // shared by that lookup and the shortcuts would still show.
        QCOMPARE(shortcut, QColor(ThemeManager::buildDarkPalette().value(token)));
        // The token is written "rgba(0, 0, 0, 120)", which color() does not turn into a colour, so
        // the overlay has a shortcut of its own. The last number is the alpha on the 0 to 255
        // scale.
        QCOMPARE(Theme::bgOverlay(), QColor(0, 0, 0, 120));
    }

    // The pixel size is each side times the ratio, rounded up, with ratios below 1 raised to 1. At
    // 1.01, 20 x 10 gives 20.2 x 10.1 and so 21 x 11 pixels, while 20 x 1.1 must stay 22 and not
    // tip over to 23.
    void svgPixmapSizes_data()
    {
        QTest::addColumn<QSize>("size");
        QTest::addColumn<double>("ratio");
        QTest::addColumn<QSize>("pixels");
        QTest::addColumn<double>("pixmapRatio");
        QTest::newRow("1.5") << QSize(20, 20) << 1.5 << QSize(30, 30) << 1.5;
        QTest::newRow("below 1 is raised") << QSize(20, 20) << 0.5 << QSize(20, 20) << 1.0;
        QTest::newRow("1.1 is exact, not rounded up") << QSize(20, 20) << 1.1 << QSize(22, 22) << 1.1;
        QTest::newRow("fraction rounds up") << QSize(20, 10) << 1.01 << QSize(21, 11) << 1.01;
        // Zero and NaN both fall back to the application's own ratio. The expected 1.0 holds when
        // the tests run on an unscaled display.
        QTest::newRow("zero uses the application") << QSize(16, 8) << 0.0 << QSize(16, 8) << 1.0;
        QTest::newRow("not a number") << QSize(16, 8) << std::nan("") << QSize(16, 8) << 1.0;
    }

    void svgPixmapSizes()
    {
        QFETCH(QSize, size);
        QFETCH(double, ratio);
        QFETCH(QSize, pixels);
        QFETCH(double, pixmapRatio);
        const QPixmap pixmap = ThemeManager::svgPixmap(QStringLiteral(":/icons/checkbox-checked.svg"), Qt::red,
                                                       size, QColor(), ratio);
        // QPixmap::size() is in device pixels, so it is compared with the enlarged size and not
        // with the requested one.
        QCOMPARE(pixmap.size(), pixels);
        QCOMPARE(pixmap.devicePixelRatio(), pixmapRatio);
    }

    void svgPixmapTintsAndFillsBackground()
    {
        // The first rectangle fills the whole view box with the background word, and the second
        // covers its left half, x from 0 to 5, with the tint. At 10 px one unit is one pixel, so
        // (2, 5) samples the tint and (8, 5) the background.
        const QString path = writeSvg(QStringLiteral("tint.svg"),
                                      "<svg xmlns='http://www.w3.org/2000/svg' viewBox='0 0 10 10'>"
                                      "<rect width='10' height='10' fill='bgColor'/>"
                                      "<rect x='0' y='0' width='5' height='10' fill='currentColor'/></svg>");
        const QImage tinted = ThemeManager::svgPixmap(path, QColor(10, 20, 30, 40), QSize(10, 10), QColor(Qt::blue), 1.0)
                                  .toImage();
        QCOMPARE(tinted.pixelColor(2, 5), QColor(10, 20, 30)); // alpha dropped
        QCOMPARE(tinted.pixelColor(8, 5), QColor(Qt::blue));
        // With an invalid background colour, areas filled with bgColor come out fully transparent.
        const QImage clear = ThemeManager::svgPixmap(path, Qt::red, QSize(10, 10), QColor(), 1.0).toImage();
        QCOMPARE(clear.pixelColor(8, 5).alpha(), 0);
        QCOMPARE(ThemeManager::svgIcon(path, Qt::red, QSize(10, 10), QColor(), 1.0).availableSizes().size(), 1);
    }

    // Built-in icons are kept once drawn: every tint, background, size and ratio still gets its
    // own picture, the same as one drawn afresh from a copy of the file.
    void builtInIconsKeepEachTintAndSize()
    {
        const QString builtIn = QStringLiteral(":/icons/guide.svg"); // drawn in the tint
        QFile resource(builtIn);
        QVERIFY(resource.open(QIODevice::ReadOnly));
        // The same bytes under an ordinary file path, so the copy is not one of the built-in icons
        // and serves as the reference drawing.
        const QString copy = writeSvg(QStringLiteral("copy.svg"), resource.readAll());
        struct Case
        {
            QColor color, background;
            QSize size;
            qreal ratio;
        };
        // Cases two to five each change one thing against the first: tint, background, size,
        // ratio. The last repeats the first after the others were drawn, so a kept picture that
        // was overwritten or mixed up would show.
        const Case cases[] = {
            {Qt::red, QColor(), QSize(20, 20), 1.0},        {Qt::blue, QColor(), QSize(20, 20), 1.0},
            {Qt::red, QColor(Qt::green), QSize(20, 20), 1.0}, {Qt::red, QColor(), QSize(24, 24), 1.0},
            {Qt::red, QColor(), QSize(20, 20), 2.0},        {Qt::red, QColor(), QSize(20, 20), 1.0},
        };
        for (const Case& c : cases) {
            const QPixmap kept = ThemeManager::svgPixmap(builtIn, c.color, c.size, c.background, c.ratio);
            const QPixmap fresh = ThemeManager::svgPixmap(copy, c.color, c.size, c.background, c.ratio);
            QVERIFY(!kept.isNull());
            // Checked separately because comparing two QImages covers size, format and pixels but
            // not the device pixel ratio.
            QCOMPARE(kept.devicePixelRatio(), fresh.devicePixelRatio());
            QCOMPARE(kept.toImage(), fresh.toImage());
        }
    }

    // Failures come back as null pixmaps or icons, not as a placeholder picture. Covered are an
    // empty target size, a missing file and malformed XML.
    void svgFailures()
    {
        const QString broken = writeSvg(QStringLiteral("broken.svg"), "<svg nonsense");
        const QString good = QStringLiteral(":/icons/checkbox-checked.svg");
        QVERIFY(ThemeManager::svgPixmap(good, Qt::red, QSize(0, 10)).isNull());
        QVERIFY(ThemeManager::svgPixmap(QStringLiteral("/no/such.svg"), Qt::red, QSize(10, 10)).isNull());
        QVERIFY(ThemeManager::svgPixmap(broken, Qt::red, QSize(10, 10)).isNull());
        QVERIFY(ThemeManager::svgIcon(broken, Qt::red, QSize(10, 10)).isNull());
        // The view box is given as x, y, width, height; a width of 0 leaves no scale from units to
        // pixels, so the result is null although the file is good.
        QVERIFY(ThemeManager::svgIconHollow(good, Qt::red, QSize(10, 10), 0, 0, 0, 16, 8, 8, 2).isNull());
        QVERIFY(ThemeManager::svgIconHollow(broken, Qt::red, QSize(10, 10), 0, 0, 16, 16, 8, 8, 2).isNull());
    }

    void svgIconHollow()
    {
        const QString path = writeSvg(QStringLiteral("full.svg"),
                                      "<svg xmlns='http://www.w3.org/2000/svg' viewBox='0 0 20 20'>"
                                      "<rect width='20' height='20' fill='currentColor'/></svg>");
        // A 20-unit view box on 40 px: the hole at (10, 10) radius 4 becomes (20, 20) radius 8.
        const QImage image = ThemeManager::svgIconHollow(path, Qt::green, QSize(40, 40), 0, 0, 20, 20, 10, 10, 4, 1.0)
                                 .pixmap(QSize(40, 40)).toImage();
        QCOMPARE(image.size(), QSize(40, 40));
        QCOMPARE(image.pixelColor(20, 20).alpha(), 0);
        // This pixel and the next sit on either side of the hole's edge. Measured from (20, 20),
        // the centre (27.5, 20.5) is about 7.52 px away, inside radius 8, and is cleared
        // completely; (28.5, 20.5) is about 8.51 px away and keeps full alpha.
        QCOMPARE(image.pixelColor(27, 20).alpha(), 0);  // centre 7.5 px away
        QCOMPARE(image.pixelColor(28, 20).alpha(), 255); // centre 8.5 px away
        QCOMPARE(image.pixelColor(2, 2), QColor(Qt::green));

        // Radius 0 on a pixel corner clears nothing.
        const QImage untouched = ThemeManager::svgIconHollow(path, Qt::green, QSize(40, 40), 0, 0, 20, 20, 10, 10, 0, 1.0)
                                     .pixmap(QSize(40, 40)).toImage();
        // The centre (20, 20) is the corner shared by pixels 19 and 20 in both directions. The
        // loop checks the 4 x 4 block around it, 18 to 21.
        for (int y = 18; y < 22; ++y)
            for (int x = 18; x < 22; ++x)
                QCOMPARE(untouched.pixelColor(x, y).alpha(), 255);
    }
};

// The class with Q_OBJECT is defined in this source file, so the generated moc code has to be
// included after it.
RZ_TEST_WIDGETS_MAIN(TestThemeManager)
#include "tst_ThemeManager.moc"
