/*
 * Draws arrows, lines, rectangles and ellipses that are fixed at the press point and follow the
 * pointer with their other end. begin creates the matching item and stores the tool, the press
 * point and the pen width. The base class then calls reshape for every move and for the release,
 * and each call rebuilds the geometry from the press point, so nothing accumulates between moves.
 */
#include "views/whiteboard/tools/ShapeStrokeTool.h"

#include <QGraphicsEllipseItem>
#include <QGraphicsLineItem>
#include <QGraphicsPathItem>
#include <QGraphicsRectItem>
#include <QPainterPath>
#include <QPen>

#include <algorithm>
#include <cmath>

namespace {

// Builds a shaft and an equilateral head whose side is three pen widths, at least 12. From (0, 0)
// to (100, 0) with width 4 the side is 12, the wings lie at about (89.6, 6) and (89.6, -6), and
// the shaft ends at (89.6, 0).
QPainterPath arrowPath(const QPointF& start, const QPointF& end, int penWidth)
{
    QPainterPath path;
    const QPointF delta = end - start;
    const double length = std::hypot(delta.x(), delta.y());
    // Too short to give a direction; the empty path also avoids dividing by a length of zero
    // below.
    if (length <= 1.0)
        return path;
    // Scene y grows downwards, so it is negated to get the usual counter-clockwise angle.
    const double theta = std::atan2(-delta.y(), delta.x());
    const double head = std::max(12.0, 3.0 * penWidth);
    const QPointF wing1 = end + head * QPointF(std::sin(theta - M_PI / 3), std::cos(theta - M_PI / 3));
    const QPointF wing2 = end + head * QPointF(std::sin(theta - M_PI + M_PI / 3), std::cos(theta - M_PI + M_PI / 3));
    // The shaft stops at the base of the head, so a wide round cap never pokes through the tip.
    const QPointF shaftEnd = end - (head * 0.8660254037844386) * (delta / length);
    path.moveTo(start);
    path.lineTo(shaftEnd);
    // A new subpath, so that closeSubpath closes the head alone and not the shaft.
    path.moveTo(end);
    path.lineTo(wing1);
    path.lineTo(wing2);
    path.closeSubpath();
    return path;
}

// A rectangle or ellipse item of size 0 at `corner`.
template <typename ShapeItem>
ShapeItem* filledShape(const QPointF& corner, const QPen& pen, const QColor& fill)
{
    auto* shape = new ShapeItem(QRectF(corner, QSizeF(0, 0)));
    shape->setPen(pen);
    shape->setBrush(QBrush(fill, Qt::SolidPattern));
    return shape;
}

} // namespace

void ShapeStrokeTool::begin(QGraphicsScene* scene, AnnotationTool tool, const QPointF& scenePos, const QPen& pen,
                            const QColor& fill, double z)
{
    QGraphicsItem* item = nullptr;
    switch (tool) {
    case AnnotationTool::Arrow: {
        auto* arrow = new QGraphicsPathItem;
        arrow->setPen(pen);
        // The head is filled in the pen's colour; `fill` applies only to rectangles and ellipses.
        arrow->setBrush(QBrush(pen.color(), Qt::SolidPattern));
        item = arrow;
        break;
    }
    case AnnotationTool::Line: {
        auto* line = new QGraphicsLineItem(QLineF(scenePos, scenePos));
        line->setPen(pen);
        item = line;
        break;
    }
    case AnnotationTool::Rect:
        item = filledShape<QGraphicsRectItem>(scenePos, pen, fill);
        break;
    case AnnotationTool::Ellipse:
        item = filledShape<QGraphicsEllipseItem>(scenePos, pen, fill);
        break;
    default:
        // Other tools place no item and leave the stored stroke values untouched.
        return;
    }
    m_tool = tool;
    m_strokePoint = scenePos;
    m_penWidth = pen.width();
    place(scene, item, z);
}

void ShapeStrokeTool::reshape(const QPointF& scenePos)
{
    switch (m_tool) {
    case AnnotationTool::Arrow:
        if (auto* pathItem = qgraphicsitem_cast<QGraphicsPathItem*>(item()))
            pathItem->setPath(arrowPath(m_strokePoint, scenePos, m_penWidth));
        break;
    case AnnotationTool::Line:
        if (auto* line = qgraphicsitem_cast<QGraphicsLineItem*>(item()))
            line->setLine(QLineF(m_strokePoint, scenePos));
        break;
    case AnnotationTool::Rect:
    case AnnotationTool::Ellipse: {
        // Dragging up or left gives negative sizes, which normalized() turns round: (50, 50) to
        // (20, 80) becomes x 20, y 50, 30 by 30.
        const QRectF rect =
            QRectF(m_strokePoint, QSizeF(scenePos.x() - m_strokePoint.x(), scenePos.y() - m_strokePoint.y()))
                .normalized();
        // The cast checks the item's exact type, so an ellipse yields null here and reaches the
        // second branch.
        if (auto* rectItem = qgraphicsitem_cast<QGraphicsRectItem*>(item()))
            rectItem->setRect(rect);
        else if (auto* ellipse = qgraphicsitem_cast<QGraphicsEllipseItem*>(item()))
            ellipse->setRect(rect);
        break;
    }
    default:
        break;
    }
}
