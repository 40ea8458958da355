#pragma once

#include <QColor>
#include <QIcon>
#include <QSize>
#include <QString>

class QAbstractButton;
class QWidget;

// Looks shared by the workspace window's parts.

// Polishes the widget again, for style sheet rules that read its properties.
void repolish(QWidget* widget);

// The resource path of a workspace glyph.
QString iconResource(const QString& name);

// One glyph in three tints: normal (unchecked, any mode but disabled), disabled (checked or not)
// and checked; an invalid checked colour keeps the normal tint for the checked state.
QIcon buildStateIcon(const QString& path, const QColor& normal, const QColor& disabled, const QSize& size,
                     const QColor& checked, qreal ratio);

// Gives the button the glyph `name` in three tints, at `size`; the icon size too, unless `setSize`
// is false.
void stateIcon(QAbstractButton* button, const QString& name, const QSize& size, const QColor& normal,
               const QColor& disabledColor, const QColor& checked, bool setSize = true);
