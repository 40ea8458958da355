// The camera SDK's device half through its C API: enumeration, open and close, hot-plug
// events, handles after unplugging, fault injection, bad input, version and log lines.

#include "SdkTestSupport.h"

#include "RzTestEnv.h"
#include "RzWait.h"

#include <QtTest/QtTest>

#include <atomic>
#include <thread>

using namespace sdktest;

// C linkage is needed here: the function is defined in a C source, and without it the linker would
// look for a mangled C++ name.
extern "C" int qxsdkHeaderCompilesAsC(void); // HeaderCheck.c

namespace {
// Collects log lines for one test. The mutex is taken for the append as well as for the read, so a
// line may arrive on another thread while the test thread looks at the list.
struct LogLines
{
    QMutex mutex;
    QStringList lines;
    // Static because the C API takes a plain function pointer; the object itself travels through
    // `user` and has to outlive the registration.
    static void callback(qxsdk_log_level level, const char* module, const char* message, void* user)
    {
        auto* self = static_cast<LogLines*>(user);
        QMutexLocker lock(&self->mutex);
        // Gives lines such as "2 core opened virtual:1", which the last test matches. Module and
        // message are filled in by one arg() call, so a percent sign inside the module text is not
        // taken for a placeholder.
        self->lines << QStringLiteral("%1 %2 %3").arg(int(level)).arg(module, message);
    }
    // Returns a copy made under the lock, so the caller can filter it while further lines are
    // still being added.
    QStringList all()
    {
        QMutexLocker lock(&mutex);
        return lines;
    }
};
} // namespace

// Qt Test runs the private slots one by one; a slot ending in _data only fills the table for the
// slot of the same name. Tests that plug cameras count on a fresh list holding just the built-in
// camera, which is why one plugged camera makes the count 2.
class TestSdkDevices : public QObject
{
    Q_OBJECT

private slots:
    // The expected sum has to change together with the value the C function returns.
    void headerIsPlainC() { QCOMPARE(qxsdkHeaderCompilesAsC(), 816 + 40); }

    // Pins what callers may rely on for the built-in camera: its id, transport, capabilities and
    // exact list of sizes. The name may change, but it must be there and not be empty.
    void listsTheVirtualCamera()
    {
        Session s;
        QCOMPARE(s.result, QXSDK_OK);
        QCOMPARE(qxsdk_get_device_count(), 1);
        qxsdk_device_handle cam = qxsdk_get_device(0);
        QVERIFY(cam);
        QCOMPARE(QByteArray(qxsdk_device_get_id(cam)), QByteArray("virtual:1"));
        QVERIFY(qxsdk_device_get_name(cam) && *qxsdk_device_get_name(cam));
        QCOMPARE(qxsdk_device_get_transport(cam), QXSDK_TRANSPORT_VIRTUAL);
        QCOMPARE(qxsdk_device_has_capability(cam, QXSDK_CAP_PREVIEW), 1);
        QCOMPARE(qxsdk_device_has_capability(cam, QXSDK_CAP_BATTERY), 1);
        // The one capability expected to be missing; without it a function that answers 1 to
        // everything would pass.
        QCOMPARE(qxsdk_device_has_capability(cam, QXSDK_CAP_FOCUS), 0);

        // Compared index by index, so the order belongs to the contract as well as the sizes.
        const QList<QSize> expected{{640, 480}, {1280, 720}, {1920, 1080}, {3840, 2160}};
        QCOMPARE(qxsdk_device_get_resolution_count(cam), int(expected.size()));
        for (int i = 0; i < expected.size(); ++i) {
            int w = 0, h = 0;
            QCOMPARE(qxsdk_device_get_resolution(cam, i, &w, &h), QXSDK_OK);
            QCOMPARE(QSize(w, h), expected[i]);
        }
        int w = 0, h = 0;
        // Four sizes make 0 to 3 the valid range; 4 is the first index past the end and -1 the
        // first below it.
        QCOMPARE(qxsdk_device_get_resolution(cam, 4, &w, &h), QXSDK_ERR_OUT_OF_RANGE);
        QCOMPARE(qxsdk_device_get_resolution(cam, -1, &w, &h), QXSDK_ERR_OUT_OF_RANGE);
        // With a single camera only index 0 is valid. This function returns a handle, so a bad
        // index shows as null and not as an error code.
        QVERIFY(!qxsdk_get_device(1));
        QVERIFY(!qxsdk_get_device(-1));
    }

