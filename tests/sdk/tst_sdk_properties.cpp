// Camera properties through the camera SDK's C API: listing, reading, writing with range
// rules, resetting, the battery level, and the rules for closed or unplugged cameras.

#include "SdkTestSupport.h"

#include "RzTestEnv.h"

#include <QtTest/QtTest>

#include <cmath>
#include <limits>

using namespace sdktest;

// Exercises the property calls of the SDK on virtual cameras, from listing and range handling to
// error codes. Each case opens a Session, plugs a camera and, apart from the checks on a closed
// one, opens it before touching its properties. The list helper supplies the ids, limits and flags
// that several cases loop over, so they follow whatever the camera offers. Battery level,
// unplugging and failures are driven through the test hooks, and the effect is then read back
// through the public calls.
class TestSdkProperties : public QObject
{
    Q_OBJECT

private:
    // Asks for the count with a null array, then fetches that many entries. A failed call or a
    // count of zero gives an empty list, so a caller that needs entries has to check the size
    // itself.
    static QList<qxsdk_property_info> list(qxsdk_device_handle cam)
    {
        // With a null array the count is output only, so starting at -1 is accepted; with a real
        // array the same value is refused as a capacity, as the listing test checks.
        int count = -1;
        if (qxsdk_list_properties(cam, nullptr, &count) != QXSDK_OK || count <= 0)
            return {};
        QList<qxsdk_property_info> infos(count);
        if (qxsdk_list_properties(cam, infos.data(), &count) != QXSDK_OK)
            return {};
        // The second call reads the count as the capacity and writes back how many entries it
        // filled, so the list is trimmed to that number.
        infos.resize(count);
        return infos;
    }

private slots:
    void listsEveryPropertyInIdOrder()
    {
        Session s;
        qxsdk_device_handle cam = plugCamera("props:1");
        QCOMPARE(qxsdk_open_device(cam), QXSDK_OK);
        const auto infos = list(cam);
        // Also guards the loops below, which would pass without checking anything on an empty
        // list.
        QVERIFY(infos.size() >= 10);
        // The comparison is strict, so it rules out duplicate ids as well as a wrong order.
        for (int i = 1; i < infos.size(); ++i)
            QVERIFY(infos[i - 1].id < infos[i].id);
        for (const auto& info : infos) {
            QVERIFY(info.min_value <= info.default_value && info.default_value <= info.max_value);
            QVERIFY(info.flags & QXSDK_PROPERTY_FLAG_READABLE);
        }
        const auto battery = std::find_if(infos.begin(), infos.end(),
                                          [](const auto& i) { return i.id == QXSDK_PROP_BATTERY; });
        QVERIFY(battery != infos.end());
        QCOMPARE(battery->type, QXSDK_PROPERTY_TYPE_READ_ONLY);
        QCOMPARE(battery->flags, QXSDK_PROPERTY_FLAG_READABLE);
        const auto brightness = std::find_if(infos.begin(), infos.end(), [](const auto& i) {
            return i.id == QXSDK_PROP_BRIGHTNESS;
        });
        QVERIFY(brightness != infos.end());
        QCOMPARE(brightness->type, QXSDK_PROPERTY_TYPE_RANGE);
        QCOMPARE(brightness->flags, QXSDK_PROPERTY_FLAG_READABLE | QXSDK_PROPERTY_FLAG_WRITABLE);

        // A smaller array gets as many as fit.
        qxsdk_property_info two[2] = {};
        int capacity = 2;
        QCOMPARE(qxsdk_list_properties(cam, two, &capacity), QXSDK_OK);
        // The count comes back as the number filled, 2, although the camera has at least ten
        // properties. This differs from the device probe, which returns the full count even when
        // the array is too small.
        QCOMPARE(capacity, 2);
        QCOMPARE(two[0].id, infos[0].id);
        capacity = -1;
        QCOMPARE(qxsdk_list_properties(cam, two, &capacity), QXSDK_ERR_INVALID_ARGUMENT);
        QCOMPARE(qxsdk_list_properties(cam, two, nullptr), QXSDK_ERR_INVALID_ARGUMENT);
    }

