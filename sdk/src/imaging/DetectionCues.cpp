/*
 * Builds the colour and edge maps that page detection works on. opponentColours turns
 * three-channel BGR, as toBgr gives it, into lightness and two colour axes; edgeField and
 * distanceFromBorder read those channels in that order. Grey pictures have no colour image: toBgr
 * returns an empty Mat for them and edgeField falls back to lightness alone.
 */
#include "imaging/DetectionCues.h"

#include <limits>
#include <vector>

#include <opencv2/imgproc.hpp>

namespace qxsdk::imaging::detect {

cv::Mat opponentColours(const cv::Mat& bgr)
{
    // Each colour row sums to zero, so greys land on 128. Pure red gives 76, 255 (saturated) and
    // 192.
    const cv::Matx34f m(0.114f, 0.587f, 0.299f, 0.f,   // lightness
                        0.f, -0.5f, 0.5f, 128.f,       // red - green
                        -0.5f, 0.25f, 0.25f, 128.f);   // yellow - blue
    cv::Mat out;
    cv::transform(bgr, out, m);
    return out;
}

EdgeField edgeField(const cv::Mat& colours, const cv::Mat& gray)
{
    EdgeField f;
    // Only this branch smooths; cx and cy stay empty, which EdgeField takes as no colour.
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
    // Doubling cancels the halving in opponentColours, so strengths match the full-scale axes of
    // PixelEdges.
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
            // Both derivatives come from the same axis, so the gradient keeps a true direction; a
            // tie keeps yellow against blue.
            if (int(px[x]) * px[x] + int(py[x]) * py[x] > int(ox[x]) * ox[x] + int(oy[x]) * oy[x]) {
                ox[x] = px[x];
                oy[x] = py[x];
            }
        }
    }
    return f;
}

cv::Mat toBgr(const ImageView& view)
{
    cv::Mat bgr;
    switch (view.format) {
    case PixelFormat::Bgrx: cv::cvtColor(view.mat, bgr, cv::COLOR_BGRA2BGR); break;
    // Shares the view's pixels, so writing to the result would change the source picture.
    case PixelFormat::Bgr: bgr = view.mat; break;
    case PixelFormat::Rgb: cv::cvtColor(view.mat, bgr, cv::COLOR_RGB2BGR); break;
    case PixelFormat::Gray:
    case PixelFormat::Unspecified: break;
    }
    return bgr;
}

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
    // Wraps the samples without copying; the vector must stay alive and unchanged through kmeans.
    cv::Mat samplesMat(int(samples.size()), 3, CV_32F, samples.data());
    cv::Mat labels, centres;
    // k-means seeds from the thread's generator: a fixed seed keeps the result repeatable.
    cv::RNG& rng = cv::theRNG();
    const uint64 savedState = rng.state;
    rng.state = 0x5eed5eedull;
    cv::kmeans(samplesMat, clusters, labels, cv::TermCriteria(cv::TermCriteria::EPS | cv::TermCriteria::COUNT, 20, 1.0), 1,
               cv::KMEANS_PP_CENTERS, centres);
    // Other users of this thread's generator continue their sequence undisturbed.
    rng.state = savedState;
    cv::Mat out(h, w, CV_8U);
    for (int y = 0; y < h; ++y) {
        const cv::Vec3b* row = smooth.ptr<cv::Vec3b>(y);
        uchar* o = out.ptr<uchar>(y);
        for (int x = 0; x < w; ++x) {
            float best = std::numeric_limits<float>::max();
            for (int c = 0; c < clusters; ++c) {
                const float* cc = centres.ptr<float>(c);
                // Only lightness above the centre counts, so shadows add nothing.
                const float d0 = std::max(0.f, float(row[x][0]) - cc[0]) * kLightWeight;
                const float d1 = (float(row[x][1]) - cc[1]) * kColourWeight;
                const float d2 = (float(row[x][2]) - cc[2]) * kColourWeight;
                best = std::min(best, d0 * d0 + d1 * d1 + d2 * d2);
            }
            // A pixel 30 levels lighter than its nearest centre, same colour, gives 4 * 0.6 * 30 =
            // 72; distances from about 64 saturate at 255.
            o[x] = cv::saturate_cast<uchar>(4.f * std::sqrt(best));
        }
    }
    return out;
}

} // namespace qxsdk::imaging::detect
