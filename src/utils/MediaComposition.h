#pragma once

#include <QImage>
#include <QSize>
#include <QSizeF>
#include <QTransform>

// How pictures of different sizes are laid onto each other: one uniform, centred fit
// used by the photo save, the recorder and the annotation canvas alike.
// Stateless; safe on any thread.
namespace MediaComposition {

// Scales `source` as large as fits into `target`, keeping its aspect ratio, and centres it.
// Identity when either size has an extent of 0 or less.
QTransform centeredFitTransform(const QSizeF& source, const QSizeF& target);

// `size`, transposed when it and `reference` are of opposite orientation (one landscape,
// one portrait); unchanged for empty or square sizes.
QSize matchingOrientationSize(const QSize& size, const QSize& reference);

// Letterboxes `frame` into an RGB32 image of `size` with black margins (no smoothing).
// A frame that already has the size is returned as it is.
QImage fitFrame(const QImage& frame, const QSize& size);

// A copy of `frame` with `overlay` fitted and drawn over it (SourceOver, smoothed).
// A frame in a grey, mono or indexed format is promoted to RGB32 when there is an overlay,
// so coloured annotations keep their colour.
QImage composite(const QImage& frame, const QImage& overlay);

} // namespace MediaComposition
