#pragma once

#include "qxsdk/qxsdk.h"

#include <cstdint>

struct SwsContext;

namespace qxsdk::v4l2 {

// Turns captured buffers of one V4L2 pixel format and size into BGRX rows (X = 0xFF).
// Configured once per stream; convert() allocates nothing.
class FrameConverter
{
public:
    FrameConverter() = default;
    ~FrameConverter();
    FrameConverter(const FrameConverter&) = delete;
    FrameConverter& operator=(const FrameConverter&) = delete;

    static bool supports(uint32_t fourcc);

    // srcStride: bytes per row of the (first) plane as the driver reports it; 0 = packed.
    qxsdk_error_code configure(uint32_t fourcc, int width, int height, int srcStride);

    // QXSDK_ERR_STREAM when the buffer is too short or does not decode.
    qxsdk_error_code convert(const uint8_t* src, size_t size, uint8_t* dst, int dstStride);

private:
    void release();

    uint32_t m_fourcc = 0;
    int m_width = 0;
    int m_height = 0;
    int m_stride = 0;
    size_t m_minSize = 0;
    void* m_jpeg = nullptr;      // tjhandle
    SwsContext* m_sws = nullptr;
};

} // namespace qxsdk::v4l2
