#include "imaging/RectDetector.h"

#include <algorithm>
#include <cmath>
#include <limits>


#include <opencv2/imgproc.hpp>

namespace qxsdk::imaging {
namespace {

using Poly = std::vector<cv::Point2f>;

// Weights of lightness and the two colour axes in every colour distance here: lightness
// changes with shading across a desk, colour much less.
constexpr float kLightWeight = 0.6f;
constexpr float kColourWeight = 1.5f;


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

// What the candidate stage looks at, all on the reduced analysis image.
struct Cues
{
    cv::Mat lab;      // CV_32FC3 Lab of the smoothed picture (empty for grey input)
    cv::Mat gray;     // 8-bit lightness
    cv::Mat support;  // 8-bit: 255 where a strong edge lies within a pixel
};

// Fraction of the samples along the four sides that lie on a strong edge. Samples on the
// picture's own border count half: a sheet cut by the frame has no edge there.
double edgeSupport(const cv::Mat& support, const std::array<cv::Point2f, 4>& q)
{
    double hits = 0;
    int total = 0;
    for (int i = 0; i < 4; ++i) {
        const cv::Point2f a = q[i];
        const cv::Point2f b = q[(i + 1) % 4];
        constexpr int steps = 32;
        for (int s = 1; s < steps; ++s) {
            const float t = float(s) / steps;
            const int x = cvRound(a.x + (b.x - a.x) * t);
            const int y = cvRound(a.y + (b.y - a.y) * t);
            ++total;
            if (x <= 1 || y <= 1 || x >= support.cols - 2 || y >= support.rows - 2)
                hits += 0.5;
            else if (support.at<uchar>(y, x))
                hits += 1;
        }
    }
    return total ? hits / total : 0.0;
}

// Mean colour difference across the sides: inside and outside samples a few pixels from each
// side, in weighted Lab (or grey). A sheet differs from the desk along its whole outline.
double sideContrast(const Cues& cues, const std::array<cv::Point2f, 4>& q)
{
    const cv::Point2f centre = (q[0] + q[1] + q[2] + q[3]) * 0.25f;
    const float gap = std::max(3.f, 0.008f * float(std::max(cues.gray.cols, cues.gray.rows)));
    double sum = 0;
    int n = 0;
    for (int i = 0; i < 4; ++i) {
        const cv::Point2f a = q[i];
        const cv::Point2f b = q[(i + 1) % 4];
        const cv::Point2f ab = b - a;
        const float len = std::hypot(ab.x, ab.y);
        if (len < 1)
            return 0;
        cv::Point2f nrm(-ab.y / len, ab.x / len);
        if ((centre - a).dot(nrm) < 0)
            nrm = -nrm; // towards the inside
        for (int s = 1; s < 16; ++s) {
            const cv::Point2f p = a + ab * (float(s) / 16);
            const cv::Point in = p + nrm * gap;
            const cv::Point out = p - nrm * gap;
            const cv::Rect inside(0, 0, cues.gray.cols, cues.gray.rows);
            if (!inside.contains(in) || !inside.contains(out))
                continue;
            if (!cues.lab.empty()) {
                const cv::Vec3f u = cues.lab.at<cv::Vec3f>(in);
                const cv::Vec3f v = cues.lab.at<cv::Vec3f>(out);
                const double dl = kLightWeight * (u[0] - v[0]), da = kColourWeight * (u[1] - v[1]),
                             db = kColourWeight * (u[2] - v[2]);
                sum += std::sqrt(dl * dl + da * da + db * db);
            } else {
                sum += std::abs(int(cues.gray.at<uchar>(in)) - int(cues.gray.at<uchar>(out)));
            }
            ++n;
        }
    }
    return n >= 8 ? sum / n : 0;
}

struct Candidate
{
    std::array<cv::Point2f, 4> q;
    double area = 0;
    double score = 0;
};

struct CandidateLimits
{
    double minArea = 0;
    double maxArea = 0;
    double minFill = 0; // of the convex hull that the quad keeps
};

// Turns each outline into a quad candidate and scores it by edge support along all four
// sides, contrast across them, how four-sided the shape is and how well it fills the quad.
void collectCandidates(const std::vector<std::vector<cv::Point>>& contours, const Cues& cues,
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
        const double support = edgeSupport(cues.support, c.q);
        if (support < 0.5)
            continue;
        const double contrast = sideContrast(cues, c.q);
        if (contrast < 10)
            continue;
        const double filled = std::min(1.0, std::abs(cv::contourArea(contour)) / quadArea);
        c.score = support * support * std::min(1.0, contrast / 40) * filled * (quadArea / hullArea)
                  * std::pow(quadArea / limits.maxArea, 0.25);
        out.push_back(c);
    }
}

std::vector<std::vector<cv::Point>> outlines(const cv::Mat& binary, int mode)
{
    std::vector<std::vector<cv::Point>> contours;
    cv::findContours(binary, contours, mode, cv::CHAIN_APPROX_SIMPLE);
    return contours;
}

// Bright-region masks: a threshold between the two main levels of the map, then small specks
// removed and text and creases inside the sheet closed.
cv::Mat regionMask(const cv::Mat& map, int closeSize)
{
    cv::Mat blurred, bin;
    cv::GaussianBlur(map, blurred, cv::Size(5, 5), 0);
    cv::threshold(blurred, bin, 0, 255, cv::THRESH_BINARY | cv::THRESH_OTSU);
    cv::morphologyEx(bin, bin, cv::MORPH_OPEN, cv::getStructuringElement(cv::MORPH_RECT, cv::Size(3, 3)));
    cv::morphologyEx(bin, bin, cv::MORPH_CLOSE, cv::getStructuringElement(cv::MORPH_RECT, cv::Size(closeSize, closeSize)));
    return bin;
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

// Three-channel BGR copy of a colour view (empty for grey).
cv::Mat toBgr(const ImageView& view)
{
    cv::Mat bgr;
    switch (view.format) {
    case PixelFormat::Bgrx: cv::cvtColor(view.mat, bgr, cv::COLOR_BGRA2BGR); break;
    case PixelFormat::Bgr: bgr = view.mat; break;
    case PixelFormat::Rgb: cv::cvtColor(view.mat, bgr, cv::COLOR_RGB2BGR); break;
    case PixelFormat::Gray:
    case PixelFormat::Unspecified: break;
    }
    return bgr;
}

// Gradient magnitude of the strongest Lab channel at each pixel, weighted as above.
cv::Mat colourGradient(const cv::Mat& lab)
{
    std::vector<cv::Mat> ch;
    cv::split(lab, ch);
    cv::Mat best;
    for (int k = 0; k < 3; ++k) {
        cv::Mat gx, gy, m;
        cv::Sobel(ch[size_t(k)], gx, CV_32F, 1, 0);
        cv::Sobel(ch[size_t(k)], gy, CV_32F, 0, 1);
        cv::magnitude(gx, gy, m);
        m *= k == 0 ? 1.0 : 2.0; // colour edges count double
        best = best.empty() ? m : cv::max(best, m);
    }
    return best;
}

// How far each pixel's colour lies from the colours along the picture's border, which is
// mostly desk: a sheet stands out in colour or lightness even where its edge is soft. Text,
// grain and speckle are smoothed away first; being darker than the desk (a shadow) does not
// count. 8-bit, 0 = a desk colour.
cv::Mat distanceFromBorder(const cv::Mat& bgr)
{
    cv::Mat smooth, lab;
    cv::medianBlur(bgr, smooth, 5);
    cv::cvtColor(smooth, lab, cv::COLOR_BGR2Lab);
    lab.convertTo(lab, CV_32FC3);
    const int h = lab.rows, w = lab.cols;
    const int band = std::max(2, int(0.05 * std::min(w, h)));
    std::vector<cv::Vec3f> samples;
    for (int y = 0; y < h; y += 2) {
        const bool edgeRow = y < band || y >= h - band;
        for (int x = 0; x < w; x += 2) {
            if (!edgeRow && x >= band && x < w - band)
                x = w - band;
            samples.push_back(lab.at<cv::Vec3f>(y, x));
        }
    }
    constexpr int clusters = 5;
    if (int(samples.size()) < clusters * 4)
        return cv::Mat::zeros(h, w, CV_8U);
    cv::Mat samplesMat(int(samples.size()), 3, CV_32F, samples.data());
    cv::Mat labels, centres;
    // k-means seeds from the thread's generator: a fixed seed keeps the result repeatable.
    cv::RNG& rng = cv::theRNG();
    const uint64 savedState = rng.state;
    rng.state = 0x5eed5eedull;
    cv::kmeans(samplesMat, clusters, labels, cv::TermCriteria(cv::TermCriteria::EPS | cv::TermCriteria::COUNT, 20, 1.0), 2,
               cv::KMEANS_PP_CENTERS, centres);
    rng.state = savedState;
    cv::Mat out(h, w, CV_8U);
    for (int y = 0; y < h; ++y) {
        const cv::Vec3f* row = lab.ptr<cv::Vec3f>(y);
        uchar* o = out.ptr<uchar>(y);
        for (int x = 0; x < w; ++x) {
            float best = std::numeric_limits<float>::max();
            for (int c = 0; c < clusters; ++c) {
                const float* cc = centres.ptr<float>(c);
                const float d0 = std::max(0.f, row[x][0] - cc[0]) * kLightWeight;
                const float d1 = (row[x][1] - cc[1]) * kColourWeight;
                const float d2 = (row[x][2] - cc[2]) * kColourWeight;
                best = std::min(best, d0 * d0 + d1 * d1 + d2 * d2);
            }
            o[x] = cv::saturate_cast<uchar>(4.f * std::sqrt(best));
        }
    }
    return out;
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
    const double imageArea = double(small.cols) * small.rows;
    CandidateLimits limits;
    limits.minArea = std::max(64.0, imageArea * std::clamp(options.minAreaRatio, 0.0, 1.0));
    limits.maxArea = imageArea * std::clamp(options.maxAreaRatio, 0.0, 1.0);
    limits.minFill = std::clamp(1.0 - 4.0 * options.quadTolerance, 0.5, 0.99);
    const int blurKernel = std::clamp(options.blurKernel, 1, 31) | 1;
    const cv::Mat kernel3 = cv::getStructuringElement(cv::MORPH_RECT, cv::Size(3, 3));

    Cues cues;
    cues.gray = toGray(smallView);
    const cv::Mat bgr = toBgr(smallView);
    std::vector<cv::Mat> maps{cues.gray};
    cv::Mat gradient;
    if (!bgr.empty()) {
        // Paper is bright in every channel: the darkest channel separates it from coloured desks.
        cv::Mat minC;
        std::vector<cv::Mat> ch;
        cv::split(bgr, ch);
        cv::min(ch[0], ch[1], minC);
        cv::min(minC, ch[2], minC);
        maps.push_back(minC);
        cv::Mat smooth;
        cv::GaussianBlur(bgr, smooth, cv::Size(3, 3), 0);
        cv::cvtColor(smooth, cues.lab, cv::COLOR_BGR2Lab);
        cues.lab.convertTo(cues.lab, CV_32FC3);
        gradient = colourGradient(cues.lab);
    } else {
        cv::Mat smooth, gx, gy;
        cv::GaussianBlur(cues.gray, smooth, cv::Size(3, 3), 0);
        cv::Sobel(smooth, gx, CV_32F, 1, 0);
        cv::Sobel(smooth, gy, CV_32F, 0, 1);
        cv::magnitude(gx, gy, gradient);
    }
    cv::threshold(gradient, cues.support, 40, 255, cv::THRESH_BINARY);
    cues.support.convertTo(cues.support, CV_8U);
    cv::dilate(cues.support, cues.support, cv::getStructuringElement(cv::MORPH_RECT, cv::Size(5, 5)));

    std::vector<Candidate> candidates;
    // Outlines of edges: sharp sheets on any desk.
    for (const cv::Mat& m : maps) {
        cv::Mat b, e;
        cv::GaussianBlur(m, b, cv::Size(blurKernel, blurKernel), 0);
        cv::Canny(b, e, options.cannyLow, options.cannyHigh);
        cv::dilate(e, e, kernel3);
        collectCandidates(outlines(e, cv::RETR_LIST), cues, limits, candidates);
    }
    // Regions: a sheet brighter than the desk, or of another colour, even where its edge is soft.
    if (!bgr.empty())
        maps.push_back(distanceFromBorder(bgr));
    const int closeSize = std::max(5, (std::max(small.cols, small.rows) / 80) | 1);
    for (const cv::Mat& m : maps)
        collectCandidates(outlines(regionMask(m, closeSize), cv::RETR_EXTERNAL), cues, limits, candidates);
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
        c.score *= 0.5 + meanInside(cues.gray, c.q) / 255.0;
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
