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

// Weighted distance between two colours from their differences in lightness and on the two
// colour axes, each axis at the scale of opponentColours (halved).
float colourDistance(float light, float colour1, float colour2)
{
    const float dl = kLightWeight * light, d1 = kColourWeight * colour1, d2 = kColourWeight * colour2;
    return std::sqrt(dl * dl + d1 * d1 + d2 * d2);
}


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

// Lightness and two opponent colour axes, red against green and yellow against blue, 8-bit;
// the colour axes are halved and centred on 128, which makes their steps about as large as
// those of Lab's colour axes, at a fraction of the cost.
cv::Mat opponentColours(const cv::Mat& bgr)
{
    const cv::Matx34f m(0.114f, 0.587f, 0.299f, 0.f,   // lightness
                        0.f, -0.5f, 0.5f, 128.f,       // red - green
                        -0.5f, 0.25f, 0.25f, 128.f);   // yellow - blue
    cv::Mat out;
    cv::transform(bgr, out, m);
    return out;
}

// Edge strength across a direction, measured the same way at both resolutions: the rise of
// lightness towards the sheet, or a step in colour either way. A sheet's edge is a rise in
// lightness towards the paper on a dark desk and a step in colour on a pale one; the dark rim
// of a shadow beside the sheet falls towards the paper and counts less by as much.
float strengthAcross(float lightX, float lightY, float colourX, float colourY, const cv::Point2f& n)
{
    const float light = lightX * n.x + lightY * n.y;
    const float colour = std::abs(colourX * n.x + colourY * n.y) + std::min(0.f, light);
    return std::max({0.f, light, colour});
}

// Derivatives of the work image: of lightness, and of the colour axis (weighted as above)
// whose gradient is strongest at each pixel.
struct EdgeField
{
    cv::Mat lx, ly, cx, cy; // CV_16S Sobel; the colour maps are empty for grey pictures

    // Whether a strong edge at pixel (x, y) runs along the direction with unit normal n, in
    // lightness or colour (either way across).
    bool edgeAlong(int x, int y, const cv::Point2f& n, float minStrength) const
    {
        if (x < 0 || y < 0 || x >= lx.cols || y >= lx.rows)
            return false;
        const auto along = [&](const cv::Mat& mx, const cv::Mat& my) {
            const float gx = mx.at<short>(y, x), gy = my.at<short>(y, x);
            const float m2 = gx * gx + gy * gy;
            const float p = gx * n.x + gy * n.y;
            // Within about 25 degrees of the normal.
            return m2 >= minStrength * minStrength && p * p >= 0.82f * m2;
        };
        return along(lx, ly) || (!cx.empty() && along(cx, cy));
    }

    // Edge strength across the direction with unit normal n (pointing into the sheet) at
    // (x, y), bilinear; -1 outside the maps.
    float across(float x, float y, const cv::Point2f& n) const
    {
        if (!(x >= 0 && y >= 0 && x < float(lx.cols - 1) && y < float(lx.rows - 1)))
            return -1.f;
        const int xi = int(x), yi = int(y);
        const float fx = x - float(xi), fy = y - float(yi);
        const auto at = [&](const cv::Mat& m) {
            const short* r0 = m.ptr<short>(yi) + xi;
            const short* r1 = m.ptr<short>(yi + 1) + xi;
            return (r0[0] * (1 - fx) + r0[1] * fx) * (1 - fy) + (r1[0] * (1 - fx) + r1[1] * fx) * fy;
        };
        if (cx.empty())
            return strengthAcross(at(lx), at(ly), 0.f, 0.f, n);
        return strengthAcross(at(lx), at(ly), at(cx), at(cy), n);
    }
};

