#pragma once

#include <QColor>
#include <QImage>
#include <QSize>

namespace rztest {

// An image of `size` in `format`, every pixel `colour`.
inline QImage solidImage(const QSize& size, QImage::Format format, const QColor& colour)
{
    QImage image(size, format);
    image.fill(colour);
    return image;
}

} // namespace rztest
