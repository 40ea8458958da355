/*
 * Makes three small flat title buttons, tints their glyphs and passes clicks on to the window's
 * hooks. The constructor creates and wires them; applyTexts translates the tool tips again after a
 * language change, and applyIcons runs at the start and on each theme change. The language button
 * gets texts and an icon like the others but is put into no layout and has no click handler here.
 */
#include "views/workspace/WorkspaceTitleButtons.h"

#include "views/ui/ThemeManager.h"

#include <QHBoxLayout>
#include <QPushButton>

WorkspaceTitleButtons::WorkspaceTitleButtons(QWidget* window, QHBoxLayout* trailing, Hooks buttonHooks)
    : hooks(std::move(buttonHooks))
{
    const auto makeButton = [window](const char* name, const QString& tip) {
        auto* button = new QPushButton(window);
        button->setObjectName(QLatin1String(name));
        button->setFixedSize(20, 20);
        button->setFlat(true);
        button->setToolTip(tip);
        return button;
    };
    titleGuideBtn = makeButton("titleGuideBtn", tr("新手引导"));
    titleGuideBtn->setAccessibleName(tr("新手引导"));
    titleGuideBtn->setCursor(Qt::PointingHandCursor);
    titleLanguageBtn = makeButton("titleLanguageBtn", tr("语言"));
    titleSettingsBtn = makeButton("titleSettingsBtn", tr("设置"));
    // Without a layout the two buttons still exist as children of the window, so the accessors and
    // later calls keep working.
    if (trailing) {
        trailing->addWidget(titleGuideBtn, 0);
        trailing->addWidget(titleSettingsBtn, 0);
    }
    applyIcons();
    // The window is the context, but the lambdas capture `this`: this object has to live as long
    // as the window can deliver these signals.
    QObject::connect(ThemeManager::instance(), &ThemeManager::themeChanged, window, [this] { applyIcons(); });
    QObject::connect(titleGuideBtn, &QPushButton::clicked, window, [this] { hooks.startGuide(); });
    QObject::connect(titleSettingsBtn, &QPushButton::clicked, window, [this] { hooks.openSettings(); });
}

void WorkspaceTitleButtons::show()
{
    titleGuideBtn->show();
    titleLanguageBtn->hide();
    titleSettingsBtn->show();
}

void WorkspaceTitleButtons::applyTexts()
{
    titleGuideBtn->setToolTip(tr("新手引导"));
    titleGuideBtn->setAccessibleName(tr("新手引导"));
    titleLanguageBtn->setToolTip(tr("语言"));
    titleSettingsBtn->setToolTip(tr("设置"));
}

// The colour is rendered into the icons, so a new theme needs new icons; each is drawn for its
// button's own pixel ratio.
void WorkspaceTitleButtons::applyIcons()
{
    const QColor color = ThemeManager::instance()->color(QStringLiteral("icon"));
    titleGuideBtn->setIcon(ThemeManager::svgIcon(QStringLiteral(":/icons/guide.svg"), color, QSize(20, 20), QColor(),
                                                 titleGuideBtn->devicePixelRatioF()));
    titleGuideBtn->setIconSize(QSize(20, 20));
    titleLanguageBtn->setIcon(ThemeManager::svgIcon(QStringLiteral(":/icons/language.svg"), color, QSize(16, 16), QColor(),
                                                    titleLanguageBtn->devicePixelRatioF()));
    titleLanguageBtn->setIconSize(QSize(16, 16));
    // The gear's round middle is cleared, so the title band shows through it.
    titleSettingsBtn->setIcon(ThemeManager::svgIconHollow(QStringLiteral(":/icons/settings.svg"), color, QSize(20, 20),
                                                          100, 100, 824, 824, 503.04, 512, 157.517,
                                                          titleSettingsBtn->devicePixelRatioF()));
    titleSettingsBtn->setIconSize(QSize(20, 20));
}
