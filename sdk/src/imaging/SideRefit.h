#pragma once

// Page detection: fitting a quad's sides to the edges along them, on the work image's edge maps
// or on the full-resolution pixels (the field types of DetectionCues.h).

#include <array>
#include <initializer_list>

#include <opencv2/core.hpp>

#include "imaging/DetectionCues.h"
#include "imaging/QuadGeometry.h"

namespace qxsdk::imaging::detect {

// Finds the edge along one side: of all lines whose ends lie within `reach` pixels of the
// side's, the one along which the edge is strongest over most of the side's length; then fits
// a line to the strongest edge point near it at each step along the side, to a fraction of a
// pixel. Text, grain or a hand cross such a line only in places. False when no edge runs along
// the side.
template <typename Field>
bool fitSide(const Field& field, const cv::Point2f& a, const cv::Point2f& b, float reach, Line& out);

// Sub-pixel corners of a quad found on the work image: each side is moved onto the edge found
// along it, first searching widely (a side found on the work image may be bent towards a
// corner hidden under a hand or cut off), then closely; the corners are where neighbouring
// sides meet. A side without a clear edge keeps its place.
template <typename Field>
std::array<cv::Point2f, 4> refineQuad(const Field& field, const std::array<cv::Point2f, 4>& q,
                                      std::initializer_list<float> reaches, float* straightness = nullptr);

extern template bool fitSide<EdgeField>(const EdgeField& field, const cv::Point2f& a, const cv::Point2f& b,
    float reach, Line& out);
extern template bool fitSide<PixelEdges>(const PixelEdges& field, const cv::Point2f& a, const cv::Point2f& b,
    float reach, Line& out);
extern template std::array<cv::Point2f, 4> refineQuad<EdgeField>(const EdgeField& field,
    const std::array<cv::Point2f, 4>& q, std::initializer_list<float> reaches, float* straightness);

} // namespace qxsdk::imaging::detect
