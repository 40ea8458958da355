// The virtual cameras' control FIFO (QXSDK_VIRTUAL_CONTROL): plug, unplug and fault lines
// from another writer go through the normal hot-plug path and fault controls; bad lines are
// logged and ignored.

#include "SdkTestSupport.h"

#include "RzTestEnv.h"
#include "RzWait.h"

#include <QtTest/QtTest>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace sdktest;

namespace {

// Collects SDK log lines for later searching. The mutex lets the callback run on another thread
// while a test calls contains().
struct LogLines
{
    QMutex mutex;
    QStringList lines;
    // Static so that it fits a plain function pointer; the object comes back through the user
    // pointer given at registration. Both values go into one arg() call, so a percent sign in the
    // module name is not taken for a placeholder.
    static void callback(qxsdk_log_level, const char* module, const char* message, void* user)
    {
        auto* self = static_cast<LogLines*>(user);
        QMutexLocker lock(&self->mutex);
        self->lines << QStringLiteral("%1: %2").arg(module, message);
    }
    // Looks for a case-sensitive substring in the stored "module: message" form, so a search text
    // may span the colon.
    bool contains(const QString& text)
    {
        QMutexLocker lock(&mutex);
        return !lines.filter(text).isEmpty();
    }
};

// A FIFO in the test's temporary folder with the SDK started on it.
struct ControlledSdk
{
    QTemporaryDir dir;
    QString path;
    LogLines log;
    EventRecorder events;
    // Held outside the session and declared before it, so the environment object is still alive
    // while the session shuts down.
    std::unique_ptr<rztest::ScopedEnv> env;
    std::unique_ptr<Session> session;

    // The order matters: the path and the variable must exist before the session starts the SDK.
    // Passing false puts an ordinary file at the path instead of a FIFO.
    explicit ControlledSdk(bool fifo = true)
    {
        path = dir.filePath(QStringLiteral("control"));
        if (fifo)
            QVERIFY(::mkfifo(QFile::encodeName(path).constData(), 0600) == 0);
        else
            QVERIFY(QFile(path).open(QIODevice::WriteOnly));
        env = std::make_unique<rztest::ScopedEnv>("QXSDK_VIRTUAL_CONTROL", QFile::encodeName(path));
        // Set before the session starts so that messages from startup are caught too;
        // aPathThatIsNoFifoIsIgnored() looks for one without waiting.
        qxsdk_set_log_callback(&LogLines::callback, &log);
        session = std::make_unique<Session>();
        // Registered before any send(), so the events caused by a test's own lines are all
        // recorded and can be addressed by index.
        qxsdk_register_device_listener(&EventRecorder::callback, &events);
    }
    ~ControlledSdk()
    {
        // Events stop first, then the session ends, and the log callback goes last, so messages
        // written during shutdown still reach a live LogLines.
        qxsdk_unregister_device_listener();
        session.reset();
        qxsdk_set_log_callback(nullptr, nullptr);
    }

    // Writes like a separate process would: open, write, close.
    void send(const QByteArray& text)
    {
        // With O_NONBLOCK, opening a FIFO for writing fails at once if nobody has it open for
        // reading, where a blocking open would hang the test. A valid descriptor thus also shows
        // that there is a reader. The text must bring its own newline.
        const int fd = ::open(QFile::encodeName(path).constData(), O_WRONLY | O_NONBLOCK);
        QVERIFY(fd >= 0);
        QCOMPARE(::write(fd, text.constData(), size_t(text.size())), ssize_t(text.size()));
        ::close(fd);
    }

    static QByteArray deviceId(int index)
    {
        qxsdk_device_handle device = qxsdk_get_device(index);
        // A missing device or id gives an empty array, so a comparison fails cleanly instead of
        // reading through a null pointer.
        return device && qxsdk_device_get_id(device) ? QByteArray(qxsdk_device_get_id(device)) : QByteArray();
    }
};

} // namespace

class TestSdkVirtualControl : public QObject
{
    Q_OBJECT

private slots:
    // Runs before each test and each data row, so the backend is chosen before ControlledSdk
    // starts a session. By the time cleanup() runs, that local object is already gone.
    void init() { qxsdk_test_set_backends("virtual"); }
    void cleanup() { qxsdk_test_set_backends(nullptr); }

