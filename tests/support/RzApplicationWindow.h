#pragma once

// For tests that run with the Application object itself: needs rizadadore_core linked.

#include "app/Application.h"
#include "views/MainWindow.h"

#include <QtTest/QtTest>

namespace rztest {

// Initialises the application, shows its main window as the entry point does and waits until
// the window is active: the window, or null (with a warning naming the step) when a step fails.
inline MainWindow* showApplicationWindow()
{
    Application* app = Application::instance();
    if (!app->initialize()) {
        qWarning("the application did not initialise");
        return nullptr;
    }
    MainWindow* window = app->mainWindow();
    if (!window) {
        qWarning("the application has no main window");
        return nullptr;
    }
    app->showMainWindow();
    if (!QTest::qWaitForWindowActive(window)) {
        qWarning("the main window did not become active");
        return nullptr;
    }
    return window;
}

} // namespace rztest
