#pragma once

// Pictures of pages on desks, drawn in code, for the SDK's image algorithm tests and benchmarks.

#include <QImage>
#include <QPolygonF>
#include <QRandomGenerator>

#include <memory>

#include <qxsdk/qxsdk.h>

namespace sdktest {

struct Scene
{
    QImage image;   // RGB32 (memory order B, G, R, X)
    QPolygonF page; // true corners: top-left, top-right, bottom-right, bottom-left
};

// A page of lines of "text" laid in `quad` on a dark desk. With `photographic` the desk has
// wood grain, a shadow falls across the page, and sensor noise and blur are added.
Scene pageOnDesk(const QSize& size, const QPolygonF& quad, bool photographic, quint32 seed = 7);

// A sheet rotated by `degrees` around the image centre, covering about `fill` of the height.
QPolygonF rotatedSheet(const QSize& size, double degrees, double fill = 0.6);

// A record viewing the image's pixels (no copy).
qxsdk_image viewOf(const QImage& image);

struct DetectionDeleter
{
    void operator()(qxsdk_detection_result* r) const { qxsdk_free_detection_result(r); }
};
using Detection = std::unique_ptr<qxsdk_detection_result, DetectionDeleter>;

// The four corners of a detected rectangle.
QPolygonF quadOf(const qxsdk_detected_rect& r);

// The largest distance between corresponding corners of two quads.
double worstCornerError(const QPolygonF& found, const QPolygonF& truth);

} // namespace sdktest