    // Session has initialised the SDK once already, so the call here is the second. It must
    // succeed without adding another camera, and after two uninitialise calls the SDK must be
    // down.
    void initialiseTwiceAndUninitialiseTwice()
    {
        Session s;
        QCOMPARE(qxsdk_initialize(), QXSDK_OK);
        QCOMPARE(qxsdk_get_device_count(), 1);
        QCOMPARE(qxsdk_uninitialize(), QXSDK_OK);
        QCOMPARE(qxsdk_uninitialize(), QXSDK_OK);
        // The error comes back in place of the count, so callers have to check the value before
        // using it as a loop bound.
        QCOMPARE(qxsdk_get_device_count(), QXSDK_ERR_NOT_INITIALIZED);
        QVERIFY(!qxsdk_get_device(0));
        QVERIFY(!qxsdk_test_plug_camera(nullptr));
    }

    // Opening an open camera and closing a closed one both succeed, so callers need not track the
    // state themselves. The handle survives all of it.
    void openCloseAndReopen()
    {
        Session s;
        qxsdk_device_handle cam = qxsdk_get_device(0);
        QCOMPARE(qxsdk_open_device(cam), QXSDK_OK);
        QCOMPARE(qxsdk_open_device(cam), QXSDK_OK); // already open
        QCOMPARE(qxsdk_close_device(cam), QXSDK_OK);
        QCOMPARE(qxsdk_close_device(cam), QXSDK_OK); // already closed
        QCOMPARE(qxsdk_open_device(cam), QXSDK_OK);
        QCOMPARE(qxsdk_close_all_devices(), QXSDK_OK);
        double v = 0;
        // Reading a property serves as the probe that close-all really closed this camera: it
        // needs an open one.
        QCOMPARE(qxsdk_get_property(cam, QXSDK_PROP_BRIGHTNESS, &v), QXSDK_ERR_NOT_OPEN);
        QCOMPARE(qxsdk_open_device(cam), QXSDK_OK);
        QCOMPARE(qxsdk_get_device(0), cam); // the same handle every time
    }

