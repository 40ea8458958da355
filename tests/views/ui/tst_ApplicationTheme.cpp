/*
 * Runs the real application against a configuration file written beforehand and a fake desktop
 * appearance. The start must turn the stored theme into a preference, a mode and a filled sheet;
 * later changes must reach the file again. The order of the tests matters, as the first one checks
 * the state left by the start.
 */
#include "FakeSystemAppearance.h"
#include "RzTestEnv.h"
#include "app/Application.h"
#include "services/ConfigService.h"
#include "utils/AppPaths.h"
#include "views/ui/ThemeManager.h"

#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QtTest/QtTest>

namespace {

// Reads the file anew each time. A missing file, broken JSON or an absent key gives an empty
// string, so a poll simply goes on.
QString storedTheme()
{
    QFile file(AppPaths::configFile());
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return QJsonDocument::fromJson(file.readAll()).object().value(QStringLiteral("UI")).toObject()
        .value(QStringLiteral("Theme")).toString();
}

} // namespace

// The application applies the stored theme at start and stores the user's later choices.
class TestApplicationTheme : public QObject
{
    Q_OBJECT

    FakeSystemAppearance* desktop = new FakeSystemAppearance;

private slots:
    void initTestCase()
    {
        // Both the fake appearance and the file have to be in place before initialize(), which
        // reads the stored theme.
        ThemeManager::instance()->setSystemAppearance(desktop);
        QDir().mkpath(QFileInfo(AppPaths::configFile()).path());
        QFile file(AppPaths::configFile());
        QVERIFY(file.open(QIODevice::WriteOnly));
        // The spaces and the capital letter are deliberate: the value must still be understood as
        // dark.
        file.write(R"({"UI": {"Theme": " Dark "}})");
        file.close();
        QVERIFY(Application::instance()->initialize());
    }

    void storedPreferenceIsAppliedWithTheSheet()
    {
        QCOMPARE(ThemeManager::instance()->preference(), ThemeManager::ForceDark);
        QCOMPARE(ThemeManager::instance()->mode(), ThemeManager::Dark);
        const QString sheet = qApp->styleSheet();
        QVERIFY(sheet.contains(QStringLiteral("#101418")));
        // No opening braces may remain, which shows that every placeholder was replaced.
        QVERIFY(!sheet.contains(QStringLiteral("{{")));
    }

    void laterChoicesAreStoredAtOnce()
    {
        ThemeManager::instance()->setPreference(ThemeManager::ForceLight);
        // Settings are written on a thread of their own.
        QTRY_COMPARE_WITH_TIMEOUT(storedTheme(), QStringLiteral("light"), 30000);
        ThemeManager::instance()->setPreference(ThemeManager::FollowSystem);
        QTRY_COMPARE_WITH_TIMEOUT(storedTheme(), QStringLiteral("system"), 30000);
    }

    void activationReDetectsTheSystemTheme()
    {
        ThemeManager::instance()->setPreference(ThemeManager::FollowSystem);
        desktop->setScheme(SystemAppearance::Scheme::Light);
        const int before = desktop->requests;
        // Called by name through the meta-object system. Within one thread the call is direct, so
        // the counter can be checked right after it.
        QMetaObject::invokeMethod(Application::instance(), "onApplicationStateChanged",
                                  Q_ARG(Qt::ApplicationState, Qt::ApplicationActive));
        QCOMPARE(desktop->requests, before + 1);
        QCOMPARE(ThemeManager::instance()->mode(), ThemeManager::Light);
    }
};

int main(int argc, char** argv)
{
    // Built before the application and destroyed after it, so the test environment surrounds its
    // whole life.
    rztest::TestEnv env;
    Application app(argc, argv);
    TestApplicationTheme test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_ApplicationTheme.moc"
