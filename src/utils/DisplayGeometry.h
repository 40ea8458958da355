#pragma once

#include <QRect>
#include <QSize>

// Pure size and rectangle rules used when windows are sized and placed on a screen.
class DisplayGeometry
{
public:
    // The smaller width and the smaller height of the two sizes, taken separately; the preferred
    // size unchanged when either size has a negative dimension.
    static QSize adaptiveMinimumSize(const QSize& preferred, const QSize& available);

    // A rectangle of at most `size` centred in `area` shrunk by `margin` on every side (the whole
    // area when the margin leaves nothing). A negative size or an invalid area gives `size` at the
    // area's top-left corner.
    static QRect centeredRect(const QSize& size, const QRect& area, int margin);
};
