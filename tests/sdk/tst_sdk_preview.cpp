// Preview through the camera SDK's C API: frames at every size with their layout, rotation
// and mirror, stop and close while a callback runs, injected frames, and the picture effects
// of the virtual camera.

#include "SdkTestSupport.h"

#include "RzTestEnv.h"
#include "RzWait.h"

#include <QImage>
#include <QTemporaryDir>
#include <QtTest/QtTest>

#include <atomic>
#include <thread>

using namespace sdktest;

namespace {
// Packed BGRX bytes as an image (copied).
QImage toImage(const QByteArray& bgrx, int width, int height)
{
    // Wraps the bytes without copying. Rows must be packed at width * 4 bytes; a padded frame
    // would come out skewed. On a little-endian machine RGB32 lies in memory as blue, green, red,
    // unused, which is the BGRX order.
    QImage image(reinterpret_cast<const uchar*>(bgrx.constData()), width, height, width * 4,
                 QImage::Format_RGB32);
    // The deep copy frees the result from the byte array, so callers can pass a temporary such as
    // lastPixels().
    return image.copy();
}

// Average grey value of all pixels, from 0 to 255. The image must not be empty, since the pixel
// count is the divisor.
double meanLuma(const QImage& image)
{
    double sum = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            sum += qGray(image.pixel(x, y));
    return sum / (double(image.width()) * image.height());
}

// Waits for `more` frames beyond those already seen and returns the newest.
bool waitFrames(const FrameRecorder& frames, int more)
{
    // The target counts from now, so a frame already being painted may be the first to arrive.
    // Tests that change a property therefore wait for 2: the first may still show the old value.
    const int target = frames.count() + more;
    return rztest::waitUntil([&] { return frames.count() >= target; });
}
} // namespace

// Runs previews against the built-in camera, plugged cameras with a still picture, and a manual
// one. Still pictures are used where frames are compared pixel by pixel, because the built-in
// scene moves between frames.
class TestSdkPreview : public QObject
{
    Q_OBJECT

private:
    // Lives as long as the test object, so a picture written by one test is reused by the next;
    // the folder is removed at the end.
    QTemporaryDir m_dir;

    // A picture with four coloured quadrants, so every turn and mirror is told apart.
    QString quadrantPicture()
    {
        const QString path = m_dir.filePath("quadrants.jpg");
        if (!QFile::exists(path)) {
            QImage image(64, 48, QImage::Format_RGB32);
            // Red is top left, green bottom left, blue top right and white bottom right. No two of
            // the eight turn and mirror combinations give the same layout.
            for (int y = 0; y < 48; ++y)
                for (int x = 0; x < 64; ++x)
                    image.setPixel(x, y, x < 32 ? (y < 24 ? 0xffff0000 : 0xff00ff00)
                                                : (y < 24 ? 0xff0000ff : 0xffffffff));
            // Highest JPEG quality, to keep the colours close. At 64x48 the picture has the 4:3
            // shape of a 640x480 frame and fills it without bars.
            image.save(path, "JPG", 100);
        }
        return path;
    }

    // A picture that is half dark grey and half light grey.
    QString twoGreysPicture()
    {
        const QString path = m_dir.filePath("greys.jpg");
        if (!QFile::exists(path)) {
            QImage image(64, 48, QImage::Format_RGB32);
            // Fills everything dark, then repaints columns 32 to 63 light, so the border runs down
            // the middle and the mean is about 128.
            image.fill(QColor(64, 64, 64));
            for (int y = 0; y < 48; ++y)
                for (int x = 32; x < 64; ++x)
                    image.setPixel(x, y, qRgb(192, 192, 192));
            image.save(path, "JPG", 100);
        }
        return path;
    }

private slots:
    // The same four sizes that the device test expects the camera to list.
    void previewAtEachSize_data()
    {
        QTest::addColumn<QSize>("size");
        QTest::addRow("640x480") << QSize(640, 480);
        QTest::addRow("1280x720") << QSize(1280, 720);
        QTest::addRow("1920x1080") << QSize(1920, 1080);
        QTest::addRow("3840x2160") << QSize(3840, 2160);
    }

