#pragma once

// Finds sheets of paper (bright, four-sided shapes with edge support) in a photo.

#include <array>
#include <vector>

#include <opencv2/core.hpp>

#include "imaging/ImageBuffer.h"

namespace qxsdk::imaging {

struct RectDetectOptions
{
    int maxResults = 1;          // at most this many quads are returned (best first)
    double minAreaRatio = 0.05;  // of the image area
    double maxAreaRatio = 0.99;
    double quadTolerance = 0.04; // a shape is four-sided when its 4-corner outline keeps
                                 // at least 1 - 4 x this of its convex area
    bool refineEdges = true;     // fit each side to the full-resolution edge
    int cannyLow = 20;           // edge thresholds on the smoothed analysis image
    int cannyHigh = 60;
    int blurKernel = 5;          // odd smoothing kernel
    int workSize = 640;          // longest side of the internal analysis image
};

struct DetectedQuad
{
    // Image pixel coordinates, clockwise on screen from the top-left corner:
    // top-left, top-right, bottom-right, bottom-left.
    std::array<cv::Point2f, 4> corners;
    float score = 0.f; // 0..1, higher is more certain
};

// Re-entrant: uses only its arguments and locals; never writes the input.
std::vector<DetectedQuad> detectRectangles(const ImageView& image, const RectDetectOptions& options);

// Orders four points clockwise on screen (y downwards), starting with the one nearest the
// top-left corner of the image.
std::array<cv::Point2f, 4> orderCorners(const std::array<cv::Point2f, 4>& points);

} // namespace qxsdk::imaging
