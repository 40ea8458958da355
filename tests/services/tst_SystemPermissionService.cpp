/*
 * Exercises the permission service against the real Linux backend and against a played system put
 * in through SystemPermissionPlatform::setFunctions(). The service turns an authorisation status
 * into a state and an action, hands the action to the platform, and emits permissionsChanged when
 * callers should read the list again. The tests count that signal to tell what is announced at
 * once from what arrives through the event loop. A played system is declared before the service
 * that uses it, so it is destroyed after it, and cleanup() then puts the platform functions back.
 */
#include "services/SystemPermissionPlatform.h"
#include "services/SystemPermissionService.h"

#include "PlayedPermissionSystem.h"
#include "RzTestEnv.h"
#include "RzWait.h"

#include <QGuiApplication>
#include <QMutex>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest/QtTest>

#include <thread>
#include <unistd.h>

using Kind = SystemPermissionKind;
using State = SystemPermissionState;
using Action = SystemPermissionAction;

namespace {

// A system that answers with chosen authorisation statuses and keeps a request's
// completion so the test can answer it later, from any thread.
struct PlayedSystem : PlayedPermissionSystem
{
    // Statuses are the numbers of statusTable_data(): 3 is allowed, 0 not yet asked. By default,
    // then, the camera needs nothing and the microphone can be requested.
    int cameraStatus = 3;
    int microphoneStatus = 0;

    void install()
    {
        SystemPermissionPlatform::Functions f;
        // The lambda reads the members at each call, so a test may change a status after install()
        // and the next permissions() shows it. It holds a plain pointer to this object, which must
        // therefore stay alive while the functions are installed.
        f.currentPermissions = [this] {
            return QList<SystemPermissionInfo>{
                SystemPermissionPlatform::infoForAuthorizationStatus(Kind::Camera, cameraStatus),
                SystemPermissionPlatform::infoForAuthorizationStatus(Kind::Microphone, microphoneStatus)};
        };
        f.performAction = [this](Kind kind, SystemPermissionPlatform::Completion done) {
            // Counted before any decision, so a test can tell a call the platform turned down from
            // one the service never made.
            ++performCalls;
            const int status = kind == Kind::Camera ? cameraStatus : microphoneStatus;
            if (status == 0 && startResult) // not determined: the prompt stays open
                return hold(std::move(done));
            if (status == 2) { // denied: the settings open (or not), done comes at once
                done();
                return startResult;
            }
            // Reached for every other status, and for 0 when startResult is false. The completion
            // is dropped uncalled, so the service learns of the refusal from the return value
            // alone.
            return false;
        };
        SystemPermissionPlatform::setFunctions(f);
    }
    // The user answers the prompt, on a thread of the system's own.
    void answerFromAnotherThread() { complete(true); }
};

SystemPermissionInfo entry(const QList<SystemPermissionInfo>& list, Kind kind)
{
    for (const SystemPermissionInfo& info : list)
        if (info.kind == kind)
            return info;
    // A kind missing from the list gives a default-constructed entry.
    return {};
}

} // namespace

class TestSystemPermissionService : public QObject
{
    Q_OBJECT

private slots:
    // The installed functions point into a PlayedSystem local to the test, so they must be gone
    // before another test asks the platform anything.
    void cleanup() { SystemPermissionPlatform::resetFunctions(); }

    void statusTable_data();
    void statusTable();
    void linuxReportsWithoutActions();
    void linuxCameraFollowsDeviceNodeAccess();
    void requestIsPendingUntilAnsweredFromAnotherThread();
    void nothingToDoReturnsFalseSilently_data();
    void nothingToDoReturnsFalseSilently();
    void deniedOpensSettingsAndNotifiesLater_data();
    void deniedOpensSettingsAndNotifiesLater();
    void platformRefusingRequestUnmarksIt();
    void answerAfterServiceIsGoneIsDropped();
    void activationNotifies();
};

void TestSystemPermissionService::statusTable_data()
{
    QTest::addColumn<int>("status");
    QTest::addColumn<int>("state");
    QTest::addColumn<int>("action");
    QTest::newRow("not determined") << 0 << int(State::NotRequested) << int(Action::RequestAccess);
    QTest::newRow("restricted") << 1 << int(State::Restricted) << int(Action::None);
    QTest::newRow("denied") << 2 << int(State::Denied) << int(Action::OpenSystemSettings);
    QTest::newRow("authorised") << 3 << int(State::Allowed) << int(Action::None);
    // Numbers outside 0 to 3, here 7 and -1, must end as Unknown with no action rather than as one
    // of the named states.
    QTest::newRow("other") << 7 << int(State::Unknown) << int(Action::None);
    QTest::newRow("negative") << -1 << int(State::Unknown) << int(Action::None);
}

