#pragma once

#include <QCoreApplication>
#include <QList>

#include <functional>

class QObject;
class QPoint;
class QLabel;
class QPushButton;
class QSize;
class QWidget;
class WhiteboardViewModel;
struct RizadadoreChromeInputs;
struct RizadadoreChromeState;

// The action dock at the bottom of the picture: the capture, record and scan buttons, freeze,
// microphone and the document crop choices beside them, the recording clock and the caption,
// and the capture-mode picker that opens above it. Its widgets live in the window's picture
// container; its texts are the window's.
class WorkspaceActionDock
{
    Q_DECLARE_TR_FUNCTIONS(MainWindow)
    friend class TestMainWindow;
    friend class TestWorkspaceLanguage;
    friend class TestNothingCutOff;

public:
    // What the dock asks of the window around it.
    struct Hooks
    {
        std::function<WhiteboardViewModel*()> whiteboardViewModel;
        std::function<void()> refreshChrome;    // the window's whole chrome refresh
        std::function<void()> applyIcons;       // the window's icons pass
        std::function<void()> positionOverlays; // the window's placement pass
    };

    // `window` is the context of every connection, so the window's teardown cuts them.
    WorkspaceActionDock(QWidget* window, QWidget* container, Hooks dockHooks);

    // The dock's share of the whiteboard wiring.
    void connectWhiteboard(WhiteboardViewModel* vm);

    // The dock's share of the chrome refresh and of the capture-mode chrome.
    void refresh(const RizadadoreChromeState& state, const RizadadoreChromeInputs& in, WhiteboardViewModel* viewModel);
    void refreshCaptureMode(WhiteboardViewModel* viewModel);
    void refreshMicrophoneButton();
    void refreshRecordingClock();

    void retranslateCaptureModes();
    void applyTexts();
    void applyIcons();

    // Places the dock in the container and the open picker above it.
    void place(const QSize& container);
    void toggleCaptureModePicker();
    void hidePicker();
    // A press outside the open picker and its toggle closes the picker.
    void closePickerOnPressOutside(QObject* watched);

    QWidget* widget() const { return rizadadoreActionDock; }
    QWidget* picker() const { return captureModePicker; }
    QPushButton* modeToggle() const { return captureModeToggle; }
    // The picker's items, then the dock from left to right.
    QList<QWidget*> tabOrder() const;

private:
    QWidget* window;
    Hooks hooks;
    QWidget* rizadadoreActionDock = nullptr;
    QPushButton* rizadadorePhotoButton = nullptr;
    QPushButton* rizadadoreFreezeButton = nullptr;
    QPushButton* rizadadoreRecordButton = nullptr;
    QPushButton* rizadadoreMicrophoneButton = nullptr;
    QLabel* rizadadoreRecordDuration = nullptr;
    QLabel* rizadadoreRecordStatusDot = nullptr;
    QPushButton* rizadadoreScanButton = nullptr;
    QPushButton* documentAutoCrop = nullptr;
    QPushButton* documentManualCrop = nullptr;
    QPushButton* captureModeToggle = nullptr;
    QWidget* captureModePicker = nullptr;
    QList<QPushButton*> captureModeButtons;
    QLabel* captureActionCaption = nullptr;
};
