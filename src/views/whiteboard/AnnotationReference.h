#pragma once

#include <QSizeF>
#include <QTransform>

class QGraphicsItem;

// The reference geometry an annotation item keeps in its data slots: the frame size, the
// item's scene transform and the frame rotation at the time it was drawn or last placed. An
// item is re-mapped onto a new frame from this reference, never from its current transform,
// so repeated size or rotation changes do not accumulate rounding.
namespace AnnotationReference {

constexpr int SizeKey = 356;      // QSizeF: frame size
constexpr int TransformKey = 357; // QTransform: scene transform
constexpr int RotationKey = 358;  // int: frame rotation, degrees

// Whether the items need re-mapping for a new frame: a frame was known and its size or
// rotation changes.
bool frameChanged(const QSizeF& oldSize, int oldRotation, const QSizeF& newSize, int newRotation);
// Stores the reference of an item that has none yet.
void ensure(QGraphicsItem* item, const QSizeF& size, int rotation);
// The scene transform that places the item on a frame of `size` and `rotation`.
QTransform remappedTransform(const QGraphicsItem* item, const QSizeF& size, int rotation);
// Places an item drawn on a frame of `oldSize` and `oldRotation` (unless it has a reference
// already) on a frame of `newSize` and `newRotation`.
void remap(QGraphicsItem* item, const QSizeF& oldSize, int oldRotation, const QSizeF& newSize, int newRotation);
// Takes the item's current placement as its reference when it differs from the one the
// reference gives (the item was moved by hand).
void rebase(QGraphicsItem* item, const QSizeF& size, int rotation);

} // namespace AnnotationReference
