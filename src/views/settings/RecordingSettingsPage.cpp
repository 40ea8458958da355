/*
 * Builds the recording page and keeps its microphone box in step with the system permission.
 * Settings travel as on other pages, from JSON into the widgets and back, with changed()
 * announcing edits. Ticking the microphone box first consults the permission service; if access
 * was never requested, the box is unticked and disabled while a request is pending.
 * onPermissionsChanged() later finishes that request and ticks the box or reports why it stays
 * off. The loading, pending and busy flags decide when a toggle may prompt and when the microphone
 * value may be saved.
 */
#include "views/settings/RecordingSettingsPage.h"

#include "services/SettingsKeys.h"
#include "services/SystemPermissionService.h"
#include "utils/AppPaths.h"
#include "views/SettingsDialog.h"
#include "views/ui/FittingComboBox.h"
#include "views/ui/ToastWidget.h"

#include <QCheckBox>
#include <QComboBox>
#include <QJsonObject>
#include <QLineEdit>
#include <QVBoxLayout>

#include <algorithm>

// The busy flag is set only here, so it describes the moment the page was created and does not
// follow a recording that starts or ends later.
RecordingSettingsPage::RecordingSettingsPage(SystemPermissionService* permissions, bool recordingBusy,
                                             QWidget* parent)
    : SettingsPage(QT_TRANSLATE_NOOP("SettingsDialog", "录像"), parent), m_permissions(permissions),
      m_recordingBusy(recordingBusy)
{
    m_recordingFolderEdit = addFolderRow(QT_TRANSLATE_NOOP("SettingsDialog", "选择录像保存位置"));

    m_recordingFormatCombo = new FittingComboBox(this);
    // The item data is the number that gets stored; loading finds the item through it, so the
    // items may be reordered freely.
    m_recordingFormatCombo->addItem(QStringLiteral("MP4"), 5);
    m_recordingFormatCombo->addItem(QStringLiteral("AVI"), 4);
    m_recordingFormatCombo->addItem(QStringLiteral("FLV"), 6);
    addSettingRow(QT_TRANSLATE_NOOP("SettingsDialog", "格式"), m_recordingFormatCombo);

    m_recordingAnnotationsCheck = new QCheckBox(SettingsDialog::tr("包含动态批注"), this);
    addSettingRow(QT_TRANSLATE_NOOP("SettingsDialog", "批注"), m_recordingAnnotationsCheck);

    m_microphoneCheck = new QCheckBox(SettingsDialog::tr("录制麦克风声音"), this);
    addSettingRow(QT_TRANSLATE_NOOP("SettingsDialog", "麦克风"), m_microphoneCheck,
                  QT_TRANSLATE_NOOP("SettingsDialog", "使用系统默认麦克风；录制开始后不可更改"));

    addOutputSizeRow();

    pageLayout()->addStretch(1);

    // The permission check comes before the change is stored.
    connect(m_microphoneCheck, &QCheckBox::toggled, this, &RecordingSettingsPage::onMicrophoneToggled);
    // Qt runs slots in connection order, so a save triggered by this signal already sees a box
    // that the permission check has unticked and the pending flag it has set.
    connect(m_microphoneCheck, &QCheckBox::toggled, this, &SettingsPage::changed);
    connect(m_recordingAnnotationsCheck, &QCheckBox::toggled, this, &SettingsPage::changed);
    connect(m_recordingFormatCombo, &QComboBox::currentIndexChanged, this, &SettingsPage::changed);

    updateMicrophoneControlEnabled();
}

void RecordingSettingsPage::loadSettings(const QJsonObject& module)
{
    // Keeps onMicrophoneToggled() from prompting or showing a message when a stored value ticks
    // the box. It does not hold back changed().
    m_loading = true;

    const QString recordingFolder = SettingsKeys::kRecordingSavePath.read(module);
    showFolderPath(m_recordingFolderEdit,
                   recordingFolder.isEmpty() ? AppPaths::recordingPath() : recordingFolder);

    // findData() returns -1 for an unknown number, which max() turns into the first item: 4
    // selects index 1, while 9 selects index 0.
    m_recordingFormatCombo->setCurrentIndex(
        std::max(0, m_recordingFormatCombo->findData(SettingsKeys::kRecordingFormat.read(module))));
    m_recordingAnnotationsCheck->setChecked(SettingsKeys::kRecordingIncludeAnnotations.read(module));

    // A stored "on" is shown as off when the service lists the microphone in a state other than
    // Allowed or SystemManaged. With no service or no microphone entry, the stored value stands.
    bool microphone = SettingsKeys::kRecordingAudio.read(module);
    if (microphone && m_permissions) {
        const QList<SystemPermissionInfo> list = m_permissions->permissions();
        for (const SystemPermissionInfo& info : list) {
            if (info.kind == SystemPermissionKind::Microphone && info.state != SystemPermissionState::Allowed
                && info.state != SystemPermissionState::SystemManaged)
                microphone = false;
        }
    }
    m_microphoneCheck->setChecked(microphone);

    m_loading = false;
}

