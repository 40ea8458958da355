#include "imaging/SideRefit.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace qxsdk::imaging::detect {
namespace {

// The line through `points` that minimises the Huber loss of their distances from it (1.345 px:
// a point further off, such as a stroke of print touching the edge, counts linearly), by
// iteratively reweighted least squares from the plain least-squares line, until the line turns
// by less than 1e-4 and moves by less than a thousandth of a pixel. (OpenCV's robust line fit,
// at the accuracy of 0.01 asked of it before, was less exact and took a tenth of the detection.)
void huberLine(const std::vector<cv::Point2f>& points, cv::Point2f& p, cv::Point2f& d)
{
    constexpr double kHuber = 1.345;
    std::vector<double> w(points.size(), 1.0);
    for (int iteration = 0; iteration < 30; ++iteration) {
        double sw = 0, sx = 0, sy = 0;
        for (size_t i = 0; i < points.size(); ++i) {
            sw += w[i];
            sx += w[i] * points[i].x;
            sy += w[i] * points[i].y;
        }
        const double cx = sx / sw, cy = sy / sw;
        double xx = 0, xy = 0, yy = 0;
        for (size_t i = 0; i < points.size(); ++i) {
            const double dx = points[i].x - cx, dy = points[i].y - cy;
            xx += w[i] * dx * dx;
            xy += w[i] * dx * dy;
            yy += w[i] * dy * dy;
        }
        const double t = 0.5 * std::atan2(2 * xy, xx - yy);
        const cv::Point2f nextP{float(cx), float(cy)}, nextD{float(std::cos(t)), float(std::sin(t))};
        const bool settled = iteration > 0 && std::abs(nextD.x * d.y - nextD.y * d.x) < 1e-4f
                             && std::abs((nextP.x - p.x) * nextD.y - (nextP.y - p.y) * nextD.x) < 1e-3f;
        p = nextP;
        d = nextD;
        if (settled)
            break;
        for (size_t i = 0; i < points.size(); ++i) {
            const double r = std::abs((points[i].x - cx) * d.y - (points[i].y - cy) * d.x);
            w[i] = r <= kHuber ? 1.0 : kHuber / r;
        }
    }
}

} // namespace

