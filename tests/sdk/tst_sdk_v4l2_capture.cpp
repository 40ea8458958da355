// The V4L2 backend end to end on an emulated device node: enumeration of a fake tree,
// streaming and conversion, the result codes for busy, silent, refused and vanished devices,
// the reopen after a broken stream, and controls as properties.

#include "FakeSysfs.h"
#include "SdkTestSupport.h"

#include "RzTestEnv.h"
#include "RzWait.h"

#include <QBuffer>
#include <QImage>
#include <QMutex>
#include <QtTest/QtTest>

#include <atomic>
#include <cerrno>
#include <linux/videodev2.h>

using namespace sdktest;

namespace {
constexpr int kW = 64, kH = 48;

// Grey YUYV (Y 126 ≈ grey 128).
QByteArray yuyvFrame()
{
    QByteArray f;
    for (int i = 0; i < kW * kH / 2; ++i)
        f.append("\x7e\x80\x7e\x80", 4);
    return f;
}

QByteArray jpegFrame()
{
    QImage image(kW, kH, QImage::Format_RGB32);
    image.fill(qRgb(0, 200, 0));
    QByteArray jpeg;
    QBuffer buffer(&jpeg);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "JPG", 95);
    return jpeg;
}

struct Rig
{
    FakeSysfs tree;
    QByteArray devnode;
    QByteArray frame;
    bool plugged = false;
    qxsdk_test_v4l2_device device{};

    explicit Rig(bool plugged = true)
    {
        if (plugged)
            plug();
        devnode = tree.sysRoot() + "/dev/video0";
        frame = yuyvFrame();
        device.fourcc = V4L2_PIX_FMT_YUYV;
        device.width = kW;
        device.height = kH;
        device.frames_before_error = -1;
        device.deliver_frames = 1;
    }

    // The camera's node appears in the tree (video0).
    void plug()
    {
        plugged = true;
        const QString cam = tree.addUsbDevice("3-1", "1d6b", "0102", "DOC42", "Document Camera");
        tree.addNode(cam + "/3-1:1.0", 0, "Document Camera", 0, ":capture:");
    }

    // Installs the node and starts the SDK with the V4L2 backend only.
    qxsdk_device_handle start()
    {
        if (!initialise() || qxsdk_get_device_count() != 1)
            return nullptr;
        return qxsdk_get_device(0);
    }

    bool initialise()
    {
        device.devnode = devnode.constData();
        device.frame = reinterpret_cast<const uint8_t*>(frame.constData());
        device.frame_size = int(frame.size());
        qxsdk_test_reset();
        qxsdk_test_set_sysfs_root(tree.sysRoot(), tree.udevRoot());
        qxsdk_test_set_backends("v4l2");
        qxsdk_test_set_fake_v4l2_device(&device);
        return qxsdk_initialize() == QXSDK_OK;
    }

    ~Rig()
    {
        qxsdk_unregister_device_listener();
        qxsdk_uninitialize();
        qxsdk_test_set_fake_v4l2_device(nullptr);
        qxsdk_test_reset();
    }
};
// Previews that ended by themselves, as the stream listener reports them.
struct StreamReports
{
    QMutex mutex;
    QList<QPair<qxsdk_device_handle, int>> list;
    static void callback(qxsdk_device_handle device, qxsdk_error_code code, void* user)
    {
        auto* self = static_cast<StreamReports*>(user);
        QMutexLocker lock(&self->mutex);
        self->list.append({device, code});
    }
    int count()
    {
        QMutexLocker lock(&mutex);
        return int(list.size());
    }
};

QMap<int, qxsdk_property_info> properties(qxsdk_device_handle cam)
{
    int count = 0;
    qxsdk_list_properties(cam, nullptr, &count);
    QList<qxsdk_property_info> list(count);
    qxsdk_list_properties(cam, list.data(), &count);
    QMap<int, qxsdk_property_info> byId;
    for (int i = 0; i < count; ++i)
        byId.insert(list[i].id, list[i]);
    return byId;
}

QList<int> eventKinds(const EventRecorder& events)
{
    QList<int> kinds;
    for (const EventRecorder::Event& e : events.events())
        kinds.append(e.event);
    return kinds;
}
} // namespace

