// The real program's first run on its own X server: the guide's invitation dismissed with Esc,
// the menu bar in the title band driven by keys (language, diagnostics export), the settings
// by their shortcut, and the chosen language kept across a restart.
//
// Without a window manager nothing hands the input focus back once a menu or Qt's own dialog
// closes (the program's own dialogs do): it falls to the root window, where the program's
// shortcuts do not apply. Each step gives the focus to the
// window it presses keys in first, and waits for what it needs on screen instead of sleeping.

#include "RzTestEnv.h"
#include "RzWait.h"
#include "WorkspaceAppFixture.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QtTest/QtTest>

#include <memory>

namespace {

constexpr int kScreenWidth = WorkspaceAppFixture::kScreenWidth;
constexpr int kTitleBand = WorkspaceAppFixture::kTitleBand;
const QColor kCard(0xF7, 0xFA, 0xF9); // the cards' colour in the light theme

// Share of pixels that differ clearly between two pictures of the same size.
double changedShare(const QImage& a, const QImage& b)
{
    if (a.isNull() || b.isNull() || a.size() != b.size())
        return 1.0;
    int changed = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x) {
            const QColor p = a.pixelColor(x, y);
            const QColor q = b.pixelColor(x, y);
            if (qAbs(p.red() - q.red()) + qAbs(p.green() - q.green()) + qAbs(p.blue() - q.blue()) > 60)
                ++changed;
        }
    return double(changed) / (a.width() * a.height());
}

} // namespace

class TestWorkspaceMenus : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<WorkspaceAppFixture> m_app;
    QImage m_chineseMenus;
    QImage m_englishMenus;

    QJsonObject settings() const
    {
        QFile file(m_app->settingsFile());
        if (!file.open(QIODevice::ReadOnly))
            return {};
        return QJsonDocument::fromJson(file.readAll()).object();
    }
    bool onboardingHandled() const { return settings().value("UI").toObject().value("OnboardingHandled").toBool(); }

    // The menu bar at the left end of the title band.
    QImage menus() const { return m_app->grab({0, 0, 420, kTitleBand}); }
    // The invitation card lies centred, 20 px under the top of the picture: a line across its
    // upper margin shows the card colour only while it is on screen.
    bool invitationShown() const
    {
        const QImage line = m_app->grab({kScreenWidth / 2 - 240, kTitleBand + 30, 480, 1});
        if (line.isNull())
            return false;
        for (int x = 0; x < line.width(); x += 4)
            if (line.pixelColor(x, 0) != kCard)
                return false;
        return true;
    }
    // The program's visible windows besides the main one whose window type names `type`:
    // "DIALOG" (the settings, the save dialog), "MENU" (open menus), "TOOLTIP" (toasts, tooltips).
    QStringList otherWindows(const QByteArray& type) const
    {
        const QString main = m_app->mainWindowId();
        QStringList ids;
        for (const auto& window : m_app->windows())
            if (window.first != main && m_app->windowType(window.first).contains(type))
                ids << window.first;
        return ids;
    }
    // For failure messages: the other windows, and which one holds the focus.
    QByteArray describeWindows() const
    {
        QByteArray text = "focus " + m_app->focusedWindow().toLatin1() + ";";
        const QString main = m_app->mainWindowId();
        for (const auto& window : m_app->windows())
            if (window.first != main)
                text += " " + window.first.toLatin1() + " " + m_app->windowType(window.first) + " \""
                    + m_app->run("xdotool", {"getwindowname", window.first}) + "\" "
                    + QByteArray::number(window.second.width()) + "x" + QByteArray::number(window.second.height());
        return text;
    }
    QString dialogNamed(const QString& name) const
    {
        for (const QString& id : otherWindows("DIALOG"))
            if (m_app->run("xdotool", {"getwindowname", id}) == name.toUtf8())
                return id;
        return QString();
    }
    bool focusMainWindow() const { return m_app->focusWindow(m_app->mainWindowId()); }
    // Opens the menu bar's first menu by keys, or the one `right` places further.
    bool openMenu(int right) const
    {
        if (!focusMainWindow())
            return false;
        m_app->key("alt");
        for (int i = 0; i < right; ++i)
            m_app->key("Right");
        m_app->key("Down");
        return rztest::waitUntil([&] { return !otherWindows("MENU").isEmpty(); });
    }

    QString start()
    {
        const QString error = m_app->startApplication(
            {"LANGUAGE=zh_CN", "LANG=C.UTF-8", "LC_ALL=", "LC_MESSAGES="});
        if (!error.isEmpty())
            return error;
        if (!rztest::waitUntil([&] { return !m_app->mainWindowId().isEmpty(); }, 30000))
            return QStringLiteral("no window on screen");
        return QString();
    }

