#pragma once

#include <cstdint>

namespace qxsdk {

// BGRX helpers; rows are `stride` bytes apart.

// Copies `src` into `dst` mirrored horizontally (mirror) and turned clockwise by
// `degrees` (0, 90, 180, 270). `dst` has the turned size.
void transformBgrx(const uint8_t* src, int width, int height, int srcStride, uint8_t* dst,
                   int dstStride, bool mirror, int degrees);

// dst = lut[src] for B, G and R, X = 0xFF.
void applyLutBgrx(const uint8_t* src, int srcStride, uint8_t* dst, int dstStride, int width,
                  int height, const uint8_t lut[256]);

} // namespace qxsdk