// `colours`: opponentColours of the smoothed work image, or empty; `gray`: its lightness.
EdgeField edgeField(const cv::Mat& colours, const cv::Mat& gray)
{
    EdgeField f;
    if (colours.empty()) {
        cv::Mat smooth;
        cv::GaussianBlur(gray, smooth, cv::Size(3, 3), 0);
        cv::Sobel(smooth, f.lx, CV_16S, 1, 0);
        cv::Sobel(smooth, f.ly, CV_16S, 0, 1);
        return f;
    }
    std::vector<cv::Mat> ch;
    cv::split(colours, ch);
    cv::Sobel(ch[0], f.lx, CV_16S, 1, 0);
    cv::Sobel(ch[0], f.ly, CV_16S, 0, 1);
    cv::Mat ax, ay;
    // Colour steps count double (the colour weight over the lightness weight, rounded).
    cv::Sobel(ch[1], ax, CV_16S, 1, 0, 3, 2);
    cv::Sobel(ch[1], ay, CV_16S, 0, 1, 3, 2);
    cv::Sobel(ch[2], f.cx, CV_16S, 1, 0, 3, 2);
    cv::Sobel(ch[2], f.cy, CV_16S, 0, 1, 3, 2);
    for (int y = 0; y < colours.rows; ++y) {
        const short* px = ax.ptr<short>(y);
        const short* py = ay.ptr<short>(y);
        short* ox = f.cx.ptr<short>(y);
        short* oy = f.cy.ptr<short>(y);
        for (int x = 0; x < colours.cols; ++x) {
            if (int(px[x]) * px[x] + int(py[x]) * py[x] > int(ox[x]) * ox[x] + int(oy[x]) * oy[x]) {
                ox[x] = px[x];
                oy[x] = py[x];
            }
        }
    }
    return f;
}

// The same measure read straight from the full-resolution picture, for the few thousand points
// that the last fitting pass looks at (maps of the whole picture would cost more than the
// search). Colour is taken on two opponent axes of the pixel values, red against green and
// yellow against blue, as in opponentColours but at full scale.
struct PixelEdges
{
    const cv::Mat& mat;
    PixelFormat format;

    // Lightness and the two colour axes of pixel (x, y), which must lie inside.
    void values(int x, int y, float v[3]) const
    {
        if (format == PixelFormat::Gray || format == PixelFormat::Unspecified || mat.channels() == 1) {
            v[0] = mat.at<uchar>(y, x);
            v[1] = v[2] = 0;
            return;
        }
        const uchar* p = mat.ptr<uchar>(y) + x * mat.channels();
        const float r = format == PixelFormat::Rgb ? p[0] : p[2];
        const float g = p[1];
        const float b = format == PixelFormat::Rgb ? p[2] : p[0];
        v[0] = 0.299f * r + 0.587f * g + 0.114f * b;
        v[1] = r - g;
        v[2] = 0.5f * (r + g) - b;
    }

    float across(float x, float y, const cv::Point2f& n) const
    {
        if (!(x >= 1 && y >= 1 && x < float(mat.cols - 2) && y < float(mat.rows - 2)))
            return -1.f;
        const int xi = int(x), yi = int(y);
        const float fx = x - float(xi), fy = y - float(yi);
        // Values of the 4 x 4 pixels around, then Sobel derivatives of the middle 2 x 2.
        float v[4][4][3];
        for (int j = 0; j < 4; ++j)
            for (int i = 0; i < 4; ++i)
                values(xi - 1 + i, yi - 1 + j, v[j][i]);
        float d[6] = {0, 0, 0, 0, 0, 0}; // light x, y; colour x, y (bilinear)
        for (int j = 1; j <= 2; ++j) {
            for (int i = 1; i <= 2; ++i) {
                const float w = (i == 1 ? 1 - fx : fx) * (j == 1 ? 1 - fy : fy);
                float best = -1, bx = 0, by = 0;
                for (int c = 0; c < 3; ++c) {
                    const float gx = (v[j - 1][i + 1][c] + 2 * v[j][i + 1][c] + v[j + 1][i + 1][c])
                                     - (v[j - 1][i - 1][c] + 2 * v[j][i - 1][c] + v[j + 1][i - 1][c]);
                    const float gy = (v[j + 1][i - 1][c] + 2 * v[j + 1][i][c] + v[j + 1][i + 1][c])
                                     - (v[j - 1][i - 1][c] + 2 * v[j - 1][i][c] + v[j - 1][i + 1][c]);
                    if (c == 0) {
                        d[0] += w * gx;
                        d[1] += w * gy;
                    } else if (gx * gx + gy * gy > best) {
                        best = gx * gx + gy * gy;
                        bx = gx;
                        by = gy;
                    }
                }
                d[2] += w * bx;
                d[3] += w * by;
            }
        }
        return strengthAcross(d[0], d[1], d[2], d[3], n);
    }
};

// What the candidate stage looks at, all on the reduced analysis image.
struct Cues
{
    cv::Mat colours;  // opponentColours of the smoothed picture (empty for grey input)
    cv::Mat gray;     // 8-bit lightness
    EdgeField edges;
};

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

// How far the sides' edges run on past the corners (0-1): a sheet's edges end at its corners,
// a grid's lines (tiles, a plaid, a window) run on.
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

