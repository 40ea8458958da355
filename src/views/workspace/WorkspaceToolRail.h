#pragma once

#include <QCoreApplication>
#include <QList>

#include <functional>

class ConfigService;
class QColor;
class QLabel;
class QPushButton;
class QScrollArea;
class QToolButton;
class QWidget;
class WhiteboardView;
class WhiteboardViewModel;
struct RizadadoreChromeInputs;
struct RizadadoreChromeState;

// The tool rail over the picture: the annotation panel (tools, colours, widths, line styles,
// undo, redo, clear and the view actions) in an expanded column and a compact one, the collapse
// between them, and their wiring to the whiteboard view model. Its texts are the window's.
class WorkspaceToolRail
{
    Q_DECLARE_TR_FUNCTIONS(MainWindow)
    friend class TestMainWindow;
    friend class TestWorkspaceLanguage;
    friend class TestNothingCutOff;

public:
    // What the rail asks of the window around it.
    struct Hooks
    {
        std::function<WhiteboardViewModel*()> whiteboardViewModel;
        std::function<WhiteboardView*()> canvas;  // the whiteboard canvas, else null
        std::function<void(float)> zoomPreview;   // zooms the picture about its centre
        std::function<void()> fitPreview;
        std::function<void()> rotatePreview;      // a quarter turn clockwise
        std::function<void()> applyIcons;         // the window's icons pass
        std::function<void()> placeOverlays;      // the window's placement pass
    };

    // The rail lies in `previewContainer`; `window` is the context of its connections.
    WorkspaceToolRail(QWidget* window, QWidget* previewContainer, ConfigService* config, Hooks railHooks);

    QWidget* panel() const { return rizadadoreToolRail; }
    QPushButton* collapseButton() const { return toolPanelCollapseButton; }
    QWidget* expandedContent() const { return rizadadoreToolExpandedContent; }
    QWidget* compactContent() const { return rizadadoreToolCompactContent; }
    bool collapsed() const { return annotationPanelCollapsed; }

    // Collapses or expands the panel; `persist` stores the choice.
    void setAnnotationPanelCollapsed(bool collapsed, bool persist);
    // The stored collapse, applied without storing it again.
    void restoreCollapsed();
    void connectWhiteboard(WhiteboardViewModel* vm);
    // Enabled states and tooltips from the chrome state.
    void refresh(const RizadadoreChromeState& state, const RizadadoreChromeInputs& in);
    // Zoom out and fit follow the picture's zoom and the region zoom.
    void refreshNavigation(bool allowed, bool zoomedIn, bool regionZoom);
    // Size and place within a container of `container` size.
    void place(const QSize& container);
    void applyTexts();
    void applyIcons();

private:
    // The height, at most `room`, at which the scrolling content's edge cuts no button in half.
    static int wholeRowsHeight(QWidget* content, int room);
    static void syncToolButtonChecks(QWidget* container, int tool);
    static void syncColorSwatchChecks(const QList<QToolButton*>& swatches, WhiteboardViewModel* viewModel);
    void leaveRegionZoom();
    void showColorDialog(QToolButton* customSwatch);
    void previewSwatchColor(QToolButton* swatch, const QColor& color);

    QWidget* window;
    ConfigService* config;
    Hooks hooks;
    QWidget* rizadadoreToolRail = nullptr;
    QWidget* rizadadoreToolHeader = nullptr;
    QScrollArea* rizadadoreToolScroll = nullptr;        // expanded column
    QScrollArea* rizadadoreToolCompactScroll = nullptr; // compact column (same object name)
    QWidget* rizadadoreToolExpandedContent = nullptr;
    QWidget* rizadadoreToolCompactContent = nullptr;
    QLabel* rizadadoreToolHeaderTitle = nullptr;
    QPushButton* toolPanelCollapseButton = nullptr;
    bool annotationPanelCollapsed = false;
};
