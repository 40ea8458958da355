#include "views/ui/PanelCloseButton.h"

#include "views/ui/ThemeManager.h"

#include <QFocusEvent>
#include <QPainter>

PanelCloseButton::PanelCloseButton(QWidget* parent)
    : QPushButton(parent)
{
    setProperty("panelClose", true);
    setFixedSize(32, 32);
    setFlat(true);
    setAutoDefault(false);
    setFocusPolicy(Qt::StrongFocus);
    setCursor(Qt::PointingHandCursor);
    setAttribute(Qt::WA_Hover);
    connect(ThemeManager::instance(), &ThemeManager::themeChanged, this, [this] { update(); });
}

PanelCloseButton::~PanelCloseButton() = default;

bool PanelCloseButton::event(QEvent* event)
{
    const bool handled = QPushButton::event(event);
    // Style sheets set minimum sizes while polishing (the generic button rules would make it
    // wider and lower); the button keeps its own 32 x 32.
    if (event->type() == QEvent::Polish || event->type() == QEvent::StyleChange)
        setFixedSize(32, 32);
    return handled;
}

void PanelCloseButton::focusInEvent(QFocusEvent* event)
{
    keyboardFocus = event->reason() == Qt::TabFocusReason || event->reason() == Qt::BacktabFocusReason;
    QPushButton::focusInEvent(event);
    update();
}

void PanelCloseButton::focusOutEvent(QFocusEvent* event)
{
    keyboardFocus = false;
    QPushButton::focusOutEvent(event);
    update();
}

void PanelCloseButton::paintEvent(QPaintEvent*)
{
    ThemeManager* theme = ThemeManager::instance();
    const bool dark = theme->mode() == ThemeManager::Dark;
    const bool hovered = underMouse() && isEnabled();
    const bool pressed = isDown();

    QColor fill;
    if (!isEnabled())
        fill = theme->color(QStringLiteral("danger-disabled"));
    else if (pressed)
        fill = QColor(dark ? "#CF4D47" : "#E14B44");
    else if (hovered)
        fill = QColor(dark ? "#EB655E" : "#FF6F67");
    else
        fill = QColor(dark ? "#E15A54" : "#FF5F57");

    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QPointF c = QRectF(rect()).center();

    painter.setPen(Qt::NoPen);
    painter.setBrush(fill);
    painter.drawEllipse(QRectF(c - QPointF(5.5, 5.5), QSizeF(11, 11)));

    const bool ring = isEnabled() && hasFocus() && keyboardFocus;
    if (ring) {
        painter.setBrush(Qt::NoBrush);
        painter.setPen(QPen(theme->color(QStringLiteral("text-sub")), 1.25, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin));
        painter.drawEllipse(QRectF(c - QPointF(7.5, 7.5), QSizeF(15, 15)));
    }

    if (ring || hovered || pressed) {
        const QColor crossColor = pressed ? QColor(dark ? "#7A2621" : "#8A2B25") : QColor(dark ? "#812B26" : "#97332C");
        painter.setPen(QPen(crossColor, 1.35, Qt::SolidLine, Qt::RoundCap, Qt::BevelJoin));
        painter.drawLine(c + QPointF(-2, -2), c + QPointF(2, 2));
        painter.drawLine(c + QPointF(-2, 2), c + QPointF(2, -2));
    }
}
