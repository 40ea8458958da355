#pragma once

#include "viewmodels/modules/WhiteboardTypes.h"

class QGraphicsScene;
class QPointF;
class QTransform;
class SharedPreviewWidget;

// The move and select tools: while one is current every item is movable (and, with select,
// selectable), and drags go to the view's own item dragging and rubber-band selection.
namespace ItemArrangeTool {

bool isArrangeTool(AnnotationTool tool);
// Gives every item of `scene` the flags `tool` wants; other tools change nothing.
void armItems(QGraphicsScene& scene, AnnotationTool tool);
// Takes the flags away again and clears the selection.
void disarmItems(QGraphicsScene& scene);
// Whether a left press at `scenePos` pans the preview instead: zoomed in beyond the minimum
// and no item there.
bool pressPans(const SharedPreviewWidget& preview, const QGraphicsScene& scene, const QPointF& scenePos,
               const QTransform& viewTransform);

} // namespace ItemArrangeTool