    // Follows one camera through plugging, previewing, unplugging and plugging again. The list,
    // the events and the handle are checked separately because they change at different moments.
    void hotPlugEventsAndHandleAfterUnplug()
    {
        Session s;
        EventRecorder events;
        QCOMPARE(qxsdk_register_device_listener(&EventRecorder::callback, &events), QXSDK_OK);

        qxsdk_device_handle cam = plugCamera("usb-like:1", "Plugged");
        QVERIFY(cam);
        // Events may arrive after the plug call has returned, so the test polls. The first event
        // must be for the new camera, which also shows that registering does not announce the
        // built-in one.
        QVERIFY(rztest::waitUntil([&] { return events.count() == 1; }));
        QCOMPARE(events.events()[0].event, QXSDK_DEVICE_EVENT_ADDED);
        QCOMPARE(events.events()[0].device, cam);
        QCOMPARE(qxsdk_get_device_count(), 2);
        // The new camera goes behind the built-in one, so index 0 keeps its meaning.
        QCOMPARE(qxsdk_get_device(1), cam);

        FrameRecorder frames;
        QCOMPARE(qxsdk_open_device(cam), QXSDK_OK);
        QCOMPARE(qxsdk_start_preview(cam, 640, 480, &FrameRecorder::callback, &frames), QXSDK_OK);
        // Frames must be flowing before the unplug; otherwise the later check that they stopped
        // would prove nothing.
        QVERIFY(rztest::waitUntil([&] { return frames.count() > 0; }));

        QCOMPARE(qxsdk_test_unplug_camera(cam), QXSDK_OK);
        // The list shows the removal before the event is delivered.
        QCOMPARE(qxsdk_get_device_count(), 1);
        QVERIFY(rztest::waitUntil([&] { return events.count() == 2; }));
        const auto removed = events.events()[1];
        QCOMPARE(removed.event, QXSDK_DEVICE_EVENT_REMOVED);
        QCOMPARE(removed.device, cam);
        // A listener has to be able to tell which camera went, so the id noted for the removal
        // event must still be the real one.
        QCOMPARE(removed.idInCallback, QStringLiteral("usb-like:1"));

        // The handle still answers; the camera itself is gone and its frames stopped.
        const int seen = frames.count();
        QCOMPARE(QByteArray(qxsdk_device_get_id(cam)), QByteArray("usb-like:1"));
        QCOMPARE(QByteArray(qxsdk_device_get_name(cam)), QByteArray("Plugged"));
        QCOMPARE(qxsdk_open_device(cam), QXSDK_ERR_DEVICE_GONE);
        QCOMPARE(qxsdk_start_preview(cam, 640, 480, &FrameRecorder::callback, &frames),
                 QXSDK_ERR_DEVICE_GONE);
        // Stop and close succeed on a camera that is gone, unlike open and start, so ordinary
        // cleanup code needs no special case for unplugging.
        QCOMPARE(qxsdk_stop_preview(cam), QXSDK_OK);
        QCOMPARE(qxsdk_close_device(cam), QXSDK_OK);
        QCOMPARE(frames.count(), seen);

        // Plugged in again, it comes back with its old handle.
        QCOMPARE(plugCamera("usb-like:1", "Plugged"), cam);
        QVERIFY(rztest::waitUntil([&] { return events.count() == 3; }));
        QCOMPARE(qxsdk_open_device(cam), QXSDK_OK);

        // With the listener removed, the second unplug still shortens the list from 2 to 1 but
        // adds no event: the recorder stays at 3.
        QCOMPARE(qxsdk_unregister_device_listener(), QXSDK_OK);
        QCOMPARE(qxsdk_test_unplug_camera(cam), QXSDK_OK);
        QCOMPARE(qxsdk_get_device_count(), 1);
        QCOMPARE(events.count(), 3);
    }

    // Unregistering must not return while the listener runs, because callers free the listener's
    // data right afterwards. Here that data is a local variable.
    void unregisterWaitsForEventInFlight()
    {
        Session s;
        struct Slow
        {
            std::atomic<bool> entered{false};
            std::atomic<bool> finished{false};
            static void callback(int, qxsdk_device_handle, void* user)
            {
                auto* self = static_cast<Slow*>(user);
                self->entered = true;
                // Long enough that unregister is called while the callback still sleeps.
                std::this_thread::sleep_for(std::chrono::milliseconds(300));
                self->finished = true;
            }
        } slow;
        qxsdk_register_device_listener(&Slow::callback, &slow);
        QVERIFY(plugCamera("slow:1"));
        // Without this wait, unregister could come before the event; the callback would then not
        // run and `finished` would stay false.
        QVERIFY(rztest::waitUntil([&] { return slow.entered.load(); }));
        qxsdk_unregister_device_listener();
        // Read once, without polling: the flag must already be set when unregister returns.
        QVERIFY(slow.finished.load());
    }

