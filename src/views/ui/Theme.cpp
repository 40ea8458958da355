/*
 * Gives named access to the current mode's colours and builds button style sheets from them.
 * Nothing is cached: each call asks ThemeManager again, so colours and sheets that callers have
 * kept go stale when the mode changes and must be fetched anew. setStyleProperty() stands apart
 * and makes a widget match its style rules again after a property change.
 */
#include "views/ui/Theme.h"

#include "views/ui/ThemeManager.h"

#include <QStyle>
#include <QWidget>

namespace {

// A name absent from the palette gives an invalid QColor, not an error.
QColor token(const char* name)
{
    return ThemeManager::instance()->color(QString::fromLatin1(name));
}

// Returns the palette's text unparsed, ready to be put into a style sheet.
QString value(const QString& name)
{
    return ThemeManager::instance()->colorValue(name);
}

} // namespace

QColor Theme::primary() { return token("primary"); }
QColor Theme::primaryHover() { return token("primary-hover"); }
QColor Theme::primaryPressed() { return token("primary-pressed"); }
QColor Theme::primaryDisabled() { return token("primary-disabled"); }
QColor Theme::primaryLight() { return token("primary-light"); }
QColor Theme::text() { return token("text"); }
QColor Theme::textSub() { return token("text-sub"); }
QColor Theme::textDisabled() { return token("text-disabled"); }
QColor Theme::bg() { return token("bg"); }
QColor Theme::bgCard() { return token("bg-card"); }
QColor Theme::border() { return token("border"); }
QColor Theme::borderInput() { return token("border-input"); }
QColor Theme::success() { return token("success"); }
QColor Theme::successHover() { return token("success-hover"); }
QColor Theme::successDisabled() { return token("success-disabled"); }
QColor Theme::warning() { return token("warning"); }
QColor Theme::warningHover() { return token("warning-hover"); }
QColor Theme::warningDisabled() { return token("warning-disabled"); }
QColor Theme::danger() { return token("danger"); }
QColor Theme::dangerHover() { return token("danger-hover"); }
QColor Theme::dangerDisabled() { return token("danger-disabled"); }
QColor Theme::bgHover() { return token("bg-hover"); }
QColor Theme::bgActive() { return token("bg-active"); }
QColor Theme::bgPlaceholder() { return token("bg-placeholder"); }

// Built from numbers because the palette's "overlay" entry is rgba(...) text, which QColor cannot
// parse. The two hold the same values and have to be changed together.
QColor Theme::bgOverlay()
{
    return ThemeManager::instance()->mode() == ThemeManager::Dark ? QColor(0, 0, 0, 120)
                                                                  : QColor(121, 121, 121, 77);
}

QString Theme::buttonQss(const QString& variant)
{
    // The sheet needs the base, hover, pressed and disabled tokens. "warning" has no pressed
    // token, so letting it through would leave an empty colour in the rule.
    if (variant != QLatin1String("primary") && variant != QLatin1String("success")
        && variant != QLatin1String("danger"))
        return {};
    return QStringLiteral(
               "QPushButton { background-color: %1; color: %5; border: none; border-radius: 4px; "
               "padding: 0 12px; min-height: 28px; max-height: 28px; }\n"
               "QPushButton:hover { background-color: %2; }\n"
               "QPushButton:pressed { background-color: %3; }\n"
               "QPushButton:disabled { background-color: %4; }\n")
        .arg(value(variant), value(variant + QStringLiteral("-hover")), value(variant + QStringLiteral("-pressed")),
             value(variant + QStringLiteral("-disabled")), value(QStringLiteral("text-on-primary")));
}

QString Theme::actionButtonQss(const QString& variant)
{
    const QString onPrimary = value(QStringLiteral("text-on-primary"));
    // %1 is the text colour and %2 the background. Callers fill both before appending further
    // rules, so the %1 in those rules is not touched by this substitution.
    const QString base = QStringLiteral("QPushButton { border-radius: 8px; color: %1; font-size: 18px; "
                                        "font-weight: bold; border: none; background-color: %2; }\n");
    // "export" is not a token family: its cyan shades are fixed in both modes, while the text and
    // the disabled look come from the palette.
    if (variant == QLatin1String("export")) {
        return base.arg(onPrimary, QStringLiteral("#00BCD4"))
            + QStringLiteral("QPushButton:hover, QPushButton:pressed { background-color: #03ACC2; color: %1; }\n"
                             "QPushButton:disabled { color: %2; background-color: %3; border: 2px solid %4; }\n")
                  .arg(onPrimary, value(QStringLiteral("text-disabled")), value(QStringLiteral("bg-placeholder")),
                       value(QStringLiteral("border")));
    }
    if (variant != QLatin1String("primary") && variant != QLatin1String("success")
        && variant != QLatin1String("warning") && variant != QLatin1String("danger"))
        return {};
    QString sheet = base.arg(onPrimary, value(variant))
        + QStringLiteral("QPushButton:hover { background-color: %1; }\n").arg(value(variant + QStringLiteral("-hover")));
    // The others get no pressed rule, so a pressed "warning" or "danger" button keeps its hover
    // colour under the mouse.
    if (variant == QLatin1String("primary") || variant == QLatin1String("success"))
        sheet += QStringLiteral("QPushButton:pressed { background-color: %1; }\n")
                     .arg(value(variant + QStringLiteral("-pressed")));
    sheet += QStringLiteral("QPushButton:disabled { background-color: %1; }\n")
                 .arg(value(variant + QStringLiteral("-disabled")));
    // Comes last on purpose: among rules of equal weight the later one wins, so a checked button
    // stays in the warning colour even while hovered or pressed.
    if (variant == QLatin1String("success"))
        sheet += QStringLiteral("QPushButton:checked { background-color: %1; }\n").arg(value(QStringLiteral("warning")));
    return sheet;
}

void Theme::setStyleProperty(QWidget* widget, const char* name, const QVariant& newValue)
{
    // Skipping an unchanged value avoids a needless re-polish, which is costly when callers set
    // the property on every state update.
    if (!widget || widget->property(name) == newValue)
        return;
    widget->setProperty(name, newValue);
    // A widget not yet polished needs nothing more, since its first polish will read the property.
    if (widget->testAttribute(Qt::WA_WState_Polished)) {
        widget->style()->unpolish(widget);
        widget->style()->polish(widget);
        widget->update();
    }
}