void TestSystemPermissionService::statusTable()
{
    QFETCH(int, status);
    QFETCH(int, state);
    QFETCH(int, action);
    const SystemPermissionInfo info = SystemPermissionPlatform::infoForAuthorizationStatus(Kind::Microphone, status);
    QCOMPARE(info.kind, Kind::Microphone);
    QCOMPARE(int(info.state), state);
    QCOMPARE(int(info.action), action);
    QVERIFY(!info.pending);
}

void TestSystemPermissionService::linuxReportsWithoutActions()
{
    SystemPermissionService service;
    const QList<SystemPermissionInfo> list = service.permissions();
    QCOMPARE(list.size(), 2);
    QCOMPARE(list.at(0).kind, Kind::Camera);
    // The real backend answers here, so the camera's state depends on the machine running the
    // test; either one is right, but neither may offer an action.
    QVERIFY(list.at(0).state == State::Allowed || list.at(0).state == State::Denied);
    QCOMPARE(list.at(0).action, Action::None);
    QCOMPARE(list.at(1).kind, Kind::Microphone);
    QCOMPARE(list.at(1).state, State::SystemManaged);
    QCOMPARE(list.at(1).action, Action::None);

    // Nothing to do on Linux, and no settings page pretends to open.
    QSignalSpy changed(&service, &SystemPermissionService::permissionsChanged);
    QVERIFY(!service.performAction(Kind::Camera));
    QVERIFY(!service.performAction(Kind::Microphone));
    QVERIFY(!SystemPermissionPlatform::openSystemSettings(Kind::Camera));
    // Delivers whatever was queued, so that a late notification would be counted too.
    QCoreApplication::processEvents();
    QCOMPARE(changed.count(), 0);
}

void TestSystemPermissionService::linuxCameraFollowsDeviceNodeAccess()
{
    QTemporaryDir dev;
    // An empty folder stands in for the device folder: with no camera there is nothing to be
    // denied.
    QCOMPARE(SystemPermissionPlatform::cameraStateFromDeviceNodes(dev.path()), State::Allowed); // no camera node

    QFile node(dev.path() + "/video0");
    QVERIFY(node.open(QIODevice::WriteOnly));
    node.close();
    QFile other(dev.path() + "/audio0"); // not a video node: never looked at
    QVERIFY(other.open(QIODevice::WriteOnly));
    other.close();
    // With no permission bits at all, this file would turn the answer to Denied if its name were
    // not filtered out.
    QVERIFY(other.setPermissions(QFileDevice::Permissions()));
    QCOMPARE(SystemPermissionPlatform::cameraStateFromDeviceNodes(dev.path()), State::Allowed);

    // Reading alone is not enough: the same node gave Allowed while its owner could also write to
    // it.
    QVERIFY(node.setPermissions(QFileDevice::ReadOwner));
    // Permission bits do not hold root back, so the Denied answer cannot be brought about in a
    // root run.
    if (::geteuid() == 0)
        QSKIP("root may open any device node");
    QCOMPARE(SystemPermissionPlatform::cameraStateFromDeviceNodes(dev.path()), State::Denied);
}

void TestSystemPermissionService::requestIsPendingUntilAnsweredFromAnotherThread()
{
    PlayedSystem system;
    system.microphoneStatus = 0;
    system.install();
    SystemPermissionService service;
    QSignalSpy changed(&service, &SystemPermissionService::permissionsChanged);

    QVERIFY(service.performAction(Kind::Microphone));
    QCOMPARE(changed.count(), 1); // at once, before the system answers
    // The pending mark is kept per kind: the open microphone prompt leaves the camera entry alone.
    QVERIFY(entry(service.permissions(), Kind::Microphone).pending);
    QVERIFY(!entry(service.permissions(), Kind::Camera).pending);

    QVERIFY(!service.performAction(Kind::Microphone)); // the prompt is still open
    // The service itself turns the second request away: the platform saw one call and no further
    // signal went out.
    QCOMPARE(system.performCalls, 1);
    QCOMPARE(changed.count(), 1);

    // Set before the answer, because the completion carries no result: the new state is found by
    // asking the platform again after the signal.
    system.microphoneStatus = 3; // the user allowed it
    system.answerFromAnotherThread();
    // The answer comes from another thread and reaches the service through this thread's event
    // loop, hence a wait rather than a plain check.
    QVERIFY(rztest::waitForCount(changed, 2));
    const SystemPermissionInfo mic = entry(service.permissions(), Kind::Microphone);
    QVERIFY(!mic.pending);
    QCOMPARE(mic.state, State::Allowed);
    // One more round of events, to show that the answer is announced once and not twice.
    QCoreApplication::processEvents();
    QCOMPARE(changed.count(), 2);
}

