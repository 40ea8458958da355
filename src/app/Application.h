#pragma once

#include "views/workspace/WorkspaceServices.h"

#include <QApplication>

class CameraService;
class ConfigService;
class DiagnosticsService;
class MainWindow;
class ModuleManager;
class SystemPermissionService;

// The application object: sets the application identity, owns the long-lived services and the
// main window, and tears them down in a fixed order. The main window receives the services it
// uses when it is made; the window never reaches back here.
class Application : public QApplication
{
    Q_OBJECT

public:
    Application(int& argc, char** argv);
    ~Application() override;

    static Application* instance() { return s_instance; }

    // Folders, start-up log lines, services and the main window; the window is not shown yet.
    bool initialize();
    void showMainWindow();
    // Tells the user that the running instance (process pid) holds the lock but does not
    // answer; returns when the message is closed. Used instead of initialize().
    void showInstanceNotAnswering(qint64 pid);

    ConfigService* configService() const { return m_configService; }
    SystemPermissionService* systemPermissionService() const { return m_systemPermissionService; }
    DiagnosticsService* diagnosticsService() const { return m_diagnosticsService; }
    MainWindow* mainWindow() const { return m_mainWindow; }
    // The services as the workspace window receives them.
    WorkspaceServices workspaceServices() const;
    // The process-wide module manager (ModuleManager::instance()).
    ModuleManager* moduleManager() const;

    bool notify(QObject* receiver, QEvent* event) override;

private slots:
    void onApplicationStateChanged(Qt::ApplicationState state);

private:
    bool initializeServices();
    bool initializeUI();
    void tellSettingsSavedBeside();

    // Exclusively owned, no Qt parent; deleted by the destructor in the reverse order of creation.
    MainWindow* m_mainWindow = nullptr;
    DiagnosticsService* m_diagnosticsService = nullptr;
    CameraService* m_cameraService = nullptr;
    SystemPermissionService* m_systemPermissionService = nullptr;
    ConfigService* m_configService = nullptr;
    bool m_toldSettingsSavedBeside = false;

    static Application* s_instance;
};