    void previewAtEachSize()
    {
        QFETCH(QSize, size);
        Session s;
        qxsdk_device_handle cam = qxsdk_get_device(0);
        QCOMPARE(qxsdk_open_device(cam), QXSDK_OK);
        FrameRecorder frames;
        QCOMPARE(qxsdk_start_preview(cam, size.width(), size.height(), &FrameRecorder::callback,
                                     &frames),
                 QXSDK_OK);
        // Three frames, not one, so that a camera that delivers once and then stalls fails here.
        QVERIFY(waitFrames(frames, 3));
        const qxsdk_image r = frames.lastRecord();
        QVERIFY(r.data);
        QCOMPARE(QSize(r.width, r.height), size);
        QCOMPARE(r.bytes_per_pixel, 4);
        QCOMPARE(r.pixel_format, QXSDK_PIXEL_FORMAT_BGRX32);
        // Rows may be padded, so code that reads a frame has to step by stride and not by width *
        // 4.
        QVERIFY(r.stride >= r.width * 4);
        // The size covers whole rows including padding. With packed rows, 640x480 has a stride of
        // 2560 and 1,228,800 bytes.
        QCOMPARE(qint64(r.size), qint64(r.stride) * r.height);
        QVERIFY(frames.layoutOk());

        QCOMPARE(qxsdk_stop_preview(cam), QXSDK_OK);
        // Read after stop has returned; the pause then gives a late frame time to show itself.
        const int afterStop = frames.count();
        QTest::qWait(100);
        QCOMPARE(frames.count(), afterStop); // nothing after stop returned
    }

    // Walks through the states in which a start is refused or accepted. Each refusal leaves the
    // state as it was, so the next step can build on it.
    void startRules()
    {
        Session s;
        qxsdk_device_handle cam = qxsdk_get_device(0);
        FrameRecorder frames, other;
        QCOMPARE(qxsdk_start_preview(cam, 640, 480, &FrameRecorder::callback, &frames),
                 QXSDK_ERR_NOT_OPEN);
        QCOMPARE(qxsdk_open_device(cam), QXSDK_OK);
        // The camera does not list 800x600. A size that is merely unlisted gets this code, while
        // 0x0 counts as an invalid argument in the device tests.
        QCOMPARE(qxsdk_start_preview(cam, 800, 600, &FrameRecorder::callback, &frames),
                 QXSDK_ERR_RESOLUTION);
        QCOMPARE(qxsdk_start_preview(cam, 640, 480, &FrameRecorder::callback, &frames), QXSDK_OK);
        // Repeating a start with the same size, callback and user pointer succeeds and changes
        // nothing.
        QCOMPARE(qxsdk_start_preview(cam, 640, 480, &FrameRecorder::callback, &frames), QXSDK_OK);
        QCOMPARE(qxsdk_start_preview(cam, 1280, 720, &FrameRecorder::callback, &frames),
                 QXSDK_ERR_ALREADY_RUNNING);
        // Only the user pointer differs here, and that is enough for a refusal: a second receiver
        // is not silently swapped in or ignored.
        QCOMPARE(qxsdk_start_preview(cam, 640, 480, &FrameRecorder::callback, &other),
                 QXSDK_ERR_ALREADY_RUNNING);
        QCOMPARE(qxsdk_stop_preview(cam), QXSDK_OK);
        QCOMPARE(qxsdk_stop_preview(cam), QXSDK_OK);
        // A new size after a stop.
        QCOMPARE(qxsdk_start_preview(cam, 1280, 720, &FrameRecorder::callback, &other), QXSDK_OK);
        QVERIFY(waitFrames(other, 1));
        QCOMPARE(other.lastRecord().width, 1280);
    }

