/*
 * Test code queues an image with setNextImage() or shapes a detection with setDetection(), runs
 * the service, then reads `seen` and the counters. The constructor takes the table from sdkApi(),
 * replaces entries in that copy and installs it with setApi(). The replacements capture nothing
 * and reach the object through the static s_self, so one instance may live at a time: a second
 * would take the pointer over and leave it null when it dies. Results come from calloc and malloc
 * and go back through the matching fake release functions.
 */
#pragma once

// Plays the SDK's image algorithms for the image services' tests: records what the services
// pass in, hands back prepared results and counts every release. Restores the real SDK
// functions when it goes out of scope.

#include "services/ImageProcessingService_p.h"

#include <QByteArray>
#include <QList>
#include <QPointF>
#include <QSize>

#include <cstdlib>
#include <cstring>
#include <functional>

namespace rztest {

class FakeImagingApi
{
public:
    // What the last call received.
    struct Seen
    {
        // Counts calls that pass an image in; the release functions never add to it.
        int calls = 0;
        // Only the address is kept, for comparing: the pixels may be gone once the call is over.
        const void* data = nullptr;
        QSize size;
        int bytesPerPixel = 0;
        int pixelFormat = 0;
        int stride = 0;
        int size32 = 0;
        // Written by cropPerspective alone, as x0, y0 to x3, y3, so a later call of another kind
        // leaves the old values standing.
        float corners[8] = {};
        qxsdk_rect_detect_config detectConfig{};
    };

    FakeImagingApi()
    {
        s_self = this;
        QxsdkImagingApi::Api fake = QxsdkImagingApi::sdkApi();
        fake.toBinary = [](const qxsdk_image* image, const qxsdk_binary_config*) {
            s_self->see(image);
            return s_self->takeImage();
        };
        fake.bleachBackground = [](const qxsdk_image* image, const qxsdk_bleach_config*) {
            s_self->see(image);
            qxsdk_image* picture = s_self->takeImage();
            // Nothing queued means a null result, a failed call. With bleachWithoutImage set the
            // result exists and only its image is null.
            if (!picture && !s_self->bleachWithoutImage)
                return static_cast<qxsdk_bleach_result*>(nullptr);
            auto* result = static_cast<qxsdk_bleach_result*>(std::calloc(1, sizeof(qxsdk_bleach_result)));
            result->image = picture;
            return result;
        };
        fake.freeBleachResult = [](qxsdk_bleach_result* result) {
            if (!result)
                return;
            ++s_self->freedBleachResults;
            // The picture goes with its result and doesn't count in freedImages, so a test can
            // tell the two ways of releasing apart.
            s_self->freeOwned(result->image);
            std::free(result);
        };
        fake.detectRects = [](const qxsdk_image* image, const qxsdk_rect_detect_config* config) {
            s_self->see(image);
            s_self->seen.detectConfig = *config;
            if (!s_self->detectAnswers)
                return static_cast<qxsdk_detection_result*>(nullptr);
            auto* result = static_cast<qxsdk_detection_result*>(std::calloc(1, sizeof(qxsdk_detection_result)));
            // The count is not taken from the list, so a test can make it disagree with the rects.
            // An empty list leaves the pointer null from calloc.
            result->count = s_self->detectCount;
            if (!s_self->rects.isEmpty()) {
                result->rects = static_cast<qxsdk_detected_rect*>(
                    std::calloc(size_t(s_self->rects.size()), sizeof(qxsdk_detected_rect)));
                std::memcpy(result->rects, s_self->rects.constData(),
                            sizeof(qxsdk_detected_rect) * size_t(s_self->rects.size()));
            }
            return result;
        };
        fake.freeDetectionResult = [](qxsdk_detection_result* result) {
            if (!result)
                return;
            ++s_self->freedDetections;
            std::free(result->rects);
            std::free(result);
        };
        fake.cropPerspective = [](const qxsdk_image* image, float x0, float y0, float x1, float y1,
                                  float x2, float y2, float x3, float y3, int, int) {
            s_self->see(image);
            const float c[8] = {x0, y0, x1, y1, x2, y2, x3, y3};
            std::memcpy(s_self->seen.corners, c, sizeof c);
            return s_self->takeImage();
        };
        fake.freeImage = [](qxsdk_image* image) {
            if (image)
                ++s_self->freedImages;
            s_self->freeOwned(image);
        };
        QxsdkImagingApi::setApi(fake);
    }

    ~FakeImagingApi()
    {
        // The table goes back first, so no replacement can be reached through it once s_self is
        // null. An image queued but never taken is freed here.
        QxsdkImagingApi::setApi(QxsdkImagingApi::sdkApi());
        freeOwned(next);
        s_self = nullptr;
    }

    // A copy would share `next`, and both destructors would free it.
    FakeImagingApi(const FakeImagingApi&) = delete;
    FakeImagingApi& operator=(const FakeImagingApi&) = delete;

    // The next image result: a record over a copy of `pixels` (data null when pixels is empty).
    void setNextImage(const QByteArray& pixels, int width, int height, int bytesPerPixel,
                      int pixelFormat, int stride, int size = -1)
    {
        freeOwned(next);
        next = static_cast<qxsdk_image*>(std::calloc(1, sizeof(qxsdk_image)));
        if (!pixels.isEmpty()) {
            next->data = static_cast<uint8_t*>(std::malloc(size_t(pixels.size())));
            std::memcpy(next->data, pixels.constData(), size_t(pixels.size()));
        }
        next->width = width;
        next->height = height;
        next->bytes_per_pixel = bytesPerPixel;
        next->pixel_format = pixelFormat;
        next->stride = stride;
        // Left at -1, 12 bytes of pixels give size 12; 0 or more is stored as given, whatever was
        // allocated.
        next->size = size >= 0 ? size : int(pixels.size());
    }

    void setDetection(const QList<QPointF>& corners, int pointCount = 4, int count = 1)
    {
        detectAnswers = true;
        detectCount = count;
        rects.clear();
        qxsdk_detected_rect rect{};
        // Corner 2 lands in points[4] and points[5]. Missing corners stay 0, and those past the
        // fourth are ignored.
        for (int i = 0; i < 4 && i < corners.size(); ++i) {
            rect.points[2 * i] = float(corners.at(i).x());
            rect.points[2 * i + 1] = float(corners.at(i).y());
        }
        rect.point_count = pointCount;
        rects << rect;
    }

    Seen seen;
    int freedImages = 0;
    int freedBleachResults = 0;
    int freedDetections = 0;
    bool bleachWithoutImage = false;
    // False until setDetection() runs, so detection answers null by default.
    bool detectAnswers = false;
    int detectCount = 0;
    QList<qxsdk_detected_rect> rects;

private:
    void see(const qxsdk_image* image)
    {
        ++seen.calls;
        seen.data = image->data;
        seen.size = QSize(image->width, image->height);
        seen.bytesPerPixel = image->bytes_per_pixel;
        seen.pixelFormat = image->pixel_format;
        seen.stride = image->stride;
        seen.size32 = image->size;
    }

    // Ownership passes to the caller and the queue empties: a second call without a new
    // setNextImage() gets null.
    qxsdk_image* takeImage()
    {
        qxsdk_image* image = next;
        next = nullptr;
        return image;
    }

    static void freeOwned(qxsdk_image* image)
    {
        if (!image)
            return;
        std::free(image->data);
        std::free(image);
    }

    qxsdk_image* next = nullptr;
    static inline FakeImagingApi* s_self = nullptr;
};

} // namespace rztest
