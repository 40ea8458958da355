// Interface languages of the workspace window: the choice of a translation for the system's
// languages, the stored language at start, live switching of the window and its menu bar, a
// translation that fails to load, two windows in one process, the menu bar's shortcuts and
// theme choice after a rebuild, and no Chinese left anywhere in English, whatever the workspace
// shows.

#include "app/Application.h"
#include "modules/ModuleManager.h"
#include "services/ConfigService.h"
#include "services/SystemPermissionPlatform.h"
#include "services/update/LocalUpdate.h"
#include "viewmodels/modules/WhiteboardTypes.h"
#include "viewmodels/modules/WhiteboardViewModel.h"
#include "viewmodels/shared/ImageListViewModel.h"
#include "views/MainWindow.h"
#include "views/SettingsDialog.h"
#include "views/shared/SharedPreviewWidget.h"
#include "views/ui/PopupPanel.h"
#include "views/ui/ThemeManager.h"
#include "views/ui/ToastWidget.h"
#include "views/workspace/LanguageEntry.h"
#include "views/workspace/RecentMaterialsCard.h"
#include "views/workspace/SmoothRoundedButton.h"
#include "views/workspace/WorkspaceActionDock.h"
#include "views/workspace/WorkspaceCameraEntry.h"
#include "views/workspace/WorkspaceGuide.h"
#include "views/workspace/WorkspaceMenus.h"
#include "views/workspace/WorkspaceSettingsEntry.h"
#include "views/workspace/WorkspaceTitleButtons.h"
#include "views/workspace/WorkspaceToolRail.h"

#include "RzApplicationWindow.h"
#include "RzTestEnv.h"
#include "RzWait.h"

#include <QAction>
#include <QActionGroup>
#include <QApplication>
#include <QColorDialog>
#include <QComboBox>
#include <QDialog>
#include <QDir>
#include <QFileInfo>
#include <QFontDatabase>
#include <QFontInfo>
#include <QGroupBox>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QLibraryInfo>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QRegularExpression>
#include <QTabBar>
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

// Every text a user can see or hear from a widget tree: texts, titles, tooltips, accessible
// names and descriptions, string properties the widget paints (a rail caption), its actions and
// their menus, and its item texts; "where" names the place by class, object name and property.
struct ShownText {
    QString where;
    QString text;
};

void collectTexts(QWidget* widget, QList<ShownText>& out, QSet<const QObject*>& seen);

void collectMenu(QMenu* menu, QList<ShownText>& out, QSet<const QObject*>& seen)
{
    if (menu)
        collectTexts(menu, out, seen);
}

