#pragma once

// Page detection: plane geometry of outlines and quads (areas, the largest inscribed quad,
// lines and where they meet, masks of the pixels inside a quad).

#include <array>
#include <vector>

#include <opencv2/core.hpp>

namespace qxsdk::imaging::detect {

using Poly = std::vector<cv::Point2f>;

struct Line
{
    cv::Point2f p, d; // a point and the unit direction
    // Share of the side along which its edge follows the line to within a pixel and a half;
    // below 0 when the side runs outside the picture.
    float straight = -1;
};

// The bounding box of `outer` on a picture of `size`, and a mask over it of the pixels inside
// `outer` and, when given, outside `inner`. An empty box when `outer` lies off the picture.
struct QuadPixels
{
    cv::Rect box;
    cv::Mat mask;
};

double polygonArea(const Poly& p);

// The largest-area quadrilateral with its corners on the convex hull's vertices: for a sheet
// whose corners are rounded or cut on the reduced image, these are the corner-most points.
Poly reduceToQuad(Poly hull);

bool anglesPlausible(const std::array<cv::Point2f, 4>& q);

double shortestSide(const std::array<cv::Point2f, 4>& q);

QuadPixels quadPixels(const cv::Size& size, const std::array<cv::Point2f, 4>& outer,
                      const std::array<cv::Point2f, 4>* inner = nullptr);

bool intersect(const Line& l1, const Line& l2, cv::Point2f& at);

// Corner i where side i-1 meets side i; a corner whose sides run parallel is left as it was.
// False when any is.
bool meetSides(const std::array<Line, 4>& sides, std::array<cv::Point2f, 4>& corners);

// The quad with each side moved outwards by `by` pixels.
std::array<cv::Point2f, 4> grownQuad(const std::array<cv::Point2f, 4>& q, float by);

} // namespace qxsdk::imaging::detect
