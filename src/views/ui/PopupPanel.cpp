/*
 * Shows a frameless card above an anchor point and hides it again once the user turns elsewhere.
 * While it is shown, an application-wide event filter watches for presses outside, and
 * focusOutEvent() checks where focus went; both use isInternalObject() to tell inside from
 * outside. The shadow and card are painted by hand within the 6 px margins.
 */
#include "views/ui/PopupPanel.h"

#include "views/ui/Theme.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QTimer>

PopupPanel::PopupPanel(QWidget* parent)
    : FramelessPanel(parent, Qt::Tool)
{
    setAttribute(Qt::WA_TranslucentBackground);
    // Keeps child layouts inside the card, which paintEvent() draws 6 px in from each edge; the
    // two values have to match.
    setContentsMargins(6, 6, 6, 6);
}

PopupPanel::~PopupPanel() = default;

void PopupPanel::showAt(const QPoint& anchor)
{
    adjustSize();
    // Needs the size settled by adjustSize(): a 200 x 120 panel anchored at (500, 300) goes to
    // (400, 180).
    move(anchor.x() - width() / 2, anchor.y() - height());
    show();
    raise();
    activateWindow();
    // Escape and the focus-loss check both depend on the panel or a child holding focus.
    setFocus(Qt::OtherFocusReason);
}

bool PopupPanel::isInternalObject(const QObject* object) const
{
    for (const QObject* o = object; o; o = o->parent()) {
        if (o == this)
            return true;
    }
    return false;
}

// The application-wide filter that spots presses outside runs only while the panel is shown.
void PopupPanel::showEvent(QShowEvent* event)
{
    qApp->installEventFilter(this);
    QWidget::showEvent(event);
}

void PopupPanel::hideEvent(QHideEvent* event)
{
    qApp->removeEventFilter(this);
    QWidget::hideEvent(event);
}

bool PopupPanel::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::MouseButtonPress && isVisible()) {
        const auto* press = static_cast<QMouseEvent*>(event);
        // Looks up the widget under the pointer, as the filter sees events for objects all over
        // the application. The press is not consumed, so it still reaches its target.
        QWidget* target = QApplication::widgetAt(press->globalPosition().toPoint());
        if (!target || !isInternalObject(target))
            hide();
    }
    return QObject::eventFilter(watched, event);
}

void PopupPanel::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Escape) {
        hide();
        return;
    }
    QWidget::keyPressEvent(event);
}

void PopupPanel::focusOutEvent(QFocusEvent* event)
{
    QWidget::focusOutEvent(event);
    // Decide once the focus change has settled: focus on a child, or a menu or list opened from
    // inside the panel, keeps it open.
    QTimer::singleShot(0, this, [this] {
        if (!isVisible())
            return;
        const QWidget* holders[] = {QApplication::focusWidget(), QApplication::activePopupWidget(),
                                    QApplication::activeModalWidget()};
        for (const QWidget* holder : holders) {
            if (holder && isInternalObject(holder))
                return;
        }
        hide();
    });
}

void PopupPanel::paintEvent(QPaintEvent*)
{
    // The backing store of a translucent window starts each paint cleared to transparent.
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);

    const int w = width();
    const int h = height();
    painter.setBrush(Qt::NoBrush);
    // Draws the shadow from the card outwards: step 0 has inset 6, alpha 12 and radius 8, step 5
    // has inset 1, alpha 2 and radius 13.
    for (int step = 0; step < 6; ++step) {
        const int inset = 6 - step;
        painter.setPen(QPen(QColor(0, 0, 0, 12 - 2 * step), 1));
        painter.drawRoundedRect(QRect(inset, inset, w - 2 * inset, h - 2 * inset), 8 + step, 8 + step);
    }

    painter.setBrush(Theme::bgCard());
    painter.setPen(QPen(Theme::border(), 1));
    painter.drawRoundedRect(QRect(6, 6, w - 12, h - 12), 8, 8);
}