    // Each row gives a write, its result and the value read afterwards. A negative readBack marks
    // an id that cannot be read at all.
    void writesFollowTheRangeRules_data()
    {
        QTest::addColumn<int>("id");
        QTest::addColumn<double>("written");
        QTest::addColumn<int>("result");
        QTest::addColumn<double>("readBack");
        QTest::addRow("in range") << int(QXSDK_PROP_BRIGHTNESS) << 30.0 << QXSDK_OK << 30.0;
        // Values outside the range are not errors: the write succeeds and is clamped to the
        // nearest limit, so 1000 is stored as 64, and -5 in the next row as 0.
        QTest::addRow("above maximum") << int(QXSDK_PROP_BRIGHTNESS) << 1000.0 << QXSDK_OK << 64.0;
        QTest::addRow("below minimum") << int(QXSDK_PROP_CONTRAST) << -5.0 << QXSDK_OK << 0.0;
        // Rounding goes to the nearest step, not down: 150.6 becomes 151.
        QTest::addRow("rounded to step") << int(QXSDK_PROP_ZOOM) << 150.6 << QXSDK_OK << 151.0;
        QTest::addRow("mode manual") << int(QXSDK_PROP_EXPOSURE_MODE) << 1.0 << QXSDK_OK << 1.0;
        // The refused write leaves the level alone, so it still reads 80.
        QTest::addRow("battery") << int(QXSDK_PROP_BATTERY) << 10.0 << QXSDK_ERR_READ_ONLY << 80.0;
        QTest::addRow("unknown id") << 99 << 1.0 << QXSDK_ERR_OUT_OF_RANGE << -1.0;
        QTest::addRow("negative id") << -1 << 1.0 << QXSDK_ERR_OUT_OF_RANGE << -1.0;
        // Not a number cannot be clamped, so the write is rejected and brightness keeps its
        // initial 0. All rows reuse the id "props:2", so this also relies on the 30 written by the
        // first row not carrying over into a new Session.
        QTest::addRow("not a number") << int(QXSDK_PROP_BRIGHTNESS)
                                      << std::numeric_limits<double>::quiet_NaN()
                                      << QXSDK_ERR_INVALID_ARGUMENT << 0.0;
    }

    void writesFollowTheRangeRules()
    {
        QFETCH(int, id);
        QFETCH(double, written);
        QFETCH(int, result);
        QFETCH(double, readBack);
        Session s;
        qxsdk_device_handle cam = plugCamera("props:2");
        QCOMPARE(qxsdk_open_device(cam), QXSDK_OK);
        QCOMPARE(qxsdk_set_property(cam, id, written), result);
        // Starts at a number no row expects, so a read that reports success without storing
        // anything fails the comparison.
        double value = -12345;
        const int get = qxsdk_get_property(cam, id, &value);
        if (readBack < 0) {
            QCOMPARE(get, QXSDK_ERR_OUT_OF_RANGE);
        } else {
            QCOMPARE(get, QXSDK_OK);
            QCOMPARE(value, readBack);
        }
    }

    void resetRestoresDefaults()
    {
        Session s;
        qxsdk_device_handle cam = plugCamera("props:3");
        QCOMPARE(qxsdk_open_device(cam), QXSDK_OK);
        const auto infos = list(cam);
        // Moves each writable property to its maximum first, so that the reset has something to
        // undo wherever the maximum differs from the default.
        for (const auto& info : infos)
            if (info.flags & QXSDK_PROPERTY_FLAG_WRITABLE)
                QCOMPARE(qxsdk_set_property(cam, info.id, info.max_value), QXSDK_OK);
        QCOMPARE(qxsdk_reset_properties(cam), QXSDK_OK);
        for (const auto& info : infos) {
            double value = 0;
            QCOMPARE(qxsdk_get_property(cam, info.id, &value), QXSDK_OK);
            // Read-only properties must still be readable after a reset, but their value is not
            // compared, since a reset does not promise them a default.
            if (info.flags & QXSDK_PROPERTY_FLAG_WRITABLE)
                QCOMPARE(value, info.default_value);
        }
        // Values survive closing and reopening the camera.
        QCOMPARE(qxsdk_set_property(cam, QXSDK_PROP_SATURATION, 70), QXSDK_OK);
        QCOMPARE(qxsdk_close_device(cam), QXSDK_OK);
        QCOMPARE(qxsdk_open_device(cam), QXSDK_OK);
        double value = 0;
        QCOMPARE(qxsdk_get_property(cam, QXSDK_PROP_SATURATION, &value), QXSDK_OK);
        QCOMPARE(value, 70.0);
    }

