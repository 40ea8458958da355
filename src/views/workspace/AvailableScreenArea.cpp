/*
 * Looks up the screen under the point, then the primary one, and gives no value without any
 * screen.
 */
#include "views/workspace/AvailableScreenArea.h"

#include <QGuiApplication>
#include <QScreen>

std::optional<QRect> availableScreenArea(const QPoint& globalPoint)
{
    QScreen* screen = QGuiApplication::screenAt(globalPoint);
    if (!screen)
        screen = QGuiApplication::primaryScreen();
    if (!screen)
        return std::nullopt;
    return screen->availableGeometry();
}
