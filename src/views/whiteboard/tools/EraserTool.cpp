/*
 * Turns pointer moves into swept areas and swaps each visible item they cut for what the partial
 * eraser leaves of it. begin sets the start point, each eraseTo sweeps on from the previous point,
 * and finishStroke reports the result and resets. The set of stroke pieces links these calls: it
 * tells remnants made during this stroke from items that were there before it.
 */
#include "views/whiteboard/tools/EraserTool.h"

#include "views/whiteboard/AnnotationReference.h"
#include "views/whiteboard/PartialAnnotationEraser.h"

#include <QCursor>
#include <QGraphicsItem>
#include <QGraphicsScene>
#include <QPainter>
#include <QPen>
#include <QPixmap>
#include <QTransform>

#include <algorithm>
#include <cmath>

QCursor EraserTool::cursor()
{
    QPixmap pixmap(36, 36);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(Qt::black, 3));
    // A 28 pixel circle has the radius 14 of ViewRadius and is centred on the hot spot (18, 18).
    // White over wider black stays visible on any background.
    painter.drawEllipse(QRect(4, 4, 28, 28));
    painter.setPen(QPen(Qt::white, 1));
    painter.drawEllipse(QRect(4, 4, 28, 28));
    painter.end();
    return QCursor(pixmap, 18, 18);
}

void EraserTool::begin(const QPointF& scenePos)
{
    m_erasedInStroke = false;
    m_strokePoint = scenePos;
}

bool EraserTool::eraseTo(QGraphicsScene& scene, const QTransform& viewTransform, const QPointF& scenePos,
                         const QSizeF& referenceSize, int rotation)
{
    const double scale = std::hypot(viewTransform.m11(), viewTransform.m12());
    // The radius is converted to scene units: at scale 2 it is 14 / 2 = 7. The lower limit
    // prevents division by zero.
    const double radius = ViewRadius / std::max(scale, 0.001);
    const QPainterPath area = PartialAnnotationEraser::sweptArea(m_strokePoint, scenePos, radius);

    // Candidates by bounds; erase() decides on what each item really paints.
    const auto candidates =
        scene.items(area.controlPointRect(), Qt::IntersectsItemBoundingRect, Qt::AscendingOrder);
    bool changed = false;
    for (QGraphicsItem* item : candidates) {
        if (!item->isVisible())
            continue;
        const PartialAnnotationEraser::EraseResult result = PartialAnnotationEraser::erase(item, area);
        if (!result.changed)
            continue;
        changed = true;
        item->hide();
        if (result.replacement) {
            scene.addItem(result.replacement);
            AnnotationReference::ensure(result.replacement, referenceSize, rotation);
            m_strokePieces.insert(result.replacement);
        }
        // Pieces made earlier in this stroke are not kept for undo.
        if (m_strokePieces.remove(item)) {
            scene.removeItem(item);
            delete item;
        }
    }
    m_strokePoint = scenePos;
    if (changed)
        m_erasedInStroke = true;
    return changed;
}

bool EraserTool::finishStroke()
{
    const bool erased = m_erasedInStroke;
    // Surviving pieces stay in the scene; once forgotten here, a later stroke hides them instead
    // of deleting them.
    m_strokePieces.clear();
    m_erasedInStroke = false;
    return erased;
}