private slots:
    void initTestCase()
    {
        m_app = std::make_unique<WorkspaceAppFixture>();
        QCOMPARE(m_app->prepare(true), QString());
        // A first run: no settings file, so the guide has never been handled.
        QCOMPARE(start(), QString());
    }

    void cleanupTestCase() { m_app.reset(); }

    // The invitation comes by itself once the window is active; Esc dismisses it for good. It
    // steps aside while a toast shows (the camera's "connected" one may come late under load),
    // and Esc then has nothing to dismiss: the key goes in only while the card is on screen and
    // no toast is.
    void firstRunInvitationDismissedByEsc()
    {
        QVERIFY(focusMainWindow());
        QVERIFY2(rztest::waitUntil([&] { return invitationShown(); }, 30000), "no invitation on a first run");
        m_app->shot("guide-invitation");
        QVERIFY(!onboardingHandled());
        QVERIFY2(rztest::waitUntil([&] {
            if (onboardingHandled())
                return true;
            if (otherWindows("TOOLTIP").isEmpty() && invitationShown() && focusMainWindow())
                m_app->key("Escape");
            return false;
        }, 30000), describeWindows().constData());
        QVERIFY(rztest::waitUntil([&] { return !invitationShown(); }));
    }

    // Alt reaches the menu bar; 语言 > English switches at once; SIGTERM stores id 3, and the
    // next start is in English.
    void languageChosenByKeysSurvivesARestart()
    {
        m_chineseMenus = menus();
        QVERIFY(openMenu(1)); // 语言, on 跟随系统
        m_app->shot("menu-language-open");
        m_app->key("Down"); // 简体中文
        m_app->key("Down"); // English
        m_app->key("Return");
        QVERIFY2(rztest::waitUntil([&] { return otherWindows("MENU").isEmpty(); }), describeWindows().constData());
        // The menu bar is rebuilt in the new language: wait until it has settled.
        QVERIFY(rztest::waitUntil([&] {
            m_englishMenus = menus();
            QTest::qWait(300);
            return changedShare(m_chineseMenus, m_englishMenus) > 0.01 && menus() == m_englishMenus;
        }));
        m_app->shot("menus-english");

        QVERIFY(m_app->terminateApplication());
        QCOMPARE(m_app->application().exitStatus(), QProcess::NormalExit);
        QCOMPARE(settings().value("System").toObject().value("language").toInt(), 3);

        QCOMPARE(start(), QString());
        QVERIFY2(rztest::waitUntil([&] { return changedShare(m_englishMenus, menus()) < 0.005; }, 30000),
                 "the restarted program does not show the English menus");
        QVERIFY(onboardingHandled());
    }

    // Ctrl+, opens the settings window and Esc closes it.
    void settingsByShortcut()
    {
        QVERIFY(focusMainWindow());
        m_app->key("ctrl+comma");
        QStringList dialogs;
        QVERIFY2(rztest::waitUntil([&] { dialogs = otherWindows("DIALOG"); return dialogs.size() == 1; }),
                 describeWindows().constData());
        m_app->shot("settings-open");
        QVERIFY(m_app->focusWindow(dialogs.first()));
        m_app->key("Escape");
        QVERIFY2(rztest::waitUntil([&] { return otherWindows("DIALOG").isEmpty(); }), describeWindows().constData());
    }

    // Preferences > Export > Logs and diagnostics: Qt's save dialog proposes a dated ZIP in
    // HOME, Return takes it, and the package lists the program's log.
    void diagnosticsExportByMenu()
    {
        QVERIFY(openMenu(0));  // Preferences, on Settings
        m_app->key("Down");    // Theme
        m_app->key("Down");    // Export
        m_app->key("Right");   // its submenu, on Logs and diagnostics
        m_app->key("Return");
        QString dialog;
        QVERIFY2(rztest::waitUntil([&] { dialog = dialogNamed("Export logs and diagnostics"); return !dialog.isEmpty(); }),
                 describeWindows().constData());
        m_app->shot("export-dialog");
        QVERIFY(m_app->focusWindow(dialog));
        m_app->key("Return");

        // The package is complete once unzip can read its directory.
        const QString home = m_app->env().home();
        QByteArray listing;
        QVERIFY2(rztest::waitUntil([&] {
            const QStringList zips = QDir(home).entryList({"ZorviRizadadore-Diagnostics_*.zip"}, QDir::Files);
            if (zips.size() != 1)
                return false;
            QProcess unzip;
            unzip.start("unzip", {"-l", home + "/" + zips.first()});
            listing = unzip.waitForFinished(30000) && unzip.exitCode() == 0 ? unzip.readAllStandardOutput() : QByteArray();
            return !listing.isEmpty();
        }, 30000), "no readable package in HOME");
        QVERIFY2(listing.contains(".log"), listing.constData());
    }

    // A text written on the canvas around a visit to the settings: once the settings close the
    // workspace is active again, so after the text is finished Ctrl+, opens them once more with
    // nobody giving the window the focus in between.
    void settingsAgainAfterTextEditing()
    {
        QVERIFY(focusMainWindow());
        const QRect main = m_app->mainWindow();
        m_app->click(main.topLeft() + QPoint(1774, 666)); // the rail's Text tool
        m_app->click(main.topLeft() + QPoint(main.width() / 2, main.height() * 3 / 4));
        m_app->xdotool({"type", "--delay", "30", "abc"});
        m_app->key("ctrl+comma");
        QVERIFY2(rztest::waitUntil([&] { return otherWindows("DIALOG").size() == 1; }), describeWindows().constData());
        m_app->key("Escape");
        QVERIFY2(rztest::waitUntil([&] { return otherWindows("DIALOG").isEmpty(); }), describeWindows().constData());
        m_app->xdotool({"type", "--delay", "30", "def"});
        m_app->key("Escape");
        m_app->key("ctrl+comma");
        QVERIFY2(rztest::waitUntil([&] { return otherWindows("DIALOG").size() == 1; }), describeWindows().constData());
        m_app->shot("settings-after-text");
        m_app->key("Escape");
        QVERIFY2(rztest::waitUntil([&] { return otherWindows("DIALOG").isEmpty(); }), describeWindows().constData());
    }
};

RZ_TEST_CORE_MAIN(TestWorkspaceMenus)
#include "tst_WorkspaceMenus.moc"
