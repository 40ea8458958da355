#pragma once

#include <QImage>
#include <QPolygonF>
#include <QSize>

// Finds the corners of a sheet of paper in a camera frame and cuts it out straightened,
// through the camera SDK's rectangle detection and perspective crop.
// Static and stateless: a detection and a crop may run on pool threads at the same time.
class DocumentProcessingService
{
public:
    DocumentProcessingService() = delete;

    // Frames larger than this on either side are scaled down before detection.
    static constexpr int kDetectionMaxSide = 1600;

    // The document's corners in frame pixels (clockwise from top-left), or an empty polygon.
    static QPolygonF detect(const QImage& frame);
    // The straightened document in RGB32, or a null image.
    static QImage crop(const QImage& frame, const QPolygonF& quad);
    // A convex, clockwise (on screen, y downwards) quadrilateral inside the image, with no
    // flat corner and an area of at least 64 square pixels.
    static bool isValidQuad(const QPolygonF& quad, const QSize& imageSize);
};
