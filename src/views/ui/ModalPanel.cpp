/*
 * Lays out a title bar, a body and optional navigation and footer inside a shadowed container, and
 * runs the panel modally in an event loop of its own. exec() dims the parent, centres and shows
 * the panel and blocks; the close button, Escape, a window close, accept() and reject() end in
 * finish(), which stores 1 or 0, hides the panel, emits the signals and then quits the loop. The
 * panel is hidden, not deleted, but may be deleted by others while it runs, so exec() and finish()
 * guard themselves with a QPointer.
 */
#include "views/ui/ModalPanel.h"

#include "utils/DisplayGeometry.h"
#include "views/ui/PanelCloseButton.h"
#include "views/ui/ThemeManager.h"

#include <QButtonGroup>
#include <QCloseEvent>
#include <QEventLoop>
#include <QGraphicsDropShadowEffect>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>

ModalPanel::ModalPanel(QWidget* parent)
    : FramelessPanel(parent, Qt::Dialog)
{
    // The margin outside the container must stay see-through for the shadow to show there.
    setAttribute(Qt::WA_TranslucentBackground);

    auto* outer = new QVBoxLayout(this);
    // AppMessageBox counts on these 20 px margins, the 40 px title bar and the 50 px footer when
    // it works out its height; change them together.
    outer->setContentsMargins(20, 20, 20, 20);

    container = new QWidget(this);
    container->setObjectName(QStringLiteral("modalContainer"));
    auto* shadow = new QGraphicsDropShadowEffect(container);
    shadow->setBlurRadius(36);
    shadow->setOffset(0, 10);
    container->setGraphicsEffect(shadow);
    updateShadowColor();
    outer->addWidget(container);

    containerLayout = new QVBoxLayout(container);
    containerLayout->setContentsMargins(0, 0, 0, 0);
    containerLayout->setSpacing(0);

    titleBar = new QWidget(container);
    titleBar->setObjectName(QStringLiteral("modalTitleBar"));
    titleBar->setFixedHeight(40);
    auto* titleLayout = new QHBoxLayout(titleBar);
    titleLayout->setContentsMargins(8, 0, 16, 0);
    closeButton = new PanelCloseButton(titleBar);
    closeButton->setObjectName(QStringLiteral("modalCloseBtn"));
    titleLabel = new QLabel(titleBar);
    titleLabel->setObjectName(QStringLiteral("modalTitleLabel"));
    titleLayout->addWidget(closeButton);
    titleLayout->addWidget(titleLabel);
    titleLayout->addStretch();
    containerLayout->addWidget(titleBar);

    connect(ThemeManager::instance(), &ThemeManager::themeChanged, this, [this] { updateShadowColor(); });

    retranslateCloseButton();
    connect(closeButton, &QPushButton::clicked, this, [this] { onCloseRequested(); });

    body = new QWidget(container);
    bodyLayout = new QHBoxLayout(body);
    bodyLayout->setContentsMargins(0, 0, 0, 0);
    bodyLayout->setSpacing(0);
    content = new QWidget(body);
    content->setObjectName(QStringLiteral("modalContent"));
    bodyLayout->addWidget(content, 1);
    containerLayout->addWidget(body, 1);
}

ModalPanel::~ModalPanel()
{
    // The backdrop belongs to the parent and would outlive the panel; a running exec() must not
    // wait for a close that can no longer come.
    hideBackdrop();
    if (eventLoop)
        eventLoop->quit();
}

void ModalPanel::updateShadowColor()
{
    if (auto* shadow = qobject_cast<QGraphicsDropShadowEffect*>(container->graphicsEffect()))
        shadow->setColor(QColor(0, 0, 0, ThemeManager::instance()->mode() == ThemeManager::Dark ? 150 : 55));
}

void ModalPanel::setTitle(const QString& title)
{
    titleLabel->setText(title);
}

// Switching it off removes a backdrop that is showing; switching it on counts from the next
// exec().
void ModalPanel::setBackdropEnabled(bool enabled)
{
    backdropEnabled = enabled;
    if (!enabled)
        hideBackdrop();
}

