#pragma once

#include <QList>
#include <QMargins>
#include <QPoint>
#include <QRect>
#include <QSize>

#include <optional>

// Pure placement rules of the floating workspace controls over the picture container. Sizes
// are in device-independent pixels; halves truncate toward zero.
class WorkspaceGeometry
{
public:
    static constexpr int kEdgeMargin = 16;        // corner buttons, rail and navigation from the edges
    static constexpr int kBottomMargin = 18;      // dock and recent-materials button above the bottom
    static constexpr int kDockWidth = 420;
    static constexpr int kRailExpandedWidth = 260;
    static constexpr int kRailCompactWidth = 48;
    static constexpr int kRailCompactScrollingWidth = 64; // room for the scroll bar
    static constexpr int kCompactButtonSize = 34;
    static constexpr int kCompactVerticalMargin = 7;

    // The dock at the bottom centre.
    static QPoint dockPosition(const QSize& container, const QSize& dock);
    // The picker centred above the toggle: its bottom edge meets the toggle's top edge.
    static QPoint pickerPosition(const QSize& container, const QSize& picker, const QPoint& dock, int toggleY);
    // The rail and the document navigation: at the right edge, vertically centred, never above
    // the top margin.
    static QPoint sidePanelPosition(const QSize& container, const QSize& panel);
    static QPoint recentMaterialsPosition(const QSize& container, const QSize& button);
    // Centred, 18 px under the status detail's bottom edge, but never closer than 90 px to the
    // container's bottom.
    static QPoint diagnosticsButtonPosition(const QSize& container, const QSize& button, int detailBottom);

    struct Rail
    {
        bool fits = true;          // header plus content fit in the container; no scroll bar
        QRect geometry;            // the rail inside the container
        int headerSideMargin = 0;  // header grid's left and right margin (collapsed only)
        QMargins compactMargins;   // compact column's margins (collapsed only)
    };
    // The rail for a content of the given needed height. scrollBarWidth is the width a vertical
    // scroll bar takes when it shows.
    static Rail rail(const QSize& container, bool collapsed, int contentHeight, int headerHeight,
                     int collapseButtonWidth, int scrollBarWidth);

    // The caption under the dock's main button, from the text's advance in the label's font:
    // an even width between 70 and 200, centred in the dock at y 104, 24 high. The shown text is
    // elided to the width less 8.
    static QRect captionLabelGeometry(int textAdvance);
    // The common width of the capture-mode items: at least 104, else the widest caption plus 24.
    static int captureModeItemWidth(const QList<int>& captionAdvances);

    // Floating cards in global coordinates; `available` is the available area of the screen
    // under the anchor, none without any screen (the proposed position then stands).
    // The device popover opens 8 px under the camera entry (its global top-left and height),
    // shifted left to end 8 px inside the area; where it does not fit below it opens 8 px above
    // the entry, and on a screen too short for either its top sits 8 px under the area's top.
    static QPoint cameraPopoverPosition(const QPoint& entry, int entryHeight, const QSize& popover,
                                        const std::optional<QRect>& available);
    // The recent-materials card opens 8 px above its button and is kept 8 px inside the area.
    static QPoint recentCardPosition(const QPoint& button, const QSize& card, const std::optional<QRect>& available);
    // The card is at least 330 wide, else as wide as its folder row with the side margins.
    static int recentCardWidth(int sideMargins, int folderRowWidth);
    // A material's name is elided to the card's width less 64 and the side margins.
    static int recentItemTextWidth(int cardWidth, int sideMargins);
};
