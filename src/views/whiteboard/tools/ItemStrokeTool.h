#pragma once

#include "viewmodels/modules/WhiteboardTypes.h"

class QColor;
class QGraphicsItem;
class QGraphicsScene;
class QPen;
class QPointF;

// A drawing tool whose stroke makes one annotation item: made at the press, reshaped by every
// move with the button held, left in the scene at the release. The item belongs to the scene
// from the press on; the tool only points at it while the stroke lasts. GUI thread only.
class ItemStrokeTool
{
public:
    virtual ~ItemStrokeTool() = default;

    // Starts a `tool` stroke at `scenePos` drawn with `pen` (and filled with `fill` where the
    // tool fills); its item goes into `scene` at `z`.
    virtual void begin(QGraphicsScene* scene, AnnotationTool tool, const QPointF& scenePos, const QPen& pen,
                       const QColor& fill, double z) = 0;

    bool isDrawing() const { return m_item != nullptr; }
    void extend(const QPointF& scenePos);
    // The stroke's last point; false when no stroke was in progress. The item stays followed
    // until letGo, so a stroke is let go only after the caller has recorded it.
    bool finish(const QPointF& scenePos);
    // Stops following the item, which stays in the scene.
    void letGo();
    // Removes and deletes an unfinished item.
    void cancel();

protected:
    // Adds the stroke's item to `scene` at `z` and follows it.
    void place(QGraphicsScene* scene, QGraphicsItem* item, double z);
    QGraphicsItem* item() const { return m_item; }

    virtual void reshape(const QPointF& scenePos) = 0;
    // After the last reshape.
    virtual void complete() {}
    // The item is let go or cancelled.
    virtual void release() {}

private:
    QGraphicsItem* m_item = nullptr; // owned by the scene
};
