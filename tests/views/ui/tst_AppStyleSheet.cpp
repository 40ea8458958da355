/*
 * Checks the application's style sheet by its effect on real widgets. A test selects light or
 * dark, shows or polishes some controls, then compares grabbed pixels or palette colours with the
 * theme's colour tokens. The expected tokens are looked up at the moment of comparison, so
 * applyTheme has to run first. The theme manager and the sheet are shared by the whole process,
 * and for that reason the tests set the mode they need instead of relying on the one before.
 * Warnings are collected for the whole run through a message handler.
 */
#include "RzTestEnv.h"
#include "views/ui/FramelessWindow.h"
#include "views/ui/Theme.h"
#include "views/ui/ThemeManager.h"
#include "views/ui/ToastWidget.h"

#include <QApplication>
#include <QCheckBox>
#include <QColorDialog>
#include <QComboBox>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QSlider>
#include <QSpinBox>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

QStringList g_warnings;
QtMessageHandler g_previousHandler = nullptr;

// Keeps a copy of each warning and hands every message on, so the test log stays complete. Without
// a previous handler there is nothing to forward to.
void collectWarnings(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    if (type == QtWarningMsg)
        g_warnings << message;
    if (g_previousHandler)
        g_previousHandler(type, context, message);
}

// Selects the mode and fills the application's style sheet for it.
void applyTheme(int preference)
{
    // The preference comes first because the sheet is filled with the colours of the mode in
    // force.
    ThemeManager::instance()->setPreference(ThemeManager::Preference(preference));
    ThemeManager::instance()->applyStyleSheet();
}

// Resolves the name in the current mode, so one comparison serves both the light and the dark row.
QColor token(const char* name)
{
    return ThemeManager::instance()->color(QString::fromLatin1(name));
}

// Renders the widget anew on each call, so changes of hover, focus or state show up. The position
// is in image pixels, which equal widget coordinates at a device pixel ratio of 1.
QColor pixel(QWidget* widget, QPoint at)
{
    return widget->grab().toImage().pixelColor(at);
}

// A main window stand-in with the parts the sheet names.
class Chrome : public FramelessWindow
{
public:
    Chrome()
    {
        auto* layout = new QVBoxLayout(contentWidget);
        button = new QPushButton(QStringLiteral("普通"), contentWidget);
        primary = new QPushButton(QStringLiteral("确定"), contentWidget);
        // The property is set before the widget is first polished, so the sheet's selector matches
        // without a re-polish.
        primary->setProperty("variant", QStringLiteral("primary"));
        edit = new QLineEdit(contentWidget);
        status = new QLabel(QStringLiteral("状态"), contentWidget);
        status->setObjectName(QStringLiteral("rizadadorePermissionStatus"));
        layout->addWidget(button);
        layout->addWidget(primary);
        layout->addWidget(edit);
        layout->addWidget(status);
        // Takes up the spare height below the controls and leaves a stretch of bare background for
        // the pixel checks.
        layout->addStretch();
        setWindowTitle(QStringLiteral("窗口"));
        resize(400, 300);
        // The window itself holds the focus when it opens: no control starts with its ring.
        setFocus(Qt::OtherFocusReason);
    }
    QWidget* content() const { return contentWidget; }
    // These are children of the content widget and go with the window.
    QPushButton* button;
    QPushButton* primary;
    QLineEdit* edit;
    QLabel* status;
};

} // namespace

