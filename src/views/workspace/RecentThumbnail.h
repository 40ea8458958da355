#pragma once

#include <QColor>
#include <QImage>

// The 40 x 36 logical-pixel picture of a recent material: the source fitted and centred, with a
// dark play badge for a video; a video without any picture gets a camera glyph on a card in the
// background colour. Null for a picture without a source. The image carries the ratio (at least 1).
QImage paintRecentThumbnail(const QImage& source, bool isVideo, const QColor& background, const QColor& foreground,
                            qreal devicePixelRatio);
