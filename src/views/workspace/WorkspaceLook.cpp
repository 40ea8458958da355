/*
 * Restyles widgets and renders tinted glyph icons for the workspace window. stateIcon turns a
 * glyph name into a resource path and passes it, with the button's own device pixel ratio, to
 * buildStateIcon, which puts one rendering per tint into a QIcon.
 */
#include "views/workspace/WorkspaceLook.h"

#include "views/ui/ThemeManager.h"

#include <QAbstractButton>
#include <QPixmap>
#include <QStyle>
#include <QWidget>

void repolish(QWidget* widget)
{
    if (!widget)
        return;
    // Style sheet matches are cached per widget, so a changed property shows only after the old
    // polish is undone and done again.
    widget->style()->unpolish(widget);
    widget->style()->polish(widget);
    widget->update();
}

QString iconResource(const QString& name)
{
    return QStringLiteral(":/icons/rizadadore-%1.svg").arg(name);
}

QIcon buildStateIcon(const QString& path, const QColor& normal, const QColor& disabled, const QSize& size,
                     const QColor& checked, qreal ratio)
{
    const QPixmap normalPixmap = ThemeManager::svgPixmap(path, normal, size, QColor(), ratio);
    const QPixmap disabledPixmap = ThemeManager::svgPixmap(path, disabled, size, QColor(), ratio);
    const QPixmap checkedPixmap =
        checked.isValid() ? ThemeManager::svgPixmap(path, checked, size, QColor(), ratio) : normalPixmap;
    QIcon icon;
    for (QIcon::Mode mode : {QIcon::Normal, QIcon::Active, QIcon::Selected}) {
        icon.addPixmap(normalPixmap, mode, QIcon::Off);
        icon.addPixmap(checkedPixmap, mode, QIcon::On);
    }
    // Both states are filled, so Qt does not grey the glyph by its own rule.
    icon.addPixmap(disabledPixmap, QIcon::Disabled, QIcon::Off);
    icon.addPixmap(disabledPixmap, QIcon::Disabled, QIcon::On);
    return icon;
}

void stateIcon(QAbstractButton* button, const QString& name, const QSize& size, const QColor& normal,
               const QColor& disabledColor, const QColor& checked, bool setSize)
{
    button->setIcon(buildStateIcon(iconResource(name), normal, disabledColor, size, checked, button->devicePixelRatioF()));
    if (setSize)
        button->setIconSize(size);
}
