#include "imaging/DocumentFilters.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include <opencv2/imgproc.hpp>

namespace qxsdk::imaging {
namespace {

// Side of the reduced image on which the smooth fields (background, local statistics) are
// estimated before being scaled back up.
constexpr int kFieldSide = 480;

cv::Size reducedSize(const cv::Size& s, int longest)
{
    const double f = std::min(1.0, double(longest) / std::max(s.width, s.height));
    return cv::Size(std::max(1, cvRound(s.width * f)), std::max(1, cvRound(s.height * f)));
}

} // namespace

BleachResult bleachBackground(const ImageView& image, const BleachOptions& options)
{
    BleachResult result;
    if (image.mat.empty())
        return result;
    OwnedImage out(image.mat.cols, image.mat.rows, PixelFormat::Bgrx);
    if (out.empty())
        return result;

    // Work in the input's own layout where possible (no conversion for BGRX and grey).
    cv::Mat work = image.mat;
    PixelFormat workFormat = image.format;
    if (!options.keepColor && image.format != PixelFormat::Gray) {
        work = toGray(image);
        workFormat = PixelFormat::Gray;
    }

    // Background: local maximum (removes ink strokes) then smoothing, on a reduced copy.
    const cv::Size fieldSize = reducedSize(work.size(), kFieldSide);
    const double reduce = double(fieldSize.width) / work.cols;
    cv::Mat field;
    cv::resize(work, field, fieldSize, 0, 0, cv::INTER_AREA);
    int k = options.blockSize > 0 ? cvRound(options.blockSize * reduce)
                                  : std::max(fieldSize.width, fieldSize.height) / 40;
    k = std::clamp(k, 3, 99) | 1;
    cv::dilate(field, field, cv::getStructuringElement(cv::MORPH_RECT, cv::Size(k, k)));
    cv::medianBlur(field, field, 5);
    cv::blur(field, field, cv::Size(k, k));
    {
        cv::Mat fieldGray;
        if (workFormat == PixelFormat::Gray)
            fieldGray = field;
        else
            fieldGray = toGray(ImageView{field, workFormat});
        result.backgroundLevel = float(cv::mean(fieldGray)[0]);
    }
    const float strength = std::clamp(options.strength, 0.f, 1.f);
    if (strength < 1.f) {
        // Partial strength: pull the background towards white before it is divided out.
        cv::addWeighted(field, strength, cv::Mat(field.size(), field.type(), cv::Scalar::all(255)), 1.0 - strength, 0,
                        field);
    }
    cv::max(field, cv::Scalar::all(1), field);
    cv::Mat background;
    cv::resize(field, background, work.size(), 0, 0, cv::INTER_LINEAR);

    // Levels: flattened paper to white, the darkest ink to black, linear in between.
    const int white = std::clamp(options.whitePoint, 2, 255);
    const int black = std::clamp(options.blackPoint, 0, white - 1);
    cv::Mat lut1(1, 256, CV_8U);
    for (int v = 0; v < 256; ++v)
        lut1.at<uchar>(v) = cv::saturate_cast<uchar>(255.0 * (v - black) / double(white - black));

    cv::Mat target = out.mat();
    if (workFormat == PixelFormat::Bgrx) {
        cv::divide(work, background, target, 255.0);
        cv::Mat lut4;
        cv::merge(std::vector<cv::Mat>{lut1, lut1, lut1, cv::Mat(1, 256, CV_8U, cv::Scalar(255))}, lut4);
        cv::LUT(target, lut4, target);
    } else {
        cv::Mat flat;
        cv::divide(work, background, flat, 255.0);
        cv::LUT(flat, work.channels() == 3 ? [&] {
            cv::Mat lut3;
            cv::merge(std::vector<cv::Mat>{lut1, lut1, lut1}, lut3);
            return lut3;
        }() : lut1, flat);
        toBgrx(flat, workFormat, target);
    }
    result.image = std::move(out);
    return result;
}

OwnedImage binarize(const ImageView& image, const BinaryOptions& options)
{
    if (image.mat.empty())
        return {};
    const cv::Mat gray = toGray(image);
    OwnedImage out(gray.cols, gray.rows, PixelFormat::Gray);
    if (out.empty())
        return {};
    cv::Mat target = out.mat();

    cv::Mat scratch;
    const double otsu = cv::threshold(gray, scratch, 0, 255, cv::THRESH_BINARY | cv::THRESH_OTSU);
    scratch.release();
    if (options.globalOnly) {
        cv::threshold(gray, target, otsu, 255, cv::THRESH_BINARY);
        return out;
    }

    // Local statistics on a reduced copy; the threshold field is scaled back up.
    const cv::Size fieldSize = reducedSize(gray.size(), kFieldSide * 2);
    const double reduce = double(fieldSize.width) / gray.cols;
    cv::Mat small;
    cv::resize(gray, small, fieldSize, 0, 0, cv::INTER_AREA);
    cv::Mat smallF;
    small.convertTo(smallF, CV_32F);
    const int longest = std::max(fieldSize.width, fieldSize.height);
    int win = options.blockSize > 0 ? cvRound(options.blockSize * reduce) : longest / 25;
    win = std::clamp(win, 3, 255) | 1;
    cv::Mat mean, sq;
    cv::boxFilter(smallF, mean, CV_32F, cv::Size(win, win), cv::Point(-1, -1), true, cv::BORDER_REFLECT);
    cv::boxFilter(smallF.mul(smallF), sq, CV_32F, cv::Size(win, win), cv::Point(-1, -1), true, cv::BORDER_REFLECT);

    const float offset = options.offset;
    const float minStd = float(std::max(0, options.minContrast));
    const float darkArea = float(otsu) * 0.6f;
    // Anything darker than halfway between the dark class's mean and the global threshold is
    // ink or a dark area wherever it lies (no pale rim inside large dark areas).
    float floorLevel = 0.f;
    {
        const int bins = 256;
        std::vector<double> hist(bins, 0.0);
        for (int y = 0; y < small.rows; ++y) {
            const uchar* row = small.ptr<uchar>(y);
            for (int x = 0; x < small.cols; ++x)
                hist[row[x]] += 1;
        }
        double n = 0, sum = 0;
        for (int v = 0; v <= int(otsu); ++v) {
            n += hist[size_t(v)];
            sum += v * hist[size_t(v)];
        }
        if (n > 0)
            floorLevel = float((sum / n + otsu) / 2);
    }
    cv::Mat thresholdField(fieldSize, CV_8U);
    for (int y = 0; y < fieldSize.height; ++y) {
        const float* m = mean.ptr<float>(y);
        const float* s2 = sq.ptr<float>(y);
        uchar* t = thresholdField.ptr<uchar>(y);
        for (int x = 0; x < fieldSize.width; ++x) {
            const float sd = std::sqrt(std::max(0.f, s2[x] - m[x] * m[x]));
            // A flat neighbourhood (blank paper, inside a large dark area) and one far darker
            // than the global threshold (a large dark area with texture) take the global
            // decision; the others the local mean.
            const bool global = sd < minStd || m[x] < darkArea;
            const float thr = global ? float(otsu) : std::max(m[x] - offset, floorLevel);
            t[x] = cv::saturate_cast<uchar>(thr);
        }
    }
    cv::Mat thresholdFull;
    cv::resize(thresholdField, thresholdFull, gray.size(), 0, 0, cv::INTER_LINEAR);
    cv::compare(gray, thresholdFull, target, cv::CMP_GT); // 255 above the threshold, 0 at or below
    return out;
}

} // namespace qxsdk::imaging
