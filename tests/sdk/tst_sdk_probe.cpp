// The diagnostics probe through the camera SDK's C API, on a fake device tree and with
// injected results, and the V4L2 backend's enumeration of that tree.

#include "FakeSysfs.h"
#include "SdkTestSupport.h"

#include "RzTestEnv.h"

#include <QtTest/QtTest>

using namespace sdktest;

namespace {
// Checks what qxsdk_diagnose_devices reports about attached cameras, calling it through a helper
// that returns the filled entries and passes the call's own result back by pointer. The input is a
// fake sysfs tree, virtual cameras plugged in by the test, or entries and results injected through
// the test hooks. Most cases open a Session first and then set up their input. The last case
// instead resets the SDK, sets the tree and the backend, and initialises by hand, because it tests
// normal enumeration of the same tree.
std::vector<qxsdk_probe_device_info> probe(int capacity, int* result)
{
    std::vector<qxsdk_probe_device_info> entries(size_t(capacity > 0 ? capacity : 0));
    // The caller has to fill in the version before the call. A value-initialised entry holds 0,
    // which badArguments shows is refused with QXSDK_ERR_VERSION.
    for (auto& e : entries)
        e.version = QXSDK_PROBE_VERSION;
    *result = qxsdk_diagnose_devices(capacity > 0 ? entries.data() : nullptr, capacity);
    return entries;
}
} // namespace

class TestSdkProbe : public QObject
{
    Q_OBJECT

private slots:
    // Candidate counts below assume no virtual camera from the environment.
    void initTestCase() { qunsetenv("QXSDK_VIRTUAL_CAMERA"); }

    void readsTheDeviceTree()
    {
        // Declared before the Session and so destroyed after it: the tree object outlives the
        // session that reads from it.
        FakeSysfs tree;
        tree.addStandardTree();
        Session s;
        qxsdk_test_set_sysfs_root(tree.sysRoot(), tree.udevRoot());
        int found = -1;
        // Capacity 0 passes a null array, which makes this a pure count query; the result is the
        // number of places the next call needs.
        probe(0, &found);
        QCOMPARE(found, 4);
        auto entries = probe(4, &found);
        QCOMPARE(found, 4);

        struct Expected
        {
            unsigned flags;
            unsigned vid, pid;
            int transport;
            const char* id;
            const char* name;
        };
        // Entries are compared by index, so the probe's order is part of the expectation. The
        // first two rows are two nodes of one camera with the same serial, and the "#video1"
        // suffix keeps their ids distinct. The last two both have vendor and product 0 and differ
        // by transport and id.
        const Expected expected[] = {
            {7, 0x046d, 0x0825, QXSDK_TRANSPORT_USB, "usb:046d:0825:ABC123", "Webcam C270"},
            {3, 0x046d, 0x0825, QXSDK_TRANSPORT_USB, "usb:046d:0825:ABC123#video1", "Webcam C270"},
            {0, 0, 0, QXSDK_TRANSPORT_PLATFORM, "v4l2:platform/vivid.0", "vivid"},
            {1, 0, 0, QXSDK_TRANSPORT_USB, "usb:0000:0000@1-3.4", "Odd Device"},
        };
        for (int i = 0; i < 4; ++i) {
            const auto& e = entries[size_t(i)];
            QCOMPARE(e.version, QXSDK_PROBE_VERSION);
            QCOMPARE(e.flags, expected[i].flags);
            QCOMPARE(unsigned(e.vendor_id), expected[i].vid);
            QCOMPARE(unsigned(e.product_id), expected[i].pid);
            QCOMPARE(e.transport, expected[i].transport);
            QCOMPARE(QByteArray(e.device_id), QByteArray(expected[i].id));
            QCOMPARE(QByteArray(e.name), QByteArray(expected[i].name));
        }

        // Fewer places than candidates: the count stays, the first ones are filled.
        entries = probe(2, &found);
        QCOMPARE(found, 4);
        // The result can exceed the capacity, so it must not be used as the bound of the array:
        // here it is 4 while only indexes 0 and 1 exist.
        QCOMPARE(QByteArray(entries[1].device_id), QByteArray(expected[1].id));
    }