class TestSdkV4l2Capture : public QObject
{
    Q_OBJECT

private slots:
    void streamsConvertedFrames_data()
    {
        QTest::addColumn<uint>("fourcc");
        QTest::addColumn<uint>("colour");
        QTest::addRow("YUYV") << uint(V4L2_PIX_FMT_YUYV) << 0xff828282u;
        QTest::addRow("MJPEG") << uint(V4L2_PIX_FMT_MJPEG) << 0xff00c800u;
    }

    void streamsConvertedFrames()
    {
        QFETCH(uint, fourcc);
        QFETCH(uint, colour);
        Rig rig;
        rig.device.fourcc = fourcc;
        if (fourcc == V4L2_PIX_FMT_MJPEG)
            rig.frame = jpegFrame();
        qxsdk_device_handle cam = rig.start();
        QVERIFY(cam);
        QCOMPARE(QByteArray(qxsdk_device_get_id(cam)), QByteArray("usb:1d6b:0102:DOC42"));
        QCOMPARE(QByteArray(qxsdk_device_get_name(cam)), QByteArray("Document Camera"));
        QCOMPARE(qxsdk_device_get_resolution_count(cam), 1);
        int w = 0, h = 0;
        QCOMPARE(qxsdk_device_get_resolution(cam, 0, &w, &h), QXSDK_OK);
        QCOMPARE(QSize(w, h), QSize(kW, kH));

        QCOMPARE(qxsdk_open_device(cam), QXSDK_OK);
        FrameRecorder frames;
        QCOMPARE(qxsdk_start_preview(cam, kW, kH, &FrameRecorder::callback, &frames), QXSDK_OK);
        QVERIFY(rztest::waitUntil([&] { return frames.count() >= 3; }));
        const qxsdk_image r = frames.lastRecord();
        QCOMPARE(QSize(r.width, r.height), QSize(kW, kH));
        QCOMPARE(r.pixel_format, QXSDK_PIXEL_FORMAT_BGRX32);
        QVERIFY(frames.layoutOk());
        const QByteArray px = frames.lastPixels();
        const QRgb got = qRgba(uchar(px[2]), uchar(px[1]), uchar(px[0]), uchar(px[3]));
        QVERIFY2(qAbs(qRed(got) - qRed(colour)) <= 6 && qAbs(qGreen(got) - qGreen(colour)) <= 6
                     && qAbs(qBlue(got) - qBlue(colour)) <= 6 && qAlpha(got) == 255,
                 qPrintable(QString::number(got, 16)));
        QCOMPARE(qxsdk_stop_preview(cam), QXSDK_OK);
        const int stopped = frames.count();
        QTest::qWait(100);
        QCOMPARE(frames.count(), stopped);
        QCOMPARE(qxsdk_close_device(cam), QXSDK_OK);
    }

    // A camera offering raw YUYV and MJPEG at one size: the preview takes YUYV when it gives
    // the 30 fps a preview asks for (MJPEG's 60 would be decoded at 30 anyway), and MJPEG when
    // starting YUYV runs out of USB bandwidth.
    void formatChoice_data()
    {
        QTest::addColumn<int>("yuyvFps");
        QTest::addColumn<int>("mjpegFps");
        QTest::addColumn<int>("streamonErrno");
        QTest::addColumn<bool>("mjpegStreams");
        QTest::addRow("same rate") << 30 << 30 << 0 << false;
        QTest::addRow("MJPEG faster than a preview needs") << 30 << 60 << 0 << false;
        QTest::addRow("YUYV too slow") << 10 << 30 << 0 << true;
        QTest::addRow("no bandwidth for YUYV") << 30 << 30 << ENOSPC << true;
    }
    void formatChoice()
    {
        QFETCH(int, yuyvFps);
        QFETCH(int, mjpegFps);
        QFETCH(int, streamonErrno);
        QFETCH(bool, mjpegStreams);
        Rig rig;
        const QByteArray jpeg = jpegFrame(); // green; the YUYV frame is grey
        rig.device.fps = yuyvFps;
        rig.device.second_fourcc = V4L2_PIX_FMT_MJPEG;
        rig.device.second_frame = reinterpret_cast<const uint8_t*>(jpeg.constData());
        rig.device.second_frame_size = int(jpeg.size());
        rig.device.second_fps = mjpegFps;
        rig.device.streamon_errno = streamonErrno;
        qxsdk_device_handle cam = rig.start();
        QVERIFY(cam);
        QCOMPARE(qxsdk_open_device(cam), QXSDK_OK);
        FrameRecorder frames;
        QCOMPARE(qxsdk_start_preview(cam, kW, kH, &FrameRecorder::callback, &frames), QXSDK_OK);
        QVERIFY(rztest::waitUntil([&] { return frames.count() >= 2; }));
        const QByteArray px = frames.lastPixels();
        const bool green = uchar(px[1]) > 150 && uchar(px[2]) < 60;
        QCOMPARE(green, mjpegStreams);
        QCOMPARE(qxsdk_close_device(cam), QXSDK_OK);
    }

