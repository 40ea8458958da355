/*
 * Drives one real application object through its whole life. The slots share that object:
 * initTestCase initialises it once, and later slots read the log of that start and move its main
 * window between hidden, minimised and shown. Qt Test runs slots in declaration order, so the
 * checks on the untouched window come first. main() then destroys the object in an inner block and
 * reads the settings file from disk to see what its destruction left there.
 */
#include "app/Application.h"
#include "modules/ModuleManager.h"
#include "services/ConfigService.h"
#include "utils/AppPaths.h"
#include "utils/Logger.h"
#include "views/MainWindow.h"

#include "RzTestEnv.h"
#include "RzWait.h"

#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMenu>
#include <QScreen>
#include <QWindow>
#include <QtTest/QtTest>

namespace {

// An unreadable log gives an empty string, so a caller fails on its first missing text and prints
// what it had.
QString todaysLog()
{
    QFile file(Logger::logFilePath(QDate::currentDate()));
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

} // namespace

// Runs with the application object itself as the test's QApplication.
class TestApplication : public QObject
{
    Q_OBJECT

private slots:
    // The logger goes in before initialize(), because startupLinesComeInOrder later looks in the
    // log file for the lines written during that call.
    void initTestCase()
    {
        Logger::install();
        QVERIFY(Application::instance());
        QCOMPARE(Application::instance(), qApp);
        QVERIFY(Application::instance()->initialize());
    }
    // A null handler brings back Qt's default one, so the warnings main() prints after the tests
    // no longer pass through the logger.
    void cleanupTestCase() { qInstallMessageHandler(nullptr); }

    void identity()
    {
        QCOMPARE(QCoreApplication::applicationName(), QString("ZorviRizadadore"));
        QCOMPARE(QCoreApplication::applicationVersion(), QString("2.0.1"));
        QCOMPARE(QCoreApplication::organizationName(), QString("Zorvi"));
        QCOMPARE(QCoreApplication::organizationDomain(), QString(ZORVI_ORGANIZATION_DOMAIN));
    }

    // The visibility check depends on this slot running before the activation slots, which show
    // the same window.
    void initializeCreatesFoldersServicesAndWindow()
    {
        auto* app = Application::instance();
        QVERIFY(app->configService());
        QVERIFY(app->mainWindow());
        QVERIFY(!app->mainWindow()->isVisible()); // shown by the entry point, not here
        for (const QString& path : {AppPaths::configPath(), AppPaths::logPath(), AppPaths::crashPath(),
                                    AppPaths::thumbnailCachePath(), AppPaths::dataPath(), AppPaths::recordingPath()})
            QVERIFY2(QFileInfo(path).isDir(), qPrintable(path));
    }

    void startupLinesComeInOrder()
    {
        const QString log = todaysLog();
        const QStringList expected{
            "Initializing ZorviRizadadore 2.0.1",
            "Data path: \"" + AppPaths::rootPath() + "\"",
            "Log path: \"" + AppPaths::logPath() + "\"",
            "=== Runtime environment ===",
            "App: ZorviRizadadore 2.0.1",
            "OS: Linux | ",
            "Kernel: ",
            "Arch: ",
            "Qt: " + QString::fromLatin1(qVersion()) + " | QPA: " + QGuiApplication::platformName(),
            "Data: " + AppPaths::rootPath(),
            "Log: " + AppPaths::logPath(),
            "===========================",
            "Config file: \"" + AppPaths::configFile() + "\"",
            "Failed to load config, using defaults",
            "Application initialized successfully in ",
        };
        // The search resumes behind each match, which checks the order and keeps one piece of log
        // from serving two entries. The first text is 34 characters long, so if found at 40 the
        // next search starts at 74.
        int at = 0;
        for (const QString& text : expected) {
            const int next = log.indexOf(text, at);
            QVERIFY2(next >= 0, qPrintable("missing or out of order: " + text + "\n" + log));
            at = next + text.size();
        }
        // The duration differs between runs, so the list above holds only the text before it; the
        // digits and the line end are matched here.
        QVERIFY(QRegularExpression(R"(Application initialized successfully in \d+ ms\n)").match(log).hasMatch());
        // The runtime block is nine lines straight after the log path.
        const QStringList lines = log.split('\n');
        int logPathLine = -1;
        for (int i = 0; i < lines.size(); ++i)
            if (lines[i].contains("Log path: "))
                logPathLine = i;
        // value() returns an empty string past the end of the list, so a log that stops early
        // fails the check instead of reading out of range.
        QVERIFY(lines.value(logPathLine + 1).endsWith("=== Runtime environment ==="));
        QVERIFY(lines.value(logPathLine + 9).endsWith("==========================="));
    }

