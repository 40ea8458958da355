#include "views/whiteboard/tools/FreehandStrokeTool.h"

#include <QGraphicsPathItem>
#include <QPainterPath>
#include <QPen>

namespace {

// A click without movement draws a dot: Qt paints nothing for a segment of length 0 (nor, for
// thin pens, for one much shorter than this), so the stroke gets a segment too short to see.
constexpr double kDotSegmentLength = 0.05;

} // namespace

FreehandStrokeTool::FreehandStrokeTool() = default;

FreehandStrokeTool::~FreehandStrokeTool() = default;

void FreehandStrokeTool::begin(QGraphicsScene* scene, AnnotationTool tool, const QPointF& scenePos, const QPen& pen,
                               const QColor& fill, double z)
{
    Q_UNUSED(fill);
    m_path = std::make_unique<QPainterPath>();
    m_path->moveTo(scenePos);
    auto* pathItem = new QGraphicsPathItem(*m_path);
    if (tool == AnnotationTool::Highlighter) {
        QColor highlight(0xFF, 0xD3, 0x38);
        highlight.setAlpha(100);
        pathItem->setPen(QPen(QBrush(highlight), 30, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    } else {
        pathItem->setPen(pen);
    }
    place(scene, pathItem, z);
}

void FreehandStrokeTool::reshape(const QPointF& scenePos)
{
    if (auto* pathItem = qgraphicsitem_cast<QGraphicsPathItem*>(item()); pathItem && m_path) {
        m_path->lineTo(scenePos);
        pathItem->setPath(*m_path);
    }
}

void FreehandStrokeTool::complete()
{
    auto* pathItem = qgraphicsitem_cast<QGraphicsPathItem*>(item());
    if (pathItem && m_path) {
        const QRectF extent = m_path->controlPointRect();
        if (extent.width() == 0 && extent.height() == 0) {
            m_path->lineTo(extent.topLeft() + QPointF(kDotSegmentLength, 0));
            pathItem->setPath(*m_path);
        }
    }
}

void FreehandStrokeTool::release()
{
    m_path.reset();
}