    // A listener that calls the SDK would deadlock if events were delivered with a lock held that
    // these calls need, or if unregister waited for the callback it is called from.
    void listenerMayCallBackIntoTheSdk()
    {
        Session s;
        struct Reentrant
        {
            // The start value differs from the expected 2, so the wait below cannot succeed before
            // the callback has stored a count.
            std::atomic<int> countInCallback{-100};
            static void callback(int, qxsdk_device_handle, void* user)
            {
                auto* self = static_cast<Reentrant*>(user);
                // The added camera is already listed when its event arrives: the built-in one plus
                // "re:1" makes 2.
                self->countInCallback = qxsdk_get_device_count();
                qxsdk_unregister_device_listener(); // from inside: must not wait for itself
            }
        } reentrant;
        qxsdk_register_device_listener(&Reentrant::callback, &reentrant);
        QVERIFY(plugCamera("re:1"));
        QVERIFY(rztest::waitUntil([&] { return reentrant.countInCallback.load() == 2; }));
    }

    void camerasWithoutNameOrIdOrWithTheExcludedTransport()
    {
        Session s;
        qxsdk_test_camera_config config;
        // Fills in every default first; this test then leaves the id and name alone, and those
        // defaults are what make the camera nameless.
        qxsdk_test_default_camera_config(&config);
        config.transport = QXSDK_TRANSPORT_NETWORK;
        // A flat array of width and height pairs. The count below is in pairs, so these two
        // numbers are 1 resolution.
        const int sizes[] = {320, 240};
        config.resolutions = sizes;
        config.resolution_count = 1;
        qxsdk_device_handle anonymous = qxsdk_test_plug_camera(&config);
        QVERIFY(anonymous);
        // Null is a valid answer for the id and name of a real camera, so callers must check
        // before building a string. The camera is still listed and counted.
        QVERIFY(!qxsdk_device_get_id(anonymous));
        QVERIFY(!qxsdk_device_get_name(anonymous));
        QCOMPARE(qxsdk_device_get_transport(anonymous), QXSDK_TRANSPORT_NETWORK);
        QCOMPARE(qxsdk_device_get_resolution_count(anonymous), 1);
        QCOMPARE(qxsdk_get_device_count(), 2);
    }

    // Each row names a function to disturb and the value its next call should return. The three
    // null rows carry 0 only as a filler, since a null pointer has no code.
    void oneShotFaults_data()
    {
        QTest::addColumn<int>("fault");
        QTest::addColumn<int>("value");
        QTest::addRow("open -3") << int(QXSDK_TEST_FAULT_OPEN) << -3;
        // Three different codes for the same function show that the injected value is passed on
        // unchanged.
        QTest::addRow("start -6") << int(QXSDK_TEST_FAULT_START_PREVIEW) << -6;
        QTest::addRow("start -9") << int(QXSDK_TEST_FAULT_START_PREVIEW) << -9;
        QTest::addRow("start -1") << int(QXSDK_TEST_FAULT_START_PREVIEW) << -1;
        QTest::addRow("null handle") << int(QXSDK_TEST_FAULT_GET_DEVICE_NULL) << 0;
        QTest::addRow("excluded transport") << int(QXSDK_TEST_FAULT_TRANSPORT) << 2;
        QTest::addRow("no name") << int(QXSDK_TEST_FAULT_NAME_NULL) << 0;
        QTest::addRow("no id") << int(QXSDK_TEST_FAULT_ID_NULL) << 0;
        QTest::addRow("resolution") << int(QXSDK_TEST_FAULT_RESOLUTION) << -16;
        QTest::addRow("count") << int(QXSDK_TEST_FAULT_DEVICE_COUNT) << -4;
        QTest::addRow("rotation") << int(QXSDK_TEST_FAULT_SET_ROTATION) << -5;
    }

