#pragma once

#include <QPoint>
#include <QRect>

#include <optional>

// The available area of the screen at a global point, else of the primary screen.
std::optional<QRect> availableScreenArea(const QPoint& globalPoint);