void ModalPanel::ensureNavPanel()
{
    if (navPanel)
        return;
    navPanel = new QWidget(body);
    navPanel->setObjectName(QStringLiteral("modalNavPanel"));
    navPanel->setMinimumWidth(80);
    navPanel->setSizePolicy(QSizePolicy::Minimum, QSizePolicy::Preferred);
    navLayout = new QVBoxLayout(navPanel);
    navLayout->setContentsMargins(0, 12, 0, 0);
    navLayout->setSpacing(2);
    navLayout->addStretch();
    navGroup = new QButtonGroup(this);
    navGroup->setExclusive(true);
    bodyLayout->insertWidget(0, navPanel);
}

void ModalPanel::ensureFooter()
{
    if (footer)
        return;
    footer = new QWidget(container);
    footer->setObjectName(QStringLiteral("modalFooter"));
    footer->setFixedHeight(50);
    footerLayout = new QHBoxLayout(footer);
    footerLayout->setContentsMargins(16, 0, 16, 0);
    containerLayout->addWidget(footer);
}

QPushButton* ModalPanel::addNavButton(const QString& text)
{
    ensureNavPanel();
    auto* button = new QPushButton(text, navPanel);
    button->setCheckable(true);
    navGroup->addButton(button, -1);
    // The last item is the stretch, so the button goes in just before it: with two buttons the
    // count is 3 and the third lands at index 2.
    navLayout->insertWidget(navLayout->count() - 1, button);
    return button;
}

QPushButton* ModalPanel::addFooterButton(const QString& text, bool primary)
{
    ensureFooter();
    auto* button = new QPushButton(text, footer);
    if (primary) {
        button->setProperty("variant", QStringLiteral("primary"));
        // The primary button added last wins; Return and the initial focus go to it.
        defaultButton = button;
    }
    footerLayout->addWidget(button);
    return button;
}

void ModalPanel::addFooterStretch()
{
    ensureFooter();
    footerLayout->addStretch();
}

void ModalPanel::addTitleBarTrailingWidget(QWidget* widget)
{
    auto* layout = qobject_cast<QHBoxLayout*>(titleBar->layout());
    if (!widget || !layout)
        return;
    layout->addWidget(widget);
}

int ModalPanel::exec()
{
    if (eventLoop) {
        qWarning("ModalPanel::exec: the panel is already running");
        return 0;
    }
    // Must precede show(): a change of modality has no effect on a window already visible.
    setWindowModality(Qt::ApplicationModal);
    if (backdropEnabled)
        showBackdrop();

    // The screen under the parent's centre is used; without a parent, or with its centre off every
    // screen, the primary one.
    QScreen* screen = nullptr;
    if (QWidget* owner = parentWidget())
        screen = QGuiApplication::screenAt(owner->mapToGlobal(owner->rect().center()));
    if (!screen)
        screen = QGuiApplication::primaryScreen();
    if (screen) {
        const QRect r = DisplayGeometry::centeredRect(size(), screen->availableGeometry(), 8);
        // A plain resize() would be held back by a fixed size set earlier, as AppMessageBox sets
        // one.
        if (r.size() != size())
            setFixedSize(r.size());
        move(r.topLeft());
    }

    // The primary button starts with the focus, as in a message box, so Return presses it.
    if (defaultButton && !isAncestorOf(focusWidget()))
        defaultButton->setFocus(Qt::ActiveWindowFocusReason);
    show();
    raise();
    activateWindow();

    QPointer<ModalPanel> self(this);
    // Lives on this stack frame, so finish() can leave the outcome here even when a handler then
    // deletes the panel.
    int runResult = result;
    QEventLoop loop;
    eventLoop = &loop;
    execResult = &runResult;
    loop.exec(QEventLoop::DialogExec);
    if (!self)
        return runResult;

    // Both point into this frame and must not outlive it, or a later finish() would write to a
    // dead variable.
    eventLoop = nullptr;
    execResult = nullptr;
    hideBackdrop();
    return result;
}

// Also works for a panel shown without exec(): then there is no loop to quit and only the signals
// report the result.
void ModalPanel::finish(int value)
{
    result = value;
    if (execResult)
        *execResult = value;
    QPointer<ModalPanel> self(this);
    // Asked before hide(), which takes the activation away.
    const bool wasActive = isActiveWindow();
    hideBackdrop();
    hide();
    // Without a window manager the input focus would fall to the root window, leaving the owner
    // inactive and its shortcuts dead until it is clicked: hand the activation back.
    if (QWidget* owner = parentWidget(); wasActive && owner && owner->window()->isVisible())
        owner->window()->activateWindow();
    if (value == 1)
        emit accepted();
    else
        emit rejected();
    // A handler of the signals may have deleted the panel (which ends the loop itself).
    if (!self)
        return;
    emit finished(value);
    // Quitting last lets the directly connected handlers of the signals run before exec() returns.
    if (self && eventLoop)
        eventLoop->quit();
}

