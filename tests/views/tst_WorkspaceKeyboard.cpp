// The workspace window by keyboard alone: Tab and Shift+Tab walk the visible controls in reading
// order and never a hidden or covering one, the focus ring stands out in both themes, and the
// window's shortcuts work again once text editing on the canvas ends.

#include "app/Application.h"
#include "viewmodels/modules/WhiteboardTypes.h"
#include "viewmodels/modules/WhiteboardViewModel.h"
#include "views/MainWindow.h"
#include "views/SettingsDialog.h"
#include "views/ui/ThemeManager.h"
#include "views/whiteboard/WhiteboardView.h"

#include "RzApplicationWindow.h"
#include "RzTestEnv.h"
#include "RzWait.h"

#include <QAbstractButton>
#include <QApplication>
#include <QButtonGroup>
#include <QImage>
#include <QPushButton>
#include <QTimer>
#include <QtTest/QtTest>

#include <cmath>

namespace {

// Where a key press goes: the focus widget, else the active window.
QWidget* keyTarget()
{
    if (QWidget* focus = QApplication::focusWidget())
        return focus;
    return QApplication::activeWindow();
}

QString describe(const QWidget* w)
{
    return w ? QString::fromLatin1(w->metaObject()->className()) + '#' + w->objectName() : QStringLiteral("(none)");
}

double luminance(QRgb rgb)
{
    const auto channel = [](int v) {
        const double c = v / 255.0;
        return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * channel(qRed(rgb)) + 0.7152 * channel(qGreen(rgb)) + 0.0722 * channel(qBlue(rgb));
}

double contrast(QRgb a, QRgb b)
{
    const double la = luminance(a);
    const double lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// The widget's rectangle in its window, cut by every ancestor: what of it can show.
QRect shownRect(const QWidget* widget)
{
    QRect rect(widget->mapTo(widget->window(), QPoint(0, 0)), widget->size());
    for (const QWidget* p = widget->parentWidget(); p; p = p->parentWidget())
        rect &= QRect(p->mapTo(p->window(), QPoint(0, 0)), p->size());
    return rect;
}

// A control Tab may stop at: shown, enabled, taking focus by Tab, and no layer over half the
// window (the canvas over the picture shows no focus of its own).
bool isTabStop(const QWidget* widget)
{
    if (!widget->isVisible() || !widget->isEnabled() || !(widget->focusPolicy() & Qt::TabFocus) || widget->isWindow())
        return false;
    const QRect shown = shownRect(widget);
    const QSize window = widget->window()->size();
    return !shown.isEmpty() && qint64(shown.width()) * shown.height() * 2 < qint64(window.width()) * window.height();
}

// An exclusive group of buttons is one stop: Tab reaches one member, the arrow keys the others.
QButtonGroup* exclusiveGroup(const QWidget* widget)
{
    auto* button = qobject_cast<const QAbstractButton*>(widget);
    return button && button->group() && button->group()->exclusive() ? button->group() : nullptr;
}

// How many pixels round `stop` turn 3:1 or more apart from what was there when it takes the
// focus by Tab, against the same place while `elsewhere` holds the focus. Both pictures are saved
// for review when RZ_SCREENSHOT_DIR names a folder.
int ringPixels(QWidget* stop, QWidget* elsewhere, const QString& tag)
{
    QWidget* top = stop->window();
    const QRect area = shownRect(stop).adjusted(-3, -3, 3, 3);
    stop->setFocus(Qt::TabFocusReason);
    QCoreApplication::processEvents();
    const QImage focused = top->grab(area).toImage().convertToFormat(QImage::Format_RGB32);
    elsewhere->setFocus(Qt::OtherFocusReason);
    QCoreApplication::processEvents();
    const QImage plain = top->grab(area).toImage().convertToFormat(QImage::Format_RGB32);
    if (focused.size() != plain.size())
        return -1;
    int strong = 0;
    for (int y = 0; y < focused.height(); ++y)
        for (int x = 0; x < focused.width(); ++x)
            if (contrast(focused.pixel(x, y), plain.pixel(x, y)) >= 3.0)
                ++strong;
    if (const QString shots = qEnvironmentVariable("RZ_SCREENSHOT_DIR"); !shots.isEmpty()) {
        focused.save(shots + QStringLiteral("/ring-%1-%2.png").arg(tag, stop->objectName()));
        plain.save(shots + QStringLiteral("/plain-%1-%2.png").arg(tag, stop->objectName()));
    }
    return strong;
}

// A ring round the shorter sides at least.
int ringNeeded(const QWidget* stop)
{
    return std::min(stop->width(), stop->height()) * 2;
}

} // namespace

class TestWorkspaceKeyboard : public QObject
{
    Q_OBJECT
    MainWindow* w = nullptr;
    WhiteboardViewModel* vm() const { return w->whiteboardViewModel(); }

    // The first run's invitation to the guide (a card of its own, with its own keys) goes away.
    void closeGuideInvitation()
    {
        QCoreApplication::processEvents();
        if (auto* close = w->findChild<QPushButton*>(QStringLiteral("guideCloseButton")); close && close->isVisible())
            QTest::mouseClick(close, Qt::LeftButton);
        QCoreApplication::processEvents();
    }

    // Ctrl+, opens the settings dialog from wherever the keyboard is.
    bool settingsShortcutOpensSettings()
    {
        bool opened = false;
        QTimer::singleShot(0, this, [&] {
            if (auto* dialog = qobject_cast<SettingsDialog*>(QApplication::activeModalWidget())) {
                opened = true;
                dialog->reject();
            }
        });
        QTest::keyClick(keyTarget(), Qt::Key_Comma, Qt::ControlModifier);
        QCoreApplication::processEvents();
        return opened;
    }

    // A text annotation on the canvas, typed and finished with Escape.
    void writeText(const QString& text)
    {
        auto* canvas = w->findChild<WhiteboardView*>();
        QVERIFY(canvas);
        vm()->setCurrentTool(int(AnnotationTool::Text));
        QCoreApplication::processEvents();
        QTest::mouseClick(canvas->viewport(), Qt::LeftButton, {}, QPoint(canvas->width() / 3, canvas->height() / 3));
        QVERIFY(rztest::waitUntil([&] { return QApplication::focusWidget() && canvas->isAncestorOf(QApplication::focusWidget()); }));
        QTest::keyClicks(keyTarget(), text);
        QTest::keyClick(keyTarget(), Qt::Key_Escape);
        QCoreApplication::processEvents();
    }

    // The stops of one round of Tab (or Shift+Tab) from the window itself, without the window;
    // a round that never comes back to the window ends with a null entry.
    QList<QWidget*> tabRound(bool forward)
    {
        w->setFocus(Qt::OtherFocusReason);
        QList<QWidget*> stops;
        for (int i = 0; i < 200; ++i) {
            QTest::keyClick(keyTarget(), Qt::Key_Tab, forward ? Qt::NoModifier : Qt::ShiftModifier);
            QWidget* focus = QApplication::focusWidget();
            if (focus == w)
                return stops;
            if (!focus || stops.contains(focus))
                break;
            stops << focus;
        }
        stops << nullptr;
        return stops;
    }

    // Reading order: the panels (the title bar, the floating cards and the dock) by their top
    // edge, then left edge; inside one panel, row by row and left to right in each row.
    QStringList readingOrderFaults(const QList<QWidget*>& stops)
    {
        QWidget* container = w->findChild<QWidget*>(QStringLiteral("previewContainer"));
        const auto panelOf = [&](QWidget* widget) {
            QWidget* panel = widget;
            while (panel->parentWidget() && panel->parentWidget() != container && !panel->parentWidget()->isWindow())
                panel = panel->parentWidget();
            return panel;
        };
        QStringList faults;
        for (int i = 1; i < stops.size(); ++i) {
            const QRect a = shownRect(stops.at(i - 1));
            const QRect b = shownRect(stops.at(i));
            QWidget* pa = panelOf(stops.at(i - 1));
            QWidget* pb = panelOf(stops.at(i));
            bool ordered = false;
            if (pa != pb) {
                const QRect ra = shownRect(pa);
                const QRect rb = shownRect(pb);
                ordered = rb.top() > ra.top() || (rb.top() == ra.top() && rb.left() > ra.left());
            } else {
                const int slack = std::min(a.height(), b.height()) / 2;
                ordered = b.top() > a.top() + slack || (std::abs(b.top() - a.top()) <= slack && b.left() > a.left());
            }
            if (!ordered)
                faults << describe(stops.at(i - 1)) + " before " + describe(stops.at(i));
        }
        return faults;
    }

private slots:
    void initTestCase()
    {
        w = rztest::showApplicationWindow();
        QVERIFY(w);
        QVERIFY(rztest::waitUntil([&] { return vm() && vm()->previewAvailable(); }));
    }
    void init() { closeGuideInvitation(); }

    // With a text annotation on the canvas, after the freeze button, with the rail expanded and
    // collapsed: a round of Tab stops at every control that shows, only there, in reading
    // order, and Shift+Tab goes the same way back.
    void tabWalksTheVisibleControls_data()
    {
        QTest::addColumn<bool>("collapsed");
        QTest::newRow("rail expanded") << false;
        QTest::newRow("rail collapsed") << true;
    }
    void tabWalksTheVisibleControls()
    {
        QFETCH(bool, collapsed);
        writeText(QStringLiteral("ab"));
        vm()->setCurrentTool(int(AnnotationTool::Pencil));
        auto* freeze = w->findChild<QPushButton*>(QStringLiteral("rizadadoreFreezeButton"));
        QVERIFY(freeze && freeze->isVisible());
        QTest::mouseClick(freeze, Qt::LeftButton);
        auto* collapse = w->findChild<QPushButton*>(QStringLiteral("toolPanelCollapseButton"));
        QVERIFY(collapse);
        if (collapsed)
            QTest::mouseClick(collapse, Qt::LeftButton);
        closeGuideInvitation();

        const QList<QWidget*> forward = tabRound(true);
        QVERIFY2(!forward.contains(nullptr), qPrintable("Tab stays in " + describe(forward.value(forward.size() - 2))));
        QStringList wrong;
        for (QWidget* stop : forward)
            if (!isTabStop(stop))
                wrong << describe(stop) + (stop->isVisible() ? " (covers the picture or is cut off)" : " (hidden)");
        QVERIFY2(wrong.isEmpty(), qPrintable(wrong.join('\n')));
        QSet<QButtonGroup*> groupsReached;
        for (QWidget* stop : forward)
            if (QButtonGroup* group = exclusiveGroup(stop))
                groupsReached.insert(group);
        QStringList missed;
        for (QWidget* widget : w->findChildren<QWidget*>())
            if (isTabStop(widget) && !forward.contains(widget) && !groupsReached.contains(exclusiveGroup(widget)))
                missed << describe(widget);
        QVERIFY2(missed.isEmpty(), qPrintable(missed.join('\n')));
        const QStringList order = readingOrderFaults(forward);
        QVERIFY2(order.isEmpty(), qPrintable(order.join('\n')));

        QList<QWidget*> backward = tabRound(false);
        QVERIFY(!backward.contains(nullptr));
        std::reverse(backward.begin(), backward.end());
        QCOMPARE(backward, forward);

        if (collapsed)
            QTest::mouseClick(collapse, Qt::LeftButton);
        QTest::mouseClick(freeze, Qt::LeftButton);
        vm()->clearAnnotations();
        QCoreApplication::processEvents();
    }

    // Each stop's ring, against the same place without focus: at least a ring's worth of pixels
    // change to a colour 3:1 or more apart from what was there, in both themes; the window's
    // stops and those of the camera popover.
    void focusRingStandsOut_data()
    {
        QTest::addColumn<int>("mode");
        QTest::newRow("light") << int(ThemeManager::Light);
        QTest::newRow("dark") << int(ThemeManager::Dark);
    }
    void focusRingStandsOut()
    {
        QFETCH(int, mode);
        const ThemeManager::Preference before = ThemeManager::instance()->preference();
        ThemeManager::instance()->setMode(ThemeManager::Mode(mode));
        QCoreApplication::processEvents();
        QStringList faint;
        const QList<QWidget*> stops = tabRound(true);
        QVERIFY(!stops.contains(nullptr));
        for (QWidget* stop : stops) {
            const int strong = ringPixels(stop, w, QString::number(mode));
            if (strong < ringNeeded(stop))
                faint << QStringLiteral("%1: %2 of %3 pixels at 3:1").arg(describe(stop)).arg(strong).arg(ringNeeded(stop));
        }
        // The camera popover, opened from the camera entry: its drop-downs and its button.
        QTest::mouseClick(w->findChild<QPushButton*>(QStringLiteral("cameraEntryButton")), Qt::LeftButton);
        auto* popover = w->findChild<QWidget*>(QStringLiteral("cameraControlPopover"));
        QVERIFY(popover);
        QVERIFY(rztest::waitUntil([&] { return popover->isVisible(); }));
        QVERIFY(QTest::qWaitForWindowExposed(popover));
        int popoverStops = 0;
        for (QWidget* stop : popover->findChildren<QWidget*>()) {
            if (!isTabStop(stop))
                continue;
            ++popoverStops;
            const int strong = ringPixels(stop, popover, QString::number(mode));
            if (strong < ringNeeded(stop))
                faint << QStringLiteral("%1: %2 of %3 pixels at 3:1").arg(describe(stop)).arg(strong).arg(ringNeeded(stop));
        }
        QVERIFY(popover->isVisible());
        popover->hide();
        w->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(w));
        QVERIFY(popoverStops >= 3);
        ThemeManager::instance()->setPreference(before);
        QVERIFY2(faint.isEmpty(), qPrintable(faint.join('\n')));
    }

    // Ctrl+, opens the settings while a text is being written and after the text is finished
    // with Escape, by choosing another tool or by clicking the canvas elsewhere.
    void shortcutsAfterTextEditing()
    {
        QVERIFY(settingsShortcutOpensSettings());
        auto* canvas = w->findChild<WhiteboardView*>();
        vm()->setCurrentTool(int(AnnotationTool::Text));
        QCoreApplication::processEvents();
        QTest::mouseClick(canvas->viewport(), Qt::LeftButton, {}, QPoint(canvas->width() / 3, canvas->height() / 3));
        QVERIFY(rztest::waitUntil([&] { return canvas->isAncestorOf(QApplication::focusWidget()); }));
        QTest::keyClicks(keyTarget(), QStringLiteral("ab"));
        QVERIFY(settingsShortcutOpensSettings());
        QTest::keyClick(keyTarget(), Qt::Key_Escape);
        QVERIFY(settingsShortcutOpensSettings());

        QTest::mouseClick(canvas->viewport(), Qt::LeftButton, {}, QPoint(canvas->width() / 2, canvas->height() / 2));
        QTest::keyClicks(keyTarget(), QStringLiteral("cd"));
        QTest::mouseClick(w->findChild<QPushButton*>(QStringLiteral("tool_pencil")), Qt::LeftButton);
        QVERIFY(settingsShortcutOpensSettings());
        vm()->clearAnnotations();
    }
};

RZ_TEST_MAIN_WITH(Application, TestWorkspaceKeyboard)
#include "tst_WorkspaceKeyboard.moc"