void collectTexts(QWidget* widget, QList<ShownText>& out, QSet<const QObject*>& seen)
{
    // Toasts report an event in the language it happened in and go away by themselves. What is
    // hidden is looked at in the states that show it; a menu is looked at whenever it can open.
    if (!widget || seen.contains(widget) || qobject_cast<ToastWidget*>(widget)
        || (widget->isHidden() && !qobject_cast<QMenu*>(widget)))
        return;
    seen.insert(widget);
    const QString place = QString::fromLatin1(widget->metaObject()->className()) + '#' + widget->objectName();
    const auto add = [&](const char* what, const QString& text) {
        if (!text.isEmpty())
            out.append({place + '.' + QLatin1String(what), text});
    };
    add("windowTitle", widget->windowTitle());
    add("toolTip", widget->toolTip());
    add("accessibleName", widget->accessibleName());
    add("accessibleDescription", widget->accessibleDescription());
    add("statusTip", widget->statusTip());
    add("whatsThis", widget->whatsThis());
    for (const QByteArray& name : widget->dynamicPropertyNames()) {
        // A dialog may keep the source text a label is translated from: never shown.
        if (name.endsWith("TranslationSource"))
            continue;
        const QVariant value = widget->property(name.constData());
        if (value.userType() == QMetaType::QString)
            add(name.constData(), value.toString());
    }
    if (auto* label = qobject_cast<QLabel*>(widget))
        add("text", label->text());
    if (auto* button = qobject_cast<QAbstractButton*>(widget))
        add("text", button->text());
    if (auto* button = qobject_cast<QPushButton*>(widget))
        collectMenu(button->menu(), out, seen);
    if (auto* edit = qobject_cast<QLineEdit*>(widget)) {
        add("text", edit->text());
        add("placeholderText", edit->placeholderText());
    }
    if (auto* combo = qobject_cast<QComboBox*>(widget))
        for (int i = 0; i < combo->count(); ++i)
            add("item", combo->itemText(i));
    if (auto* box = qobject_cast<QGroupBox*>(widget))
        add("title", box->title());
    if (auto* tabs = qobject_cast<QTabBar*>(widget))
        for (int i = 0; i < tabs->count(); ++i) {
            add("tab", tabs->tabText(i));
            add("tabToolTip", tabs->tabToolTip(i));
        }
    if (auto* menu = qobject_cast<QMenu*>(widget))
        add("title", menu->title());
    for (QAction* action : widget->actions()) {
        if (action->isSeparator())
            continue;
        add("action", action->text());
        add("actionToolTip", action->toolTip());
        collectMenu(action->menu(), out, seen);
    }
    for (QWidget* child : widget->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        collectTexts(child, out, seen);
}

// The window with all its parts on show, its menus, and every other window on screen:
// popovers, cards, dialogs and the update window.
QList<ShownText> shownTexts(QWidget* window)
{
    QList<ShownText> out;
    QSet<const QObject*> seen;
    collectTexts(window, out, seen);
    for (QWidget* top : QApplication::topLevelWidgets())
        if (top->isVisible())
            collectTexts(top, out, seen);
    return out;
}

// The language menus name each language in its own script.
bool isNativeLanguageName(const QString& text)
{
    static const QStringList names{"简体中文", "繁體中文", "日本語", "한국어"};
    return names.contains(text);
}

QStringList cjkLeftovers(const QList<ShownText>& texts)
{
    QStringList leftovers;
    for (const ShownText& shown : texts)
        if (hasCjk(shown.text) && !isNativeLanguageName(shown.text))
            leftovers << shown.where + ": " + shown.text;
    return leftovers;
}

// The texts as a sorted list, without the running recording clock.
QStringList textList(const QList<ShownText>& texts)
{
    static const QRegularExpression clock(QStringLiteral("^\\d\\d:\\d\\d:\\d\\d$"));
    QStringList list;
    for (const ShownText& shown : texts)
        if (!clock.match(shown.text).hasMatch())
            list << shown.where + ": " + shown.text;
    list.sort();
    return list;
}

// Lists what is left in Chinese, one line each (a failure message would cut a long list).
bool noLeftovers(const QStringList& leftovers)
{
    for (const QString& line : leftovers)
        qWarning().noquote() << "left in Chinese:" << line;
    return leftovers.isEmpty();
}

// Lists what the way back lost (-) or gained (+).
bool sameTexts(const QStringList& before, const QStringList& after)
{
    for (const QString& line : before)
        if (!after.contains(line))
            qWarning().noquote() << "- " + line;
    for (const QString& line : after)
        if (!before.contains(line))
            qWarning().noquote() << "+ " + line;
    return before == after;
}

} // namespace

class TestWorkspaceLanguage : public QObject
{
    Q_OBJECT

private:
    MainWindow* w = nullptr;