    // A node with two sizes; one that lists a size but answers S_FMT with another is refused
    // with a resolution error and stays usable.
    void sizesAndAdjustedFormat_data()
    {
        QTest::addColumn<int>("adjusts");
        QTest::addRow("sizes as listed") << 0;
        QTest::addRow("S_FMT adjusts the size") << 1;
    }
    void sizesAndAdjustedFormat()
    {
        QFETCH(int, adjusts);
        Rig rig;
        const int32_t sizes[] = {kW * 2, kH * 2};
        rig.device.sizes = sizes;
        rig.device.size_count = 1;
        rig.device.s_fmt_adjusts = adjusts;
        qxsdk_device_handle cam = rig.start();
        QVERIFY(cam);
        QCOMPARE(qxsdk_device_get_resolution_count(cam), 2);
        QCOMPARE(qxsdk_open_device(cam), QXSDK_OK);
        FrameRecorder frames;
        const int result = qxsdk_start_preview(cam, kW * 2, kH * 2, &FrameRecorder::callback, &frames);
        if (adjusts) {
            QCOMPARE(result, QXSDK_ERR_RESOLUTION);
            QCOMPARE(qxsdk_start_preview(cam, kW, kH, &FrameRecorder::callback, &frames), QXSDK_OK);
        } else {
            QCOMPARE(result, QXSDK_OK);
        }
        QVERIFY(rztest::waitUntil([&] { return frames.count() >= 2; }));
        const qxsdk_image r = frames.lastRecord();
        QCOMPARE(QSize(r.width, r.height), adjusts ? QSize(kW, kH) : QSize(kW * 2, kH * 2));
        QVERIFY(frames.layoutOk());
        QCOMPARE(qxsdk_close_device(cam), QXSDK_OK);
    }

    // Every other MJPEG frame arrives cut short (inside its tables, which the decoder cannot
    // recover from): those are left out, the whole ones after them shown.
    void cutMjpegFramesAreLeftOut()
    {
        Rig rig;
        rig.device.fourcc = V4L2_PIX_FMT_MJPEG;
        rig.frame = jpegFrame();
        rig.device.cut_every = 2;
        qxsdk_device_handle cam = rig.start();
        QVERIFY(cam);
        QCOMPARE(qxsdk_open_device(cam), QXSDK_OK);
        struct BottomRows
        {
            std::atomic<int> whole{0};
            std::atomic<int> damaged{0};
            static void callback(qxsdk_image* image, void* user)
            {
                auto* self = static_cast<BottomRows*>(user);
                const uint8_t* last = image->data + size_t(image->height - 1) * size_t(image->stride);
                const bool green = last[1] > 150 && last[2] < 60 && last[0] < 60;
                ++(green ? self->whole : self->damaged);
            }
        } rows;
        QCOMPARE(qxsdk_start_preview(cam, kW, kH, &BottomRows::callback, &rows), QXSDK_OK);
        QVERIFY(rztest::waitUntil([&] { return rows.whole >= 6; }));
        QCOMPARE(qxsdk_stop_preview(cam), QXSDK_OK);
        QCOMPARE(rows.damaged.load(), 0);
        QCOMPARE(qxsdk_close_device(cam), QXSDK_OK);
    }

    void startFailures_data()
    {
        QTest::addColumn<int>("streamonErrno");
        QTest::addColumn<int>("deliver");
        QTest::addColumn<int>("result");
        QTest::addRow("busy") << EBUSY << 1 << QXSDK_ERR_BUSY;
        QTest::addRow("no frame in time") << 0 << 0 << QXSDK_ERR_STREAM;
        QTest::addRow("device gone") << ENODEV << 1 << QXSDK_ERR_DEVICE_GONE;
        QTest::addRow("other error") << EIO << 1 << QXSDK_ERR_IO;
    }

