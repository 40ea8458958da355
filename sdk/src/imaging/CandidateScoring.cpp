#include "imaging/CandidateScoring.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include <opencv2/imgproc.hpp>

#include "imaging/QuadGeometry.h"

namespace qxsdk::imaging::detect {
namespace {

// Share of the points along a..b that lie within two pixels of a strong edge running along it
// (text and grain near a side cross it at other angles). Points on the picture's own border count
// half (a sheet cut by the frame has no edge there), or not at all when `outsideCounts` is false.
double supportAlong(const EdgeField& edges, const cv::Point2f& a, const cv::Point2f& b, bool outsideCounts = true)
{
    const int cols = edges.lx.cols, rows = edges.lx.rows;
    const cv::Point2f ab = b - a;
    const float len = std::hypot(ab.x, ab.y);
    if (len < 1)
        return 0;
    const cv::Point2f n(-ab.y / len, ab.x / len);
    constexpr int steps = 32;
    double hits = 0;
    int total = 0;
    for (int s = 1; s < steps; ++s) {
        const float t = float(s) / steps;
        const int x = cvRound(a.x + ab.x * t);
        const int y = cvRound(a.y + ab.y * t);
        if (x <= 1 || y <= 1 || x >= cols - 2 || y >= rows - 2) {
            if (outsideCounts) {
                hits += 0.5;
                ++total;
            }
            continue;
        }
        ++total;
        bool hit = false;
        for (int dy = -2; dy <= 2 && !hit; ++dy)
            for (int dx = -2; dx <= 2 && !hit; ++dx)
                hit = edges.edgeAlong(x + dx, y + dy, n, 40.f);
        hits += hit ? 1 : 0;
    }
    return total ? hits / total : 0.0;
}

struct Contrast
{
    double mean = 0;    // over the sides' medians
    double weakest = 0; // the lowest side's median
    double rise = 0;    // median lightness inside minus outside, over all sides
};

// Colour difference across each side: inside and outside samples a few pixels from it, in
// weighted colours (or grey), the median along the side. A sheet differs from the desk along its
// whole outline; a side through the middle of a sheet (along a fold or a column of text)
// has paper on both sides of it for most of its length. Sides along the picture's border are
// left out.
Contrast sideContrast(const Cues& cues, const std::array<cv::Point2f, 4>& q)
{
    const cv::Point2f centre = (q[0] + q[1] + q[2] + q[3]) * 0.25f;
    const float gap = std::max(3.f, 0.008f * float(std::max(cues.gray.cols, cues.gray.rows)));
    const cv::Rect picture(0, 0, cues.gray.cols, cues.gray.rows);
    Contrast result;
    result.weakest = std::numeric_limits<double>::max();
    int sides = 0;
    std::vector<float> diffs, rises;
    for (int i = 0; i < 4; ++i) {
        const cv::Point2f a = q[i];
        const cv::Point2f b = q[(i + 1) % 4];
        const cv::Point2f ab = b - a;
        const float len = std::hypot(ab.x, ab.y);
        if (len < 1)
            return {};
        cv::Point2f nrm(-ab.y / len, ab.x / len);
        if ((centre - a).dot(nrm) < 0)
            nrm = -nrm; // towards the inside
        diffs.clear();
        for (int s = 1; s < 16; ++s) {
            const cv::Point2f p = a + ab * (float(s) / 16);
            const cv::Point in = p + nrm * gap;
            const cv::Point out = p - nrm * gap;
            if (!picture.contains(in) || !picture.contains(out))
                continue;
            if (!cues.colours.empty()) {
                const cv::Vec3b u = cues.colours.at<cv::Vec3b>(in);
                const cv::Vec3b v = cues.colours.at<cv::Vec3b>(out);
                diffs.push_back(colourDistance(float(u[0] - v[0]), float(u[1] - v[1]), float(u[2] - v[2])));
                rises.push_back(float(u[0] - v[0]));
            } else {
                const int rise = int(cues.gray.at<uchar>(in)) - int(cues.gray.at<uchar>(out));
                diffs.push_back(float(std::abs(rise)));
                rises.push_back(float(rise));
            }
        }
        if (diffs.size() < 4)
            continue;
        std::nth_element(diffs.begin(), diffs.begin() + long(diffs.size() / 2), diffs.end());
        const double median = diffs[diffs.size() / 2];
        result.mean += median;
        result.weakest = std::min(result.weakest, median);
        ++sides;
    }
    if (sides < 2)
        return {};
    result.mean /= sides;
    std::nth_element(rises.begin(), rises.begin() + long(rises.size() / 2), rises.end());
    result.rise = rises[rises.size() / 2];
    return result;
}

// Share of the points along the four sides that lie near an edge running along the side; 0
// when along one side hardly any edge runs (a line across the sheet or the desk, where an area
// that faint edges enclose leaked past a corner).
double edgeSupport(const EdgeField& edges, const std::array<cv::Point2f, 4>& q)
{
    double sum = 0;
    for (int i = 0; i < 4; ++i) {
        const cv::Point2f& a = q[size_t(i)];
        const cv::Point2f& b = q[size_t((i + 1) % 4)];
        if (cv::norm(b - a) < 1)
            return 0;
        const double side = supportAlong(edges, a, b);
        if (side < 1.0 / 16)
            return 0;
        sum += side;
    }
    return sum / 4;
}

} // namespace

double edgesRunOn(const EdgeField& edges, const std::array<cv::Point2f, 4>& q)
{
    double sum = 0;
    for (int i = 0; i < 4; ++i) {
        const cv::Point2f& a = q[size_t(i)];
        const cv::Point2f& b = q[size_t((i + 1) % 4)];
        const cv::Point2f beyond = 0.15f * (b - a);
        sum += supportAlong(edges, b, b + beyond, false) + supportAlong(edges, a, a - beyond, false);
    }
    return sum / 8;
}

double quadScore(const Cues& cues, const std::array<cv::Point2f, 4>& q, const CandidateLimits& limits)
{
    const double support = edgeSupport(cues.edges, q);
    if (support < 0.5)
        return 0;
    const Contrast contrast = sideContrast(cues, q);
    // Paper is not much darker than what it lies on (a keyboard, a folder or a hole is).
    if (contrast.mean < 10 || contrast.rise < -20)
        return 0;
    const double area = polygonArea(Poly(q.begin(), q.end()));
    return support * support * std::min(1.0, contrast.mean / 20) * std::min(1.0, 0.5 + contrast.weakest / 20)
           * std::pow(std::min(1.0, area / limits.maxArea), 0.25);
}

double sharedArea(const Candidate& a, const Candidate& b)
{
    std::vector<cv::Point2f> pa(a.q.begin(), a.q.end()), pb(b.q.begin(), b.q.end()), inter;
    return cv::intersectConvexConvex(pa, pb, inter, true);
}

double overlapRatio(const Candidate& a, const Candidate& b)
{
    const double i = sharedArea(a, b);
    const double u = a.area + b.area - i;
    return u > 0 ? i / u : 0;
}

void keepDistinct(std::vector<Candidate>& candidates, double maxOverlap, size_t limit)
{
    std::vector<Candidate> distinct;
    for (const Candidate& c : candidates) {
        bool duplicate = false;
        for (const Candidate& k : distinct)
            duplicate = duplicate || overlapRatio(c, k) > maxOverlap;
        if (!duplicate)
            distinct.push_back(c);
        if (distinct.size() >= limit)
            break;
    }
    candidates.swap(distinct);
}

double meanInside(const cv::Mat& gray, const std::array<cv::Point2f, 4>& q)
{
    const QuadPixels inside = quadPixels(gray.size(), q);
    return inside.box.empty() ? 0 : cv::mean(gray(inside.box), inside.mask)[0];
}

int medianBetween(const cv::Mat& gray, const std::array<cv::Point2f, 4>* inner, const std::array<cv::Point2f, 4>& outer)
{
    const QuadPixels between = quadPixels(gray.size(), outer, inner);
    if (between.box.empty())
        return 0;
    const cv::Mat pixels = gray(between.box);
    const int bins = 256;
    const float range[] = {0, 256};
    const float* ranges[] = {range};
    cv::Mat counts;
    cv::calcHist(&pixels, 1, nullptr, between.mask, counts, 1, &bins, ranges);
    const double total = cv::sum(counts)[0];
    double seen = 0;
    for (int v = 0; v < bins; ++v)
        if ((seen += counts.at<float>(v)) * 2 >= total)
            return v;
    return bins - 1;
}

} // namespace qxsdk::imaging::detect
