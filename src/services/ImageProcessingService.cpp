/*
 * Applies the grayscale, black-and-white and bleach effects, and converts between QImage and the
 * SDK's image record in both directions. An SDK effect copies the picture into a C-allocated
 * record, calls the algorithm through a replaceable function table, and copies the result back
 * into a QImage that owns its pixels. When the SDK path fails, black and white is computed here
 * instead and bleaching returns the picture unchanged. The function table is the only shared state
 * and has no lock, so it must not be replaced while an effect or a document crop runs.
 */
#include "services/ImageProcessingService.h"
#include "services/ImageProcessingService_p.h"

#include <cstdlib>
#include <cstring>
#include <memory>

namespace QxsdkImageCopy {

int bytesPerPixel(int pixelFormat)
{
    switch (pixelFormat) {
    case QXSDK_PIXEL_FORMAT_BGRX32:
        return 4;
    case QXSDK_PIXEL_FORMAT_BGR24:
    case QXSDK_PIXEL_FORMAT_RGB24:
        return 3;
    case QXSDK_PIXEL_FORMAT_GRAY8:
        return 1;
    default:
        return 0;
    }
}

QImage copy(const qxsdk_image& image, int pixelFormat)
{
    // A code without a known pixel width gives 0 here and is refused with the empty records.
    const int pixelBytes = bytesPerPixel(pixelFormat);
    if (!image.data || image.width <= 0 || image.height <= 0 || pixelBytes == 0)
        return QImage();
    if (image.bytes_per_pixel > 0 && image.bytes_per_pixel != pixelBytes)
        return QImage();

    // All size arithmetic is 64-bit, so large dimensions cannot wrap and slip past the checks. A
    // stride of 0 or less means tightly packed rows.
    const qint64 rowBytes = qint64(image.width) * pixelBytes;
    const qint64 stride = image.stride > 0 ? qint64(image.stride) : rowBytes;
    if (stride < rowBytes)
        return QImage();
    // The last row need not carry its padding: a grey image 5 wide and 3 high with a stride of 8
    // needs 8 * 2 + 5 = 21 bytes, not 24. A size of 0 or less counts as not given and skips the
    // check.
    const qint64 needed = stride * (image.height - 1) + rowBytes;
    if (image.size > 0 && qint64(image.size) < needed)
        return QImage();

    QImage::Format format = QImage::Format_RGB888;
    if (pixelFormat == QXSDK_PIXEL_FORMAT_BGRX32)
        format = QImage::Format_RGB32;
    else if (pixelFormat == QXSDK_PIXEL_FORMAT_GRAY8)
        format = QImage::Format_Grayscale8;
    QImage out(image.width, image.height, format);
    if (out.isNull())
        return QImage();

    const uint8_t* src = image.data;
    // RGB888 stores red first, so the first and third bytes of each pixel change places.
    if (pixelFormat == QXSDK_PIXEL_FORMAT_BGR24) {
        for (int y = 0; y < image.height; ++y, src += stride) {
            uchar* dst = out.scanLine(y);
            for (int x = 0; x < image.width; ++x) {
                dst[3 * x] = src[3 * x + 2];
                dst[3 * x + 1] = src[3 * x + 1];
                dst[3 * x + 2] = src[3 * x];
            }
        }
    } else if (stride == out.bytesPerLine()) {
        // With equal strides one copy does it, but only up to the last pixel, since the source may
        // end there without padding.
        std::memcpy(out.bits(), src, size_t(needed));
    } else {
        for (int y = 0; y < image.height; ++y, src += stride)
            std::memcpy(out.scanLine(y), src, size_t(rowBytes));
    }
    return out;
}

} // namespace QxsdkImageCopy

namespace QxsdkImagingApi {

Api sdkApi()
{
    // Filled by position, so the order must match the fields of Api.
    return Api{qxsdk_to_binary,
               qxsdk_create_default_bleach_config,
               qxsdk_bleach_background,
               qxsdk_free_bleach_result,
               qxsdk_create_default_rect_detect_config,
               qxsdk_detect_rects,
               qxsdk_free_detection_result,
               qxsdk_crop_perspective,
               qxsdk_free_image};
}

namespace {
Api& current()
{
    // Built on first use, so callers in other files do not depend on the order of static
    // initialisation.
    static Api functions = sdkApi();
    return functions;
}
} // namespace

const Api& api()
{
    return current();
}

void setApi(const Api& functions)
{
    current() = functions;
}

} // namespace QxsdkImagingApi

