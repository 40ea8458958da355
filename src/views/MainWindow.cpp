#include "views/MainWindow.h"

#include "modules/ModuleManager.h"
#include "utils/DisplayGeometry.h"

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
