#include "views/MainWindow.h"

#include "modules/ModuleManager.h"
#include "utils/DisplayGeometry.h"
#include "viewmodels/shared/SharedCameraViewModel.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QScreen>

namespace {
const QSize kPreferredMinimumSize(1280, 720);
}

MainWindow::MainWindow(ModuleManager* moduleManager, QWidget* parent)
    : FramelessWindow(parent)
    , m_moduleManager(moduleManager)
{
    setWindowTitle(QCoreApplication::applicationName());
    updateMinimumSizeForCurrentScreen();

    // Last step of the wiring: list the cameras, which opens the first one and starts its
    // preview in the background.
    if (m_moduleManager) {
        if (SharedCameraViewModel* camera = m_moduleManager->sharedCameraViewModel())
            camera->refreshDevices();
    }
}

MainWindow::~MainWindow() = default;

void MainWindow::updateMinimumSizeForCurrentScreen()
{
    QScreen* screen = QGuiApplication::screenAt(frameGeometry().center());
    if (!screen)
        screen = QGuiApplication::primaryScreen();
    if (!screen) {
        setMinimumSize(kPreferredMinimumSize);
        return;
    }
    setMinimumSize(DisplayGeometry::adaptiveMinimumSize(kPreferredMinimumSize, screen->availableGeometry().size()));
}
