// A start whose settings file is damaged and cannot be kept aside: the application runs, leaves
// the file as it was, saves its settings beside it and tells the user once.
#include "app/Application.h"
#include "modules/ModuleManager.h"
#include "services/ConfigService.h"
#include "utils/AppPaths.h"
#include "utils/CheckedFileSave.h"
#include "views/MainWindow.h"
#include "views/ui/ToastWidget.h"

#include "RzTestEnv.h"
#include "RzWait.h"

#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QtTest/QtTest>

#include <atomic>
#include <cerrno>

#include <unistd.h>

namespace {

const QByteArray kDamaged("{\"UI\": {\"Theme\": \"da");

QByteArray readFile(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Toasts on the main window whose text names the file the settings now go to.
int settingsNotices()
{
    int count = 0;
    for (const ToastWidget* toast : Application::instance()->mainWindow()->findChildren<ToastWidget*>()) {
        const auto* text = toast->findChild<QLabel*>(QStringLiteral("toastText"));
        if (text && text->text().contains(QLatin1String("settings.json.new")))
            ++count;
    }
    return count;
}

} // namespace

class TestSettingsSavedBeside : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QVERIFY(QDir().mkpath(AppPaths::configPath()));
        QFile file(AppPaths::configFile());
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(kDamaged);
        file.close();
        // The first file written, the copy of the damaged file kept aside, finds the disk full.
        CheckedFileSave::setWriteFunctionForTesting([](int fd, const void* data, size_t size) -> ssize_t {
            static std::atomic<bool> failed{false};
            if (!failed.exchange(true)) {
                errno = ENOSPC;
                return -1;
            }
            return ::write(fd, data, size);
        });
        QVERIFY(Application::instance()->initialize());
    }

    void userIsToldOnceAndTheFileStays()
    {
        auto* app = Application::instance();
        QVERIFY(app->configService()->savesBesideStoredFile());
        QCOMPARE(settingsNotices(), 0); // not before the window shows
        app->showMainWindow();
        QVERIFY(rztest::waitUntil([] { return settingsNotices() == 1; }));
        app->showMainWindow();
        QCoreApplication::processEvents();
        QVERIFY(settingsNotices() <= 1); // the first one may have faded on a slow machine

        QCOMPARE(readFile(AppPaths::configFile()), kDamaged);
        // The module manager's start-up save went beside it.
        app->configService()->waitForSaves();
        const QJsonObject saved = QJsonDocument::fromJson(readFile(AppPaths::configFile() + ".new")).object();
        QVERIFY(saved.value("Modules").toObject().contains("Whiteboard"));
    }
};

int main(int argc, char** argv)
{
    rztest::TestEnv env;
    int result = 0;
    {
        Application app(argc, argv);
        TestSettingsSavedBeside test;
        result = QTest::qExec(&test, argc, argv);
        ModuleManager::destroy();
        Application::instance()->configService()->setValue("UI/Theme", "dark");
    }
    // The exit save went beside the damaged file too.
    if (readFile(AppPaths::configFile()) != kDamaged
        || QJsonDocument::fromJson(readFile(AppPaths::configFile() + ".new")).object().value("UI").toObject().value("Theme")
               != "dark") {
        qWarning("FAIL: the exit save replaced the damaged file or did not save beside it");
        return 1;
    }
    return result;
}

#include "tst_SettingsSavedBeside.moc"