    void plugAndUnplugGoThroughHotPlug()
    {
        ControlledSdk sdk;
        QCOMPARE(sdk.session->result, QXSDK_OK);
        QCOMPARE(qxsdk_get_device_count(), 0);

        // Two lines in one write, and a line split over two writes.
        sdk.send("plug cam-a Desk\nplug cam-b Side ");
        // send() closes the FIFO between the two writes, so the reader has to keep the unfinished
        // line until its newline arrives. The picture path does not exist, yet the camera must
        // still appear.
        sdk.send("/no/such/picture.jpg\n");
        // Lines are handled asynchronously. Waiting for the events and not for the device count
        // makes sure the events checked below have arrived.
        QVERIFY(rztest::waitUntil([&] { return sdk.events.count() >= 2; }));
        QCOMPARE(qxsdk_get_device_count(), 2);
        QCOMPARE(ControlledSdk::deviceId(0), QByteArray("cam-a"));
        QCOMPARE(QByteArray(qxsdk_device_get_name(qxsdk_get_device(0))), QByteArray("Desk"));
        QCOMPARE(ControlledSdk::deviceId(1), QByteArray("cam-b"));
        for (const auto& event : sdk.events.events())
            QCOMPARE(event.event, QXSDK_DEVICE_EVENT_ADDED);

        sdk.send("unplug cam-a\n");
        QVERIFY(rztest::waitUntil([&] { return sdk.events.count() >= 3; }));
        QCOMPARE(sdk.events.events().at(2).event, QXSDK_DEVICE_EVENT_REMOVED);
        QCOMPARE(sdk.events.events().at(2).idInCallback, QStringLiteral("cam-a"));
        QCOMPARE(qxsdk_get_device_count(), 1);

        // Plugged again, the camera keeps its handle.
        const qxsdk_device_handle before = sdk.events.events().at(0).device;
        sdk.send("plug cam-a Desk\n");
        QVERIFY(rztest::waitUntil([&] { return sdk.events.count() >= 4; }));
        // Event 0 was the first plug of cam-a and event 3 is its return, so equal handles mean the
        // same device object is used again.
        QCOMPARE(sdk.events.events().at(3).device, before);
    }

    // Lines run in order: once a camera plugged after a fault line is listed, the fault is armed.
    void faultsReachOpenAndStart()
    {
        ControlledSdk sdk;
        // The fault line takes a call, a result code and a count: the next two opens return -3 and
        // the third succeeds.
        sdk.send("fault open -3 2\nplug cam-a Desk\n");
        QVERIFY(rztest::waitUntil([&] { return qxsdk_get_device_count() == 1; }));
        qxsdk_device_handle device = qxsdk_get_device(0);
        QCOMPARE(qxsdk_open_device(device), -3);
        QCOMPARE(qxsdk_open_device(device), -3);
        QCOMPARE(qxsdk_open_device(device), QXSDK_OK);

        // Plugging cam-b only marks that the fault line has been processed. The fault then hits
        // cam-a, so it belongs to the call and not to the camera named after it.
        sdk.send("fault start -9 1\nplug cam-b Side\n");
        QVERIFY(rztest::waitUntil([&] { return qxsdk_get_device_count() == 2; }));
        FrameRecorder frames;
        QCOMPARE(qxsdk_start_preview(device, 640, 480, &FrameRecorder::callback, &frames), -9);
        QCOMPARE(qxsdk_start_preview(device, 640, 480, &FrameRecorder::callback, &frames), QXSDK_OK);
        // Stopped before the function ends, because the preview holds a pointer to the local
        // frames object.
        qxsdk_stop_preview(device);
        qxsdk_close_device(device);
    }

    void badLinesAreLoggedAndIgnored_data()
    {
        // Each row breaks one rule of the command syntax. The last count, 99999999999, is beyond
        // the 2147483647 that a 32-bit int can hold.
        QTest::addColumn<QByteArray>("line");
        QTest::newRow("unknown command") << QByteArray("explode now");
        QTest::newRow("plug without a name") << QByteArray("plug cam-x");
        QTest::newRow("plug with too much") << QByteArray("plug cam-x Name pic.jpg extra");
        QTest::newRow("unplug without an id") << QByteArray("unplug");
        QTest::newRow("fault of an unknown call") << QByteArray("fault close -3 1");
        QTest::newRow("fault code not a number") << QByteArray("fault open x 1");
        QTest::newRow("fault zero times") << QByteArray("fault open -3 0");
        QTest::newRow("fault count overflows") << QByteArray("fault open -3 99999999999");
    }
    void badLinesAreLoggedAndIgnored()
    {
        QFETCH(QByteArray, line);
        ControlledSdk sdk;
        // The good line after the bad one shows that reading goes on. Once cam-ok is listed the
        // bad line has been handled, so the log can be checked without another wait.
        sdk.send(line + "\nplug cam-ok Good\n");
        QVERIFY(rztest::waitUntil([&] { return qxsdk_get_device_count() == 1; }));
        QVERIFY(sdk.log.contains(QStringLiteral("control: ignored bad command line \"%1\"").arg(QString::fromUtf8(line))));
        QCOMPARE(ControlledSdk::deviceId(0), QByteArray("cam-ok"));
        // No fault was armed by the bad line.
        QCOMPARE(qxsdk_open_device(qxsdk_get_device(0)), QXSDK_OK);
        qxsdk_close_device(qxsdk_get_device(0));
    }

    void unplugOfAnAbsentCameraIsLogged()
    {
        ControlledSdk sdk;
        // This line is well formed but cannot be carried out, so it is logged as failed and not as
        // a bad command line.
        sdk.send("unplug nobody\nplug cam-ok Good\n");
        QVERIFY(rztest::waitUntil([&] { return qxsdk_get_device_count() == 1; }));
        QVERIFY(sdk.log.contains(QStringLiteral("control: unplug nobody failed")));
    }

    void aPathThatIsNoFifoIsIgnored()
    {
        ControlledSdk sdk(false);
        // A useless control path must not keep the SDK from starting.
        QCOMPARE(sdk.session->result, QXSDK_OK);
        QVERIFY(sdk.log.contains(QStringLiteral("is not a FIFO; ignored")));
    }
};

RZ_TEST_CORE_MAIN(TestSdkVirtualControl)
#include "tst_sdk_virtual_control.moc"
