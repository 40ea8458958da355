/*
 * Computes window sizes and positions by arithmetic on the arguments alone, keeping no state;
 * unusable input falls back to the preferred or requested size.
 */
#include "utils/DisplayGeometry.h"

#include <algorithm>

QSize DisplayGeometry::adaptiveMinimumSize(const QSize& preferred, const QSize& available)
{
    if (preferred.width() < 0 || preferred.height() < 0)
        return preferred;
    if (available.width() < 0 || available.height() < 0)
        return preferred;
    return QSize(std::min(preferred.width(), available.width()),
                 std::min(preferred.height(), available.height()));
}

QRect DisplayGeometry::centeredRect(const QSize& size, const QRect& area, int margin)
{
    if (size.width() < 0 || size.height() < 0 || area.left() > area.right() || area.top() > area.bottom())
        return QRect(area.topLeft(), size);

    const int m = std::max(margin, 0);
    QRect usable = area.adjusted(m, m, -m, -m);
    // One exhausted axis drops the margin on both: 60 around a 100 by 500 area leaves a width of
    // -20, so the height gets its full 500 back too.
    if (usable.width() <= 0 || usable.height() <= 0)
        usable = area;

    const int width = std::min(size.width(), usable.width());
    const int height = std::min(size.height(), usable.height());
    const int left = usable.left() + (usable.width() - width) / 2;
    const int top = usable.top() + (usable.height() - height) / 2;
    return QRect(left, top, width, height);
}
