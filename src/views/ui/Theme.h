#pragma once

#include <QColor>
#include <QString>
#include <QVariant>

class QWidget;

// Shortcuts to the colour tokens of the current mode (ThemeManager::color of a fixed token).
class Theme
{
public:
    Theme() = delete;

    static QColor primary();
    static QColor primaryHover();
    static QColor primaryPressed();
    static QColor primaryDisabled();
    static QColor primaryLight();
    static QColor text();
    static QColor textSub();
    static QColor textDisabled();
    static QColor bg();
    static QColor bgCard();
    static QColor border();
    static QColor borderInput();
    static QColor success();
    static QColor successHover();
    static QColor successDisabled();
    static QColor warning();
    static QColor warningHover();
    static QColor warningDisabled();
    static QColor danger();
    static QColor dangerHover();
    static QColor dangerDisabled();
    static QColor bgHover();
    static QColor bgActive();
    static QColor bgPlaceholder();

    // The translucent overlay of the current mode.
    static QColor bgOverlay();

    // Stand-alone QPushButton style sheets for a `variant` ("primary", "success", "danger") and
    // an `action-variant` ("primary", "success", "warning", "danger", "export"); empty for
    // other names.
    static QString buttonQss(const QString& variant);
    static QString actionButtonQss(const QString& variant);

    // Sets a dynamic property the style sheet selects on; when the value changed on a widget
    // that was already polished, re-polishes it so the sheet re-selects its rules.
    static void setStyleProperty(QWidget* widget, const char* name, const QVariant& value);
};
