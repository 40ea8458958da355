#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace qxsdk {

// Pictures the virtual camera shows. All BGRX, X = 0xFF.
namespace virtualscene {

// The synthetic scene: a wooden desk with a printed page lying on it in perspective.
void renderDesk(int width, int height, uint8_t* out, int stride);

// The moving element for frame `index` (30 per second): a ball that sweeps along the front
// of the desk and a ticking bar at the bottom edge, so a frozen picture is visibly frozen.
void drawMovingMarker(uint8_t* frame, int width, int height, int stride, long long index);

// A JPEG decoded at its own size.
struct Picture
{
    int width = 0;
    int height = 0;
    std::vector<uint8_t> pixels; // width * 4 per row
};
bool decodeJpegFile(const std::string& path, Picture* picture, std::string* error);

// The picture scaled to fit width x height (aspect kept, black bars), into out.
bool fitPicture(const Picture& picture, int width, int height, uint8_t* out, int stride);

} // namespace virtualscene
} // namespace qxsdk
