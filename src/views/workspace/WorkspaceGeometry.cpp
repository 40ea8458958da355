/*
 * Computes positions and sizes for the floating controls from plain numbers, without touching a
 * widget or keeping state, so callers measure first and apply the result themselves. Controls
 * inside the container are placed from its size, while the two cards are placed in global
 * coordinates and held inside a screen area. The rail shares sidePanelPosition with other side
 * panels.
 */
#include "views/workspace/WorkspaceGeometry.h"

#include <algorithm>

QPoint WorkspaceGeometry::dockPosition(const QSize& container, const QSize& dock)
{
    return {(container.width() - dock.width()) / 2, container.height() - dock.height() - kBottomMargin};
}

// `toggleY` is relative to the dock: with the dock at y 500, the toggle at 20 and a picker 100
// high, the picker starts at 420 and ends at 520.
QPoint WorkspaceGeometry::pickerPosition(const QSize& container, const QSize& picker, const QPoint& dock,
                                         int toggleY)
{
    return {(container.width() - picker.width()) / 2, dock.y() + toggleY - picker.height()};
}

QPoint WorkspaceGeometry::sidePanelPosition(const QSize& container, const QSize& panel)
{
    return {container.width() - panel.width() - kEdgeMargin,
            std::max(kEdgeMargin, (container.height() - panel.height()) / 2)};
}

QPoint WorkspaceGeometry::recentMaterialsPosition(const QSize& container, const QSize& button)
{
    return {kEdgeMargin, container.height() - button.height() - kBottomMargin};
}

// In a container 600 high with a button 40 high the limit is 470: a detail ending at 400 gives
// 418, one ending at 460 would give 478 and is held at 470.
QPoint WorkspaceGeometry::diagnosticsButtonPosition(const QSize& container, const QSize& button, int detailBottom)
{
    return {(container.width() - button.width()) / 2,
            std::min(detailBottom + 18, container.height() - button.height() - 90)};
}

WorkspaceGeometry::Rail WorkspaceGeometry::rail(const QSize& container, bool collapsed, int contentHeight,
                                                int headerHeight, int collapseButtonWidth, int scrollBarWidth)
{
    Rail rail;
    const int needed = contentHeight + headerHeight;
    // Never less than the header, even in a container too short for both margins.
    const int available = std::max(container.height() - 2 * kEdgeMargin, headerHeight);
    rail.fits = needed <= available;

    int width = kRailExpandedWidth;
    if (collapsed) {
        width = rail.fits ? kRailCompactWidth : kRailCompactScrollingWidth;
        rail.headerSideMargin = (width - collapseButtonWidth) / 2;
        const int left = (width - kCompactButtonSize) / 2;
        // Without a scroll bar the margins are 7 and 7 around the 34 px button. With a 12 px bar
        // the width is 64, the left margin 15 and the right 64 - 15 - 12 - 34 = 3; a wider bar
        // stops at 0 instead of going negative.
        const int scrollBar = rail.fits ? 0 : scrollBarWidth;
        rail.compactMargins = QMargins(left, kCompactVerticalMargin,
                                       std::max(0, width - left - scrollBar - kCompactButtonSize),
                                       kCompactVerticalMargin);
    }
    const QSize size(width, std::min(needed, available));
    rail.geometry = QRect(sidePanelPosition(container, size), size);
    return rail;
}

QRect WorkspaceGeometry::captionLabelGeometry(int textAdvance)
{
    // Clearing the lowest bit rounds down to even, leaving 12 or 13 px beyond the text: an advance
    // of 100 gives 113, then 112, placed at x 154.
    const int even = (textAdvance + 13) & ~1;
    const int width = even < 71 ? 70 : (even >= 200 ? 200 : even);
    return {(kDockWidth - width) / 2, 104, width, 24};
}

int WorkspaceGeometry::captureModeItemWidth(const QList<int>& captionAdvances)
{
    int width = 104;
    for (int advance : captionAdvances)
        width = std::max(width, advance + 24);
    return width;
}

QPoint WorkspaceGeometry::cameraPopoverPosition(const QPoint& entry, int entryHeight, const QSize& popover,
                                                const std::optional<QRect>& available)
{
    int x = entry.x();
    int y = entry.y() + entryHeight + 8;
    if (!available)
        return {x, y};
    const QRect& area = *available;
    const int minX = area.left() + 8;
    // Raised to minX when the popover is wider than the area, since std::clamp needs its lower
    // bound not to exceed the upper. Left plus width is used because QRect::right() is one pixel
    // less.
    const int maxX = std::max(minX, area.left() + area.width() - popover.width() - 8);
    x = std::clamp(x, minX, maxX);
    const int minY = area.top() + 8;
    const int maxY = area.top() + area.height() - popover.height() - 8;
    // With an area from 0 to 600, an entry at y 250 that is 40 high and a popover of 320, below
    // gives 298, past maxY 272; above gives -78, so the popover ends up at 272.
    if (y > maxY) {
        y = entry.y() - popover.height() - 8;
        if (y < minY)
            y = maxY;
    }
    return {x, std::max(y, minY)};
}

QPoint WorkspaceGeometry::recentCardPosition(const QPoint& button, const QSize& card,
                                             const std::optional<QRect>& available)
{
    const QPoint proposed(button.x(), button.y() - card.height() - 8);
    if (!available)
        return proposed;
    const QRect& area = *available;
    const int minX = area.left() + 8;
    const int minY = area.top() + 8;
    return {std::clamp(proposed.x(), minX, std::max(minX, area.left() + area.width() - card.width() - 8)),
            std::clamp(proposed.y(), minY, std::max(minY, area.top() + area.height() - card.height() - 8))};
}

int WorkspaceGeometry::recentCardWidth(int sideMargins, int folderRowWidth)
{
    return std::max(330, sideMargins + folderRowWidth);
}

int WorkspaceGeometry::recentItemTextWidth(int cardWidth, int sideMargins)
{
    return cardWidth - 64 - sideMargins;
}
