// Nothing is cut off, in any language or theme, at the smallest and at a full-HD window: every
// window and popup a user can reach is opened (the workspace in each mode and while a recording
// is saved, the collapsed rail, the mode picker, the camera popover, the recent card, every
// settings page, every camera-properties page, every guide step, the update window, a message
// box and toasts) and every visible widget is looked at:
// - its text fits without elision: labels, buttons, check boxes, drop-downs, group titles and
//   the captions that buttons paint themselves (a label that elides on purpose holds the
//   elided text, which then fits);
// - it lies inside its parent, inside the margins of the layout that places it, and so inside
//   its window; a top-level window lies on the screen;
// - a page that scrolls shows a scroll bar handle, and opened at its top cuts no button in half;
// - the title band's and the workspace's controls keep 16 px from the window's sides, and the
//   guide's highlight rings lie inside the window;
// - the drop-downs of a camera-properties page are of one width, and while a recording is saved
//   the caption under the record button says so.
// The dialogs, whose size does not follow the window's, are looked at once per row. One data
// row per language; the light and the dark theme run as two CTest entries. Two more look at the
// Latin languages with the longest texts with DejaVu Sans first and with the CJK face first, and
// two at a screen scaled by 1.5 and by 2 (QT_SCALE_FACTOR), where the rail scrolls and the guide
// scrolls its targets into view.
// Texts are measured in fractional pixels against the rectangle the control's style (with the
// application's style sheet) paints them into, every choice of a drop-down, and for a control
// that takes the focus also in its focused look.

#include "app/Application.h"
#include "modules/ModuleManager.h"
#include "services/update/LocalUpdate.h"
#include "viewmodels/modules/WhiteboardTypes.h"
#include "viewmodels/modules/WhiteboardViewModel.h"
#include "viewmodels/shared/ImageListViewModel.h"
#include "views/GuideOverlay.h"
#include "views/MainWindow.h"
#include "views/SettingsDialog.h"
#include "views/shared/CameraPropertiesDialog.h"
#include "views/shared/SharedPreviewWidget.h"
#include "views/ui/AppMessageBox.h"
#include "views/ui/PopupPanel.h"
#include "views/ui/ThemeManager.h"
#include "views/ui/ToastWidget.h"
#include "views/workspace/LanguageEntry.h"
#include "views/workspace/RecentMaterialsCard.h"
#include "views/workspace/SmoothRoundedButton.h"
#include "views/workspace/WorkspaceActionDock.h"
#include "views/workspace/WorkspaceCameraEntry.h"
#include "views/workspace/WorkspaceGuide.h"
#include "views/workspace/WorkspaceMenus.h"
#include "views/workspace/WorkspaceSettingsEntry.h"
#include "views/workspace/WorkspaceToolRail.h"

#include "RzApplicationWindow.h"
#include "RzTestEnv.h"
#include "RzWait.h"

#include <QAbstractScrollArea>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QFontDatabase>
#include <QGroupBox>
#include <QLabel>
#include <QLayout>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QStyleOptionButton>
#include <QStyleOptionComboBox>
#include <QStyleOptionToolButton>
#include <QTabBar>
#include <QTimer>
#include <QToolButton>
#include <QtTest/QtTest>

#include <functional>

namespace {

QString nameOf(const QWidget* widget)
{
    QString name = QString::fromLatin1(widget->metaObject()->className());
    if (!widget->objectName().isEmpty())
        name += '#' + widget->objectName();
    return name;
}

// The path from the window down to the widget, by the named widgets on the way.
QString pathOf(const QWidget* widget)
{
    QStringList parts{nameOf(widget)};
    for (const QWidget* up = widget->parentWidget(); up; up = up->parentWidget()) {
        if (!up->objectName().isEmpty() || up->isWindow())
            parts.prepend(nameOf(up));
        if (up->isWindow())
            break;
    }
    return parts.join(" > ");
}

QString rectText(const QRect& r)
{
    return QStringLiteral("(%1,%2 %3x%4)").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height());
}

// Content that scrolls sits in a scroll area's viewport and may reach past it.
bool inScrolledContent(const QWidget* widget)
{
    const QWidget* parent = widget->parentWidget();
    const auto* area = parent ? qobject_cast<const QAbstractScrollArea*>(parent->parentWidget()) : nullptr;
    return area && area->viewport() == parent;
}

// A scroll bar that can move must show its handle: some of its pixels are painted.
bool showsHandle(QScrollBar* bar)
{
    if (!bar->isVisible() || bar->width() <= 0 || bar->height() <= 0)
        return false;
    const QImage image = bar->grab().toImage();
    int painted = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (qAlpha(image.pixel(x, y)) > 60)
                ++painted;
    return painted >= 8 * image.devicePixelRatio() * image.devicePixelRatio();
}