    // The scene moves: frames taken a second apart differ.
    void sceneKeepsMoving()
    {
        Session s;
        qxsdk_device_handle cam = qxsdk_get_device(0);
        QCOMPARE(qxsdk_open_device(cam), QXSDK_OK);
        FrameRecorder frames;
        QCOMPARE(qxsdk_start_preview(cam, 640, 480, &FrameRecorder::callback, &frames), QXSDK_OK);
        QVERIFY(waitFrames(frames, 1));
        const QByteArray first = frames.lastPixels();
        // Ten frames on, a single differing byte is enough to pass; how much the scene changes is
        // not checked.
        QVERIFY(waitFrames(frames, 10));
        QVERIFY(frames.lastPixels() != first);
    }

    // The printed page of the desk scene is a document the rectangle detection finds, at
    // the corners where the scene puts it (fractions of the frame, clockwise from top-left).
    void scenePageIsADetectableDocument()
    {
        Session s;
        qxsdk_device_handle cam = qxsdk_get_device(0);
        QCOMPARE(qxsdk_open_device(cam), QXSDK_OK);
        FrameRecorder frames;
        QCOMPARE(qxsdk_start_preview(cam, 1280, 720, &FrameRecorder::callback, &frames), QXSDK_OK);
        QVERIFY(waitFrames(frames, 1));
        // A local copy of the pixels, which must stay alive while `image` points into it.
        QByteArray pixels = frames.lastPixels();
        qxsdk_image image{};
        image.data = reinterpret_cast<uint8_t*>(pixels.data());
        image.width = 1280;
        image.height = 720;
        image.bytes_per_pixel = 4;
        image.pixel_format = QXSDK_PIXEL_FORMAT_BGRX32;
        // lastPixels() holds packed rows, so the stride is set to the bare row length, whatever
        // the camera's own frame used.
        image.stride = 1280 * 4;
        image.size = int(pixels.size());
        qxsdk_rect_detect_config config;
        qxsdk_create_default_rect_detect_config(&config);
        config.refine_corners = 1;
        // The corners are compared by index below, so their order has to be fixed and not left to
        // the detection.
        config.order_clockwise = 1;
        qxsdk_detection_result* result = qxsdk_detect_rects(&image, &config);
        // Null means the call failed; finding nothing would be a result with a count of 0.
        QVERIFY(result);
        // The count is tested first, so rects[0] is not read from an empty result. Four points are
        // needed because eight coordinates are compared.
        const bool found = result->count > 0 && result->rects[0].point_count == 4;
        // Copied out before the result is freed. The check of `found` also waits until after the
        // free, because a failing QVERIFY leaves the function at once and would leak the result.
        const qxsdk_detected_rect rect = found ? result->rects[0] : qxsdk_detected_rect{};
        qxsdk_free_detection_result(result);
        QVERIFY(found);
        const float expected[8] = {0.27f, 0.08f, 0.73f, 0.10f, 0.80f, 0.78f, 0.20f, 0.76f};
        for (int i = 0; i < 8; ++i) {
            // Coordinates alternate x and y, so even indexes are divided by the width and odd ones
            // by the height. The first corner is expected near 0.27 * 1280 = 345.6 and 0.08 * 720
            // = 57.6, give or take about 19 pixels across and 11 down.
            const float got = rect.points[i] / (i % 2 ? 720.0f : 1280.0f);
            QVERIFY2(qAbs(got - expected[i]) < 0.015f, qPrintable(QString::number(got)));
        }
    }

    // Four angles, each with and without mirror, give eight rows.
    void rotationAndMirror_data()
    {
        QTest::addColumn<int>("degrees");
        QTest::addColumn<bool>("mirror");
        for (int degrees : {0, 90, 180, 270})
            for (bool mirror : {false, true})
                QTest::addRow("%d%s", degrees, mirror ? " mirrored" : "") << degrees << mirror;
    }

