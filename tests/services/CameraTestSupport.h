/*
 * Gives camera tests a recorder for Qt log messages, a quick way to plug a configured test camera,
 * and raw frame records with freely chosen sizes. The recorder sees nothing until it is installed,
 * and its static state is shared by the whole process, so a test clears it before counting its own
 * messages. A frame record points into bytes held by its helper object, which must outlive every
 * use of the record.
 */
#pragma once

#include <QList>
#include <QMutex>
#include <QMutexLocker>
#include <QString>
#include <QtGlobal>

#include <qxsdk/qxsdk.h>
#include <qxsdk/qxsdk_test.h>

#include <vector>

namespace cameratest {

// Collects log messages from any thread (the SDK's frame thread included).
class LogCapture
{
public:
    struct Line { QtMsgType type; QString text; };

    static void install()
    {
        // Install once per process: a second call would save this handler as its own predecessor,
        // and the next warning would recurse without end.
        s_previous = qInstallMessageHandler(&LogCapture::handler);
    }
    static void clear()
    {
        QMutexLocker lock(&s_mutex);
        s_lines.clear();
    }
    static QList<Line> lines()
    {
        QMutexLocker lock(&s_mutex);
        // Returns a copy, so callers can loop over it without the lock while other threads keep
        // logging.
        return s_lines;
    }
    static int count(const QString& part, QtMsgType type)
    {
        int n = 0;
        for (const Line& line : lines())
            n += line.type == type && line.text.contains(part) ? 1 : 0;
        return n;
    }
    static bool contains(const QString& part) 
    {
        for (const Line& line : lines())
            if (line.text.contains(part))
                return true;
        return false;
    }

private:
    static void handler(QtMsgType type, const QMessageLogContext& context, const QString& text)
    {
        {
            // The inner scope frees the mutex before the previous handler runs, so that handler
            // may log again without a deadlock.
            QMutexLocker lock(&s_mutex);
            s_lines.append({type, text});
        }
        // Debug and info messages are recorded but not passed on.
        if (type != QtDebugMsg && type != QtInfoMsg && s_previous)
            s_previous(type, context, text);
    }
    static inline QMutex s_mutex;
    static inline QList<Line> s_lines;
    static inline QtMessageHandler s_previous = nullptr;
};

// A virtual camera for one test; unplugged again when the test ends.
inline qxsdk_device_handle plugCamera(const char* id, const char* name, int transport = QXSDK_TRANSPORT_VIRTUAL,
                                      bool manualFrames = true)
{
    qxsdk_test_camera_config config;
    // Defaults are filled in first, as they would otherwise overwrite the fields set below.
    qxsdk_test_default_camera_config(&config);
    config.id = id;
    config.name = name;
    config.transport = transport;
    config.manual_frames = manualFrames ? 1 : 0;
    return qxsdk_test_plug_camera(&config);
}

// A frame record over caller-owned bytes, in any layout.
struct FrameBytes
{
    std::vector<uint8_t> bytes;
    // Copying the struct copies this pointer too, so a copy's record still refers to the
    // original's bytes.
    qxsdk_image record{};

    // The size and stride go into the record unchecked, so they can disagree with the memory
    // really held, which allocated sets. By default 4 x 2 pixels of 4 bytes get 32 bytes; the
    // minimum of 16 keeps data non-null.
    FrameBytes(int width, int height, int bytesPerPixel, int stride, int size, int allocated = -1)
    {
        const int rowBytes = stride > 0 ? stride : width * bytesPerPixel;
        bytes.resize(size_t(qMax(16, allocated >= 0 ? allocated : rowBytes * height)));
        for (size_t i = 0; i < bytes.size(); ++i)
            bytes[i] = uint8_t(i * 7 + 3);
        record.data = bytes.data();
        record.width = width;
        record.height = height;
        record.bytes_per_pixel = bytesPerPixel;
        record.size = size;
        record.pixel_format = bytesPerPixel == 4 ? QXSDK_PIXEL_FORMAT_BGRX32 : 0;
        record.stride = stride;
    }
};

} // namespace cameratest
