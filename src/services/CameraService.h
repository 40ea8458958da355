#pragma once

#include <QElapsedTimer>
#include <QImage>
#include <QList>
#include <QMetaType>
#include <QMutex>
#include <QObject>
#include <QSize>
#include <QString>

#include <qxsdk/qxsdk.h>

#include <atomic>

// One camera as the camera service lists it. Two entries denote the same camera when
// their ids are equal, whatever the other fields say.
struct DeviceInfo
{
    int index = -1;               // position in the SDK's own device list
    QString name;
    QString id;
    QList<QSize> resolutions;     // in the SDK's order
    int type = 0;                 // 0 USB (every listed camera), 1 Wi-Fi
    int transport = 0;            // the SDK's transport value (never 2 in a list)
    unsigned int capabilities = 0;

    bool operator==(const DeviceInfo& other) const { return id == other.id; }
    bool operator!=(const DeviceInfo& other) const { return id != other.id; }
};
Q_DECLARE_METATYPE(DeviceInfo)

// Owner of the camera SDK session: enumeration, opening one camera at a time, the preview
// and the delivery of frames. Enumeration, open, close and release run on the GUI thread,
// startPreview and recoverEndedPreview on a pool thread, the frame callback on the SDK's
// capture thread; the frame mutex guards everything the frame callback touches, and SDK
// stop/close calls are made after releasing it.
class CameraService : public QObject
{
    Q_OBJECT

public:
    explicit CameraService(QObject* parent = nullptr);
    ~CameraService() override;

    // A fresh enumeration; also replaces the cached list.
    QList<DeviceInfo> getDeviceList();
    // Opens the camera at that position of the cached list (refreshed first unless skipRefresh).
    bool openDevice(int index, bool skipRefresh = false);
    void closeDevice();
    void releaseCurrentDevice(bool close);
    void releaseDevice(qxsdk_device_handle device);
    void forceReleaseAllDevices();

    qxsdk_device_handle currentDevice() const { return m_device.load(); }
    bool isPreviewing() const { return m_previewing.load(); }
    bool isCurrentDevice(qxsdk_device_handle device) const;
    bool isWifiAvailable() const { return false; }

    // Blocking; called on a pool thread. One recovery (close all, reopen, start again)
    // when the SDK answers -6 or -9. After a recovery the open handle is a new one.
    bool startPreview(int width, int height);
    // Blocking; called on a pool thread by the owner of the preview after previewStreamEnded:
    // the same one recovery, at the size and rotation the ended preview had. False means
    // deviceError was emitted; when the camera could not be fetched or reopened, none is open.
    bool recoverEndedPreview();
    void stopPreview();
    // A multiple of 90 (any sign); applied to frames in software.
    bool setFrameRotation(int degrees);
    // Deep copy of the last processed frame.
    QImage captureFrame() const;

    static void frameCallback(qxsdk_image* image, void* user);
    // The SDK's report of a preview that ended by itself; hands it to the service's thread.
    static void streamCallback(qxsdk_device_handle device, qxsdk_error_code code, void* user);
    static void qxsdkLogBridge(qxsdk_log_level level, const char* module, const char* message, void* user);

signals:
    void deviceError(const QString& message);
    // The SDK ended the preview by itself (broken or stalled stream, camera unplugged; `code`
    // is the SDK's reason). Emitted on the service's thread; the preview no longer counts as
    // running, and nothing is recovered unless the receiver asks (recoverEndedPreview).
    void previewStreamEnded(int code);
    // Emitted on the SDK's frame thread at most 15 times a second; connect queued.
    void frameReceived(const QImage& frame);

private:
    void resetOpenStateLocked();
    bool recoverPreview(int width, int height, int rotation, bool afterStreamEnd);
    void endPreviewLocked();
    void previewStarted(int width, int height);
    void onStreamEnded(qxsdk_device_handle device, int code);
    void processFrame(const qxsdk_image& image);
    bool handleMatches(qxsdk_device_handle handle, const DeviceInfo& entry) const;
    DeviceInfo cachedEntry(int position, bool* found) const;

    std::atomic<int> m_currentIndex{-1};
    std::atomic<qxsdk_device_handle> m_device{nullptr};
    std::atomic<bool> m_previewing{false};
    int m_rotation = 0;
    QSize m_previewSize;
    QImage m_lastFrame;
    QElapsedTimer m_frameClock;
    qint64 m_lastEmission = 0;
    static constexpr int kMaxUiFrameRate = 15;
    // Copies of upright frames, recycled; empty while frames are turned.
    QList<QImage> m_frameRing;
    int m_ringPosition = 0;
    // Turned frames when the rotation is not 0, recycled like the ring above; empty while upright.
    QList<QImage> m_turnedRing;
    int m_turnedPosition = 0;
    QList<DeviceInfo> m_devices;
    mutable QMutex m_frameMutex;
};
