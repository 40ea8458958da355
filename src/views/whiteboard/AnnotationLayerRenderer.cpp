/*
 * Draws a scene's items into a cached image and hands out a reference to it. render() settles the
 * pixel size and decides whether the cached image still serves; if not, it clears the buffer and
 * paintLayer() draws the items one by one.
 */
#include "views/whiteboard/AnnotationLayerRenderer.h"

#include <QAbstractTextDocumentLayout>
#include <QGraphicsItem>
#include <QGraphicsScene>
#include <QGraphicsTextItem>
#include <QPainter>
#include <QStyleOptionGraphicsItem>
#include <QTextDocument>

#include <algorithm>

const QImage& AnnotationLayerRenderer::clear()
{
    m_image = QImage();
    return m_image;
}

const QImage& AnnotationLayerRenderer::render(QGraphicsScene& scene, const QRectF& source, bool sceneChanged)
{
    // Rounds to whole pixels: 640.4 x 360.6 becomes 640 x 361, and a side below 0.5 becomes 0 and
    // yields the null image.
    const QSize target = source.size().toSize();
    if (target.isEmpty())
        return clear();
    // Only the size is compared, so a caller that moves the source without resizing it must pass
    // sceneChanged.
    if (!sceneChanged && !m_image.isNull() && m_image.size() == target)
        return m_image;
    if (m_image.size() != target)
        m_image = QImage(target, QImage::Format_ARGB32);
    // Needed in both cases: a new QImage has undefined pixels and a reused one still shows the
    // last layer.
    m_image.fill(Qt::transparent);
    QPainter painter(&m_image);
    painter.setRenderHint(QPainter::Antialiasing);
    paintLayer(scene, painter, source, QRectF(QPointF(0, 0), QSizeF(target)));
    painter.end();
    return m_image;
}

void AnnotationLayerRenderer::paintLayer(QGraphicsScene& scene, QPainter& painter, const QRectF& source,
                                         const QRectF& target)
{
    // As QGraphicsScene::render with Qt::KeepAspectRatio, but every item is drawn unselected
    // and unfocused: no selection frame, caret or text highlight reaches a photo or recording,
    // and nothing on screen is touched.
    const double ratio = std::min(target.width() / source.width(), target.height() / source.height());
    // Applies to a point from the last step to the first: source corner to the origin, scale, then
    // shift to the target corner.
    const QTransform base = QTransform()
                                .translate(target.left(), target.top())
                                .scale(ratio, ratio)
                                .translate(-source.left(), -source.top());
    painter.setClipRect(target, Qt::IntersectClip);
    // Ascending order paints the lowest item first, so overlaps look as they do in the scene.
    const auto items = scene.items(source, Qt::IntersectsItemBoundingRect, Qt::AscendingOrder);
    for (QGraphicsItem* item : items) {
        if (!item->isVisible())
            continue;
        painter.save();
        painter.setWorldTransform(item->sceneTransform() * base);
        painter.setOpacity(item->effectiveOpacity());
        if (auto* text = qgraphicsitem_cast<QGraphicsTextItem*>(item)) {
            // A fresh context has no selection and no cursor position. The text colour must be set
            // by hand, since the layout takes it from this palette.
            QAbstractTextDocumentLayout::PaintContext context;
            context.palette.setColor(QPalette::Text, text->defaultTextColor());
            context.clip = text->boundingRect();
            text->document()->documentLayout()->draw(&painter, context);
        } else {
            QStyleOptionGraphicsItem option;
            option.state = QStyle::State_None;
            option.exposedRect = item->boundingRect();
            option.rect = option.exposedRect.toAlignedRect();
            item->paint(&painter, &option, nullptr);
        }
        painter.restore();
    }
}
