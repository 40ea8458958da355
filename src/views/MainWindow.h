#pragma once

#include "views/ui/FramelessWindow.h"

#include <QPointer>

class ModuleManager;

// The workspace window. For now an empty top-level window; the application object creates it
// once after every service exists, shows it maximised, and deletes it after the module manager.
class MainWindow : public FramelessWindow
{
    Q_OBJECT

public:
    explicit MainWindow(ModuleManager* moduleManager, QWidget* parent = nullptr);
    ~MainWindow() override;

    // Minimum size: 1280 x 720, reduced to the available area of the screen under the window's
    // frame centre (else the primary screen).
    void updateMinimumSizeForCurrentScreen();

private:
    // Guarded: the module manager is destroyed before the window.
    QPointer<ModuleManager> m_moduleManager;
};
