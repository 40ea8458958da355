/*
 * Hosts the settings pages and passes their edits on to the stored configuration. The constructor
 * builds and connects the pages first and loads the stored values into them afterwards. From then
 * on a page's changed signal leads through applySettingsNow to saveSettings, which gathers the
 * pages' values, and then to settingsChanged for the rest of the program. Language and permission
 * changes are handed to the pages separately from this. Navigation buttons and stacked pages are
 * matched by position alone.
 */
#include "views/SettingsDialog.h"

#include "services/ConfigService.h"
#include "services/SettingsKeys.h"
#include "views/settings/AboutSettingsPage.h"
#include "views/settings/DiagnosticsSettingsPage.h"
#include "views/settings/GeneralSettingsPage.h"
#include "views/settings/PhotoSettingsPage.h"
#include "views/settings/RecordingSettingsPage.h"
#include "views/settings/ShortcutSettingsPage.h"

#include <QEvent>
#include <QJsonObject>
#include <QKeyEvent>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QStackedWidget>
#include <QTimer>
#include <QVBoxLayout>

#include <iterator>
#include <utility>

namespace {

// A permission state's text and its style-sheet hook; the last row stands for any other value.
struct PermissionStateLook
{
    SystemPermissionState state;
    const char* text;
    const char* property;
};
// Unknown has to stay the last row, because permissionStateLook falls back to whatever stands
// there.
constexpr PermissionStateLook kPermissionStateLooks[] = {
    {SystemPermissionState::Allowed, QT_TRANSLATE_NOOP("SettingsDialog", "已允许"), "allowed"},
    {SystemPermissionState::NotRequested, QT_TRANSLATE_NOOP("SettingsDialog", "尚未请求"), "pending"},
    {SystemPermissionState::Denied, QT_TRANSLATE_NOOP("SettingsDialog", "未允许"), "denied"},
    {SystemPermissionState::Restricted, QT_TRANSLATE_NOOP("SettingsDialog", "受系统或组织限制"), "restricted"},
    {SystemPermissionState::SystemManaged, QT_TRANSLATE_NOOP("SettingsDialog", "由系统管理"), "managed"},
    {SystemPermissionState::Unknown, QT_TRANSLATE_NOOP("SettingsDialog", "无法确定"), "unknown"},
};

// The returned reference points into the constant table, so it stays valid for the whole run.
const PermissionStateLook& permissionStateLook(SystemPermissionState state)
{
    for (const PermissionStateLook& look : kPermissionStateLooks) {
        if (look.state == state)
            return look;
    }
    return kPermissionStateLooks[std::size(kPermissionStateLooks) - 1];
}

} // namespace

SettingsDialog::SettingsDialog(ConfigService* config, DiagnosticsService* diagnostics,
                               SystemPermissionService* permissions, bool recordingBusy, QWidget* parent)
    : ModalPanel(parent), m_config(config), m_permissions(permissions)
{
    setTitle(tr("设置"));
    setFixedSize(860, 630);
    // The pages must exist before loadSettings fills them. Their signals are connected by then as
    // well, which is why loading is guarded by m_loading.
    setupUI(diagnostics, recordingBusy);
    loadSettings();
}

SettingsDialog::~SettingsDialog() = default;

void SettingsDialog::showDiagnosticsPage()
{
    // Position 4, counted from 0, is 设备诊断. click() runs the same handler as the mouse, so the page
    // and the checked button change together.
    if (m_navButtons.size() > 4)
        m_navButtons.at(4)->click();
}

QPushButton* SettingsDialog::localUpdateButton() const
{
    return m_aboutPage->updateButton();
}

// ---------------------------------------------------------------------------------------------
// Construction

