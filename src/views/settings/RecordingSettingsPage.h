#pragma once

#include "views/settings/SettingsPage.h"

class QCheckBox;
class QComboBox;
class QJsonObject;
class QLineEdit;
class SystemPermissionService;

// The recording page: where recordings go, their format, and whether annotations and the
// microphone are recorded. Turning the microphone on asks for its permission first when it was
// never asked; with `recordingBusy` (a recording is starting, running or finishing) the microphone
// box stays disabled and the microphone setting is never written. The permission service is
// borrowed and may be null.
class RecordingSettingsPage : public SettingsPage
{
    Q_OBJECT
public:
    RecordingSettingsPage(SystemPermissionService* permissions, bool recordingBusy, QWidget* parent);

    // Reads and writes the page's keys of the whiteboard's settings.
    void loadSettings(const QJsonObject& module);
    void saveSettings(QJsonObject& module) const;
    // Settles a pending microphone request once the system answered it.
    void onPermissionsChanged();
    void retranslateUI() override;

private:
    void updateMicrophoneControlEnabled();
    void onMicrophoneToggled(bool checked);

    SystemPermissionService* m_permissions = nullptr;

    QLineEdit* m_recordingFolderEdit = nullptr;
    QComboBox* m_recordingFormatCombo = nullptr;
    QCheckBox* m_recordingAnnotationsCheck = nullptr;
    QCheckBox* m_microphoneCheck = nullptr;

    bool m_loading = false;
    bool m_microphoneRequestPending = false;
    bool m_recordingBusy = false;
};
