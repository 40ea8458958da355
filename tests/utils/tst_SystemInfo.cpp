/*
 * Compares a SystemInfo snapshot with what Qt and AppPaths report for the same process, then
 * checks how the user name is chosen. The application name and version are set once before the
 * other slots, because the snapshot has to repeat them. The user name rows change the environment
 * for one snapshot at a time.
 */
#include "utils/AppPaths.h"
#include "utils/SystemInfo.h"

#include "RzTestEnv.h"

#include <QDir>
#include <QGuiApplication>
#include <QtTest/QtTest>

class TestSystemInfo : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QCoreApplication::setApplicationName("ZorviRizadadore");
        QCoreApplication::setApplicationVersion("2.0.1");
    }

    void snapshotFields()
    {
        const SystemInfoSnapshot info = SystemInfo::snapshot();
        QCOMPARE(info.appName, QString("ZorviRizadadore"));
        QCOMPARE(info.appVersion, QString("2.0.1"));
        QVERIFY(info.os.startsWith("Linux | "));
        QVERIFY(info.os.endsWith(QSysInfo::productVersion()));
        QCOMPARE(info.kernel, QSysInfo::kernelType() + " " + QSysInfo::kernelVersion());
        QCOMPARE(info.qtVersion, QString::fromLatin1(qVersion()));
        QCOMPARE(info.platformName, QString("offscreen"));
        QCOMPARE(info.homePath, QDir::homePath());
        QCOMPARE(info.dataRoot, AppPaths::rootPath());
        QCOMPARE(info.logPath, AppPaths::logPath());
    }

    void userName_data()
    {
        QTest::addColumn<QByteArray>("user");
        QTest::addColumn<QByteArray>("username");
        QTest::addColumn<QString>("expected");
        // USER wins when both variables are set.
        QTest::newRow("USER") << QByteArray("alice") << QByteArray("bob") << "alice";
        // A variable that is set but empty counts as missing.
        QTest::newRow("empty USER falls back to USERNAME") << QByteArray("") << QByteArray("bob") << "bob";
        QTest::newRow("neither gives the home folder's name") << QByteArray() << QByteArray() << "home";
    }
    void userName()
    {
        QFETCH(QByteArray, user);
        QFETCH(QByteArray, username);
        QFETCH(QString, expected);
        // Both guards need names: an unnamed temporary would be destroyed at the end of its own
        // statement, before the snapshot reads the environment.
        const rztest::ScopedEnv userVariable("USER", user);
        const rztest::ScopedEnv usernameVariable("USERNAME", username);
        QCOMPARE(SystemInfo::snapshot().userName, expected); // the test home folder is ".../home"
    }
};

RZ_TEST_GUI_MAIN(TestSystemInfo)
#include "tst_SystemInfo.moc"
