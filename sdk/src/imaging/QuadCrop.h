#pragma once

#include <array>

#include <opencv2/core.hpp>

#include "imaging/ImageBuffer.h"

namespace qxsdk::imaging {

// Largest side of a crop result; larger requests are refused rather than allocating gigabytes.
constexpr int kMaxCropSide = 16384;

// Straightens the quad (top-left, top-right, bottom-right, bottom-left; a counter-clockwise quad
// is taken in mirrored order so the page is never flipped) into an upright BGRX image. A width or height of 0 is taken from the quad: the longer of the two opposite
// edges. Returns an empty image for a non-finite, self-crossing or degenerate quad.
OwnedImage cropPerspective(const ImageView& image, const std::array<cv::Point2f, 4>& quad, int outWidth, int outHeight);

} // namespace qxsdk::imaging