    void longIdsAreCutAndFlagged()
    {
        FakeSysfs tree;
        // In the id form seen above, "usb:1a2b:00c3:" takes 14 characters, so the whole id would
        // need 614, well past the 511 that fit.
        const QString serial(600, QChar(u'S'));
        const QString cam = tree.addUsbDevice("2-1", "1a2b", "00c3", serial, QString(300, QChar(u'N')));
        tree.addNode(cam + "/2-1:1.0", 0, "x", 0, ":capture:");
        Session s;
        qxsdk_test_set_sysfs_root(tree.sysRoot(), tree.udevRoot());
        int found = 0;
        const auto entries = probe(1, &found);
        QCOMPARE(found, 1);
        QVERIFY(entries[0].flags & QXSDK_PROBE_FLAG_ID_TRUNCATED);
        // The length search stops at 512, so a missing terminator gives 512 and fails the check
        // instead of reading past the field. The name is checked the same way with 256.
        QCOMPARE(qstrnlen(entries[0].device_id, 512), 511u);
        QCOMPARE(qstrnlen(entries[0].name, 256), 255u);
        QCOMPARE(entries[0].vendor_id, uint16_t(0x1a2b));
    }

    void badArguments_data()
    {
        QTest::addColumn<int>("version");
        QTest::addColumn<int>("capacity");
        QTest::addColumn<bool>("nullEntries");
        QTest::addColumn<int>("result");
        // The version rows pass a real array of two with a matching capacity, so the version is
        // the only thing wrong with them.
        QTest::addRow("version 0") << 0 << 2 << false << QXSDK_ERR_VERSION;
        QTest::addRow("version 2") << 2 << 2 << false << QXSDK_ERR_VERSION;
        QTest::addRow("null with capacity") << 1 << 2 << true << QXSDK_ERR_INVALID_ARGUMENT;
        // A null array is accepted with capacity 0, so in this row it is the negative capacity
        // that makes the call invalid.
        QTest::addRow("negative capacity") << 1 << -1 << true << QXSDK_ERR_INVALID_ARGUMENT;
    }

    void badArguments()
    {
        QFETCH(int, version);
        QFETCH(int, capacity);
        QFETCH(bool, nullEntries);
        QFETCH(int, result);
        Session s;
        qxsdk_probe_device_info entries[2] = {};
        entries[0].version = entries[1].version = version;
        QCOMPARE(qxsdk_diagnose_devices(nullEntries ? nullptr : entries, capacity), result);
    }

    void notInitialised()
    {
        // No Session is opened here. The same arguments are a valid count query once the SDK is
        // initialised, so only the missing initialisation can cause the error.
        qxsdk_test_reset();
        QCOMPARE(qxsdk_diagnose_devices(nullptr, 0), QXSDK_ERR_NOT_INITIALIZED);
    }

    // With the host's cameras hidden, the probe lists the virtual cameras only.
    void virtualCamerasAreCandidates()
    {
        Session s;
        QVERIFY(plugCamera("virtual:7", "Seven"));
        int found = 0;
        const auto entries = probe(4, &found);
        QCOMPARE(found, 1);
        QCOMPARE(entries[0].flags, QXSDK_PROBE_FLAG_SUPPORTED);
        QCOMPARE(entries[0].transport, QXSDK_TRANSPORT_VIRTUAL);
        QCOMPARE(QByteArray(entries[0].device_id), QByteArray("virtual:7"));
    }

    // A virtual camera's id that does not fit is cut and flagged like a USB camera's.
    void longVirtualIdsAreCutAndFlagged()
    {
        Session s;
        const QByteArray id(600, 'v');
        const QByteArray name(300, 'n');
        QVERIFY(plugCamera(id.constData(), name.constData()));
        int found = 0;
        const auto entries = probe(1, &found);
        QCOMPARE(found, 1);
        // The whole flag word is compared. The name is cut as well, to 255 characters, but that
        // sets no flag of its own; only the id's cut is reported.
        QCOMPARE(entries[0].flags, QXSDK_PROBE_FLAG_SUPPORTED | QXSDK_PROBE_FLAG_ID_TRUNCATED);
        QCOMPARE(QByteArray(entries[0].device_id), id.left(511));
        QCOMPARE(qstrnlen(entries[0].name, 256), 255u);
    }