void TestSystemPermissionService::nothingToDoReturnsFalseSilently_data()
{
    QTest::addColumn<int>("status");
    QTest::newRow("allowed") << 3;
    QTest::newRow("restricted") << 1;
    QTest::newRow("unknown") << 9;
}

void TestSystemPermissionService::nothingToDoReturnsFalseSilently()
{
    QFETCH(int, status);
    PlayedSystem system;
    system.cameraStatus = status;
    system.install();
    SystemPermissionService service;
    QSignalSpy changed(&service, &SystemPermissionService::permissionsChanged);
    QVERIFY(!service.performAction(Kind::Camera));
    QCoreApplication::processEvents();
    QCOMPARE(changed.count(), 0);
    // The decision falls in the service: a status whose action is None never gets as far as the
    // platform's performAction.
    QCOMPARE(system.performCalls, 0);
}

void TestSystemPermissionService::deniedOpensSettingsAndNotifiesLater_data()
{
    QTest::addColumn<bool>("opened");
    QTest::newRow("settings opened") << true;
    QTest::newRow("settings failed") << false;
}

void TestSystemPermissionService::deniedOpensSettingsAndNotifiesLater()
{
    QFETCH(bool, opened);
    PlayedSystem system;
    system.cameraStatus = 2;
    system.startResult = opened;
    system.install();
    SystemPermissionService service;
    QSignalSpy changed(&service, &SystemPermissionService::permissionsChanged);
    // The caller gets the platform's own result, but the signal follows in both rows, since the
    // played system calls the completion whether or not the settings opened.
    QCOMPARE(service.performAction(Kind::Camera), opened);
    QCOMPARE(changed.count(), 0); // the completion is queued, never emitted inline
    // Only an access request is marked as pending; opening the settings leaves no prompt to wait
    // for.
    QVERIFY(!entry(service.permissions(), Kind::Camera).pending);
    QVERIFY(rztest::waitForCount(changed, 1));
    QCoreApplication::processEvents();
    QCOMPARE(changed.count(), 1);
}

void TestSystemPermissionService::platformRefusingRequestUnmarksIt()
{
    PlayedSystem system;
    system.microphoneStatus = 0;
    system.startResult = false; // the status changed under us: the platform does nothing
    system.install();
    SystemPermissionService service;
    QSignalSpy changed(&service, &SystemPermissionService::permissionsChanged);
    QVERIFY(!service.performAction(Kind::Microphone));
    // Both signals arrive inside performAction(), with no event loop in between. The second is
    // needed because observers were already told of a pending request that will now get no answer.
    QCOMPARE(changed.count(), 2); // marked, then unmarked
    QVERIFY(!entry(service.permissions(), Kind::Microphone).pending);
}

void TestSystemPermissionService::answerAfterServiceIsGoneIsDropped()
{
    PlayedSystem system;
    system.microphoneStatus = 0;
    system.install();
    // On the heap, so that the test can delete it while the other thread is calling the
    // completion.
    auto* service = new SystemPermissionService;
    QVERIFY(service->performAction(Kind::Microphone));

    // The answer races the deletion: it either posts to the live service (whose pending
    // call is then discarded with it) or finds it gone.
    SystemPermissionPlatform::Completion done;
    {
        // The completion is copied under the lock that guards it; the thread then works on its own
        // copy and needs no lock.
        QMutexLocker lock(&system.mutex);
        done = system.pendingDone;
    }
    // A thousand calls make it likely that some fall before, during and after the deletion. A
    // completion must therefore bear being called repeatedly and from any thread.
    std::thread answer([done] {
        for (int i = 0; i < 1000; ++i)
            done();
    });
    delete service;
    // Joined before anything else, as destroying a std::thread that is still joinable ends the
    // program.
    answer.join();
    // This call is certain to come after the deletion. The test has no value to compare: it passes
    // if neither the call nor the events below touch the deleted service.
    done();
    QCoreApplication::processEvents();
}

void TestSystemPermissionService::activationNotifies()
{
    PlayedSystem system;
    system.install();
    SystemPermissionService service;
    QSignalSpy changed(&service, &SystemPermissionService::permissionsChanged);
    auto* app = qobject_cast<QGuiApplication*>(QCoreApplication::instance());
    QVERIFY(app);
    // The signals are emitted by hand, so no window has to gain or lose focus. Only the change to
    // active counts, because the user may be coming back from the system settings.
    emit app->applicationStateChanged(Qt::ApplicationInactive);
    emit app->applicationStateChanged(Qt::ApplicationHidden);
    QCOMPARE(changed.count(), 0);
    emit app->applicationStateChanged(Qt::ApplicationActive);
    QCOMPARE(changed.count(), 1);
}

RZ_TEST_GUI_MAIN(TestSystemPermissionService)
#include "tst_SystemPermissionService.moc"
