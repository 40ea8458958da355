/*
 * Checks, row by row, which environment changes are chosen for a given set of variables. Each row
 * goes in as "NAME=value" texts, becomes a QProcessEnvironment and comes back as texts to compare,
 * so the variables of the running session play no part.
 */
#include "app/StartupEnvironment.h"

#include <QtTest/QtTest>

class TestStartupEnvironment : public QObject
{
    Q_OBJECT

private slots:
    void changesFor_data()
    {
        QTest::addColumn<QStringList>("environment");
        QTest::addColumn<QStringList>("expected");
        // Both changes are expected together or not at all, and in this order, since the lists are
        // compared element by element.
        const QStringList xcb{"QT_QPA_PLATFORM=xcb", "QT_XCB_GL_INTEGRATION=xcb_glx"};
        QTest::newRow("wayland with X display") << QStringList{"WAYLAND_DISPLAY=wayland-0", "DISPLAY=:0"} << xcb;
        QTest::newRow("empty platform counts as unset")
            << QStringList{"QT_QPA_PLATFORM=", "WAYLAND_DISPLAY=wayland-0", "DISPLAY=:0"} << xcb;
        QTest::newRow("wayland without X display") << QStringList{"WAYLAND_DISPLAY=wayland-0"} << QStringList();
        QTest::newRow("wayland with empty X display")
            << QStringList{"WAYLAND_DISPLAY=wayland-0", "DISPLAY="} << QStringList();
        QTest::newRow("platform chosen by the user")
            << QStringList{"QT_QPA_PLATFORM=wayland", "WAYLAND_DISPLAY=wayland-0", "DISPLAY=:0"} << QStringList();
        QTest::newRow("plain X session") << QStringList{"DISPLAY=:0"} << QStringList();
        QTest::newRow("empty wayland display") << QStringList{"WAYLAND_DISPLAY=", "DISPLAY=:0"} << QStringList();
    }
    void changesFor()
    {
        QFETCH(QStringList, environment);
        QFETCH(QStringList, expected);
        QProcessEnvironment env;
        // Splits at the first equals sign only. "DISPLAY=" becomes a variable that is present but
        // empty, which the rows on empty values need.
        for (const QString& entry : environment)
            env.insert(entry.section('=', 0, 0), entry.section('=', 1));
        QStringList actual;
        for (const auto& change : StartupEnvironment::changesFor(env))
            actual << QString::fromLatin1(change.first + '=' + change.second);
        // The media backend is chosen only where Qt needs to be told (macOS); never here.
        QVERIFY(!actual.join(' ').contains("QT_MEDIA_BACKEND"));
        QCOMPARE(actual, expected);
    }
};

QTEST_APPLESS_MAIN(TestStartupEnvironment)
#include "tst_StartupEnvironment.moc"