namespace {

// For records made by toQxsdkImage, which come from calloc and malloc; images the SDK returned
// belong in ImagePtr, which releases them through the function table.
struct CopyDeleter
{
    void operator()(qxsdk_image* image) const { ImageProcessingService::freeQxsdkImage(image); }
};
struct BleachResultDeleter
{
    void operator()(qxsdk_bleach_result* result) const { QxsdkImagingApi::api().freeBleachResult(result); }
};

using CopyPtr = std::unique_ptr<qxsdk_image, CopyDeleter>;
using BleachResultPtr = std::unique_ptr<qxsdk_bleach_result, BleachResultDeleter>;

} // namespace

ImageProcessingService::ImageProcessingService(QObject* parent)
    : QObject(parent)
{
}

QImage ImageProcessingService::applyEffect(const QImage& image, OutputEffect effect)
{
    // A null picture comes straight back and emits no progress signals.
    if (image.isNull())
        return image;

    emit processingProgress(10, tr("正在处理图像..."));
    QImage result;
    switch (effect) {
    case OutputEffect::Original:
        result = image;
        break;
    case OutputEffect::Grayscale:
        result = grayscale(image);
        break;
    case OutputEffect::Binary:
        result = binary(image);
        break;
    case OutputEffect::Bleach:
        result = bleach(image);
        break;
    }
    emit processingProgress(100, tr("图像处理完成"));
    return result;
}

QImage ImageProcessingService::grayscale(const QImage& image)
{
    return image.convertToFormat(QImage::Format_Grayscale8);
}

// Passes no configuration to the SDK. A missing input record, a missing result and a result that
// cannot be converted all lead to the local threshold.
QImage ImageProcessingService::binary(const QImage& image)
{
    QxsdkImagingApi::ImagePtr result;
    {
        // The inner scope frees the 32-bit input copy before the result is converted, which lowers
        // peak memory.
        const CopyPtr input(toQxsdkImage(image));
        if (input)
            result.reset(QxsdkImagingApi::api().toBinary(input.get(), nullptr));
    }
    if (result) {
        const QImage converted = fromQxsdkImage(result.get());
        if (!converted.isNull())
            return converted;
    }
    return binaryFallback(image);
}

QImage ImageProcessingService::binaryFallback(const QImage& image)
{
    const QImage grey = image.convertToFormat(QImage::Format_Grayscale8);
    if (grey.isNull())
        return grey;

    const int width = grey.width();
    const int height = grey.height();
    qint64 histogram[256] = {};
    for (int y = 0; y < height; ++y) {
        const uchar* line = grey.constScanLine(y);
        for (int x = 0; x < width; ++x)
            ++histogram[line[x]];
    }

    // Otsu's method: each level is tried as the upper end of the dark class, and the one with the
    // largest between-class variance wins. The counts stay unnormalised, which scales every
    // variance alike and leaves the winner unchanged.
    const double total = double(width) * double(height);
    double sum = 0.0;
    for (int level = 0; level < 256; ++level)
        sum += double(level) * double(histogram[level]);

    // Stays at 128 for a picture of a single level, where no split has two classes: a uniform 200
    // turns white and a uniform 100 black.
    int threshold = 128;
    double best = 0.0;
    double weightBackground = 0.0;
    double sumBackground = 0.0;
    for (int t = 0; t < 256; ++t) {
        weightBackground += double(histogram[t]);
        // No pixel is this dark yet; going on would divide by zero. The break below guards the
        // bright class in the same way.
        if (weightBackground == 0.0)
            continue;
        const double weightForeground = total - weightBackground;
        if (weightForeground == 0.0)
            break;
        sumBackground += double(t) * double(histogram[t]);
        const double meanBackground = sumBackground / weightBackground;
        const double meanForeground = (sum - sumBackground) / weightForeground;
        const double difference = meanBackground - meanForeground;
        const double variance = weightBackground * weightForeground * difference * difference;
        // Strictly greater, so the lowest of equal thresholds is kept. With only levels 10 and 200
        // present, every t from 10 to 199 ties and 10 is chosen; 10 becomes black and 200 white.
        if (variance > best) {
            best = variance;
            threshold = t;
        }
    }

    uchar table[256];
    for (int level = 0; level < 256; ++level)
        table[level] = level > threshold ? 255 : 0;

    QImage out(width, height, QImage::Format_Grayscale8);
    if (out.isNull())
        return out;
    for (int y = 0; y < height; ++y) {
        const uchar* src = grey.constScanLine(y);
        uchar* dst = out.scanLine(y);
        for (int x = 0; x < width; ++x)
            dst[x] = table[src[x]];
    }
    return out;
}