void RecordingSettingsPage::saveSettings(QJsonObject& module) const
{
    module.insert(SettingsKeys::kRecordingSavePath.key(), folderOf(m_recordingFolderEdit));
    module.insert(SettingsKeys::kRecordingFormat.key(), m_recordingFormatCombo->currentData().toInt());
    module.insert(SettingsKeys::kRecordingIncludeAnnotations.key(), m_recordingAnnotationsCheck->isChecked());
    // While a request is pending the box is unticked only provisionally, so the value already in
    // the object is left alone.
    if (!m_recordingBusy && !m_microphoneRequestPending)
        module.insert(SettingsKeys::kRecordingAudio.key(), m_microphoneCheck->isChecked());
}

void RecordingSettingsPage::retranslateUI()
{
    SettingsPage::retranslateUI();
    m_recordingAnnotationsCheck->setText(SettingsDialog::tr("包含动态批注"));
    m_microphoneCheck->setText(SettingsDialog::tr("录制麦克风声音"));
}

void RecordingSettingsPage::updateMicrophoneControlEnabled()
{
    if (m_microphoneCheck)
        m_microphoneCheck->setEnabled(!m_recordingBusy && !m_microphoneRequestPending);
}

void RecordingSettingsPage::onPermissionsChanged()
{
    // Changes to other permissions can arrive here too; without a request from this page there is
    // nothing to settle.
    if (!m_microphoneRequestPending || !m_microphoneCheck || !m_permissions)
        return;
    const QList<SystemPermissionInfo> list = m_permissions->permissions();
    auto microphone = std::find_if(list.cbegin(), list.cend(), [](const SystemPermissionInfo& info) {
        return info.kind == SystemPermissionKind::Microphone;
    });
    // No answer yet: the flag stays set and the box stays disabled until a later call.
    if (microphone == list.cend() || microphone->pending)
        return;

    // Cleared before the box is ticked, because ticking emits changed() and a save made from it
    // would otherwise skip the microphone value.
    m_microphoneRequestPending = false;
    updateMicrophoneControlEnabled();
    if (microphone->state == SystemPermissionState::Allowed) {
        m_microphoneCheck->setChecked(true);
        return;
    }
    m_microphoneCheck->setChecked(false);
    ToastWidget::show(window(),
                      microphone->state == SystemPermissionState::Restricted
                          ? SettingsDialog::tr("麦克风受系统或组织限制")
                          : SettingsDialog::tr("麦克风权限未允许，已保持关闭"),
                      ToastWidget::Warning, 4000);
}

void RecordingSettingsPage::onMicrophoneToggled(bool checked)
{
    // Turning the box off needs no permission, and without a service the user's choice stands
    // unchecked.
    if (!checked || m_loading || !m_permissions)
        return;
    const QList<SystemPermissionInfo> list = m_permissions->permissions();
    auto microphone = std::find_if(list.cbegin(), list.cend(), [](const SystemPermissionInfo& info) {
        return info.kind == SystemPermissionKind::Microphone;
    });
    if (microphone == list.cend() || microphone->state == SystemPermissionState::Allowed
        || microphone->state == SystemPermissionState::SystemManaged)
        return;

    {
        // Blocking the signal keeps the untick from re-entering this slot and from emitting a
        // second changed(). The toggle being handled still reaches its remaining slots.
        const QSignalBlocker blocker(m_microphoneCheck);
        m_microphoneCheck->setChecked(false);
    }
    if (microphone->state == SystemPermissionState::NotRequested
        && microphone->action == SystemPermissionAction::RequestAccess) {
        // Set before the call, so that an answer delivered while performAction() is still running
        // is not ignored by onPermissionsChanged().
        m_microphoneRequestPending = true;
        updateMicrophoneControlEnabled();
        if (m_permissions->performAction(SystemPermissionKind::Microphone))
            return;
        // The request could not be started, so no answer is awaited: the box becomes usable again
        // but remains unticked.
        m_microphoneRequestPending = false;
        updateMicrophoneControlEnabled();
        ToastWidget::show(window(), SettingsDialog::tr("无法请求麦克风权限"), ToastWidget::Error, 2000);
        return;
    }
    // Reached when access cannot be requested from here; a denial points the user to the system
    // permissions, other states get a general message.
    ToastWidget::show(window(),
                      microphone->state == SystemPermissionState::Denied
                          ? SettingsDialog::tr("麦克风权限未允许，请在“系统权限”中允许访问")
                          : SettingsDialog::tr("当前无法使用麦克风"),
                      ToastWidget::Warning, 4000);
}
