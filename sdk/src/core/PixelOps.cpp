/*
 * Turns, mirrors and recolours 32-bit pixel images row by row, with separate strides for source
 * and destination. Half turns and plain copies work on whole rows, while quarter turns go through
 * small tiles. No function allocates or checks sizes, so the caller provides a destination that
 * fits the result.
 */
#include "core/PixelOps.h"

#include <cstring>

namespace qxsdk {

namespace {
inline const uint32_t* row32(const uint8_t* base, int stride, int y)
{
    return reinterpret_cast<const uint32_t*>(base + static_cast<size_t>(y) * stride);
}
inline uint32_t* row32(uint8_t* base, int stride, int y)
{
    return reinterpret_cast<uint32_t*>(base + static_cast<size_t>(y) * stride);
}
} // namespace

// The source and destination must not overlap, because pixels are written to places that may not
// have been read yet.
void transformBgrx(const uint8_t* src, int width, int height, int srcStride, uint8_t* dst,
                   int dstStride, bool mirror, int degrees)
{
    // Brings negative and large angles into 0 to 359: -90 becomes 270 and 450 becomes 90.
    degrees = ((degrees % 360) + 360) % 360;
    if (degrees == 0 || degrees == 180) {
        const bool reverseRows = degrees == 180;
        // 180 degrees reverses the columns too, which a mirror undoes.
        const bool reverseCols = mirror != (degrees == 180);
        for (int y = 0; y < height; ++y) {
            const uint32_t* s = row32(src, srcStride, y);
            uint32_t* d = row32(dst, dstStride, reverseRows ? height - 1 - y : y);
            if (!reverseCols) {
                std::memcpy(d, s, static_cast<size_t>(width) * 4);
            } else {
                for (int x = 0; x < width; ++x)
                    d[width - 1 - x] = s[x];
            }
        }
        return;
    }
    // 90 or 270: the turned image is height wide and width high; tiles keep it cache friendly.
    const int outW = height;
    constexpr int kTile = 32;
    for (int ty = 0; ty < height; ty += kTile) {
        const int yEnd = ty + kTile < height ? ty + kTile : height;
        for (int tx = 0; tx < width; tx += kTile) {
            const int xEnd = tx + kTile < width ? tx + kTile : width;
            for (int y = ty; y < yEnd; ++y) {
                const uint32_t* s = row32(src, srcStride, y);
                for (int x = tx; x < xEnd; ++x) {
                    // The mirror picks the source column before the turn, so it flips the image as
                    // it was before turning.
                    const int sx = mirror ? width - 1 - x : x;
                    int ox, oy;
                    if (degrees == 90) {
                        // For a source 3 wide and 2 high turned by 90, pixel (0,0) lands at column
                        // 1, row 0, the top right of the 2x3 result.
                        ox = outW - 1 - y;
                        oy = x;
                    } else {
                        ox = y;
                        oy = width - 1 - x;
                    }
                    row32(dst, dstStride, oy)[ox] = s[sx];
                }
            }
        }
    }
}

void applyLutBgrx(const uint8_t* src, int srcStride, uint8_t* dst, int dstStride, int width,
                  int height, const uint8_t lut[256])
{
    for (int y = 0; y < height; ++y) {
        const uint8_t* s = src + static_cast<size_t>(y) * srcStride;
        uint32_t* d = row32(dst, dstStride, y);
        for (int x = 0; x < width; ++x) {
            // All three bytes are read before the pixel is written, so source and destination may
            // be the same buffer with equal strides. With an identity table, bytes 10, 20, 30 give
            // 0xFF1E140A.
            const uint8_t* p = s + x * 4;
            d[x] = uint32_t(lut[p[0]]) | (uint32_t(lut[p[1]]) << 8) | (uint32_t(lut[p[2]]) << 16)
                   | 0xFF000000u;
        }
    }
}

} // namespace qxsdk