    void startFailures()
    {
        QFETCH(int, streamonErrno);
        QFETCH(int, deliver);
        QFETCH(int, result);
        Rig rig;
        rig.device.streamon_errno = streamonErrno;
        rig.device.deliver_frames = deliver;
        qxsdk_device_handle cam = rig.start();
        QVERIFY(cam);
        QCOMPARE(qxsdk_open_device(cam), QXSDK_OK);
        FrameRecorder frames;
        QCOMPARE(qxsdk_start_preview(cam, kW, kH, &FrameRecorder::callback, &frames), result);
        QCOMPARE(frames.count(), 0);
        // The failed start left the camera usable for closing and opening.
        QCOMPARE(qxsdk_close_device(cam), QXSDK_OK);
        QCOMPARE(qxsdk_open_device(cam), QXSDK_OK);
    }

    void accessDenied()
    {
        Rig rig;
        rig.device.open_errno = EACCES;
        qxsdk_device_handle cam = rig.start();
        QVERIFY(cam);
        QCOMPARE(qxsdk_device_get_resolution_count(cam), 0); // listed, without sizes
        QCOMPARE(qxsdk_open_device(cam), QXSDK_ERR_ACCESS_DENIED);
    }

    // A stream that breaks (unplugged mid-way, or an I/O error) stops delivering and is
    // reported once to the stream listener; it no longer counts as running, and the camera
    // asks for one close and open before it is used again.
    void brokenStreamIsReportedAndAsksForAReopen_data()
    {
        QTest::addColumn<int>("dqbufErrno");
        QTest::addColumn<int>("reported");
        QTest::addRow("unplugged") << ENODEV << QXSDK_ERR_DEVICE_GONE;
        QTest::addRow("i/o error") << EIO << QXSDK_ERR_STREAM;
    }

    void brokenStreamIsReportedAndAsksForAReopen()
    {
        QFETCH(int, dqbufErrno);
        QFETCH(int, reported);
        Rig rig;
        rig.device.frames_before_error = 4;
        rig.device.dqbuf_errno = dqbufErrno;
        StreamReports reports;
        qxsdk_device_handle cam = rig.start();
        QVERIFY(cam);
        QCOMPARE(qxsdk_set_stream_listener(&StreamReports::callback, &reports), QXSDK_OK);
        QCOMPARE(qxsdk_open_device(cam), QXSDK_OK);
        FrameRecorder frames;
        QCOMPARE(qxsdk_start_preview(cam, kW, kH, &FrameRecorder::callback, &frames), QXSDK_OK);
        QVERIFY(rztest::waitUntil([&] { return frames.count() == 4 && reports.count() == 1; }));
        QTest::qWait(150);
        QCOMPARE(frames.count(), 4);
        QCOMPARE(reports.count(), 1);
        QCOMPARE(reports.list.first().first, cam);
        QCOMPARE(reports.list.first().second, reported);
        // Starting again really starts: the broken node answers with its error, not a
        // success for a preview that no longer runs.
        QCOMPARE(qxsdk_start_preview(cam, kW, kH, &FrameRecorder::callback, &frames), reported);
        QCOMPARE(qxsdk_open_device(cam), QXSDK_ERR_OPEN_RETRY);
        QCOMPARE(qxsdk_close_device(cam), QXSDK_OK);
        QCOMPARE(qxsdk_open_device(cam), QXSDK_OK);
        QCOMPARE(qxsdk_set_stream_listener(nullptr, nullptr), QXSDK_OK);
    }

    // A camera plugged while the SDK starts reading the device tree is listed through the
    // monitor's event; the event of a camera the scan has found already adds nothing.
    void cameraPluggedDuringStartIsListedOnce_data()
    {
        QTest::addColumn<bool>("inTreeBeforeStart");
        QTest::addRow("plugged while the tree is read") << false;
        QTest::addRow("found by the scan, then its event") << true;
    }
    void cameraPluggedDuringStartIsListedOnce()
    {
        QFETCH(bool, inTreeBeforeStart);
        Rig rig(inTreeBeforeStart);
        EventRecorder events;
        QCOMPARE(qxsdk_register_device_listener(&EventRecorder::callback, &events), QXSDK_OK);
        // Plugged right after the tree was read (unless it was there already).
        qxsdk_test_set_v4l2_scan_hook(
            [](void* user) {
                auto* r = static_cast<Rig*>(user);
                if (!r->plugged)
                    r->plug();
                qxsdk_test_send_v4l2_event("add", "video0");
            },
            &rig);
        QVERIFY(rig.initialise());
        QVERIFY(rztest::waitUntil([] { return qxsdk_get_device_count() == 1; }));
        // Events are handled in order: once the removal is seen, the add before it was too.
        qxsdk_test_send_v4l2_event("remove", "video0");
        QVERIFY(rztest::waitUntil([] { return qxsdk_get_device_count() == 0; }));
        QVERIFY(rztest::waitUntil([&] { return events.count() >= (inTreeBeforeStart ? 1 : 2); }));
        const QList<int> expected = inTreeBeforeStart
            ? QList<int>{QXSDK_DEVICE_EVENT_REMOVED}
            : QList<int>{QXSDK_DEVICE_EVENT_ADDED, QXSDK_DEVICE_EVENT_REMOVED};
        QTest::qWait(100);
        QCOMPARE(eventKinds(events), expected);
    }