    static int checkedIndex(const MainWindow* window)
    {
        for (int i = 0; i < window->menus->languageEntries.size(); ++i)
            if (window->menus->languageEntries.at(i).action && window->menus->languageEntries.at(i).action->isChecked())
                return i;
        return -1;
    }
    static QStringList menuTitles(const MainWindow* window)
    {
        QStringList titles;
        for (QAction* action : window->menus->macMenuBar->actions())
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
    WhiteboardViewModel* vm() const { return w->whiteboardViewModel(); }
    static void settle()
    {
        for (int i = 0; i < 3; ++i) {
            QCoreApplication::processEvents();
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        }
    }
    // In Chinese, in English, back in Chinese, with the workspace in one state: English leaves
    // no Chinese anywhere, and the way back gives every text of the first look again. A card
    // that closes when the menu is used (`close`) opens anew after each switch (`show`).
    void roundTrip(const std::function<void()>& show, const std::function<void()>& close)
    {
        show();
        settle();
        const QStringList chinese = textList(shownTexts(w));
        QVERIFY(!cjkLeftovers(shownTexts(w)).isEmpty());
        close();
        switchTo(w, 2);
        show();
        settle();
        QVERIFY(noLeftovers(cjkLeftovers(shownTexts(w))));
        close();
        switchTo(w, 1);
        show();
        settle();
        const QStringList back = textList(shownTexts(w));
        QVERIFY(sameTexts(chinese, back));
    }
    void showEmptyState(int status)
    {
        w->cameraEntry->deviceStatus = DeviceStatus(status);
        w->previewWidget->hide();
        w->cameraEntry->rizadadoreEmptyState->show();
        w->cameraEntry->refreshDeviceStatusLabel();
        w->cameraEntry->updateCameraEntry();
        w->updateRizadadoreChromeState();
    }
    void switchTo(MainWindow* window, int index)
    {
        window->menus->languageEntries.at(index).action->trigger();
        // The window re-applies its texts on the language-change event that Qt posts.
        QCoreApplication::processEvents();
        QVERIFY(rztest::waitUntil([&] { return menuTitles(window).value(0) == QCoreApplication::translate("MainWindow", "偏好设置"); }));
    }

private slots:
    void initTestCase()
    {
        w = rztest::showApplicationWindow();
        QVERIFY(w);
        // The window starts following the system (English here); the tests start in Chinese.
        if (qEnvironmentVariable("LANGUAGE") == QLatin1String("en"))
            QCOMPARE(currentSettingsText(), QStringLiteral("Settings"));
        config()->setValue(QStringLiteral("System/language"), 2);
        w->menus->applyLanguage(1, false);
        // The first run's invitation would come up in the middle of a look at the window.
        w->guide->hideGuide();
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
            MainWindow window(nullptr, Application::instance()->workspaceServices());
            QCOMPARE(checkedIndex(&window), checked);
            QCOMPARE(currentSettingsText(), settingsText);
            QCoreApplication::processEvents();
            QVERIFY(rztest::waitUntil([&] { return window.titleButtons->settingsButton()->toolTip() == settingsText; }));
            // Applying the stored choice never stores it again.
            QCOMPARE(config()->value(QStringLiteral("System/language")).toInt(), stored);
        }
        config()->setValue(QStringLiteral("System/language"), 2);
        w->menus->applyLanguage(1, false);
    }

    // Switching re-labels the window and rebuilds its menu bar; switching back restores the
    // source texts; the choice is stored (in memory) as the language id.
    void switchingRelabelsTheWindowAndItsMenus()
    {
        switchTo(w, 2);
        QCOMPARE(config()->value(QStringLiteral("System/language")).toInt(), 3);
        QCOMPARE(checkedIndex(w), 2);
        QCOMPARE(menuTitles(w), (QStringList{"Preferences", "Language", "Help"}));
        QCOMPARE(w->titleButtons->settingsButton()->toolTip(), QStringLiteral("Settings"));
        QCOMPARE(w->titleButtons->guideButton()->accessibleName(), QStringLiteral("Guide"));
        QCOMPARE(w->menus->languageEntries.at(0).action->text(), QStringLiteral("Follow system"));

        // Nothing in the title bar or the menus is left in Chinese but the native names of
        // the languages that are written in Han or Hangul.
        QStringList leftovers;
        const QStringList nativeNames{"简体中文", "繁體中文", "日本語", "한국어"};
        for (QAction* action : menuActions(w->menus->macMenuBar))
            if (hasCjk(action->text()) && !nativeNames.contains(action->text()))
                leftovers << action->text();
        for (QPushButton* button : {w->titleButtons->guideButton(), w->titleButtons->languageButton(), w->titleButtons->settingsButton()})
            for (const QString& text : {button->text(), button->toolTip(), button->accessibleName()})
                if (hasCjk(text))
                    leftovers << text;
        QVERIFY2(leftovers.isEmpty(), qPrintable(leftovers.join(", ")));

        switchTo(w, 1);
        QCOMPARE(config()->value(QStringLiteral("System/language")).toInt(), 2);
        QCOMPARE(menuTitles(w), (QStringList{"偏好设置", "语言", "帮助"}));
        QCOMPARE(w->titleButtons->settingsButton()->toolTip(), QStringLiteral("设置"));
        QCOMPARE(w->menus->languageEntries.at(0).action->text(), QStringLiteral("跟随系统"));
        QCOMPARE(checkedIndex(w), 1);
    }

