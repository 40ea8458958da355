#pragma once

#include "views/whiteboard/tools/ItemStrokeTool.h"

#include <QPointF>

// The straight shapes drawn from the press point to the pointer: arrow, line, rectangle and
// ellipse. Dragging up or left works: rectangles and ellipses are normalised.
class ShapeStrokeTool : public ItemStrokeTool
{
public:
    // The arrow head is filled with the pen's colour, rectangles and ellipses with `fill`.
    // Any other tool starts nothing.
    void begin(QGraphicsScene* scene, AnnotationTool tool, const QPointF& scenePos, const QPen& pen,
               const QColor& fill, double z) override;

protected:
    void reshape(const QPointF& scenePos) override;

private:
    AnnotationTool m_tool = AnnotationTool::None;
    QPointF m_strokePoint;
    int m_penWidth = 0;
};
