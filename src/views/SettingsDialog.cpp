#include "views/SettingsDialog.h"

#include <QEvent>
#include <QKeyEvent>

SettingsDialog::SettingsDialog(ConfigService* config, DiagnosticsService* diagnostics,
                               SystemPermissionService* permissions, bool recordingBusy, QWidget* parent)
    : ModalPanel(parent), m_config(config), m_diagnostics(diagnostics), m_permissions(permissions),
      m_recordingBusy(recordingBusy)
{
    setTitle(tr("设置"));
    setFixedSize(860, 630);
}

SettingsDialog::~SettingsDialog() = default;

void SettingsDialog::showDiagnosticsPage() {}

QString SettingsDialog::permissionName(SystemPermissionKind) const { return QString(); }
QString SettingsDialog::permissionDescription(SystemPermissionKind) const { return QString(); }
QString SettingsDialog::permissionStateText(SystemPermissionState) const { return QString(); }
QString SettingsDialog::permissionActionText(SystemPermissionAction) const { return QString(); }
QString SettingsDialog::permissionStateProperty(SystemPermissionState) const { return QString(); }

bool SettingsDialog::event(QEvent* event) { return ModalPanel::event(event); }

void SettingsDialog::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Escape) {
        accept();
        return;
    }
    ModalPanel::keyPressEvent(event);
}

void SettingsDialog::changeEvent(QEvent* event) { ModalPanel::changeEvent(event); }

void SettingsDialog::onCloseRequested() { accept(); }
