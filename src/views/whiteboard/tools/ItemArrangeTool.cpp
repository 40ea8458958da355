/*
 * Switches item flags across a whole scene so that the view's own mouse handling can drag or
 * select items, and decides when a press should pan instead. Flags are set only on items present
 * at the call, so items added later need another armItems.
 */
#include "views/whiteboard/tools/ItemArrangeTool.h"

#include "views/shared/SharedPreviewWidget.h"

#include <QGraphicsItem>
#include <QGraphicsScene>

#include <algorithm>
#include <cmath>

namespace {

// The preview's comparison of zoom values.
bool zoomEqual(float a, float b)
{
    // The tolerance is relative, one part in 100000: 2.0 and 2.00001 count as equal, while zero
    // equals only zero.
    return std::abs(a - b) * 100000.f <= std::min(std::abs(a), std::abs(b));
}

} // namespace

namespace ItemArrangeTool {

bool isArrangeTool(AnnotationTool tool)
{
    return tool == AnnotationTool::Move || tool == AnnotationTool::Select;
}

void armItems(QGraphicsScene& scene, AnnotationTool tool)
{
    // The list includes hidden items, so those shown again by undo or redo carry the flags too.
    const auto items = scene.items();
    if (tool == AnnotationTool::Move) {
        for (QGraphicsItem* item : items)
            item->setFlag(QGraphicsItem::ItemIsMovable, true);
    } else if (tool == AnnotationTool::Select) {
        for (QGraphicsItem* item : items) {
            item->setFlag(QGraphicsItem::ItemIsSelectable, true);
            item->setFlag(QGraphicsItem::ItemIsMovable, true);
        }
    }
}

void disarmItems(QGraphicsScene& scene)
{
    const auto items = scene.items();
    for (QGraphicsItem* item : items) {
        item->setFlag(QGraphicsItem::ItemIsSelectable, false);
        item->setFlag(QGraphicsItem::ItemIsMovable, false);
    }
    scene.clearSelection();
}

bool pressPans(const SharedPreviewWidget& preview, const QGraphicsScene& scene, const QPointF& scenePos,
               const QTransform& viewTransform)
{
    // The second test keeps a zoom that is above the minimum only by rounding from panning.
    return preview.zoom() > preview.minZoom() && !zoomEqual(preview.zoom(), preview.minZoom())
           && !scene.itemAt(scenePos, viewTransform);
}

} // namespace ItemArrangeTool
