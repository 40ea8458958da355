/*
 * Fits one picture into another with a single shared transform: both drawing functions map the
 * source rectangle through centeredFitTransform and let QPainter scale the pixels into the result.
 * Inputs are never modified, and a null QImage reports a null frame or a failed allocation.
 */
#include "utils/MediaComposition.h"

#include <QPainter>
#include <QRectF>

#include <algorithm>

namespace MediaComposition {

QTransform centeredFitTransform(const QSizeF& source, const QSizeF& target)
{
    const double w = source.width();
    const double h = source.height();
    const double W = target.width();
    const double H = target.height();
    // The negated comparisons also catch NaN, which a plain "<= 0" test would let through.
    if (!(w > 0.0) || !(h > 0.0) || !(W > 0.0) || !(H > 0.0))
        return QTransform();

    // The tighter axis decides: 400 by 300 into 800 by 800 gives min(2, 2.67) = 2, so dx is 0 and
    // dy is (800 - 600) / 2 = 100.
    const double s = std::min(W / w, H / h);
    const double dx = (W - w * s) * 0.5;
    const double dy = (H - h * s) * 0.5;
    QTransform t;
    // QTransform applies the later call to points first, so the offset stays in target units;
    // scaling before translating would multiply it by s.
    t.translate(dx, dy);
    t.scale(s, s);
    return t;
}

QSize matchingOrientationSize(const QSize& size, const QSize& reference)
{
    if (size.width() <= 0 || size.height() <= 0 || reference.width() <= 0 || reference.height() <= 0)
        return size;
    if (size.width() == size.height() || reference.width() == reference.height())
        return size;
    const bool sizeLandscape = size.width() > size.height();
    const bool referenceLandscape = reference.width() > reference.height();
    if (sizeLandscape == referenceLandscape)
        return size;
    return size.transposed();
}

QImage fitFrame(const QImage& frame, const QSize& size)
{
    if (frame.isNull() || size.width() <= 0 || size.height() <= 0)
        return QImage();
    // This path shares the frame's pixels and keeps its format, so callers can't count on RGB32.
    if (frame.size() == size)
        return frame;

    QImage canvas(size, QImage::Format_RGB32);
    if (canvas.isNull())
        return QImage();
    canvas.fill(Qt::black);

    const QRectF source(0.0, 0.0, frame.width(), frame.height());
    const QRectF target = centeredFitTransform(QSizeF(frame.size()), QSizeF(size)).mapRect(source);
    QPainter painter(&canvas);
    painter.drawImage(target, frame, source);
    painter.end();
    return canvas;
}

namespace {

// Formats in which painted colours would be lost (grey, 1-bit) or that QPainter cannot paint on.
bool needsColourPromotion(QImage::Format format)
{
    switch (format) {
    case QImage::Format_Mono:
    case QImage::Format_MonoLSB:
    case QImage::Format_Indexed8:
    case QImage::Format_Grayscale8:
    case QImage::Format_Grayscale16:
    case QImage::Format_Alpha8:
        return true;
    default:
        return false;
    }
}

} // namespace

QImage composite(const QImage& frame, const QImage& overlay)
{
    if (frame.isNull())
        return QImage();
    if (overlay.isNull())
        return frame.copy();

    // Both branches give the result its own pixels, so painting leaves the caller's frame
    // untouched.
    QImage result = needsColourPromotion(frame.format())
        ? frame.convertToFormat(QImage::Format_RGB32)
        : frame.copy();
    if (result.isNull())
        return QImage();

    const QRectF source(0.0, 0.0, overlay.width(), overlay.height());
    // The overlay is fitted, not stretched: 1000 by 1000 over 1920 by 1080 becomes 1080 by 1080 at
    // x = 420, leaving the sides as they were.
    const QRectF target = centeredFitTransform(QSizeF(overlay.size()), QSizeF(result.size())).mapRect(source);
    QPainter painter(&result);
    painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.setRenderHint(QPainter::SmoothPixmapTransform, true);
    painter.drawImage(target, overlay, source);
    painter.end();
    return result;
}

} // namespace MediaComposition
