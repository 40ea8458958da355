#pragma once

#include <QPoint>
#include <QRect>

class QRubberBand;
class QWidget;
class SharedPreviewWidget;

// Region zoom's left drag: a rubber band from the press point to the pointer, kept inside
// the picture; the release zooms the preview onto the rectangle, or in one step at the
// release point for a click or a rectangle too small to mean one.
class RegionZoomTool
{
public:
    bool isDragging() const { return m_dragging; }
    // Shows the band at `pos` on `viewport`, which owns it from then on.
    void begin(QWidget* viewport, const QPoint& pos);
    // The band to `pos`, clamped to `bounds`.
    void drag(const QPoint& pos, const QRect& bounds);
    // The rectangle from the press point to `pos`.
    QRect regionTo(const QPoint& pos) const;
    // Hides the band and forgets the drag.
    void cancel();

    static void zoomPreview(SharedPreviewWidget& preview, const QRect& region, const QPoint& releasePos);

private:
    QPoint m_origin;
    bool m_dragging = false;
    QRubberBand* m_rubberBand = nullptr; // child of the viewport
};
