// The real program on its own X server, first run: the guide's invitation, the menu bar in
// the title band driven by keys (language, settings, diagnostics export), the language kept
// across a restart.

#include "RzTestEnv.h"
#include "RzWait.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QtTest/QtTest>

#include <memory>

namespace {

constexpr int kScreenWidth = 1920;
constexpr int kScreenHeight = 1080;
constexpr int kTitleBand = 44;

// Share of pixels that differ clearly between two pictures of the same size.
double changedShare(const QImage& a, const QImage& b)
{
    if (a.isNull() || a.size() != b.size())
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
    std::unique_ptr<rztest::TestEnv> m_env;
    QProcess m_xvfb;
    QProcess m_compositor;
    QProcess m_app;
    QString m_display;
    QString m_shots;
    QStringList m_environment;
    QImage m_chineseMenus;

    QString root() const { return m_env->dataHome() + "/Zorvi/ZorviRizadadore"; }
    QString settingsFile() const { return root() + "/config/settings.json"; }
    QString log() const { return m_env->applicationLog(); }
    QJsonObject settings() const
    {
        QFile file(settingsFile());
        if (!file.open(QIODevice::ReadOnly))
            return {};
        return QJsonDocument::fromJson(file.readAll()).object();
    }

    QByteArray run(const QString& program, const QStringList& arguments) const
    {
        QProcess process;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert("DISPLAY", m_display);
        process.setProcessEnvironment(env);
        process.start(program, arguments);
        process.waitForFinished(30000);
        return process.readAllStandardOutput().trimmed();
    }
    // Without a window manager nothing moves the input focus: give it to the window first.
    void focusWindow(const QString& name) const
    {
        const QByteArray ids = run("xdotool", {"search", "--onlyvisible", "--name", "^" + name + "$"});
        const QByteArray id = ids.split('\n').value(0);
        if (!id.isEmpty())
            run("xdotool", {"windowfocus", "--sync", QString::fromLatin1(id)});
    }
    void key(const QString& keys) const
    {
        run("xdotool", {"key", "--clearmodifiers", keys});
        QTest::qWait(250);
    }
    QImage grab(const QRect& rect) const
    {
        return QImage::fromData(run("import", {"-window", "root", "-crop",
                                               QStringLiteral("%1x%2+%3+%4").arg(rect.width()).arg(rect.height())
                                                   .arg(rect.x()).arg(rect.y()),
                                               "png:-"}),
                                "PNG");
    }
    void shot(const QString& name) const
    {
        if (!m_shots.isEmpty())
            grab(QRect(0, 0, kScreenWidth, kScreenHeight)).save(m_shots + "/" + name + ".png");
    }
    static QRect menuBand() { return {0, 0, 420, kTitleBand}; }
    // Where the invitation lies: centred, 20 px under the top of the picture.
    static QRect invitationBand() { return {kScreenWidth / 2 - 150, kTitleBand + 30, 300, 80}; }
    int visibleWindows() const
    {
        return int(run("xdotool", {"search", "--onlyvisible", "--name", "."}).split('\n').size());
    }

    void startApp()
    {
        m_app.setEnvironment(m_environment);
        m_app.setProcessChannelMode(QProcess::ForwardedChannels);
        m_app.start(qEnvironmentVariable("RZ_APP_EXECUTABLE"), {});
        QVERIFY(m_app.waitForStarted());
        QVERIFY(rztest::waitUntil([&] { return log().count("Application initialized successfully in") >= 1; }, 30000));
        QVERIFY(rztest::waitUntil([&] {
            focusWindow("ZorviRizadadore");
            const QByteArray focus = run("xdotool", {"getwindowfocus"});
            return !focus.isEmpty() && run("xdotool", {"getwindowname", QString::fromLatin1(focus)}) == "ZorviRizadadore";
        }, 30000));
    }
    void quitApp()
    {
        m_app.terminate(); // SIGTERM: the whole shutdown runs and the settings are saved
        QVERIFY(m_app.waitForFinished(30000));
        QCOMPARE(m_app.exitStatus(), QProcess::NormalExit);
    }

private slots:
    void initTestCase()
    {
        m_env = std::make_unique<rztest::TestEnv>();
        m_shots = qEnvironmentVariable("RZ_SCREENSHOT_DIR");

        m_xvfb.start("Xvfb", {"-displayfd", "1", "-screen", "0", "1920x1080x24", "-nolisten", "tcp"});
        QVERIFY(m_xvfb.waitForStarted());
        QVERIFY(rztest::waitUntil([&] { return m_xvfb.canReadLine(); }));
        m_display = ":" + QString::fromLatin1(m_xvfb.readLine().trimmed());
        QProcessEnvironment compositorEnv = QProcessEnvironment::systemEnvironment();
        compositorEnv.insert("DISPLAY", m_display);
        m_compositor.setProcessEnvironment(compositorEnv);
        m_compositor.start("xcompmgr", {});
        QVERIFY(m_compositor.waitForStarted());

        // A first run: no settings file, so the guide has never been handled.
        for (const QString& entry : m_env->childEnvironment()) {
            bool keep = true;
            for (const char* drop : {"XDG_CURRENT_DESKTOP=", "QT_QPA_PLATFORMTHEME=", "QT_QPA_PLATFORM=", "DISPLAY=",
                                     "WAYLAND_DISPLAY=", "LANGUAGE=", "LANG=", "LC_ALL=", "LC_MESSAGES="})
                if (entry.startsWith(QLatin1String(drop)))
                    keep = false;
            if (keep)
                m_environment << entry;
        }
        m_environment << "DISPLAY=" + m_display << "QXSDK_BACKENDS=virtual" << "QXSDK_VIRTUAL_CAMERA=1"
                      << "LIBGL_ALWAYS_SOFTWARE=1" << "LANGUAGE=zh_CN" << "LANG=C.UTF-8";
        startApp();
    }

    void cleanupTestCase()
    {
        for (QProcess* process : {&m_app, &m_compositor, &m_xvfb}) {
            if (process->state() != QProcess::NotRunning) {
                process->terminate();
                if (!process->waitForFinished(10000)) {
                    process->kill();
                    process->waitForFinished();
                }
            }
        }
        m_env.reset();
    }

    // The invitation appears by itself on a first run; Esc dismisses it for good.
    void firstRunInvitationDismissedByEsc()
    {
        QTest::qWait(2500); // the 750 ms tick has offered the invitation
        const QImage invited = grab(invitationBand());
        shot("guide-invitation");
        focusWindow("ZorviRizadadore");
        key("Escape");
        QVERIFY(rztest::waitUntil([&] {
            return settings().value("UI").toObject().value("OnboardingHandled").toBool();
        }));
        const QImage after = grab(invitationBand());
        QTest::qWait(500);
        QVERIFY2(changedShare(invited, after) > 0.2, "the invitation was not on screen");
        QVERIFY(changedShare(after, grab(invitationBand())) < 0.05);
    }

    // Alt reaches the menu bar; 语言 > English switches at once; SIGTERM stores id 3, and the
    // next start is in English.
    void languageChosenByKeysSurvivesARestart()
    {
        m_chineseMenus = grab(menuBand());
        shot("menus-chinese");
        focusWindow("ZorviRizadadore");
        key("alt");
        key("Right");      // 语言
        key("Down");       // opens it, on 跟随系统
        shot("menu-language-open");
        key("Down");       // 简体中文
        key("Down");       // English
        key("Return");
        QVERIFY(rztest::waitUntil([&] { return changedShare(m_chineseMenus, grab(menuBand())) > 0.01; }));
        shot("menus-english");

        quitApp();
        QCOMPARE(settings().value("System").toObject().value("language").toInt(), 3);
        startApp();
        QTest::qWait(1000);
        QVERIFY(changedShare(m_chineseMenus, grab(menuBand())) > 0.01);
        // The guide was handled in the first run: no invitation at this start.
        QCOMPARE(settings().value("UI").toObject().value("OnboardingHandled").toBool(), true);
    }

    // Ctrl+, opens the settings window and Esc closes it.
    void settingsByShortcut()
    {
        focusWindow("ZorviRizadadore");
        const int before = visibleWindows();
        key("ctrl+comma");
        QVERIFY(rztest::waitUntil([&] { return visibleWindows() > before; }));
        shot("settings-open");
        const QByteArray id = run("xdotool", {"search", "--onlyvisible", "--name", "."}).split('\n').last();
        run("xdotool", {"windowfocus", "--sync", QString::fromLatin1(id)});
        key("Escape");
        QVERIFY(rztest::waitUntil([&] { return visibleWindows() == before; }));
    }

    // 偏好设置 > 导出 > Logs and diagnostics: Qt's save dialog proposes a dated ZIP in HOME,
    // Return takes it, and the package lists its files.
    void diagnosticsExportByMenu()
    {
        focusWindow("ZorviRizadadore");
        key("alt");
        key("Down");  // opens 偏好设置, on 设置
        key("Down");  // 主题
        key("Down");  // 导出
        key("Right"); // its submenu, on 日志与诊断
        key("Return");
        QVERIFY(rztest::waitUntil([&] { return !run("xdotool", {"search", "--onlyvisible", "--name", "^Export logs and diagnostics$"}).isEmpty(); }));
        shot("export-dialog");
        focusWindow("Export logs and diagnostics");
        key("Return");
        QStringList zips;
        QVERIFY(rztest::waitUntil([&] {
            zips = QDir(m_env->home()).entryList({"ZorviRizadadore-Diagnostics_*.zip"}, QDir::Files);
            return !zips.isEmpty() && QFileInfo(m_env->home() + "/" + zips.first()).size() > 0;
        }, 30000));
        QProcess unzip;
        unzip.start("unzip", {"-l", m_env->home() + "/" + zips.first()});
        QVERIFY(unzip.waitForFinished(30000));
        QCOMPARE(unzip.exitCode(), 0);
        QVERIFY2(unzip.readAllStandardOutput().contains(".log"), "no log file in the package");
    }
};

RZ_TEST_MAIN_WITH(QCoreApplication, TestWorkspaceMenus)
#include "tst_WorkspaceMenus.moc"
