#pragma once

#include <QImage>

// Every camera frame carries its rotation in degrees (0..359) as the image text
// "ZorviRizadadore.rotation"; readers use the tag instead of asking the camera.
inline constexpr const char kFrameRotationKey[] = "ZorviRizadadore.rotation";

// Any angle reduced to 0..359.
int normalizeFrameRotation(int degrees);

// The rotation tag of an image; 0 when absent, not a number or out of int range.
int imageFrameRotation(const QImage& image);

// Writes the tag as the decimal text of the normalised degrees.
void setImageFrameRotation(QImage& image, int degrees);

// The image turned from its tagged rotation to `targetDegrees` (clockwise as shown) and
// tagged with the target. A null image stays null; no turn returns a shallow copy; a failed
// turn returns a null image.
QImage rotateFrameTo(const QImage& image, int targetDegrees);

// Like rotateFrameTo, but writes into `target`, reusing its pixel buffer when it has the
// right size and format and no other image shares it (the frame path's steady state then
// allocates nothing). Returns false, leaving `target` unusable, when the turn failed.
bool rotateFrameInto(const QImage& image, int targetDegrees, QImage& target);

// Turns untagged pixels the caller owns (rows `stride` bytes apart, in `format`, 8, 24 or 32
// bits a pixel) clockwise by `degrees` straight into `target`, tagged with the normalised
// degrees, reusing `target`'s buffer as rotateFrameInto does. False, leaving `target`
// unusable or untouched, when the degrees are not a quarter turn other than 0, the layout or
// format cannot be turned, or no buffer could be had.
bool rotatePixelsInto(const uchar* pixels, int width, int height, qsizetype stride, QImage::Format format,
                      int degrees, QImage& target);
