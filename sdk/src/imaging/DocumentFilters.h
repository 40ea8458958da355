#pragma once

// Page clean-up filters: background bleaching and binarisation.

#include "imaging/ImageBuffer.h"

namespace qxsdk::imaging {

struct BleachOptions
{
    int blockSize = 0;       // background window in image pixels; 0 chooses from the image size
    float strength = 1.f;    // 0 leaves the picture, 1 divides the full background out
    int whitePoint = 235;    // levels at or above this (after flattening) become pure white
    int blackPoint = 24;     // levels at or below this become pure black
    bool keepColor = true;   // false gives a grey picture (still stored as BGRX)
};

struct BleachResult
{
    OwnedImage image;             // BGRX
    float backgroundLevel = 0.f;  // mean brightness of the estimated paper, 0..255
};

struct BinaryOptions
{
    bool globalOnly = false; // Otsu over the whole image
    int blockSize = 0;       // local window in image pixels; 0 chooses about 1/25 of the longer side
    float offset = 10.f;     // a pixel is ink when darker than the local mean minus this
    int minContrast = 12;    // local standard deviation below which the global threshold decides
};

// The page's uneven lighting is estimated (a smoothed local maximum) and divided out, so paper
// becomes white and ink keeps its colour. Empty image on bad input or allocation failure.
BleachResult bleachBackground(const ImageView& image, const BleachOptions& options);

// Black ink on white: a local threshold (mean minus offset) where the neighbourhood has contrast, and the
// global Otsu threshold in flat neighbourhoods, so large dark areas stay dark and blank paper in
// shadow stays white. Result: 8-bit grey of 0 and 255.
OwnedImage binarize(const ImageView& image, const BinaryOptions& options);

} // namespace qxsdk::imaging
