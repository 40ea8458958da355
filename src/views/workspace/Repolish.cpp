/*
 * Takes the style off the widget, applies it anew and schedules the repaint.
 */
#include "views/workspace/Repolish.h"

#include <QStyle>
#include <QWidget>

void repolish(QWidget* widget)
{
    if (!widget)
        return;
    widget->style()->unpolish(widget);
    widget->style()->polish(widget);
    widget->update();
}