// Every failure returns the input picture, so a caller cannot tell from the result alone that no
// bleaching took place.
QImage ImageProcessingService::bleach(const QImage& image)
{
    BleachResultPtr result;
    {
        const CopyPtr input(toQxsdkImage(image));
        if (!input)
            return image;
        qxsdk_bleach_config config;
        // Keeps the fields defined even if the default call sets none, as its return code is not
        // checked.
        std::memset(&config, 0, sizeof config);
        QxsdkImagingApi::api().createDefaultBleachConfig(&config);
        result.reset(QxsdkImagingApi::api().bleachBackground(input.get(), &config));
    }
    if (!result)
        return image;
    // The pixels must be copied while result is alive, because its deleter releases the whole
    // bleach result.
    const QImage converted = fromQxsdkImage(result->image);
    return converted.isNull() ? image : converted;
}

qxsdk_image* ImageProcessingService::toQxsdkImage(const QImage& image) const
{
    if (image.isNull())
        return nullptr;

    // RGB32 already has the ARGB32 layout in memory; its alpha bytes are forced to 0xFF below.
    const bool rgb32 = image.format() == QImage::Format_RGB32;
    const QImage source = rgb32 || image.format() == QImage::Format_ARGB32
        ? image
        : image.convertToFormat(QImage::Format_ARGB32);
    if (source.isNull())
        return nullptr;

    const int width = source.width();
    const int height = source.height();
    const size_t rowBytes = size_t(width) * 4;
    const size_t bytes = rowBytes * size_t(height);
    // At four bytes per pixel, 23170x23170 (2147395600 bytes) still fits and 23171x23171 does not.
    if (bytes > size_t(INT32_MAX))
        return nullptr; // the record's size field could not describe it

    auto* record = static_cast<qxsdk_image*>(std::calloc(1, sizeof(qxsdk_image)));
    auto* data = static_cast<uint8_t*>(std::malloc(bytes));
    // free accepts null, so this covers either allocation failing.
    if (!record || !data) {
        std::free(record);
        std::free(data);
        return nullptr;
    }
    record->data = data;
    record->width = width;
    record->height = height;
    record->bytes_per_pixel = 4;
    record->size = int32_t(bytes);
    record->reserved = 0;
    record->pixel_format = QXSDK_PIXEL_FORMAT_BGRX32;
    record->stride = int32_t(rowBytes);
    record->padding = 0;

    // Copied row by row because the record is tightly packed, while a QImage may have a longer
    // stride.
    for (int y = 0; y < height; ++y) {
        uint8_t* dst = data + rowBytes * size_t(y);
        if (rgb32) {
            const auto* src = reinterpret_cast<const quint32*>(source.constScanLine(y));
            auto* out = reinterpret_cast<quint32*>(dst);
            for (int x = 0; x < width; ++x)
                out[x] = src[x] | 0xff000000u;
        } else {
            std::memcpy(dst, source.constScanLine(y), rowBytes);
        }
    }
    return record;
}

QImage ImageProcessingService::fromQxsdkImage(const qxsdk_image* image) const
{
    if (!image || !image->data || image->width <= 0 || image->height <= 0)
        return QImage();

    int format = image->pixel_format;
    if (format == QXSDK_PIXEL_FORMAT_UNSPECIFIED) {
        // Unlike the document crop, a missing format with an odd pixel width is read as grey here,
        // not refused.
        if (image->bytes_per_pixel == 4)
            format = QXSDK_PIXEL_FORMAT_BGRX32;
        else if (image->bytes_per_pixel == 3)
            format = QXSDK_PIXEL_FORMAT_BGR24;
        else
            format = QXSDK_PIXEL_FORMAT_GRAY8;
        // The bytes-per-pixel value chose the format; a value other than 1 for grey is
        // "not given", so it is not checked against the format.
        if (format == QXSDK_PIXEL_FORMAT_GRAY8 && image->bytes_per_pixel != 1) {
            // Changes a shallow copy of the record, since the caller's is const; the pixels are
            // still shared.
            qxsdk_image grey = *image;
            grey.bytes_per_pixel = 0;
            return QxsdkImageCopy::copy(grey, format);
        }
    } else if (QxsdkImageCopy::bytesPerPixel(format) == 0) {
        format = QXSDK_PIXEL_FORMAT_RGB24; // any other code: three bytes copied in order
    }
    // The copy still compares the pixel width, so an unknown code with 4 bytes per pixel ends as a
    // null image.
    return QxsdkImageCopy::copy(*image, format);
}

void ImageProcessingService::freeQxsdkImage(qxsdk_image* image)
{
    if (!image)
        return;
    std::free(image->data);
    std::free(image);
}
