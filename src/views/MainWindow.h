#pragma once

#include "views/ui/FramelessWindow.h"
#include "views/workspace/WorkspaceServices.h"

#include <QList>
#include <QPointer>

#include <memory>

class DocumentOverlay;
class ModuleManager;
class QGraphicsView;
class QLabel;
class QPushButton;
class RecentMaterialsCard;
class SharedCameraViewModel;
class SharedPreviewWidget;
class WhiteboardView;
class WhiteboardViewModel;
class WorkspaceActionDock;
class WorkspaceCameraEntry;
class WorkspaceDocumentNavigation;
class WorkspaceGuide;
class WorkspaceKeys;
class WorkspaceMenus;
class WorkspaceSettingsEntry;
class WorkspaceTitleButtons;
class WorkspaceToolRail;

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
// Some parts stand on their own in views/workspace/ (the menus and languages, the title-bar
// buttons, the guide, the keys, the settings entry, the recent materials, the tool rail, the
// camera entry with the empty state, the action dock, the document navigation); the window makes
// them, hands them what they need through small hooks, and holds them together.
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

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    // Construction.
    void setupContent();
    void updateModuleOverlay();
    void setupRizadadoreWorkspace();

    // Camera wiring.
    void connectSignals();
    void requestFrameRotation(int degrees);
    SharedCameraViewModel* cameraViewModel() const;

    // Whiteboard wiring.
    void connectWhiteboardModuleSignals();
    WhiteboardView* whiteboardCanvas() const;
    void zoomPreviewAtCentre(float factor);
    void revealSavedFile(const QString& path);

    // Chrome.
    void updateRizadadoreChromeState();
    void updateCaptureModeChrome();
    void updatePreviewNavigationState();

    // Placement.
    void positionRizadadoreOverlays();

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
    std::unique_ptr<WorkspaceTitleButtons> titleButtons;
    WorkspaceMenus* menus = nullptr;
    QWidget* rizadadoreWorkspace = nullptr;
    QWidget* previewContainer = nullptr;
    SharedPreviewWidget* previewWidget = nullptr;
    QPointer<QGraphicsView> moduleOverlay;
    std::unique_ptr<WorkspaceToolRail> toolRail;
    WorkspaceCameraEntry* cameraEntry = nullptr;
    std::unique_ptr<WorkspaceActionDock> dock;
    RecentMaterialsCard* recentMaterials = nullptr;
    QPushButton* rizadadoreRecentMaterials = nullptr; // the card's entry
    std::unique_ptr<WorkspaceDocumentNavigation> documentNavigation;
    DocumentOverlay* documentOverlay = nullptr;
    WorkspaceGuide* guide = nullptr;
    WorkspaceSettingsEntry* settingsEntry = nullptr;
    std::unique_ptr<WorkspaceKeys> keys;
};
