#include "utils/FrameRotation.h"

#include <QTransform>

#include <cstring>

namespace {

const QString& rotationKey()
{
    static const QString key = QString::fromLatin1(kFrameRotationKey);
    return key;
}

template <int Bytes>
struct Pixel
{
    uchar b[Bytes];
};

// Quarter turns clockwise (y pointing down) of packed pixels, in square tiles so that
// both images are walked in cache-friendly blocks; each tile writes whole runs of a
// target row and reads the source down a column.
template <int Bytes>
void turnPixels(const uchar* s, int w, int h, qsizetype srcStride, QImage& dst, int quarterTurns)
{
    using P = Pixel<Bytes>;
    const qsizetype dstStride = dst.bytesPerLine();
    uchar* d = dst.bits();
    constexpr int kTile = 64;
    if (quarterTurns == 2) { // (x, y) -> (w - 1 - x, h - 1 - y): rows stay rows
        for (int y = 0; y < h; ++y) {
            const P* in = reinterpret_cast<const P*>(s + y * srcStride);
            P* out = reinterpret_cast<P*>(d + (h - 1 - y) * dstStride);
            for (int x = 0; x < w; ++x)
                out[w - 1 - x] = in[x];
        }
        return;
    }
    // Target rows: w of them, each h pixels long. Along a target row the source is read
    // down (3) or up (1) one column, a source row apart per pixel.
    const qsizetype step = quarterTurns == 1 ? -srcStride : srcStride;
    for (int tr = 0; tr < w; tr += kTile) {
        const int trEnd = qMin(tr + kTile, w);
        for (int tc = 0; tc < h; tc += kTile) {
            const int tcEnd = qMin(tc + kTile, h);
            for (int row = tr; row < trEnd; ++row) {
                P* out = reinterpret_cast<P*>(d + row * dstStride) + tc;
                // 1: target (col, row) = source (row, h - 1 - col); 3: source (w - 1 - row, col).
                const uchar* in = quarterTurns == 1 ? s + (h - 1 - tc) * srcStride + qsizetype(row) * Bytes
                                                    : s + tc * srcStride + qsizetype(w - 1 - row) * Bytes;
                for (int col = tc; col < tcEnd; ++col, in += step)
                    *out++ = *reinterpret_cast<const P*>(in);
            }
        }
    }
}

// Turns packed pixels of `depth` bits by `delta` degrees (90, 180 or 270) into `target`,
// reusing its buffer when it has the right size and format and no other image shares it.
bool turnInto(const uchar* pixels, int width, int height, qsizetype stride, QImage::Format format, int depth,
              int delta, QImage& target)
{
    const QSize size = delta == 180 ? QSize(width, height) : QSize(height, width);
    if (target.size() != size || target.format() != format || !target.isDetached())
        target = QImage(size, format);
    if (target.isNull())
        return false;
    const int quarterTurns = delta / 90;
    switch (depth) {
    case 8: turnPixels<1>(pixels, width, height, stride, target, quarterTurns); break;
    case 24: turnPixels<3>(pixels, width, height, stride, target, quarterTurns); break;
    default: turnPixels<4>(pixels, width, height, stride, target, quarterTurns); break;
    }
    return true;
}

bool isQuarterTurn(int delta)
{
    return delta != 0 && delta % 90 == 0;
}

bool turnableDepth(int depth)
{
    return depth == 8 || depth == 24 || depth == 32;
}

} // namespace

int normalizeFrameRotation(int degrees)
{
    int r = degrees % 360;
    if (r < 0)
        r += 360;
    return r;
}

int imageFrameRotation(const QImage& image)
{
    const QString text = image.text(rotationKey());
    if (text.isEmpty())
        return 0;
    bool ok = false;
    const int value = text.toInt(&ok, 10);
    return ok ? normalizeFrameRotation(value) : 0;
}

void setImageFrameRotation(QImage& image, int degrees)
{
    const int value = normalizeFrameRotation(degrees);
    // Re-tagging a recycled frame with the same value must not allocate or detach.
    char digits[8];
    const int length = qsnprintf(digits, sizeof digits, "%d", value);
    const QLatin1String text(digits, length);
    if (image.isNull() || image.text(rotationKey()) == text)
        return;
    image.setText(rotationKey(), text);
}

QImage rotateFrameTo(const QImage& image, int targetDegrees)
{
    if (image.isNull())
        return QImage();
    const int target = normalizeFrameRotation(targetDegrees);
    const int delta = normalizeFrameRotation(target - imageFrameRotation(image));
    if (delta == 0)
        return image;
    QTransform transform;
    transform.rotate(delta, Qt::ZAxis);
    QImage turned = image.transformed(transform, Qt::FastTransformation);
    if (!turned.isNull())
        setImageFrameRotation(turned, target);
    return turned;
}

bool rotateFrameInto(const QImage& image, int targetDegrees, QImage& target)
{
    if (image.isNull()) {
        target = QImage();
        return false;
    }
    const int wanted = normalizeFrameRotation(targetDegrees);
    const int delta = normalizeFrameRotation(wanted - imageFrameRotation(image));
    const int depth = image.depth();
    if (!isQuarterTurn(delta) || image.colorCount() != 0 || !turnableDepth(depth)) {
        target = rotateFrameTo(image, wanted);
        return !target.isNull();
    }
    if (!turnInto(image.constBits(), image.width(), image.height(), image.bytesPerLine(), image.format(), depth,
                  delta, target))
        return false;
    setImageFrameRotation(target, wanted);
    return true;
}

bool rotatePixelsInto(const uchar* pixels, int width, int height, qsizetype stride, QImage::Format format,
                      int degrees, QImage& target)
{
    const int wanted = normalizeFrameRotation(degrees);
    const int depth = QImage::toPixelFormat(format).bitsPerPixel();
    if (!pixels || width <= 0 || height <= 0 || !isQuarterTurn(wanted) || format == QImage::Format_Indexed8
        || !turnableDepth(depth) || stride < qsizetype(width) * (depth / 8)
        || !turnInto(pixels, width, height, stride, format, depth, wanted, target))
        return false;
    setImageFrameRotation(target, wanted);
    return true;
}