void SettingsDialog::setupUI(DiagnosticsService* diagnostics, bool recordingBusy)
{
    // This order must match the order of the addPage calls below, since button i shows stack page
    // i.
    const char* const navTexts[] = {QT_TR_NOOP("常规"), QT_TR_NOOP("拍照"),     QT_TR_NOOP("录像"),
                                    QT_TR_NOOP("快捷键"), QT_TR_NOOP("设备诊断"), QT_TR_NOOP("关于")};
    for (const char* text : navTexts)
        m_navButtons.append(addNavButton(tr(text)));
    m_navButtons.first()->setChecked(true);

    auto* contentLayout = new QVBoxLayout(contentWidget());
    contentLayout->setContentsMargins(0, 0, 0, 0);
    m_pages = new QStackedWidget(contentWidget());
    contentLayout->addWidget(m_pages);

    // Each page is made inside the stack, then moved into its scrolling area.
    m_generalPage = new GeneralSettingsPage(m_permissions, m_pages);
    addPage(m_generalPage);
    m_photoPage = new PhotoSettingsPage(m_pages);
    addPage(m_photoPage);
    m_recordingPage = new RecordingSettingsPage(m_permissions, recordingBusy, m_pages);
    addPage(m_recordingPage);
    addPage(new ShortcutSettingsPage(m_pages));
    m_diagnosticsPage = new DiagnosticsSettingsPage(diagnostics, m_pages);
    addPage(m_diagnosticsPage);
    m_aboutPage = new AboutSettingsPage(m_pages);
    addPage(m_aboutPage);

    for (int i = 0; i < m_navButtons.size(); ++i) {
        // The index is captured by value, as the loop variable is gone when a click comes. The
        // inner loop sets the clicked button too: a checkable button toggles on a click, so a
        // second click on the current page's button could otherwise leave it unchecked.
        connect(m_navButtons.at(i), &QPushButton::clicked, this, [this, i] {
            m_pages->setCurrentIndex(i);
            for (int j = 0; j < m_navButtons.size(); ++j)
                m_navButtons.at(j)->setChecked(j == i);
        });
    }

    for (SettingsPage* page : std::as_const(m_settingsPages))
        connect(page, &SettingsPage::changed, this, &SettingsDialog::applySettingsNow);
    connect(m_diagnosticsPage, &DiagnosticsSettingsPage::exportRequested, this,
            &SettingsDialog::exportDiagnosticsRequested);
    connect(m_aboutPage, &AboutSettingsPage::updateRequested, this, &SettingsDialog::localUpdateRequested);
    if (m_permissions) {
        // Queued because the slot deletes the general page's permission rows. With a direct call,
        // a signal emitted while a row's button is still handling its click would destroy that
        // button under its own handler.
        connect(m_permissions, &SystemPermissionService::permissionsChanged, this,
                &SettingsDialog::onPermissionsChanged, Qt::QueuedConnection);
    }
}

void SettingsDialog::addPage(SettingsPage* page)
{
    auto* scroll = new QScrollArea(m_pages);
    scroll->setObjectName(QStringLiteral("rizadadoreSettingsScroll"));
    scroll->setFrameShape(QFrame::NoFrame);
    // The page follows the width of the viewport and there is no horizontal bar, so a page's
    // content has to fit that width.
    scroll->setWidgetResizable(true);
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // The scroll area takes ownership of the page and makes it a child of its viewport.
    scroll->setWidget(page);
    m_pages->addWidget(scroll);
    // Keeps pages without a member of their own, such as the shortcut page, in reach of the
    // changed connection and of retranslateUI.
    m_settingsPages.append(page);
    // The bar's style was settled before the area had its name: polished again, it takes the
    // rule whose handle shows that the page scrolls.
    SettingsPage::repolish(scroll->verticalScrollBar());
}

// ---------------------------------------------------------------------------------------------
// Events and re-translation

bool SettingsDialog::event(QEvent* event)
{
    const bool handled = ModalPanel::event(event);
    // The logo is redrawn from the event loop, after the current event has been dealt with. With
    // the dialog as context, the call is dropped if the dialog is destroyed first.
    if (event->type() == QEvent::ScreenChangeInternal)
        QTimer::singleShot(0, this, [this] { m_aboutPage->updateAboutLogo(); });
    return handled;
}

void SettingsDialog::keyPressEvent(QKeyEvent* event)
{
    // Esc is kept from the base class so that it stores and accepts. settingsChanged goes out
    // before accept() ends the dialog.
    if (event->key() == Qt::Key_Escape) {
        applySettingsNow();
        accept();
        return;
    }
    ModalPanel::keyPressEvent(event);
}

void SettingsDialog::onCloseRequested()
{
    applySettingsNow();
    accept();
}

void SettingsDialog::changeEvent(QEvent* event)
{
    // Qt sends LanguageChange when a translator is installed or removed, which can happen while
    // the dialog is open.
    if (event->type() == QEvent::LanguageChange)
        retranslateUI();
    ModalPanel::changeEvent(event);
}

