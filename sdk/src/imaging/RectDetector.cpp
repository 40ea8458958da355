#include "imaging/RectDetector.h"

// The one entry of page detection: the picture is reduced to a work image, candidates are
// collected from several cues, scored, the best few fitted to their edges and scored again,
// and the winners' corners refined on the full-resolution picture.

#include <algorithm>
#include <cmath>

#include <opencv2/imgproc.hpp>

#include "imaging/CandidateScoring.h"
#include "imaging/CandidateSources.h"
#include "imaging/CornerRefinement.h"
#include "imaging/DetectionCues.h"
#include "imaging/QuadGeometry.h"
#include "imaging/SideRefit.h"

namespace qxsdk::imaging {

using namespace detect;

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
