#pragma once

#include <QPointF>
#include <QSet>

class QCursor;
class QGraphicsItem;
class QGraphicsScene;
class QSizeF;
class QTransform;

// The eraser's stroke: every move erases what the pointer swept over since the last point,
// through the partial eraser. Erased items are hidden, never changed, so the caller's one
// history step for the stroke restores them; pieces made and erased again within the stroke
// are deleted at once.
class EraserTool
{
public:
    // The radius in view pixels, whatever the zoom.
    static constexpr double ViewRadius = 14.0;

    // A ring of the eraser's radius on screen.
    static QCursor cursor();

    void begin(const QPointF& scenePos);
    // Erases along the segment to `scenePos` in `scene`, shown through `viewTransform`;
    // replacements get the reference of a frame of `referenceSize` and `rotation`. True when
    // anything was erased.
    bool eraseTo(QGraphicsScene& scene, const QTransform& viewTransform, const QPointF& scenePos,
                 const QSizeF& referenceSize, int rotation);
    // Whether the stroke erased anything; forgets the stroke.
    bool finishStroke();

private:
    QPointF m_strokePoint;
    bool m_erasedInStroke = false;
    QSet<QGraphicsItem*> m_strokePieces;
};
