#pragma once

#include <QGraphicsItem>
#include <QList>
#include <QPainterPath>
#include <QPen>
#include <QRectF>

#include <memory>

// What the partial eraser leaves of an annotation: paints a private, scene-less copy of the
// erased item clipped to the part not erased yet. Every replacement made from one item shares
// that copy; the last one to go deletes it.
//
// The part still there is kept as outline pieces (item coordinates), each of which is cut
// on its own, so erasing near one end of a long stroke never recomputes the whole outline.
class PartialAnnotationItem : public QGraphicsItem
{
public:
    // One piece of the remaining shape. An outline piece is filled with its own fill rule; a
    // centre-line piece is a run of a free-hand stroke not outlined yet (outlined with the
    // source's pen when first needed). `bounds` always covers the outline.
    struct Piece
    {
        QRectF bounds;
        QPainterPath path;
        bool centreLine = false;
    };

    // The outline of a centre-line piece drawn with `pen` (solid, as the pen's shape).
    static QPainterPath strokeOutline(const QPainterPath& centreLine, const QPen& pen);

    PartialAnnotationItem(std::shared_ptr<QGraphicsItem> source, const QRectF& bounds, const QPainterPath& clip,
                          QList<Piece> remaining);
    ~PartialAnnotationItem() override;

    QRectF boundingRect() const override;
    // The remaining shape as one path (built on first use).
    QPainterPath shape() const override;
    bool contains(const QPointF& point) const override;
    bool collidesWithPath(const QPainterPath& path, Qt::ItemSelectionMode mode) const override;
    void paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget) override;

    const std::shared_ptr<QGraphicsItem>& source() const { return m_source; }
    const QPainterPath& clip() const { return m_clip; }
    const QList<Piece>& remainingPieces() const { return m_remaining; }

private:
    void outlinePieces() const;

    std::shared_ptr<QGraphicsItem> m_source;
    QRectF m_bounds;
    QPainterPath m_clip;
    mutable QList<Piece> m_remaining;
    mutable QPainterPath m_shape;
    mutable bool m_shapeBuilt = false;
};
