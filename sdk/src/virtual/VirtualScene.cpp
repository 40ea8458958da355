/*
 * Paints the virtual camera's pictures into 32-bit pixel buffers supplied by the caller.
 * renderDesk() maps every pixel back onto a flat page through an inverted perspective transform
 * and asks pageInk() what is printed there; pixels off the page become wood or shadow. The other
 * background is a file: decodeJpegFile() loads it and fitPicture() scales it between black bars.
 * drawMovingMarker() then draws on top of a finished background. Nothing is kept between calls, so
 * equal arguments give equal pixels. Strides are in bytes.
 */
#include "virtual/VirtualScene.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <memory>
#include <thread>

#include <turbojpeg.h>

extern "C" {
#include <libswscale/swscale.h>
#include <libavutil/pixfmt.h>
}

namespace qxsdk::virtualscene {

namespace {

// Page corners (fractions), clockwise from the top-left: nearer the camera at the bottom.
constexpr float kPage[8] = {0.27f, 0.08f, 0.73f, 0.10f, 0.80f, 0.78f, 0.20f, 0.76f};

// A 3x3 matrix in row order. The division by w makes the perspective, and it also means that
// multiplying all nine values by one factor changes no result.
struct Homography
{
    double m[9];
    void apply(double x, double y, double* u, double* v) const
    {
        const double w = m[6] * x + m[7] * y + m[8];
        *u = (m[0] * x + m[1] * y + m[2]) / w;
        *v = (m[3] * x + m[4] * y + m[5]) / w;
    }
};

// Maps the unit square to the quad (x0,y0)...(x3,y3), the classic square-to-quad form.
Homography squareToQuad(const double* q)
{
    // Corners follow the unit square as (0,0), (1,0), (1,1), (0,1). At (1,0), for instance, the x
    // result is (x1 + g * x1) / (1 + g), which is x1.
    const double x0 = q[0], y0 = q[1], x1 = q[2], y1 = q[3], x2 = q[4], y2 = q[5], x3 = q[6],
                 y3 = q[7];
    const double dx1 = x1 - x2, dx2 = x3 - x2, dy1 = y1 - y2, dy2 = y3 - y2;
    const double sx = x0 - x1 + x2 - x3, sy = y0 - y1 + y2 - y3;
    // Zero when corners 1, 2 and 3 lie on one line, so such a quad cannot be used. The kPage
    // corners are far from that.
    const double den = dx1 * dy2 - dx2 * dy1;
    const double g = (sx * dy2 - dx2 * sy) / den;
    const double h = (dx1 * sy - sx * dy1) / den;
    Homography H{};
    H.m[0] = x1 - x0 + g * x1;
    H.m[1] = x3 - x0 + h * x3;
    H.m[2] = x0;
    H.m[3] = y1 - y0 + g * y1;
    H.m[4] = y3 - y0 + h * y3;
    H.m[5] = y0;
    H.m[6] = g;
    H.m[7] = h;
    H.m[8] = 1.0;
    return H;
}

// This is the adjugate, without the division by the determinant: that common factor cancels in
// apply().
Homography inverse(const Homography& H)
{
    const double* a = H.m;
    Homography R{};
    double* r = R.m;
    r[0] = a[4] * a[8] - a[5] * a[7];
    r[1] = a[2] * a[7] - a[1] * a[8];
    r[2] = a[1] * a[5] - a[2] * a[4];
    r[3] = a[5] * a[6] - a[3] * a[8];
    r[4] = a[0] * a[8] - a[2] * a[6];
    r[5] = a[2] * a[3] - a[0] * a[5];
    r[6] = a[3] * a[7] - a[4] * a[6];
    r[7] = a[1] * a[6] - a[0] * a[7];
    r[8] = a[0] * a[4] - a[1] * a[3];
    return R;
}

// A fixed bit mixer in place of a random generator: equal input gives equal output, so word
// lengths and wood grain are the same on each render and in each painting thread.
inline uint32_t hash32(uint32_t x)
{
    x ^= x >> 16;
    x *= 0x7feb352dU;
    x ^= x >> 15;
    x *= 0x846ca68bU;
    x ^= x >> 16;
    return x;
}

// Clamping lets callers add light without overflowing into the next channel. bgrx(220, 40, 40) is
// 0xFFDC2828, which a little-endian machine stores as B, G, R, X.
inline uint32_t bgrx(int r, int g, int b)
{
    auto c = [](int v) { return uint32_t(std::clamp(v, 0, 255)); };
    return c(b) | (c(g) << 8) | (c(r) << 16) | 0xFF000000u;
}

// Ink of the printed page at page coordinates (u, v) in 0..1: 0 paper, 1 black ink,
// 2 blue figure fill, 3 figure frame.
int pageInk(double u, double v)
{
    const double margin = 0.09;
    if (u < margin || u > 1.0 - margin || v < 0.06 || v > 0.95)
        return 0;
    // Title line.
    if (v >= 0.07 && v < 0.105)
        return u < 0.62 ? 1 : 0;
    // Figure box on the right, upper half.
    if (u > 0.56 && v > 0.16 && v < 0.42) {
        const bool frame = u < 0.565 || u > 1.0 - margin - 0.005 || v < 0.165 || v > 0.415;
        return frame ? 3 : 2;
    }
    // Text lines with word gaps.
    const double lineStart = 0.16, pitch = 0.032, thickness = 0.012;
    if (v < lineStart)
        return 0;
    // At v = 0.20 the distance 0.04 is 1.25 pitches, so line is 1 and inLine 0.008: ink. At v =
    // 0.21 inLine is 0.018, past the thickness: the gap between lines.
    const int line = int((v - lineStart) / pitch);
    const double inLine = v - lineStart - line * pitch;
    if (inLine > thickness)
        return 0;
    // Beside the figure the text stops at 0.53, short of the box that begins at 0.56; below it,
    // lines run to the right margin.
    const double right = (v < 0.42) ? 0.53 : 1.0 - margin;
    // Paragraph ends: every 6th line is short, every 7th empty.
    if (line % 7 == 6)
        return 0;
    const double end = (line % 7 == 5) ? margin + (right - margin) * 0.45 : right;
    if (u > end)
        return 0;
    // Words: walk the line in words of pseudo-random lengths.
    double x = margin;
    // Lengths run from 0.025 to about 0.114, with gaps of 0.012. A line holds far fewer than 131
    // words, so no two lines share a hash input. The last word is cut at end by the test above.
    for (uint32_t w = 0; x < end; ++w) {
        const double len = 0.025 + (hash32(uint32_t(line) * 131u + w) % 100) * 0.0009;
        if (u >= x && u < x + len)
            return 1;
        x += len + 0.012;
    }
    return 0;
}

} // namespace

void renderDesk(int width, int height, uint8_t* out, int stride)
{
    double quad[8];
    for (int i = 0; i < 8; ++i)
        quad[i] = kPage[i] * ((i % 2) ? height : width);
    // The quad is in pixels, so its inverse takes a pixel position straight to page coordinates;
    // painting backwards like this leaves no holes.
    const Homography toImage = squareToQuad(quad);
    const Homography toPage = inverse(toImage);
    // The page's shadow falls a little to the lower right.
    const double sx = width * 0.008, sy = height * 0.012;

    // Painted once per preview size; bands of rows on a few threads keep 4K starts short.
    auto paintRows = [&](int yBegin, int yEnd) {
        for (int y = yBegin; y < yEnd; ++y) {
            uint32_t* row = reinterpret_cast<uint32_t*>(out + size_t(y) * stride);
            for (int x = 0; x < width; ++x) {
                // Samples at the pixel's centre.
                const double px = x + 0.5, py = y + 0.5;
                double u, v;
                toPage.apply(px, py, &u, &v);
                if (u >= 0.0 && u <= 1.0 && v >= 0.0 && v <= 1.0) {
                    // Paper, lit a little more towards the top left.
                    const int light = int(10.0 * (1.0 - 0.5 * (u + v)));
                    switch (pageInk(u, v)) {
                    case 1: row[x] = bgrx(38, 38, 44); break;
                    case 2: row[x] = bgrx(170 + light, 200 + light, 232 + light); break;
                    case 3: row[x] = bgrx(40, 70, 140); break;
                    default: row[x] = bgrx(236 + light, 236 + light, 230 + light); break;
                    }
                    continue;
                }
                // Wooden desk: grain along x, darker towards the far edge.
                const double fx = double(x) / width, fy = double(y) / height;
                const double grain = std::sin(fx * 38.0 + std::sin(fy * 9.0) * 2.2) * 0.5 + 0.5;
                // Hashes the row number alone, so a whole row shares one value and it shows as a
                // faint streak.
                const double fine = (hash32(uint32_t(y) * 2654435761u) % 17) / 17.0;
                const double shade = 0.78 + 0.22 * fy;
                double r = (118 + 26 * grain + 6 * fine) * shade;
                double g = (80 + 16 * grain + 4 * fine) * shade;
                double b = (52 + 8 * grain + 3 * fine) * shade;
                double su, sv;
                // The shadow is the page test repeated for the point moved back by the offset: at
                // 1920x1080, about 15 pixels left and 13 up.
                toPage.apply(px - sx, py - sy, &su, &sv);
                if (su >= 0.0 && su <= 1.0 && sv >= 0.0 && sv <= 1.0) {
                    r *= 0.62;
                    g *= 0.62;
                    b *= 0.62;
                }
                row[x] = bgrx(int(r), int(g), int(b));
            }
        }
    };
    // hardware_concurrency() may return 0 when unknown; the clamp makes that 1.
    const int threads = int(std::clamp(std::thread::hardware_concurrency(), 1u, 4u));
    // Rounded up so that no row is left over. Ten rows on four threads give bands of 3, 3, 3 and
    // 1; for small heights the min() calls leave the last bands empty. Bands never overlap, so the
    // threads need no lock.
    const int band = (height + threads - 1) / threads;
    std::vector<std::thread> workers;
    for (int t = 1; t < threads; ++t)
        workers.emplace_back(paintRows, std::min(height, t * band), std::min(height, (t + 1) * band));
    paintRows(0, std::min(height, band));
    // The threads hold references to this function's locals and write into out, so they must end
    // before it returns.
    for (std::thread& w : workers)
        w.join();
}

// Only paints and never erases, so each call needs a frame with its background restored; otherwise
// old balls would stay as a smear.
void drawMovingMarker(uint8_t* frame, int width, int height, int stride, long long index)
{
    // Ball: sweeps back and forth along the front of the desk every 4 seconds.
    const int radius = std::max(4, height / 24);
    const long long period = 120;
    const long long phase = index % period;
    // A triangle wave: phase 0 gives 0, 30 gives 0.5, 60 gives 1 and 90 gives 0.5 again.
    const double t = phase < period / 2 ? double(phase) / (period / 2)
                                        : double(period - phase) / (period / 2);
    // Keeps the whole ball inside: at 1920x1080 the radius is 45 and cx runs from 45 to 1874, so
    // the right edge reaches column 1919.
    const int cx = radius + int(t * (width - 2 * radius - 1));
    const int cy = height - height / 10;
    const uint32_t ballColor = bgrx(220, 40, 40);
    for (int y = std::max(0, cy - radius); y <= std::min(height - 1, cy + radius); ++y) {
        uint32_t* row = reinterpret_cast<uint32_t*>(frame + size_t(y) * stride);
        const int dy = y - cy;
        const int span = int(std::sqrt(double(radius * radius - dy * dy)));
        for (int x = std::max(0, cx - span); x <= std::min(width - 1, cx + span); ++x)
            row[x] = ballColor;
    }
    // Ticking bar along the bottom edge: grows through each second.
    const int barHeight = std::max(2, height / 180);
    // At width 1920, index 0 gives 64 pixels, index 29 the full width, and index 30 starts again
    // at 64.
    const int barWidth = int((index % 30 + 1) * (long long)width / 30);
    const uint32_t barColor = bgrx(40, 200, 120);
    for (int y = height - barHeight; y < height; ++y) {
        uint32_t* row = reinterpret_cast<uint32_t*>(frame + size_t(y) * stride);
        std::fill(row, row + barWidth, barColor);
    }
}

bool decodeJpegFile(const std::string& path, Picture* picture, std::string* error)
{
    std::unique_ptr<FILE, int (*)(FILE*)> file(std::fopen(path.c_str(), "rb"), &std::fclose);
    if (!file) {
        *error = "cannot open " + path;
        return false;
    }
    std::vector<unsigned char> data;
    unsigned char chunk[65536];
    size_t n;
    while ((n = std::fread(chunk, 1, sizeof chunk, file.get())) > 0)
        data.insert(data.end(), chunk, chunk + n);
    tjhandle tj = tjInitDecompress();
    if (!tj) {
        *error = "no JPEG decoder";
        return false;
    }
    int w = 0, h = 0, subsamp = 0, colorspace = 0;
    bool ok = tjDecompressHeader3(tj, data.data(), static_cast<unsigned long>(data.size()), &w,
                                  &h, &subsamp, &colorspace)
              == 0;
    // Bounds the allocation below: 16384 x 16384 at 4 bytes is 1 GiB.
    if (ok && (w <= 0 || h <= 0 || w > 16384 || h > 16384))
        ok = false;
    if (ok) {
        // Set before the pixels are decoded, so after a false return the picture may be partly
        // filled; only the return value tells whether to use it.
        picture->width = w;
        picture->height = h;
        picture->pixels.assign(size_t(w) * h * 4, 0);
        ok = tjDecompress2(tj, data.data(), static_cast<unsigned long>(data.size()),
                           picture->pixels.data(), w, w * 4, h, TJPF_BGRA, 0)
             == 0;
    }
    // The text must be copied before tjDestroy(), as it can belong to the decoder handle.
    if (!ok)
        *error = std::string("not a usable JPEG: ") + tjGetErrorStr2(tj);
    tjDestroy(tj);
    return ok;
}

bool fitPicture(const Picture& picture, int width, int height, uint8_t* out, int stride)
{
    // Blackening the whole output first makes the bars, and leaves a black frame when the function
    // returns false.
    for (int y = 0; y < height; ++y) {
        uint32_t* row = reinterpret_cast<uint32_t*>(out + size_t(y) * stride);
        std::fill(row, row + width, 0xFF000000u);
    }
    if (picture.width <= 0 || picture.height <= 0)
        return false;
    // The smaller ratio fits both sides: 4000x3000 into 1920x1080 takes 0.36, giving 1440x1080
    // with 240 black columns on each side.
    const double scale = std::min(double(width) / picture.width, double(height) / picture.height);
    // At least one pixel, since a very long, thin picture could round to zero.
    const int w = std::max(1, int(picture.width * scale + 0.5));
    const int h = std::max(1, int(picture.height * scale + 0.5));
    const int ox = (width - w) / 2, oy = (height - h) / 2;
    SwsContext* sws = sws_getContext(picture.width, picture.height, AV_PIX_FMT_BGRA, w, h,
                                     AV_PIX_FMT_BGRA, SWS_BICUBIC, nullptr, nullptr, nullptr);
    if (!sws)
        return false;
    const uint8_t* src[4] = {picture.pixels.data(), nullptr, nullptr, nullptr};
    const int srcStride[4] = {picture.width * 4, 0, 0, 0};
    // Starts at the picture's top-left corner but keeps the full output stride, so each row steps
    // over the side bars.
    uint8_t* dst[4] = {out + size_t(oy) * stride + size_t(ox) * 4, nullptr, nullptr, nullptr};
    const int dstStride[4] = {stride, 0, 0, 0};
    sws_scale(sws, src, srcStride, 0, picture.height, dst, dstStride);
    sws_freeContext(sws);
    return true;
}

} // namespace qxsdk::virtualscene
