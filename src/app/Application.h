#pragma once

#include <QApplication>

class ConfigService;
class MainWindow;

// The application object: sets the application identity, owns the long-lived services and the
// main window, and tears them down in a fixed order. The main window and its dialogs reach the
// services through Application::instance() and the getters below.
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

    ConfigService* configService() const { return m_configService; }
    MainWindow* mainWindow() const { return m_mainWindow; }

    bool notify(QObject* receiver, QEvent* event) override;

private slots:
    void onApplicationStateChanged(Qt::ApplicationState state);

private:
    bool initializeServices();
    bool initializeUI();

    // Exclusively owned, no Qt parent; deleted by the destructor in the reverse order of creation.
    // The diagnostics, camera and permission services join here, in that order, before the
    // settings store.
    MainWindow* m_mainWindow = nullptr;
    ConfigService* m_configService = nullptr;

    static Application* s_instance;
};
