#pragma once

#include <QImage>

class QGraphicsScene;
class QPainter;
class QRectF;

// The visible annotations of a scene rendered alone into a transparent ARGB32 image, every
// item unselected and unfocused. Keeps the last image and renders again only when told the
// scene changed or the size did.
class AnnotationLayerRenderer
{
public:
    // The layer of `source` (scene coordinates) at its own size; a null image for an empty
    // size. The reference stays valid until the next call.
    const QImage& render(QGraphicsScene& scene, const QRectF& source, bool sceneChanged);
    // Forgets the image; the null image.
    const QImage& clear();

private:
    static void paintLayer(QGraphicsScene& scene, QPainter& painter, const QRectF& source, const QRectF& target);

    QImage m_image;
};