struct Candidate
{
    std::array<cv::Point2f, 4> q;
    double area = 0;
    double shape = 1; // how four-sided the outline is and how well it fills its quad
    double score = 0;
};

struct CandidateLimits
{
    double minArea = 0;
    double maxArea = 0;
    double minFill = 0; // of the convex hull that the quad keeps
};

// How much a quad looks like a sheet on the desk: edge support along all four sides, contrast
// across them, and size. 0 when it does not.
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

// Turns each outline into a quad candidate and scores it by edge support along all four
// sides, contrast across them, how four-sided the shape is and how well it fills the quad.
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

// Keeps the first of each group of candidates that overlap by more than `maxOverlap`, at most
// `limit` of them (the list is sorted best first).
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

// The bounding box of `outer` on a picture of `size`, and a mask over it of the pixels inside
// `outer` and, when given, outside `inner`. An empty box when `outer` lies off the picture.
struct QuadPixels
{
    cv::Rect box;
    cv::Mat mask;
};

QuadPixels quadPixels(const cv::Size& size, const std::array<cv::Point2f, 4>& outer,
                      const std::array<cv::Point2f, 4>* inner = nullptr)
{
    const auto points = [](const std::array<cv::Point2f, 4>& q, const cv::Point& origin) {
        std::array<cv::Point, 4> pts;
        for (size_t i = 0; i < 4; ++i)
            pts[i] = cv::Point(cvRound(q[i].x), cvRound(q[i].y)) - origin;
        return pts;
    };
    const std::array<cv::Point, 4> all = points(outer, {});
    QuadPixels out;
    out.box = cv::boundingRect(std::vector<cv::Point>(all.begin(), all.end())) & cv::Rect(cv::Point(), size);
    if (out.box.empty())
        return out;
    out.mask = cv::Mat::zeros(out.box.size(), CV_8U);
    cv::fillConvexPoly(out.mask, points(outer, out.box.tl()).data(), 4, cv::Scalar(255));
    if (inner)
        cv::fillConvexPoly(out.mask, points(*inner, out.box.tl()).data(), 4, cv::Scalar(0));
    return out;
}

double meanInside(const cv::Mat& gray, const std::array<cv::Point2f, 4>& q)
{
    const QuadPixels inside = quadPixels(gray.size(), q);
    return inside.box.empty() ? 0 : cv::mean(gray(inside.box), inside.mask)[0];
}

struct Line
{
    cv::Point2f p, d; // a point and the unit direction
    // Share of the side along which its edge follows the line to within a pixel and a half;
    // below 0 when the side runs outside the picture.
    float straight = -1;
};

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

// Finds the edge along one side: of all lines whose ends lie within `reach` pixels of the
// side's, the one along which the edge is strongest over most of the side's length; then fits
// a line to the strongest edge point near it at each step along the side, to a fraction of a
// pixel. Text, grain or a hand cross such a line only in places. False when no edge runs along
// the side.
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

bool intersect(const Line& l1, const Line& l2, cv::Point2f& at)
{
    const double det = double(l1.d.x) * l2.d.y - double(l1.d.y) * l2.d.x;
    if (std::abs(det) < 1e-6)
        return false;
    const double dx = double(l2.p.x) - l1.p.x;
    const double dy = double(l2.p.y) - l1.p.y;
    const double t = (dx * l2.d.y - dy * l2.d.x) / det;
    at = cv::Point2f(float(l1.p.x + l1.d.x * t), float(l1.p.y + l1.d.y * t));
    return true;
}

// Corner i where side i-1 meets side i; a corner whose sides run parallel is left as it was.
// False when any is.
bool meetSides(const std::array<Line, 4>& sides, std::array<cv::Point2f, 4>& corners)
{
    bool all = true;
    for (size_t i = 0; i < 4; ++i)
        all = intersect(sides[(i + 3) % 4], sides[i], corners[i]) && all;
    return all;
}

// Sub-pixel corners of a quad found on the work image: each side is moved onto the edge found
// along it, first searching widely (a side found on the work image may be bent towards a
// corner hidden under a hand or cut off), then closely; the corners are where neighbouring
// sides meet. A side without a clear edge keeps its place.
double shortestSide(const std::array<cv::Point2f, 4>& q)
{
    double shortest = std::numeric_limits<double>::max();
    for (int i = 0; i < 4; ++i) {
        const cv::Point2f e = q[(i + 1) % 4] - q[i];
        shortest = std::min(shortest, double(std::hypot(e.x, e.y)));
    }
    return shortest;
}

