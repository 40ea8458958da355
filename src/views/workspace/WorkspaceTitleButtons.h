#pragma once

#include <QCoreApplication>

#include <functional>

class QHBoxLayout;
class QPushButton;
class QWidget;

// The buttons at the trailing end of the title bar: the guide, the language (which carries the
// language menu) and the settings. Their texts are the window's.
class WorkspaceTitleButtons
{
    Q_DECLARE_TR_FUNCTIONS(MainWindow)

public:
    // What the buttons ask of the window around them.
    struct Hooks
    {
        std::function<void()> startGuide;
        std::function<void()> openSettings;
    };

    // Puts the guide and settings buttons into `trailing` (may be null). `window` is their
    // parent and the context of every connection, so the window's teardown cuts them.
    WorkspaceTitleButtons(QWidget* window, QHBoxLayout* trailing, Hooks buttonHooks);

    // Shows the guide and settings buttons; the language button stays hidden.
    void show();
    void applyTexts();
    void applyIcons();

    QPushButton* guideButton() const { return titleGuideBtn; }
    QPushButton* languageButton() const { return titleLanguageBtn; }
    QPushButton* settingsButton() const { return titleSettingsBtn; }

private:
    Hooks hooks;
    QPushButton* titleGuideBtn = nullptr;
    QPushButton* titleLanguageBtn = nullptr;
    QPushButton* titleSettingsBtn = nullptr;
};
