// The real program where no OpenGL widget can be shown: on an X server with the GL integration
// off (as on a remote desktop or a driver without GLX and EGL), and on the offscreen platform.
// It starts, shows the live picture, takes a photo and quits as usual, with one warning.

#include "RzWait.h"
#include "WorkspaceAppFixture.h"

#include <QDir>
#include <QImage>
#include <QtTest/QtTest>

#include <memory>

namespace {

const QString kWarning = QStringLiteral("the preview draws without OpenGL");
const QString kFirstFrame = QStringLiteral("[SharedPreviewWidget] Frame size:");

QStringList photos(const QString& folder)
{
    return QDir(folder).entryList({"*.jpg"}, QDir::Files, QDir::Name);
}

} // namespace

class TestStartWithoutOpenGl : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<WorkspaceAppFixture> m_app;

private slots:
    void init()
    {
        m_app = std::make_unique<WorkspaceAppFixture>();
        QCOMPARE(m_app->prepare(false), QString());
        QCOMPARE(m_app->writeSettings(WorkspaceAppFixture::kGuideHandledSettings), QString());
    }
    void cleanup() { m_app.reset(); }

    void xServerWithoutGlx()
    {
        QCOMPARE(m_app->startApplication({"QT_XCB_GL_INTEGRATION=none"}), QString());
        QVERIFY(m_app->waitForLog(kFirstFrame));

        // The live picture is on screen: the middle of the workspace is not one flat colour.
        const QRect centre(WorkspaceAppFixture::kScreenWidth / 2 - 200, WorkspaceAppFixture::kTitleBand + 300, 400,
                           300);
        QVERIFY2(rztest::waitUntil([&] {
            const QImage shot = m_app->grab(centre);
            return !shot.isNull() && shot.pixelColor(200, 150) != shot.pixelColor(0, 0);
        }, 30000), qPrintable(m_app->log().right(3000)));

        QVERIFY(m_app->focusWindow(m_app->mainWindowId()));
        const QStringList before = photos(m_app->captureFolder());
        m_app->key(QStringLiteral("space"));
        QString added;
        QVERIFY(rztest::waitUntil([&] {
            for (const QString& name : photos(m_app->captureFolder()))
                if (!before.contains(name) && !QImage(m_app->captureFolder() + "/" + name).isNull())
                    added = name;
            return !added.isEmpty();
        }, 30000));

        QCOMPARE(int(m_app->log().count(kWarning)), 1);
        QVERIFY(m_app->terminateApplication());
        QCOMPARE(m_app->application().exitStatus(), QProcess::NormalExit);
        QCOMPARE(m_app->application().exitCode(), 0);
    }

    // Nothing can press keys there; the program must get through its first frames and quit.
    void offscreenPlatform()
    {
        QCOMPARE(m_app->startApplication({"QT_QPA_PLATFORM=offscreen"}), QString());
        QVERIFY2(m_app->waitForLog(kFirstFrame), qPrintable(m_app->log().right(3000)));
        QCOMPARE(int(m_app->log().count(kWarning)), 1);
        QVERIFY(m_app->terminateApplication());
        QCOMPARE(m_app->application().exitStatus(), QProcess::NormalExit);
        QCOMPARE(m_app->application().exitCode(), 0);
    }
};

RZ_TEST_CORE_MAIN(TestStartWithoutOpenGl)
#include "tst_StartWithoutOpenGl.moc"