void ModalPanel::accept()
{
    finish(1);
}

void ModalPanel::reject()
{
    finish(0);
}

void ModalPanel::onCloseRequested()
{
    reject();
}

// Covers the parent's whole area and lies above its other children; the panel is a window of its
// own and stays uncovered. A second call, or a panel without a parent, adds nothing.
void ModalPanel::showBackdrop()
{
    QWidget* owner = parentWidget();
    if (backdrop || !owner)
        return;
    backdrop = new QWidget(owner);
    backdrop->setObjectName(QStringLiteral("modalBackdrop"));
    backdrop->setAttribute(Qt::WA_StyledBackground);
    backdrop->setGeometry(0, 0, owner->width(), owner->height());
    backdrop->show();
    backdrop->raise();
}

void ModalPanel::hideBackdrop()
{
    if (!backdrop)
        return;
    // Forgetting the pointer first makes a repeated call, such as the one from exec() after
    // finish(), do nothing.
    QWidget* dimming = backdrop;
    backdrop = nullptr;
    dimming->hide();
    dimming->deleteLater();
}

void ModalPanel::retranslateCloseButton()
{
    const QString text = tr("关闭窗口");
    closeButton->setAccessibleName(text);
    closeButton->setToolTip(text);
}

void ModalPanel::mousePressEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton && titleBar) {
        // The bar sits inside the container, so its rectangle is mapped to the panel's
        // coordinates, in which the press arrives.
        const QRect barRect(titleBar->mapTo(this, QPoint(0, 0)), titleBar->size());
        const QPoint pos = event->position().toPoint();
        if (barRect.contains(pos)) {
            QWidget* child = childAt(pos);
            const bool onClose = child && (child == closeButton || closeButton->isAncestorOf(child));
            if (!onClose) {
                dragStartGlobal = event->globalPosition().toPoint();
                dragStartPos = this->pos();
                dragging = true;
            }
        }
    }
    QWidget::mousePressEvent(event);
}

void ModalPanel::mouseMoveEvent(QMouseEvent* event)
{
    if (dragging) {
        // Measured from the press in global coordinates, since local ones shift with the moving
        // panel: started at (300, 200), pressed at (350, 215) and now at (370, 205), it goes to
        // (320, 190).
        move(dragStartPos + (event->globalPosition().toPoint() - dragStartGlobal));
        return;
    }
    QWidget::mouseMoveEvent(event);
}

void ModalPanel::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton)
        dragging = false;
    QWidget::mouseReleaseEvent(event);
}

void ModalPanel::keyPressEvent(QKeyEvent* event)
{
    // Escape rejects directly, without onCloseRequested(), which the close button uses.
    if (event->key() == Qt::Key_Escape) {
        reject();
        return;
    }
    // Return and Enter press the focused push button, else the primary footer button; a
    // control that takes Return itself (a text field that ends a line) never lets it come here.
    const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    // The keypad's Enter carries the keypad modifier, which is masked out; with Shift, Ctrl or Alt
    // the key is passed on.
    if (enter && (event->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier) {
        auto* focused = qobject_cast<QPushButton*>(focusWidget());
        QPushButton* target = focused && isAncestorOf(focused) ? focused : defaultButton.data();
        if (target && target->isVisible() && target->isEnabled()) {
            target->click();
            return;
        }
    }
    QWidget::keyPressEvent(event);
}

void ModalPanel::changeEvent(QEvent* event)
{
    QWidget::changeEvent(event);
    if (event->type() == QEvent::LanguageChange)
        retranslateCloseButton();
}

void ModalPanel::closeEvent(QCloseEvent* event)
{
    // A close from the window manager (or close()) of a shown or running panel is a rejection,
    // so exec() returns and the backdrop goes.
    if (isVisible() || eventLoop)
        reject();
    event->accept();
}
