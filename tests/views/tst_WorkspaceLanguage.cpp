// Interface languages of the workspace window: the choice of a translation for the system's
// languages, the stored language at start, live switching of the window and its menu bar, a
// translation that fails to load, two windows in one process, and the menu bar's shortcuts and
// theme choice after a rebuild.

#include "app/Application.h"
#include "services/ConfigService.h"
#include "views/LanguageEntry.h"
#include "views/MainWindow.h"
#include "views/SettingsDialog.h"
#include "views/ui/ThemeManager.h"

#include "RzTestEnv.h"
#include "RzWait.h"

#include <QAction>
#include <QActionGroup>
#include <QLayout>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QRegularExpression>
#include <QTimer>
#include <QtTest/QtTest>

#include <memory>

namespace {

ConfigService* config()
{
    return Application::instance()->configService();
}

QString currentSettingsText()
{
    return QCoreApplication::translate("MainWindow", "设置");
}

bool hasCjk(const QString& text)
{
    for (const QChar c : text) {
        const ushort u = c.unicode();
        if ((u >= 0x3040 && u <= 0x30FF) || (u >= 0x3400 && u <= 0x9FFF) || (u >= 0xAC00 && u <= 0xD7AF)
            || (u >= 0xF900 && u <= 0xFAFF) || (u >= 0xFF00 && u <= 0xFFEF) || (u >= 0x3000 && u <= 0x303F))
            return true;
    }
    return false;
}

} // namespace

class TestWorkspaceLanguage : public QObject
{
    Q_OBJECT

private:
    MainWindow* w = nullptr;

    static int checkedIndex(const MainWindow* window)
    {
        for (int i = 0; i < window->languageEntries.size(); ++i)
            if (window->languageEntries.at(i).action && window->languageEntries.at(i).action->isChecked())
                return i;
        return -1;
    }
    static QStringList menuTitles(const MainWindow* window)
    {
        QStringList titles;
        for (QAction* action : window->macMenuBar->actions())
            titles << action->text();
        return titles;
    }
    // Every action of the menu bar, its submenus included.
    static QList<QAction*> menuActions(QMenuBar* bar)
    {
        QList<QAction*> all;
        QList<QAction*> pending = bar->actions();
        while (!pending.isEmpty()) {
            QAction* action = pending.takeFirst();
            all << action;
            if (action->menu())
                pending << action->menu()->actions();
        }
        return all;
    }
    void switchTo(MainWindow* window, int index)
    {
        window->languageEntries.at(index).action->trigger();
        // The window re-applies its texts on the language-change event that Qt posts.
        QCoreApplication::processEvents();
        QVERIFY(rztest::waitUntil([&] { return menuTitles(window).value(0) == QCoreApplication::translate("MainWindow", "偏好设置"); }));
    }

private slots:
    void initTestCase()
    {
        QVERIFY(Application::instance()->initialize());
        w = Application::instance()->mainWindow();
        QVERIFY(w);
        Application::instance()->showMainWindow();
        QVERIFY(QTest::qWaitForWindowActive(w));
        // The window starts following the system (English here); the tests start in Chinese.
        if (qEnvironmentVariable("LANGUAGE") == QLatin1String("en"))
            QCOMPARE(currentSettingsText(), QStringLiteral("Settings"));
        config()->setValue(QStringLiteral("System/language"), 2);
        w->applyLanguage(1, false);
    }

    void systemLanguageFileFollowsTheFirstMappedLanguage_data()
    {
        QTest::addColumn<QStringList>("languages");
        QTest::addColumn<QString>("base");
        QTest::newRow("finnish skipped, swedish") << QStringList{"fi-FI", "sv-FI"} << "sv_SE";
        QTest::newRow("finnish alone") << QStringList{"fi-FI"} << "en";
        QTest::newRow("empty") << QStringList{} << "en";
        QTest::newRow("traditional chinese") << QStringList{"zh-Hant-TW"} << "zh_TW";
        QTest::newRow("simplified chinese") << QStringList{"zh-Hans-CN"} << "zh_CN";
        QTest::newRow("brazilian portuguese") << QStringList{"pt-BR"} << "pt_PT";
        QTest::newRow("austrian german") << QStringList{"de-AT"} << "de_DE";
        QTest::newRow("japanese") << QStringList{"ja-JP"} << "jp";
        QTest::newRow("korean after unmapped") << QStringList{"eu-ES", "ko-KR", "en-US"} << "ko_KR";
    }
    void systemLanguageFileFollowsTheFirstMappedLanguage()
    {
        QFETCH(QStringList, languages);
        QFETCH(QString, base);
        QCOMPARE(systemLanguageFile(languages), base);
    }