    // Each fault hits exactly the next call of its function, then the function works again.
    void oneShotFaults()
    {
        QFETCH(int, fault);
        QFETCH(int, value);
        Session s;
        // The handle is fetched and the camera opened before the fault is set; otherwise the rows
        // for get_device and open would spend their fault on this preparation.
        qxsdk_device_handle cam = qxsdk_get_device(0);
        QVERIFY(cam);
        QCOMPARE(qxsdk_open_device(cam), QXSDK_OK);
        // The last argument is the number of calls to disturb, here one.
        qxsdk_test_inject_fault(qxsdk_test_fault(fault), value, 1);

        FrameRecorder frames;
        // Brings all results to one number type so that one pair of comparisons serves every row.
        // Pointers become 1 for set and 0 for null.
        auto call = [&]() -> qint64 {
            int w = 0, h = 0;
            switch (fault) {
            // The camera is open already, so the second, undisturbed call succeeds as a repeated
            // open.
            case QXSDK_TEST_FAULT_OPEN: return qxsdk_open_device(cam);
            case QXSDK_TEST_FAULT_START_PREVIEW: {
                const int rc = qxsdk_start_preview(cam, 640, 480, &FrameRecorder::callback, &frames);
                // Puts the camera back to stopped so that both calls start from the same state.
                // Only the result of the start is checked.
                qxsdk_stop_preview(cam);
                return rc;
            }
            case QXSDK_TEST_FAULT_GET_DEVICE_NULL: return qxsdk_get_device(0) ? 1 : 0;
            case QXSDK_TEST_FAULT_TRANSPORT: return qxsdk_device_get_transport(cam);
            case QXSDK_TEST_FAULT_NAME_NULL: return qxsdk_device_get_name(cam) ? 1 : 0;
            case QXSDK_TEST_FAULT_ID_NULL: return qxsdk_device_get_id(cam) ? 1 : 0;
            case QXSDK_TEST_FAULT_RESOLUTION: return qxsdk_device_get_resolution(cam, 0, &w, &h);
            case QXSDK_TEST_FAULT_DEVICE_COUNT: return qxsdk_get_device_count();
            case QXSDK_TEST_FAULT_SET_ROTATION: return qxsdk_set_rotation(cam, 0);
            }
            // Matches no expected value in the table, so a new row without a case here fails
            // instead of passing by accident.
            return -1000;
        };
        // What the second call must return. The 1 stands for a non-null pointer in three cases and
        // for the single listed camera in the fourth.
        const qint64 healthy = [&] {
            switch (fault) {
            case QXSDK_TEST_FAULT_GET_DEVICE_NULL:
            case QXSDK_TEST_FAULT_NAME_NULL:
            case QXSDK_TEST_FAULT_ID_NULL:
            case QXSDK_TEST_FAULT_DEVICE_COUNT: return qint64(1);
            case QXSDK_TEST_FAULT_TRANSPORT: return qint64(QXSDK_TRANSPORT_VIRTUAL);
            default: return qint64(QXSDK_OK);
            }
        }();
        const bool nullFault = fault == QXSDK_TEST_FAULT_GET_DEVICE_NULL
                               || fault == QXSDK_TEST_FAULT_NAME_NULL
                               || fault == QXSDK_TEST_FAULT_ID_NULL;
        // The order matters: the first call uses up the fault, the second shows that nothing of it
        // remains. For "open -3" that is -3, then QXSDK_OK.
        QCOMPARE(call(), nullFault ? qint64(0) : qint64(value));
        QCOMPARE(call(), healthy);
    }

    void callCountersCountEveryCall()
    {
        Session s;
        // Reset after Session was built, so only the calls made in this test are counted.
        qxsdk_test_reset_call_counts();
        qxsdk_device_handle cam = qxsdk_get_device(0);
        // The first open fails through the fault and still counts, which gives 2 opens below
        // although only one succeeded.
        qxsdk_test_inject_fault(QXSDK_TEST_FAULT_OPEN, QXSDK_ERR_OPEN_RETRY, 1);
        QCOMPARE(qxsdk_open_device(cam), QXSDK_ERR_OPEN_RETRY);
        QCOMPARE(qxsdk_close_device(cam), QXSDK_OK);
        QCOMPARE(qxsdk_open_device(cam), QXSDK_OK);
        QCOMPARE(qxsdk_test_get_call_count("qxsdk_open_device"), 2L);
        QCOMPARE(qxsdk_test_get_call_count("qxsdk_close_device"), 1L);
        QCOMPARE(qxsdk_test_get_call_count("qxsdk_get_device"), 1L);
        QCOMPARE(qxsdk_test_get_call_count("qxsdk_start_preview"), 0L);
        // A null name is answered with 0, like a function that was not called.
        QCOMPARE(qxsdk_test_get_call_count(nullptr), 0L);
    }