template <typename Field>
bool fitSide(const Field& field, const cv::Point2f& a, const cv::Point2f& b, float reach, Line& out)
{
    const cv::Point2f ab = b - a;
    const float len = std::hypot(ab.x, ab.y);
    if (len < 8)
        return false;
    const cv::Point2f d = ab / len;
    const cv::Point2f n(-d.y, d.x); // into the quad: its corners run clockwise on screen
    const cv::Point2f mid = (a + b) * 0.5f;
    const int r = std::max(2, int(std::ceil(reach)));
    const int width = 2 * r + 1;
    // Steps along the middle 84 % of the side: corners may be torn, curled or covered.
    const float half = 0.42f * len;
    const int steps = std::clamp(int(half), 8, 200);
    std::vector<float> ts(static_cast<size_t>(steps));
    std::vector<float> profiles(size_t(steps) * size_t(width));
    int seen = 0;
    for (int k = 0; k < steps; ++k) {
        const float t = -half + 2 * half * (float(k) + 0.5f) / float(steps);
        ts[size_t(k)] = t;
        const cv::Point2f p = mid + d * t;
        bool ok = true;
        for (int s = -r; s <= r; ++s) {
            const cv::Point2f c = p + n * float(s);
            const float g = field.across(c.x, c.y, n);
            ok = ok && g >= 0;
            profiles[size_t(k * width + s + r)] = std::max(0.f, g);
        }
        seen += ok ? 1 : 0;
    }
    out.straight = -1;
    if (seen < steps / 3)
        return false;
    // A few strong strokes must not outweigh a faint edge seen all along the side.
    constexpr float kCap = 60.f;
    // Lines through a grid of offsets at the two ends of the sampled stretch. Between grid lines
    // each profile takes its strongest value nearby, so that a sharp edge is not missed.
    const int grid = std::min(r, 12);
    const float spacing = float(r) / float(grid);
    const int spread = int(std::ceil(spacing / 2));
    std::vector<float> wide(profiles.size());
    for (int k = 0; k < steps; ++k) {
        for (int s = 0; s < width; ++s) {
            float m = 0;
            for (int j = std::max(0, s - spread); j <= std::min(width - 1, s + spread); ++j)
                m = std::max(m, profiles[size_t(k * width + j)]);
            wide[size_t(k * width + s)] = std::min(kCap, m);
        }
    }
    double bestScore = -1;
    float bestA = 0, bestB = 0;
    for (int i = -grid; i <= grid; ++i) {
        for (int j = -grid; j <= grid; ++j) {
            const float oa = float(i) * spacing, ob = float(j) * spacing;
            double sum = 0;
            for (int k = 0; k < steps; ++k) {
                const float u = (ts[size_t(k)] + half) / (2 * half);
                const int si = cvRound(oa + (ob - oa) * u);
                sum += wide[size_t(k * width + si + r)];
            }
            if (sum > bestScore) {
                bestScore = sum;
                bestA = oa;
                bestB = ob;
            }
        }
    }
    out.straight = 0;
    if (bestScore / steps < 0.25 * kCap)
        return false;
    // Sub-pixel: the strongest point within a grid spacing of the chosen line at each step.
    const int near = spread + 1;
    std::vector<cv::Point2f> points;
    points.reserve(size_t(steps));
    for (int k = 0; k < steps; ++k) {
        const float u = (ts[size_t(k)] + half) / (2 * half);
        const int s0 = cvRound(bestA + (bestB - bestA) * u);
        int bi = 0;
        float bv = 0;
        for (int s = s0 - near; s <= s0 + near; ++s) {
            if (s <= -r || s >= r)
                continue;
            const float v = profiles[size_t(k * width + s + r)];
            if (v > bv) {
                bv = v;
                bi = s;
            }
        }
        if (bv < 0.5f * kCap)
            continue;
        const float lo = profiles[size_t(k * width + bi - 1 + r)];
        const float hi = profiles[size_t(k * width + bi + 1 + r)];
        const float den = lo - 2 * bv + hi;
        const float frac = den < 0 ? std::clamp(0.5f * (lo - hi) / den, -0.5f, 0.5f) : 0.f;
        points.push_back(mid + d * ts[size_t(k)] + n * (float(bi) + frac));
    }
    if (int(points.size()) < std::max(6, steps / 4)) {
        const cv::Point2f pa = mid - d * half + n * bestA, pb = mid + d * half + n * bestB;
        out.p = pa;
        out.d = (pb - pa) / std::hypot(pb.x - pa.x, pb.y - pa.y);
        return true;
    }
    huberLine(points, out.p, out.d);
    int close = 0;
    for (const cv::Point2f& q : points)
        close += std::abs((q.x - out.p.x) * out.d.y - (q.y - out.p.y) * out.d.x) <= 1.5f ? 1 : 0;
    out.straight = float(close) / float(steps);
    return true;
}

template <typename Field>
std::array<cv::Point2f, 4> refineQuad(const Field& field, const std::array<cv::Point2f, 4>& q,
                                      std::initializer_list<float> reaches, float* straightness)
{
    if (straightness)
        *straightness = 0;
    if (shortestSide(q) < 16)
        return q;
    std::array<cv::Point2f, 4> current = q;
    for (const float reach : reaches) {
        std::array<Line, 4> sides;
        for (int i = 0; i < 4; ++i) {
            const cv::Point2f a = current[i], b = current[(i + 1) % 4];
            if (!fitSide(field, a, b, reach, sides[i])) {
                sides[i].p = a;
                sides[i].d = (b - a) / std::hypot(b.x - a.x, b.y - a.y);
            }
        }
        if (straightness) {
            // Sides outside the picture (a sheet cut by the frame) are left out.
            float sum = 0;
            int known = 0;
            for (const Line& l : sides) {
                if (l.straight >= 0) {
                    sum += l.straight;
                    ++known;
                }
            }
            *straightness = known ? sum / float(known) : 0.f;
        }
        std::array<cv::Point2f, 4> next;
        for (int i = 0; i < 4; ++i) {
            // The ends of a side move by the reach at most; a corner slides further along a
            // side only where the two sides meet at a sharp angle.
            if (!intersect(sides[(i + 3) % 4], sides[i], next[i]))
                return current;
            const cv::Point2f moved = next[i] - current[i];
            if (std::hypot(moved.x, moved.y) > 2.0 * reach + 2)
                return current;
        }
        current = next;
    }
    return current;
}

template bool fitSide<EdgeField>(const EdgeField& field, const cv::Point2f& a, const cv::Point2f& b, float reach,
    Line& out);
template bool fitSide<PixelEdges>(const PixelEdges& field, const cv::Point2f& a, const cv::Point2f& b, float reach,
    Line& out);
template std::array<cv::Point2f, 4> refineQuad<EdgeField>(const EdgeField& field, const std::array<cv::Point2f,
    4>& q, std::initializer_list<float> reaches, float* straightness);

} // namespace qxsdk::imaging::detect