    // The tests run with LANGUAGE=en, so following the system means English.
    void storedLanguageAtStart_data()
    {
        QTest::addColumn<int>("stored");
        QTest::addColumn<int>("checked");
        QTest::addColumn<QString>("settingsText");
        QTest::newRow("2 simplified chinese") << 2 << 1 << QStringLiteral("设置");
        QTest::newRow("0 follows the system") << 0 << 0 << QStringLiteral("Settings");
        QTest::newRow("19 follows the system") << 19 << 0 << QStringLiteral("Settings");
        QTest::newRow("3 english") << 3 << 2 << QStringLiteral("Settings");
        QTest::newRow("5 japanese") << 5 << 4 << QStringLiteral("設定");
    }
    void storedLanguageAtStart()
    {
        QFETCH(int, stored);
        QFETCH(int, checked);
        QFETCH(QString, settingsText);
        config()->setValue(QStringLiteral("System/language"), stored);
        {
            MainWindow window(nullptr);
            QCOMPARE(checkedIndex(&window), checked);
            QCOMPARE(currentSettingsText(), settingsText);
            QCoreApplication::processEvents();
            QVERIFY(rztest::waitUntil([&] { return window.titleSettingsBtn->toolTip() == settingsText; }));
            // Applying the stored choice never stores it again.
            QCOMPARE(config()->value(QStringLiteral("System/language")).toInt(), stored);
        }
        config()->setValue(QStringLiteral("System/language"), 2);
        w->applyLanguage(1, false);
    }

    // Switching re-labels the window and rebuilds its menu bar; switching back restores the
    // source texts; the choice is stored (in memory) as the language id.
    void switchingRelabelsTheWindowAndItsMenus()
    {
        switchTo(w, 2);
        QCOMPARE(config()->value(QStringLiteral("System/language")).toInt(), 3);
        QCOMPARE(checkedIndex(w), 2);
        QCOMPARE(menuTitles(w), (QStringList{"Preferences", "Language", "Help"}));
        QCOMPARE(w->titleSettingsBtn->toolTip(), QStringLiteral("Settings"));
        QCOMPARE(w->titleGuideBtn->accessibleName(), QStringLiteral("Guide"));
        QCOMPARE(w->languageEntries.at(0).action->text(), QStringLiteral("Follow system"));

        // Nothing in the title bar or the menus is left in Chinese but the native names of
        // the languages that are written in Han or Hangul.
        QStringList leftovers;
        const QStringList nativeNames{"简体中文", "繁體中文", "日本語", "한국어"};
        for (QAction* action : menuActions(w->macMenuBar))
            if (hasCjk(action->text()) && !nativeNames.contains(action->text()))
                leftovers << action->text();
        for (QPushButton* button : {w->titleGuideBtn, w->titleLanguageBtn, w->titleSettingsBtn})
            for (const QString& text : {button->text(), button->toolTip(), button->accessibleName()})
                if (hasCjk(text))
                    leftovers << text;
        QVERIFY2(leftovers.isEmpty(), qPrintable(leftovers.join(", ")));

        switchTo(w, 1);
        QCOMPARE(config()->value(QStringLiteral("System/language")).toInt(), 2);
        QCOMPARE(menuTitles(w), (QStringList{"偏好设置", "语言", "帮助"}));
        QCOMPARE(w->titleSettingsBtn->toolTip(), QStringLiteral("设置"));
        QCOMPARE(w->languageEntries.at(0).action->text(), QStringLiteral("跟随系统"));
        QCOMPARE(checkedIndex(w), 1);
    }

    // Choosing the checked language again loads its file again and re-applies the texts.
    void choosingTheSameLanguageReloads()
    {
        switchTo(w, 2);
        QMenuBar* before = w->macMenuBar;
        QPointer<QMenuBar> guard(before);
        w->languageEntries.at(2).action->trigger();
        QVERIFY(rztest::waitUntil([&] { return w->macMenuBar != before && !guard; }));
        QCOMPARE(menuTitles(w).value(0), QStringLiteral("Preferences"));
        QCOMPARE(checkedIndex(w), 2);
        switchTo(w, 1);
    }

