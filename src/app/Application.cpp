#include "app/Application.h"

#include "modules/ModuleManager.h"
#include "services/CameraService.h"
#include "services/ConfigService.h"
#include "services/DiagnosticsService.h"
#include "services/SettingsKeys.h"
#include "services/SystemPermissionService.h"
#include "services/update/UpdateSettings.h"
#include "utils/AppPaths.h"
#include "utils/SystemInfo.h"
#include "views/MainWindow.h"
#include "views/ui/AppMessageBox.h"
#include "views/ui/ThemeManager.h"
#include "views/ui/ToastWidget.h"

#include <QDebug>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QMenu>
#include <QScreen>
#include <QWindow>

Application* Application::s_instance = nullptr;

namespace {
constexpr int kSettingsNoticeMs = 10000;
}

Application::Application(int& argc, char** argv)
    : QApplication(argc, argv)
{
    s_instance = this;
    setApplicationName(QStringLiteral("ZorviRizadadore"));
    setApplicationVersion(UpdateSettings::current().version);
    setOrganizationName(QStringLiteral("Zorvi"));
    setOrganizationDomain(QStringLiteral(ZORVI_ORGANIZATION_DOMAIN));
    connect(this, &QGuiApplication::applicationStateChanged, this, &Application::onApplicationStateChanged);
}

Application::~Application()
{
    // The module manager is already gone (the entry point destroys it after the event loop);
    // the window keeps only guarded references to it.
    delete m_mainWindow;
    m_mainWindow = nullptr;
    // Services in reverse order of creation: diagnostics, camera, permissions, then settings.
    delete m_diagnosticsService;
    m_diagnosticsService = nullptr;
    delete m_cameraService; // closes any open camera and uninitialises the SDK
    m_cameraService = nullptr;
    delete m_systemPermissionService;
    m_systemPermissionService = nullptr;
    delete m_configService; // writes the settings file one last time
    m_configService = nullptr;
    s_instance = nullptr;
}

bool Application::initialize()
{
    QElapsedTimer timer;
    timer.start();
    qInfo() << "Initializing ZorviRizadadore" << qPrintable(applicationVersion());

    AppPaths::ensureAllPathsExist();
    qInfo() << "Data path:" << AppPaths::rootPath();
    qInfo() << "Log path:" << AppPaths::logPath();
    SystemInfo::logRuntimeEnvironment();

    initializeServices();
    initializeUI();

    qInfo() << "Application initialized successfully in" << timer.elapsed() << "ms";
    return true;
}

bool Application::initializeServices()
{
    m_configService = new ConfigService(nullptr);
    if (!m_configService->load())
        qWarning() << "Failed to load config, using defaults";

    ThemeManager* theme = ThemeManager::instance();
    theme->setPreference(ThemeManager::preferenceFromString(SettingsKeys::kTheme.read(*m_configService)));
    // Once more unconditionally: the sheet is needed even when the mode did not change.
    theme->applyStyleSheet();

    m_systemPermissionService = new SystemPermissionService(nullptr);
    m_cameraService = new CameraService(nullptr); // installs the SDK log callback, initialises the SDK
    m_diagnosticsService = new DiagnosticsService(m_cameraService, m_systemPermissionService, nullptr);

    // The module-level services, the shared view models and the whiteboard module; the first
    // materials scan starts in the background.
    ModuleManager::initialize(m_cameraService, m_configService, m_systemPermissionService);
    ModuleManager::instance()->switchModule(ModuleManager::ModuleType::Whiteboard);
    return true;
}

bool Application::initializeUI()
{
    // The handler that stores theme-preference changes is connected here, after the stored
    // preference was applied, so applying it at start never rewrites the settings file.
    connect(ThemeManager::instance(), &ThemeManager::preferenceChanged, this,
            [this](ThemeManager::Preference preference) {
                if (!m_configService)
                    return;
                m_configService->setValue(SettingsKeys::kTheme.key(), ThemeManager::preferenceToString(preference));
                m_configService->save();
            });
    m_mainWindow = new MainWindow(ModuleManager::instance(), workspaceServices(), nullptr);
    return true;
}

WorkspaceServices Application::workspaceServices() const
{
    WorkspaceServices services;
    services.config = m_configService;
    services.diagnostics = m_diagnosticsService;
    services.permissions = m_systemPermissionService;
    return services;
}

ModuleManager* Application::moduleManager() const
{
    return ModuleManager::instance();
}

void Application::showMainWindow()
{
    if (!m_mainWindow)
        return;
    // A window manager maximises the window; on a bare X server it still covers the screen's
    // available area, and activating it gives it the input focus.
    QScreen* screen = m_mainWindow->screen() ? m_mainWindow->screen() : QGuiApplication::primaryScreen();
    if (screen)
        m_mainWindow->setGeometry(screen->availableGeometry());
    m_mainWindow->showMaximized();
    m_mainWindow->raise();
    m_mainWindow->activateWindow();
    tellSettingsSavedBeside();
}

// Once a run: the stored settings file could not be kept aside, so it stays as it was and the
// settings are saved to another file, which the next start reads first.
void Application::tellSettingsSavedBeside()
{
    if (m_toldSettingsSavedBeside || !m_configService || !m_configService->savesBesideStoredFile())
        return;
    m_toldSettingsSavedBeside = true;
    ToastWidget::show(m_mainWindow,
                      tr("设置文件无法备份，已原样保留；设置改存到 %1")
                          .arg(QFileInfo(m_configService->savePath()).fileName()),
                      ToastWidget::Warning, kSettingsNoticeMs);
}

void Application::showInstanceNotAnswering(qint64 pid)
{
    ThemeManager::instance()->applyStyleSheet();
    AppMessageBox::warning(nullptr, tr("无法启动"),
                           tr("ZorviRizadadore 已在运行（进程 %1），但没有响应。请结束该进程后再启动。").arg(pid));
}

void Application::onApplicationStateChanged(Qt::ApplicationState state)
{
    if (state != Qt::ApplicationActive)
        return;
    ThemeManager::instance()->refreshSystemTheme();
    if (!m_mainWindow)
        return;

    // The user came back to another window of ours (a dialog, the update window): focus stays
    // there, and the main window is neither raised over it nor activated.
    const QWindow* focus = QGuiApplication::focusWindow();
    const QWindow* mainHandle = m_mainWindow->windowHandle();
    if (activeModalWidget() || (focus && focus != mainHandle))
        return;

    if (m_mainWindow->isMinimized())
        m_mainWindow->showNormal();
    if (!m_mainWindow->isVisible())
        m_mainWindow->show();
    m_mainWindow->raise();
    m_mainWindow->activateWindow();
}

bool Application::notify(QObject* receiver, QEvent* event)
{
    if (event->type() == QEvent::Polish) {
        if (auto* menu = qobject_cast<QMenu*>(receiver)) {
            if (!menu->windowFlags().testFlag(Qt::NoDropShadowWindowHint))
                menu->setWindowFlags(menu->windowFlags() | Qt::NoDropShadowWindowHint);
        }
    }
    return QApplication::notify(receiver, event);
}
