/*
 * Tracks a rubber-band drag in viewport pixels and turns the resulting rectangle into a preview
 * zoom. The band is created on the first begin, then hidden and reused.
 */
#include "views/whiteboard/tools/RegionZoomTool.h"

#include "views/shared/SharedPreviewWidget.h"

#include <QRubberBand>

#include <algorithm>

void RegionZoomTool::begin(QWidget* viewport, const QPoint& pos)
{
    m_origin = pos;
    m_dragging = true;
    if (!m_rubberBand)
        m_rubberBand = new QRubberBand(QRubberBand::Rectangle, viewport);
    m_rubberBand->setGeometry(QRect(pos, QSize()));
    m_rubberBand->show();
}

void RegionZoomTool::drag(const QPoint& pos, const QRect& bounds)
{
    // An empty QRect has right = left - 1, and std::clamp needs ordered limits, hence the inner
    // max.
    const QPoint clamped(std::clamp(pos.x(), bounds.left(), std::max(bounds.left(), bounds.right())),
                         std::clamp(pos.y(), bounds.top(), std::max(bounds.top(), bounds.bottom())));
    if (m_rubberBand)
        m_rubberBand->setGeometry(QRect(m_origin, clamped).normalized());
}

QRect RegionZoomTool::regionTo(const QPoint& pos) const
{
    // Both corners are inclusive, so a click gives a 1 by 1 rectangle, never an empty one.
    return QRect(QPoint(std::min(m_origin.x(), pos.x()), std::min(m_origin.y(), pos.y())),
                 QPoint(std::max(m_origin.x(), pos.x()), std::max(m_origin.y(), pos.y())));
}

void RegionZoomTool::cancel()
{
    m_dragging = false;
    if (m_rubberBand)
        m_rubberBand->hide();
}

void RegionZoomTool::zoomPreview(SharedPreviewWidget& preview, const QRect& region, const QPoint& releasePos)
{
    // One short side is enough for the step zoom: a 7 by 200 region zooms by 1.25 at the release
    // point.
    if (region.width() < 8 || region.height() < 8)
        preview.zoomAt(QPointF(releasePos), 1.25f);
    else
        preview.zoomToArea(QRectF(region));
}
