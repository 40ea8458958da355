#pragma once

#include "services/DiagnosticsService.h"
#include "services/SystemPermissionService.h"
#include "views/ui/ModalPanel.h"

#include <QList>

class AboutSettingsPage;
class ConfigService;
class DiagnosticsSettingsPage;
class GeneralSettingsPage;
class PhotoSettingsPage;
class QPushButton;
class QStackedWidget;
class RecordingSettingsPage;
class SettingsPage;

// The settings window: six pages (general, photo, recording, shortcuts, device diagnostics,
// about) beside a navigation column. There is no OK or Cancel: every change is stored and
// announced at once, and closing (close button or Esc) stores and announces once more and
// accepts. The general page follows the system permissions live; the diagnostics page probes
// the devices every 1500 ms while the dialog exists and redraws only what changed.
//
// The services are borrowed and may each be null. With `recordingBusy` (a recording is
// starting, running or finishing) the microphone box stays disabled and the microphone
// setting is never written.
//
// Each page is a class of its own (views/settings/); the dialog holds the navigation, the pages,
// and the storing of what they show. Every text of the pages keeps this class's translation
// context.
class SettingsDialog : public ModalPanel
{
    Q_OBJECT
public:
    SettingsDialog(ConfigService* config, DiagnosticsService* diagnostics,
                   SystemPermissionService* permissions, bool recordingBusy, QWidget* parent = nullptr);
    ~SettingsDialog() override;

    // Shows the diagnostics page as if its navigation button had been clicked.
    void showDiagnosticsPage();
    // The about page's update button; the dialog never sets its text.
    QPushButton* localUpdateButton() const;

    // Shared by the general and diagnostics pages.
    static QString permissionName(SystemPermissionKind kind);
    static QString permissionDescription(SystemPermissionKind kind);
    static QString permissionStateText(SystemPermissionState state);
    static QString permissionActionText(SystemPermissionAction action);
    // Style hook, not translated: "allowed", "pending", "denied", "restricted", "managed", "unknown".
    static QString permissionStateProperty(SystemPermissionState state);

signals:
    void localUpdateRequested();
    void exportDiagnosticsRequested();
    void settingsChanged();

protected:
    bool event(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void changeEvent(QEvent* event) override;
    void onCloseRequested() override;

private:
    void setupUI(DiagnosticsService* diagnostics, bool recordingBusy);
    // Puts the page into a scrolling area of its own in the stack.
    void addPage(SettingsPage* page);
    void retranslateUI();

    void loadSettings();
    void saveSettings();
    void applySettingsNow();
    void onPermissionsChanged();

    ConfigService* m_config = nullptr;
    SystemPermissionService* m_permissions = nullptr;

    QStackedWidget* m_pages = nullptr;
    QList<QPushButton*> m_navButtons;
    QList<SettingsPage*> m_settingsPages;
    GeneralSettingsPage* m_generalPage = nullptr;
    PhotoSettingsPage* m_photoPage = nullptr;
    RecordingSettingsPage* m_recordingPage = nullptr;
    DiagnosticsSettingsPage* m_diagnosticsPage = nullptr;
    AboutSettingsPage* m_aboutPage = nullptr;

    bool m_loading = false;
};
