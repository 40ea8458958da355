#pragma once

#include "services/SystemPermissionService.h"
#include "views/settings/SettingsPage.h"

#include <QList>

class ConfigService;
class QComboBox;
class QLabel;

// The general page: language, theme and, when the system reports any, the permissions with their
// states and actions. The permission service is borrowed and may be null.
class GeneralSettingsPage : public SettingsPage
{
    Q_OBJECT
public:
    GeneralSettingsPage(SystemPermissionService* permissions, QWidget* parent);

    void loadSettings(const ConfigService& config);
    // Stores the language and the theme, and hands the theme to the theme manager.
    void saveSettings(ConfigService& config) const;
    // Rebuilds the permission rows when the list changed, or always with `force`.
    void refreshSystemPermissions(bool force);
    void retranslateUI() override;

private:
    void performPermissionAction(SystemPermissionKind kind, SystemPermissionAction action);

    SystemPermissionService* m_permissions = nullptr;

    QComboBox* m_languageCombo = nullptr;
    QComboBox* m_themeCombo = nullptr;
    QWidget* m_permissionSection = nullptr;
    QLabel* m_permissionTitle = nullptr;
    QWidget* m_permissionRows = nullptr;
    QList<SystemPermissionInfo> m_shownPermissions;
    bool m_permissionsShown = false;
};