// The style option a control's own paint event builds (initStyleOption is protected).
template <typename Control, typename Option>
struct StyleOptionOf : Control
{
    static Option of(const Control* control)
    {
        Option option;
        static_cast<const StyleOptionOf*>(control)->initStyleOption(&option);
        return option;
    }
};

// The room a control paints its text into, as its style (with the application's style sheet)
// gives it: in the state it is in and, for a control that takes the focus, with the focus too
// (a focused drop-down draws a wider border). The narrower of the two.
template <typename Option>
qreal paintRoom(QWidget* control, Option option, const std::function<QRect(const Option&)>& room)
{
    qreal width = room(option).width();
    if (control->focusPolicy() & Qt::TabFocus) {
        option.state |= QStyle::State_HasFocus;
        width = std::min<qreal>(width, room(option).width());
    }
    return width;
}

// The widest line of a plain text, in fractional pixels, as a painter lays it out.
qreal advanceOf(const QFont& font, const QString& text)
{
    const QFontMetricsF metrics(font);
    qreal widest = 0;
    for (const QString& line : text.split(QLatin1Char('\n')))
        widest = std::max(widest, metrics.horizontalAdvance(line));
    return widest;
}

void checkText(QWidget* widget, QStringList& out)
{
    const QString where = pathOf(widget);
    const auto cut = [&](const QString& text, qreal needed, qreal room) {
        out << QStringLiteral("cut: %1 \"%2\" needs %3 px of %4")
                   .arg(where, text)
                   .arg(needed, 0, 'f', 2)
                   .arg(room, 0, 'f', 2);
    };
    QStyle* style = widget->style();
    const auto iconRoom = [](const QIcon& icon, const QSize& size) { return icon.isNull() ? 0 : size.width() + 4; };
    if (auto* label = qobject_cast<QLabel*>(widget)) {
        if (label->text().isEmpty() || !label->pixmap().isNull())
            return;
        if (label->wordWrap()) {
            // A pixel of a line's leading may go (a Han line in the message box's 18 px).
            const int needed = label->heightForWidth(label->width());
            if (needed > label->height() + 1)
                out << QStringLiteral("cut: %1 \"%2\" needs %3 px high of %4")
                           .arg(where, label->text())
                           .arg(needed)
                           .arg(label->height());
            return;
        }
        const QSize hint = label->sizeHint();
        const bool rich = label->textFormat() == Qt::RichText
            || (label->textFormat() == Qt::AutoText && Qt::mightBeRichText(label->text()));
        if (rich) {
            if (hint.width() > label->width())
                cut(label->text(), hint.width(), label->width());
        } else {
            // Plain text is aligned in the contents rectangle less the margin and the indent and
            // is clipped only by the label's own rectangle (a centred line may reach into the
            // padding on both sides).
            QRectF text = label->contentsRect().adjusted(label->margin(), 0, -label->margin(), 0);
            int indent = label->indent();
            if (indent < 0 && label->frameWidth() > 0)
                indent = label->fontMetrics().horizontalAdvance(QLatin1Char('x')) / 2;
            const Qt::Alignment align = QStyle::visualAlignment(label->layoutDirection(), label->alignment());
            if (indent > 0 && (align & Qt::AlignLeft))
                text.setLeft(text.left() + indent);
            if (indent > 0 && (align & Qt::AlignRight))
                text.setRight(text.right() - indent);
            const qreal needed = advanceOf(label->font(), label->text());
            qreal left = text.left();
            if (align & Qt::AlignRight)
                left = text.right() - needed;
            else if (align & Qt::AlignHCenter)
                left = text.center().x() - needed / 2;
            if (left < 0 || left + needed > label->width())
                cut(label->text(), needed, (align & Qt::AlignHCenter) ? label->width() : text.width());
        }
        if (hint.height() > label->height() + 2)
            out << QStringLiteral("cut: %1 \"%2\" needs %3 px high of %4")
                       .arg(where, label->text())
                       .arg(hint.height())
                       .arg(label->height());
        return;
    }
    if (auto* combo = qobject_cast<QComboBox*>(widget)) {
        // Each choice, as the closed drop-down shows it once chosen.
        if (combo->isEditable())
            return;
        for (int i = 0; i < combo->count(); ++i) {
            QStyleOptionComboBox shown = StyleOptionOf<QComboBox, QStyleOptionComboBox>::of(combo);
            shown.currentText = combo->itemText(i);
            shown.currentIcon = combo->itemIcon(i);
            const qreal room = paintRoom<QStyleOptionComboBox>(combo, shown, [&](const QStyleOptionComboBox& option) {
                return style->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, combo);
            });
            const qreal needed = advanceOf(combo->font(), shown.currentText) + iconRoom(shown.currentIcon, combo->iconSize());
            if (needed > room)
                cut(shown.currentText, needed, room);
        }
        return;
    }
    if (auto* box = qobject_cast<QGroupBox*>(widget)) {
        const qreal needed = advanceOf(box->font(), box->title()) + 8;
        if (!box->title().isEmpty() && needed > box->width())
            cut(box->title(), needed, box->width());
        return;
    }
    if (auto* tabs = qobject_cast<QTabBar*>(widget)) {
        for (int i = 0; i < tabs->count(); ++i) {
            const qreal needed = advanceOf(tabs->font(), tabs->tabText(i)) + 8;
            if (needed > tabs->tabRect(i).width())
                cut(tabs->tabText(i), needed, tabs->tabRect(i).width());
        }
        return;
    }
    auto* button = qobject_cast<QAbstractButton*>(widget);
    if (!button)
        return;
    // A caption the button paints under or beside its glyph, in its caption font and elided as
    // it paints it (see SmoothRoundedButton): a fraction of a pixel too wide is an ellipsis.
    const QString caption = button->property("caption").toString();
    if (!caption.isEmpty()) {
        const bool stacked = button->property("captionLayout").toString() == QLatin1String("stacked");
        const int room = button->width() - (stacked ? 10 : 42);
        const auto* painted = dynamic_cast<const SmoothRoundedButton*>(button);
        const QFont font = painted ? painted->captionFont() : button->font();
        if (QFontMetrics(font).elidedText(caption, Qt::ElideRight, room) != caption)
            cut(caption, QFontMetricsF(font).horizontalAdvance(caption), room);
        // Stacked: glyph, 3 px, the caption's line, with the border's two pixels free below.
        const int high = button->iconSize().height() + 3 + button->fontMetrics().height() + 4;
        if (stacked && high > button->height())
            out << QStringLiteral("cut: %1 \"%2\" with its glyph needs %3 px high of %4")
                       .arg(where, caption)
                       .arg(high)
                       .arg(button->height());
        return;
    }
    if (button->text().isEmpty())
        return;
    const QString text = button->text();
    qreal needed = advanceOf(button->font(), QString(text).remove(QLatin1Char('&')))
        + iconRoom(button->icon(), button->iconSize());
    qreal room = 0;
    if (auto* push = qobject_cast<QPushButton*>(button)) {
        room = paintRoom<QStyleOptionButton>(push, StyleOptionOf<QPushButton, QStyleOptionButton>::of(push), [&](const QStyleOptionButton& option) {
            return style->subElementRect(QStyle::SE_PushButtonContents, &option, push);
        });
    } else if (auto* check = qobject_cast<QCheckBox*>(button)) {
        room = paintRoom<QStyleOptionButton>(check, StyleOptionOf<QCheckBox, QStyleOptionButton>::of(check), [&](const QStyleOptionButton& option) {
            return style->subElementRect(QStyle::SE_CheckBoxContents, &option, check);
        });
    } else if (auto* radio = qobject_cast<QRadioButton*>(button)) {
        room = paintRoom<QStyleOptionButton>(radio, StyleOptionOf<QRadioButton, QStyleOptionButton>::of(radio), [&](const QStyleOptionButton& option) {
            return style->subElementRect(QStyle::SE_RadioButtonContents, &option, radio);
        });
    } else if (auto* tool = qobject_cast<QToolButton*>(button)) {
        room = paintRoom<QStyleOptionToolButton>(tool, StyleOptionOf<QToolButton, QStyleOptionToolButton>::of(tool), [&](const QStyleOptionToolButton& option) {
            return style->subControlRect(QStyle::CC_ToolButton, &option, QStyle::SC_ToolButton, tool)
                .intersected(tool->contentsRect());
        });
        if (tool->toolButtonStyle() == Qt::ToolButtonTextOnly || tool->icon().isNull())
            needed = advanceOf(tool->font(), text);
    } else {
        room = button->width();
        needed = button->sizeHint().width();
    }
    if (needed > room)
        cut(text, needed, room);
}

