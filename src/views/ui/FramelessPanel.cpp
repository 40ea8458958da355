/*
 * Adds the frameless and no-shadow hints to the caller's window flags.
 */
#include "views/ui/FramelessPanel.h"

FramelessPanel::FramelessPanel(QWidget* parent, Qt::WindowFlags flags)
    : QWidget(parent, flags | Qt::FramelessWindowHint | Qt::NoDropShadowWindowHint)
{
}
