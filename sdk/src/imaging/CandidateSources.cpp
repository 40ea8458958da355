#include "imaging/CandidateSources.h"

#include <algorithm>
#include <cmath>

#include <opencv2/imgproc.hpp>

#include "imaging/QuadGeometry.h"
#include "imaging/RectDetector.h"
#include "imaging/SideRefit.h"

namespace qxsdk::imaging::detect {

void collectCandidates(const std::vector<std::vector<cv::Point>>& contours, bool regions, const Cues& cues,
                       const CandidateLimits& limits, std::vector<Candidate>& out)
{
    for (const auto& contour : contours) {
        if (contour.size() < 4)
            continue;
        const cv::Rect box = cv::boundingRect(contour);
        if (double(box.width) * box.height < limits.minArea)
            continue;
        std::vector<cv::Point2f> pts(contour.begin(), contour.end());
        Poly hull;
        cv::convexHull(pts, hull, /*clockwise*/ false);
        const double hullArea = polygonArea(hull);
        if (hullArea < limits.minArea || hullArea > limits.maxArea || hull.size() < 4)
            continue;
        const Poly quad = reduceToQuad(hull);
        const double quadArea = polygonArea(quad);
        if (quadArea < limits.minFill * hullArea || quadArea < limits.minArea)
            continue;
        Candidate c;
        c.q = orderCorners({quad[0], quad[1], quad[2], quad[3]});
        if (!anglesPlausible(c.q))
            continue;
        c.area = quadArea;
        // A region should fill its quad; an edge outline need not be closed.
        const double filled = regions ? std::min(1.0, std::abs(cv::contourArea(contour)) / quadArea) : 1.0;
        c.shape = filled * (quadArea / hullArea);
        c.score = quadScore(cues, c.q, limits) * c.shape;
        if (c.score <= 0)
            continue;
        out.push_back(c);
    }
}

std::vector<std::vector<cv::Point>> outlines(const cv::Mat& binary, int mode)
{
    std::vector<std::vector<cv::Point>> contours;
    cv::findContours(binary, contours, mode, cv::CHAIN_APPROX_SIMPLE);
    return contours;
}

cv::Mat regionMask(const cv::Mat& map, int closeSize)
{
    cv::Mat blurred, bin;
    cv::GaussianBlur(map, blurred, cv::Size(5, 5), 0);
    cv::threshold(blurred, bin, 0, 255, cv::THRESH_BINARY | cv::THRESH_OTSU);
    cv::morphologyEx(bin, bin, cv::MORPH_OPEN, cv::getStructuringElement(cv::MORPH_RECT, cv::Size(3, 3)));
    cv::morphologyEx(bin, bin, cv::MORPH_CLOSE, cv::getStructuringElement(cv::MORPH_RECT, cv::Size(closeSize, closeSize)));
    return bin;
}

void collectEnclosed(const cv::Mat& blurred, int low, int high, const Cues& cues, const CandidateLimits& limits,
                     std::vector<Candidate>& out)
{
    cv::Mat edges;
    cv::Canny(blurred, edges, low, high);
    // Close the gaps of a faint outline.
    cv::dilate(edges, edges, cv::getStructuringElement(cv::MORPH_RECT, cv::Size(5, 5)));
    cv::Mat padded;
    cv::copyMakeBorder(edges, padded, 1, 1, 1, 1, cv::BORDER_CONSTANT, cv::Scalar(0));
    cv::floodFill(padded, cv::Point(0, 0), cv::Scalar(128));
    cv::Mat inside;
    cv::resize(padded(cv::Rect(1, 1, blurred.cols, blurred.rows)) != 128, inside,
               cv::Size((blurred.cols + 1) / 2, (blurred.rows + 1) / 2), 0, 0, cv::INTER_AREA);
    inside = inside > 127;
    cv::rectangle(inside, cv::Rect(0, 0, inside.cols, inside.rows), cv::Scalar(0)); // the picture's border is desk

    cv::Mat labels, stats, centroids, depth;
    const int count = cv::connectedComponentsWithStats(inside, labels, stats, centroids, 8, CV_32S);
    cv::distanceTransform(inside, depth, cv::DIST_L2, cv::DIST_MASK_5);
    std::vector<float> deepest(size_t(count), 0.f);
    for (int y = 0; y < labels.rows; ++y) {
        const int* l = labels.ptr<int>(y);
        const float* d = depth.ptr<float>(y);
        for (int x = 0; x < labels.cols; ++x)
            deepest[size_t(l[x])] = std::max(deepest[size_t(l[x])], d[x]);
    }
    // The widest few areas that could hold a sheet of the smallest size, no narrower than 1:4.
    const double minArea = limits.minArea / 4;
    std::vector<int> areas;
    for (int k = 1; k < count; ++k)
        if (stats.at<int>(k, cv::CC_STAT_AREA) >= minArea && deepest[size_t(k)] >= 0.25 * std::sqrt(minArea))
            areas.push_back(k);
    std::sort(areas.begin(), areas.end(), [&](int a, int b) { return deepest[size_t(a)] > deepest[size_t(b)]; });
    areas.resize(std::min<size_t>(areas.size(), 4));
    const float right = float(blurred.cols - 1), bottom = float(blurred.rows - 1);
    const std::array<cv::Point2f, 4> picture{cv::Point2f(0, 0), cv::Point2f(right, 0), cv::Point2f(right, bottom),
                                             cv::Point2f(0, bottom)};
    for (const int k : areas) {
        const cv::Rect box(stats.at<int>(k, cv::CC_STAT_LEFT), stats.at<int>(k, cv::CC_STAT_TOP),
                           stats.at<int>(k, cv::CC_STAT_WIDTH), stats.at<int>(k, cv::CC_STAT_HEIGHT));
        const float depthLimit = 0.5f * deepest[size_t(k)];
        const cv::Mat core = (labels(box) == k) & (depth(box) > depthLimit);
        std::vector<std::vector<cv::Point>> contours = outlines(core, cv::RETR_EXTERNAL);
        if (contours.empty())
            continue;
        const auto& contour = *std::max_element(contours.begin(), contours.end(), [](const auto& a, const auto& b) {
            return std::abs(cv::contourArea(a)) < std::abs(cv::contourArea(b));
        });
        Poly pts;
        for (const cv::Point& p : contour)
            pts.emplace_back(2.f * (p.x + box.x) + 0.5f, 2.f * (p.y + box.y) + 0.5f);
        Poly hull;
        cv::convexHull(pts, hull, /*clockwise*/ false);
        if (hull.size() < 4)
            continue;
        const double hullArea = polygonArea(hull);
        // The core's own quad, and the rectangle around it where a notch cut a corner off (the
        // core then fills its rectangle by three quarters or more). Each is moved out by three
        // quarters of the core's depth, short of the sheet's edge where something joined to a
        // side widened the core; the fit to the edges takes the sides the rest of the way.
        cv::Point2f boxCorners[4];
        cv::minAreaRect(hull).points(boxCorners);
        for (const Poly& shape : {reduceToQuad(hull), Poly(boxCorners, boxCorners + 4)}) {
            const double shapeArea = polygonArea(shape);
            if (shapeArea < limits.minFill * hullArea || hullArea < 0.75 * shapeArea)
                continue;
            const std::array<cv::Point2f, 4> ordered = orderCorners({shape[0], shape[1], shape[2], shape[3]});
            Candidate c;
            c.q = grownQuad(ordered, 1.5f * depthLimit); // the depth is measured at half size
            c.q = orderCorners(refineQuad(cues.edges, c.q, {std::max(3.f, float(0.1 * shortestSide(c.q))), 3.f}));
            if (!anglesPlausible(c.q))
                continue;
            c.area = polygonArea(Poly(c.q.begin(), c.q.end()));
            if (c.area < limits.minArea || c.area > limits.maxArea)
                continue;
            c.shape = std::min(shapeArea, hullArea) / std::max(shapeArea, hullArea);
            c.score = quadScore(cues, c.q, limits) * c.shape;
            if (c.score <= 0 || edgesRunOn(cues.edges, c.q) > 0.5)
                continue;
            // A pale sheet is not darker than the desk it lies on (a keyboard or a folder is).
            if (medianBetween(cues.gray, nullptr, c.q) < medianBetween(cues.gray, &c.q, picture))
                continue;
            out.push_back(c);
        }
    }
}

} // namespace qxsdk::imaging::detect
