/*
 * Moves the corners of a quad that has already been found closer to the sheet's real ones, by
 * refitting side ends, shifting sides inwards past a blurred edge, or looking for paper colour
 * near each corner. Each function takes a quad and returns an adjusted copy, keeping the old
 * corner or side where the picture gives too little evidence. Side i runs from corner i to corner
 * i + 1, so corner i lies where side i - 1 meets side i. The inward normals rely on the corners
 * running clockwise as seen on screen.
 */
#include "imaging/CornerRefinement.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <limits>
#include <utility>
#include <vector>

#include "imaging/QuadGeometry.h"
#include "imaging/SideRefit.h"

namespace qxsdk::imaging::detect {

// Fits the first and last part of each side separately, `stretch` being the share of its length
// used, so that on a bent side a corner follows the nearby edge and not the side's average
// direction.
template <typename Field>
std::array<cv::Point2f, 4> refineCorners(const Field& field, const std::array<cv::Point2f, 4>& q, float reach,
                                         float stretch)
{
    constexpr float kMinStraight = 0.5f;
    if (shortestSide(q) * stretch < 16)
        return q;
    std::array<Line, 4> heads, tails;
    for (int i = 0; i < 4; ++i) {
        const cv::Point2f a = q[i], b = q[(i + 1) % 4];
        const cv::Point2f ab = b - a;
        const Line whole{a, ab / std::hypot(ab.x, ab.y), 1.f};
        // A failed or ragged fit falls back to the straight line between the old corners, so the
        // corner can still be computed from its other side.
        if (!fitSide(field, a, a + ab * stretch, reach, heads[i]) || heads[i].straight < kMinStraight)
            heads[i] = whole;
        if (!fitSide(field, b - ab * stretch, b, reach, tails[i]) || tails[i].straight < kMinStraight)
            tails[i] = whole;
    }
    std::array<cv::Point2f, 4> out = q;
    for (int i = 0; i < 4; ++i) {
        cv::Point2f at;
        // Corner i is where the end of the side before it meets the start of its own side.
        if (!intersect(tails[(i + 3) % 4], heads[i], at))
            continue;
        const cv::Point2f moved = at - q[i];
        // Nearly parallel lines can meet far away, so longer moves are dropped: with a reach of 5
        // the corner may move at most 12 pixels.
        if (std::hypot(moved.x, moved.y) <= 2.0 * reach + 2)
            out[i] = at;
    }
    return out;
}

// Follows the edge strength inwards from each side to where it has faded to a quarter of its peak,
// and shifts the side there by the median distance found.
std::array<cv::Point2f, 4> sidesPastTheirBlur(const PixelEdges& pixels, const std::array<cv::Point2f, 4>& q, float limit)
{
    constexpr int kLook = 8; // how far inwards an edge's blur is followed, in pixels
    if (shortestSide(q) < 8 * kLook)
        return q;
    std::array<Line, 4> sides;
    for (int i = 0; i < 4; ++i) {
        const cv::Point2f a = q[i], b = q[(i + 1) % 4];
        const cv::Point2f ab = b - a;
        const float len = std::hypot(ab.x, ab.y);
        const cv::Point2f n(-ab.y / len, ab.x / len);
        sides[size_t(i)] = Line{a, ab / len};
        // About one sample every two pixels over the middle 80% of the side, leaving out the
        // corners: a side of 300 pixels gets 120.
        const int steps = std::clamp(int(0.8f * len / 2), 8, 200);
        std::vector<float> peaks, ends;
        for (int k = 0; k < steps; ++k) {
            const cv::Point2f p = a + ab * (0.1f + 0.8f * (float(k) + 0.5f) / float(steps));
            // Holds offsets -2 to kLook + 1 along the normal, stored at index s + 2.
            float g[kLook + 4];
            bool inside = true;
            for (int s = -2; s <= kLook + 1 && inside; ++s) {
                g[s + 2] = pixels.across(p.x + n.x * float(s), p.y + n.y * float(s), n);
                // A negative reading discards the whole step, as its profile would have a hole.
                inside = g[s + 2] >= 0;
            }
            if (!inside)
                continue;
            // The edge's peak within a pixel and a half of the side.
            int top = 0;
            for (int s = -1; s <= 1; ++s)
                top = g[s + 2] > g[top + 2] ? s : top;
            const float peak = g[top + 2];
            if (peak <= 0)
                continue;
            for (int s = top + 1; s <= kLook + 1; ++s) {
                if (g[s + 2] < 0.25f * peak) {
                    const float before = g[s + 1], after = g[s + 2];
                    // Interpolates between the two pixels around the crossing. With a peak of 40
                    // the threshold is 10; readings of 16 at offset 3 and 8 at offset 4 give 3 + 6
                    // / 8 = 3.75. A profile that never drops that low adds nothing.
                    ends.push_back(float(s - 1) + (before - 0.25f * peak) / std::max(1e-3f, before - after));
                    peaks.push_back(peak);
                    break;
                }
            }
        }
        // Too few usable steps leave the side where it was; the same test is repeated after weak
        // steps are removed.
        if (int(ends.size()) < steps / 3)
            continue;
        // Only steps whose edge is about as strong as the side's: text or grain does not count.
        std::vector<float> sorted = peaks;
        std::nth_element(sorted.begin(), sorted.begin() + long(sorted.size() / 2), sorted.end());
        const float typical = sorted[sorted.size() / 2];
        std::vector<float> kept;
        for (size_t k = 0; k < ends.size(); ++k)
            if (peaks[k] >= 0.5f * typical)
                kept.push_back(ends[k]);
        if (int(kept.size()) < steps / 3)
            continue;
        const auto middle = kept.begin() + long(kept.size() / 2);
        std::nth_element(kept.begin(), middle, kept.end());
        // The clamp means a side only ever moves inwards, and by no more than `limit`.
        sides[size_t(i)].p += n * std::clamp(*middle, 0.f, limit);
    }
    // The corners where the moved sides meet.
    std::array<cv::Point2f, 4> out = q;
    meetSides(sides, out);
    return out;
}

// Sorts the pixels around each corner into paper and desk by the nearer of two sampled colours,
// then moves the corner to the closest spot that is mostly paper. This suits rounded or folded
// corners, where the sides meet beyond the sheet.
std::array<cv::Point2f, 4> cornersOnThePaper(const PixelEdges& pixels, const std::array<cv::Point2f, 4>& q, float reach)
{
    constexpr float kMinContrast = 8.f; // between the paper's and the desk's colours
    constexpr float kSharp = 3.f;       // pixels from a sharp corner to its paper
    const int r = int(std::ceil(reach));
    const cv::Rect picture(0, 0, pixels.mat.cols, pixels.mat.rows);
    const auto distance = [](const float a[3], const float b[3]) {
        // The pixels' colour axes are not halved.
        return colourDistance(a[0] - b[0], 0.5f * (a[1] - b[1]), 0.5f * (a[2] - b[2]));
    };
    // Per-channel medians of the colours at c + (a u1 + b u2) * reach for the offsets (a, b).
    const auto coloursAt = [&](const cv::Point2f& c, const cv::Point2f& u1, const cv::Point2f& u2,
                               std::initializer_list<std::pair<float, float>> offsets, float out[3]) {
        std::vector<float> channels[3];
        for (const auto& [a, b] : offsets) {
            const cv::Point2f p = c + (u1 * a + u2 * b) * reach;
            const cv::Point at(cvRound(p.x), cvRound(p.y));
            if (!picture.contains(at))
                continue;
            float v[3];
            pixels.values(at.x, at.y, v);
            for (int k = 0; k < 3; ++k)
                channels[k].push_back(v[k]);
        }
        // Near the picture's border many samples fall outside; fewer than three are too few for a
        // median.
        if (channels[0].size() < 3)
            return false;
        for (auto& values : channels) {
            std::nth_element(values.begin(), values.begin() + long(values.size() / 2), values.end());
            *out++ = values[values.size() / 2];
        }
        return true;
    };
    std::array<cv::Point2f, 4> out = q;
    std::vector<uchar> paperAt(size_t((2 * r + 1) * (2 * r + 1)));
    for (size_t i = 0; i < 4; ++i) {
        const cv::Point2f c = q[i];
        const cv::Point ci(cvRound(c.x), cvRound(c.y));
        if (!picture.contains(ci))
            continue;
        cv::Point2f u1 = q[(i + 3) % 4] - c, u2 = q[(i + 1) % 4] - c;
        const float l1 = std::hypot(u1.x, u1.y), l2 = std::hypot(u2.x, u2.y);
        // Colours are sampled up to two reaches along the sides, so short sides are skipped;
        // otherwise samples could come close to the next corner.
        if (l1 < 4 * reach || l2 < 4 * reach)
            continue;
        u1 *= 1.f / l1;
        u2 *= 1.f / l2;
        float paper[3], desk[3];
        // u1 and u2 point along the two sides away from the corner, so offsets that are both
        // positive lie inside the quad and the second list lies outside. For a corner at (100,
        // 100) with u1 down, u2 to the right and a reach of 10, {1, 2} samples (120, 110) and {-1,
        // -1} samples (90, 90).
        if (!coloursAt(c, u1, u2, {{1, 1}, {1.5f, 1}, {1, 1.5f}, {2, 1}, {1, 2}, {1.5f, 1.5f}, {2, 2}, {2, 1.5f}, {1.5f, 2}},
                       paper)
            || !coloursAt(c, u1, u2,
                          {{-1, -1}, {-0.5f, -0.5f}, {-1, 0}, {0, -1}, {-1, 0.5f}, {0.5f, -1}, {-0.7f, -0.2f},
                           {-0.2f, -0.7f}},
                          desk)
            || distance(paper, desk) < kMinContrast)
            continue;
        const int w = 2 * r + 1;
        for (int dy = -r; dy <= r; ++dy) {
            for (int dx = -r; dx <= r; ++dx) {
                const cv::Point p = ci + cv::Point(dx, dy);
                uchar& isPaper = paperAt[size_t((dy + r) * w + dx + r)];
                // The buffer is shared by all four corners, so pixels outside the picture must be
                // reset to desk here.
                isPaper = 0;
                if (!picture.contains(p))
                    continue;
                float v[3];
                pixels.values(p.x, p.y, v);
                isPaper = distance(v, paper) < distance(v, desk) ? 1 : 0;
            }
        }
        float nearest = std::numeric_limits<float>::max();
        cv::Point2f at = c;
        // Stops one pixel short of the window's rim so that the 3x3 neighbourhood stays within
        // paperAt.
        for (int dy = -r + 1; dy < r; ++dy) {
            for (int dx = -r + 1; dx < r; ++dx) {
                const cv::Point2f p(float(ci.x + dx), float(ci.y + dy));
                const float d = std::hypot(p.x - c.x, p.y - c.y);
                // The dot product keeps only points on the quad's side of the corner.
                if (d >= nearest || (p - c).dot(u1 + u2) < 0)
                    continue;
                int around = 0;
                for (int j = -1; j <= 1; ++j)
                    for (int k = -1; k <= 1; ++k)
                        around += paperAt[size_t((dy + j + r) * w + dx + k + r)];
                // Five of nine must be paper, which ignores lone specks. A pixel on a straight
                // edge has six, but the tip of a square corner only four, so even a sharp corner
                // finds its paper slightly inside.
                if (around >= 5) {
                    nearest = d;
                    at = p;
                }
            }
        }
        // A distance of up to kSharp is normal for a sharp corner, which stays put. The upper
        // limit also rejects the window's far diagonals and the case where no paper was found.
        if (nearest > kSharp && nearest <= reach)
            out[i] = at;
    }
    return out;
}

// The template's body is visible only here, so other code can link against just these two field
// types.
template std::array<cv::Point2f, 4> refineCorners<EdgeField>(const EdgeField& field, const std::array<cv::Point2f,
    4>& q, float reach, float stretch);
template std::array<cv::Point2f, 4> refineCorners<PixelEdges>(const PixelEdges& field, const std::array<cv::Point2f,
    4>& q, float reach, float stretch);

} // namespace qxsdk::imaging::detect
