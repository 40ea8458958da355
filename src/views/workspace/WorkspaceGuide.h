#pragma once

#include "views/workspace/WorkspaceServices.h"

#include <QCoreApplication>
#include <QList>
#include <QObject>

#include <functional>

class GuideDialog;
class GuideOverlay;
class QScrollArea;
class QTimer;
class QWidget;
class WhiteboardViewModel;

// The guide's place in the workspace window: the invitation card over the picture, the overlay
// that walks through the steps and highlights what each one is about, and when either may show
// (never over a recording, a scan, a dialog or a pending permission). Its texts are the window's.
class WorkspaceGuide : public QObject
{
    Q_DECLARE_TR_FUNCTIONS(MainWindow)
    friend class TestMainWindow;
    friend class TestWorkspaceLanguage;
    friend class TestWorkspaceGuide;
    friend class TestNothingCutOff;

public:
    // What the guide asks of the window around it.
    struct Hooks
    {
        std::function<WhiteboardViewModel*()> whiteboardViewModel;
        std::function<void()> hidePopups;               // the window's popovers and mode picker
        std::function<bool()> popupOpen;                // a popover of the window is open
        std::function<bool()> panelCollapsed;           // the annotation panel is collapsed
        std::function<void(bool)> setPanelCollapsed;    // collapses it without storing the choice
        std::function<QList<QWidget*>(int)> targets;    // the widgets a step (by index) is about
        std::function<QWidget*()> fallbackTarget;       // shown when none of those is visible
        std::function<void()> permissionsChanged;
    };

    // The overlay covers `window`; the invitation lies in `previewContainer`.
    WorkspaceGuide(QWidget* window, QWidget* previewContainer, const WorkspaceServices& guideServices,
                   Hooks guideHooks);

    void startGuide();
    void hideGuide();
    void showGuide();
    void positionGuide();
    void updateGuideAvailability();
    void refreshGuidePrompt();
    bool guideRunning() const;
    bool guideInvitationVisible() const;

private:
    // The scroll area whose content holds the widget, else null.
    static QScrollArea* scrollAreaOf(QWidget* widget);
    // Scrolls the panels that hold a step's targets so the targets and their rings show.
    static void revealTargets(const QList<QWidget*>& targets);
    bool guideOperationBlocked() const;
    void persistGuideHandled();

    QWidget* window;
    QWidget* previewContainer;
    const WorkspaceServices services;
    Hooks hooks;
    GuideOverlay* guideOverlay = nullptr;
    GuideDialog* guideInvitation = nullptr;
    QTimer* guideTimer = nullptr;
    bool guideHandled = false;
    int guideStep = -1;
    int guideInvitationShown = 0;
    bool guidePanelCollapsedBefore = false;
};
