#include "v4l2/FrameConverter.h"

#include <linux/videodev2.h>
#include <turbojpeg.h>

#include <cstring>

extern "C" {
#include <libavutil/pixfmt.h>
#include <libswscale/swscale.h>
}

namespace qxsdk::v4l2 {

namespace {
// V4L2 formats converted by libswscale, with their bytes per pixel of the first plane.
struct SwsFormat
{
    uint32_t fourcc;
    AVPixelFormat format;
    int planeBpp; // bytes per pixel of plane 0 for the packed-row default
};
constexpr SwsFormat kSwsFormats[] = {
    {V4L2_PIX_FMT_YUYV, AV_PIX_FMT_YUYV422, 2},
    {V4L2_PIX_FMT_UYVY, AV_PIX_FMT_UYVY422, 2},
    {V4L2_PIX_FMT_NV12, AV_PIX_FMT_NV12, 1},
    {V4L2_PIX_FMT_YUV420, AV_PIX_FMT_YUV420P, 1},
};

const SwsFormat* swsFormat(uint32_t fourcc)
{
    for (const SwsFormat& f : kSwsFormats)
        if (f.fourcc == fourcc)
            return &f;
    return nullptr;
}

bool isJpeg(uint32_t fourcc)
{
    return fourcc == V4L2_PIX_FMT_MJPEG || fourcc == V4L2_PIX_FMT_JPEG;
}

// A whole JPEG ends with the end-of-image marker; drivers may pad the buffer with zeros after
// it. A frame cut short in transfer lacks it.
bool endsWithEndOfImage(const uint8_t* data, size_t size)
{
    while (size > 0 && data[size - 1] == 0)
        --size;
    return size >= 2 && data[size - 2] == 0xFF && data[size - 1] == 0xD9;
}

// The one warning a camera's frames commonly carry without being damaged: stray bytes before
// a marker. Every other warning (missing data, bad entropy codes) leaves part of the picture
// grey.
bool harmlessWarning(tjhandle handle)
{
    const char* text = tjGetErrorStr2(handle);
    return text && std::strstr(text, "extraneous bytes before marker");
}
} // namespace

FrameConverter::~FrameConverter()
{
    release();
}

void FrameConverter::release()
{
    if (m_jpeg)
        tjDestroy(static_cast<tjhandle>(m_jpeg));
    m_jpeg = nullptr;
    sws_freeContext(m_sws);
    m_sws = nullptr;
}

bool FrameConverter::supports(uint32_t fourcc)
{
    return isJpeg(fourcc) || swsFormat(fourcc) || fourcc == V4L2_PIX_FMT_BGR24
           || fourcc == V4L2_PIX_FMT_RGB24 || fourcc == V4L2_PIX_FMT_GREY;
}

qxsdk_error_code FrameConverter::configure(uint32_t fourcc, int width, int height, int srcStride)
{
    release();
    if (width <= 0 || height <= 0 || width > 16384 || height > 16384)
        return QXSDK_ERR_INVALID_ARGUMENT;
    m_fourcc = fourcc;
    m_width = width;
    m_height = height;
    if (isJpeg(fourcc)) {
        m_jpeg = tjInitDecompress();
        m_minSize = 4;
        return m_jpeg ? QXSDK_OK : QXSDK_ERR_NO_MEMORY;
    }
    int bpp = 0;
    if (const SwsFormat* f = swsFormat(fourcc)) {
        bpp = f->planeBpp;
        m_sws = sws_getContext(width, height, f->format, width, height, AV_PIX_FMT_BGRA,
                               SWS_FAST_BILINEAR, nullptr, nullptr, nullptr);
        if (!m_sws)
            return QXSDK_ERR_UNSUPPORTED;
    } else if (fourcc == V4L2_PIX_FMT_BGR24 || fourcc == V4L2_PIX_FMT_RGB24) {
        bpp = 3;
    } else if (fourcc == V4L2_PIX_FMT_GREY) {
        bpp = 1;
    } else {
        return QXSDK_ERR_UNSUPPORTED;
    }
    m_stride = srcStride > 0 ? srcStride : width * bpp;
    if (m_stride < width * bpp)
        return QXSDK_ERR_INVALID_ARGUMENT;
    const size_t plane = size_t(m_stride) * (height - 1) + size_t(width) * bpp;
    if (fourcc == V4L2_PIX_FMT_NV12 || fourcc == V4L2_PIX_FMT_YUV420)
        m_minSize = size_t(m_stride) * height + size_t(m_stride) * ((height + 1) / 2) - (m_stride - width);
    else
        m_minSize = plane;
    return QXSDK_OK;
}

qxsdk_error_code FrameConverter::convert(const uint8_t* src, size_t size, uint8_t* dst,
                                         int dstStride)
{
    if (!src || !dst || size < m_minSize || m_width <= 0)
        return QXSDK_ERR_STREAM;
    if (isJpeg(m_fourcc) && !m_jpeg)
        return QXSDK_ERR_NO_MEMORY; // no decoder could be made again
    if (m_jpeg) {
        // A frame cut short in transfer is left out before the decoder sees it.
        if (!endsWithEndOfImage(src, size))
            return QXSDK_ERR_STREAM;
        int w = 0, h = 0, subsamp = 0, colorspace = 0;
        auto handle = static_cast<tjhandle>(m_jpeg);
        const auto failed = [&] {
            // After a fatal error the decoder keeps a broken state: the next frame gets a new one.
            if (tjGetErrorCode(handle) == TJERR_FATAL) {
                tjDestroy(handle);
                m_jpeg = tjInitDecompress();
                return true;
            }
            return !harmlessWarning(handle);
        };
        if (tjDecompressHeader3(handle, src, static_cast<unsigned long>(size), &w, &h, &subsamp,
                                &colorspace)
                != 0
            && failed())
            return QXSDK_ERR_STREAM;
        if (w != m_width || h != m_height)
            return QXSDK_ERR_STREAM;
        // Stray bytes between segments decode fine; any other complaint means lost picture.
        if (tjDecompress2(handle, src, static_cast<unsigned long>(size), dst, m_width, dstStride,
                          m_height, TJPF_BGRA, TJFLAG_FASTDCT)
                != 0
            && failed())
            return QXSDK_ERR_STREAM;
        return QXSDK_OK;
    }
    if (m_sws) {
        const uint8_t* planes[4] = {src, nullptr, nullptr, nullptr};
        int strides[4] = {m_stride, 0, 0, 0};
        if (m_fourcc == V4L2_PIX_FMT_NV12) {
            planes[1] = src + size_t(m_stride) * m_height;
            strides[1] = m_stride;
        } else if (m_fourcc == V4L2_PIX_FMT_YUV420) {
            const int cStride = m_stride / 2;
            planes[1] = src + size_t(m_stride) * m_height;
            planes[2] = planes[1] + size_t(cStride) * ((m_height + 1) / 2);
            strides[1] = strides[2] = cStride;
        }
        uint8_t* out[4] = {dst, nullptr, nullptr, nullptr};
        const int outStrides[4] = {dstStride, 0, 0, 0};
        return sws_scale(m_sws, planes, strides, 0, m_height, out, outStrides) == m_height
                   ? QXSDK_OK
                   : QXSDK_ERR_STREAM;
    }
    for (int y = 0; y < m_height; ++y) {
        const uint8_t* s = src + size_t(y) * m_stride;
        uint32_t* d = reinterpret_cast<uint32_t*>(dst + size_t(y) * dstStride);
        if (m_fourcc == V4L2_PIX_FMT_GREY) {
            for (int x = 0; x < m_width; ++x)
                d[x] = uint32_t(s[x]) * 0x010101u | 0xFF000000u;
        } else if (m_fourcc == V4L2_PIX_FMT_BGR24) {
            for (int x = 0; x < m_width; ++x, s += 3)
                d[x] = uint32_t(s[0]) | uint32_t(s[1]) << 8 | uint32_t(s[2]) << 16 | 0xFF000000u;
        } else {
            for (int x = 0; x < m_width; ++x, s += 3)
                d[x] = uint32_t(s[2]) | uint32_t(s[1]) << 8 | uint32_t(s[0]) << 16 | 0xFF000000u;
        }
    }
    return QXSDK_OK;
}

} // namespace qxsdk::v4l2
