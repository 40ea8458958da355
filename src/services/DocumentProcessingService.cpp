/*
 * Hands QImages to the camera SDK, asks it for a paper outline, and cuts that outline out as a
 * straightened picture. Detection runs on a reduced copy of large frames and maps the corners back
 * to frame pixels, while the crop works on the full frame. Both use the same quadrilateral check,
 * so a polygon returned by detection is accepted by a crop of a frame of the same size. SDK
 * results sit in owners that release them on every return, after the corners or pixels have been
 * copied out.
 */
#include "services/DocumentProcessingService.h"
#include "services/ImageProcessingService_p.h"

#include <qxsdk/qxsdk.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <memory>

namespace {

struct DetectionDeleter
{
    void operator()(qxsdk_detection_result* result) const { QxsdkImagingApi::api().freeDetectionResult(result); }
};

// A qxsdk_image that points into a QImage's pixels; the QImage is kept alive with it.
class ImageView
{
public:
    // Borrows the caller's pixels when the format is 32-bit or 8-bit grey and converts otherwise.
    // The pointer from get() is valid only while this object lives, because m_view.data points
    // into the buffer m_image holds.
    explicit ImageView(const QImage& image)
    {
        switch (image.format()) {
        case QImage::Format_RGB32:
        case QImage::Format_ARGB32:
        case QImage::Format_ARGB32_Premultiplied:
        case QImage::Format_Grayscale8:
            m_image = image;
            break;
        default:
            m_image = image.convertToFormat(QImage::Format_ARGB32);
            break;
        }
        std::memset(&m_view, 0, sizeof m_view);
        if (m_image.isNull())
            return;
        const bool grey = m_image.format() == QImage::Format_Grayscale8;
        // constBits leaves the buffer shared, where bits() would detach and copy it.
        m_view.data = const_cast<uint8_t*>(m_image.constBits());
        m_view.width = m_image.width();
        m_view.height = m_image.height();
        m_view.bytes_per_pixel = grey ? 1 : 4;
        // Computed in 64 bits because stride times height can pass INT32_MAX; such a size is
        // passed as 0 instead of wrapping.
        const qint64 bytes = qint64(m_image.bytesPerLine()) * m_image.height();
        m_view.size = bytes <= INT32_MAX ? int32_t(bytes) : 0;
        m_view.reserved = 0;
        m_view.pixel_format = grey ? QXSDK_PIXEL_FORMAT_GRAY8 : QXSDK_PIXEL_FORMAT_BGRX32;
        m_view.stride = int32_t(m_image.bytesPerLine());
    }

    bool isNull() const { return m_image.isNull(); }
    const qxsdk_image* get() const { return &m_view; }

private:
    QImage m_image;
    qxsdk_image m_view;
};

// The crop result as an RGB32 image; the result is released on every path.
QImage imageFromResult(qxsdk_image* raw)
{
    const QxsdkImagingApi::ImagePtr result(raw);
    if (!result || !result->data)
        return QImage();

    // Without a format code the pixel width decides; a width of 2, for example, gives a null
    // image.
    int format = result->pixel_format;
    if (format == QXSDK_PIXEL_FORMAT_UNSPECIFIED) {
        switch (result->bytes_per_pixel) {
        case 1: format = QXSDK_PIXEL_FORMAT_GRAY8; break;
        case 3: format = QXSDK_PIXEL_FORMAT_BGR24; break;
        case 4: format = QXSDK_PIXEL_FORMAT_BGRX32; break;
        default: return QImage();
        }
    }
    const QImage image = QxsdkImageCopy::copy(*result, format); // null for codes above 4
    if (image.isNull() || image.format() == QImage::Format_RGB32)
        return image;
    return image.convertToFormat(QImage::Format_RGB32);
}

} // namespace