template <typename Field>
std::array<cv::Point2f, 4> refineQuad(const Field& field, const std::array<cv::Point2f, 4>& q,
                                      std::initializer_list<float> reaches, float* straightness = nullptr)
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

// Corners where the ends of neighbouring sides meet. A bent or curled sheet's sides are not
// quite straight, so a line through a whole side passes beside its corners: near each corner a
// line is fitted to the edge along the stretch of each side next to it (`stretch`: its share of
// the side), its ends moving up to `reach`. A stretch without a clear straight edge (a torn end,
// a hand) keeps the whole side's line.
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
        if (!fitSide(field, a, a + ab * stretch, reach, heads[i]) || heads[i].straight < kMinStraight)
            heads[i] = whole;
        if (!fitSide(field, b - ab * stretch, b, reach, tails[i]) || tails[i].straight < kMinStraight)
            tails[i] = whole;
    }
    std::array<cv::Point2f, 4> out = q;
    for (int i = 0; i < 4; ++i) {
        cv::Point2f at;
        if (!intersect(tails[(i + 3) % 4], heads[i], at))
            continue;
        const cv::Point2f moved = at - q[i];
        if (std::hypot(moved.x, moved.y) <= 2.0 * reach + 2)
            out[i] = at;
    }
    return out;
}

// Moves each side of a found sheet inwards past the blur of its edge. A side found at the
// middle of its edge leaves the outer half of the blurred step, desk-coloured, along the border
// of a scan; the side goes to where the edge has faded to a quarter of its strength on the
// paper's side (the median over the side, from the steps that see the edge right at the side:
// a bowed or torn stretch that leaves the line does not count). A side moves by `limit` at most.
template <typename Pixels>
std::array<cv::Point2f, 4> sidesPastTheirBlur(const Pixels& pixels, const std::array<cv::Point2f, 4>& q, float limit)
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
        const int steps = std::clamp(int(0.8f * len / 2), 8, 200);
        std::vector<float> peaks, ends;
        for (int k = 0; k < steps; ++k) {
            const cv::Point2f p = a + ab * (0.1f + 0.8f * (float(k) + 0.5f) / float(steps));
            float g[kLook + 4];
            bool inside = true;
            for (int s = -2; s <= kLook + 1 && inside; ++s) {
                g[s + 2] = pixels.across(p.x + n.x * float(s), p.y + n.y * float(s), n);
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
                    ends.push_back(float(s - 1) + (before - 0.25f * peak) / std::max(1e-3f, before - after));
                    peaks.push_back(peak);
                    break;
                }
            }
        }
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
        sides[size_t(i)].p += n * std::clamp(*middle, 0.f, limit);
    }
    // The corners where the moved sides meet.
    std::array<cv::Point2f, 4> out = q;
    meetSides(sides, out);
    return out;
}

// Where a corner is torn, rounded or curled away, the point where the sides' lines meet lies on
// the desk beside the paper; a person puts the corner on the paper, at its nearest point. The
// paper's and the desk's colours are read near each corner, a few points inside the sheet and a
// few beyond its corner; a corner that lies clearly on the desk (no paper within 3 pixels, more
// than a sharp corner's blur) moves to the nearest pixel within `reach`, on the sheet's side of
// it, that is mostly surrounded by pixels closer to the paper's colour than to the desk's. A
// sharp corner lies on the paper's edge and stays; so does a corner outside the picture, or one
// whose paper hardly differs from the desk.
template <typename Pixels>
std::array<cv::Point2f, 4> cornersOnThePaper(const Pixels& pixels, const std::array<cv::Point2f, 4>& q, float reach)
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
        if (l1 < 4 * reach || l2 < 4 * reach)
            continue;
        u1 *= 1.f / l1;
        u2 *= 1.f / l2;
        float paper[3], desk[3];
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
        for (int dy = -r + 1; dy < r; ++dy) {
            for (int dx = -r + 1; dx < r; ++dx) {
                const cv::Point2f p(float(ci.x + dx), float(ci.y + dy));
                const float d = std::hypot(p.x - c.x, p.y - c.y);
                if (d >= nearest || (p - c).dot(u1 + u2) < 0)
                    continue;
                int around = 0;
                for (int j = -1; j <= 1; ++j)
                    for (int k = -1; k <= 1; ++k)
                        around += paperAt[size_t((dy + j + r) * w + dx + k + r)];
                if (around >= 5) {
                    nearest = d;
                    at = p;
                }
            }
        }
        if (nearest > kSharp && nearest <= reach)
            out[i] = at;
    }
    return out;
}

