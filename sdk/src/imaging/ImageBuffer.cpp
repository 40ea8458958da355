/*
 * Moves pixels between the C interface's image descriptor, OpenCV matrices and malloc'ed result
 * buffers. wrapImage checks a descriptor and lays a view over the caller's memory, toGray and
 * toBgrx convert between layouts, and OwnedImage holds a result until it is destroyed or released.
 * bytesPerPixel and cvType tie each PixelFormat to its memory layout, so a new format has to be
 * added there first.
 */
#include "imaging/ImageBuffer.h"

#include <climits>
#include <cstdlib>
#include <utility>

#include <opencv2/imgproc.hpp>

namespace qxsdk::imaging {

int bytesPerPixel(PixelFormat format)
{
    switch (format) {
    case PixelFormat::Bgrx: return 4;
    case PixelFormat::Bgr:
    case PixelFormat::Rgb: return 3;
    case PixelFormat::Gray: return 1;
    case PixelFormat::Unspecified: break;
    }
    return 0;
}

int cvType(PixelFormat format)
{
    switch (bytesPerPixel(format)) {
    case 4: return CV_8UC4;
    case 3: return CV_8UC3;
    case 1: return CV_8UC1;
    default: return -1;
    }
}

bool wrapImage(const qxsdk_image* image, ImageView& out)
{
    if (!image || !image->data || image->width <= 0 || image->height <= 0)
        return false;
    const qxsdk_image& desc = *image;
    PixelFormat format = PixelFormat::Unspecified;
    // Format 0 is deduced from the bytes per pixel; codes 1 to 4 decide alone and ignore that
    // field.
    switch (desc.pixel_format) {
    case 0:
        switch (desc.bytes_per_pixel) {
        case 4: format = PixelFormat::Bgrx; break;
        case 3: format = PixelFormat::Bgr; break;
        case 1: format = PixelFormat::Gray; break;
        default: return false;
        }
        break;
    case 1: format = PixelFormat::Bgrx; break;
    case 2: format = PixelFormat::Bgr; break;
    case 3: format = PixelFormat::Rgb; break;
    case 4: format = PixelFormat::Gray; break;
    default: return false;
    }
    const int bpp = bytesPerPixel(format);
    // Keeps the row size below from overflowing int.
    if (desc.width > INT_MAX / bpp)
        return false;
    const int rowBytes = desc.width * bpp;
    // A stride of zero or less means tightly packed rows: 1000 BGR pixels take 3000 bytes, and a
    // positive stride below that is refused.
    const int stride = desc.stride > 0 ? desc.stride : rowBytes;
    if (stride < rowBytes)
        return false;
    out.format = format;
    // No copy: the caller's buffer must outlive the view. On failure, out is left untouched.
    out.mat = cv::Mat(desc.height, desc.width, cvType(format), desc.data, std::size_t(stride));
    return true;
}

OwnedImage::OwnedImage(int width, int height, PixelFormat format)
{
    const int bpp = bytesPerPixel(format);
    if (width <= 0 || height <= 0 || bpp == 0)
        return;
    const std::size_t bytes = std::size_t(width) * std::size_t(height) * std::size_t(bpp);
    m_data = static_cast<uint8_t*>(std::malloc(bytes));
    // The size is set only once memory is held; callers detect failure through empty().
    if (!m_data)
        return;
    m_width = width;
    m_height = height;
    m_format = format;
}

OwnedImage::~OwnedImage() { std::free(m_data); }

OwnedImage::OwnedImage(OwnedImage&& other) noexcept
    : m_data(std::exchange(other.m_data, nullptr)),
      m_width(other.m_width),
      m_height(other.m_height),
      m_format(other.m_format)
{
}

OwnedImage& OwnedImage::operator=(OwnedImage&& other) noexcept
{
    if (this != &other) {
        std::free(m_data);
        // Emptying the source leaves one owner, so the buffer is freed once. The source keeps its
        // old size, but mat() looks at the pointer first.
        m_data = std::exchange(other.m_data, nullptr);
        m_width = other.m_width;
        m_height = other.m_height;
        m_format = other.m_format;
    }
    return *this;
}

cv::Mat OwnedImage::mat() const
{
    if (!m_data)
        return {};
    // A header over the owned buffer, writable despite const and valid only while this object
    // holds the memory.
    return cv::Mat(m_height, m_width, cvType(m_format), m_data, std::size_t(stride()));
}

uint8_t* OwnedImage::release()
{
    // Ownership passes to the caller, who must free the pointer with std::free; afterwards mat()
    // is empty and the destructor frees nothing.
    return std::exchange(m_data, nullptr);
}

void setOpaque(cv::Mat& bgrx)
{
    // OR with 255 forces the fourth byte to opaque, and OR with 0 keeps the colours.
    cv::bitwise_or(bgrx, cv::Scalar(0, 0, 0, 255), bgrx);
}

void toBgrx(const cv::Mat& src, PixelFormat format, cv::Mat& dst)
{
    // OpenCV writes into dst's existing memory only if it already has the source's size and four
    // 8-bit channels; otherwise it allocates anew, and a dst wrapping an OwnedImage would no
    // longer point at it.
    switch (format) {
    case PixelFormat::Bgrx:
        src.copyTo(dst);
        setOpaque(dst);
        break;
    case PixelFormat::Bgr: cv::cvtColor(src, dst, cv::COLOR_BGR2BGRA); break;
    case PixelFormat::Rgb: cv::cvtColor(src, dst, cv::COLOR_RGB2BGRA); break;
    case PixelFormat::Gray: cv::cvtColor(src, dst, cv::COLOR_GRAY2BGRA); break;
    case PixelFormat::Unspecified: break;
    }
}

cv::Mat toGray(const ImageView& view)
{
    cv::Mat gray;
    switch (view.format) {
    // Grey input is returned without a copy, so treat the result as read-only.
    case PixelFormat::Gray: return view.mat;
    case PixelFormat::Bgrx: cv::cvtColor(view.mat, gray, cv::COLOR_BGRA2GRAY); break;
    case PixelFormat::Bgr: cv::cvtColor(view.mat, gray, cv::COLOR_BGR2GRAY); break;
    case PixelFormat::Rgb: cv::cvtColor(view.mat, gray, cv::COLOR_RGB2GRAY); break;
    case PixelFormat::Unspecified: break;
    }
    return gray;
}

} // namespace qxsdk::imaging
