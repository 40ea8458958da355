/*
 * Cuts a four-cornered region out of a picture and straightens it into an upright rectangle. The
 * corners are checked and put into clockwise order first, because the edge lengths and the
 * perspective transform both rely on that order. The output size is settled before any memory is
 * allocated, and the pixels are then warped into the owned result. Each refusal returns an empty
 * OwnedImage.
 */
#include "imaging/QuadCrop.h"

#include <cmath>

#include <opencv2/imgproc.hpp>

namespace qxsdk::imaging {
namespace {

// Cross product of the edges a-b and b-c. With y pointing down, a positive value is a clockwise
// turn on screen: (0,0), (10,0), (10,5) gives 50.
double turn(const cv::Point2f& a, const cv::Point2f& b, const cv::Point2f& c)
{
    return double(b.x - a.x) * double(c.y - b.y) - double(c.x - b.x) * double(b.y - a.y);
}

double dist(const cv::Point2f& a, const cv::Point2f& b) { return std::hypot(double(a.x - b.x), double(a.y - b.y)); }

} // namespace

OwnedImage cropPerspective(const ImageView& image, const std::array<cv::Point2f, 4>& quadIn, int outWidth, int outHeight)
{
    if (image.mat.empty() || outWidth < 0 || outHeight < 0 || outWidth > kMaxCropSide || outHeight > kMaxCropSide)
        return {};
    std::array<cv::Point2f, 4> q = quadIn;
    for (const auto& p : q) {
        // The bound also keeps the edge lengths, at most about 2.8 million, within int when they
        // are rounded below.
        if (!std::isfinite(p.x) || !std::isfinite(p.y) || std::abs(p.x) > 1e6f || std::abs(p.y) > 1e6f)
            return {};
    }
    int positive = 0, negative = 0;
    for (int i = 0; i < 4; ++i) {
        const double t = turn(q[i], q[(i + 1) % 4], q[(i + 2) % 4]);
        if (t > 1e-6)
            ++positive;
        else if (t < -1e-6)
            ++negative;
    }
    if (positive != 4 && negative != 4)
        return {}; // crossing edges, a reflex or a flat corner
    if (negative == 4)
        std::swap(q[1], q[3]); // counter-clockwise on screen: keep the first corner, reverse the rest

    const double top = dist(q[0], q[1]), bottom = dist(q[3], q[2]);
    const double left = dist(q[0], q[3]), right = dist(q[1], q[2]);
    const double naturalW = std::max(top, bottom);
    const double naturalH = std::max(left, right);
    int w = outWidth, h = outHeight;
    if (w == 0 && h == 0) {
        w = int(std::lround(naturalW));
        h = int(std::lround(naturalH));
    } else if (w == 0) {
        // Keeps the quad's proportions: a 400 x 200 quad with a height of 100 gets a width of 200.
        // The divisor is not zero, as a zero-length edge has already failed the turn test.
        w = int(std::lround(h * naturalW / naturalH));
    } else if (h == 0) {
        h = int(std::lround(w * naturalH / naturalW));
    }
    w = std::max(w, 1);
    h = std::max(h, 1);
    // A derived side can pass the limit although the request did not: a height of 10000 for a 400
    // x 200 quad asks for a width of 20000.
    if (w > kMaxCropSide || h > kMaxCropSide)
        return {};

    OwnedImage out(w, h, PixelFormat::Bgrx);
    if (out.empty())
        return {};
    const cv::Point2f dst[4] = {{0.f, 0.f}, {float(w - 1), 0.f}, {float(w - 1), float(h - 1)}, {0.f, float(h - 1)}};
    const cv::Mat m = cv::getPerspectiveTransform(q.data(), dst);
    cv::Mat target = out.mat();
    // Outside the picture (a quad reaching past the frame) is white paper.
    if (image.format == PixelFormat::Bgrx) {
        // target already has the size and type of the output, so OpenCV keeps its memory and
        // writes straight into out.
        cv::warpPerspective(image.mat, target, m, target.size(), cv::INTER_LINEAR, cv::BORDER_CONSTANT,
                            cv::Scalar::all(255));
        setOpaque(target); // X is 0xFF whatever the input carried in its fourth byte
    } else {
        // Other formats have fewer channels, and warping them directly into target would make
        // OpenCV allocate a new buffer and leave out unfilled.
        cv::Mat warped;
        cv::warpPerspective(image.mat, warped, m, target.size(), cv::INTER_LINEAR, cv::BORDER_CONSTANT,
                            cv::Scalar::all(255));
        toBgrx(warped, image.format, target);
    }
    return out;
}

} // namespace qxsdk::imaging
