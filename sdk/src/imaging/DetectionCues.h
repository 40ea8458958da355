#pragma once

// Page detection: the work image's cues. Opponent colours, edge maps of lightness and colour
// on the reduced picture, the same edge measure read from the full-resolution pixels, and the
// distance of each pixel from the desk's colours along the border.

#include <algorithm>
#include <cmath>

#include <opencv2/core.hpp>

#include "imaging/ImageBuffer.h"

namespace qxsdk::imaging::detect {

// Weights of lightness and the two colour axes in every colour distance here: lightness
// changes with shading across a desk, colour much less.
constexpr float kLightWeight = 0.6f;
constexpr float kColourWeight = 1.5f;

// Weighted distance between two colours from their differences in lightness and on the two
// colour axes, each axis at the scale of opponentColours (halved).
inline float colourDistance(float light, float colour1, float colour2)
{
    const float dl = kLightWeight * light, d1 = kColourWeight * colour1, d2 = kColourWeight * colour2;
    return std::sqrt(dl * dl + d1 * d1 + d2 * d2);
}

// Lightness and two opponent colour axes, red against green and yellow against blue, 8-bit;
// the colour axes are halved and centred on 128, which makes their steps about as large as
// those of Lab's colour axes, at a fraction of the cost.
cv::Mat opponentColours(const cv::Mat& bgr);

// Edge strength across a direction, measured the same way at both resolutions: the rise of
// lightness towards the sheet, or a step in colour either way. A sheet's edge is a rise in
// lightness towards the paper on a dark desk and a step in colour on a pale one; the dark rim
// of a shadow beside the sheet falls towards the paper and counts less by as much.
inline float strengthAcross(float lightX, float lightY, float colourX, float colourY, const cv::Point2f& n)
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
EdgeField edgeField(const cv::Mat& colours, const cv::Mat& gray);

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

// Three-channel BGR copy of a colour view (empty for grey).
cv::Mat toBgr(const ImageView& view);

// How far each pixel's colour lies from the colours along the picture's border, which is
// mostly desk: a sheet stands out in colour or lightness even where its edge is soft. Text,
// grain and speckle are smoothed away first; being darker than the desk (a shadow) does not
// count. 8-bit, 0 = a desk colour.
cv::Mat distanceFromBorder(const cv::Mat& colours);

} // namespace qxsdk::imaging::detect