    // Unplugged while previewing: the node fails its dequeue with ENODEV, then the device
    // manager removes it. The preview's end is reported once, the camera leaves the list, and
    // plugged back it keeps its handle and previews again.
    void unpluggedWhilePreviewingAndPluggedBack()
    {
        Rig rig;
        rig.device.frames_before_error = 4;
        rig.device.dqbuf_errno = ENODEV;
        EventRecorder events;
        StreamReports reports;
        QCOMPARE(qxsdk_register_device_listener(&EventRecorder::callback, &events), QXSDK_OK);
        QCOMPARE(qxsdk_set_stream_listener(&StreamReports::callback, &reports), QXSDK_OK);
        qxsdk_device_handle cam = rig.start();
        QVERIFY(cam);
        QCOMPARE(qxsdk_open_device(cam), QXSDK_OK);
        FrameRecorder frames;
        QCOMPARE(qxsdk_start_preview(cam, kW, kH, &FrameRecorder::callback, &frames), QXSDK_OK);
        QVERIFY(rztest::waitUntil([&] { return frames.count() == 4 && reports.count() == 1; }));
        qxsdk_test_send_v4l2_event("remove", "video0");
        QVERIFY(rztest::waitUntil([&] { return events.count() == 1; }));
        QCOMPARE(qxsdk_get_device_count(), 0);
        QCOMPARE(events.events().first().event, QXSDK_DEVICE_EVENT_REMOVED);
        QCOMPARE(events.events().first().device, cam);

        qxsdk_test_send_v4l2_event("add", "video0");
        QVERIFY(rztest::waitUntil([&] { return events.count() == 2; }));
        QCOMPARE(events.events().last().event, QXSDK_DEVICE_EVENT_ADDED);
        QCOMPARE(qxsdk_get_device(0), cam);
        QCOMPARE(qxsdk_open_device(cam), QXSDK_OK);
        FrameRecorder again;
        QCOMPARE(qxsdk_start_preview(cam, kW, kH, &FrameRecorder::callback, &again), QXSDK_OK);
        QVERIFY(rztest::waitUntil([&] { return again.count() == 4 && reports.count() == 2; }));
        QCOMPARE(reports.list.first().second, int(QXSDK_ERR_DEVICE_GONE));
        QCOMPARE(qxsdk_set_stream_listener(nullptr, nullptr), QXSDK_OK);
    }