    // The SDK mirrors first, then turns clockwise; compared with Qt's own transforms of the
    // unturned frame of the same (still) picture.
    void rotationAndMirror()
    {
        QFETCH(int, degrees);
        QFETCH(bool, mirror);
        Session s;
        const QByteArray path = quadrantPicture().toUtf8();
        // A still picture makes frames from separate previews comparable byte for byte.
        qxsdk_device_handle cam = plugCamera("picture:1", "Picture", false, path.constData());
        QCOMPARE(qxsdk_open_device(cam), QXSDK_OK);

        FrameRecorder plain;
        QCOMPARE(qxsdk_start_preview(cam, 640, 480, &FrameRecorder::callback, &plain), QXSDK_OK);
        QVERIFY(waitFrames(plain, 1));
        QCOMPARE(qxsdk_stop_preview(cam), QXSDK_OK);
        // The reference is taken before any turn or mirror is set; everything below is derived
        // from it or compared with it.
        const QImage reference = toImage(plain.lastPixels(), 640, 480);

        QCOMPARE(qxsdk_set_rotation(cam, degrees), QXSDK_OK);
        QCOMPARE(qxsdk_set_flip(cam, mirror ? 1 : 0), QXSDK_OK);
        FrameRecorder turned;
        QCOMPARE(qxsdk_start_preview(cam, 640, 480, &FrameRecorder::callback, &turned), QXSDK_OK);
        QVERIFY(waitFrames(turned, 1));
        const qxsdk_image r = turned.lastRecord();
        // A quarter or three-quarter turn exchanges the sides: 640x480 arrives as 480x640. The
        // size asked for at the start remains the unturned one.
        const bool swap = degrees % 180 != 0;
        QCOMPARE(QSize(r.width, r.height), swap ? QSize(480, 640) : QSize(640, 480));
        // toImage() below relies on the turned frame being packed.
        QCOMPARE(r.stride, r.width * 4);

        QImage expected = reference;
        // The order shows in the result. Mirrored and then turned by 90, the corners clockwise
        // from top left are white, blue, red, green; turned first and then mirrored they would be
        // red, green, white, blue.
        if (mirror)
            expected = expected.mirrored(true, false);
        expected = expected.transformed(QTransform().rotate(degrees));
        QCOMPARE(toImage(turned.lastPixels(), r.width, r.height), expected);
        QVERIFY(turned.layoutOk());

        // Rotation and mirror stay with the handle across closing; 0 and off undo them.
        QCOMPARE(qxsdk_close_device(cam), QXSDK_OK);
        // Neither setting is repeated after this reopening, so the next frame shows whether the
        // handle kept them.
        QCOMPARE(qxsdk_open_device(cam), QXSDK_OK);
        FrameRecorder again;
        QCOMPARE(qxsdk_start_preview(cam, 640, 480, &FrameRecorder::callback, &again), QXSDK_OK);
        QVERIFY(waitFrames(again, 1));
        QCOMPARE(toImage(again.lastPixels(), again.lastRecord().width, again.lastRecord().height),
                 expected);
        QCOMPARE(qxsdk_stop_preview(cam), QXSDK_OK);
        QCOMPARE(qxsdk_set_rotation(cam, 0), QXSDK_OK);
        QCOMPARE(qxsdk_set_flip(cam, 0), QXSDK_OK);
        FrameRecorder undone;
        QCOMPARE(qxsdk_start_preview(cam, 640, 480, &FrameRecorder::callback, &undone), QXSDK_OK);
        QVERIFY(waitFrames(undone, 1));
        // Equality with the first reference shows that the settings do not add up: 0 means
        // unturned, not "no further turn".
        QCOMPARE(toImage(undone.lastPixels(), 640, 480), reference);
    }

    // The number picks the call in the switch of the test; a new row needs a case there as well.
    void stopAndCloseWaitForTheCallbackInFlight_data()
    {
        QTest::addColumn<int>("how");
        QTest::addRow("stop") << 0;
        QTest::addRow("close") << 1;
        QTest::addRow("close all") << 2;
        QTest::addRow("uninitialise") << 3;
        QTest::addRow("unplug") << 4;
    }