// Most tests run once per mode through a data function that forwards to modes_data. Tests about
// sizes or property changes use the light mode alone.
class TestAppStyleSheet : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        g_previousHandler = qInstallMessageHandler(collectWarnings);
    }

    void cleanupTestCase()
    {
        qInstallMessageHandler(g_previousHandler);
    }

    // The shared table for the two modes. Qt Test treats a slot ending in _data as a data source,
    // not as a test.
    void modes_data()
    {
        QTest::addColumn<int>("preference");
        QTest::newRow("light") << int(ThemeManager::ForceLight);
        QTest::newRow("dark") << int(ThemeManager::ForceDark);
    }

    // Every control class the sheet styles polishes without a parse complaint.
    void sheetParses_data() { modes_data(); }
    void sheetParses()
    {
        QFETCH(int, preference);
        applyTheme(preference);
        // Drops what earlier tests and the theme change logged, so the check below sees just the
        // messages from polishing these widgets.
        g_warnings.clear();
        QWidget host;
        auto* layout = new QVBoxLayout(&host);
        auto* combo = new QComboBox(&host);
        combo->addItems({QStringLiteral("一"), QStringLiteral("二")});
        layout->addWidget(combo);
        layout->addWidget(new QSpinBox(&host));
        layout->addWidget(new QCheckBox(QStringLiteral("选"), &host));
        layout->addWidget(new QSlider(Qt::Horizontal, &host));
        QMenu menu;
        menu.addAction(QStringLiteral("项"));
        host.show();
        // The menu is never shown, and an unshown widget is not polished by itself.
        menu.ensurePolished();
        QVERIFY(QTest::qWaitForWindowExposed(&host));
        // Comparing with an empty list, rather than checking a count, prints the offending
        // messages on failure.
        QCOMPARE(g_warnings.filter(QStringLiteral("style")), QStringList());
    }

    void controls_data() { modes_data(); }
    void controls()
    {
        QFETCH(int, preference);
        applyTheme(preference);
        Chrome window;
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));

        // Pixels at mid height on the left edge hit the straight part of the border, clear of the
        // rounded corners.
        const int mid = window.button->height() / 2;
        QCOMPARE(window.button->height(), 28);
        // Row 3 lies inside the border but above the text, so it shows the plain face.
        QCOMPARE(pixel(window.button, {window.button->width() / 2, 3}), token("bg-card"));
        QCOMPARE(pixel(window.button, {0, mid}), token("border"));

        QCOMPARE(window.primary->height(), 28);
        QCOMPARE(pixel(window.primary, {window.primary->width() / 2, 3}), token("primary"));

        QCOMPARE(window.edit->height(), 28);
        QCOMPARE(pixel(window.edit, {window.edit->width() / 2, 3}), token("bg-field"));
        QCOMPARE(pixel(window.edit, {0, 14}), token("border-input"));
        // A widget has keyboard focus only while its window is active, so the window is activated
        // before the focus is set.
        window.activateWindow();
        window.edit->setFocus(Qt::OtherFocusReason);
        QTRY_VERIFY(window.edit->hasFocus());
        // Column 1 belongs to the field's face when it has no focus. Finding the primary colour
        // there shows that the focused border is wider than one pixel.
        QCOMPARE(pixel(window.edit, {1, 14}), token("primary"));
        // A push button that Tab reaches shows a ring: the primary colour, on a coloured button
        // the text colour.
        window.button->setFocus(Qt::TabFocusReason);
        // The reason given for the focus matters here: the ring is meant for focus that arrives by
        // Tab, unlike the other reason used for the window and the field.
        QTRY_VERIFY(window.button->hasFocus());
        QCOMPARE(pixel(window.button, {0, mid}), token("primary"));
        QCOMPARE(pixel(window.button, {1, mid}), token("primary"));
        window.primary->setFocus(Qt::TabFocusReason);
        QTRY_VERIFY(window.primary->hasFocus());
        // On the primary button a ring in the primary colour would vanish into the face, hence the
        // text colour.
        QCOMPARE(pixel(window.primary, {1, window.primary->height() / 2}), token("text"));

        QWidget* band = window.findChild<QWidget*>(QStringLiteral("titleBarMac"));
        QVERIFY(band);
        QCOMPARE(band->height(), 44);
        // The band uses a different token in each mode: the card colour in dark, the hover colour
        // in light.
        const QColor bandColor = preference == ThemeManager::ForceDark ? token("bg-card") : token("bg-hover");
        QCOMPARE(pixel(band, {5, 5}), bandColor);
        // Row 43 is the last of the band's 44 rows, where its lower border is drawn.
        QCOMPARE(pixel(band, {5, 43}), token("border"));
        // A point near the lower left corner, away from the controls: the content is 300 - 44 =
        // 256 high, so this reads row 253.
        QCOMPARE(pixel(window.content(), {2, window.content()->height() - 3}), token("bg"));
    }

    // Hover states of the generic controls.
    void hoveredControls_data() { modes_data(); }
    void hoveredControls()
    {
        QFETCH(int, preference);
        applyTheme(preference);
        Chrome window;
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QTest::mouseMove(window.button);
        // The move is handled by the event loop, so the test waits until Qt regards the button as
        // hovered.
        QTRY_VERIFY(window.button->underMouse());
        QCOMPARE(pixel(window.button, {window.button->width() / 2, 3}), token("bg-hover"));
        QCOMPARE(pixel(window.button, {0, 14}), token("text-disabled"));
        QTest::mouseMove(window.edit);
        QTRY_VERIFY(window.edit->underMouse());
        QCOMPARE(pixel(window.edit, {0, 14}), token("text-sub"));
        // Hovering recolours column 0 alone; the second column stays the face, unlike with focus.
        QCOMPARE(pixel(window.edit, {1, 14}), token("bg-field"));
    }

    // A checked menu item under the pointer has its own colours, not the plain selected ones.
    void checkedMenuItemUnderThePointer_data() { modes_data(); }
    void checkedMenuItemUnderThePointer()
    {
        QFETCH(int, preference);
        applyTheme(preference);
        QMenu menu;
        QAction* plain = menu.addAction(QStringLiteral("跟随系统"));
        QAction* checked = menu.addAction(QStringLiteral("深色"));
        checked->setCheckable(true);
        checked->setChecked(true);
        // popup() returns at once, whereas exec() would block the test until the menu closed.
        menu.popup(QPoint(100, 100));
        QVERIFY(QTest::qWaitForWindowExposed(&menu));
        const QRect item = menu.actionGeometry(checked);
        const QPoint inside(item.left() + 12, item.center().y());

        // Making the action active gives the selected state without moving a real pointer.
        menu.setActiveAction(checked);
        QCOMPARE(pixel(&menu, inside), token("bg-checked-selected"));
        menu.setActiveAction(plain);
        // Once another item is active, the checked one falls back to primary-light. That is also
        // the colour of a selected plain item, so the check above is what tells the two states
        // apart.
        QCOMPARE(pixel(&menu, inside), token("primary-light"));
        QCOMPARE(pixel(&menu, {menu.actionGeometry(plain).left() + 12, menu.actionGeometry(plain).center().y()}),
                 token("primary-light"));
        menu.close();
    }

    // Object-name rules of the workspace that fix sizes.
    void compactToolsStaySquare()
    {
        applyTheme(ThemeManager::ForceLight);
        QWidget rail;
        // The object names are set before the widgets are shown, so the first polish already finds
        // the rules that fix the size.
        rail.setObjectName(QStringLiteral("rizadadoreToolCompactContent"));
        auto* layout = new QVBoxLayout(&rail);
        auto* tool = new QPushButton(&rail);
        tool->setObjectName(QStringLiteral("compact_tool_pencil"));
        tool->setCheckable(true);
        layout->addWidget(tool);
        rail.resize(200, 300);
        rail.show();
        QVERIFY(QTest::qWaitForWindowExposed(&rail));
        QCOMPARE(tool->size(), QSize(34, 34));
        tool->setChecked(true);
        // Checking the tool must not change its size, or the rail would shift under the pointer.
        QCOMPARE(tool->size(), QSize(34, 34));
        // The centre of the checked tool stays fully transparent: the button has no icon here and
        // the grab keeps alpha.
        QCOMPARE(pixel(tool, {17, 17}).alpha(), 0);
    }

    // A keyed property set after polishing takes effect once the widget is re-polished.
    void propertySelectorsFollowChanges()
    {
        applyTheme(ThemeManager::ForceLight);
        Chrome window;
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        // A text colour from the sheet is written into the widget's palette when it is polished,
        // so it can be read without hunting for glyph pixels.
        QCOMPARE(window.status->palette().color(QPalette::WindowText), token("text-sub"));
        Theme::setStyleProperty(window.status, "permissionState", QStringLiteral("denied"));
        QCOMPARE(window.status->palette().color(QPalette::WindowText), token("danger"));
        // Going back proves that the earlier colour is removed and does not stick after a change.
        Theme::setStyleProperty(window.status, "permissionState", QStringLiteral("unknown"));
        QCOMPARE(window.status->palette().color(QPalette::WindowText), token("text-sub"));
    }

    // The toast glyph takes its level's colour in both modes.
    void toastLevels_data()
    {
        QTest::addColumn<int>("preference");
        QTest::addColumn<int>("level");
        QTest::addColumn<QString>("tokenName");
        // Two modes with five levels give ten rows. Level 7 is outside the range 0 to 3 and must
        // fall back to the colour of level 0.
        for (int p : {int(ThemeManager::ForceLight), int(ThemeManager::ForceDark)}) {
            const char* mode = p == ThemeManager::ForceDark ? "dark" : "light";
            QTest::addRow("%s info", mode) << p << 0 << "primary";
            QTest::addRow("%s success", mode) << p << 1 << "success";
            QTest::addRow("%s warning", mode) << p << 2 << "warning";
            QTest::addRow("%s error", mode) << p << 3 << "danger";
            QTest::addRow("%s level 7", mode) << p << 7 << "primary";
        }
    }

    void toastLevels()
    {
        QFETCH(int, preference);
        QFETCH(int, level);
        QFETCH(QString, tokenName);
        applyTheme(preference);
        QWidget parent;
        ToastWidget toast(&parent, QStringLiteral("消息"), level, QString(), {});
        // The toast is not shown, so it and its icon are polished by hand before their palettes
        // are read.
        toast.ensurePolished();
        auto* icon = toast.findChild<QLabel*>(QStringLiteral("toastIcon"));
        QVERIFY(icon);
        icon->ensurePolished();
        QCOMPARE(icon->palette().color(QPalette::WindowText), ThemeManager::instance()->color(tokenName));
        auto* text = toast.findChild<QLabel*>(QStringLiteral("toastText"));
        // The message text has one colour whatever the level; the icon alone carries the level.
        QCOMPARE(text->palette().color(QPalette::WindowText), token("text-toast"));
    }

    // Qt's own dialogs are top-level windows: they keep an opaque face under the global
    // transparent rule.
    void qtDialogsHaveAFace_data() { modes_data(); }
    void qtDialogsHaveAFace()
    {
        QFETCH(int, preference);
        applyTheme(preference);
        QFileDialog files;
        // The platform's own dialogs are not drawn by Qt and would ignore the sheet.
        files.setOption(QFileDialog::DontUseNativeDialog);
        QColorDialog colours;
        colours.setOption(QColorDialog::DontUseNativeDialog);
        for (QWidget* dialog : std::initializer_list<QWidget*>{&files, &colours}) {
            dialog->ensurePolished();
            const QColor face = dialog->palette().color(QPalette::Window);
            // Opacity is checked first, since a see-through face is the failure this test is
            // about.
            QCOMPARE(face.alpha(), 255);
            QCOMPARE(face, token("bg-card"));
        }

        // The file chooser's checked view switch keeps a light face, not a black one.
        QDialog dialog;
        // A checkable tool button inside a plain dialog stands in for the chooser's switch. At 24
        // x 24 the point (12, 12) is its centre.
        auto* toolButton = new QToolButton(&dialog);
        toolButton->setCheckable(true);
        toolButton->setChecked(true);
        toolButton->resize(24, 24);
        dialog.ensurePolished();
        QCOMPARE(pixel(toolButton, {12, 12}), token("bg-active"));
    }
};

RZ_TEST_WIDGETS_MAIN(TestAppStyleSheet)
#include "tst_AppStyleSheet.moc"
