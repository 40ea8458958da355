/*
 * Shows the language, the theme and the system permissions, and moves the first two between the
 * boxes and the configuration. Each box entry carries the stored value as its item data, so
 * loading and saving never depend on the visible, translated text. A new choice emits changed, and
 * the dialog then calls saveSettings, which also switches the theme at once. The permission rows
 * are not settings: they are rebuilt from the service's list, and their buttons act on the service
 * directly.
 */
#include "views/settings/GeneralSettingsPage.h"

#include "services/ConfigService.h"
#include "services/SettingsKeys.h"
#include "views/SettingsDialog.h"
#include "views/ui/FittingComboBox.h"
#include "views/ui/ThemeManager.h"
#include "views/ui/ToastWidget.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>

namespace {

// Deletes the widgets at once, so it must not run inside a click handler of one of them. It
// reaches only widgets that lie directly in the layout; here each row is one widget, and its
// children go with it.
void clearLayout(QLayout* layout)
{
    // takeAt(0) moves the remaining items up and returns null when the layout is empty, which ends
    // the loop.
    while (QLayoutItem* item = layout->takeAt(0)) {
        delete item->widget();
        delete item;
    }
}

} // namespace

GeneralSettingsPage::GeneralSettingsPage(SystemPermissionService* permissions, QWidget* parent)
    : SettingsPage(QT_TRANSLATE_NOOP("SettingsDialog", "常规"), parent), m_permissions(permissions)
{
    QVBoxLayout* layout = pageLayout();

    m_languageCombo = new FittingComboBox(this);
    m_languageCombo->setMinimumWidth(220);
    m_languageCombo->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    m_languageCombo->setMinimumContentsLength(14);
    m_languageCombo->addItem(SettingsDialog::tr("跟随系统"), 1);
    // Language names always read in their own language.
    const char* const languages[] = {"简体中文",   "English",  "繁體中文", "日本語",  "Русский",  "Deutsch",
                                     "Italiano",   "Français", "Español",  "Nederlands", "Polski", "Português",
                                     "Svenska",    "Čeština",  "Română",   "Türkçe",  "한국어"};
    // The data is the stored language number: 1 follows the system, 简体中文 is 2, English 3, and so
    // on to 한국어 with 18. A new language belongs at the end, since one put in between would change
    // the meaning of numbers already stored.
    int id = 2;
    for (const char* language : languages)
        m_languageCombo->addItem(QString::fromUtf8(language), id++);
    addSettingRow(QT_TRANSLATE_NOOP("SettingsDialog", "语言"), m_languageCombo);

    m_themeCombo = new FittingComboBox(this);
    m_themeCombo->setMinimumWidth(140);
    // These strings must equal what ThemeManager::preferenceToString returns, because loadSettings
    // searches for them.
    m_themeCombo->addItem(SettingsDialog::tr("跟随系统"), QStringLiteral("system"));
    m_themeCombo->addItem(SettingsDialog::tr("浅色"), QStringLiteral("light"));
    m_themeCombo->addItem(SettingsDialog::tr("深色"), QStringLiteral("dark"));
    addSettingRow(QT_TRANSLATE_NOOP("SettingsDialog", "主题"), m_themeCombo);

    m_permissionSection = new QWidget(this);
    m_permissionSection->setObjectName(QStringLiteral("rizadadorePermissionSection"));
    auto* sectionLayout = new QVBoxLayout(m_permissionSection);
    sectionLayout->setContentsMargins(0, 8, 0, 0);
    sectionLayout->setSpacing(8);
    m_permissionTitle = new QLabel(SettingsDialog::tr("系统权限"), m_permissionSection);
    m_permissionTitle->setObjectName(QStringLiteral("rizadadoreSettingsSectionTitle"));
    sectionLayout->addWidget(m_permissionTitle);
    m_permissionRows = new QWidget(m_permissionSection);
    auto* rowsLayout = new QVBoxLayout(m_permissionRows);
    rowsLayout->setContentsMargins(0, 0, 0, 0);
    rowsLayout->setSpacing(10);
    sectionLayout->addWidget(m_permissionRows);
    layout->addWidget(m_permissionSection);

    refreshSystemPermissions(true);
    // Added after the permission section, so the spare height falls below the rows and they stay
    // together at the top.
    layout->addStretch(1);

    // Connected once the boxes are filled: the first addItem selects entry 0 and emits
    // currentIndexChanged, which is no choice of the user.
    connect(m_languageCombo, &QComboBox::currentIndexChanged, this, &SettingsPage::changed);
    connect(m_themeCombo, &QComboBox::currentIndexChanged, this, &SettingsPage::changed);
}

void GeneralSettingsPage::loadSettings(const ConfigService& config)
{
    int language = SettingsKeys::kLanguage.read(config);
    // 0, 1 and negative numbers all mean following the system.
    if (language < 2)
        language = 1;
    // A stored 3 is found at index 2, English. A number that is not in the list, such as 40, gives
    // -1, which max turns into entry 0.
    m_languageCombo->setCurrentIndex(std::max(0, m_languageCombo->findData(language)));

    // Parsing the stored text and writing it out again brings it to one of the names that
    // ThemeManager uses before the search.
    const QString theme = ThemeManager::preferenceToString(
        ThemeManager::preferenceFromString(SettingsKeys::kTheme.read(config)));
    m_themeCombo->setCurrentIndex(std::max(0, m_themeCombo->findData(theme)));
}

