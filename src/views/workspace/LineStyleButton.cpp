/*
 * Has the base class paint the button and then draws a sample line across its middle, 10 pixels
 * short of either side.
 */
#include "views/workspace/LineStyleButton.h"

#include <QPainter>

LineStyleButton::LineStyleButton(QWidget* parent, int penStyle)
    : SmoothRoundedButton(parent, 1, 7)
    , m_penStyle(penStyle)
{
    setCheckable(true);
}

LineStyleButton::~LineStyleButton() = default;

void LineStyleButton::paintEvent(QPaintEvent* event)
{
    SmoothRoundedButton::paintEvent(event);
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QPalette::ColorGroup group = isEnabled() ? QPalette::Active : QPalette::Disabled;
    painter.setPen(QPen(palette().color(group, QPalette::ButtonText), 2, Qt::PenStyle(m_penStyle), Qt::RoundCap,
                        Qt::BevelJoin));
    // Whole-number division puts the 2 pixel line on full pixels: height 35 gives 17, covering 16
    // to 18.
    const qreal y = height() / 2;
    painter.drawLine(QPointF(10, y), QPointF(width() - 10, y));
}
