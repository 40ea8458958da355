#pragma once

#include "views/ui/FramelessWindow.h"
#include "views/workspace/WorkspaceServices.h"

#include <QList>
#include <QPointer>

#include <memory>

class DocumentOverlay;
class ModuleManager;
class PopupPanel;
class QComboBox;
class QGraphicsView;
class QLabel;
class QPushButton;
class QScrollArea;
class RecentMaterialsCard;
class SharedCameraViewModel;
class SharedPreviewWidget;
class WhiteboardView;
class WhiteboardViewModel;
class WorkspaceActionDock;
class WorkspaceGuide;
class WorkspaceMenus;
class WorkspaceSettingsEntry;

// The application's one workspace window: the live picture with the whiteboard canvas laid
// over it, the floating camera entry, tool rail, action dock, capture-mode picker and document
// navigation, the keys, and the wiring of the camera and whiteboard view models to all of it.
// Workspace state is never cached here: every relevant signal ends in one chrome refresh that
// recomputes visibility and enabled states from the view models.
//
// The window reaches the whiteboard view model afresh for every operation; when any link is
// missing (no module manager, module or view model) the operation does nothing, so the window
// also runs as an empty workspace.
//
// Some parts stand on their own in views/workspace/ (the menus and languages, the guide, the
// settings entry, the recent materials, the action dock); the window makes them, hands them
// what they need through small hooks, and holds them together.
class MainWindow : public FramelessWindow
{
    Q_OBJECT
    friend class TestMainWindow;
    friend class TestWorkspaceLanguage;
    friend class TestWorkspaceSettings;
    friend class TestWorkspaceGuide;
    friend class TestNothingCutOff;

public:
    MainWindow(ModuleManager* moduleManager, const WorkspaceServices& services, QWidget* parent = nullptr);
    ~MainWindow() override;

    // The whiteboard view model through the module manager and the whiteboard module; null when
    // any link is missing.
    WhiteboardViewModel* whiteboardViewModel() const;

    // Minimum size: 1280 x 720, reduced to the available area of the screen under the window's
    // frame centre (else the primary screen).
    void updateMinimumSizeForCurrentScreen();

private slots:
    void onDeviceChanged(int index);
    void onResolutionChanged(int index);
    void onCameraSettingsClicked();
    void onRefreshDevicesClicked();
    void onPreviewStarted();
    void onPreviewStopped();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    bool isKeyRepeat(const QKeyEvent* event) const;
    struct KeyRelease {
        int key = 0;
        quint64 timestamp = 0;
    };
    KeyRelease lastKeyRelease;

    // Construction.
    void setupContent();
    void updateModuleOverlay();
    void setupTitleBarButtons();
    void applyTitleBarIcons();
    void setupRizadadoreWorkspace();
    void setupCenterPanel();
    void setupDevicePopover();

    // Camera wiring.
    void connectSignals();
    void updateDeviceList();
    void updateResolutionList(int deviceComboIndex);
    void requestFrameRotation(int degrees);
    SharedCameraViewModel* cameraViewModel() const;

    // Whiteboard wiring.
    void connectWhiteboardModuleSignals();
    static void syncToolButtonChecks(QWidget* container, int tool);
    static void syncColorSwatchChecks(const QList<class QToolButton*>& swatches, WhiteboardViewModel* viewModel);
    WhiteboardView* whiteboardCanvas() const;
    void leaveRegionZoom();
    void zoomPreviewAtCentre(float factor);
    void showColorDialog(class QToolButton* customSwatch);
    void previewSwatchColor(class QToolButton* swatch, const QColor& color);
    void revealSavedFile(const QString& path);

    // Chrome.
    void updateRizadadoreChromeState();
    void updateCaptureModeChrome();
    void updatePreviewNavigationState();

    // Placement and rail collapse.
    void setAnnotationPanelCollapsed(bool collapsed, bool persist);
    void positionRizadadoreOverlays();

    // Camera entry and empty state (texts and popover come later).
    void refreshDeviceStatusLabel();
    void updateCameraEntry();
    void positionCameraPopover();

    // Settings, diagnostics and update entry.
    void applySettingsFromConfig();

    // Texts.
    void retranslateUI();
    void retranslateCaptureModes();

    // Icons.
    void applyRizadadoreIcons();

    // The widgets each step of the guide is about, and the one it falls back to.
    QList<QWidget*> guideTargets(int index) const;
    QWidget* guideFallbackTarget() const;

    QPointer<ModuleManager> moduleManager;
    const WorkspaceServices services;
    QPushButton* titleGuideBtn = nullptr;
    QPushButton* titleLanguageBtn = nullptr;
    QPushButton* titleSettingsBtn = nullptr;
    WorkspaceMenus* menus = nullptr;
    QWidget* rizadadoreWorkspace = nullptr;
    QWidget* previewContainer = nullptr;
    SharedPreviewWidget* previewWidget = nullptr;
    QPointer<QGraphicsView> moduleOverlay;
    QWidget* rizadadoreToolRail = nullptr;
    QWidget* rizadadoreToolHeader = nullptr;
    QScrollArea* rizadadoreToolScroll = nullptr;        // expanded column
    QScrollArea* rizadadoreToolCompactScroll = nullptr; // compact column (same object name)
    QWidget* rizadadoreToolExpandedContent = nullptr;
    QWidget* rizadadoreToolCompactContent = nullptr;
    QLabel* rizadadoreToolHeaderTitle = nullptr;
    QPushButton* toolPanelCollapseButton = nullptr;
    QPushButton* cameraEntryButton = nullptr;
    QLabel* cameraEntryIconLabel = nullptr;
    QLabel* cameraStatusDot = nullptr;
    PopupPanel* cameraControlPopover = nullptr;
    QComboBox* deviceCombo = nullptr;
    QComboBox* resolutionCombo = nullptr;
    QLabel* deviceLabel = nullptr;
    QLabel* resolutionLabel = nullptr;
    QPushButton* cameraSettingsBtn = nullptr;
    std::unique_ptr<WorkspaceActionDock> dock;
    RecentMaterialsCard* recentMaterials = nullptr;
    QPushButton* rizadadoreRecentMaterials = nullptr; // the card's entry
    QWidget* documentNavigation = nullptr;
    DocumentOverlay* documentOverlay = nullptr;
    bool annotationPanelCollapsed = false;
    QLabel* deviceStatusLabel = nullptr;
    QLabel* deviceStatusDetailLabel = nullptr;
    QLabel* rizadadoreEmptyIcon = nullptr;
    QWidget* rizadadoreEmptyState = nullptr;
    QPushButton* emptyStateDiagnosticsButton = nullptr;
    int deviceStatus = 1; // 0 previewing, 1 detecting, 2 no device, 3 disconnected, 4 preview failed
    WorkspaceGuide* guide = nullptr;
    WorkspaceSettingsEntry* settingsEntry = nullptr;
    bool cameraPopoverJustHidden = false;          // the device popover hid in this turn of the event loop
    bool cameraEntryPressFoundPopoverOpen = false; // the last press on the camera entry found it open
};
