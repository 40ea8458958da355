/*
 * Fills a rounded card and strokes a one-pixel border round it, looking both colours up in the
 * theme at each paint so that a repaint is enough to follow a theme change.
 */
#include "views/workspace/SmoothRoundedPanel.h"

#include "views/ui/ThemeManager.h"

#include <QPainter>
#include <QPainterPath>

SmoothRoundedPanel::SmoothRoundedPanel(QWidget* parent, int radius)
    : QWidget(parent)
    , m_radius(radius)
{
    setAttribute(Qt::WA_StyledBackground, false);
}

SmoothRoundedPanel::~SmoothRoundedPanel() = default;

void SmoothRoundedPanel::paintEvent(QPaintEvent*)
{
    // A one-pixel pen centred on half coordinates covers whole pixels: at width 100 the path runs
    // from 0.5 to 99.5 and the stroke from 0 to 100.
    const QRectF rect(0.5, 0.5, width() - 1, height() - 1);
    if (rect.width() <= 0 || rect.height() <= 0)
        return;
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const ThemeManager* theme = ThemeManager::instance();
    QPainterPath path;
    path.addRoundedRect(rect, m_radius - 0.5, m_radius - 0.5);
    painter.fillPath(path, theme->color(QStringLiteral("bg-card")));
    painter.setPen(QPen(theme->color(QStringLiteral("border")), 1, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin));
    painter.drawPath(path);
}