    // Each of the five ways to end a preview must return only after the running callback has
    // finished, because callers free the receiver next. The receiver here is a local variable.
    void stopAndCloseWaitForTheCallbackInFlight()
    {
        QFETCH(int, how);
        Session s;
        qxsdk_device_handle cam = plugCamera("slow:1");
        QCOMPARE(qxsdk_open_device(cam), QXSDK_OK);
        // Only the first call is slow. `inside` is set on entry and cleared as the last step, so
        // it shows whether a callback is still running at the moment it is read.
        struct Slow
        {
            std::atomic<int> calls{0};
            std::atomic<bool> inside{false};
            std::atomic<bool> finishedFirst{false};
            static void callback(qxsdk_image*, void* user)
            {
                auto* self = static_cast<Slow*>(user);
                self->inside = true;
                if (self->calls++ == 0) {
                    std::this_thread::sleep_for(std::chrono::milliseconds(300));
                    self->finishedFirst = true;
                }
                self->inside = false;
            }
        } slow;
        QCOMPARE(qxsdk_start_preview(cam, 640, 480, &Slow::callback, &slow), QXSDK_OK);
        // The counter goes up before the sleep, so once it is above 0 the first callback is most
        // likely still within its 300 ms when the switch makes its call.
        QVERIFY(rztest::waitUntil([&] { return slow.calls.load() > 0; }));
        switch (how) {
        case 0: qxsdk_stop_preview(cam); break;
        case 1: qxsdk_close_device(cam); break;
        case 2: qxsdk_close_all_devices(); break;
        case 3: qxsdk_uninitialize(); break;
        case 4: qxsdk_test_unplug_camera(cam); break;
        }
        // Read at once, without polling: waiting here would hide a call that returned too early.
        QVERIFY(slow.finishedFirst.load());
        QVERIFY(!slow.inside.load());
        // The second half of the rule: after the return no new callback may begin either.
        const int calls = slow.calls.load();
        QTest::qWait(100);
        QCOMPARE(slow.calls.load(), calls);
    }

    // A stop made by the callback itself cannot wait for that callback to end, or the thread would
    // wait for itself forever.
    void stopFromInsideTheCallback()
    {
        Session s;
        qxsdk_device_handle cam = qxsdk_get_device(0);
        QCOMPARE(qxsdk_open_device(cam), QXSDK_OK);
        struct SelfStop
        {
            // Has to stay the first member, because `selfStop{cam}` fills the members in order.
            // The same goes for the structs of the next two tests.
            qxsdk_device_handle cam;
            std::atomic<int> calls{0};
            std::atomic<int> stopResult{1};
            static void callback(qxsdk_image*, void* user)
            {
                auto* self = static_cast<SelfStop*>(user);
                if (self->calls++ == 0)
                    self->stopResult = qxsdk_stop_preview(self->cam);
            }
        } selfStop{cam};
        QCOMPARE(qxsdk_start_preview(cam, 640, 480, &SelfStop::callback, &selfStop), QXSDK_OK);
        QVERIFY(rztest::waitUntil([&] { return selfStop.stopResult.load() == QXSDK_OK; }));
        // Time enough for several frames; the count must stay at 1, so the stop takes effect for
        // the very next frame.
        QTest::qWait(150);
        QCOMPARE(selfStop.calls.load(), 1);
        // The camera starts again normally.
        FrameRecorder frames;
        // A start from the test thread shows that the stop from inside left nothing half finished.
        QCOMPARE(qxsdk_start_preview(cam, 640, 480, &FrameRecorder::callback, &frames), QXSDK_OK);
        QVERIFY(waitFrames(frames, 2));
    }

