#include "views/workspace/WorkspaceMenus.h"

#include "services/ConfigService.h"
#include "services/SettingsKeys.h"
#include "views/ui/ThemeManager.h"

#include <QAction>
#include <QActionGroup>
#include <QBoxLayout>
#include <QDebug>
#include <QLibraryInfo>
#include <QLocale>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>

namespace {

// Qt's colour and file dialogs are drawn by Qt here, so they speak the interface language through
// Qt's own translations (the system's Qt 6 translations package). One for the process, like the
// dialogs; none where Qt has no translation for the language.
// Puts `fresh` (or none) in the place of the translator that `slot` holds.
void swapTranslator(std::unique_ptr<QTranslator>& slot, std::unique_ptr<QTranslator> fresh)
{
    if (slot) {
        std::unique_ptr<QTranslator> old = std::move(slot);
        QCoreApplication::removeTranslator(old.get());
    }
    slot = std::move(fresh);
    if (slot)
        QCoreApplication::installTranslator(slot.get());
}

void installQtTranslator(const QString& localeName)
{
    static std::unique_ptr<QTranslator> installed;
    auto fresh = std::make_unique<QTranslator>();
    if (!fresh->load(QLocale(localeName), QStringLiteral("qtbase"), QStringLiteral("_"),
                     QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        fresh.reset();
    swapTranslator(installed, std::move(fresh));
}

} // namespace

WorkspaceMenus::WorkspaceMenus(QWidget* window, ConfigService* config, Actions actions)
    : QObject(window)
    , window(window)
    , config(config)
    , actions(std::move(actions))
{
}

// The window's own menu bar in the left end of the title band, rebuilt from scratch on every
// language change so that all its texts come from the current translation.
void WorkspaceMenus::setupMenuBar(QBoxLayout* titleBarLeadingLayout)
{
    if (macMenuBar) {
        macMenuBar->clear();
        macMenuBar->hide();
        macMenuBar->deleteLater();
        macMenuBar = nullptr;
    }
    macMenuBar = new QMenuBar(window);
    macMenuBar->setObjectName(QStringLiteral("rizadadoreMenuBar"));
    macMenuBar->setNativeMenuBar(false);
    if (titleBarLeadingLayout)
        titleBarLeadingLayout->addWidget(macMenuBar, 0, Qt::AlignLeft | Qt::AlignVCenter);

    QMenu* preferences = macMenuBar->addMenu(tr("偏好设置"));
    QAction* settings = preferences->addAction(tr("设置"));
    settings->setShortcut(QKeySequence(QStringLiteral("Ctrl+,")));
    settings->setMenuRole(QAction::NoRole);
    connect(settings, &QAction::triggered, this, [this] { actions.openSettings(); });

    QMenu* themeMenu = preferences->addMenu(tr("主题"));
    auto* themeGroup = new QActionGroup(themeMenu);
    themeGroup->setExclusive(true);
    const struct
    {
        const char* text;
        ThemeManager::Preference preference;
    } themes[] = {
        {QT_TR_NOOP("跟随系统"), ThemeManager::FollowSystem},
        {QT_TR_NOOP("浅色"), ThemeManager::ForceLight},
        {QT_TR_NOOP("深色"), ThemeManager::ForceDark},
    };
    ThemeManager* themeManager = ThemeManager::instance();
    QList<QAction*> themeActions;
    for (const auto& theme : themes) {
        QAction* action = themeMenu->addAction(tr(theme.text));
        action->setCheckable(true);
        action->setChecked(themeManager->preference() == theme.preference);
        themeGroup->addAction(action);
        const ThemeManager::Preference preference = theme.preference;
        connect(action, &QAction::triggered, this, [preference] { ThemeManager::instance()->setPreference(preference); });
        themeActions.append(action);
    }
    connect(themeManager, &ThemeManager::preferenceChanged, themeMenu,
            [themeActions](ThemeManager::Preference preference) {
                for (int i = 0; i < themeActions.size(); ++i)
                    themeActions.at(i)->setChecked(i == int(preference));
            });

    QMenu* exportMenu = preferences->addMenu(tr("导出"));
    QAction* exportLogs = exportMenu->addAction(tr("日志与诊断"));
    connect(exportLogs, &QAction::triggered, this, [this] { actions.exportDiagnostics(); });

    // The language actions belong to their group, not to this menu: they outlive the rebuild.
    QMenu* languages = macMenuBar->addMenu(tr("语言"));
    for (const LanguageEntry& entry : std::as_const(languageEntries))
        if (entry.action)
            languages->addAction(entry.action);

    QMenu* help = macMenuBar->addMenu(tr("帮助"));
    QAction* guide = help->addAction(tr("新手引导"));
    connect(guide, &QAction::triggered, this, [this] { actions.startGuide(); });
    macMenuBar->show();
}

void WorkspaceMenus::setupLanguageMenu(QPushButton* titleLanguageBtn)
{
    languageEntries.clear();
    if (languageActionGroup) {
        languageActionGroup->deleteLater();
        languageActionGroup = nullptr;
    }
    languageActionGroup = new QActionGroup(window);
    languageActionGroup->setExclusive(true);

    // A Simplified Chinese system means the source texts: no file to load.
    const QString systemBase = systemLanguageFile(QLocale::system().uiLanguages());
    const QString systemFile =
        systemBase == QLatin1String("zh_CN") ? QString() : translationFilePath(systemBase + QStringLiteral(".qm"));

    const struct
    {
        const char* name;
        const char* file;
    } table[] = {
        {"简体中文", nullptr},     {"English", "en.qm"},       {"繁體中文", "zh_TW.qm"},  {"日本語", "jp.qm"},
        {"Русский", "ru_RU.qm"},   {"Deutsch", "de_DE.qm"},    {"Italiano", "it_IT.qm"},  {"Français", "fr.qm"},
        {"Español", "es_ES.qm"},   {"Nederlands", "nl_NL.qm"}, {"Polski", "pl_PL.qm"},    {"Português", "pt_PT.qm"},
        {"Svenska", "sv_SE.qm"},   {"Čeština", "cs_CZ.qm"},    {"Română", "ro_RO.qm"},    {"Türkçe", "tr_TR.qm"},
        {"한국어", "ko_KR.qm"},
    };
    languageEntries.append({tr("跟随系统"), systemFile, nullptr});
    for (const auto& row : table)
        languageEntries.append({QString::fromUtf8(row.name),
                                row.file ? translationFilePath(QString::fromUtf8(row.file)) : QString(), nullptr});

    auto* menu = new QMenu(window);
    menu->setMinimumWidth(220);
    for (int i = 0; i < languageEntries.size(); ++i) {
        auto* action = new QAction(languageEntries.at(i).displayName, languageActionGroup);
        action->setData(i);
        action->setCheckable(true);
        action->setChecked(false);
        languageEntries[i].action = action;
        menu->addAction(action);
        connect(action, &QAction::triggered, this, [this, action] { applyLanguage(action->data().toInt(), true); });
    }
    if (titleLanguageBtn)
        titleLanguageBtn->setMenu(menu);

    int start = 0;
    if (config) {
        const int stored = SettingsKeys::kLanguage.read(*config);
        if (stored >= 1 && stored <= languageEntries.size())
            start = stored - 1;
    }
    applyLanguage(start, false);

    connect(ThemeManager::instance(), &ThemeManager::themeChanged, this, [this] {
        for (int i = 0; i < languageEntries.size(); ++i) {
            if (languageEntries.at(i).action && languageEntries.at(i).action->isChecked()) {
                refreshLanguageActions(i);
                return;
            }
        }
    });
}

void WorkspaceMenus::applyLanguage(int index, bool persist)
{
    if (index < 0 || index >= languageEntries.size())
        return;
    const QString file = languageEntries.at(index).qmFile;
    std::unique_ptr<QTranslator> fresh;
    if (!file.isEmpty()) {
        // The file goes into a new translator first: when it cannot be loaded, the current
        // language, its check mark and the stored setting all stay as they are.
        fresh = std::make_unique<QTranslator>();
        if (!fresh->load(file)) {
            qWarning().noquote() << "Failed to load translation file" << file;
            // A menu choice has already moved the check mark: it goes back.
            refreshLanguageActions(languageIndex);
            return;
        }
    }
    // Qt's translator goes in first: the one installed last is asked first, so the program's
    // own names of keys (context "QShortcut") stand over Qt's.
    installQtTranslator(qtTranslationLocale(file));
    swapTranslator(translator, std::move(fresh));
    languageIndex = index;
    ThemeManager::instance()->setLeadingFontFamily(leadingFontFamily(file));
    refreshLanguageActions(index);

    if (persist && config)
        config->setValue(SettingsKeys::kLanguage.key(), index + 1);
}

void WorkspaceMenus::refreshLanguageActions(int index)
{
    for (int i = 0; i < languageEntries.size(); ++i) {
        QAction* action = languageEntries.at(i).action;
        if (!action)
            continue;
        action->setText(i == 0 ? QCoreApplication::translate("MainWindow", "跟随系统") : languageEntries.at(i).displayName);
        action->setChecked(i == index);
        action->setIcon(QIcon());
    }
}
