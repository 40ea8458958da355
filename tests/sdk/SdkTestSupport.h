#pragma once

// Small fixtures for driving the camera SDK through its C API in tests.

#include "qxsdk/qxsdk.h"
#include "qxsdk/qxsdk_test.h"

#include <QByteArray>
#include <QList>
#include <QMutex>
#include <QMutexLocker>
#include <QString>

#include <atomic>
#include <cstring>
#include <vector>

namespace sdktest {

// Initialises the SDK for one test function and leaves it clean afterwards.
struct Session
{
    int result = QXSDK_ERR_FAILED;
    Session()
    {
        qxsdk_test_reset();
        result = qxsdk_initialize();
    }
    ~Session()
    {
        qxsdk_uninitialize();
        qxsdk_test_reset();
    }
};

// Copies what the frame callback gets; usable as the callback's user pointer.
class FrameRecorder
{
public:
    FrameRecorder() = default;
    // A preview still delivering into this recorder ends before the recorder goes away
    // (the SDK waits for a callback in flight).
    ~FrameRecorder() { qxsdk_close_all_devices(); }

    static void callback(qxsdk_image* image, void* user)
    {
        static_cast<FrameRecorder*>(user)->onFrame(image);
    }

    int count() const { return m_count.load(); }

    // The last record and a packed copy of its pixels (BGRX frames only).
    qxsdk_image lastRecord() const
    {
        QMutexLocker lock(&m_mutex);
        return m_record;
    }
    QByteArray lastPixels() const
    {
        QMutexLocker lock(&m_mutex);
        return m_pixels;
    }
    bool layoutOk() const { return !m_badLayout.load(); }

private:
    void onFrame(qxsdk_image* image)
    {
        QMutexLocker lock(&m_mutex);
        m_record = *image;
        if (image && image->data && image->bytes_per_pixel == 4 && image->width > 0
            && image->height > 0 && image->stride >= image->width * 4) {
            m_pixels.resize(qsizetype(image->width) * image->height * 4);
            for (int y = 0; y < image->height; ++y)
                std::memcpy(m_pixels.data() + qsizetype(y) * image->width * 4,
                            image->data + qsizetype(y) * image->stride, size_t(image->width) * 4);
            // Every X byte of a preview frame is 0xFF.
            for (qsizetype i = 3; i < m_pixels.size(); i += 4 * 97)
                if (uchar(m_pixels[i]) != 0xFF)
                    m_badLayout = true;
        }
        ++m_count;
    }

    mutable QMutex m_mutex;
    qxsdk_image m_record{};
    QByteArray m_pixels;
    std::atomic<int> m_count{0};
    std::atomic<bool> m_badLayout{false};
};

// Records device events; usable as the listener's user pointer.
class EventRecorder
{
public:
    struct Event
    {
        int event;
        qxsdk_device_handle device;
        QString idInCallback; // read with qxsdk_device_get_id inside the callback
    };

    static void callback(int event, qxsdk_device_handle device, void* user)
    {
        auto* self = static_cast<EventRecorder*>(user);
        const char* id = qxsdk_device_get_id(device);
        QMutexLocker lock(&self->m_mutex);
        self->m_events.append(Event{event, device, id ? QString::fromUtf8(id) : QString()});
    }

    QList<Event> events() const
    {
        QMutexLocker lock(&m_mutex);
        return m_events;
    }
    int count() const
    {
        QMutexLocker lock(&m_mutex);
        return int(m_events.size());
    }

private:
    mutable QMutex m_mutex;
    QList<Event> m_events;
};

// Plugs a virtual camera with defaults and the given id.
inline qxsdk_device_handle plugCamera(const char* id, const char* name = "Test Camera",
                                      bool manualFrames = false, const char* picture = nullptr)
{
    qxsdk_test_camera_config config;
    qxsdk_test_default_camera_config(&config);
    config.id = id;
    config.name = name;
    config.manual_frames = manualFrames ? 1 : 0;
    config.picture_path = picture;
    return qxsdk_test_plug_camera(&config);
}

} // namespace sdktest
