// The C entry points of the image algorithms: record checks, option mapping, result records.

#include <qxsdk/qxsdk.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <exception>

#include "imaging/DocumentFilters.h"
#include "imaging/ImageBuffer.h"
#include "imaging/QuadCrop.h"
#include "imaging/RectDetector.h"

using namespace qxsdk::imaging;

namespace {

// A result record around an owned buffer; null when the buffer is empty or memory runs out.
qxsdk_image* toRecord(OwnedImage&& image)
{
    if (image.empty())
        return nullptr;
    // calloc leaves any field not set below at zero, and pairs with the std::free calls in
    // qxsdk_free_image.
    auto* record = static_cast<qxsdk_image*>(std::calloc(1, sizeof(qxsdk_image)));
    if (!record)
        return nullptr;
    const std::size_t bytes = image.sizeBytes();
    record->width = image.width();
    record->height = image.height();
    record->bytes_per_pixel = bytesPerPixel(image.format());
    // The size field is a signed 32-bit number, so a buffer above 2147483647 bytes is recorded as
    // 0: 30000 x 20000 BGRX pixels need 2400000000 bytes. Stride and height still describe such a
    // buffer.
    record->size = bytes <= 0x7fffffffu ? int32_t(bytes) : 0;
    record->pixel_format = int32_t(image.format());
    record->stride = image.stride();
    // Ownership moves only once the record exists, so the early returns above leave the pixels
    // with the OwnedImage.
    record->data = image.release();
    return record;
}

// Zeroes a settings record before its defaults are filled in; false for a null record.
template <typename Config>
bool clearConfig(Config* config)
{
    if (!config)
        return false;
    // A field that gets no explicit default afterwards reads as 0, not as leftover memory.
    std::memset(config, 0, sizeof(*config));
    return true;
}

// The caller's settings, or the defaults where the caller gives none.
template <typename Config>
Config configOrDefault(const Config* given, qxsdk_error_code (*makeDefault)(Config*))
{
    Config config;
    makeDefault(&config);
    // A given record replaces the defaults as a whole; nothing is merged field by field. A field
    // the caller left at 0 stays 0 here, and each entry point decides which zeros stand for a
    // default.
    if (given)
        config = *given;
    return config;
}

} // namespace