    void controlsAsProperties()
    {
        Rig rig;
        qxsdk_device_handle cam = rig.start();
        QVERIFY(cam);
        QCOMPARE(qxsdk_open_device(cam), QXSDK_OK);
        const QMap<int, qxsdk_property_info> infos = properties(cam);
        QCOMPARE(infos.keys(), (QList<int>{QXSDK_PROP_BRIGHTNESS, QXSDK_PROP_EXPOSURE_MODE,
                                            QXSDK_PROP_EXPOSURE_TIME, QXSDK_PROP_FOCUS_MODE,
                                            QXSDK_PROP_POWER_FREQUENCY}));
        QCOMPARE(infos[QXSDK_PROP_BRIGHTNESS].min_value, -64.0);
        QCOMPARE(infos[QXSDK_PROP_FOCUS_MODE].default_value, 0.0); // autofocus on

        double value = -1;
        QCOMPARE(qxsdk_set_property(cam, QXSDK_PROP_BRIGHTNESS, 100), QXSDK_OK);
        QCOMPARE(qxsdk_get_property(cam, QXSDK_PROP_BRIGHTNESS, &value), QXSDK_OK);
        QCOMPARE(value, 64.0);
        QCOMPARE(qxsdk_get_property(cam, QXSDK_PROP_FOCUS_MODE, &value), QXSDK_OK);
        QCOMPARE(value, 0.0);
        QCOMPARE(qxsdk_set_property(cam, QXSDK_PROP_FOCUS_MODE, 1), QXSDK_OK);
        QCOMPARE(qxsdk_get_property(cam, QXSDK_PROP_FOCUS_MODE, &value), QXSDK_OK);
        QCOMPARE(value, 1.0);
        QCOMPARE(qxsdk_get_property(cam, QXSDK_PROP_BATTERY, &value), QXSDK_ERR_OUT_OF_RANGE);

        QCOMPARE(qxsdk_reset_properties(cam), QXSDK_OK);
        QCOMPARE(qxsdk_get_property(cam, QXSDK_PROP_BRIGHTNESS, &value), QXSDK_OK);
        QCOMPARE(value, 0.0);
        QCOMPARE(qxsdk_get_property(cam, QXSDK_PROP_FOCUS_MODE, &value), QXSDK_OK);
        QCOMPARE(value, 0.0);
    }

    // The node names only some entries of its menus, and refuses the exposure time while
    // exposure is automatic (EACCES).
    void heldAndGappedControls()
    {
        Rig rig;
        qxsdk_device_handle cam = rig.start();
        QVERIFY(cam);
        QCOMPARE(qxsdk_open_device(cam), QXSDK_OK);
        const qxsdk_property_info power = properties(cam).value(QXSDK_PROP_POWER_FREQUENCY);
        QCOMPARE(power.type, QXSDK_PROPERTY_TYPE_MENU);
        // Named: off, 60 Hz (and "auto", which the property leaves out); 50 Hz is not.
        QCOMPARE(power.min_value, 0.0);
        QCOMPARE(power.max_value, 2.0);
        QCOMPARE(power.step, 2.0);
        QCOMPARE(power.default_value, 2.0);
        double value = -1;
        QCOMPARE(qxsdk_set_property(cam, QXSDK_PROP_POWER_FREQUENCY, 0), QXSDK_OK);
        QCOMPARE(qxsdk_get_property(cam, QXSDK_PROP_POWER_FREQUENCY, &value), QXSDK_OK);
        QCOMPARE(value, 0.0);
        QCOMPARE(qxsdk_set_property(cam, QXSDK_PROP_POWER_FREQUENCY, 1), QXSDK_OK);
        QCOMPARE(qxsdk_get_property(cam, QXSDK_PROP_POWER_FREQUENCY, &value), QXSDK_OK);
        QVERIFY(value == 0.0 || value == 2.0);

        // Automatic exposure holds the time: read-only for now, not a denied device.
        QCOMPARE(qxsdk_get_property(cam, QXSDK_PROP_EXPOSURE_MODE, &value), QXSDK_OK);
        QCOMPARE(value, 0.0);
        QCOMPARE(qxsdk_set_property(cam, QXSDK_PROP_EXPOSURE_TIME, 100), QXSDK_ERR_READ_ONLY);
        QCOMPARE(qxsdk_set_property(cam, QXSDK_PROP_EXPOSURE_MODE, 1), QXSDK_OK);
        QCOMPARE(qxsdk_set_property(cam, QXSDK_PROP_EXPOSURE_TIME, 100), QXSDK_OK);
        QCOMPARE(qxsdk_get_property(cam, QXSDK_PROP_EXPOSURE_TIME, &value), QXSDK_OK);
        QCOMPARE(value, 100.0);
        // Back to automatic through the mode the node names (aperture priority).
        QCOMPARE(qxsdk_set_property(cam, QXSDK_PROP_EXPOSURE_MODE, 0), QXSDK_OK);
        QCOMPARE(qxsdk_get_property(cam, QXSDK_PROP_EXPOSURE_MODE, &value), QXSDK_OK);
        QCOMPARE(value, 0.0);
        QCOMPARE(qxsdk_reset_properties(cam), QXSDK_OK);
        QCOMPARE(qxsdk_get_property(cam, QXSDK_PROP_POWER_FREQUENCY, &value), QXSDK_OK);
        QCOMPARE(value, 2.0);
    }
};

RZ_TEST_CORE_MAIN(TestSdkV4l2Capture)
#include "tst_sdk_v4l2_capture.moc"
