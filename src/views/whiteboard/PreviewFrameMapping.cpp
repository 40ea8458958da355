/*
 * Keeps a graphics view and its pointer positions in line with the preview's picture. setFrame
 * records the frame; alignView then copies the preview's transform to the view, and the point
 * methods use the inverse of that same transform, so a drawn point and a pointer position meet in
 * frame pixels.
 */
#include "views/whiteboard/PreviewFrameMapping.h"

#include "views/shared/SharedPreviewWidget.h"

#include <QGraphicsView>
#include <QScrollBar>

#include <algorithm>

bool PreviewFrameMapping::previewHasFrame() const
{
    return m_preview && !m_preview->currentFrame().isNull();
}

QRectF PreviewFrameMapping::previewImageRect() const
{
    return m_preview ? m_preview->imageRect() : QRectF();
}

void PreviewFrameMapping::setFrame(const QSizeF& size, int rotation)
{
    m_frameRotation = rotation;
    m_frameRect = QRectF(QPointF(0, 0), size);
}

QSizeF PreviewFrameMapping::referenceFrameSize(const QSizeF& fallback) const
{
    const QSizeF size = m_frameRect.size();
    if (size.width() > 0 && size.height() > 0)
        return size;
    return fallback;
}

void PreviewFrameMapping::alignView(QGraphicsView& view) const
{
    if (!m_preview)
        return;
    const QRectF imageRect = m_preview->imageRect();
    if (imageRect.width() <= 0 || imageRect.height() <= 0 || m_frameRect.width() <= 0
        || m_frameRect.height() <= 0)
        return;
    const QTransform viewTransform = m_preview->viewTransform();
    // With a scale of 2, an offset of (100, 0) and a view of 800 x 600 this is x from -50 to 350
    // and y from 0 to 300.
    const QRectF visibleScene = viewTransform.inverted().mapRect(QRectF(0, 0, view.width(), view.height()));
    if (view.sceneRect() != visibleScene)
        view.setSceneRect(visibleScene);
    if (view.transform() != viewTransform)
        view.setTransform(viewTransform);
    // Last, because the scene rectangle and the transform both affect the scroll ranges.
    QScrollBar* horizontal = view.horizontalScrollBar();
    if (horizontal->value() != horizontal->minimum())
        horizontal->setValue(horizontal->minimum());
    QScrollBar* vertical = view.verticalScrollBar();
    if (vertical->value() != vertical->minimum())
        vertical->setValue(vertical->minimum());
}

QPointF PreviewFrameMapping::viewToScenePos(const QPoint& viewPos) const
{
    if (!previewHasFrame() || m_preview->imageRect().isEmpty())
        return {};
    return m_preview->viewTransform().inverted().map(QPointF(viewPos));
}

bool PreviewFrameMapping::isInsideAnnotationArea(const QPoint& viewPos) const
{
    return previewHasFrame() && m_preview->imageRect().contains(QPointF(viewPos));
}

QPointF PreviewFrameMapping::clampViewPosToAnnotationArea(const QPoint& viewPos) const
{
    const QRectF area = previewImageRect();
    if (!m_preview || area.isEmpty())
        return viewToScenePos(viewPos);
    const int left = qRound(area.x());
    const int top = qRound(area.y());
    // The last pixel inside: an image from x = 10 and 100 wide spans 10 to 109. For an image
    // narrower than a pixel right can fall below left, where std::clamp would be undefined;
    // std::max prevents that.
    const int right = qRound(area.x() + area.width()) - 1;
    const int bottom = qRound(area.y() + area.height()) - 1;
    const QPoint clamped(std::clamp(viewPos.x(), left, std::max(left, right)),
                         std::clamp(viewPos.y(), top, std::max(top, bottom)));
    return viewToScenePos(clamped);
}