void SettingsDialog::retranslateUI()
{
    for (SettingsPage* page : std::as_const(m_settingsPages))
        page->retranslateUI();

    setTitle(tr("设置"));
    // Must keep the order and length of the array in setupUI: the loop runs to the number of
    // buttons and uses the same index for the texts.
    const char* const navTexts[] = {QT_TR_NOOP("常规"), QT_TR_NOOP("拍照"),     QT_TR_NOOP("录像"),
                                    QT_TR_NOOP("快捷键"), QT_TR_NOOP("设备诊断"), QT_TR_NOOP("关于")};
    for (int i = 0; i < m_navButtons.size(); ++i)
        m_navButtons.at(i)->setText(tr(navTexts[i]));
}

// ---------------------------------------------------------------------------------------------
// Settings: load, save, live apply

void SettingsDialog::loadSettings()
{
    // Without a configuration the pages keep the values their constructors gave them.
    if (!m_config)
        return;
    // Filling a box emits changed just as a user's choice does. Without this flag, setting the
    // language would at once save all pages, and the theme box, still on its first entry, would
    // overwrite the stored theme before it had been read.
    m_loading = true;

    m_generalPage->loadSettings(*m_config);
    // The photo and recording pages share this one module object.
    const QJsonObject module = m_config->moduleConfig(QLatin1String(SettingsKeys::kWhiteboardModule));
    m_photoPage->loadSettings(module);
    m_recordingPage->loadSettings(module);

    m_loading = false;
}

void SettingsDialog::saveSettings()
{
    if (!m_config)
        return;

    m_generalPage->saveSettings(*m_config);

    // Starts from the stored object, not an empty one, so that keys the two pages do not write are
    // kept. Both pages write into the same copy before it goes back.
    QJsonObject module = m_config->moduleConfig(QLatin1String(SettingsKeys::kWhiteboardModule));
    m_photoPage->saveSettings(module);
    m_recordingPage->saveSettings(module);
    m_config->setModuleConfig(QLatin1String(SettingsKeys::kWhiteboardModule), module);
    // The running application follows the stored values either way; a failed write is told
    // once per session (ConfigService::saveFailed).
    m_config->save();
}

void SettingsDialog::applySettingsNow()
{
    // With no configuration nothing is stored, so nothing is announced either.
    if (m_loading || !m_config)
        return;
    saveSettings();
    emit settingsChanged();
}

// ---------------------------------------------------------------------------------------------
// Permissions

QString SettingsDialog::permissionName(SystemPermissionKind kind)
{
    // There is no default case, so a compiler that checks switches over enums can point out a kind
    // added later. A value outside the enum reaches the return below.
    switch (kind) {
    case SystemPermissionKind::Camera:
        return tr("摄像头");
    case SystemPermissionKind::Microphone:
        return tr("麦克风");
    }
    return tr("未知权限");
}

QString SettingsDialog::permissionDescription(SystemPermissionKind kind)
{
    switch (kind) {
    case SystemPermissionKind::Camera:
        return tr("用于实时预览、拍照和录像");
    case SystemPermissionKind::Microphone:
        return tr("仅在录制声音时使用");
    }
    return QString();
}

QString SettingsDialog::permissionStateText(SystemPermissionState state)
{
    return tr(permissionStateLook(state).text);
}

QString SettingsDialog::permissionActionText(SystemPermissionAction action)
{
    switch (action) {
    case SystemPermissionAction::RequestAccess:
        return tr("请求访问");
    case SystemPermissionAction::OpenSystemSettings:
        return tr("打开系统设置");
    // The empty text is not shown: the general page makes no button for None.
    case SystemPermissionAction::None:
        break;
    }
    return QString();
}

QString SettingsDialog::permissionStateProperty(SystemPermissionState state)
{
    return QLatin1String(permissionStateLook(state).property);
}

void SettingsDialog::onPermissionsChanged()
{
    // Not forced: the rows are rebuilt only if the permission list differs from the one shown. The
    // diagnostics page is redrawn in either case.
    m_generalPage->refreshSystemPermissions(false);
    m_diagnosticsPage->redraw();
    m_recordingPage->onPermissionsChanged();
}