// Median grey level inside `outer` and, when given, outside `inner`.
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

// The quad with each side moved outwards by `by` pixels.
std::array<cv::Point2f, 4> grownQuad(const std::array<cv::Point2f, 4>& q, float by)
{
    const cv::Point2f centre = 0.25f * (q[0] + q[1] + q[2] + q[3]);
    std::array<Line, 4> sides;
    for (int i = 0; i < 4; ++i) {
        const cv::Point2f a = q[i], b = q[(i + 1) % 4];
        cv::Point2f d = b - a;
        d *= 1.f / std::max(1e-6f, float(cv::norm(d)));
        cv::Point2f n(d.y, -d.x);
        if (n.dot(0.5f * (a + b) - centre) < 0)
            n = -n;
        sides[size_t(i)] = Line{a + by * n, d};
    }
    std::array<cv::Point2f, 4> out = q;
    return meetSides(sides, out) ? out : q;
}

// Areas that faint edges enclose: a white sheet on a white desk may differ from it by no more
// than a thin line along its outline. Everything that the picture's border reaches without
// crossing an edge is desk. Veins, grain or text lines joined to a sheet are narrower than the
// sheet, so each area is cut down to its core, the part lying deeper inside than half the
// area's greatest depth. A convex sheet's core has the sheet's shape with each side moved in by
// that depth: the core's quad, its sides moved out again and fitted to the edges, is the
// candidate. The areas are measured at half the work size, which is plenty for depths of tens of
// pixels.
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