    // Runs every handle-taking call with null and with a foreign pointer. Only failure is asked
    // for, not a particular code: null for strings, a negative number for counts, anything but
    // QXSDK_OK for actions.
    void badInputGivesErrorsNotCrashes()
    {
        Session s;
        qxsdk_device_handle cam = qxsdk_get_device(0);
        // A pointer that was never a handle.
        char junk[64] = {};
        auto bogus = reinterpret_cast<qxsdk_device_handle>(junk);
        for (qxsdk_device_handle h : {qxsdk_device_handle(nullptr), bogus}) {
            int w = 0, hh = 0;
            double v = 0;
            int count = 0;
            QVERIFY(!qxsdk_device_get_id(h));
            QVERIFY(!qxsdk_device_get_name(h));
            QVERIFY(qxsdk_device_get_transport(h) < 0);
            // A yes-or-no question has no room for an error, so an unknown handle reads as "no".
            QCOMPARE(qxsdk_device_has_capability(h, QXSDK_CAP_PREVIEW), 0);
            QVERIFY(qxsdk_device_get_resolution_count(h) < 0);
            QVERIFY(qxsdk_device_get_resolution(h, 0, &w, &hh) != QXSDK_OK);
            QVERIFY(qxsdk_open_device(h) != QXSDK_OK);
            QVERIFY(qxsdk_close_device(h) != QXSDK_OK);
            QVERIFY(qxsdk_start_preview(h, 640, 480, &FrameRecorder::callback, nullptr) != QXSDK_OK);
            QVERIFY(qxsdk_stop_preview(h) != QXSDK_OK);
            QVERIFY(qxsdk_set_rotation(h, 90) != QXSDK_OK);
            QVERIFY(qxsdk_set_flip(h, 1) != QXSDK_OK);
            QVERIFY(qxsdk_list_properties(h, nullptr, &count) != QXSDK_OK);
            QVERIFY(qxsdk_get_property(h, 1, &v) != QXSDK_OK);
            QVERIFY(qxsdk_set_property(h, 1, 0) != QXSDK_OK);
            QVERIFY(qxsdk_reset_properties(h) != QXSDK_OK);
        }
        // From here on the handle is good and only the arguments are bad, so the exact code is
        // expected.
        QCOMPARE(qxsdk_device_get_resolution(cam, 0, nullptr, nullptr), QXSDK_ERR_INVALID_ARGUMENT);
        QCOMPARE(qxsdk_set_rotation(cam, 45), QXSDK_ERR_INVALID_ARGUMENT);
        // Negative angles are refused, not wrapped round to 270.
        QCOMPARE(qxsdk_set_rotation(cam, -90), QXSDK_ERR_INVALID_ARGUMENT);
        QCOMPARE(qxsdk_register_device_listener(nullptr, nullptr), QXSDK_ERR_INVALID_ARGUMENT);
        // Opened first because start on a closed camera reports QXSDK_ERR_NOT_OPEN, which would
        // hide the argument errors checked next.
        QCOMPARE(qxsdk_open_device(cam), QXSDK_OK);
        QCOMPARE(qxsdk_start_preview(cam, 640, 480, nullptr, nullptr), QXSDK_ERR_INVALID_ARGUMENT);
        QCOMPARE(qxsdk_start_preview(cam, 0, 0, &FrameRecorder::callback, nullptr),
                 QXSDK_ERR_INVALID_ARGUMENT);
    }

