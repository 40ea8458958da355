#pragma once

#include <QPoint>
#include <QPointF>
#include <QRectF>
#include <QSizeF>

class QGraphicsView;
class SharedPreviewWidget;

// Where the annotation canvas's frame lies: the preview the canvas follows (not owned), the
// frame rectangle (0, 0, w, h) and rotation tag the annotations are referenced to, and the
// mapping of view points to frame pixels through the preview's frame-to-widget transform. The
// canvas lies exactly over the preview, so its view points are the preview's. GUI thread only.
class PreviewFrameMapping
{
public:
    SharedPreviewWidget* preview() const { return m_preview; }
    void setPreview(SharedPreviewWidget* preview) { m_preview = preview; }
    bool previewHasFrame() const;
    // The preview's image rectangle in view points; empty without a preview.
    QRectF previewImageRect() const;

    // The frame the annotations are referenced to; empty before the first frame.
    QRectF frameRect() const { return m_frameRect; }
    int frameRotation() const { return m_frameRotation; }
    void setFrame(const QSizeF& size, int rotation);
    // The frame's size, or `fallback` (the scene rectangle's size) while no frame is known.
    QSizeF referenceFrameSize(const QSizeF& fallback) const;

    // Lays `view` over the preview: the preview's transform, the scene rectangle the view's area
    // shows, both scroll bars at their minimum. Only real changes are applied (re-setting the
    // same transform would repaint every annotation on every camera frame); nothing while the
    // preview shows no image or no frame is known.
    void alignView(QGraphicsView& view) const;

    // The frame pixel under a view point; (0, 0) while the preview shows no frame or no image.
    QPointF viewToScenePos(const QPoint& viewPos) const;
    // Whether a view point lies on the preview's image; false while it shows no frame.
    bool isInsideAnnotationArea(const QPoint& viewPos) const;
    // The frame pixel under the nearest view pixel on the image; without an image laid out, the
    // point's own mapping.
    QPointF clampViewPosToAnnotationArea(const QPoint& viewPos) const;

private:
    SharedPreviewWidget* m_preview = nullptr;
    QRectF m_frameRect;
    int m_frameRotation = 0;
};
