#pragma once

// Pixel buffers as the image algorithms see them: a checked, non-owning view of a caller's
// buffer, and an owned result whose memory the C API hands to the caller (released with free()).

#include <cstddef>
#include <cstdint>

#include <opencv2/core.hpp>

#include <qxsdk/qxsdk.h>

namespace qxsdk::imaging {

// Pixel format codes of the public image record.
enum class PixelFormat : int {
    Unspecified = 0, // taken from bytes per pixel
    Bgrx = 1,        // 32 bits: B, G, R, X in memory order
    Bgr = 2,         // 24 bits: B, G, R
    Rgb = 3,         // 24 bits: R, G, B
    Gray = 4,        // 8 bits
};

// A checked view into the caller's pixels; never copies, never writes.
struct ImageView
{
    cv::Mat mat; // CV_8UC4, CV_8UC3 or CV_8UC1 header over the caller's rows
    PixelFormat format = PixelFormat::Unspecified;
};

// Validates the record: record and data present, width and height above 0, a known pixel format (format 0
// resolved from bytes per pixel: 4, 3 or 1), a stride (0 or less means packed rows) of at least
// one row. Returns false for anything else.
bool wrapImage(const qxsdk_image* image, ImageView& out);

int bytesPerPixel(PixelFormat format);
int cvType(PixelFormat format);

// A result buffer allocated with malloc(); ownership passes to whoever calls release().
class OwnedImage
{
public:
    OwnedImage() = default;
    OwnedImage(int width, int height, PixelFormat format); // allocation failure leaves it empty
    ~OwnedImage();
    OwnedImage(OwnedImage&& other) noexcept;
    OwnedImage& operator=(OwnedImage&& other) noexcept;
    OwnedImage(const OwnedImage&) = delete;
    OwnedImage& operator=(const OwnedImage&) = delete;

    bool empty() const { return m_data == nullptr; }
    cv::Mat mat() const; // header over the owned pixels (packed rows)
    int width() const { return m_width; }
    int height() const { return m_height; }
    int stride() const { return m_width * bytesPerPixel(m_format); }
    PixelFormat format() const { return m_format; }
    std::size_t sizeBytes() const { return std::size_t(stride()) * std::size_t(m_height); }
    uint8_t* release(); // the caller frees the returned pointer with free()

private:
    uint8_t* m_data = nullptr;
    int m_width = 0;
    int m_height = 0;
    PixelFormat m_format = PixelFormat::Unspecified;
};

// Sets X of every pixel of a CV_8UC4 BGRX image to 0xFF, in place.
void setOpaque(cv::Mat& bgrx);

// Converts a view's pixels (of the given format) into `dst`, a CV_8UC4 BGRX image of the same
// size, with X = 0xFF.
void toBgrx(const cv::Mat& src, PixelFormat format, cv::Mat& dst);

// Grey copy (or the view itself when already grey), converted with OpenCV.
cv::Mat toGray(const ImageView& view);

} // namespace qxsdk::imaging
