#pragma once

#include <qxsdk/qxsdk.h>

#include <QImage>
#include <QObject>
#include <QString>

// The look given to a saved photo or document scan.
enum class OutputEffect : int {
    Original = 0,
    Grayscale = 1,
    Binary = 2,
    Bleach = 3,
};

// Applies the output effects. Black and white and bleaching are the SDK's algorithms;
// black and white falls back to a global Otsu threshold when the SDK gives nothing usable.
//
// No state: applyEffect runs on pool threads, several at once, and emits its signals on the
// calling thread.
class ImageProcessingService : public QObject
{
    Q_OBJECT

public:
    explicit ImageProcessingService(QObject* parent = nullptr);

    QImage applyEffect(const QImage& image, OutputEffect effect);

    QImage binary(const QImage& image);
    QImage bleach(const QImage& image);
    static QImage grayscale(const QImage& image);
    static QImage binaryFallback(const QImage& image);

    // A BGRA copy of the image for the SDK; the caller releases it with freeQxsdkImage.
    qxsdk_image* toQxsdkImage(const QImage& image) const;
    // A copy of an SDK image. A record whose format, stride or data size cannot hold its
    // width and height gives a null image.
    QImage fromQxsdkImage(const qxsdk_image* image) const;
    static void freeQxsdkImage(qxsdk_image* image);

signals:
    void processingProgress(int progress, QString step);
    void processingError(QString error);
};
