#pragma once

// Page detection: the last step, corners to a fraction of a pixel. Corners from the stretch of
// each side next to them, sides moved past the blur of their edge, and torn or rounded corners
// put on the paper.

#include <array>

#include <opencv2/core.hpp>

#include "imaging/DetectionCues.h"

namespace qxsdk::imaging::detect {

// Corners where the ends of neighbouring sides meet. A bent or curled sheet's sides are not
// quite straight, so a line through a whole side passes beside its corners: near each corner a
// line is fitted to the edge along the stretch of each side next to it (`stretch`: its share of
// the side), its ends moving up to `reach`. A stretch without a clear straight edge (a torn end,
// a hand) keeps the whole side's line.
template <typename Field>
std::array<cv::Point2f, 4> refineCorners(const Field& field, const std::array<cv::Point2f, 4>& q, float reach,
                                         float stretch);

// Moves each side of a found sheet inwards past the blur of its edge. A side found at the
// middle of its edge leaves the outer half of the blurred step, desk-coloured, along the border
// of a scan; the side goes to where the edge has faded to a quarter of its strength on the
// paper's side (the median over the side, from the steps that see the edge right at the side:
// a bowed or torn stretch that leaves the line does not count). A side moves by `limit` at most.
std::array<cv::Point2f, 4> sidesPastTheirBlur(const PixelEdges& pixels, const std::array<cv::Point2f, 4>& q, float limit);

// Where a corner is torn, rounded or curled away, the point where the sides' lines meet lies on
// the desk beside the paper; a person puts the corner on the paper, at its nearest point. The
// paper's and the desk's colours are read near each corner, a few points inside the sheet and a
// few beyond its corner; a corner that lies clearly on the desk (no paper within 3 pixels, more
// than a sharp corner's blur) moves to the nearest pixel within `reach`, on the sheet's side of
// it, that is mostly surrounded by pixels closer to the paper's colour than to the desk's. A
// sharp corner lies on the paper's edge and stays; so does a corner outside the picture, or one
// whose paper hardly differs from the desk.
std::array<cv::Point2f, 4> cornersOnThePaper(const PixelEdges& pixels, const std::array<cv::Point2f, 4>& q, float reach);

extern template std::array<cv::Point2f, 4> refineCorners<EdgeField>(const EdgeField& field,
    const std::array<cv::Point2f, 4>& q, float reach, float stretch);
extern template std::array<cv::Point2f, 4> refineCorners<PixelEdges>(const PixelEdges& field,
    const std::array<cv::Point2f, 4>& q, float reach, float stretch);

} // namespace qxsdk::imaging::detect
