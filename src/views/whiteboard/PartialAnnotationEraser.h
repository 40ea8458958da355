#pragma once

#include <QPainterPath>
#include <QPointF>

class QGraphicsItem;

// The partial eraser: removes only the part of an annotation that the pointer sweeps over.
// An erased item is never changed; the caller hides it and adds the replacement, which paints
// a private copy of the item clipped to what is left, so one undo step restores the whole item.
namespace PartialAnnotationEraser {

struct EraseResult
{
    bool changed = false;
    // Null, or a new item the caller adds to its scene and then owns.
    QGraphicsItem* replacement = nullptr;
};

// Everything within `radius` of the segment from `from` to `to` (a disc when they are equal);
// empty for a radius of 0 or less.
QPainterPath sweptArea(const QPointF& from, const QPointF& to, double radius);

// Erases `sceneArea` (scene coordinates) from a visible item. Not changed when the area misses
// what the item paints or the item cannot be copied; changed without a replacement when
// nothing is left. Free-hand strokes (path items without a brush) count by their stroke alone:
// the area they enclose is not part of them.
EraseResult erase(QGraphicsItem* item, const QPainterPath& sceneArea);

} // namespace PartialAnnotationEraser