void checkLayout(QLayout* layout, QStringList& out)
{
    // A layout that waits for its next pass has no geometry yet.
    if (!layout->geometry().isValid())
        return;
    const QRect room = layout->contentsRect();
    for (int i = 0; i < layout->count(); ++i) {
        QLayoutItem* item = layout->itemAt(i);
        if (QLayout* inner = item->layout()) {
            checkLayout(inner, out);
            continue;
        }
        QWidget* child = item->widget();
        if (!child || !child->isVisible() || child->isWindow())
            continue;
        if (!room.contains(child->geometry()))
            out << QStringLiteral("outside its layout's margins: %1 %2 in %3")
                       .arg(pathOf(child), rectText(child->geometry()), rectText(room));
    }
}

void inspectTree(QWidget* widget, QStringList& out)
{
    if (!widget->isVisible())
        return;
    checkText(widget, out);
    if (widget->isWindow()) {
        const QRect screen = widget->screen()->geometry();
        if (!screen.contains(widget->frameGeometry()))
            out << QStringLiteral("off the screen: %1 %2").arg(pathOf(widget), rectText(widget->frameGeometry()));
    } else if (!inScrolledContent(widget) && !widget->parentWidget()->rect().contains(widget->geometry())) {
        out << QStringLiteral("outside its parent: %1 %2 in %3")
                   .arg(pathOf(widget), rectText(widget->geometry()), rectText(widget->parentWidget()->rect()));
    }
    if (QLayout* layout = widget->layout())
        checkLayout(layout, out);
    if (auto* area = qobject_cast<QAbstractScrollArea*>(widget)) {
        for (QScrollBar* bar : {area->verticalScrollBar(), area->horizontalScrollBar()}) {
            if (bar->maximum() > bar->minimum() && !showsHandle(bar))
                out << QStringLiteral("scrolls without a visible scroll bar: %1 (%2 px hidden %3; bar %4 %5)")
                           .arg(pathOf(widget))
                           .arg(bar->maximum() - bar->minimum())
                           .arg(bar->orientation() == Qt::Vertical ? "below" : "at the right")
                           .arg(bar->isVisible() ? "shown" : "hidden", rectText(bar->geometry()));
        }
        // A page that opens at its top shows each button whole or not at all: one the viewport's
        // edge cuts through reads as cut off, not as content that scrolls.
        QWidget* viewport = area->viewport();
        if (area->verticalScrollBar()->value() == area->verticalScrollBar()->minimum()) {
            for (QAbstractButton* button : viewport->findChildren<QAbstractButton*>()) {
                if (!button->isVisibleTo(viewport))
                    continue;
                const QRect inViewport(button->mapTo(viewport, QPoint(0, 0)), button->size());
                if (inViewport.intersects(viewport->rect()) && !viewport->rect().contains(inViewport))
                    out << QStringLiteral("cut by the edge of a scrolling page: %1 %2 in %3")
                               .arg(pathOf(button), rectText(inViewport), rectText(viewport->rect()));
            }
        }
    }
    if (auto* overlay = qobject_cast<GuideOverlay*>(widget)) {
        // The ring is drawn 6 px around the target with a 2 px pen.
        for (const QRect& target : overlay->highlights())
            if (!overlay->rect().contains(target.adjusted(-7, -7, 7, 7)))
                out << QStringLiteral("highlight ring clipped: %1 around %2 in %3")
                           .arg(pathOf(overlay), rectText(target), rectText(overlay->rect()));
    }
    for (QWidget* child : widget->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        inspectTree(child, out);
}

// The title band's and the workspace's controls keep the margin the floating panels keep from
// the window's sides.
void checkSideMargins(QWidget* window, const QList<QWidget*>& areas, QStringList& out)
{
    constexpr int kSideMargin = 16;
    QList<QWidget*> controls;
    for (QWidget* area : areas)
        controls << area->findChildren<QWidget*>();
    for (QWidget* control : controls) {
        if (!control->isVisible() || control->isWindow()
            || !(qobject_cast<QAbstractButton*>(control) || qobject_cast<QMenuBar*>(control)))
            continue;
        const QRect inWindow(control->mapTo(window, QPoint(0, 0)), control->size());
        if (inWindow.left() < kSideMargin || inWindow.right() > window->width() - 1 - kSideMargin)
            out << QStringLiteral("at the window's side: %1 %2 in a window %3 wide")
                       .arg(pathOf(control), rectText(inWindow))
                       .arg(window->width());
    }
}

void settle()
{
    for (int i = 0; i < 5; ++i) {
        QCoreApplication::processEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

} // namespace

class TestNothingCutOff : public QObject
{
    Q_OBJECT

private:
    MainWindow* w = nullptr;
    // What the current row found, each line once, in the order found.
    QStringList found;
    QString state;

    WhiteboardViewModel* vm() const { return w->whiteboardViewModel(); }

    // Every visible window of the application, the workspace window first.
    void inspect(const QString& what)
    {
        state = what;
        // For review: RZ_SCREENSHOT_DIR=<folder> keeps a picture of every window in every state.
        const QString shots = qEnvironmentVariable("RZ_SCREENSHOT_DIR");
        if (!shots.isEmpty()) {
            const QString name = QStringLiteral("%1/%2-%3-%4x%5-%6").arg(shots, QString::fromLatin1(QTest::currentDataTag()),
                ThemeManager::instance()->mode() == ThemeManager::Dark ? "dark" : "light")
                .arg(w->width()).arg(w->height()).arg(QString(what).replace(' ', '-'));
            w->grab().save(name + ".png");
            int n = 0;
            for (QWidget* top : QApplication::topLevelWidgets())
                if (top != w && top->isVisible())
                    top->grab().save(QStringLiteral("%1-%2.png").arg(name).arg(++n));
        }
        QStringList lines;
        inspectTree(w, lines);
        checkSideMargins(w, {w->findChild<QWidget*>(QStringLiteral("titleBarMac")), w->rizadadoreWorkspace}, lines);
        for (QWidget* top : QApplication::topLevelWidgets())
            if (top != w && top->isVisible())
                inspectTree(top, lines);
        for (const QString& line : std::as_const(lines)) {
            const QString entry = state + ": " + line;
            // The same fault in several states is told once.
            bool known = false;
            for (const QString& seen : std::as_const(found))
                if (seen.section(": ", 1) == line)
                    known = true;
            if (!known)
                found << entry;
        }
    }

    void setMode(CaptureMode mode)
    {
        vm()->setCaptureMode(mode);
        QVERIFY(rztest::waitUntil([&] { return vm()->captureMode() == mode; }));
        settle();
    }

    // Runs `look` while a modal dialog opened by `open` is up, then closes the dialog.
    template <typename Dialog>
    bool whileModal(const std::function<void()>& open, const std::function<void(Dialog*)>& look)
    {
        bool ran = false;
        QTimer::singleShot(0, this, [&] {
            auto* dialog = qobject_cast<Dialog*>(QApplication::activeModalWidget());
            if (!dialog)
                return;
            ran = true;
            if (!QTest::qWaitForWindowExposed(dialog))
                qWarning("the dialog was not exposed; looking at it anyway");
            settle();
            look(dialog);
            dialog->reject();
        });
        open();
        settle();
        return ran;
    }

    void lookAtNavigationPages(QWidget* dialog, const QString& what)
    {
        QWidget* nav = dialog->findChild<QWidget*>(QStringLiteral("modalNavPanel"));
        const QList<QPushButton*> pages = nav ? nav->findChildren<QPushButton*>() : QList<QPushButton*>{};
        for (int i = 0; i < pages.size(); ++i) {
            pages.at(i)->click();
            settle();
            inspect(QStringLiteral("%1 page %2").arg(what).arg(i + 1));
        }
        if (pages.isEmpty())
            inspect(what);
    }

    // The workspace in each mode, the rail collapsed and expanded.
    void lookAtWorkspace()
    {
        QVERIFY(rztest::waitUntil([&] { return w->cameraEntry->deviceStatus == DeviceStatus::Previewing && vm() && vm()->previewAvailable(); }));
        settle();
        for (CaptureMode mode : {CaptureMode::Photo, CaptureMode::Record, CaptureMode::Document}) {
            setMode(mode);
            if (mode == CaptureMode::Document)
                rztest::waitUntil([&] { return vm()->canScanDocument(); }, 3000);
            inspect(QStringLiteral("workspace mode %1").arg(int(mode)));
        }
        setMode(CaptureMode::Photo);
        w->toolRail->setAnnotationPanelCollapsed(true, false);
        settle();
        inspect(QStringLiteral("collapsed rail"));
        w->toolRail->setAnnotationPanelCollapsed(false, false);
        settle();
    }

    void lookAtGuide()
    {
        w->guide->startGuide();
        QVERIFY(rztest::waitUntil([&] { return w->guide->guideRunning(); }));
        for (int step = 0; step < 10; ++step) {
            w->guide->guideStep = step;
            w->guide->showGuide();
            settle();
            inspect(QStringLiteral("guide step %1").arg(step + 1));
        }
        w->guide->hideGuide();
        settle();
    }

    // `dialogs`: also the dialogs, message box and update window, whose size does not follow
    // the workspace window's.
    void lookAtEverything(bool dialogs)
    {
        lookAtWorkspace();
        if (QTest::currentTestFailed())
            return;

        // A recording, and its saving: the caption under the button names the saving.
        setMode(CaptureMode::Record);
        vm()->toggleRecording();
        QVERIFY(rztest::waitUntil([&] { return vm()->isRecording(); }));
        settle();
        inspect(QStringLiteral("recording"));
        vm()->stopRecording();
        if (vm()->isFinalizing()) {
            inspect(QStringLiteral("saving"));
            const QString saving = QCoreApplication::translate("MainWindow", "正在保存...");
            if (w->dock->captureActionCaption->toolTip() != saving)
                found << QStringLiteral("saving: the caption under the record button says \"%1\", not \"%2\"")
                             .arg(w->dock->captureActionCaption->toolTip(), saving);
        }
        QVERIFY(rztest::waitUntil([&] { return !vm()->isRecording() && !vm()->isFinalizing(); }));
        setMode(CaptureMode::Photo);
        for (ToastWidget* toast : w->findChildren<ToastWidget*>())
            toast->hide();

        // The mode picker.
        if (w->dock->captureModePicker->isHidden())
            w->dock->toggleCaptureModePicker();
        settle();
        inspect(QStringLiteral("mode picker"));
        w->dock->toggleCaptureModePicker();
        settle();

        // The camera popover.
        QTest::mouseClick(w->cameraEntry->cameraEntryButton, Qt::LeftButton);
        QVERIFY(rztest::waitUntil([&] { return w->cameraEntry->cameraControlPopover->isVisible(); }));
        settle();
        inspect(QStringLiteral("camera popover"));
        w->cameraEntry->cameraControlPopover->hide();

        // The recent card, with a saved picture and one being saved, then empty.
        ImageListViewModel* materials =
            ModuleManager::instance()->imageListViewModel(ModuleManager::ModuleType::Whiteboard);
        materials->clear();
        QImage picture(64, 48, QImage::Format_RGB32);
        picture.fill(Qt::darkCyan);
        const QString path =
            QDir(ModuleManager::instance()->savePath()).filePath(QStringLiteral("a-rather-long-board-name.png"));
        QVERIFY(QDir().mkpath(QFileInfo(path).absolutePath()));
        QVERIFY(picture.save(path));
        materials->addImage(picture, path);
        QVERIFY(materials->addLoadingPlaceholder(picture) >= 0);
        w->recentMaterials->showRecentMaterials();
        settle();
        inspect(QStringLiteral("recent card"));
        w->recentMaterials->popover()->hide();
        materials->clear();
        w->recentMaterials->showRecentMaterials();
        settle();
        inspect(QStringLiteral("recent card empty"));
        w->recentMaterials->popover()->hide();

        // No camera.
        w->cameraEntry->deviceStatus = DeviceStatus::NoDevice;
        w->previewWidget->hide();
        w->cameraEntry->rizadadoreEmptyState->show();
        w->cameraEntry->refreshDeviceStatusLabel();
        w->cameraEntry->updateCameraEntry();
        w->updateRizadadoreChromeState();
        settle();
        inspect(QStringLiteral("no camera"));
        w->cameraEntry->deviceStatus = DeviceStatus::Previewing;
        w->cameraEntry->rizadadoreEmptyState->hide();
        w->previewWidget->show();
        w->cameraEntry->refreshDeviceStatusLabel();
        w->cameraEntry->updateCameraEntry();
        w->updateRizadadoreChromeState();
        settle();

        // Toasts: the longest plain one and one with an action.
        ToastWidget::show(w, QCoreApplication::translate("MainWindow", "请在录像或权限处理结束后再查看新手引导"),
                          ToastWidget::Info, 60000);
        ToastWidget::showAction(w, QCoreApplication::translate("MainWindow", "照片已保存"),
                                QCoreApplication::translate("MainWindow", "在文件夹中显示"), [] {},
                                ToastWidget::Success, 60000);
        QVERIFY(rztest::waitUntil([&] {
            settle();
            int shown = 0;
            for (ToastWidget* toast : w->findChildren<ToastWidget*>())
                shown += toast->isVisible() ? 1 : 0;
            return shown >= 2;
        }));
        QTest::qWait(400); // the slide-in ends where the toast stays
        inspect(QStringLiteral("toasts"));
        for (ToastWidget* toast : w->findChildren<ToastWidget*>())
            toast->hide();

        lookAtGuide();
        if (!dialogs || QTest::currentTestFailed())
            return;

        // A message box, with the longest text the workspace puts in one.
        {
            AppMessageBox box(w, QCoreApplication::translate("MainWindow", "提示"),
                              QCoreApplication::translate("WhiteboardViewModel", "冻结状态下不可切换模式，请先恢复实时预览"),
                              true);
            box.show();
            QVERIFY(QTest::qWaitForWindowExposed(&box));
            settle();
            inspect(QStringLiteral("message box"));
        }

        // Every settings page.
        QVERIFY(whileModal<SettingsDialog>([this] { w->settingsEntry->openSettings(false); },
                                           [this](SettingsDialog* dialog) { lookAtNavigationPages(dialog, "settings"); }));

        // Every camera-properties page.
        QVERIFY(whileModal<CameraPropertiesDialog>([this] { w->cameraEntry->onCameraSettingsClicked(); },
                                                   [this](CameraPropertiesDialog* dialog) {
                                                       lookAtNavigationPages(dialog, "camera properties");
                                                       checkCameraPropertyColumns(dialog);
                                                   }));

        // The update window, stopped at its check.
        LocalUpdate::openWindow(w, [] { return true; });
        QVERIFY(rztest::waitUntil([&] {
            for (QWidget* top : QApplication::topLevelWidgets())
                if (top != w && top->isVisible() && top->isWindow())
                    return true;
            return false;
        }));
        settle();
        inspect(QStringLiteral("update window"));
        LocalUpdate::shutdownWindow();
        settle();
    }

    // The drop-downs of a camera-properties page line up: one width per page.
    void checkCameraPropertyColumns(QWidget* dialog)
    {
        QWidget* nav = dialog->findChild<QWidget*>(QStringLiteral("modalNavPanel"));
        const QList<QPushButton*> pages = nav ? nav->findChildren<QPushButton*>() : QList<QPushButton*>{};
        for (int i = 0; i < pages.size(); ++i) {
            pages.at(i)->click();
            settle();
            QSet<int> widths;
            for (QComboBox* combo : dialog->findChildren<QComboBox*>())
                if (combo->isVisible())
                    widths.insert(combo->width());
            if (widths.size() > 1) {
                QStringList list;
                for (int width : std::as_const(widths))
                    list << QString::number(width);
                list.sort();
                found << QStringLiteral("camera properties page %1: drop-downs of different widths (%2)")
                             .arg(i + 1)
                             .arg(list.join(", "));
            }
        }
    }

    // One row per language, or only the named ones.
    void runRows_data(const QStringList& only = {})
    {
        QTest::addColumn<int>("language");
        for (int index = 1; index < w->menus->languageEntries.size(); ++index) {
            QString file = w->menus->languageEntries.at(index).qmFile.section('/', -1).section('.', 0, 0);
            if (file.isEmpty())
                file = QStringLiteral("zh_CN");
            if (only.isEmpty() || only.contains(file))
                QTest::newRow(qPrintable(file)) << index;
        }
    }

    void latinRows_data()
    {
        runRows_data({QStringLiteral("en"), QStringLiteral("de_DE"), QStringLiteral("fr"), QStringLiteral("it_IT"),
                      QStringLiteral("pt_PT"), QStringLiteral("ro_RO")});
    }

    static QString installed(const QString& face)
    {
        if (!QFontDatabase::hasFamily(face))
            qFatal("%s is not installed (fonts-dejavu-core, fonts-noto-cjk)", qPrintable(face));
        return face;
    }

    // Full HD, or the screen's room for the window where that is less (a scaled screen).
    QSize largest() const
    {
        const QSize frame = w->frameGeometry().size() - w->geometry().size();
        return QSize(1920, 1080).boundedTo(w->screen()->availableGeometry().size() - frame);
    }

    // `face`: an interface face put before the language's own families.
    void runRows(ThemeManager::Mode theme, const QString& face = {})
    {
        QFETCH(int, language);
        ThemeManager::instance()->setMode(theme);
        w->menus->applyLanguage(language, false);
        if (!face.isEmpty())
            ThemeManager::instance()->setLeadingFontFamily(face);
        settle();
        found.clear();
        const QSize smallest = w->minimumSize();
        for (const QSize& size : {smallest, largest()}) {
            const bool first = size == smallest;
            w->resize(size);
            QVERIFY(rztest::waitUntil([&] { return w->size() == size; }));
            settle();
            const int before = found.size();
            lookAtEverything(first);
            for (int i = before; i < found.size(); ++i)
                found[i].prepend(QStringLiteral("%1x%2 ").arg(size.width()).arg(size.height()));
            if (QTest::currentTestFailed())
                return;
        }
        for (const QString& line : std::as_const(found))
            qWarning().noquote() << line;
        QVERIFY2(found.isEmpty(), qPrintable(QStringLiteral("%1 places cut off or out of place").arg(found.size())));
    }

private slots:
    void initTestCase()
    {
        w = rztest::showApplicationWindow();
        QVERIFY(w);
        w->guide->hideGuide();
    }

    void cleanup()
    {
        if (QWidget* modal = QApplication::activeModalWidget())
            modal->close();
        w->guide->hideGuide();
        LocalUpdate::shutdownWindow();
        settle();
    }

    void light_data() { runRows_data(); }
    void light() { runRows(ThemeManager::Light); }
    void dark_data() { runRows_data(); }
    void dark() { runRows(ThemeManager::Dark); }
    // Run with QT_SCALE_FACTOR set: the languages with the longest texts and a CJK one.
    void scaled_data()
    {
        runRows_data({QStringLiteral("en"), QStringLiteral("de_DE"), QStringLiteral("fr"), QStringLiteral("ru_RU"),
                      QStringLiteral("pt_PT"), QStringLiteral("jp")});
    }
    void scaled() { runRows(ThemeManager::Light); }

    // On a screen too low for the whole rail (a scale factor of 2 on full HD) the rail scrolls
    // with a visible handle, and each guide step about the rail scrolls its targets into view
    // before it rings them, whether the rail was left at its top or at its end.
    void railScrollsAndGuideBringsItsTargetsIntoView_data()
    {
        QTest::addColumn<int>("step");
        QTest::addColumn<bool>("scrolledToEnd");
        for (int step : {1, 2, 3, 4})
            for (bool end : {false, true})
                QTest::addRow("step %d, rail at its %s", step + 1, end ? "end" : "top") << step << end;
    }
    void railScrollsAndGuideBringsItsTargetsIntoView()
    {
        QFETCH(int, step);
        QFETCH(bool, scrolledToEnd);
        w->menus->applyLanguage(1, false);
        w->resize(w->minimumSize());
        QVERIFY(rztest::waitUntil([&] { return w->size() == w->minimumSize(); }));
        w->toolRail->setAnnotationPanelCollapsed(false, false);
        settle();
        QScrollArea* rail = w->toolRail->rizadadoreToolScroll;
        QScrollBar* bar = rail->verticalScrollBar();
        if (w->toolRail->rizadadoreToolExpandedContent->height() <= rail->viewport()->height())
            QSKIP("the whole rail fits this screen; run with QT_SCALE_FACTOR=2");
        const bool handle = rztest::waitUntil([&] {
            settle();
            return bar->maximum() > 0 && showsHandle(bar);
        });
        QVERIFY2(handle, qPrintable(QStringLiteral("the rail hides %1 px without a visible handle (bar %2)")
                                        .arg(w->toolRail->rizadadoreToolExpandedContent->height() - rail->viewport()->height())
                                        .arg(rectText(bar->geometry()))));
        bar->setValue(scrolledToEnd ? bar->maximum() : bar->minimum());
        settle();

        w->guide->startGuide();
        QVERIFY(rztest::waitUntil([&] { return w->guide->guideRunning(); }));
        w->guide->guideStep = step;
        w->guide->showGuide();
        const QRect viewport(rail->viewport()->mapTo(w, QPoint(0, 0)), rail->viewport()->size());
        QList<QRect> wanted;
        const auto ringsTheTargets = [&] {
            settle();
            wanted.clear();
            bool inView = true;
            for (QWidget* target : w->guideTargets(step)) {
                if (!target || !target->isVisibleTo(w))
                    continue;
                wanted << QRect(target->mapTo(w, QPoint(0, 0)), target->size());
                // A target in the rail shows whole in its viewport, with room for the ring.
                if (rail->widget()->isAncestorOf(target))
                    inView = inView && viewport.contains(wanted.last().adjusted(-7, -7, 7, 7));
            }
            return !wanted.isEmpty() && inView && w->guide->guideOverlay->highlights() == wanted;
        };
        const bool ringed = rztest::waitUntil(ringsTheTargets);
        QStringList rings;
        for (const QRect& ring : w->guide->guideOverlay->highlights())
            rings << rectText(ring);
        QVERIFY2(ringed, qPrintable(QStringLiteral("rings %1 for targets at %2, rail viewport %3")
                                        .arg(rings.join(' '))
                                        .arg([&] {
                                            QStringList list;
                                            for (const QRect& r : wanted)
                                                list << rectText(r);
                                            return list.join(' ');
                                        }())
                                        .arg(rectText(viewport))));
    }

    // The Latin languages with the longest texts, with a wide Latin face first (DejaVu Sans, as
    // where no narrower one is installed) and with the CJK face first (as where no Latin face is).
    void widerFace_data() { latinRows_data(); }
    void widerFace() { runRows(ThemeManager::Light, installed(QStringLiteral("DejaVu Sans"))); }
    void cjkFace_data() { latinRows_data(); }
    void cjkFace() { runRows(ThemeManager::Light, installed(QStringLiteral("Noto Sans CJK SC"))); }
};

RZ_TEST_MAIN_WITH(Application, TestNothingCutOff)
#include "tst_NothingCutOff.moc"