    void versionText()
    {
        char buffer[128];
        // Filled with non-zero bytes so that the terminator strlen finds must have been written by
        // the SDK.
        std::memset(buffer, 'x', sizeof buffer);
        const int length = qxsdk_get_version(buffer, sizeof buffer);
        QVERIFY(length > 0);
        QCOMPARE(int(std::strlen(buffer)), length);
        // Text that does not fit is cut: 4 bytes hold 3 characters and the terminator, and the
        // result is the 3 characters written, not the full length.
        char tiny[4];
        QCOMPARE(qxsdk_get_version(tiny, sizeof tiny), 3);
        QCOMPARE(tiny[3], '\0');
        QVERIFY(qxsdk_get_version(nullptr, 128) < 0);
        QVERIFY(qxsdk_get_version(buffer, 0) < 0);
    }

    // Log lines never come while the SDK holds a lock, so the log callback may call in.
    void logCallbackMayCallIntoTheSdk()
    {
        Session s;
        struct Reentrant
        {
            // Read inside the callback, so it has to be set before the callback is registered, as
            // the lines after the struct do.
            qxsdk_device_handle cam = nullptr;
            std::atomic<int> lines{0};
            static void callback(qxsdk_log_level, const char*, const char*, void* user)
            {
                auto* self = static_cast<Reentrant*>(user);
                int count = 0;
                qxsdk_list_properties(self->cam, nullptr, &count);
                qxsdk_get_device_count();
                // Counted after both calls have returned, so each counted line is one where
                // calling in did not hang.
                ++self->lines;
            }
        } reentrant;
        reentrant.cam = qxsdk_get_device(0);
        qxsdk_set_log_callback(&Reentrant::callback, &reentrant);
        FrameRecorder frames;
        QCOMPARE(qxsdk_open_device(reentrant.cam), QXSDK_OK);
        QCOMPARE(qxsdk_start_preview(reentrant.cam, 640, 480, &FrameRecorder::callback, &frames),
                 QXSDK_OK);
        QCOMPARE(qxsdk_reset_properties(reentrant.cam), QXSDK_OK);
        QCOMPARE(qxsdk_stop_preview(reentrant.cam), QXSDK_OK);
        QCOMPARE(qxsdk_close_device(reentrant.cam), QXSDK_OK);
        // Five calls were made since the callback was set; the limit asks for four lines or more
        // and does not tie the test to the exact wording or number.
        QVERIFY(reentrant.lines.load() >= 4);
        // Session was declared first and ends last, after `reentrant` is destroyed. Removing the
        // callback here keeps later log lines from reaching a dead object.
        qxsdk_set_log_callback(nullptr, nullptr);
    }

    void logLinesReachTheCallbackUntilItIsRemoved()
    {
        LogLines log;
        // Set before Session exists, so that the line written during initialisation is caught too.
        qxsdk_set_log_callback(&LogLines::callback, &log);
        {
            Session s;
            QVERIFY(qxsdk_open_device(qxsdk_get_device(0)) == QXSDK_OK);
        }
        const QStringList lines = log.all();
        // Exactly one such line is allowed. The pattern has no end mark, so text may follow it,
        // while the pattern for the opened camera must match the whole line.
        QVERIFY2(lines.filter(QRegularExpression("^2 core initialized")).size() == 1,
                 qPrintable(lines.join('\n')));
        QVERIFY(!lines.filter(QRegularExpression("^2 core opened virtual:1$")).isEmpty());
        qxsdk_set_log_callback(nullptr, nullptr);
        const qsizetype before = log.all().size();
        // Initialising again would write the line seen above; an unchanged count shows that the
        // callback is really gone.
        Session again;
        QCOMPARE(log.all().size(), before);
    }
};

// The moc include that follows is needed because the Q_OBJECT class is defined in this source and
// not in a header.
RZ_TEST_CORE_MAIN(TestSdkDevices)
#include "tst_sdk_devices.moc"
