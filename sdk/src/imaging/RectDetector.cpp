#include "imaging/RectDetector.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include <opencv2/imgproc.hpp>

namespace qxsdk::imaging {
namespace {

using Poly = std::vector<cv::Point2f>;

double cross(const cv::Point2f& a, const cv::Point2f& b, const cv::Point2f& c)
{
    return double(b.x - a.x) * double(c.y - b.y) - double(c.x - b.x) * double(b.y - a.y);
}

double polygonArea(const Poly& p)
{
    double twice = 0;
    for (size_t i = 0; i < p.size(); ++i) {
        const auto& a = p[i];
        const auto& b = p[(i + 1) % p.size()];
        twice += double(a.x) * b.y - double(a.y) * b.x;
    }
    return std::abs(twice) / 2;
}

// The largest-area quadrilateral with its corners on the convex hull's vertices: for a sheet
// whose corners are rounded or cut on the reduced image, these are the corner-most points.
Poly reduceToQuad(Poly hull)
{
    if (hull.size() > 12) {
        // Drop the hull's near-collinear points first (the search below is cubic).
        Poly simpler;
        cv::approxPolyDP(hull, simpler, 0.75, true);
        if (simpler.size() >= 4)
            hull = simpler;
    }
    const size_t n = hull.size();
    if (n <= 4)
        return hull;
    const auto tri = [&](size_t a, size_t b, size_t c) { return std::abs(cross(hull[a], hull[b], hull[c])); };
    double best = -1;
    size_t bi = 0, bj = 1, bk = 2, bl = 3;
    for (size_t i = 0; i < n; ++i) {
        for (size_t k = i + 2; k < n; ++k) {
            // Best third corner between i and k, and best fourth between k and i (wrapping).
            double a1 = -1, a2 = -1;
            size_t j1 = i + 1, l1 = (k + 1) % n;
            for (size_t j = i + 1; j < k; ++j) {
                const double a = tri(i, j, k);
                if (a > a1) {
                    a1 = a;
                    j1 = j;
                }
            }
            for (size_t l = k + 1; l < n + i; ++l) {
                const size_t lw = l % n;
                const double a = tri(k, lw, i);
                if (a > a2) {
                    a2 = a;
                    l1 = lw;
                }
            }
            if (a2 < 0)
                continue;
            if (a1 + a2 > best) {
                best = a1 + a2;
                bi = i;
                bj = j1;
                bk = k;
                bl = l1;
            }
        }
    }
    return {hull[bi], hull[bj], hull[bk], hull[bl]};
}

bool anglesPlausible(const std::array<cv::Point2f, 4>& q)
{
    for (int i = 0; i < 4; ++i) {
        const cv::Point2f a = q[(i + 3) % 4] - q[i];
        const cv::Point2f b = q[(i + 1) % 4] - q[i];
        const double la = std::hypot(a.x, a.y);
        const double lb = std::hypot(b.x, b.y);
        if (la < 1e-3 || lb < 1e-3)
            return false;
        const double c = (double(a.x) * b.x + double(a.y) * b.y) / (la * lb);
        const double deg = std::acos(std::clamp(c, -1.0, 1.0)) * 180.0 / CV_PI;
        if (deg < 35 || deg > 145)
            return false;
    }
    return true;
}

// Fraction of points along the perimeter that lie on an edge pixel.
double edgeSupport(const cv::Mat& edges, const std::array<cv::Point2f, 4>& q)
{
    int hits = 0;
    int total = 0;
    for (int i = 0; i < 4; ++i) {
        const cv::Point2f a = q[i];
        const cv::Point2f b = q[(i + 1) % 4];
        const int steps = 24;
        for (int s = 1; s < steps; ++s) {
            const float t = float(s) / steps;
            const int x = cvRound(a.x + (b.x - a.x) * t);
            const int y = cvRound(a.y + (b.y - a.y) * t);
            ++total;
            if (x >= 0 && y >= 0 && x < edges.cols && y < edges.rows && edges.at<uchar>(y, x))
                ++hits;
        }
    }
    return total ? double(hits) / total : 0.0;
}

struct Candidate
{
    std::array<cv::Point2f, 4> q;
    double area = 0;
    double score = 0;
};

void collectCandidates(const cv::Mat& binary, const cv::Mat& edges, double minArea, double maxArea,
                       double minFill, std::vector<Candidate>& out)
{
    std::vector<std::vector<cv::Point>> contours;
    cv::findContours(binary, contours, cv::RETR_LIST, cv::CHAIN_APPROX_SIMPLE);
    for (const auto& contour : contours) {
        if (contour.size() < 4)
            continue;
        const cv::Rect box = cv::boundingRect(contour);
        if (double(box.width) * box.height < minArea)
            continue;
        std::vector<cv::Point2f> pts(contour.begin(), contour.end());
        Poly hull;
        cv::convexHull(pts, hull, /*clockwise*/ false);
        const double hullArea = polygonArea(hull);
        if (hullArea < minArea || hullArea > maxArea || hull.size() < 4)
            continue;
        const Poly quad = reduceToQuad(hull);
        const double quadArea = polygonArea(quad);
        if (quadArea < minFill * hullArea || quadArea < minArea)
            continue;
        Candidate c;
        c.q = orderCorners({quad[0], quad[1], quad[2], quad[3]});
        if (!anglesPlausible(c.q))
            continue;
        c.area = quadArea;
        const double support = edgeSupport(edges, c.q);
        if (support < 0.45)
            continue;
        c.score = support * support * std::sqrt(quadArea / maxArea) * (quadArea / hullArea);
        out.push_back(c);
    }
}

double overlapRatio(const Candidate& a, const Candidate& b)
{
    std::vector<cv::Point2f> pa(a.q.begin(), a.q.end()), pb(b.q.begin(), b.q.end()), inter;
    const float i = cv::intersectConvexConvex(pa, pb, inter, true);
    const double u = a.area + b.area - i;
    return u > 0 ? i / u : 0;
}

double meanInside(const cv::Mat& gray, const std::array<cv::Point2f, 4>& q)
{
    cv::Point pts[4];
    for (int i = 0; i < 4; ++i)
        pts[i] = cv::Point(cvRound(q[i].x), cvRound(q[i].y));
    const cv::Rect box = cv::boundingRect(std::vector<cv::Point>(pts, pts + 4)) & cv::Rect(0, 0, gray.cols, gray.rows);
    if (box.empty())
        return 0;
    cv::Mat mask = cv::Mat::zeros(box.size(), CV_8U);
    for (auto& p : pts)
        p -= box.tl();
    cv::fillConvexPoly(mask, pts, 4, cv::Scalar(255));
    return cv::mean(gray(box), mask)[0];
}

// The line through the largest set of nearly collinear points (the edge seen along most of a
// side), refitted on that set; points on text, a hand or a shadow near a corner are left out.
bool consensusLine(const std::vector<cv::Point2f>& points, cv::Vec4f& line)
{
    const size_t n = points.size();
    if (n < 2)
        return false;
    constexpr float tolerance = 1.5f;
    size_t bestCount = 0;
    size_t bi = 0, bj = 1;
    const size_t step = std::max<size_t>(1, n / 14); // at most about 100 candidate pairs
    for (size_t i = 0; i < n; i += step) {
        for (size_t j = i + 1; j < n; j += step) {
            const cv::Point2f dir = points[j] - points[i];
            const float len = std::hypot(dir.x, dir.y);
            if (len < 1e-3f)
                continue;
            size_t count = 0;
            for (const cv::Point2f& p : points) {
                const cv::Point2f v = p - points[i];
                if (std::abs(v.x * dir.y - v.y * dir.x) / len <= tolerance)
                    ++count;
            }
            if (count > bestCount) {
                bestCount = count;
                bi = i;
                bj = j;
            }
        }
    }
    if (bestCount < std::max<size_t>(4, n * 3 / 10))
        return false;
    const cv::Point2f dir = points[bj] - points[bi];
    const float len = std::hypot(dir.x, dir.y);
    std::vector<cv::Point2f> inliers;
    for (const cv::Point2f& p : points) {
        const cv::Point2f v = p - points[bi];
        if (std::abs(v.x * dir.y - v.y * dir.x) / len <= tolerance)
            inliers.push_back(p);
    }
    cv::fitLine(inliers, line, cv::DIST_L2, 0, 0.01, 0.01);
    return true;
}

struct SideSearch
{
    float radius = 2;      // how far across the side to look, in pixels
    float from = 0.08f;    // the stretch of the side that is sampled
    float to = 0.92f;
    bool outermost = false; // take the outermost strong rise towards the inside, not the strongest
};

// Fits each side of the quad to the edge across it on the full-resolution grey image and
// returns the corners as the intersections of neighbouring fitted sides. A side whose fit is
// poor keeps its line. Nothing is returned when the result moves too far.
bool fitSides(const cv::Mat& gray, std::array<cv::Point2f, 4>& q, const SideSearch& search)
{
    cv::Vec4f lines[4];
    const auto sample = [&](float x, float y) -> int {
        const int xi = cvRound(x);
        const int yi = cvRound(y);
        if (xi < 0 || yi < 0 || xi >= gray.cols || yi >= gray.rows)
            return -1;
        return gray.at<uchar>(yi, xi);
    };
    double shortest = std::numeric_limits<double>::max();
    for (int i = 0; i < 4; ++i) {
        const cv::Point2f e = q[(i + 1) % 4] - q[i];
        shortest = std::min(shortest, double(std::hypot(e.x, e.y)));
    }
    if (shortest < 4)
        return false;
    const int r = std::max(2, int(std::ceil(search.radius)));
    std::vector<int> profile(size_t(2 * r + 1));
    for (int side = 0; side < 4; ++side) {
        const cv::Point2f a = q[side];
        const cv::Point2f b = q[(side + 1) % 4];
        const cv::Point2f ab = b - a;
        const float len = std::hypot(ab.x, ab.y);
        const cv::Point2f d = ab / len;
        const cv::Point2f n(-d.y, d.x); // points into the quad (clockwise on screen)
        const int samples = std::clamp(int(len / (search.outermost ? 10 : 5)), 12, search.outermost ? 40 : 64);
        std::vector<cv::Point2f> found;
        found.reserve(size_t(samples));
        for (int k = 0; k <= samples; ++k) {
            const float t = search.from + (search.to - search.from) * float(k) / samples;
            const cv::Point2f p = a + ab * t;
            // Gradient across the side (inside minus outside), averaged over three points along it.
            int best = 0;
            bool ok = true;
            for (int s = -r; s <= r && ok; ++s) {
                int g = 0;
                for (int m = -1; m <= 1 && ok; ++m) {
                    const cv::Point2f c = p + d * float(2 * m) + n * float(s);
                    const int in = sample(c.x + n.x, c.y + n.y);
                    const int out = sample(c.x - n.x, c.y - n.y);
                    if (in < 0 || out < 0)
                        ok = false;
                    else
                        g += in - out;
                }
                profile[size_t(s + r)] = g;
                if (std::abs(g) > std::abs(best))
                    best = g;
            }
            if (!ok || std::abs(best) < 3 * 12)
                continue;
            int chosen = -1;
            if (search.outermost && best > 0) {
                // Paper is brighter than the desk: the page edge is the first strong rise seen
                // from outside (text inside the page rises as strongly).
                for (int s = -r; s <= r; ++s) {
                    if (profile[size_t(s + r)] * 2 >= best) {
                        chosen = s;
                        break;
                    }
                }
            } else {
                for (int s = -r; s <= r; ++s) {
                    if (profile[size_t(s + r)] == best) {
                        chosen = s;
                        break;
                    }
                }
            }
            found.push_back(p + n * float(chosen));
        }
        if (found.size() < size_t(samples) * 3 / 10) {
            lines[side] = cv::Vec4f(d.x, d.y, a.x, a.y);
            continue;
        }
        cv::Vec4f line;
        if (!consensusLine(found, line))
            line = cv::Vec4f(d.x, d.y, a.x, a.y);
        // Keep the fitted line only when it runs along the side it replaces.
        const cv::Point2f mid = a + ab * ((search.from + search.to) / 2);
        const float offset = std::abs((mid.x - line[2]) * line[1] - (mid.y - line[3]) * line[0]);
        const float alignment = std::abs(line[0] * d.x + line[1] * d.y);
        const float minAlignment = search.outermost ? 0.98f : 0.995f;
        const float maxOffset = search.outermost ? 2 * search.radius : search.radius + 2;
        lines[side] = (offset <= maxOffset && alignment >= minAlignment) ? line : cv::Vec4f(d.x, d.y, a.x, a.y);
    }
    std::array<cv::Point2f, 4> refined;
    for (int i = 0; i < 4; ++i) {
        // Corner i joins side i-1 (ending at it) and side i (starting at it).
        const cv::Vec4f& l1 = lines[(i + 3) % 4];
        const cv::Vec4f& l2 = lines[i];
        const double det = double(l1[0]) * l2[1] - double(l1[1]) * l2[0];
        if (std::abs(det) < 1e-6)
            return false;
        const double dx = l2[2] - l1[2];
        const double dy = l2[3] - l1[3];
        const double t = (dx * l2[1] - dy * l2[0]) / det;
        refined[i] = cv::Point2f(float(l1[2] + l1[0] * t), float(l1[3] + l1[1] * t));
        // The sides only shift a little; a corner may slide further along them (a cut or
        // hidden corner).
        const cv::Point2f moved = refined[i] - q[i];
        if (std::hypot(moved.x, moved.y) > std::max(4.0 * search.radius + 4, 0.15 * shortest))
            return false;
    }
    q = refined;
    return true;
}

// Sub-pixel refinement of a quad found on the work image. A coarse pass over the middle of
// each side, searching wide, straightens sides that were bent towards a corner hidden by a
// hand or cut on the reduced image; a fine pass then fits the whole sides closely.
std::array<cv::Point2f, 4> refineQuad(const cv::Mat& gray, const std::array<cv::Point2f, 4>& q, float radius)
{
    std::array<cv::Point2f, 4> coarse = q;
    double shortest = std::numeric_limits<double>::max();
    for (int i = 0; i < 4; ++i) {
        const cv::Point2f e = q[(i + 1) % 4] - q[i];
        shortest = std::min(shortest, double(std::hypot(e.x, e.y)));
    }
    SideSearch wide;
    wide.radius = std::max(radius, float(0.04 * shortest));
    wide.from = 0.2f;
    wide.to = 0.8f;
    wide.outermost = true;
    if (!fitSides(gray, coarse, wide))
        coarse = q;
    SideSearch fine;
    fine.radius = radius;
    std::array<cv::Point2f, 4> result = coarse;
    if (!fitSides(gray, result, fine))
        return coarse;
    return result;
}

} // namespace

std::array<cv::Point2f, 4> orderCorners(const std::array<cv::Point2f, 4>& points)
{
    cv::Point2f centre(0, 0);
    for (const auto& p : points)
        centre += p;
    centre *= 0.25f;
    std::array<cv::Point2f, 4> sorted = points;
    // With y downwards, increasing angle runs clockwise on screen.
    std::sort(sorted.begin(), sorted.end(), [&](const cv::Point2f& a, const cv::Point2f& b) {
        return std::atan2(a.y - centre.y, a.x - centre.x) < std::atan2(b.y - centre.y, b.x - centre.x);
    });
    int first = 0;
    for (int i = 1; i < 4; ++i) {
        if (sorted[i].x + sorted[i].y < sorted[first].x + sorted[first].y)
            first = i;
    }
    std::array<cv::Point2f, 4> out;
    for (int i = 0; i < 4; ++i)
        out[i] = sorted[(first + i) % 4];
    return out;
}

std::vector<DetectedQuad> detectRectangles(const ImageView& image, const RectDetectOptions& options)
{
    std::vector<DetectedQuad> result;
    const cv::Mat& src = image.mat;
    if (src.empty() || src.cols < 8 || src.rows < 8 || options.maxResults <= 0)
        return result;

    // Reduce with Gaussian pyramid steps, then a last linear step (several times faster than
    // an area resize, and as free of aliasing); the refinement works on the full picture again.
    const int workSize = std::max(64, options.workSize);
    cv::Mat small = src;
    while (std::max(small.cols, small.rows) >= 2 * workSize) {
        cv::Mat half;
        cv::pyrDown(small, half);
        small = half;
    }
    if (std::max(small.cols, small.rows) > workSize) {
        const double f = double(workSize) / std::max(small.cols, small.rows);
        cv::Mat fitted;
        cv::resize(small, fitted, cv::Size(std::max(8, cvRound(small.cols * f)), std::max(8, cvRound(small.rows * f))), 0,
                   0, cv::INTER_LINEAR);
        small = fitted;
    }
    const double sx = double(src.cols) / small.cols;
    const double sy = double(src.rows) / small.rows;

    ImageView smallView{small, image.format};
    const cv::Mat gray = toGray(smallView);
    std::vector<cv::Mat> maps{gray};
    if (small.channels() >= 3) {
        // Paper is bright in every channel: the darkest channel separates it from coloured desks.
        std::vector<cv::Mat> ch;
        cv::split(small, ch);
        cv::Mat minC;
        cv::min(ch[0], ch[1], minC);
        cv::min(minC, ch[2], minC);
        maps.push_back(minC);
    }

    const double imageArea = double(small.cols) * small.rows;
    const double minArea = std::max(64.0, imageArea * std::clamp(options.minAreaRatio, 0.0, 1.0));
    const double maxArea = imageArea * std::clamp(options.maxAreaRatio, 0.0, 1.0);
    const double minFill = std::clamp(1.0 - 4.0 * options.quadTolerance, 0.5, 0.99);
    const int blurKernel = std::clamp(options.blurKernel, 1, 31) | 1;
    const cv::Mat kernel3 = cv::getStructuringElement(cv::MORPH_RECT, cv::Size(3, 3));

    std::vector<cv::Mat> blurred, edgeMaps;
    cv::Mat edgesAll;
    for (const cv::Mat& m : maps) {
        cv::Mat b, e;
        cv::GaussianBlur(m, b, cv::Size(blurKernel, blurKernel), 0);
        cv::Canny(b, e, options.cannyLow, options.cannyHigh);
        cv::dilate(e, e, kernel3);
        edgesAll = edgesAll.empty() ? e : (edgesAll | e);
        blurred.push_back(b);
        edgeMaps.push_back(e);
    }

    std::vector<Candidate> candidates;
    for (size_t i = 0; i < maps.size(); ++i)
        collectCandidates(edgeMaps[i], edgesAll, minArea, maxArea, minFill, candidates);
    {
        // Bright regions of the last map (the darkest channel for colour pictures) catch a
        // page whose edges are too soft for the edge maps.
        cv::Mat bin;
        cv::threshold(blurred.back(), bin, 0, 255, cv::THRESH_BINARY | cv::THRESH_OTSU);
        cv::morphologyEx(bin, bin, cv::MORPH_OPEN, kernel3);
        collectCandidates(bin, edgesAll, minArea, maxArea, minFill, candidates);
    }
    if (candidates.empty())
        return result;

    std::sort(candidates.begin(), candidates.end(), [](const Candidate& a, const Candidate& b) { return a.score > b.score; });
    {
        // The same sheet is found in several maps: keep the best of each.
        std::vector<Candidate> distinct;
        for (const Candidate& c : candidates) {
            bool duplicate = false;
            for (const Candidate& k : distinct)
                duplicate = duplicate || overlapRatio(c, k) > 0.9;
            if (!duplicate)
                distinct.push_back(c);
            if (distinct.size() >= 12)
                break;
        }
        candidates.swap(distinct);
    }
    // Paper is brighter than most desks: weigh in the mean brightness inside each candidate.
    for (Candidate& c : candidates)
        c.score *= 0.5 + meanInside(gray, c.q) / 255.0;
    std::sort(candidates.begin(), candidates.end(), [](const Candidate& a, const Candidate& b) { return a.score > b.score; });

    std::vector<Candidate> kept;
    for (const Candidate& c : candidates) {
        bool duplicate = false;
        for (const Candidate& k : kept) {
            if (overlapRatio(c, k) > 0.6) {
                duplicate = true;
                break;
            }
        }
        if (!duplicate)
            kept.push_back(c);
        if (int(kept.size()) >= options.maxResults)
            break;
    }

    cv::Mat fullGray;
    if (options.refineEdges)
        fullGray = toGray(image);
    for (const Candidate& c : kept) {
        DetectedQuad dq;
        std::array<cv::Point2f, 4> full;
        for (int i = 0; i < 4; ++i) {
            // Pixel centres of the work image back onto the source image.
            full[i] = cv::Point2f(float((c.q[i].x + 0.5) * sx - 0.5), float((c.q[i].y + 0.5) * sy - 0.5));
        }
        if (options.refineEdges)
            full = refineQuad(fullGray, full, float(std::max(sx, sy)) * 1.5f + 1.f);
        for (auto& p : full) {
            p.x = std::clamp(p.x, 0.f, float(src.cols - 1));
            p.y = std::clamp(p.y, 0.f, float(src.rows - 1));
        }
        dq.corners = orderCorners(full);
        dq.score = float(std::clamp(c.score, 0.0, 1.0));
        result.push_back(dq);
    }
    return result;
}

} // namespace qxsdk::imaging
