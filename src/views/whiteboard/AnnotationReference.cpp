/*
 * Keeps items in place on a frame whose size or rotation changes. ensure() stores a reference on
 * the item: a frame size, a rotation and the item's scene transform in that frame.
 * remappedTransform() derives the transform for another frame from it, and remap() applies the
 * result. Since each remap starts from the reference and not from the previous result, rounding
 * errors do not add up. rebase() takes a new reference once the item no longer sits where the old
 * one puts it.
 */
#include "views/whiteboard/AnnotationReference.h"

#include "utils/MediaComposition.h"

#include <QGraphicsItem>
#include <QVariant>

#include <algorithm>
#include <cmath>

namespace {

// |a - b| negligible against the smaller of the two (exact near 0).
bool fuzzyEqual(double a, double b)
{
    if (a == 0.0 || b == 0.0)
        return std::abs(a - b) <= 1e-12;
    // At 1000, a difference of 1e-10 passes (100 <= 1000) and one of 1e-8 does not (10000).
    return std::abs(a - b) * 1e12 <= std::min(std::abs(a), std::abs(b));
}

} // namespace

namespace AnnotationReference {

bool frameChanged(const QSizeF& oldSize, int oldRotation, const QSizeF& newSize, int newRotation)
{
    // An old size that is not positive means there was no frame to map from, so nothing counts as
    // changed.
    return oldSize.width() > 0 && oldSize.height() > 0
           && (!fuzzyEqual(oldSize.width(), newSize.width()) || !fuzzyEqual(oldSize.height(), newSize.height())
               || newRotation != oldRotation);
}

QTransform remappedTransform(const QGraphicsItem* item, const QSizeF& size, int rotation)
{
    const QSizeF reference = item->data(SizeKey).toSizeF();
    const QVariant storedTransform = item->data(TransformKey);
    const QTransform referenceTransform =
        storedTransform.metaType() == QMetaType::fromType<QTransform>() ? storedTransform.value<QTransform>()
                                                                        : QTransform();
    const int referenceRotation = item->data(RotationKey).toInt();
    // Brings the difference into 0..359, as % keeps the sign: from 270 to 0 is -270, which becomes
    // 90.
    const int turn = ((rotation - referenceRotation) % 360 + 360) % 360;

    const double w = reference.width();
    const double h = reference.height();
    QTransform turnStep;
    QSizeF turned = reference;
    switch (turn) {
    case 90:
        // For a 400 x 300 reference, (0, 0) goes to (300, 0) and the turned frame is 300 x 400.
        turnStep = QTransform(0, 1, -1, 0, h, 0); // (x, y) -> (h - y, x)
        turned = QSizeF(h, w);
        break;
    case 180:
        turnStep = QTransform(-1, 0, 0, -1, w, h); // (x, y) -> (w - x, h - y)
        break;
    case 270:
        turnStep = QTransform(0, -1, 1, 0, 0, w); // (x, y) -> (y, w - x)
        turned = QSizeF(h, w);
        break;
    default:
        break;
    }
    // Applied left to right: item to reference frame, quarter turns, then the fit into the new
    // size.
    return referenceTransform * turnStep * MediaComposition::centeredFitTransform(turned, size);
}

void ensure(QGraphicsItem* item, const QSizeF& size, int rotation)
{
    if (!item || item->data(SizeKey).isValid())
        return;
    item->setData(SizeKey, size);
    item->setData(TransformKey, QVariant::fromValue(item->sceneTransform()));
    item->setData(RotationKey, rotation);
}

void remap(QGraphicsItem* item, const QSizeF& oldSize, int oldRotation, const QSizeF& newSize, int newRotation)
{
    // Has an effect only on an item without a reference; otherwise the old size and rotation are
    // ignored.
    ensure(item, oldSize, oldRotation);
    const QTransform mapped = remappedTransform(item, newSize, newRotation);
    // The mapped transform already contains the item's position, scale and rotation, so any left
    // set would be applied twice.
    item->setPos(0, 0);
    item->setScale(1.0);
    item->setRotation(0.0);
    item->setTransform(mapped);
}

void rebase(QGraphicsItem* item, const QSizeF& size, int rotation)
{
    ensure(item, size, rotation);
    const QTransform expected = remappedTransform(item, size, rotation);
    // An item still at its derived place keeps its older reference, so repeated frame changes go
    // on starting from the same one.
    if (item->sceneTransform() != expected) {
        item->setData(SizeKey, size);
        item->setData(TransformKey, QVariant::fromValue(item->sceneTransform()));
        item->setData(RotationKey, rotation);
    }
}

} // namespace AnnotationReference