extern "C" {

QXSDK_API qxsdk_error_code qxsdk_create_default_rect_detect_config(qxsdk_rect_detect_config* config)
{
    if (!clearConfig(config))
        return QXSDK_ERR_INVALID_ARGUMENT;
    config->max_results = 1;
    config->min_area_ratio = 0.05f;
    config->max_area_ratio = 0.99f;
    config->approx_epsilon = 0.04f;
    config->refine_corners = 0;
    config->order_clockwise = 0;
    config->canny_low = 20;
    config->canny_high = 60;
    config->blur_kernel = 5;
    return QXSDK_OK;
}

QXSDK_API qxsdk_detection_result* qxsdk_detect_rects(const qxsdk_image* image, const qxsdk_rect_detect_config* config)
{
    ImageView view;
    if (!wrapImage(image, view))
        return nullptr;
    const qxsdk_rect_detect_config c = configOrDefault(config, &qxsdk_create_default_rect_detect_config);
    // NaN has to be refused before the mapping below, because a test such as c.max_area_ratio > 0
    // is false for NaN and would quietly pick the default. A max_results of 0 passes: the detector
    // then returns no quads and the caller gets a record with count 0.
    if (c.max_results < 0 || !std::isfinite(c.min_area_ratio) || !std::isfinite(c.max_area_ratio)
        || !std::isfinite(c.approx_epsilon))
        return nullptr;
    RectDetectOptions options;
    options.maxResults = std::min(c.max_results, 64);
    options.minAreaRatio = c.min_area_ratio;
    // Here and for the tolerance, the low threshold and the kernel, 0 or less selects the default.
    // min_area_ratio is handed on as given, since the detector clamps it to 0..1.
    options.maxAreaRatio = c.max_area_ratio > 0 ? c.max_area_ratio : 0.99;
    options.quadTolerance = c.approx_epsilon > 0 ? c.approx_epsilon : 0.04;
    options.refineEdges = c.refine_corners != 0;
    options.cannyLow = c.canny_low > 0 ? c.canny_low : 20;
    // The high threshold must lie above the low one. With canny_low 80 and canny_high 60 it
    // becomes 240; with both 0 the pair is 20 and 60, as in the default record.
    options.cannyHigh = c.canny_high > options.cannyLow ? c.canny_high : options.cannyLow * 3;
    // Setting the lowest bit makes an even kernel odd (4 becomes 5), as a Gaussian blur needs a
    // centre pixel.
    options.blurKernel = c.blur_kernel > 0 ? (c.blur_kernel | 1) : 5;
    // Exceptions must not cross the C boundary. cv::Exception and std::bad_alloc both derive from
    // std::exception, so either one ends as a null result.
    try {
        const std::vector<DetectedQuad> quads = detectRectangles(view, options);
        auto* result = static_cast<qxsdk_detection_result*>(std::calloc(1, sizeof(qxsdk_detection_result)));
        if (!result)
            return nullptr;
        // With nothing found, rects stays null and count stays 0. The caller can thus tell "no
        // sheet" (a record) from a refused input or a failure (null).
        if (!quads.empty()) {
            result->rects = static_cast<qxsdk_detected_rect*>(std::calloc(quads.size(), sizeof(qxsdk_detected_rect)));
            if (!result->rects) {
                std::free(result);
                return nullptr;
            }
            for (std::size_t i = 0; i < quads.size(); ++i) {
                qxsdk_detected_rect& r = result->rects[i];
                r.score = quads[i].score;
                for (int k = 0; k < 4; ++k) {
                    // Corners are stored as x, y pairs: corner 2 goes to points[4] and points[5].
                    r.points[2 * k] = quads[i].corners[k].x;
                    r.points[2 * k + 1] = quads[i].corners[k].y;
                }
                r.point_count = 4;
            }
            result->count = int32_t(quads.size());
        }
        return result;
    } catch (const std::exception&) {
        return nullptr;
    }
}

QXSDK_API void qxsdk_free_detection_result(qxsdk_detection_result* result)
{
    if (!result)
        return;
    // The array goes first, since its pointer is read from the record. It is null for an empty
    // result, which std::free accepts.
    std::free(result->rects);
    std::free(result);
}

QXSDK_API qxsdk_image* qxsdk_crop_perspective(const qxsdk_image* image, float x0, float y0, float x1, float y1,
                                              float x2, float y2, float x3, float y3, int output_width,
                                              int output_height)
{
    ImageView view;
    if (!wrapImage(image, view))
        return nullptr;
    try {
        // The size and quad checks are left to cropPerspective. It answers a bad request with an
        // empty image, which toRecord turns into null, so a bad quad and a failed allocation look
        // the same to the caller.
        return toRecord(cropPerspective(view, {cv::Point2f(x0, y0), cv::Point2f(x1, y1), cv::Point2f(x2, y2), cv::Point2f(x3, y3)},
                                        output_width, output_height));
    } catch (const std::exception&) {
        return nullptr;
    }
}

QXSDK_API qxsdk_image* qxsdk_to_binary(const qxsdk_image* image, const qxsdk_binary_config* config)
{
    ImageView view;
    if (!wrapImage(image, view))
        return nullptr;
    BinaryOptions options;
    // Without a config the initial values of BinaryOptions apply. With one, all three options are
    // overwritten, zeros included.
    if (config) {
        if (config->method != 0 && config->method != 1)
            return nullptr;
        if (config->block_size < 0 || !std::isfinite(config->offset))
            return nullptr;
        options.globalOnly = config->method == 1;
        options.blockSize = config->block_size;
        options.offset = config->offset;
    }
    try {
        return toRecord(binarize(view, options));
    } catch (const std::exception&) {
        return nullptr;
    }
}

QXSDK_API qxsdk_error_code qxsdk_create_default_bleach_config(qxsdk_bleach_config* config)
{
    if (!clearConfig(config))
        return QXSDK_ERR_INVALID_ARGUMENT;
    // Must match the version that qxsdk_bleach_background accepts; a record that was only zeroed
    // by the caller has version 0 and is refused there.
    config->version = 1;
    config->block_size = 0;
    config->strength = 1.f;
    config->white_point = 235;
    config->keep_color = 1;
    return QXSDK_OK;
}

QXSDK_API qxsdk_bleach_result* qxsdk_bleach_background(const qxsdk_image* image, const qxsdk_bleach_config* config)
{
    ImageView view;
    if (!wrapImage(image, view))
        return nullptr;
    const qxsdk_bleach_config c = configOrDefault(config, &qxsdk_create_default_bleach_config);
    if (c.version != 1 || c.block_size < 0 || !std::isfinite(c.strength) || c.white_point < 0 || c.white_point > 255)
        return nullptr;
    BleachOptions options;
    options.blockSize = c.block_size;
    options.strength = c.strength;
    // A white point of 0 passes the range check above but means the default, so the lowest level a
    // caller can really ask for is 1.
    options.whitePoint = c.white_point > 0 ? c.white_point : 235;
    options.keepColor = c.keep_color != 0;
    try {
        BleachResult bleached = bleachBackground(view, options);
        qxsdk_image* picture = toRecord(std::move(bleached.image));
        if (!picture)
            return nullptr;
        auto* result = static_cast<qxsdk_bleach_result*>(std::calloc(1, sizeof(qxsdk_bleach_result)));
        if (!result) {
            // The picture record already owns the pixels, so it must be released here or both
            // blocks would leak.
            qxsdk_free_image(picture);
            return nullptr;
        }
        result->image = picture;
        result->background_level = bleached.backgroundLevel;
        return result;
    } catch (const std::exception&) {
        return nullptr;
    }
}

QXSDK_API void qxsdk_free_bleach_result(qxsdk_bleach_result* result)
{
    if (!result)
        return;
    // The picture belongs to the result: a caller must not free it separately, nor use it after
    // this call.
    qxsdk_free_image(result->image);
    std::free(result);
}

QXSDK_API void qxsdk_free_image(qxsdk_image* image)
{
    if (!image)
        return;
    // Both blocks must come from malloc or calloc, as those made by toRecord do. An input record
    // that points at the caller's own pixels does not belong here.
    std::free(image->data);
    std::free(image);
}

} // extern "C"
