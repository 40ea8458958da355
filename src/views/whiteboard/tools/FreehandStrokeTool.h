#pragma once

#include "views/whiteboard/tools/ItemStrokeTool.h"

#include <memory>

class QPainterPath;

// The pencil's and the highlighter's free-hand stroke: a path item that gets a straight
// segment to every point the pointer reaches.
class FreehandStrokeTool : public ItemStrokeTool
{
public:
    FreehandStrokeTool();
    ~FreehandStrokeTool() override;

    // The highlighter ignores `pen` for its own wide translucent one; neither fills.
    void begin(QGraphicsScene* scene, AnnotationTool tool, const QPointF& scenePos, const QPen& pen,
               const QColor& fill, double z) override;

protected:
    void reshape(const QPointF& scenePos) override;
    void complete() override;
    void release() override;

private:
    std::unique_ptr<QPainterPath> m_path;
};
