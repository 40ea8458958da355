#pragma once

#include "views/workspace/LanguageEntry.h"

#include <QCoreApplication>
#include <QList>
#include <QObject>
#include <QTranslator>

#include <functional>
#include <memory>

class ConfigService;
class QActionGroup;
class QBoxLayout;
class QMenuBar;
class QPushButton;
class QWidget;

// The workspace window's menu bar in the title band, and the language table with its menu,
// its actions and the translator it installs. Its texts are the window's.
class WorkspaceMenus : public QObject
{
    Q_DECLARE_TR_FUNCTIONS(MainWindow)
    friend class TestMainWindow;
    friend class TestWorkspaceLanguage;
    friend class TestWorkspaceSettings;
    friend class TestNothingCutOff;

public:
    // What the menu bar's entries ask the window for.
    struct Actions
    {
        std::function<void()> openSettings;
        std::function<void()> exportDiagnostics;
        std::function<void()> startGuide;
    };

    // The menus belong to `window`; `config` (may be null) holds the chosen language.
    WorkspaceMenus(QWidget* window, ConfigService* config, Actions actions);

    // Builds the language table and its menu on `titleLanguageBtn` (may be null), then applies
    // the stored language.
    void setupLanguageMenu(QPushButton* titleLanguageBtn);
    // Builds the menu bar afresh in `titleBarLeadingLayout` (may be null), in the current language.
    void setupMenuBar(QBoxLayout* titleBarLeadingLayout);
    void applyLanguage(int index, bool persist);
    void refreshLanguageActions(int index);
    const QList<LanguageEntry>& entries() const { return languageEntries; }

private:
    QWidget* window;
    ConfigService* config;
    Actions actions;
    QMenuBar* macMenuBar = nullptr;
    // The one translator the program installs; a new one is loaded for every switch, so a
    // file that fails to load leaves the current language in place.
    std::unique_ptr<QTranslator> translator;
    // The language table with its actions: one per window, so a second window never reaches
    // into a deleted one.
    QList<LanguageEntry> languageEntries;
    QActionGroup* languageActionGroup = nullptr;
    int languageIndex = -1; // the entry in effect; -1 until one has been applied
};
