/*
 * Checks where AppPaths places the application's folders, that it creates them, and which folder
 * revealInFolder asks the desktop to open. The test main points HOME and the XDG variables at a
 * temporary tree first, so expected paths are built from the environment at run time. A recorder
 * registered as the handler for file URLs replaces the file browser; init registers and empties it
 * before each test or data row, and cleanup unregisters it.
 */
#include "utils/AppPaths.h"

#include "RzTestEnv.h"

#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QStandardPaths>
#include <QUrl>
#include <QtTest/QtTest>

// Stands in for the desktop's file browser: records what would have been opened.
class UrlRecorder : public QObject
{
    Q_OBJECT
public:
    QList<QUrl> opened;
public slots:
    // Has to be a slot, because QDesktopServices calls the handler by its name.
    void open(const QUrl& url) { opened.append(url); }
};

class TestAppPaths : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        QDesktopServices::setUrlHandler(QStringLiteral("file"), &m_recorder, "open");
        // The recorder lives as long as the test object; without this, URLs from an earlier row
        // would break the check for exactly one.
        m_recorder.opened.clear();
    }
    void cleanup() { QDesktopServices::unsetUrlHandler(QStringLiteral("file")); }

    void layoutBelowTheDataRoot()
    {
        const QString dataHome = qEnvironmentVariable("XDG_DATA_HOME");
        const QString root = dataHome + "/Zorvi/ZorviRizadadore";
        QCOMPARE(AppPaths::rootPath(), root);
        QCOMPARE(AppPaths::configPath(), root + "/config");
        QCOMPARE(AppPaths::configFile(), root + "/config/settings.json");
        QCOMPARE(AppPaths::logPath(), root + "/log");
        QCOMPARE(AppPaths::crashPath(), root + "/crashes");
        QCOMPARE(AppPaths::cachePath(), root + "/cache");
        QCOMPARE(AppPaths::thumbnailCachePath(), root + "/cache/thumbnails");
        // Captures and movies go under the documents folder, not the data root.
        const QString docs = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
        QCOMPARE(AppPaths::dataPath(), docs + "/ZorviRizadadore/Capture");
        QCOMPARE(AppPaths::recordingPath(), docs + "/ZorviRizadadore/Movies");
    }

    void rootIsCleaned()
    {
        const QByteArray saved = qgetenv("XDG_DATA_HOME");
        // If the variable was "/t/data" it becomes "/t/data/./sub//", and the root must come out
        // below "/t/data/sub". This relies on rootPath reading the environment at each call.
        const rztest::ScopedEnv uncleaned("XDG_DATA_HOME", saved + "/./sub//");
        const QString root = AppPaths::rootPath();
        QCOMPARE(root, QString::fromLocal8Bit(saved) + "/sub/Zorvi/ZorviRizadadore");
        QVERIFY(!root.endsWith('/'));
    }

    void ensureAllPathsExistCreatesEveryFolder()
    {
        AppPaths::ensureAllPathsExist();
        for (const QString& path : {AppPaths::configPath(), AppPaths::logPath(), AppPaths::crashPath(),
                                    AppPaths::cachePath(), AppPaths::thumbnailCachePath(), AppPaths::dataPath(),
                                    AppPaths::recordingPath()})
            QVERIFY2(QFileInfo(path).isDir(), qPrintable(path));
    }

    void revealInFolder_data()
    {
        QTest::addColumn<QString>("folder");
        QTest::addColumn<QString>("expected");
        const QString base = QDir::homePath() + "/reveal";
        QTest::newRow("empty means Capture folder") << QString() << AppPaths::dataPath();
        QTest::newRow("missing folder is created") << base + "/new/deep" << base + "/new/deep";
        QTest::newRow("a file opens its folder") << base + "/file.jpg" << base;
    }
    void revealInFolder()
    {
        QFETCH(QString, folder);
        QFETCH(QString, expected);
        QDir().mkpath(QDir::homePath() + "/reveal");
        QFile file(QDir::homePath() + "/reveal/file.jpg");
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.close();

        // The test never creates the x.jpg named here, so each row expects a folder to be opened.
        AppPaths::revealInFolder(folder, folder + "/x.jpg");
        QCOMPARE(m_recorder.opened.size(), 1);
        QCOMPARE(m_recorder.opened.first(), QUrl::fromLocalFile(expected));
        // For the missing folder this shows that the call itself created it, as the test makes
        // only "reveal".
        QVERIFY(QFileInfo(expected).isDir());
    }

private:
    UrlRecorder m_recorder;
};

RZ_TEST_GUI_MAIN(TestAppPaths)
#include "tst_AppPaths.moc"
