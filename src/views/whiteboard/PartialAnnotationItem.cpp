/*
 * Paints the copied item through a clip and answers hit tests from the remaining pieces. Painting
 * needs the clip alone; shape, contains and the shape modes of collidesWithPath rely on
 * outlinePieces, which turns centre lines into outlines in place. The pieces and the cached shape
 * are mutable for that reason, and nothing else changes them after construction, so the cache
 * needs no invalidation.
 */
#include "views/whiteboard/PartialAnnotationItem.h"

#include <QGraphicsPathItem>
#include <QPainter>
#include <QPainterPathStroker>
#include <QStyleOptionGraphicsItem>

#include <utility>

namespace {

// Shoelace sum: the square (0,0), (2,0), (2,2), (0,2) gives 8 / 2 = 4, the reverse order -4. The
// modulo joins the last point to the first.
double signedArea(const QPolygonF& polygon)
{
    double area = 0.0;
    for (qsizetype i = 0; i < polygon.size(); ++i) {
        const QPointF& a = polygon.at(i);
        const QPointF& b = polygon.at((i + 1) % polygon.size());
        area += a.x() * b.y() - b.x() * a.y();
    }
    return area / 2.0;
}

// Adds `region` (any fill rule) to `out` as polygons oriented by nesting depth (outer
// boundaries one way, holes the other), so that pieces can share one path filled with the
// winding rule without the holes of one piece cutting into another.
void addOriented(QPainterPath& out, const QPainterPath& region)
{
    // Nesting depth makes sense for polygons that do not cross, so a winding-filled region, such
    // as a self-crossing stroke outline, is merged first.
    const QPainterPath plain = region.fillRule() == Qt::OddEvenFill ? region : region.simplified();
    const QList<QPolygonF> polygons = plain.toSubpathPolygons();
    for (qsizetype i = 0; i < polygons.size(); ++i) {
        const QPolygonF& polygon = polygons.at(i);
        if (polygon.size() < 3)
            continue;
        int depth = 0;
        for (qsizetype j = 0; j < polygons.size(); ++j) {
            if (j != i && polygons.at(j).containsPoint(polygon.first(), Qt::OddEvenFill))
                ++depth;
        }
        const bool positive = signedArea(polygon) > 0;
        QPolygonF oriented = polygon;
        // Even depth must run positive, odd negative: a ring's outer edge counts +1, its hole -1,
        // and the sum 0 leaves the hole unfilled.
        if (positive != (depth % 2 == 0))
            std::reverse(oriented.begin(), oriented.end());
        out.addPolygon(oriented);
        out.closeSubpath();
    }
}

} // namespace

PartialAnnotationItem::PartialAnnotationItem(std::shared_ptr<QGraphicsItem> source, const QRectF& bounds,
                                             const QPainterPath& clip, QList<Piece> remaining)
    : m_source(std::move(source))
    , m_bounds(bounds)
    , m_clip(clip)
    , m_remaining(std::move(remaining))
{
}

PartialAnnotationItem::~PartialAnnotationItem() = default;

QPainterPath PartialAnnotationItem::strokeOutline(const QPainterPath& centreLine, const QPen& pen)
{
    // As QGraphicsPathItem builds its shape: the pen's width, caps and joins, never dashed.
    QPainterPathStroker stroker;
    stroker.setWidth(pen.widthF() <= 0.0 ? 0.00000001 : pen.widthF());
    stroker.setCapStyle(pen.capStyle());
    stroker.setJoinStyle(pen.joinStyle());
    stroker.setMiterLimit(pen.miterLimit());
    return stroker.createStroke(centreLine);
}

void PartialAnnotationItem::outlinePieces() const
{
    const auto* pathSource = dynamic_cast<const QGraphicsPathItem*>(m_source.get());
    for (Piece& piece : m_remaining) {
        // The flag keeps a piece from being outlined twice, which would stroke the outline itself.
        // The bounds already cover the outline and stay.
        if (piece.centreLine && pathSource) {
            piece.path = strokeOutline(piece.path, pathSource->pen());
            piece.centreLine = false;
        }
    }
}

QRectF PartialAnnotationItem::boundingRect() const
{
    return m_bounds;
}

QPainterPath PartialAnnotationItem::shape() const
{
    if (!m_shapeBuilt) {
        outlinePieces();
        QPainterPath shape;
        shape.setFillRule(Qt::WindingFill);
        for (const Piece& piece : std::as_const(m_remaining))
            addOriented(shape, piece.path);
        m_shape = shape;
        m_shapeBuilt = true;
    }
    return m_shape;
}

bool PartialAnnotationItem::contains(const QPointF& point) const
{
    outlinePieces();
    for (const Piece& piece : std::as_const(m_remaining)) {
        // The bounds test spares the costlier path test for far pieces.
        if (piece.bounds.contains(point) && piece.path.contains(point))
            return true;
    }
    return false;
}

bool PartialAnnotationItem::collidesWithPath(const QPainterPath& path, Qt::ItemSelectionMode mode) const
{
    // The shape modes go piece by piece instead of through the base class, which would build the
    // merged shape.
    if (mode == Qt::IntersectsItemBoundingRect || mode == Qt::ContainsItemBoundingRect)
        return QGraphicsItem::collidesWithPath(path, mode);
    outlinePieces();
    const QRectF pathBounds = path.controlPointRect();
    if (mode == Qt::ContainsItemShape) {
        for (const Piece& piece : std::as_const(m_remaining)) {
            if (!path.contains(piece.path))
                return false;
        }
        // With no pieces the loop proves nothing, so an empty remainder counts as not contained.
        return !m_remaining.isEmpty();
    }
    for (const Piece& piece : std::as_const(m_remaining)) {
        if (piece.bounds.intersects(pathBounds) && piece.path.intersects(path))
            return true;
    }
    return false;
}

void PartialAnnotationItem::paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget)
{
    Q_UNUSED(option);
    if (!m_source)
        return;
    painter->save();
    // Intersecting keeps a clip the painter already has in force.
    painter->setClipPath(m_clip, Qt::IntersectClip);
    // A fresh option: the copy is never drawn selected or focused.
    QStyleOptionGraphicsItem sourceOption;
    sourceOption.exposedRect = m_bounds;
    m_source->paint(painter, &sourceOption, widget);
    painter->restore();
}
