#include "utils/FrameRotation.h"

#include <QTransform>

namespace {
QString rotationKey() { return QStringLiteral("ZorviRizadadore.rotation"); }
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