    void injectedEntriesAndResults()
    {
        Session s;
        qxsdk_probe_device_info fake[5] = {};
        for (int i = 0; i < 5; ++i) {
            fake[i].flags = unsigned(i);
            qsnprintf(fake[i].name, sizeof fake[i].name, "cam %d", i);
        }
        qxsdk_test_set_probe_entries(fake, 5);
        // The count says 2, the fill then finds 5: as a device plugged in between would.
        qxsdk_test_queue_probe_result(2);
        int found = 0;
        // A queued result replaces the result of one call only: this call returns 2, and the next
        // one returns the real count of 5.
        probe(0, &found);
        QCOMPARE(found, 2);
        auto entries = probe(2, &found);
        QCOMPARE(found, 5);
        QCOMPARE(QByteArray(entries[1].name), QByteArray("cam 1"));
        // The injected entries were zeroed and carry version 0, yet the caller's entry still has
        // the current version after the fill.
        QCOMPARE(entries[1].version, QXSDK_PROBE_VERSION);
        entries = probe(5, &found);
        QCOMPARE(found, 5);
        QCOMPARE(entries[4].flags, 4u);

        qxsdk_test_queue_probe_result(-4);
        probe(5, &found);
        QCOMPARE(found, -4);
        // Only the returned number is replaced. The three places are still filled from the
        // injected entries, which is why the last one reads "cam 2" beside a count of 5000.
        qxsdk_test_queue_probe_result(5000);
        entries = probe(3, &found);
        QCOMPARE(found, 5000);
        QCOMPARE(QByteArray(entries[2].name), QByteArray("cam 2"));

        qxsdk_test_set_probe_entries(nullptr, 0);
        probe(0, &found);
        QCOMPARE(found, 0);
    }

    // The V4L2 backend lists the tree's capture nodes as cameras; their device nodes do not
    // exist, so opening reports a vanished device.
    void v4l2EnumerationOfTheTree()
    {
        FakeSysfs tree;
        tree.addStandardTree();
        qxsdk_test_reset();
        qxsdk_test_set_sysfs_root(tree.sysRoot(), tree.udevRoot());
        qxsdk_test_set_backends("v4l2");
        QCOMPARE(qxsdk_initialize(), QXSDK_OK);
        // One fewer than the probe's four candidates: the camera's second node, "#video1", is a
        // probe entry but not a camera.
        QCOMPARE(qxsdk_get_device_count(), 3);
        QStringList ids;
        for (int i = 0; i < 3; ++i)
            ids << QString::fromUtf8(qxsdk_device_get_id(qxsdk_get_device(i)));
        // Sorting makes the check independent of the enumeration order, so the expected list has
        // to be written in sorted order too.
        ids.sort();
        QCOMPARE(ids, QStringList({"usb:0000:0000@1-3.4", "usb:046d:0825:ABC123",
                                   "v4l2:platform/vivid.0"}));
        // The handle is looked up by id because its index is not fixed. The list check above has
        // already proved that the id is present, so the handle is set by the end of the loop.
        qxsdk_device_handle cam = nullptr;
        for (int i = 0; i < 3; ++i)
            if (QByteArray(qxsdk_device_get_id(qxsdk_get_device(i))) == "usb:046d:0825:ABC123")
                cam = qxsdk_get_device(i);
        QCOMPARE(QByteArray(qxsdk_device_get_name(cam)), QByteArray("Webcam C270"));
        QCOMPARE(qxsdk_device_get_transport(cam), QXSDK_TRANSPORT_USB);
        QCOMPARE(qxsdk_open_device(cam), QXSDK_ERR_DEVICE_GONE);
        QVERIFY(!qxsdk_test_plug_camera(nullptr));
        qxsdk_uninitialize();
        qxsdk_test_reset();
    }
};

RZ_TEST_CORE_MAIN(TestSdkProbe)
#include "tst_sdk_probe.moc"