    // The callback stops its own camera while another thread is already stopping it and
    // waits for that callback: neither waits for the other.
    void stopFromTheCallbackWhileAnotherThreadStops()
    {
        Session s;
        qxsdk_device_handle cam = qxsdk_get_device(0);
        QCOMPARE(qxsdk_open_device(cam), QXSDK_OK);
        struct Late
        {
            qxsdk_device_handle cam;
            std::atomic<int> calls{0};
            std::atomic<bool> done{false};
            static void callback(qxsdk_image*, void* user)
            {
                auto* self = static_cast<Late*>(user);
                if (self->calls++ == 0) {
                    // Gives the test thread time to enter its own stop and wait there, so that the
                    // calls below really meet a stop in progress.
                    std::this_thread::sleep_for(std::chrono::milliseconds(200));
                    double value = 0;
                    // Any of these three calls would hang if the waiting stop held a lock they
                    // need. Their results are not checked, only that they return.
                    qxsdk_get_property(self->cam, QXSDK_PROP_BRIGHTNESS, &value);
                    qxsdk_stop_preview(self->cam);
                    qxsdk_close_device(self->cam);
                    self->done = true;
                }
            }
        } late{cam};
        QCOMPARE(qxsdk_start_preview(cam, 640, 480, &Late::callback, &late), QXSDK_OK);
        QVERIFY(rztest::waitUntil([&] { return late.calls.load() > 0; }));
        QCOMPARE(qxsdk_stop_preview(cam), QXSDK_OK);
        // `done` is set last in the callback, so it must be true once the outer stop has returned.
        QVERIFY(late.done.load());
    }

    // Unplugging from inside the camera's own frame callback ends its frames safely; the
    // SDK cannot be shut down from there.
    void unplugAndUninitialiseFromInsideTheCallback()
    {
        Session s;
        qxsdk_device_handle cam = plugCamera("inside:1");
        QCOMPARE(qxsdk_open_device(cam), QXSDK_OK);
        struct Inside
        {
            qxsdk_device_handle cam;
            std::atomic<int> calls{0};
            std::atomic<int> uninit{1};
            std::atomic<int> unplug{1};
            static void callback(qxsdk_image*, void* user)
            {
                auto* self = static_cast<Inside*>(user);
                // The order is deliberate for the check below: `unplug` is stored last, so when
                // the test sees it succeed, `uninit` holds its result too.
                if (self->calls++ == 0) {
                    self->uninit = qxsdk_uninitialize();
                    self->unplug = qxsdk_test_unplug_camera(self->cam);
                }
            }
        } inside{cam};
        QCOMPARE(qxsdk_start_preview(cam, 640, 480, &Inside::callback, &inside), QXSDK_OK);
        QVERIFY(rztest::waitUntil([&] { return inside.unplug.load() == QXSDK_OK; }));
        // Shutting down would have to wait for the callback that asks for it, so the call is
        // refused. The SDK keeps working, as the device count read afterwards shows.
        QCOMPARE(inside.uninit.load(), QXSDK_ERR_BUSY);
        QTest::qWait(100);
        QCOMPARE(inside.calls.load(), 1);
        QCOMPARE(qxsdk_get_device_count(), 1);
        // The handle stays valid for calls after the unplug from inside; only the camera behind it
        // is gone.
        QCOMPARE(qxsdk_open_device(cam), QXSDK_ERR_DEVICE_GONE);
    }

    // The rows mix consistent and inconsistent descriptions. 640 * 3 = 1920 per row times 480 rows
    // is 921600, so "rgb short" is one byte too small; others have no stride or a negative one.
    // The SDK is expected to hand on each as given.
    void injectedFramesArePassedOnAsGiven_data()
    {
        QTest::addColumn<int>("width");
        QTest::addColumn<int>("height");
        QTest::addColumn<int>("bpp");
        QTest::addColumn<int>("stride");
        QTest::addColumn<int>("size");
        QTest::addColumn<int>("format");
        QTest::addRow("packed grey") << 640 << 480 << 1 << 0 << 640 * 480 << 4;
        QTest::addRow("rgb padded") << 640 << 480 << 3 << 1920 << 921600 << 3;
        QTest::addRow("rgb short") << 640 << 480 << 3 << 1920 << 921599 << 3;
        QTest::addRow("two bytes") << 8 << 8 << 2 << 16 << 128 << 0;
        QTest::addRow("bgrx negative stride") << 4 << 1 << 4 << -1 << 0 << 1;
    }

