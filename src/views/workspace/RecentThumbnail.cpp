/*
 * Draws in logical coordinates of 40 x 36 on an image enlarged by the device pixel ratio, so the
 * shapes below need no scaling of their own. A source is fitted, and badged if it is a video; a
 * video without one gets the drawn camera.
 */
#include "views/workspace/RecentThumbnail.h"

#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>

#include <algorithm>
#include <cmath>

QImage paintRecentThumbnail(const QImage& source, bool isVideo, const QColor& background, const QColor& foreground,
                            qreal devicePixelRatio)
{
    if (source.isNull() && !isVideo)
        return {};
    // A ratio that is infinite or not a number counts as 1, and 0.5 is raised to 1.
    const qreal ratio = std::isfinite(devicePixelRatio) ? std::max<qreal>(devicePixelRatio, 1.0) : 1.0;
    constexpr qreal kWidth = 40;
    constexpr qreal kHeight = 36;
    // Rounded up so no edge is cut off: ratio 1.25 gives 50 x 45, ratio 1.3 gives 52 x 47.
    QImage image(int(std::ceil(kWidth * ratio)), int(std::ceil(kHeight * ratio)), QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(ratio);
    image.fill(Qt::transparent);

    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.setPen(Qt::NoPen);

    if (source.isNull()) {
        painter.setBrush(background);
        painter.drawRoundedRect(QRectF(0, 0, kWidth, kHeight), 5, 5);
        painter.setBrush(foreground);
        painter.drawRoundedRect(QRectF(6, 10, 19, 16), 3, 3);
        painter.drawPolygon(QPolygonF({QPointF(27, 14), QPointF(34, 10), QPointF(34, 26), QPointF(27, 22)}));
        return image;
    }

    // A 400 x 300 source becomes 40 x 30 and is drawn 3 below the top; a small source is enlarged
    // likewise.
    const QSizeF fitted = QSizeF(source.size()).scaled(kWidth, kHeight, Qt::KeepAspectRatio);
    const QRectF target((kWidth - fitted.width()) / 2, (kHeight - fitted.height()) / 2, fitted.width(),
                        fitted.height());
    painter.drawImage(target, source);
    if (isVideo) {
        painter.setBrush(QColor(0, 0, 0, 180));
        painter.drawEllipse(QRectF(8, 6, 24, 24));
        painter.setBrush(Qt::white);
        painter.drawPolygon(QPolygonF({QPointF(17, 12.5), QPointF(26, 18), QPointF(17, 23.5)}));
    }
    return image;
}
