// The native side of the window chrome on Linux: the window keeps the window manager's
// decoration, so there is no native title bar to restyle and no appearance to set.
#include "views/ui/FramelessWindow.h"

#include <QWindow>

void FramelessWindow::applyMacAppearance(bool dark)
{
    Q_UNUSED(dark);
}

void FramelessWindow::applyMacNativeTitleBar() {}

void FramelessWindow::teardownMacDragMonitor() {}

// The window manager moves the window with the pointer.
void FramelessWindow::beginTitleBarDrag()
{
    if (QWindow* handle = window()->windowHandle())
        handle->startSystemMove();
}

void FramelessWindow::handleMacTitleBarDoubleClick()
{
    if (isMaximized())
        showNormal();
    else
        showMaximized();
}
