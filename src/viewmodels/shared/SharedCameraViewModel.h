#pragma once

#include "services/CameraService.h"
#include "viewmodels/shared/BaseViewModel.h"

#include <QElapsedTimer>
#include <QImage>
#include <QList>
#include <QMutex>
#include <QSize>
#include <QString>

#include <qxsdk/qxsdk.h>

template <typename T>
class QFutureWatcher;

// The one process-wide camera state: attached cameras (following hot-plug), the current
// camera, the preview start on the thread pool, freeze, rotation and the latest frame. It
// alone decides about the camera service's preview: the recovery of a preview whose stream
// ended runs as one of its starts, so switches, refreshes and restarts wait for it.
// Everything runs on the GUI thread except currentFrameSafe, which the recorder thread calls,
// and qxsdkDeviceCallback, which the SDK calls on its hot-plug thread. frameMutex guards
// latestFrame, frozenFrame and framesPaused for handle copies only: never across a signal, a
// service call or a pixel copy.
class SharedCameraViewModel : public BaseViewModel
{
    Q_OBJECT
    Q_PROPERTY(QList<DeviceInfo> deviceList READ deviceList NOTIFY deviceListChanged)
    Q_PROPERTY(int currentDeviceIndex READ currentDeviceIndex WRITE setCurrentDeviceIndex NOTIFY currentDeviceChanged)
    Q_PROPERTY(bool isPreviewRunning READ isPreviewRunning NOTIFY previewStateChanged)
    Q_PROPERTY(bool isPreviewStarting READ isPreviewStarting NOTIFY previewStateChanged)
    Q_PROPERTY(QImage currentFrame READ currentFrame NOTIFY frameReceived)
    Q_PROPERTY(QSize previewSize READ previewSize WRITE setPreviewSize NOTIFY previewSizeChanged)
    Q_PROPERTY(bool horizontalMirror READ horizontalMirror WRITE setHorizontalMirror NOTIFY horizontalMirrorChanged)
    Q_PROPERTY(int frameRotation READ frameRotation NOTIFY frameRotationChanged)

public:
    // Created on first use, without a parent; destroy() deletes it.
    static SharedCameraViewModel* instance();
    static void destroy();
    // Stores the service, takes its frames (queued) and registers the SDK device listener.
    static void initialize(CameraService* service);
    // SDK hot-plug thread: touches no member, queues onQxsdkDeviceChange/handleDeviceRemoved.
    static void qxsdkDeviceCallback(int event, qxsdk_device_handle device, void* user);

    CameraService* cameraService() const { return m_cameraService; }
    QList<DeviceInfo> deviceList() const { return m_deviceList; }
    int currentDeviceIndex() const { return m_currentDeviceIndex; }
    QString currentDeviceId() const { return m_currentDeviceId; }
    // The camera the user chose last (chooseDevice), by id. It stays chosen while it is away,
    // so the preview can go back to it when it returns; empty until the user chooses.
    QString chosenDeviceId() const { return m_chosenDeviceId; }
    bool isPreviewRunning() const { return m_previewRunning; }
    bool isPreviewStarting() const { return m_previewStarting; }
    QSize previewSize() const { return m_previewSize; }
    bool horizontalMirror() const { return m_horizontalMirror; }
    int frameRotation() const { return m_frameRotation; }

    // The frozen picture while frozen (when there is one), else the latest frame.
    QImage currentFrame() const;
    // Same as currentFrame; safe on any thread.
    QImage currentFrameSafe() const;

    void setHorizontalMirror(bool mirror);
    // Any angle, rounded to the nearest quarter turn. True when that rotation is (now) in force.
    bool setFrameRotation(double degrees);

public slots:
    void refreshDevices();
    void setCurrentDeviceIndex(int index);
    // The user's choice: setCurrentDeviceIndex, and the camera becomes the chosen one when it
    // opened.
    void chooseDevice(int index);
    void startPreview();
    void stopPreview();
    void setPreviewSize(const QSize& size);
    void pauseFrames();
    void resumeFrames();
    QImage captureFrame();
    void onFrameReceived(const QImage& frame);

signals:
    void deviceListChanged();
    void deviceAdded(const DeviceInfo& device);
    void deviceRemoved(const DeviceInfo& device);
    void currentDeviceChanged();
    void currentDeviceConnected();
    void currentDeviceDisconnected();
    void previewStateChanged();
    void frameReceived(const QImage& frame);
    void previewSizeChanged();
    void horizontalMirrorChanged();
    void frameRotationChanged();
    void virtualScaleChanged(const QSize& target, const QSize& real);

private slots:
    // Queued by name from the SDK listener; keep them invokable.
    void onQxsdkDeviceChange();
    void handleDeviceRemoved(const QString& removedId);
    void onPreviewStreamEnded();

private:
    struct StartRecord
    {
        quint64 token = 0;
        QSize requestedSize;
        QString deviceId;
        bool recovery = false; // the recovery of a preview whose stream ended
        QFutureWatcher<bool>* watcher = nullptr;
        QElapsedTimer timer;
    };

    explicit SharedCameraViewModel(QObject* parent = nullptr);
    ~SharedCameraViewModel() override;

    void scheduleStart(bool recovery);
    bool checkDeviceChanges(const QList<DeviceInfo>& newList, bool notify);
    void syncDeviceListFromService();
    void disconnectCurrentDevice();
    void onStartFinished(const StartRecord& record);
    void scheduleDelayedRestart(const QSize& size);
    void deselect(int index);
    int positionOf(const QList<DeviceInfo>& list, const QString& id) const;
    bool openDeviceById(const QString& id);
    void applyDeviceSettings();
    void clearLiveFrame();

    static SharedCameraViewModel* s_instance;

    CameraService* m_cameraService = nullptr;
    QList<DeviceInfo> m_deviceList;
    int m_currentDeviceIndex = -1;
    bool m_previewRunning = false;
    bool m_previewStarting = false;
    bool m_framesPaused = false;
    mutable QMutex m_frameMutex;
    QImage m_latestFrame;
    QImage m_frozenFrame;
    int m_frameRotation = 0;
    bool m_horizontalMirror = false;
    QSize m_previewSize{1920, 1080};
    QSize m_lastFrameSize{-1, -1};
    QString m_currentDeviceId;
    QString m_connectedDeviceId;
    QString m_chosenDeviceId;
    bool m_deviceListSeen = false;
    quint64 m_previewGeneration = 0;
    quint64 m_startToken = 0;
    QFutureWatcher<bool>* m_startWatcher = nullptr;
    bool m_refreshDeferred = false;
    QSize m_fallbackPreviewSize{-1, -1};
    // Frames of a start that stopPreview doomed are dropped; set until its completion runs.
    bool m_startDoomed = false;
    // The doomed or discarded start had shown frames: its completion clears them.
    bool m_startShowedFrames = false;
    // The preview of the start in flight already ended by itself: its completion recovers it.
    bool m_streamEndedDuringStart = false;
};
