#pragma once

#include "services/DiagnosticsService.h"
#include "services/SystemPermissionService.h"
#include "views/ui/ModalPanel.h"

#include <QList>

class ConfigService;
class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QStackedWidget;
class QTimer;
class QTreeWidget;

// The settings window: six pages (general, photo, recording, shortcuts, device diagnostics,
// about) beside a navigation column. There is no OK or Cancel: every change is stored and
// announced at once, and closing (close button or Esc) stores and announces once more and
// accepts. The general page follows the system permissions live; the diagnostics page probes
// the devices every 1500 ms while the dialog exists and redraws only what changed.
//
// The services are borrowed and may each be null. With `recordingBusy` (a recording is
// starting, running or finishing) the microphone box stays disabled and the microphone
// setting is never written.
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
    QPushButton* localUpdateButton() const { return m_localUpdateButton; }

    QString permissionName(SystemPermissionKind kind) const;
    QString permissionDescription(SystemPermissionKind kind) const;
    QString permissionStateText(SystemPermissionState state) const;
    QString permissionActionText(SystemPermissionAction action) const;
    // Style hook, not translated: "allowed", "pending", "denied", "restricted", "managed", "unknown".
    QString permissionStateProperty(SystemPermissionState state) const;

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
    void setupUI();
    QWidget* createPage(const char* title);
    void addSettingRow(QWidget* page, const char* label, QWidget* control, const char* hint = nullptr);
    // The "save location" row: folder field with choose and open buttons; returns the field.
    QLineEdit* addFolderRow(QWidget* page, const char* chooseTitle);
    void buildGeneralPage();
    void buildPhotoPage();
    void buildRecordingPage();
    void buildShortcutsPage();
    void buildDiagnosticsPage();
    void buildAboutPage();
    void updateAboutLogo();
    void retranslateUI();

    void connectLiveApply();
    void loadSettings();
    void saveSettings();
    void applySettingsNow();
    void selectDirectory(QLineEdit* edit, const QString& title);
    void updateMicrophoneControlEnabled();

    void refreshSystemPermissions(bool force);
    void performPermissionAction(SystemPermissionKind kind, SystemPermissionAction action);
    void onPermissionsChanged();
    void onMicrophoneToggled(bool checked);
    void refreshDiagnostics(bool force);
    void copyDeviceInformation();

    QPushButton* m_localUpdateButton = nullptr;

    ConfigService* m_config = nullptr;
    DiagnosticsService* m_diagnostics = nullptr;
    SystemPermissionService* m_permissions = nullptr;

    QStackedWidget* m_pages = nullptr;
    QList<QPushButton*> m_navButtons;

    // General page.
    QComboBox* m_languageCombo = nullptr;
    QComboBox* m_themeCombo = nullptr;
    QWidget* m_permissionSection = nullptr;
    QLabel* m_permissionTitle = nullptr;
    QWidget* m_permissionRows = nullptr;
    QList<SystemPermissionInfo> m_shownPermissions;
    bool m_permissionsShown = false;

    // Photo page.
    QLineEdit* m_photoFolderEdit = nullptr;
    QComboBox* m_photoFormatCombo = nullptr;
    QComboBox* m_annotationOutputCombo = nullptr;
    QComboBox* m_namingCombo = nullptr;
    QLineEdit* m_prefixEdit = nullptr;
    QCheckBox* m_captureSoundCheck = nullptr;

    // Recording page.
    QLineEdit* m_recordingFolderEdit = nullptr;
    QComboBox* m_recordingFormatCombo = nullptr;
    QCheckBox* m_recordingAnnotationsCheck = nullptr;
    QCheckBox* m_microphoneCheck = nullptr;

    // Diagnostics page.
    QLabel* m_diagnosticsTitle = nullptr;
    QLabel* m_diagnosticsHint = nullptr;
    QLabel* m_summaryTitle = nullptr;
    QLabel* m_devicesTitle = nullptr;
    QLabel* m_deviceCountLabel = nullptr;
    QPlainTextEdit* m_summaryBox = nullptr;
    QTreeWidget* m_deviceList = nullptr;
    QPushButton* m_copyButton = nullptr;
    QPushButton* m_exportButton = nullptr;
    QTimer* m_refreshTimer = nullptr;
    DeviceDiagnosticsSnapshot m_shownSnapshot;
    bool m_snapshotShown = false;

    // About page.
    QLabel* m_versionLabel = nullptr;
    QLabel* m_logoLabel = nullptr;

    bool m_loading = false;
    bool m_microphoneRequestPending = false;
    bool m_recordingBusy = false;
    // A failed write of the settings file is reported once per opening.
    bool m_saveFailureReported = false;
};
