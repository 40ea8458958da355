/*
 * Plane geometry on outlines and quads, as free functions without shared state. An outline is
 * reduced to four corners, and quads can then be measured, checked for believable angles or turned
 * into pixel masks. Sides can also be handled as lines: grownQuad shifts them, meetSides pairs up
 * neighbours, and intersect finds each corner. Quads are expected with their corners in order
 * around the outline, in either direction.
 */
#include "imaging/QuadGeometry.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include <opencv2/imgproc.hpp>

namespace qxsdk::imaging::detect {
namespace {

// Twice the signed area of the triangle a, b, c; the sign gives the direction of the turn.
double cross(const cv::Point2f& a, const cv::Point2f& b, const cv::Point2f& c)
{
    return double(b.x - a.x) * double(c.y - b.y) - double(c.x - b.x) * double(b.y - a.y);
}

} // namespace

double polygonArea(const Poly& p)
{
    double twice = 0;
    for (size_t i = 0; i < p.size(); ++i) {
        const auto& a = p[i];
        const auto& b = p[(i + 1) % p.size()];
        twice += double(a.x) * b.y - double(a.y) * b.x;
    }
    // The shoelace sum is negative for one direction of travel, so the absolute value makes the
    // area independent of corner order.
    return std::abs(twice) / 2;
}

// Tries each pair of opposite corners i and k. This diagonal splits a convex quad into two
// triangles that share no other corner, so the best point on either side can be picked
// independently. The hull must be convex and in order; one with four points or fewer comes back
// unchanged, so the result can have fewer than four corners.
Poly reduceToQuad(Poly hull)
{
    if (hull.size() > 12) {
        // Drop the hull's near-collinear points first (the search below is cubic).
        Poly simpler;
        cv::approxPolyDP(hull, simpler, 0.75, true);
        // A simplification that leaves fewer than four points is discarded, as no quad could be
        // built from it.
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
            // Walks on from k past the end of the list and back to just before i: with n = 6, i =
            // 1 and k = 4 it visits 5 and 0.
            for (size_t l = k + 1; l < n + i; ++l) {
                const size_t lw = l % n;
                const double a = tri(k, lw, i);
                if (a > a2) {
                    a2 = a;
                    l1 = lw;
                }
            }
            // No point lies between k and i, as with i = 0 and k = n - 1, so this diagonal has no
            // fourth corner.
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

// Accepts a quad when each corner angle lies within 35 to 145 degrees, which leaves room for
// perspective around the 90 degrees of a real sheet.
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
        // Rounding can push the cosine slightly past 1, where acos gives NaN; NaN would fail both
        // comparisons below and be accepted.
        const double deg = std::acos(std::clamp(c, -1.0, 1.0)) * 180.0 / CV_PI;
        if (deg < 35 || deg > 145)
            return false;
    }
    return true;
}

double shortestSide(const std::array<cv::Point2f, 4>& q)
{
    double shortest = std::numeric_limits<double>::max();
    for (int i = 0; i < 4; ++i) {
        const cv::Point2f e = q[(i + 1) % 4] - q[i];
        shortest = std::min(shortest, double(std::hypot(e.x, e.y)));
    }
    return shortest;
}

QuadPixels quadPixels(const cv::Size& size, const std::array<cv::Point2f, 4>& outer,
                      const std::array<cv::Point2f, 4>* inner)
{
    const auto points = [](const std::array<cv::Point2f, 4>& q, const cv::Point& origin) {
        std::array<cv::Point, 4> pts;
        for (size_t i = 0; i < 4; ++i)
            pts[i] = cv::Point(cvRound(q[i].x), cvRound(q[i].y)) - origin;
        return pts;
    };
    const std::array<cv::Point, 4> all = points(outer, {});
    QuadPixels out;
    // Clipping to the picture lets callers use the box directly as a region of it. Off the picture
    // the box is empty and the mask stays unallocated.
    out.box = cv::boundingRect(std::vector<cv::Point>(all.begin(), all.end())) & cv::Rect(cv::Point(), size);
    if (out.box.empty())
        return out;
    out.mask = cv::Mat::zeros(out.box.size(), CV_8U);
    // Corners are shifted to the box's origin: with the box at (30,40), corner (35,50) becomes
    // (5,10). Corners outside the box are fine, as the fill is clipped to the mask. The fill
    // expects a convex quad.
    cv::fillConvexPoly(out.mask, points(outer, out.box.tl()).data(), 4, cv::Scalar(255));
    if (inner)
        cv::fillConvexPoly(out.mask, points(*inner, out.box.tl()).data(), 4, cv::Scalar(0));
    return out;
}

bool intersect(const Line& l1, const Line& l2, cv::Point2f& at)
{
    const double det = double(l1.d.x) * l2.d.y - double(l1.d.y) * l2.d.x;
    // For unit directions this is the sine of the angle between the lines; near 0 they are
    // parallel and `at` is left untouched.
    if (std::abs(det) < 1e-6)
        return false;
    const double dx = double(l2.p.x) - l1.p.x;
    const double dy = double(l2.p.y) - l1.p.y;
    // Distance along l1 to the meeting point. From (0,0) towards (1,0), against a vertical line
    // through (5,-3), t is 5 and the point is (5,0).
    const double t = (dx * l2.d.y - dy * l2.d.x) / det;
    at = cv::Point2f(float(l1.p.x + l1.d.x * t), float(l1.p.y + l1.d.y * t));
    return true;
}

bool meetSides(const std::array<Line, 4>& sides, std::array<cv::Point2f, 4>& corners)
{
    bool all = true;
    // The call stands before && so that it still runs after an earlier corner has failed; swapped,
    // the remaining corners would not be computed.
    for (size_t i = 0; i < 4; ++i)
        all = intersect(sides[(i + 3) % 4], sides[i], corners[i]) && all;
    return all;
}

std::array<cv::Point2f, 4> grownQuad(const std::array<cv::Point2f, 4>& q, float by)
{
    const cv::Point2f centre = 0.25f * (q[0] + q[1] + q[2] + q[3]);
    std::array<Line, 4> sides;
    for (int i = 0; i < 4; ++i) {
        const cv::Point2f a = q[i], b = q[(i + 1) % 4];
        cv::Point2f d = b - a;
        // The lower bound avoids a division by zero. A zero-length side keeps a zero direction,
        // which intersect reports as parallel.
        d *= 1.f / std::max(1e-6f, float(cv::norm(d)));
        cv::Point2f n(d.y, -d.x);
        // The normal must point away from the centre, whichever way round the corners run. For the
        // side (0,0) to (10,0) of a square centred at (5,5) it is (0,-1), so growing by 2 moves
        // that side to y = -2.
        if (n.dot(0.5f * (a + b) - centre) < 0)
            n = -n;
        sides[size_t(i)] = Line{a + by * n, d};
    }
    std::array<cv::Point2f, 4> out = q;
    // If any corner cannot be computed, the original quad is returned whole, not a mix of moved
    // and unmoved corners.
    return meetSides(sides, out) ? out : q;
}

} // namespace qxsdk::imaging::detect