    // ensurePolished() polishes the menu without showing it. The flag must be absent before and
    // present after, which ties the change to polishing and not to construction or popup.
    void menusLoseTheirDropShadow()
    {
        QMenu menu;
        menu.addAction("x");
        QVERIFY(!menu.windowFlags().testFlag(Qt::NoDropShadowWindowHint));
        menu.ensurePolished();
        QVERIFY(menu.windowFlags().testFlag(Qt::NoDropShadowWindowHint));
    }

    void minimumSizeFollowsTheScreen()
    {
        MainWindow* window = Application::instance()->mainWindow();
        window->updateMinimumSizeForCurrentScreen();
        // Each side is capped on its own: 1920 by 1040 available gives a minimum of 1280 by 720,
        // while 1024 by 700 gives 1024 by 700.
        const QSize available = QGuiApplication::primaryScreen()->availableGeometry().size();
        QCOMPARE(window->minimumSize(), QSize(qMin(1280, available.width()), qMin(720, available.height())));
    }

    void activationRestoresAMinimisedWindow()
    {
        auto* app = Application::instance();
        MainWindow* window = app->mainWindow();
        window->showMinimized();
        QVERIFY(rztest::waitUntil([&] { return window->isMinimized(); }));
        // The slot is called by name and, being on the same thread, runs before invokeMethod
        // returns. The window state can be checked at once; focus has to be awaited because the
        // window system grants it later.
        QMetaObject::invokeMethod(app, "onApplicationStateChanged", Q_ARG(Qt::ApplicationState, Qt::ApplicationActive));
        QVERIFY(!window->isMinimized());
        QVERIFY(window->isVisible());
        QVERIFY(rztest::waitUntil([&] { return QGuiApplication::focusWindow() == window->windowHandle(); }));
    }

    void activationLeavesFocusOnAnotherWindowOfOurs()
    {
        auto* app = Application::instance();
        MainWindow* window = app->mainWindow();
        window->showNormal();
        QWidget other;
        other.setWindowTitle("update window");
        other.show();
        other.activateWindow();
        QVERIFY(rztest::waitUntil([&] { return QGuiApplication::focusWindow() == other.windowHandle(); }));
        QMetaObject::invokeMethod(app, "onApplicationStateChanged", Q_ARG(Qt::ApplicationState, Qt::ApplicationActive));
        // Gives a wrongly requested focus change time to arrive. Without the wait the comparison
        // would pass before the window system had answered.
        QTest::qWait(50);
        QCOMPARE(QGuiApplication::focusWindow(), other.windowHandle());
    }

    void otherStatesAreIgnored()
    {
        auto* app = Application::instance();
        MainWindow* window = app->mainWindow();
        // A hidden window would reveal any attempt to show or restore it, so it must still be
        // hidden after the inactive state.
        window->hide();
        QMetaObject::invokeMethod(app, "onApplicationStateChanged", Q_ARG(Qt::ApplicationState, Qt::ApplicationInactive));
        QVERIFY(!window->isVisible());
    }
};

// The destructor's work is checked after the application object is gone.
int main(int argc, char** argv)
{
    // Declared outside the inner block, so the test environment outlives the application object
    // and is still in place when the settings are read back.
    rztest::TestEnv env;
    int result = 0;
    {
        Application app(argc, argv);
        TestApplication test;
        result = QTest::qExec(&test, argc, argv);
        ModuleManager::destroy(); // as the entry point does after the event loop
        if (Application::instance()->configService())
            Application::instance()->configService()->setValue("UI/Theme", "dark");
    }
    // From here on a failure returns 1 whatever the slots reported; otherwise the result of qExec
    // is passed on.
    if (Application::instance()) {
        qWarning("FAIL: the instance pointer outlived the application object");
        return 1;
    }
    QFile settings(AppPaths::configFile());
    if (!settings.open(QIODevice::ReadOnly)
        || QJsonDocument::fromJson(settings.readAll()).object().value("UI").toObject().value("Theme") != "dark") {
        qWarning("FAIL: the settings were not written when the application object was destroyed");
        return 1;
    }
    return result;
}

#include "tst_Application.moc"
