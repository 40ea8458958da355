/*
 * Cuts a swept area out of a graphics item and builds the item that shows the rest. sweptArea
 * turns one pointer move into a shape; erase maps it into item coordinates, collects the item's
 * pieces, cuts those it touches and wraps a copy of the item, the reduced clip and the surviving
 * pieces in a PartialAnnotationItem. Erasing such a replacement again reuses its copy and goes on
 * from its pieces and clip, so cuts add up across calls.
 */
#include "views/whiteboard/PartialAnnotationEraser.h"

#include "views/whiteboard/PartialAnnotationItem.h"

#include <QBrush>
#include <QGraphicsEllipseItem>
#include <QGraphicsLineItem>
#include <QGraphicsPathItem>
#include <QGraphicsPolygonItem>
#include <QGraphicsRectItem>
#include <QGraphicsTextItem>
#include <QPainterPathStroker>
#include <QPen>
#include <QTextDocument>

#include <cmath>

namespace {

using Piece = PartialAnnotationItem::Piece;

// Segments per piece of a free-hand stroke: small enough that cutting one piece stays cheap
// however often the stroke crosses itself.
constexpr int kSegmentsPerPiece = 12;

// Relative comparison to about 12 digits: 1000 and 1000.0000000005 differ by 5e-10, which scales
// to 500 and is within 1000. Against zero a relative test would accept exact equality alone, so an
// absolute limit applies.
bool fuzzyEqual(double a, double b)
{
    if (a == 0.0 || b == 0.0)
        return std::abs(a - b) <= 1e-12;
    return std::abs(a - b) * 1e12 <= std::min(std::abs(a), std::abs(b));
}

// How far a pen's outline may reach beyond the centre line.
double outlineReach(const QPen& pen)
{
    const double half = std::max(pen.widthF(), 0.0) / 2.0;
    double factor = M_SQRT2; // square caps
    if (pen.joinStyle() == Qt::MiterJoin || pen.joinStyle() == Qt::SvgMiterJoin)
        factor = std::max(factor, pen.miterLimit());
    // A round-join pen 4 wide gives 2 * 1.414 + 1, about 3.8. The extra 1 also gives a horizontal
    // or vertical run under a zero-width pen a box with area; QRectF::intersects is false for a
    // flat one.
    return half * factor + 1.0;
}

// A brushless path item (a free-hand stroke) counts by its stroke alone.
bool isStrokeOnly(const QGraphicsPathItem* item)
{
    return item && item->brush().style() == Qt::NoBrush;
}

// Splits a stroke at each move and after 12 segments: 30 connected lines become pieces of 12, 12
// and 6. After a split by count the new run starts at the last point of the old one, so no gap
// opens between them.
QList<Piece> centreLinePieces(const QPainterPath& path, const QPen& pen)
{
    QList<Piece> pieces;
    const double reach = outlineReach(pen);
    QPainterPath run;
    int segments = 0;
    auto flush = [&] {
        if (run.elementCount() > 0) {
            pieces.append({run.controlPointRect().adjusted(-reach, -reach, reach, reach), run, true});
        }
        run = QPainterPath();
        segments = 0;
    };
    for (int i = 0; i < path.elementCount(); ++i) {
        const QPainterPath::Element element = path.elementAt(i);
        switch (element.type) {
        case QPainterPath::MoveToElement:
            flush();
            run.moveTo(element);
            break;
        case QPainterPath::LineToElement:
            if (segments >= kSegmentsPerPiece) {
                const QPointF last = run.currentPosition();
                flush();
                run.moveTo(last);
            }
            run.lineTo(element);
            ++segments;
            break;
        case QPainterPath::CurveToElement:
            if (i + 2 < path.elementCount()) {
                if (segments >= kSegmentsPerPiece) {
                    const QPointF last = run.currentPosition();
                    flush();
                    run.moveTo(last);
                }
                // A curve takes three elements, its two control points and its end; the two data
                // elements are consumed here and skipped by i += 2.
                run.cubicTo(element, path.elementAt(i + 1), path.elementAt(i + 2));
                ++segments;
                i += 2;
            }
            break;
        case QPainterPath::CurveToDataElement:
            break;
        }
    }
    flush();
    return pieces;
}

QList<Piece> remainingPiecesOf(const QGraphicsItem* item, QPen* centreLinePen)
{
    // PartialAnnotationItem declares no type() of its own, so qgraphicsitem_cast could not
    // recognise it and a dynamic_cast is needed. The returned list is a copy, which leaves the
    // erased item's pieces as they are.
    if (const auto* partial = dynamic_cast<const PartialAnnotationItem*>(item)) {
        if (const auto* pathSource = dynamic_cast<const QGraphicsPathItem*>(partial->source().get()))
            *centreLinePen = pathSource->pen();
        return partial->remainingPieces();
    }
    if (const auto* pathItem = qgraphicsitem_cast<const QGraphicsPathItem*>(item); isStrokeOnly(pathItem)) {
        *centreLinePen = pathItem->pen();
        return centreLinePieces(pathItem->path(), pathItem->pen());
    }
    const QPainterPath shape = item->shape();
    return {{shape.controlPointRect(), shape, false}};
}

template <typename Shape>
void copyPenAndBrush(const Shape* from, Shape* to)
{
    to->setPen(from->pen());
    to->setBrush(from->brush());
}

// A scene-less copy of an annotation item, without position or transform of its own.
std::shared_ptr<QGraphicsItem> cloneAnnotationItem(const QGraphicsItem* item)
{
    if (const auto* text = qgraphicsitem_cast<const QGraphicsTextItem*>(item)) {
        auto* copy = new QGraphicsTextItem;
        // The new text item is the cloned document's QObject parent and so deletes it. Font and
        // text width act on the current document and therefore follow setDocument.
        copy->setDocument(text->document()->clone(copy));
        copy->setFont(text->font());
        copy->setDefaultTextColor(text->defaultTextColor());
        copy->setTextWidth(text->textWidth());
        return std::shared_ptr<QGraphicsItem>(copy);
    }
    if (const auto* line = qgraphicsitem_cast<const QGraphicsLineItem*>(item)) {
        auto* copy = new QGraphicsLineItem(line->line());
        copy->setPen(line->pen());
        return std::shared_ptr<QGraphicsItem>(copy);
    }
    if (const auto* path = qgraphicsitem_cast<const QGraphicsPathItem*>(item)) {
        auto* copy = new QGraphicsPathItem(path->path());
        copyPenAndBrush(path, copy);
        return std::shared_ptr<QGraphicsItem>(copy);
    }
    if (const auto* rect = qgraphicsitem_cast<const QGraphicsRectItem*>(item)) {
        auto* copy = new QGraphicsRectItem(rect->rect());
        copyPenAndBrush(rect, copy);
        return std::shared_ptr<QGraphicsItem>(copy);
    }
    if (const auto* ellipse = qgraphicsitem_cast<const QGraphicsEllipseItem*>(item)) {
        auto* copy = new QGraphicsEllipseItem(ellipse->rect());
        copy->setStartAngle(ellipse->startAngle());
        copy->setSpanAngle(ellipse->spanAngle());
        copyPenAndBrush(ellipse, copy);
        return std::shared_ptr<QGraphicsItem>(copy);
    }
    if (const auto* polygon = qgraphicsitem_cast<const QGraphicsPolygonItem*>(item)) {
        auto* copy = new QGraphicsPolygonItem(polygon->polygon());
        copy->setFillRule(polygon->fillRule());
        copyPenAndBrush(polygon, copy);
        return std::shared_ptr<QGraphicsItem>(copy);
    }
    return nullptr;
}

} // namespace