void GeneralSettingsPage::saveSettings(ConfigService& config) const
{
    config.setValue(SettingsKeys::kLanguage.key(), m_languageCombo->currentData().toInt());

    const ThemeManager::Preference preference =
        ThemeManager::preferenceFromString(m_themeCombo->currentData().toString());
    // The theme takes effect here, on each save, whichever page caused it. The language is only
    // stored; applying it is left to others.
    ThemeManager::instance()->setPreference(preference);
    config.setValue(SettingsKeys::kTheme.key(), ThemeManager::preferenceToString(preference));
}

void GeneralSettingsPage::retranslateUI()
{
    SettingsPage::retranslateUI();
    // Only the entries that are translated are renamed. The selected index does not move, so no
    // changed signal goes out and nothing is saved.
    m_languageCombo->setItemText(0, SettingsDialog::tr("跟随系统"));
    m_themeCombo->setItemText(0, SettingsDialog::tr("跟随系统"));
    m_themeCombo->setItemText(1, SettingsDialog::tr("浅色"));
    m_themeCombo->setItemText(2, SettingsDialog::tr("深色"));

    m_permissionTitle->setText(SettingsDialog::tr("系统权限"));
    // The list itself may be unchanged, but the texts in its rows are in the old language, so they
    // are rebuilt regardless.
    m_permissionsShown = false;
    refreshSystemPermissions(true);
}

void GeneralSettingsPage::refreshSystemPermissions(bool force)
{
    if (!m_permissionSection || !m_permissionRows)
        return;
    // A missing service counts as an empty list, and an empty list hides the whole section with
    // its title.
    const QList<SystemPermissionInfo> list = m_permissions ? m_permissions->permissions()
                                                           : QList<SystemPermissionInfo>();
    // An equal list keeps the existing row widgets, and with them the keyboard focus on a button.
    if (!force && m_permissionsShown && list == m_shownPermissions)
        return;
    m_shownPermissions = list;
    m_permissionsShown = true;
    m_permissionSection->setVisible(!list.isEmpty());

    QLayout* rowsLayout = m_permissionRows->layout();
    clearLayout(rowsLayout);

    for (const SystemPermissionInfo& info : list) {
        auto* statusBox = new QWidget(m_permissionRows);
        auto* statusLayout = new QHBoxLayout(statusBox);
        statusLayout->setContentsMargins(0, 0, 0, 0);
        statusLayout->setSpacing(8);
        auto* status = new QLabel(info.pending ? SettingsDialog::tr("正在请求…")
                                               : SettingsDialog::permissionStateText(info.state),
                                  statusBox);
        status->setObjectName(QStringLiteral("rizadadorePermissionStatus"));
        // The property follows the state even while a request is pending and the label reads
        // 正在请求….
        status->setProperty("permissionState", SettingsDialog::permissionStateProperty(info.state));
        // Qt does not apply style-sheet rules again when a dynamic property changes, so the label
        // has to be polished once more.
        repolish(status);
        statusLayout->addWidget(status);
        if (info.action != SystemPermissionAction::None) {
            auto* action = new QPushButton(SettingsDialog::permissionActionText(info.action), statusBox);
            action->setObjectName(QStringLiteral("rizadadorePermissionAction"));
            // Keeps a second request from being started while the first is still running.
            action->setEnabled(!info.pending);
            // The lambda needs copies, as the list that info refers to is gone by the time of a
            // click.
            const SystemPermissionKind kind = info.kind;
            const SystemPermissionAction bound = info.action;
            connect(action, &QPushButton::clicked, this,
                    [this, kind, bound] { performPermissionAction(kind, bound); });
            statusLayout->addWidget(action);
        }
        QWidget* row = createSettingRow(
            m_permissionRows, new QLabel(SettingsDialog::permissionName(info.kind), m_permissionRows),
            new QLabel(SettingsDialog::permissionDescription(info.kind), m_permissionRows), statusBox);
        rowsLayout->addWidget(row);
    }
}

void GeneralSettingsPage::performPermissionAction(SystemPermissionKind kind, SystemPermissionAction action)
{
    // A success draws nothing here; the rows change when the dialog answers permissionsChanged
    // with refreshSystemPermissions. The service is given only the kind, and the action captured
    // when the row was drawn just picks the error text. A missing service is reported like a
    // failed call.
    if (m_permissions && m_permissions->performAction(kind))
        return;
    ToastWidget::show(window(),
                      action == SystemPermissionAction::RequestAccess ? SettingsDialog::tr("无法请求系统权限")
                                                                       : SettingsDialog::tr("无法打开系统权限设置"),
                      ToastWidget::Error, 2000);
}