QPolygonF DocumentProcessingService::detect(const QImage& frame)
{
    if (frame.isNull())
        return QPolygonF();

    // A 4000x3000 frame is detected at 1600x1200, so a corner found at (800, 600) maps back below
    // to (2000, 1500).
    const QImage detection = frame.width() > kDetectionMaxSide || frame.height() > kDetectionMaxSide
        ? frame.scaled(kDetectionMaxSide, kDetectionMaxSide, Qt::KeepAspectRatio, Qt::SmoothTransformation)
        : frame;
    const ImageView view(detection);
    if (view.isNull())
        return QPolygonF();

    qxsdk_rect_detect_config config;
    // The default-config call's return code is not checked, so zeroing first keeps every field
    // defined.
    std::memset(&config, 0, sizeof config);
    QxsdkImagingApi::api().createDefaultRectDetectConfig(&config);
    config.refine_corners = 1;
    config.order_clockwise = 1;

    const std::unique_ptr<qxsdk_detection_result, DetectionDeleter> result(
        QxsdkImagingApi::api().detectRects(view.get(), &config));
    // Only the first rectangle is used, and it must have four points because the loop below reads
    // eight coordinates.
    if (!result || result->count <= 0 || !result->rects || result->rects[0].point_count != 4)
        return QPolygonF();

    const qxsdk_detected_rect& rect = result->rects[0];
    const double maxX = frame.width() - 1;
    const double maxY = frame.height() - 1;
    QPolygonF quad;
    quad.reserve(4);
    for (int i = 0; i < 4; ++i) {
        const double x = double(frame.width()) * double(rect.points[2 * i]) / double(detection.width());
        const double y = double(frame.height()) * double(rect.points[2 * i + 1]) / double(detection.height());
        // std::clamp keeps a NaN as it is, and isValidQuad then rejects it.
        quad << QPointF(std::clamp(x, 0.0, maxX), std::clamp(y, 0.0, maxY));
    }
    return isValidQuad(quad, frame.size()) ? quad : QPolygonF();
}

QImage DocumentProcessingService::crop(const QImage& frame, const QPolygonF& quad)
{
    if (!isValidQuad(quad, frame.size()))
        return QImage();
    const ImageView view(frame);
    if (view.isNull())
        return QImage();

    float c[8];
    for (int i = 0; i < 4; ++i) {
        c[2 * i] = float(quad.at(i).x());
        c[2 * i + 1] = float(quad.at(i).y());
    }
    return imageFromResult(
        QxsdkImagingApi::api().cropPerspective(view.get(), c[0], c[1], c[2], c[3], c[4], c[5], c[6], c[7], 0, 0));
}

bool DocumentProcessingService::isValidQuad(const QPolygonF& quad, const QSize& imageSize)
{
    if (quad.size() != 4 || imageSize.width() < 2 || imageSize.height() < 2)
        return false;

    const double maxX = imageSize.width() - 1;
    const double maxY = imageSize.height() - 1;
    for (const QPointF& p : quad) {
        if (!std::isfinite(p.x()) || !std::isfinite(p.y()))
            return false;
        if (p.x() < 0.0 || p.x() > maxX || p.y() < 0.0 || p.y() > maxY)
            return false;
    }

    // The cross product of each pair of neighbouring edges must be positive, which with y
    // downwards means a clockwise turn. A reversed or self-crossing outline fails at some corner,
    // and the margin of 1.0 rejects nearly straight ones. Which corner comes first is not checked.
    for (int i = 0; i < 4; ++i) {
        const QPointF& a = quad.at(i);
        const QPointF& b = quad.at((i + 1) % 4);
        const QPointF& c = quad.at((i + 2) % 4);
        const double cross = (b.x() - a.x()) * (c.y() - b.y()) - (c.x() - b.x()) * (b.y() - a.y());
        if (!(cross > 1.0))
            return false;
    }

    // Shoelace sum, twice the area: the square (0,0), (8,0), (8,8), (0,8) adds up to exactly 128
    // and just passes.
    double twiceArea = 0.0;
    for (int i = 0; i < 4; ++i) {
        const QPointF& p = quad.at(i);
        const QPointF& q = quad.at((i + 1) % 4);
        twiceArea += p.x() * q.y() - p.y() * q.x();
    }
    return twiceArea >= 128.0;
}
