// The real program when its X server goes away under it (a logout, a restarted X server, a
// dropped remote session): the process ends with the camera running, and a new start runs. A
// start that finds the running instance not answering says so instead of exiting silently.

#include "RzTestEnv.h"
#include "RzWait.h"
#include "WorkspaceAppFixture.h"

#include <QElapsedTimer>
#include <QProcess>
#include <QtTest/QtTest>

#include <csignal>
#include <memory>

namespace {

// How long a user may wait for the process to end once its display is gone.
constexpr int kEndMs = 5000;
const QString kPreviewRuns = QStringLiteral("Preview started:");

} // namespace

class TestDisplayLoss : public QObject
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

    void processEndsWhenItsDisplayGoesAndTheNextStartRuns()
    {
        QCOMPARE(m_app->startApplication(), QString());
        QVERIFY2(m_app->waitForLog(kPreviewRuns), qPrintable(m_app->log()));
        QVERIFY(rztest::waitUntil([&] { return !m_app->mainWindowId().isEmpty(); }));
        QProcess& app = m_app->application();

        QElapsedTimer timer;
        timer.start();
        m_app->killDisplay();
        const bool ended = app.waitForFinished(kEndMs);
        qInfo("the program ended %lld ms after its display", qint64(timer.elapsed()));
        QVERIFY2(ended, "the program still runs without its display");
        // Qt ends the process with exit(1) when the connection breaks; nothing crashed on the way.
        QCOMPARE(app.exitStatus(), QProcess::NormalExit);
        QCOMPARE(app.exitCode(), 1);

        // The lock the process left behind names a process that no longer runs.
        QCOMPARE(m_app->restartDisplay(), QString());
        QCOMPARE(m_app->startApplication(), QString());
        QVERIFY2(m_app->waitForLog(kPreviewRuns, 2), qPrintable(m_app->log()));
        QVERIFY(rztest::waitUntil([&] { return !m_app->mainWindowId().isEmpty(); }));
    }

    void startThatGetsNoAnswerNamesTheRunningProcess()
    {
        QCOMPARE(m_app->startApplication(), QString());
        QProcess& first = m_app->application();
        const qint64 firstPid = first.processId();
        ::kill(pid_t(firstPid), SIGSTOP); // holds the lock and the socket, answers nothing

        QProcess second;
        second.setEnvironment(m_app->applicationEnvironment());
        second.setProcessChannelMode(QProcess::ForwardedChannels);
        second.start(qEnvironmentVariable("RZ_APP_EXECUTABLE"), {});
        QVERIFY(second.waitForStarted());
        const QString notAnswering = QStringLiteral("The running instance (pid %1) did not answer").arg(firstPid);
        const bool told = m_app->waitForLog(notAnswering);
        QString box;
        if (told)
            rztest::waitUntil([&] {
                const auto windows = m_app->windowsOf(second.processId());
                box = windows.isEmpty() ? QString() : windows.first().first;
                return !box.isEmpty();
            });
        ::kill(pid_t(firstPid), SIGCONT);
        QVERIFY2(told, qPrintable(m_app->log()));
        QVERIFY2(!box.isEmpty(), "the second start shows no message");

        // The message box is all the second start shows; accepting it ends the process. On a
        // loaded machine the focus may not have reached the box when the key goes out: try again.
        QVERIFY(rztest::waitUntil(
            [&] {
                m_app->focusWindow(box);
                m_app->key(QStringLiteral("Escape"));
                return second.waitForFinished(3000);
            },
            4 * rztest::kWaitMs));
        QCOMPARE(second.exitStatus(), QProcess::NormalExit);
        QCOMPARE(second.exitCode(), 1);
        QCOMPARE(m_app->log().count("Initializing ZorviRizadadore"), 1);
        QCOMPARE(first.state(), QProcess::Running);
    }
};

RZ_TEST_CORE_MAIN(TestDisplayLoss)
#include "tst_DisplayLoss.moc"
