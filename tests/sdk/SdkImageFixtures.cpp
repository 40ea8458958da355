/*
 * Draws pages on a desk with known corners and converts between Qt's and the SDK's picture and
 * corner types. rotatedSheet() gives a quad, pageOnDesk() paints a page into it and returns the
 * picture with that quad as the truth, and viewOf() lends the picture to the SDK. A detected
 * rectangle comes back through quadOf() and is measured against the truth by worstCornerError().
 * The corner order must be the same throughout.
 */
#include "SdkImageFixtures.h"

#include <QLineF>
#include <QPainter>
#include <QPainterPath>
#include <QTransform>
#include <QtMath>

namespace sdktest {

QPolygonF rotatedSheet(const QSize& size, double degrees, double fill)
{
    const double h = size.height() * fill;
    // Proportions of A-series paper: a 1000 pixel high picture with a fill of 0.7 gives a sheet of
    // about 495 x 700.
    const double w = h / 1.414;
    QPolygonF sheet({QPointF(-w / 2, -h / 2), QPointF(w / 2, -h / 2), QPointF(w / 2, h / 2), QPointF(-w / 2, h / 2)});
    QTransform t;
    // Qt applies the later call to the points first: the sheet turns about its own centre at the
    // origin and is then moved to the middle of the picture.
    t.translate(size.width() / 2.0, size.height() / 2.0);
    t.rotate(degrees);
    return t.map(sheet);
}

Scene pageOnDesk(const QSize& size, const QPolygonF& quad, bool photographic, quint32 seed)
{
    // The numbers are drawn in a fixed order, so equal arguments give the same picture. The grain
    // uses some before the text does, so the words differ between plain and photographic scenes.
    QRandomGenerator rng(seed);
    QImage img(size, QImage::Format_RGB32);
    {
        QPainter p(&img);
        p.setRenderHint(QPainter::Antialiasing);
        QLinearGradient desk(0, 0, size.width(), size.height());
        desk.setColorAt(0, QColor(92, 70, 52));
        desk.setColorAt(1, QColor(58, 44, 34));
        p.fillRect(img.rect(), desk);
        if (photographic) {
            // Wood grain: thin wavy darker and lighter streaks.
            for (int i = 0; i < size.height() / 6; ++i) {
                const double y = rng.bounded(size.height());
                QPainterPath grain;
                grain.moveTo(0, y);
                // Steps by an eighth of the width, which must therefore be at least 8 pixels.
                for (int x = 0; x <= size.width(); x += size.width() / 8)
                    grain.lineTo(x, y + std::sin(x * 0.01 + i) * 6);
                p.setPen(QPen(QColor(40 + rng.bounded(60), 30 + rng.bounded(40), 20 + rng.bounded(30), 90),
                              1 + rng.bounded(3)));
                p.drawPath(grain);
            }
        }
        // The page, with lines of text mapped into the quad's perspective.
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(238, 236, 230));
        p.drawPolygon(quad);
        QTransform toPage;
        // Corners in the order of the quad, from top left clockwise, so text placed in 0..1 page
        // coordinates follows its perspective.
        const QPolygonF unit({QPointF(0, 0), QPointF(1, 0), QPointF(1, 1), QPointF(0, 1)});
        QTransform::quadToQuad(unit, quad, toPage);
        p.setTransform(toPage);
        p.setBrush(QColor(30, 30, 40));
        for (int line = 0; line < 18; ++line) {
            const double y = 0.1 + line * 0.045;
            double x = 0.1;
            while (x < 0.85) {
                const double w = 0.03 + rng.bounded(8) * 0.01;
                // Cuts the last word at the right margin: at x = 0.84 a word of 0.10 is drawn only
                // 0.06 wide.
                p.drawRect(QRectF(x, y, std::min(w, 0.9 - x), 0.018));
                x += w + 0.02;
            }
        }
        p.setBrush(QColor(180, 40, 40));
        p.drawEllipse(QRectF(0.7, 0.88, 0.12, 0.06));
        // Back to picture coordinates, as the shadow falls over the desk as well as the page.
        p.resetTransform();
        if (photographic) {
            // A soft shadow across one side of the picture (a hand or the camera arm).
            QLinearGradient shade(0, 0, size.width(), 0);
            shade.setColorAt(0, QColor(0, 0, 0, 110));
            shade.setColorAt(0.45, QColor(0, 0, 0, 0));
            p.fillRect(img.rect(), shade);
        }
    }
    // Runs after the painter's scope has closed, because it writes the pixels directly.
    if (photographic) {
        // Sensor noise, then a little blur from the lens.
        for (int y = 0; y < img.height(); ++y) {
            auto* row = reinterpret_cast<QRgb*>(img.scanLine(y));
            for (int x = 0; x < img.width(); ++x) {
                const int n = int(rng.bounded(25)) - 12;
                const QRgb c = row[x];
                row[x] = qRgb(qBound(0, qRed(c) + n, 255), qBound(0, qGreen(c) + n, 255), qBound(0, qBlue(c) + n, 255));
            }
        }
        // Shrinking to 70 % and enlarging again loses fine detail. Smooth scaling may change the
        // format, hence the conversion back to RGB32.
        const QImage small = img.scaled(img.size() * 0.7, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        img = small.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation).convertToFormat(QImage::Format_RGB32);
    }
    return Scene{img, quad};
}

qxsdk_image viewOf(const QImage& image)
{
    qxsdk_image v{};
    // Borrows the pixels without a copy: the image must outlive the view and not be modified
    // meanwhile.
    v.data = const_cast<uint8_t*>(image.constBits());
    v.width = image.width();
    v.height = image.height();
    switch (image.format()) {
    case QImage::Format_Grayscale8:
        v.bytes_per_pixel = 1;
        v.pixel_format = QXSDK_PIXEL_FORMAT_GRAY8;
        break;
    case QImage::Format_RGB888:
        v.bytes_per_pixel = 3;
        v.pixel_format = QXSDK_PIXEL_FORMAT_RGB24;
        break;
    case QImage::Format_BGR888:
        v.bytes_per_pixel = 3;
        v.pixel_format = QXSDK_PIXEL_FORMAT_BGR24;
        break;
    // Any other format is described as four bytes per pixel, which fits RGB32, so pass no other
    // narrow format.
    default:
        v.bytes_per_pixel = 4;
        v.pixel_format = QXSDK_PIXEL_FORMAT_BGRX32;
        break;
    }
    // Includes the padding of Qt's rows: an RGB888 image 5 pixels wide has 15 bytes of data but a
    // stride of 16.
    v.stride = int(image.bytesPerLine());
    v.size = int(image.sizeInBytes());
    return v;
}

QPolygonF quadOf(const qxsdk_detected_rect& r)
{
    QPolygonF q;
    // The points lie flat as x, y pairs, so corner 2 is at indices 4 and 5.
    for (int i = 0; i < 4; ++i)
        q << QPointF(r.points[2 * i], r.points[2 * i + 1]);
    return q;
}

double worstCornerError(const QPolygonF& found, const QPolygonF& truth)
{
    double worst = 0;
    // Corners are paired by index, so both polygons need four points, and the same corners listed
    // from another start count as errors.
    for (int i = 0; i < 4; ++i)
        worst = std::max(worst, QLineF(found[i], truth[i]).length());
    return worst;
}

} // namespace sdktest