    // A translation that cannot be loaded keeps the current language, its check mark and the
    // stored id, and says which file failed.
    void failedLoadKeepsTheLanguage()
    {
        switchTo(w, 2);
        const QString original = w->languageEntries.at(6).qmFile;
        w->languageEntries[6].qmFile = translationFilePath(QStringLiteral("missing_DE.qm"));
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("missing_DE\\.qm")));
        w->languageEntries.at(6).action->trigger();
        QCoreApplication::processEvents();
        QCOMPARE(currentSettingsText(), QStringLiteral("Settings"));
        QCOMPARE(checkedIndex(w), 2);
        QCOMPARE(config()->value(QStringLiteral("System/language")).toInt(), 3);
        QCOMPARE(menuTitles(w).value(0), QStringLiteral("Preferences"));
        w->languageEntries[6].qmFile = original;
        switchTo(w, 1);
    }

    // Each window owns its language table and action group: a second window coming and
    // going leaves the first one's menu working.
    void twoWindowsInOneProcess()
    {
        auto second = std::make_unique<MainWindow>(nullptr);
        QCOMPARE(second->languageActionGroup->actions().size(), 18);
        QVERIFY(second->languageActionGroup != w->languageActionGroup);
        switchTo(second.get(), 7);
        QCOMPARE(currentSettingsText(), QStringLiteral("Impostazioni"));
        second.reset();

        QCOMPARE(w->languageActionGroup->actions().size(), 18);
        QCOMPARE(w->languageEntries.size(), 18);
        switchTo(w, 2);
        QCOMPARE(checkedIndex(w), 2);
        switchTo(w, 1);
    }

    // Ctrl+, reaches the settings action of the current menu bar, also after rebuilds; the
    // theme choices follow the preference, whoever changed it.
    void menuBarAfterRebuild()
    {
        switchTo(w, 2);
        switchTo(w, 1);
        QVERIFY(w->macMenuBar->isVisibleTo(w));
        QVERIFY(!w->macMenuBar->isNativeMenuBar());
        QAction* settings = nullptr;
        int withShortcut = 0;
        for (QAction* action : menuActions(w->macMenuBar)) {
            if (action->shortcut() == QKeySequence(QStringLiteral("Ctrl+,"))) {
                settings = action;
                ++withShortcut;
            }
        }
        QCOMPARE(withShortcut, 1);
        QSignalSpy triggered(settings, &QAction::triggered);
        w->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(w));
        // The shortcut opens the modal settings dialog: it is closed from a timer.
        QPointer<QWidget> opened;
        QTimer closer;
        closer.setInterval(20);
        connect(&closer, &QTimer::timeout, this, [&] {
            if (auto* dialog = qobject_cast<SettingsDialog*>(QApplication::activeModalWidget())) {
                opened = dialog;
                closer.stop();
                dialog->reject();
            }
        });
        closer.start();
        QTest::keyClick(w->windowHandle(), Qt::Key_Comma, Qt::ControlModifier);
        QCOMPARE(triggered.count(), 1);
        QVERIFY(!closer.isActive());

        QMenu* theme = nullptr;
        for (QAction* action : menuActions(w->macMenuBar))
            if (action->text() == QStringLiteral("主题"))
                theme = action->menu();
        QVERIFY(theme);
        const QList<QAction*> themes = theme->actions();
        QCOMPARE(themes.size(), 3);
        const ThemeManager::Preference before = ThemeManager::instance()->preference();
        themes.at(2)->trigger();
        QCOMPARE(ThemeManager::instance()->preference(), ThemeManager::ForceDark);
        QCOMPARE(config()->value(QStringLiteral("UI/Theme")).toString(), QStringLiteral("dark"));
        QVERIFY(themes.at(2)->isChecked() && !themes.at(0)->isChecked() && !themes.at(1)->isChecked());
        ThemeManager::instance()->setPreference(ThemeManager::ForceLight);
        QVERIFY(themes.at(1)->isChecked() && !themes.at(2)->isChecked());
        ThemeManager::instance()->setPreference(before);
    }

    // The title stays centred: both ends of the band are as wide as the wider one.
    void titleBandSidesMatch()
    {
        QWidget* leading = w->macMenuBar->parentWidget();
        QWidget* trailing = w->titleSettingsBtn->parentWidget();
        QVERIFY(rztest::waitUntil([&] { return leading->width() == trailing->width(); }));
        QVERIFY(leading->width() >= w->macMenuBar->sizeHint().width());
    }

    // Run alone with LANGUAGE=zh_CN: following a Simplified Chinese system means the source
    // texts, with 跟随系统 checked.
    void simplifiedChineseSystemMeansTheSource()
    {
        if (!qEnvironmentVariable("LANGUAGE").startsWith(QLatin1String("zh_CN")))
            QSKIP("needs LANGUAGE=zh_CN");
        config()->setValue(QStringLiteral("System/language"), 1);
        MainWindow window(nullptr);
        QCOMPARE(checkedIndex(&window), 0);
        QVERIFY(window.languageEntries.at(0).qmFile.isEmpty());
        QCOMPARE(currentSettingsText(), QStringLiteral("设置"));
    }
};

RZ_TEST_MAIN_WITH(Application, TestWorkspaceLanguage)
#include "tst_WorkspaceLanguage.moc"