// How far each pixel's colour lies from the colours along the picture's border, which is
// mostly desk: a sheet stands out in colour or lightness even where its edge is soft. Text,
// grain and speckle are smoothed away first; being darker than the desk (a shadow) does not
// count. 8-bit, 0 = a desk colour.
cv::Mat distanceFromBorder(const cv::Mat& colours)
{
    cv::Mat smooth;
    cv::medianBlur(colours, smooth, 5);
    const int h = smooth.rows, w = smooth.cols;
    const int band = std::max(2, int(0.05 * std::min(w, h)));
    std::vector<cv::Vec3f> samples;
    for (int y = 0; y < h; y += 2) {
        const bool edgeRow = y < band || y >= h - band;
        for (int x = 0; x < w; x += 2) {
            if (!edgeRow && x >= band && x < w - band)
                x = w - band;
            samples.push_back(cv::Vec3f(smooth.at<cv::Vec3b>(y, x)));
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
    cv::kmeans(samplesMat, clusters, labels, cv::TermCriteria(cv::TermCriteria::EPS | cv::TermCriteria::COUNT, 20, 1.0), 1,
               cv::KMEANS_PP_CENTERS, centres);
    rng.state = savedState;
    cv::Mat out(h, w, CV_8U);
    for (int y = 0; y < h; ++y) {
        const cv::Vec3b* row = smooth.ptr<cv::Vec3b>(y);
        uchar* o = out.ptr<uchar>(y);
        for (int x = 0; x < w; ++x) {
            float best = std::numeric_limits<float>::max();
            for (int c = 0; c < clusters; ++c) {
                const float* cc = centres.ptr<float>(c);
                const float d0 = std::max(0.f, float(row[x][0]) - cc[0]) * kLightWeight;
                const float d1 = (float(row[x][1]) - cc[1]) * kColourWeight;
                const float d2 = (float(row[x][2]) - cc[2]) * kColourWeight;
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
        cues.colours = opponentColours(smooth);
    }
    cues.edges = edgeField(cues.colours, cues.gray);

    std::vector<Candidate> candidates;
    // Outlines of edges: sharp sheets on any desk.
    cv::Mat greyBlurred;
    for (const cv::Mat& m : maps) {
        cv::Mat b, e;
        cv::GaussianBlur(m, b, cv::Size(blurKernel, blurKernel), 0);
        if (greyBlurred.empty())
            greyBlurred = b;
        cv::Canny(b, e, options.cannyLow, options.cannyHigh);
        cv::dilate(e, e, kernel3);
        collectCandidates(outlines(e, cv::RETR_LIST), false, cues, limits, candidates);
    }
    // Regions: a sheet brighter than the desk, or of another colour, even where its edge is soft.
    if (!bgr.empty())
        maps.push_back(distanceFromBorder(cues.colours));
    const int closeSize = std::max(5, (std::max(small.cols, small.rows) / 80) | 1);
    for (const cv::Mat& m : maps)
        collectCandidates(outlines(regionMask(m, closeSize), cv::RETR_EXTERNAL), true, cues, limits, candidates);
    collectEnclosed(greyBlurred, std::max(1, options.cannyLow * 2 / 5), std::max(2, options.cannyHigh / 3), cues, limits,
                    candidates);
    if (candidates.empty())
        return result;

    std::sort(candidates.begin(), candidates.end(), [](const Candidate& a, const Candidate& b) { return a.score > b.score; });
    keepDistinct(candidates, 0.97, 24);
    // The best few are fitted to the edges along their sides and scored again: an outline's
    // corners may be cut, or lie on a hand or a shadow beside the sheet. A sheet's edges follow
    // the fitted sides along most of their length, even where the paper is creased or torn; a
    // hand's, a shadow's or a pattern's do not.
    candidates.resize(std::min<size_t>(candidates.size(), 8));
    for (Candidate& c : candidates) {
        float straightness = 0;
        const std::array<cv::Point2f, 4> fitted = orderCorners(
            refineQuad(cues.edges, c.q, {std::max(3.f, float(0.1 * shortestSide(c.q))), 3.f}, &straightness));
        if (straightness < 0.5f) {
            c.score = 0;
            continue;
        }
        if (!anglesPlausible(fitted))
            continue;
        const double area = polygonArea(Poly(fitted.begin(), fitted.end()));
        if (area < limits.minArea || area > limits.maxArea)
            continue;
        const double score = quadScore(cues, fitted, limits) * c.shape;
        if (score <= 0)
            continue;
        c.q = fitted;
        c.area = area;
        c.score = score;
    }
    candidates.erase(std::remove_if(candidates.begin(), candidates.end(), [](const Candidate& c) { return c.score <= 0; }),
                     candidates.end());
    std::sort(candidates.begin(), candidates.end(), [](const Candidate& a, const Candidate& b) { return a.score > b.score; });
    // The same sheet is found in several maps: keep the best of each.
    keepDistinct(candidates, 0.9, 12);
    // Paper is brighter than most desks: weigh in the mean brightness inside each candidate.
    for (Candidate& c : candidates)
        c.score *= 0.5 + meanInside(cues.gray, c.q) / 255.0;
    std::sort(candidates.begin(), candidates.end(), [](const Candidate& a, const Candidate& b) { return a.score > b.score; });

    // A crease, a fold or the block of text on a sheet can outline a quad that scores about as
    // well as the sheet itself; of two such, the sheet is the one that holds the other.
    for (size_t k = 1; k < candidates.size(); ++k) {
        const Candidate& best = candidates.front();
        const Candidate& other = candidates[k];
        if (other.score >= 0.9 * best.score && other.area >= 1.1 * best.area && sharedArea(best, other) >= 0.95 * best.area) {
            std::rotate(candidates.begin(), candidates.begin() + long(k), candidates.begin() + long(k) + 1);
            break;
        }
    }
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

    for (Candidate& c : kept) {
        DetectedQuad dq;
        // Corners from the third of each side next to them: a bent side may leave the line
        // through the whole side by a few per cent of the sheet's width.
        if (options.refineEdges)
            c.q = refineCorners(cues.edges, c.q, std::max(3.f, float(0.05 * shortestSide(c.q))), 0.35f);
        std::array<cv::Point2f, 4> full;
        for (int i = 0; i < 4; ++i) {
            // Pixel centres of the work image back onto the source image.
            full[i] = cv::Point2f(float((c.q[i].x + 0.5) * sx - 0.5), float((c.q[i].y + 0.5) * sy - 0.5));
        }
        if (options.refineEdges) {
            // The same on the full picture, a couple of work pixels either way, then once more
            // from the edge just beside each corner.
            const PixelEdges pixels{src, image.format};
            const float near = float(2 * std::max(sx, sy) + 2);
            full = refineCorners(pixels, full, near, 0.35f);
            full = refineCorners(pixels, full, near, 0.15f);
            full = sidesPastTheirBlur(pixels, full, near);
            // A corner torn, rounded or curled away goes onto the paper, a twentieth of the
            // shortest side at most.
            full = cornersOnThePaper(pixels, full, std::max(3.f, 0.05f * float(shortestSide(full))));
        }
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