    void injectedFramesArePassedOnAsGiven()
    {
        QFETCH(int, width);
        QFETCH(int, height);
        QFETCH(int, bpp);
        QFETCH(int, stride);
        QFETCH(int, size);
        QFETCH(int, format);
        Session s;
        qxsdk_device_handle cam = plugCamera("manual:1", "Manual", true);
        QCOMPARE(qxsdk_open_device(cam), QXSDK_OK);
        FrameRecorder frames;
        qxsdk_image image{};
        // Injecting needs a running preview; an open camera alone is not enough.
        QCOMPARE(qxsdk_test_inject_frame(cam, &image), QXSDK_ERR_NOT_RUNNING);
        QCOMPARE(qxsdk_start_preview(cam, 640, 480, &FrameRecorder::callback, &frames), QXSDK_OK);
        QTest::qWait(100);
        QCOMPARE(frames.count(), 0); // a manual camera paints nothing itself

        // At least 16 bytes, so the row with size 0 still has a real buffer behind its pointer: 4
        // x 1 pixels of 4 bytes.
        std::vector<uint8_t> pixels(size_t(qMax(size, 16)), 0x5A);
        image.data = pixels.data();
        image.width = width;
        image.height = height;
        image.bytes_per_pixel = bpp;
        image.stride = stride;
        image.size = size;
        image.pixel_format = format;
        QCOMPARE(qxsdk_test_inject_frame(cam, &image), QXSDK_OK);
        QCOMPARE(frames.count(), 1); // delivered before the call returned
        const qxsdk_image got = frames.lastRecord();
        // The pointer itself is compared, so the frame reaches the callback without being copied.
        QCOMPARE(got.data, image.data);
        QCOMPARE(got.width, width);
        QCOMPARE(got.height, height);
        QCOMPARE(got.bytes_per_pixel, bpp);
        QCOMPARE(got.stride, stride);
        QCOMPARE(got.size, size);
        QCOMPARE(got.pixel_format, format);
        // The injection refused before the start is not counted, only the delivered frame.
        QCOMPARE(qxsdk_test_get_frame_count(cam), 1LL);
    }

    // Changes properties while the preview runs and measures the effect on two known greys, with
    // wide margins, so the exact formula of the camera may change.
    void brightnessAndContrastChangeThePicture()
    {
        Session s;
        const QByteArray path = twoGreysPicture().toUtf8();
        qxsdk_device_handle cam = plugCamera("greys:1", "Greys", false, path.constData());
        QCOMPARE(qxsdk_open_device(cam), QXSDK_OK);
        FrameRecorder frames;
        QCOMPARE(qxsdk_start_preview(cam, 640, 480, &FrameRecorder::callback, &frames), QXSDK_OK);
        QVERIFY(waitFrames(frames, 1));
        // The picture fills the frame (same aspect) and keeps its two greys.
        QImage plain = toImage(frames.lastPixels(), 640, 480);
        // Columns 100 and 540 lie well inside the left and right halves, away from the border at
        // 320. The tolerance of 4 absorbs losses from JPEG and scaling.
        QVERIFY(qAbs(qGray(plain.pixel(100, 240)) - 64) <= 4);
        QVERIFY(qAbs(qGray(plain.pixel(540, 240)) - 192) <= 4);

        QCOMPARE(qxsdk_set_property(cam, QXSDK_PROP_BRIGHTNESS, 40), QXSDK_OK);
        QVERIFY(waitFrames(frames, 2));
        const QImage brighter = toImage(frames.lastPixels(), 640, 480);
        QVERIFY(meanLuma(brighter) > meanLuma(plain) + 30);

        // Brightness goes back to 0 first, so that the next measurement shows contrast alone.
        QCOMPARE(qxsdk_set_property(cam, QXSDK_PROP_BRIGHTNESS, 0), QXSDK_OK);
        QCOMPARE(qxsdk_set_property(cam, QXSDK_PROP_CONTRAST, 90), QXSDK_OK);
        QVERIFY(waitFrames(frames, 2));
        const QImage contrasty = toImage(frames.lastPixels(), 640, 480);
        // The greys start about 192 - 64 = 128 apart, so the spread must grow beyond roughly 188.
        const int spreadBefore = qGray(plain.pixel(540, 240)) - qGray(plain.pixel(100, 240));
        const int spreadAfter = qGray(contrasty.pixel(540, 240)) - qGray(contrasty.pixel(100, 240));
        QVERIFY2(spreadAfter > spreadBefore + 60, qPrintable(QString::number(spreadAfter)));

        QCOMPARE(qxsdk_reset_properties(cam), QXSDK_OK);
        QVERIFY(waitFrames(frames, 2));
        // Exact equality, without a tolerance: resetting must restore the unchanged picture and
        // not merely something close.
        QCOMPARE(toImage(frames.lastPixels(), 640, 480), plain);
    }