namespace PartialAnnotationEraser {

QPainterPath sweptArea(const QPointF& from, const QPointF& to, double radius)
{
    QPainterPath area;
    if (radius <= 0.0)
        return area;
    // Without movement there is no line to stroke, hence the disc.
    if (fuzzyEqual(from.x(), to.x()) && fuzzyEqual(from.y(), to.y())) {
        area.addEllipse(from, radius, radius);
        return area;
    }
    QPainterPath segment;
    segment.moveTo(from);
    segment.lineTo(to);
    QPainterPathStroker stroker;
    stroker.setWidth(2.0 * radius);
    stroker.setCapStyle(Qt::RoundCap);
    stroker.setJoinStyle(Qt::RoundJoin);
    return stroker.createStroke(segment);
}

EraseResult erase(QGraphicsItem* item, const QPainterPath& sceneArea)
{
    if (!item || !item->isVisible() || sceneArea.isEmpty())
        return {};
    const QPainterPath localArea = item->sceneTransform().inverted().map(sceneArea);
    const QRectF areaBounds = localArea.controlPointRect();

    QPen centreLinePen;
    QList<Piece> remaining = remainingPiecesOf(item, &centreLinePen);
    bool hit = false;
    // i stays put after a removal, since the next piece moves into its place.
    for (qsizetype i = 0; i < remaining.size();) {
        Piece& piece = remaining[i];
        if (!piece.bounds.intersects(areaBounds)) {
            ++i;
            continue;
        }
        // Outlining waits until the bounds overlap, so distant runs of a long stroke stay cheap
        // centre lines.
        if (piece.centreLine) {
            piece.path = PartialAnnotationItem::strokeOutline(piece.path, centreLinePen);
            piece.centreLine = false;
        }
        if (!piece.path.intersects(localArea)) {
            ++i;
            continue;
        }
        hit = true;
        piece.path = piece.path.subtracted(localArea);
        if (piece.path.isEmpty()) {
            remaining.removeAt(i);
        } else {
            piece.bounds = piece.path.controlPointRect();
            ++i;
        }
    }
    if (!hit)
        return {};
    if (remaining.isEmpty())
        return {true, nullptr};

    std::shared_ptr<QGraphicsItem> source;
    QPainterPath clip;
    // For a replacement these are the bounds of the first item, so they do not shrink from one
    // erasure to the next.
    const QRectF bounds = item->boundingRect();
    if (const auto* partial = dynamic_cast<const PartialAnnotationItem*>(item)) {
        source = partial->source();
        clip = partial->clip();
    } else {
        source = cloneAnnotationItem(item);
        clip.addRect(bounds.adjusted(-1, -1, 1, 1));
    }
    if (!source)
        return {};

    // Clip and pieces lose the same area, so what is painted and what can be hit stay in step.
    auto* replacement = new PartialAnnotationItem(source, bounds, clip.subtracted(localArea), std::move(remaining));
    // The scene transform folds the item's position and parents into one matrix, so the
    // replacement matches it as a top-level item with position (0, 0).
    replacement->setTransform(item->sceneTransform());
    replacement->setZValue(item->zValue());
    replacement->setOpacity(item->opacity());
    return {true, replacement};
}

} // namespace PartialAnnotationEraser
