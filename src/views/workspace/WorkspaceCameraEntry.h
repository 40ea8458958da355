#pragma once

#include "views/workspace/DeviceStatus.h"
#include "views/workspace/WorkspaceServices.h"

#include <QCoreApplication>
#include <QObject>

#include <functional>

class PopupPanel;
class QComboBox;
class QEvent;
class QLabel;
class QPushButton;
class QWidget;
class SharedCameraViewModel;

// The camera's side of the workspace: the floating camera entry with its status dot, the device
// popover with the device and resolution choices, the empty state shown while no picture comes
// (with its diagnostics button), and the wiring of the camera view model to them. Its texts are
// the window's.
class WorkspaceCameraEntry : public QObject
{
    Q_DECLARE_TR_FUNCTIONS(MainWindow)
    friend class TestMainWindow;
    friend class TestWorkspaceLanguage;
    friend class TestNothingCutOff;

public:
    // What the entry asks of the window around it.
    struct Hooks
    {
        std::function<SharedCameraViewModel*()> cameraViewModel;
        std::function<void()> refreshChrome;
        std::function<void()> positionOverlays;
        std::function<void()> showWorkspaceTools; // the preview started or stopped
        std::function<void()> previewSizeChanged;
        std::function<void()> openDiagnostics;
    };

    // The popover, toasts and dialogs open over `window`.
    WorkspaceCameraEntry(QWidget* window, const WorkspaceServices& entryServices, Hooks entryHooks);

    // The empty state, its diagnostics button and the camera entry, in `previewContainer`.
    void setupEmptyStateAndEntry(QWidget* previewContainer);
    // The camera choices, kept hidden on the window until the popover takes them.
    void setupCameraChoices();
    void setupDevicePopover();
    // The choices' and the camera view model's signals.
    void connectCamera();
    // The first device list, then a fresh look for devices.
    void listDevices();

    QPushButton* entryButton() const { return cameraEntryButton; }
    QPushButton* diagnosticsButton() const { return emptyStateDiagnosticsButton; }
    QWidget* emptyState() const { return rizadadoreEmptyState; }
    PopupPanel* popover() const { return cameraControlPopover; }

    void refreshDeviceStatusLabel();
    void updateCameraEntry();
    // Places the entry, then the empty state and its button, in `container`.
    void positionEntry(QWidget* container);
    void positionEmptyState(QWidget* container);
    void applyTexts();
    // The diagnostics button's and the status labels' texts.
    void applyEmptyStateTexts();
    void applyIcons();
    // The window's event filter hands on presses and hides: a press on the entry that finds the
    // popover open (or just closed by this press) must not open it again.
    void notePress(QObject* watched);
    void noteHide(QObject* watched);

private:
    void updateDeviceList();
    // `chosen`: the user picked the camera (else the list changed and the entry follows).
    void onDeviceChanged(int index, bool chosen);
    void updateResolutionList(int deviceComboIndex);
    void onResolutionChanged(int index);
    void onPreviewStarted();
    void onPreviewStopped();
    void positionCameraPopover();
    void onCameraSettingsClicked();
    SharedCameraViewModel* cameraViewModel() const { return hooks.cameraViewModel(); }

    QWidget* window;
    const WorkspaceServices services;
    Hooks hooks;
    QPushButton* cameraEntryButton = nullptr;
    QLabel* cameraEntryIconLabel = nullptr;
    QLabel* cameraStatusDot = nullptr;
    PopupPanel* cameraControlPopover = nullptr;
    QComboBox* deviceCombo = nullptr;
    QComboBox* resolutionCombo = nullptr;
    QLabel* deviceLabel = nullptr;
    QLabel* resolutionLabel = nullptr;
    QPushButton* cameraSettingsBtn = nullptr;
    QLabel* deviceStatusLabel = nullptr;
    QLabel* deviceStatusDetailLabel = nullptr;
    QLabel* rizadadoreEmptyIcon = nullptr;
    QWidget* rizadadoreEmptyState = nullptr;
    QPushButton* emptyStateDiagnosticsButton = nullptr;
    DeviceStatus deviceStatus = DeviceStatus::Detecting;
    bool cameraPopoverJustHidden = false;          // the device popover hid in this turn of the event loop
    bool cameraEntryPressFoundPopoverOpen = false; // the last press on the camera entry found it open
};
