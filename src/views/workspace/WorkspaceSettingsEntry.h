#pragma once

#include "views/workspace/WorkspaceServices.h"

#include <QCoreApplication>
#include <QObject>

#include <functional>

class QWidget;
class WhiteboardViewModel;

// The workspace window's way into the settings dialog, the diagnostics export and the update
// window, and what the workspace tells them about its own work (a recording or scan under way
// blocks an update). Its texts are the window's.
class WorkspaceSettingsEntry : public QObject
{
    Q_DECLARE_TR_FUNCTIONS(MainWindow)

public:
    // What the entry asks of the window around it.
    struct Hooks
    {
        std::function<WhiteboardViewModel*()> whiteboardViewModel;
        std::function<void()> settingsChanged; // the dialog stored new settings
        std::function<void()> dialogClosed;
    };

    // Dialogs and messages open over `window`.
    WorkspaceSettingsEntry(QWidget* window, const WorkspaceServices& entryServices, Hooks entryHooks);

    void openSettings(bool diagnosticsPage);
    // Asks for a file and writes the diagnostics package there; messages go over `anchor`, else
    // over the window.
    void onExportLogsClicked(QWidget* anchor);
    bool workspaceBlocksUpdate() const;
    void showLocalUpdate(QWidget* parent);
    // True once the window (and with it this entry) is gone, else workspaceBlocksUpdate(); holds
    // only a guarded pointer.
    std::function<bool()> workspaceBusyPredicate() const;

private:
    QWidget* window;
    const WorkspaceServices services;
    Hooks hooks;
};
