#pragma once

#include <qxsdk/qxsdk.h>

#include <QImage>

#include <memory>

// Copying SDK images into QImages, shared by the image effects and the document crop.
namespace QxsdkImageCopy {

// Bytes per pixel of a resolved pixel-format code (1 to 4), 0 for any other.
int bytesPerPixel(int pixelFormat);

// Copies `image` as the resolved `pixelFormat` (1 RGB32, 2 BGR to RGB888, 3 RGB888, 4 grey).
// Null when the record has no data or no size, when a given bytes-per-pixel value contradicts
// the format, when the stride is shorter than a row, or when a given data size is too small
// for height rows of that stride: no byte outside the buffer is ever read.
QImage copy(const qxsdk_image& image, int pixelFormat);

} // namespace QxsdkImageCopy

// The SDK's image algorithms as the image services call them. Tests may replace entries
// (setApi) to play results the real algorithms never give; nothing else changes them.
namespace QxsdkImagingApi {

struct Api
{
    qxsdk_image* (*toBinary)(const qxsdk_image*, const qxsdk_binary_config*);
    qxsdk_error_code (*createDefaultBleachConfig)(qxsdk_bleach_config*);
    qxsdk_bleach_result* (*bleachBackground)(const qxsdk_image*, const qxsdk_bleach_config*);
    void (*freeBleachResult)(qxsdk_bleach_result*);
    qxsdk_error_code (*createDefaultRectDetectConfig)(qxsdk_rect_detect_config*);
    qxsdk_detection_result* (*detectRects)(const qxsdk_image*, const qxsdk_rect_detect_config*);
    void (*freeDetectionResult)(qxsdk_detection_result*);
    qxsdk_image* (*cropPerspective)(const qxsdk_image*, float, float, float, float, float, float,
                                    float, float, int, int);
    void (*freeImage)(qxsdk_image*);
};

// The real SDK functions.
Api sdkApi();
// The functions in use; set only while no image service call runs.
const Api& api();
void setApi(const Api& api);

// An image the SDK returned, released through the functions in use.
struct ImageDeleter
{
    void operator()(qxsdk_image* image) const { api().freeImage(image); }
};
using ImagePtr = std::unique_ptr<qxsdk_image, ImageDeleter>;

} // namespace QxsdkImagingApi