    // Choosing the checked language again loads its file again and re-applies the texts.
    void choosingTheSameLanguageReloads()
    {
        switchTo(w, 2);
        QMenuBar* before = w->menus->macMenuBar;
        QPointer<QMenuBar> guard(before);
        w->menus->languageEntries.at(2).action->trigger();
        QVERIFY(rztest::waitUntil([&] { return w->menus->macMenuBar != before && !guard; }));
        QCOMPARE(menuTitles(w).value(0), QStringLiteral("Preferences"));
        QCOMPARE(checkedIndex(w), 2);
        switchTo(w, 1);
    }

    // A translation that cannot be loaded keeps the current language, its check mark and the
    // stored id, and says which file failed.
    void failedLoadKeepsTheLanguage()
    {
        switchTo(w, 2);
        const QString original = w->menus->languageEntries.at(6).qmFile;
        w->menus->languageEntries[6].qmFile = translationFilePath(QStringLiteral("missing_DE.qm"));
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("missing_DE\\.qm")));
        w->menus->languageEntries.at(6).action->trigger();
        QCoreApplication::processEvents();
        QCOMPARE(currentSettingsText(), QStringLiteral("Settings"));
        QCOMPARE(checkedIndex(w), 2);
        QCOMPARE(config()->value(QStringLiteral("System/language")).toInt(), 3);
        QCOMPARE(menuTitles(w).value(0), QStringLiteral("Preferences"));
        w->menus->languageEntries[6].qmFile = original;
        switchTo(w, 1);
    }

    // Each window owns its language table and action group: a second window coming and
    // going leaves the first one's menu working.
    void twoWindowsInOneProcess()
    {
        auto second = std::make_unique<MainWindow>(nullptr, Application::instance()->workspaceServices());
        QCOMPARE(second->menus->languageActionGroup->actions().size(), 18);
        QVERIFY(second->menus->languageActionGroup != w->menus->languageActionGroup);
        switchTo(second.get(), 7);
        QCOMPARE(currentSettingsText(), QStringLiteral("Impostazioni"));
        second.reset();

        QCOMPARE(w->menus->languageActionGroup->actions().size(), 18);
        QCOMPARE(w->menus->languageEntries.size(), 18);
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
        QVERIFY(w->menus->macMenuBar->isVisibleTo(w));
        QVERIFY(!w->menus->macMenuBar->isNativeMenuBar());
        QAction* settings = nullptr;
        int withShortcut = 0;
        for (QAction* action : menuActions(w->menus->macMenuBar)) {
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
        for (QAction* action : menuActions(w->menus->macMenuBar))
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
        QWidget* leading = w->menus->macMenuBar->parentWidget();
        QWidget* trailing = w->titleButtons->settingsButton()->parentWidget();
        QVERIFY(rztest::waitUntil([&] { return leading->width() == trailing->width(); }));
        QVERIFY(leading->width() >= w->menus->macMenuBar->sizeHint().width());
    }

    // Qt's own dialogs speak the interface language: the texts of an open colour dialog and
    // the file dialog's follow each switch, Simplified Chinese included. Debian has no Qt
    // translation for Swedish, Romanian or Portuguese, which stay English.
    void qtDialogsFollowTheLanguage_data()
    {
        QTest::addColumn<int>("index");
        QTest::addColumn<bool>("translated");
        QTest::newRow("simplified chinese") << 1 << true;
        QTest::newRow("english") << 2 << false;
        QTest::newRow("traditional chinese") << 3 << true;
        QTest::newRow("japanese") << 4 << true;
        QTest::newRow("german") << 6 << true;
        QTest::newRow("french") << 8 << true;
        QTest::newRow("swedish") << 13 << false;
        QTest::newRow("korean") << 17 << true;
    }
    void qtDialogsFollowTheLanguage()
    {
        if (!QFile::exists(QLibraryInfo::path(QLibraryInfo::TranslationsPath) + "/qtbase_de.qm"))
            QSKIP("Qt's own translations are not installed (qt6-translations-l10n, see scripts/install-deps.sh)");
        QFETCH(int, index);
        QFETCH(bool, translated);
        const auto dialogTexts = [](QWidget* dialog) {
            QStringList texts;
            for (QAbstractButton* button : dialog->findChildren<QAbstractButton*>())
                texts << button->text();
            for (QLabel* label : dialog->findChildren<QLabel*>())
                texts << label->text();
            texts.removeAll(QString());
            return texts;
        };
        const QString filesOfType = QStringLiteral("Files of type:");
        switchTo(w, 2);
        QColorDialog colours;
        colours.setOption(QColorDialog::DontUseNativeDialog);
        const QStringList english = dialogTexts(&colours);
        QVERIFY(english.contains(QStringLiteral("&Add to Custom Colors")));

        switchTo(w, index);
        settle();
        const QStringList shown = dialogTexts(&colours);
        QCOMPARE(shown != english, translated);
        QCOMPARE(QCoreApplication::translate("QFileDialog", "Files of type:") != filesOfType, translated);
        if (index == 1 || index == 3 || index == 4 || index == 17)
            QVERIFY2(hasCjk(shown.join(' ')), qPrintable(shown.join(", ")));
    }

    // The interface face follows the language's script: Han characters take the forms of the
    // language's region, and Latin and Cyrillic text leads with a Latin face, so quote marks and
    // punctuation are not drawn full width beside a word. After a switch the workspace's texts
    // are drawn in that face, at the sizes the style sheet gives. An empty face: a Latin one.
    void interfaceFaceFollowsTheScript_data()
    {
        QTest::addColumn<int>("index");
        QTest::addColumn<QString>("face");
        QTest::addColumn<QString>("marks"); // the language's quote marks
        QTest::newRow("japanese") << 4 << "Noto Sans CJK JP" << QString();
        QTest::newRow("simplified chinese") << 1 << "Noto Sans CJK SC" << QString();
        QTest::newRow("korean") << 17 << "Noto Sans CJK KR" << QString();
        QTest::newRow("traditional chinese") << 3 << "Noto Sans CJK TC" << QString();
        QTest::newRow("english") << 2 << QString() << QStringLiteral("\u201C\u201D");
        QTest::newRow("russian") << 5 << QString() << QStringLiteral("\u00AB\u00BB");
        QTest::newRow("german") << 6 << QString() << QStringLiteral("\u201E\u201C");
        QTest::newRow("french") << 8 << QString() << QStringLiteral("\u00AB\u00BB");
        QTest::newRow("polish") << 11 << QString() << QStringLiteral("\u201E\u201D");
        QTest::newRow("portuguese") << 12 << QString() << QStringLiteral("\u00AB\u00BB");
        QTest::newRow("romanian") << 15 << QString() << QStringLiteral("\u201E\u201D");
    }
    void interfaceFaceFollowsTheScript()
    {
        QFETCH(int, index);
        QFETCH(QString, face);
        QFETCH(QString, marks);
        if (!QFontDatabase::families().contains(QStringLiteral("Noto Sans CJK SC")))
            QSKIP("the Noto CJK faces are not installed (fonts-noto-cjk)");
        if (face.isEmpty() && !QFontDatabase::families().contains(QStringLiteral("DejaVu Sans")))
            QSKIP("DejaVu Sans is not installed (fonts-dejavu-core)");
        const QList<QWidget*> widgets{w->titleButtons->settingsButton(), w->cameraEntry->deviceStatusLabel, w->rizadadoreRecentMaterials,
                                      w->toolRail->rizadadoreToolRail};
        QList<int> sizes;
        for (QWidget* widget : widgets)
            sizes << QFontInfo(widget->font()).pixelSize();
        switchTo(w, index);
        settle();
        const auto readsIn = [&](const QFont& font) {
            const QString family = QFontInfo(font).family();
            return face.isEmpty() ? !family.contains(QLatin1String("CJK")) : family == face;
        };
        for (int i = 0; i < widgets.size(); ++i) {
            QVERIFY2(readsIn(widgets.at(i)->font()), qPrintable(QFontInfo(widgets.at(i)->font()).family()));
            QCOMPARE(QFontInfo(widgets.at(i)->font()).pixelSize(), sizes.at(i));
        }
        // The menu bar is built anew for the language, and so is a window opened after the switch.
        QVERIFY2(readsIn(w->menus->macMenuBar->font()), qPrintable(QFontInfo(w->menus->macMenuBar->font()).family()));
        QDialog later;
        auto* label = new QLabel(QStringLiteral("设置"), &later);
        label->ensurePolished();
        QVERIFY2(readsIn(label->font()), qPrintable(QFontInfo(label->font()).family()));
        if (marks.isEmpty())
            return;
        // A quote mark of a Latin face is far narrower than the em a full-width one takes.
        const QFont font = w->toolRail->rizadadoreToolRail->font();
        const QFontMetricsF metrics(font);
        for (const QChar mark : marks) {
            QVERIFY2(metrics.horizontalAdvance(mark) < 0.75 * QFontInfo(font).pixelSize(),
                     qPrintable(QStringLiteral("%1 is %2 px wide at %3 px in %4")
                                    .arg(mark)
                                    .arg(metrics.horizontalAdvance(mark))
                                    .arg(QFontInfo(font).pixelSize())
                                    .arg(QFontInfo(font).family())));
        }
    }

    // A failed look leaves the next one in Chinese.
    void cleanup()
    {
        if (w->menus->languageIndex != 1)
            w->menus->applyLanguage(1, false);
    }

    // Every dock mode, a recording, the collapsed rail, the mode picker, the popover, the recent
    // card with and without materials, the empty states and a denied camera, the guide.
    void englishLeavesNoChinese_data()
    {
        QTest::addColumn<QString>("state");
        for (const char* state : {"photo", "record", "document", "frozen", "recording", "collapsed rail",
                                  "mode picker", "camera popover", "recent card", "recent card empty",
                                  "detecting", "no device", "disconnected", "preview failed", "camera denied",
                                  "guide", "update window"})
            QTest::newRow(state) << QString::fromLatin1(state);
    }
    void englishLeavesNoChinese()
    {
        QFETCH(QString, state);
        QVERIFY(rztest::waitUntil([&] { return w->cameraEntry->deviceStatus == DeviceStatus::Previewing && vm() && vm()->previewAvailable(); }));
        ImageListViewModel* materials =
            ModuleManager::instance()->imageListViewModel(ModuleManager::ModuleType::Whiteboard);
        const auto setMode = [this](CaptureMode mode) {
            vm()->setCaptureMode(mode);
            QVERIFY(rztest::waitUntil([&] { return vm()->captureMode() == mode; }));
        };
        std::function<void()> show = [] {};
        std::function<void()> close = [] {};
        std::function<void()> undo = [] {};
        if (state == "record" || state == "recording") {
            setMode(CaptureMode::Record);
            undo = [=] { setMode(CaptureMode::Photo); };
        } else if (state == "document") {
            setMode(CaptureMode::Document);
            // The scan button's tooltip follows the page detection: let it find the page first.
            QVERIFY(rztest::waitUntil([&] { return vm()->canScanDocument(); }));
            undo = [=] { setMode(CaptureMode::Photo); };
        }
        if (state == "frozen") {
            vm()->toggleFreeze();
            QVERIFY(vm()->isFrozen());
            undo = [this] { vm()->toggleFreeze(); };
        } else if (state == "recording") {
            vm()->toggleRecording();
            QVERIFY(rztest::waitUntil([&] { return vm()->isRecording(); }));
            undo = [=] {
                vm()->stopRecording();
                QVERIFY(rztest::waitUntil([&] { return !vm()->isRecording() && !vm()->isFinalizing(); }));
                setMode(CaptureMode::Photo);
            };
        } else if (state == "collapsed rail") {
            w->toolRail->setAnnotationPanelCollapsed(true, false);
            undo = [this] { w->toolRail->setAnnotationPanelCollapsed(false, false); };
        } else if (state == "mode picker") {
            show = [this] {
                if (w->dock->captureModePicker->isHidden())
                    w->dock->toggleCaptureModePicker();
            };
            undo = [this] { w->dock->toggleCaptureModePicker(); };
        } else if (state == "camera popover") {
            QTest::mouseClick(w->cameraEntry->cameraEntryButton, Qt::LeftButton);
            QVERIFY(rztest::waitUntil([&] { return w->cameraEntry->cameraControlPopover->isVisible(); }));
            undo = [this] { w->cameraEntry->cameraControlPopover->hide(); };
        } else if (state.startsWith("recent card")) {
            materials->clear();
            if (state == "recent card") {
                // A saved picture and one still being saved.
                QImage picture(64, 48, QImage::Format_RGB32);
                picture.fill(Qt::darkCyan);
                const QString path = QDir(ModuleManager::instance()->savePath()).filePath(QStringLiteral("board.png"));
                QVERIFY(QDir().mkpath(QFileInfo(path).absolutePath()));
                QVERIFY(picture.save(path));
                materials->addImage(picture, path);
                QVERIFY(materials->addLoadingPlaceholder(picture) >= 0);
            }
            show = [this] { w->recentMaterials->showRecentMaterials(); };
            close = [this] { w->recentMaterials->popover()->hide(); };
            undo = [this, materials] {
                w->recentMaterials->popover()->hide();
                materials->clear();
            };
        } else if (state == "camera denied" || state == "detecting" || state == "no device"
                   || state == "disconnected" || state == "preview failed") {
            const int status = state == "detecting" ? 1 : state == "disconnected" ? 3 : state == "preview failed" ? 4 : 2;
            if (state == "camera denied") {
                SystemPermissionPlatform::Functions functions;
                functions.currentPermissions = [] {
                    QList<SystemPermissionInfo> list = SystemPermissionPlatform::platformFunctions().currentPermissions();
                    for (SystemPermissionInfo& info : list)
                        if (info.kind == SystemPermissionKind::Camera)
                            info.state = SystemPermissionState::Denied;
                    return list;
                };
                SystemPermissionPlatform::setFunctions(functions);
            }
            show = [=] { showEmptyState(status); };
            undo = [this] {
                SystemPermissionPlatform::resetFunctions();
                w->cameraEntry->deviceStatus = DeviceStatus::Previewing;
                w->cameraEntry->rizadadoreEmptyState->hide();
                w->previewWidget->show();
                w->cameraEntry->refreshDeviceStatusLabel();
                w->cameraEntry->updateCameraEntry();
                w->updateRizadadoreChromeState();
            };
        } else if (state == "guide") {
            w->guide->startGuide();
            QVERIFY(rztest::waitUntil([&] { return w->guide->guideRunning(); }));
            w->guide->guideStep = 4;
            w->guide->showGuide();
            undo = [this] { w->guide->hideGuide(); };
        } else if (state == "update window") {
            // Busy: the window stops at the check without reaching for the network.
            LocalUpdate::openWindow(w, [] { return true; });
            undo = [] { LocalUpdate::shutdownWindow(); };
        }
        roundTrip(show, close);
        undo();
        settle();
    }

    // The settings dialog, open while the language changes under it.
    void settingsDialogFollowsTheLanguage()
    {
        QStringList leftovers;
        QStringList chinese;
        QStringList back;
        bool ran = false;
        QTimer::singleShot(0, this, [&] {
            auto* dialog = qobject_cast<SettingsDialog*>(QApplication::activeModalWidget());
            if (!dialog)
                return;
            ran = true;
            settle();
            chinese = textList(shownTexts(w));
            w->menus->applyLanguage(2, false);
            settle();
            leftovers = cjkLeftovers(shownTexts(w));
            w->menus->applyLanguage(1, false);
            settle();
            back = textList(shownTexts(w));
            dialog->reject();
        });
        w->settingsEntry->openSettings(false);
        QVERIFY(ran);
        QVERIFY(chinese.join(' ').contains(QStringLiteral("语言")));
        QVERIFY(noLeftovers(leftovers));
        QVERIFY(sameTexts(chinese, back));
    }

    // The shortcut list names keys in the language's own words, as the menus do, also where
    // Qt's translations have no such language (Swedish) or say otherwise (Spanish's "Control").
    void shortcutKeysInTheLanguage_data()
    {
        QTest::addColumn<int>("language");
        QTest::addColumn<QStringList>("keys");
        QTest::newRow("fr") << 8 << QStringList{"Espace", "Ctrl+Z", "Ctrl+Maj+Z / Ctrl+Y", "Échap"};
        QTest::newRow("de") << 6 << QStringList{"Leertaste", "Strg+Z", "Strg+Umschalt+Z / Strg+Y", "Esc"};
        QTest::newRow("es") << 9 << QStringList{"Espacio", "Ctrl+Z", "Ctrl+Mayús+Z / Ctrl+Y", "Esc"};
        QTest::newRow("sv") << 13 << QStringList{"Blanksteg", "Ctrl+Z", "Ctrl+Skift+Z / Ctrl+Y", "Esc"};
        QTest::newRow("ja") << 4 << QStringList{QStringLiteral("スペース"), "Ctrl+Z", "Ctrl+Shift+Z / Ctrl+Y", "Esc"};
        QTest::newRow("en") << 2 << QStringList{"Space", "Ctrl+Z", "Ctrl+Shift+Z / Ctrl+Y", "Esc"};
    }
    void shortcutKeysInTheLanguage()
    {
        QFETCH(int, language);
        QFETCH(QStringList, keys);
        w->menus->applyLanguage(language, false);
        settle();
        QStringList shown;
        QString menuKeys;
        QTimer::singleShot(0, this, [&] {
            auto* dialog = qobject_cast<SettingsDialog*>(QApplication::activeModalWidget());
            if (!dialog)
                return;
            for (QLabel* key : dialog->findChildren<QLabel*>(QStringLiteral("rizadadoreShortcutKey")))
                shown << key->text();
            dialog->reject();
        });
        w->settingsEntry->openSettings(false);
        w->menus->applyLanguage(1, false);
        settle();
        QCOMPARE(shown.size(), 8);
        // Space, undo, redo and Esc; the single letters stay as they are.
        QCOMPARE((QStringList{shown.at(0), shown.at(5), shown.at(6), shown.at(7)}), keys);
    }

    // The captions under the rail's tools and actions are cut with an ellipsis when too wide:
    // in every language each one fits its button, in the interface face of the language.
    void railCaptionsFitInEveryLanguage()
    {
        w->toolRail->setAnnotationPanelCollapsed(false, false);
        settle();
        QStringList cut;
        for (int index = 1; index < w->menus->languageEntries.size(); ++index) {
            switchTo(w, index);
            settle();
            // For review: RZ_SCREENSHOT_DIR=<folder> keeps a picture of the rail per language.
            const QString shots = qEnvironmentVariable("RZ_SCREENSHOT_DIR");
            if (!shots.isEmpty())
                w->toolRail->rizadadoreToolRail->grab().save(
                    QStringLiteral("%1/rail-%2.png").arg(shots, w->menus->languageEntries.at(index).qmFile.section('/', -1)));
            for (QPushButton* button : w->toolRail->rizadadoreToolRail->findChildren<QPushButton*>()) {
                const QString caption = button->property("caption").toString();
                if (caption.isEmpty() || !button->isVisible())
                    continue;
                // Under the glyph, or beside it.
                const bool stacked = button->property("captionLayout").toString() == QLatin1String("stacked");
                const int room = button->width() - (stacked ? 10 : 42);
                // In the font the caption is painted in (a pixel or two smaller where needed).
                const auto* painted = dynamic_cast<const SmoothRoundedButton*>(button);
                const QFont font = painted ? painted->captionFont() : button->font();
                const qreal needed = QFontMetricsF(font).horizontalAdvance(caption);
                if (needed > room)
                    cut << QStringLiteral("%1 %2: \"%3\" needs %4 px of %5")
                               .arg(w->menus->languageEntries.at(index).displayName, button->objectName(), caption)
                               .arg(needed)
                               .arg(room);
            }
        }
        switchTo(w, 1);
        for (const QString& line : cut)
            qWarning().noquote() << line;
        QVERIFY(cut.isEmpty());
    }

    // Run alone with LANGUAGE=zh_CN: following a Simplified Chinese system means the source
    // texts, with 跟随系统 checked.
    void simplifiedChineseSystemMeansTheSource()
    {
        if (!qEnvironmentVariable("LANGUAGE").startsWith(QLatin1String("zh_CN")))
            QSKIP("needs LANGUAGE=zh_CN");
        config()->setValue(QStringLiteral("System/language"), 1);
        MainWindow window(nullptr, Application::instance()->workspaceServices());
        QCOMPARE(checkedIndex(&window), 0);
        QVERIFY(window.menus->languageEntries.at(0).qmFile.isEmpty());
        QCOMPARE(currentSettingsText(), QStringLiteral("设置"));
    }
};

RZ_TEST_MAIN_WITH(Application, TestWorkspaceLanguage)
#include "tst_WorkspaceLanguage.moc"
