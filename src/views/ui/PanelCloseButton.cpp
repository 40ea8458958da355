/*
 * Draws a small red disc in the middle of a fixed 32 x 32 button and picks its colours at paint
 * time from enabled, pressed and hover state and the theme's mode. The focus handlers record in
 * keyboardFocus how focus arrived, and paintEvent() reads that flag to decide on the ring and the
 * cross. Clicks and key presses are left to QPushButton.
 */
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
    // The colours are looked up in paintEvent() and not stored, so a repaint is enough to follow a
    // mode change.
    connect(ThemeManager::instance(), &ThemeManager::themeChanged, this, [this] { update(); });
}

PanelCloseButton::~PanelCloseButton() = default;

bool PanelCloseButton::event(QEvent* event)
{
    // The base class runs first because polishing happens inside it; fixing the size before that
    // call would let the style sheet's minimum win.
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

namespace {

// The button's own reds (not theme tokens), per mode.
struct CloseLook
{
    QRgb fill;
    QRgb hoverFill;
    QRgb pressedFill;
    QRgb cross;
    QRgb pressedCross;
};

// QColor(QRgb) ignores the alpha byte, so these six-digit values still paint opaque.
constexpr CloseLook kLightLook{0xFF5F57, 0xFF6F67, 0xE14B44, 0x97332C, 0x8A2B25};
constexpr CloseLook kDarkLook{0xE15A54, 0xEB655E, 0xCF4D47, 0x812B26, 0x7A2621};

} // namespace

void PanelCloseButton::paintEvent(QPaintEvent*)
{
    ThemeManager* theme = ThemeManager::instance();
    const CloseLook& look = theme->mode() == ThemeManager::Dark ? kDarkLook : kLightLook;
    const bool hovered = underMouse() && isEnabled();
    const bool pressed = isDown();

    QColor fill;
    if (!isEnabled())
        fill = theme->color(QStringLiteral("danger-disabled"));
    else if (pressed)
        fill = QColor(look.pressedFill);
    else if (hovered)
        fill = QColor(look.hoverFill);
    else
        fill = QColor(look.fill);

    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QPointF c = QRectF(rect()).center();

    painter.setPen(Qt::NoPen);
    painter.setBrush(fill);
    // The centre is (16, 16), so the disc spans 10.5 to 21.5 on both axes; the rest of the button
    // is unpainted but still takes clicks.
    painter.drawEllipse(QRectF(c - QPointF(5.5, 5.5), QSizeF(11, 11)));

    const bool ring = isEnabled() && hasFocus() && keyboardFocus;
    if (ring) {
        painter.setBrush(Qt::NoBrush);
        painter.setPen(QPen(theme->color(QStringLiteral("text-sub")), 1.25, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin));
        // Radius 7.5 against the disc's 5.5 leaves a thin gap between ring and disc.
        painter.drawEllipse(QRectF(c - QPointF(7.5, 7.5), QSizeF(15, 15)));
    }

    if (ring || hovered || pressed) {
        const QColor crossColor(pressed ? look.pressedCross : look.cross);
        painter.setPen(QPen(crossColor, 1.35, Qt::SolidLine, Qt::RoundCap, Qt::BevelJoin));
        painter.drawLine(c + QPointF(-2, -2), c + QPointF(2, 2));
        painter.drawLine(c + QPointF(-2, 2), c + QPointF(2, -2));
    }
}