    // QXSDK_VIRTUAL_CAMERA naming a JPEG makes "virtual:1" show that picture.
    void environmentPicture()
    {
        const QByteArray path = twoGreysPicture().toUtf8();
        const QByteArray saved = qgetenv("QXSDK_VIRTUAL_CAMERA");
        // Set before Session is built, because the built-in camera comes into being with it. The
        // variable belongs to the whole process, so later tests would see it too; it is written
        // back once the inner Session has ended.
        qputenv("QXSDK_VIRTUAL_CAMERA", path);
        {
            Session s;
            qxsdk_device_handle cam = qxsdk_get_device(0);
            QCOMPARE(QByteArray(qxsdk_device_get_id(cam)), QByteArray("virtual:1"));
            QCOMPARE(qxsdk_open_device(cam), QXSDK_OK);
            FrameRecorder frames;
            QCOMPARE(qxsdk_start_preview(cam, 1280, 720, &FrameRecorder::callback, &frames), QXSDK_OK);
            QVERIFY(waitFrames(frames, 1));
            // Scaled to 720 rows, the 4:3 picture is 960 wide and leaves (1280 - 960) / 2 = 160
            // columns on each side. Column 20 is therefore bar, 400 the dark half and 900 the
            // light one, with the border at 640.
            const QImage image = toImage(frames.lastPixels(), 1280, 720);
            // 4:3 picture in a 16:9 frame: black bars left and right, the greys between.
            QCOMPARE(qGray(image.pixel(20, 360)), 0);
            QVERIFY(qAbs(qGray(image.pixel(400, 360)) - 64) <= 4);
            QVERIFY(qAbs(qGray(image.pixel(900, 360)) - 192) <= 4);
        }
        qputenv("QXSDK_VIRTUAL_CAMERA", saved);
    }

    void unreadablePictureFallsBackToTheScene()
    {
        Session s;
        // Only builds a path; no file of that name is written. Plugging, opening and starting must
        // all succeed regardless.
        const QByteArray path = m_dir.filePath("missing.jpg").toUtf8();
        qxsdk_device_handle cam = plugCamera("nopic:1", "No picture", false, path.constData());
        QCOMPARE(qxsdk_open_device(cam), QXSDK_OK);
        FrameRecorder frames;
        QCOMPARE(qxsdk_start_preview(cam, 640, 480, &FrameRecorder::callback, &frames), QXSDK_OK);
        QVERIFY(waitFrames(frames, 1));
        const QImage scene = toImage(frames.lastPixels(), 640, 480);
        // A black frame would average 0, so the limit tells a painted scene from an empty one
        // without fixing its look.
        QVERIFY(meanLuma(scene) > 40); // not a black frame
    }
};

RZ_TEST_CORE_MAIN(TestSdkPreview)
#include "tst_sdk_preview.moc"