    void batteryLevel()
    {
        Session s;
        qxsdk_device_handle cam = plugCamera("battery:1");
        QCOMPARE(qxsdk_open_device(cam), QXSDK_OK);
        double value = 0;
        QCOMPARE(qxsdk_get_property(cam, QXSDK_PROP_BATTERY, &value), QXSDK_OK);
        QCOMPARE(value, 80.0);
        // The test hook changes the level that qxsdk_set_property refuses to write. It clamps as
        // well: 150 is accepted below and reads back as 100.
        QCOMPARE(qxsdk_test_set_battery(cam, 35), QXSDK_OK);
        QCOMPARE(qxsdk_get_property(cam, QXSDK_PROP_BATTERY, &value), QXSDK_OK);
        QCOMPARE(value, 35.0);
        QCOMPARE(qxsdk_test_set_battery(cam, 150), QXSDK_OK);
        QCOMPARE(qxsdk_get_property(cam, QXSDK_PROP_BATTERY, &value), QXSDK_OK);
        QCOMPARE(value, 100.0);

        qxsdk_test_camera_config config;
        // Fills in the whole configuration first, so only the fields that matter here need
        // changing; calling it later would overwrite them.
        qxsdk_test_default_camera_config(&config);
        config.id = "nobattery:1";
        config.battery_percent = -1;
        config.capabilities = QXSDK_CAP_PREVIEW | QXSDK_CAP_PROPERTIES;
        qxsdk_device_handle plain = qxsdk_test_plug_camera(&config);
        QCOMPARE(qxsdk_device_has_capability(plain, QXSDK_CAP_BATTERY), 0);
        QCOMPARE(qxsdk_open_device(plain), QXSDK_OK);
        for (const auto& info : list(plain))
            QVERIFY(info.id != QXSDK_PROP_BATTERY);
        // A property the camera lacks answers like an unknown id, not like a read-only one.
        QCOMPARE(qxsdk_get_property(plain, QXSDK_PROP_BATTERY, &value), QXSDK_ERR_OUT_OF_RANGE);
    }

    void closedOrUnpluggedCameras()
    {
        Session s;
        qxsdk_device_handle cam = plugCamera("props:4");
        double value = 0;
        int count = 0;
        QCOMPARE(qxsdk_list_properties(cam, nullptr, &count), QXSDK_ERR_NOT_OPEN);
        QCOMPARE(qxsdk_get_property(cam, QXSDK_PROP_BRIGHTNESS, &value), QXSDK_ERR_NOT_OPEN);
        QCOMPARE(qxsdk_open_device(cam), QXSDK_OK);
        // The null pointer is tried while the camera is open, so that QXSDK_ERR_NOT_OPEN cannot
        // hide the argument error.
        QCOMPARE(qxsdk_get_property(cam, QXSDK_PROP_BRIGHTNESS, nullptr), QXSDK_ERR_INVALID_ARGUMENT);
        QCOMPARE(qxsdk_test_unplug_camera(cam), QXSDK_OK);
        // The camera was open when it was unplugged. Its handle can still be passed in, and the
        // calls report a vanished device rather than a closed one.
        QCOMPARE(qxsdk_get_property(cam, QXSDK_PROP_BRIGHTNESS, &value), QXSDK_ERR_DEVICE_GONE);
        QCOMPARE(qxsdk_set_property(cam, QXSDK_PROP_BRIGHTNESS, 1), QXSDK_ERR_DEVICE_GONE);
        QCOMPARE(qxsdk_reset_properties(cam), QXSDK_ERR_DEVICE_GONE);
    }

    void injectedPropertyFaults()
    {
        Session s;
        qxsdk_device_handle cam = plugCamera("props:5");
        QCOMPARE(qxsdk_open_device(cam), QXSDK_OK);
        int count = 0;
        double value = 0;
        qxsdk_test_inject_fault(QXSDK_TEST_FAULT_LIST_PROPERTIES, QXSDK_ERR_IO, 1);
        QCOMPARE(qxsdk_list_properties(cam, nullptr, &count), QXSDK_ERR_IO);
        // The last argument is the number of calls that fail: with 2, the next two reads return
        // the error and the third succeeds.
        qxsdk_test_inject_fault(QXSDK_TEST_FAULT_GET_PROPERTY, QXSDK_ERR_IO, 2);
        QCOMPARE(qxsdk_get_property(cam, QXSDK_PROP_BATTERY, &value), QXSDK_ERR_IO);
        QCOMPARE(qxsdk_get_property(cam, QXSDK_PROP_BATTERY, &value), QXSDK_ERR_IO);
        QCOMPARE(qxsdk_get_property(cam, QXSDK_PROP_BATTERY, &value), QXSDK_OK);
        // The injected code reaches the caller unchanged, even as a bare number, and the following
        // reset works again.
        qxsdk_test_inject_fault(QXSDK_TEST_FAULT_RESET_PROPERTIES, -7, 1);
        QCOMPARE(qxsdk_reset_properties(cam), -7);
        QCOMPARE(qxsdk_reset_properties(cam), QXSDK_OK);
    }
};

RZ_TEST_CORE_MAIN(TestSdkProperties)
#include "tst_sdk_properties.moc"
