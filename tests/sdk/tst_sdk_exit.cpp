// A program that calls exit() while the camera SDK is still initialised, from its main thread
// or from inside one of the SDK's callbacks, ends: nothing at exit waits for a thread that
// nobody stops. Each case runs in a child process of this test program.

#include "SdkTestSupport.h"

#include "RzTestEnv.h"
#include "RzWait.h"

#include <QProcess>
#include <QtTest/QtTest>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <thread>

using namespace sdktest;

namespace {

constexpr int kExitCode = 3;

[[noreturn]] void exitNow()
{
    std::puts("exiting");
    std::fflush(stdout);
    std::exit(kExitCode);
}

void exitFromFrame(qxsdk_image*, void*)
{
    exitNow();
}

void countFrame(qxsdk_image*, void* user)
{
    static_cast<std::atomic<int>*>(user)->fetch_add(1);
}

void exitOnDeviceEvent(int event, qxsdk_device_handle, void*)
{
    if (event == QXSDK_DEVICE_EVENT_ADDED)
        exitNow();
}

void exitOnStreamEnd(qxsdk_device_handle, qxsdk_error_code, void*)
{
    exitNow();
}

void ignoreDeviceEvent(int, qxsdk_device_handle, void*) {}
void ignoreStreamEnd(qxsdk_device_handle, qxsdk_error_code, void*) {}

// Waits (without Qt) until the camera has delivered a frame.
bool waitForFrame(const std::atomic<int>& frames)
{
    for (int i = 0; i < 1500 && frames.load() == 0; ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    return frames.load() > 0;
}

// The child: sets the SDK up as `where` says and calls exit() there. Returns only on failure.
int runChild(const char* where)
{
    if (qxsdk_initialize() != QXSDK_OK)
        return 10;
    const bool fromListener = std::strcmp(where, "device listener") == 0;
    const bool fromStreamEnd = std::strcmp(where, "stream listener") == 0;
    qxsdk_register_device_listener(fromListener ? &exitOnDeviceEvent : &ignoreDeviceEvent, nullptr);
    qxsdk_set_stream_listener(fromStreamEnd ? &exitOnStreamEnd : &ignoreStreamEnd, nullptr);
    if (std::strcmp(where, "idle") == 0)
        exitNow();

    qxsdk_device_handle cam = plugCamera("exit:1");
    if (!cam || qxsdk_open_device(cam) != QXSDK_OK)
        return 11;
    if (fromListener) {
        for (;;) // the event for the camera plugged above ends the program
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    if (std::strcmp(where, "frame callback") == 0) {
        qxsdk_start_preview(cam, 640, 480, &exitFromFrame, nullptr);
        for (;;)
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    static std::atomic<int> frames{0};
    if (qxsdk_start_preview(cam, 640, 480, &countFrame, &frames) != QXSDK_OK || !waitForFrame(frames))
        return 12;
    if (fromStreamEnd) {
        qxsdk_test_unplug_camera(cam);
        for (;;)
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    exitNow(); // "previewing"
}

} // namespace

class TestSdkExit : public QObject
{
    Q_OBJECT

private slots:
    void exitEndsTheProcess_data()
    {
        QTest::addColumn<QString>("where");
        QTest::newRow("main thread, idle") << "idle";
        QTest::newRow("main thread, previewing") << "previewing";
        QTest::newRow("inside the frame callback") << "frame callback";
        QTest::newRow("inside the device listener") << "device listener";
        QTest::newRow("inside the stream listener") << "stream listener";
    }

    void exitEndsTheProcess()
    {
        QFETCH(QString, where);
        QProcess child;
        child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        child.start(QCoreApplication::applicationFilePath(), {"--exit-child", where});
        QVERIFY(child.waitForStarted());
        const bool ended = child.waitForFinished(rztest::kWaitMs);
        if (!ended) {
            child.kill();
            child.waitForFinished();
        }
        QVERIFY2(ended, "the child still runs after exit()");
        QCOMPARE(child.readAllStandardOutput(), QByteArray("exiting\n"));
        QCOMPARE(child.exitStatus(), QProcess::NormalExit);
        QCOMPARE(child.exitCode(), kExitCode);
    }
};

int main(int argc, char** argv)
{
    if (argc == 3 && std::strcmp(argv[1], "--exit-child") == 0)
        return runChild(argv[2]);
    rztest::TestEnv env;
    QCoreApplication app(argc, argv);
    TestSdkExit test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}

#include "tst_sdk_exit.moc"
