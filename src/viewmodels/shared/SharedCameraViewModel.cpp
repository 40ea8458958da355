/*
 * Tracks the attached cameras, the selected one and its preview, and hands the camera service's
 * frames to listeners. Device events re-read the service's list, which is compared with the held
 * one to work out what was added, removed or lost. A preview start goes from scheduleStart to a
 * pool thread and comes back through onStartFinished; until then device refreshes are deferred and
 * switches of camera, size or rotation are turned away. m_startToken tells a completion whether
 * its start is still wanted, and m_previewGeneration does the same for delayed restarts. Call
 * initialize before using the camera and destroy at the end.
 */
#include "viewmodels/shared/SharedCameraViewModel.h"

#include "utils/FrameRotation.h"

#include <QDebug>
#include <QFutureWatcher>
#include <QMetaObject>
#include <QMutexLocker>
#include <QSet>
#include <QThreadPool>
#include <QTimer>
#include <QtConcurrent/QtConcurrentRun>

#include <algorithm>
#include <cmath>

namespace {

constexpr int kRestartDelayMs = 500;
const QSize kNoSize(-1, -1);

// Only negative sides are rejected: kNoSize fails the test, while 0x0 passes.
bool isValidSize(const QSize& size)
{
    return size.width() >= 0 && size.height() >= 0;
}

const char* boolText(bool value)
{
    return value ? "true" : "false";
}

} // namespace

SharedCameraViewModel* SharedCameraViewModel::s_instance = nullptr;

// No lock guards the creation, so the first call belongs on the GUI thread: the object lives in
// the thread that creates it, and its queued slots and timers run there.
SharedCameraViewModel* SharedCameraViewModel::instance()
{
    if (!s_instance)
        s_instance = new SharedCameraViewModel();
    return s_instance;
}

// The pointer is cleared before the delete, so instance() can no longer return the dying object. A
// second call deletes null, which does nothing.
void SharedCameraViewModel::destroy()
{
    SharedCameraViewModel* doomed = s_instance;
    s_instance = nullptr;
    delete doomed;
}

// Call it once per service: the connections are not unique, so repeating it with the same service
// would deliver each frame twice. With a null service the object still works, but refreshing or
// starting reports an error.
void SharedCameraViewModel::initialize(CameraService* service)
{
    SharedCameraViewModel* self = instance();
    self->m_cameraService = service;
    if (service) {
        // The service emits on the SDK's frame thread.
        connect(service, &CameraService::frameReceived, self, &SharedCameraViewModel::onFrameReceived,
                Qt::QueuedConnection);
        // The default connection type queues this call when the service emits from another thread,
        // so the start flags change on this object's thread only.
        connect(service, &CameraService::previewStreamEnded, self, &SharedCameraViewModel::onPreviewStreamEnded);
    }
    qxsdk_register_device_listener(&SharedCameraViewModel::qxsdkDeviceCallback, self);
}

void SharedCameraViewModel::qxsdkDeviceCallback(int event, qxsdk_device_handle device, void* user)
{
    auto* target = static_cast<QObject*>(user);
    if (!target)
        return;
    if (event == QXSDK_DEVICE_EVENT_REMOVED) {
        // The id is copied into a QString now because the queued call runs later and must not
        // depend on the SDK's pointer. A null device or id becomes an empty string.
        const char* rawId = device ? qxsdk_device_get_id(device) : nullptr;
        const QString id = rawId ? QString::fromUtf8(rawId) : QString();
        qWarning().nospace() << "QXSDK_EVENT_DEVICE_REMOVED: handle=" << static_cast<const void*>(device)
                             << " devId=" << (rawId ? rawId : "(null)");
        QMetaObject::invokeMethod(target, "handleDeviceRemoved", Qt::QueuedConnection, Q_ARG(QString, id));
        return;
    }
    QMetaObject::invokeMethod(target, "onQxsdkDeviceChange", Qt::QueuedConnection);
}

SharedCameraViewModel::SharedCameraViewModel(QObject* parent)
    : BaseViewModel(parent)
{
    // Lets DeviceInfo travel through queued connections, which deviceAdded and deviceRemoved need
    // when a receiver lives in another thread.
    qRegisterMetaType<DeviceInfo>("DeviceInfo");
}

// Signals are blocked first, so the teardown reaches no listener. A start in flight must then be
// waited for, because its worker still calls the camera service.
SharedCameraViewModel::~SharedCameraViewModel()
{
    blockSignals(true);
    qxsdk_unregister_device_listener();
    ++m_startToken;
    if (m_previewStarting && m_startWatcher) {
        QFutureWatcher<bool>* watcher = m_startWatcher;
        disconnect(watcher, nullptr, this, nullptr);
        watcher->waitForFinished();
        // A future can finish without holding a result, so result() is read only when one is
        // there.
        const bool started = watcher->future().isResultReadyAt(0) && watcher->result();
        // The final stopPreview() would not do this: m_previewRunning is still false during a
        // start, so it would return early and leave the camera streaming.
        if (started && m_cameraService)
            m_cameraService->stopPreview();
        delete watcher;
        m_startWatcher = nullptr;
        m_previewStarting = false;
    }
    stopPreview();
    m_cameraService = nullptr;
}

// ---- Devices ----

int SharedCameraViewModel::positionOf(const QList<DeviceInfo>& list, const QString& id) const
{
    // An empty id stands for no current camera, so it must not match a listed entry that has an
    // empty id.
    if (id.isEmpty())
        return -1;
    for (int i = 0; i < list.size(); ++i) {
        if (list.at(i).id == id)
            return i;
    }
    return -1;
}

// Callers make sure m_cameraService is set. False when the id is empty, when the camera is no
// longer listed or when the service cannot open it.
bool SharedCameraViewModel::openDeviceById(const QString& id)
{
    // The service opens by position in its own list, which every enumeration replaces and
    // which may order the cameras differently from ours: look the camera up afresh.
    const int position = positionOf(m_cameraService->getDeviceList(), id);
    return position >= 0 && m_cameraService->openDevice(position, true);
}

// Carries the mirror and rotation held here over to a newly opened camera. onFrameReceived drops
// frames whose rotation differs from m_frameRotation, so the service has to know it before frames
// flow.
void SharedCameraViewModel::applyDeviceSettings()
{
    // Read the handle at the call: a start recovery replaces it.
    qxsdk_set_flip(m_cameraService->currentDevice(), m_horizontalMirror ? 1 : 0);
    m_cameraService->setFrameRotation(m_frameRotation);
}

// Compares by id and ignores order: [A,B] against [B,A] with equal resolutions returns false. With
// [A,B] held and [B,C] new, C is announced as added, then A as removed, and the result is true.
// The held list is not replaced here; the caller does that on true.
bool SharedCameraViewModel::checkDeviceChanges(const QList<DeviceInfo>& newList, bool notify)
{
    if (m_deviceList.isEmpty() && newList.isEmpty())
        return false;

    QSet<QString> oldIds;
    for (const DeviceInfo& device : std::as_const(m_deviceList))
        oldIds.insert(device.id);
    QSet<QString> newIds;
    for (const DeviceInfo& device : newList)
        newIds.insert(device.id);

    // The same cameras can still offer other resolutions, which also counts as a change.
    if (oldIds == newIds) {
        for (const DeviceInfo& device : newList) {
            // Not positionOf: another camera layer may list an empty id, which it never finds.
            const auto old = std::find_if(m_deviceList.cbegin(), m_deviceList.cend(),
                                          [&device](const DeviceInfo& entry) { return entry.id == device.id; });
            if (old == m_deviceList.cend() || old->resolutions != device.resolutions)
                return true;
        }
        return false;
    }

    if (notify) {
        for (const DeviceInfo& device : newList) {
            if (!oldIds.contains(device.id)) {
                qInfo() << "Device added:" << device.name;
                emit deviceAdded(device);
            }
        }
    }
    // Loops over a copy, since a slot reached from deviceRemoved or disconnectCurrentDevice may
    // re-enter this object and replace m_deviceList.
    const QList<DeviceInfo> oldList = m_deviceList;
    for (const DeviceInfo& device : oldList) {
        if (newIds.contains(device.id))
            continue;
        qInfo() << "Device removed:" << device.name;
        if (notify)
            emit deviceRemoved(device);
        if (device.id == m_currentDeviceId)
            disconnectCurrentDevice();
    }
    return true;
}

void SharedCameraViewModel::refreshDevices()
{
    // The worker is using the service during a start, so the refresh is only noted;
    // onStartFinished queues it afterwards.
    if (m_previewStarting) {
        m_refreshDeferred = true;
        return;
    }
    if (!m_cameraService) {
        setError(QStringLiteral("Camera service not initialized"));
        return;
    }
    const QList<DeviceInfo> newList = m_cameraService->getDeviceList();
    // Brings the running flag in line with a service that has stopped previewing in the meantime.
    if (m_previewRunning && !m_cameraService->isPreviewing()) {
        m_previewRunning = false;
        emit previewStateChanged();
    }
    // Until a non-empty list has been taken, m_deviceListSeen is false, so the first cameras are
    // not announced one by one as added; listeners get deviceListChanged alone.
    if (checkDeviceChanges(newList, m_deviceListSeen)) {
        m_deviceList = newList;
        // The current camera may sit elsewhere in the adopted list: when [A,B] becomes [B], the
        // index of B goes from 1 to 0.
        const int position = positionOf(m_deviceList, m_currentDeviceId);
        if (position >= 0)
            m_currentDeviceIndex = position;
        emit deviceListChanged();
        qInfo() << "Device list updated, found" << m_deviceList.size() << "devices";
    }
    if (!newList.isEmpty())
        m_deviceListSeen = true;
}

void SharedCameraViewModel::onQxsdkDeviceChange()
{
    refreshDevices();
}

void SharedCameraViewModel::handleDeviceRemoved(const QString& removedId)
{
    if (m_previewStarting) {
        m_refreshDeferred = true;
        qInfo() << "Deferring device removal until preview startup completes";
        return;
    }
    // Cameras may leave faster than their events arrive: the re-read can find several gone,
    // and the events of the others then find nothing left. Each camera that left the list is
    // reported here, once, in the order of the old list.
    const QList<DeviceInfo> oldList = m_deviceList;
    syncDeviceListFromService();
    if (!m_deviceListSeen)
        return;
    for (const DeviceInfo& device : oldList) {
        if (positionOf(m_deviceList, device.id) >= 0)
            continue;
        qInfo() << "Device removed:" << device.name;
        emit deviceRemoved(device);
    }
}

// Unlike checkDeviceChanges, this always adopts the service's list and compares ids by position,
// so a mere reordering from [A,B] to [B,A] also emits deviceListChanged. Resolutions are taken
// over but not compared.
void SharedCameraViewModel::syncDeviceListFromService()
{
    if (!m_cameraService)
        return;
    const QList<DeviceInfo> newList = m_cameraService->getDeviceList();
    bool differs = newList.size() != m_deviceList.size();
    for (int i = 0; !differs && i < newList.size(); ++i)
        differs = newList.at(i).id != m_deviceList.at(i).id;
    // Replaced before the current camera is looked up, so slots called from
    // disconnectCurrentDevice already see the new list.
    m_deviceList = newList;
    if (!m_currentDeviceId.isEmpty()) {
        const int position = positionOf(m_deviceList, m_currentDeviceId);
        if (position >= 0)
            m_currentDeviceIndex = position;
        else
            disconnectCurrentDevice();
    }
    if (differs) {
        emit deviceListChanged();
        qInfo() << "Device list updated, found" << m_deviceList.size() << "devices";
    }
    if (!newList.isEmpty())
        m_deviceListSeen = true;
}

// Resets everything tied to the current camera before the first signal goes out, so listeners see
// one consistent state without a camera. The preview size and the chosen camera are kept for its
// return.
void SharedCameraViewModel::disconnectCurrentDevice()
{
    // The id is cleared below, so a repeated call for the same loss signals nothing.
    if (m_currentDeviceId.isEmpty())
        return;
    m_previewRunning = false;
    // Voids a pending delayed restart, which compares this number when its timer fires.
    ++m_previewGeneration;
    m_fallbackPreviewSize = kNoSize;
    if (m_cameraService)
        m_cameraService->releaseCurrentDevice(true);
    m_currentDeviceIndex = -1;
    m_currentDeviceId.clear();
    // Forgetting the connected id makes the next successful start emit currentDeviceConnected
    // again.
    m_connectedDeviceId.clear();
    {
        QMutexLocker lock(&m_frameMutex);
        m_latestFrame = QImage();
        m_frozenFrame = QImage();
        m_framesPaused = false;
    }
    m_lastFrameSize = kNoSize;
    m_startShowedFrames = false;
    qWarning() << "Current device disconnected!";
    emit virtualScaleChanged(kNoSize, kNoSize);
    emit frameReceived(QImage());
    emit previewStateChanged();
    emit currentDeviceDisconnected();
    emit currentDeviceChanged();
}

// The index may be zero or more: without a service only the position is remembered, and
// startPreview finds the id from it later.
void SharedCameraViewModel::deselect(int index)
{
    if (m_previewRunning)
        stopPreview();
    m_currentDeviceIndex = index;
    m_currentDeviceId.clear();
    m_connectedDeviceId.clear();
    emit currentDeviceChanged();
}

// Accepts -1 for none up to the last position, and does nothing while a start is in flight. After
// a successful switch the preview stays stopped until startPreview is called. When the new camera
// fails to open, a previous one that was previewing is reopened and restarted; otherwise nothing
// is selected.
void SharedCameraViewModel::setCurrentDeviceIndex(int index)
{
    if (m_previewStarting)
        return;
    if (index < -1 || index >= m_deviceList.size()) {
        setError(QStringLiteral("Invalid device index"));
        return;
    }
    if (index == -1) {
        if (m_currentDeviceIndex >= 0)
            deselect(-1);
        return;
    }
    const DeviceInfo& chosen = m_deviceList.at(index);
    // Choosing the camera that is already streaming must not interrupt it. If the service has
    // stopped or holds no device, the camera is opened again instead.
    if (m_cameraService && m_previewRunning && index == m_currentDeviceIndex && m_cameraService->isPreviewing()
        && m_cameraService->currentDevice() && chosen.id == m_currentDeviceId)
        return;
    if (!m_cameraService) {
        deselect(index);
        return;
    }

    // Copied because chosen refers into m_deviceList, which slots called by stopPreview may
    // replace. For the same reason the position is looked up again after opening.
    const QString chosenId = chosen.id;
    const QString previousId = m_currentDeviceId;
    const bool wasRunning = m_previewRunning;
    const QSize previousSize = m_previewSize;
    if (wasRunning)
        stopPreview();

    if (openDeviceById(chosenId)) {
        m_currentDeviceIndex = positionOf(m_deviceList, chosenId);
        m_currentDeviceId = chosenId;
        applyDeviceSettings();
        emit currentDeviceChanged();
        return;
    }

    setError(QStringLiteral("Failed to open device"));
    const int previousPosition = positionOf(m_deviceList, previousId);
    // The selection ends where it was, so currentDeviceChanged is not emitted on this path.
    if (wasRunning && previousPosition >= 0 && openDeviceById(previousId)) {
        m_currentDeviceIndex = previousPosition;
        m_currentDeviceId = previousId;
        m_previewSize = previousSize;
        startPreview();
        return;
    }
    m_currentDeviceIndex = -1;
    m_currentDeviceId.clear();
    m_connectedDeviceId.clear();
    emit currentDeviceChanged();
}

void SharedCameraViewModel::chooseDevice(int index)
{
    setCurrentDeviceIndex(index);
    // Compares ids because the switch may have been refused or may have fallen back to the
    // previous camera; the earlier choice then stands.
    if (index >= 0 && index < m_deviceList.size() && !m_currentDeviceId.isEmpty()
        && m_deviceList.at(index).id == m_currentDeviceId) {
        m_chosenDeviceId = m_currentDeviceId;
    }
}

// ---- Preview ----

void SharedCameraViewModel::startPreview()
{
    if (m_previewRunning || m_previewStarting)
        return;
    if (m_currentDeviceIndex < 0) {
        setError(QStringLiteral("No device selected"));
        return;
    }
    if (!m_cameraService) {
        setError(QStringLiteral("Camera service not initialized"));
        return;
    }
    // A selected camera may have no open device, for instance when it was picked by position
    // before a service existed. It is opened here, by id or else through its position.
    if (!m_cameraService->currentDevice()) {
        QString id = m_currentDeviceId;
        if (id.isEmpty() && m_currentDeviceIndex < m_deviceList.size())
            id = m_deviceList.at(m_currentDeviceIndex).id;
        if (!openDeviceById(id)) {
            m_fallbackPreviewSize = kNoSize;
            setError(QStringLiteral("Failed to open device"));
            emit previewStateChanged();
            return;
        }
    }
    clearError();
    scheduleStart(false);
}

// The camera service's preview ended by itself. Its one recovery runs as a start of this
// model, so nothing else touches the camera meanwhile; a start in flight recovers at its end.
void SharedCameraViewModel::onPreviewStreamEnded()
{
    if (m_previewStarting) {
        m_streamEndedDuringStart = true;
        return;
    }
    // A notice that arrives after a stop or a disconnect finds m_previewRunning false and is
    // ignored, so it cannot revive a preview that was ended on purpose.
    if (!m_previewRunning || m_currentDeviceIndex < 0 || !m_cameraService)
        return;
    m_previewRunning = false;
    scheduleStart(true);
}

// Callers make sure that no other start is in flight and that the service is set. The record keeps
// what was asked for, so the completion can compare it with the state it finds.
void SharedCameraViewModel::scheduleStart(bool recovery)
{
    StartRecord record;
    // If this start gets token 5 and stopPreview raises the counter to 6, the completion sees that
    // 5 is out of date and discards its result.
    record.token = ++m_startToken;
    record.requestedSize = m_previewSize;
    record.deviceId = m_currentDeviceId;
    record.recovery = recovery;
    record.watcher = new QFutureWatcher<bool>(this);
    record.timer.start();
    m_startWatcher = record.watcher;
    m_startDoomed = false;
    m_startShowedFrames = false;
    m_streamEndedDuringStart = false;

    m_previewStarting = true;
    emit previewStateChanged();
    if (recovery)
        qInfo() << "Preview recovery scheduled asynchronously:" << record.requestedSize;
    else
        qInfo() << "Preview start scheduled asynchronously:" << record.requestedSize;

    QFutureWatcher<bool>* watcher = record.watcher;
    // Connected before setFuture, so a run that finishes at once cannot be missed.
    connect(watcher, &QFutureWatcher<bool>::finished, this, [this, record] { onStartFinished(record); });
    // The worker gets copies and the service pointer, never this object, so it reads no member
    // from the pool thread. The destructor waits for it.
    CameraService* service = m_cameraService;
    const QSize size = record.requestedSize;
    watcher->setFuture(QtConcurrent::run(QThreadPool::globalInstance(), [service, size, recovery] {
        return recovery ? service->recoverEndedPreview() : service->startPreview(size.width(), size.height());
    }));
}

// Settles a start on this object's thread. A result whose token and camera still match leads to a
// running preview, a recovery, a retry at the previous size or an error; a result that no longer
// matches is undone.
void SharedCameraViewModel::onStartFinished(const StartRecord& record)
{
    const bool success = record.watcher->future().isResultReadyAt(0) && record.watcher->result();
    const qint64 elapsed = record.timer.elapsed();
    if (m_startWatcher == record.watcher)
        m_startWatcher = nullptr;
    // This runs inside the watcher's own finished signal, so its deletion has to wait for the
    // event loop.
    record.watcher->deleteLater();
    m_previewStarting = false;
    // Saved before the reset, since scheduleStart and the slots called below can change these
    // members.
    const bool showedFrames = m_startShowedFrames;
    const bool streamEnded = m_streamEndedDuringStart;
    m_startDoomed = false;
    m_startShowedFrames = false;
    m_streamEndedDuringStart = false;

    const bool deferred = m_refreshDeferred;
    m_refreshDeferred = false;
    if (deferred && m_cameraService) {
        const QList<DeviceInfo> fresh = m_cameraService->getDeviceList();
        if (record.deviceId == m_currentDeviceId) {
            if (positionOf(fresh, m_currentDeviceId) >= 0) {
                // Our list is not adopted here: the index stays one into the list we hold.
                const int position = positionOf(m_deviceList, m_currentDeviceId);
                if (position >= 0)
                    m_currentDeviceIndex = position;
            } else {
                // Clears m_currentDeviceId, so the match further down fails and the discard branch
                // stops the preview of the lost camera.
                disconnectCurrentDevice();
            }
        }
        // The held list still names what it named before the start, so this refresh can report the
        // additions and removals that were put off.
        QTimer::singleShot(0, this, &SharedCameraViewModel::refreshDevices);
    }

    if (record.token == m_startToken && record.deviceId == m_currentDeviceId) {
        qInfo() << (record.recovery ? "Preview recovery completed in" : "Preview start completed in") << elapsed
                << "ms; success:" << boolText(success) << "size:" << record.requestedSize;
        // Only a first start is recovered. If the stream also ends during the recovery, that
        // counts as a failure below, which keeps this from looping.
        if (success && streamEnded && !record.recovery) {
            qInfo() << "The preview ended during its start; recovering it";
            scheduleStart(true);
            return;
        }
        const bool recoveryFailed = record.recovery && (!success || streamEnded);
        if (recoveryFailed) {
            qWarning() << "Preview recovery failed";
            // Shown as a lost camera; reconnecting it starts it again.
            if (!m_currentDeviceId.isEmpty()) {
                const QString lostId = m_currentDeviceId;
                disconnectCurrentDevice();
                // Back already (a short unplug during the recovery): our list still names it,
                // so no refresh would announce it; the views take it up from here.
                if (m_cameraService && positionOf(m_cameraService->getDeviceList(), lostId) >= 0)
                    emit deviceListChanged();
                return;
            }
        }
        if (success && !recoveryFailed) {
            m_previewRunning = true;
            m_fallbackPreviewSize = kNoSize;
            bool newlyConnected = false;
            // m_connectedDeviceId limits currentDeviceConnected to the first successful start
            // after a camera is connected; restarts for a new size do not repeat it.
            if (!record.deviceId.isEmpty() && record.deviceId == m_currentDeviceId
                && record.deviceId != m_connectedDeviceId) {
                m_connectedDeviceId = record.deviceId;
                newlyConnected = true;
            }
            qInfo() << "Preview started";
            emit previewStateChanged();
            // Checked again because a slot of previewStateChanged may have stopped the preview or
            // lost the camera.
            if (newlyConnected && m_previewRunning && m_currentDeviceId == record.deviceId)
                emit currentDeviceConnected();
            return;
        }
        // If 1920x1080 was running and the switch to 1280x720 failed, the size goes back to
        // 1920x1080 and is started once more. The fallback is cleared first, so a second failure
        // ends in the error below rather than another retry.
        if (isValidSize(m_fallbackPreviewSize) && m_fallbackPreviewSize != record.requestedSize
            && m_currentDeviceIndex >= 0) {
            m_previewSize = m_fallbackPreviewSize;
            m_fallbackPreviewSize = kNoSize;
            emit previewSizeChanged();
            emit previewStateChanged();
            qWarning() << "Preview resolution switch failed; retrying previous size:" << m_previewSize;
            QTimer::singleShot(0, this, &SharedCameraViewModel::startPreview);
            return;
        }
        setError(QStringLiteral("Failed to start preview"));
        emit previewStateChanged();
        return;
    }

    qWarning() << "Discarding cancelled preview start result after" << elapsed << "ms; success:" << boolText(success);
    // The worker did start the camera although nobody wants it any more, so it is stopped here,
    // where the service is free again.
    if (success && m_cameraService)
        m_cameraService->stopPreview();
    // stopPreview leaves the picture alone during a start, so frames shown before the cancellation
    // are cleared now.
    if (showedFrames)
        clearLiveFrame();
    emit previewStateChanged();
    refreshDevices();
    // Sent even if the list is the same, because requests made during the start had no effect and
    // listeners may want to select or start again.
    emit deviceListChanged();
}

void SharedCameraViewModel::clearLiveFrame()
{
    {
        QMutexLocker lock(&m_frameMutex);
        m_latestFrame = QImage();
    }
    // Forgetting the size makes the next frame announce its scale again, even if its size is
    // unchanged.
    m_lastFrameSize = kNoSize;
    emit virtualScaleChanged(kNoSize, kNoSize);
    emit frameReceived(QImage());
}

// During a start the worker is using the service, so this only marks the start as unwanted and
// leaves the stop to onStartFinished; m_previewStarting stays true until then. Otherwise it stops
// at once and blanks the picture.
void SharedCameraViewModel::stopPreview()
{
    // Raised even when nothing is running, because a delayed restart may still be waiting for its
    // timer.
    ++m_previewGeneration;
    m_fallbackPreviewSize = kNoSize;
    if (m_previewStarting) {
        ++m_startToken;
        m_startDoomed = true;
        m_previewRunning = false;
        emit previewStateChanged();
        return;
    }
    if (!m_previewRunning)
        return;
    if (m_cameraService)
        m_cameraService->stopPreview();
    m_previewRunning = false;
    clearLiveFrame();
    emit previewStateChanged();
}

void SharedCameraViewModel::setPreviewSize(const QSize& size)
{
    if (m_previewStarting)
        return;
    if (size.width() < 0 || size.height() < 0 || size == m_previewSize)
        return;
    const QSize oldSize = m_previewSize;
    m_previewSize = size;
    emit previewSizeChanged();

    if (m_previewRunning) {
        if (!m_cameraService)
            return;
        // Calls the service directly, because this object's stopPreview would drop the fallback
        // size and blank the picture during the switch.
        m_cameraService->stopPreview();
        m_fallbackPreviewSize = oldSize;
        scheduleDelayedRestart(size);
    } else if (isValidSize(m_fallbackPreviewSize) && m_cameraService) {
        // A further size arrived before the restart. The fallback stays the last size that ran:
        // going from 1920x1080 to 1280x720 and at once to 640x480 starts only 640x480 and keeps
        // 1920x1080 to return to.
        scheduleDelayedRestart(size);
    } else if (m_cameraService && m_currentDeviceIndex >= 0 && !errorMessage().isEmpty()) {
        // With nothing running, a new size starts the preview only while an error is standing, so
        // a preview stopped on purpose stays off.
        startPreview();
    }
}

void SharedCameraViewModel::scheduleDelayedRestart(const QSize& size)
{
    m_previewRunning = false;
    emit previewStateChanged();
    // Each call outdates the earlier timers: two changes 200 ms apart give one start, 700 ms after
    // the first.
    const quint64 generation = ++m_previewGeneration;
    QTimer::singleShot(kRestartDelayMs, this, [this, generation, size] {
        if (m_previewGeneration == generation && m_previewSize == size && m_cameraService && m_currentDeviceIndex >= 0)
            startPreview();
    });
}

// ---- Frames ----

void SharedCameraViewModel::onFrameReceived(const QImage& frame)
{
    // Frames can be handled before the start's completion is, so they are shown already, unless
    // the start was cancelled.
    const bool liveStart = m_previewStarting && !m_startDoomed;
    if (!m_previewRunning && !liveStart)
        return;
    // Frames queued before a rotation change still have the old rotation and would flash up turned
    // the wrong way.
    if (!frame.isNull() && imageFrameRotation(frame) != m_frameRotation)
        return;
    bool paused = false;
    {
        QMutexLocker lock(&m_frameMutex);
        // Stored while paused as well, so resumeFrames can jump straight to the newest picture.
        m_latestFrame = frame;
        paused = m_framesPaused;
    }
    if (m_previewStarting)
        m_startShowedFrames = true;
    if (!frame.isNull() && frame.size() != m_lastFrameSize) {
        m_lastFrameSize = frame.size();
        emit virtualScaleChanged(m_previewSize, frame.size());
    }
    if (!paused)
        emit frameReceived(frame);
}

QImage SharedCameraViewModel::currentFrame() const
{
    QMutexLocker lock(&m_frameMutex);
    // If the pause came before any frame, the frozen picture is null and the latest frame is
    // returned instead.
    return m_framesPaused && !m_frozenFrame.isNull() ? m_frozenFrame : m_latestFrame;
}

QImage SharedCameraViewModel::currentFrameSafe() const
{
    return currentFrame();
}

QImage SharedCameraViewModel::captureFrame()
{
    return currentFrame();
}

void SharedCameraViewModel::pauseFrames()
{
    // Only this (the GUI) thread writes the frame state, so the deep copy can be taken outside
    // the lock: the recorder thread waits for handle copies only.
    QImage live;
    {
        QMutexLocker lock(&m_frameMutex);
        if (m_framesPaused)
            return;
        live = m_latestFrame;
    }
    // The deep copy gives the frozen picture its own pixels, independent of the buffer shared with
    // the live frame.
    const QImage frozen = live.copy();
    QMutexLocker lock(&m_frameMutex);
    // Picture and flag change under one lock, so a reader on another thread never sees the pause
    // without its picture.
    m_frozenFrame = frozen;
    m_framesPaused = true;
}

void SharedCameraViewModel::resumeFrames()
{
    QImage latest;
    {
        QMutexLocker lock(&m_frameMutex);
        if (!m_framesPaused)
            return;
        m_framesPaused = false;
        m_frozenFrame = QImage();
        latest = m_latestFrame;
    }
    // Shows the newest frame at once instead of waiting for the next; there is none if the preview
    // was cleared during the pause.
    if (!latest.isNull())
        emit frameReceived(latest);
}

void SharedCameraViewModel::setHorizontalMirror(bool mirror)
{
    if (mirror == m_horizontalMirror)
        return;
    // Kept even without an open camera; applyDeviceSettings passes it on at the next switch.
    m_horizontalMirror = mirror;
    if (m_cameraService && m_cameraService->currentDevice())
        qxsdk_set_flip(m_cameraService->currentDevice(), mirror ? 1 : 0);
    emit horizontalMirrorChanged();
}

bool SharedCameraViewModel::setFrameRotation(double degrees)
{
    if (!std::isfinite(degrees))
        return false;
    // The remainder keeps the number small enough for int. 100 gives 1 quarter and so 90; 350
    // gives 4 quarters, 360, and so 0; -90 gives -1 quarter, and the correction below makes it
    // 270. Halves round away from zero, so 45 becomes 90.
    const double quarters = std::round(std::fmod(degrees, 360.0) / 90.0);
    int rotation = int(quarters) * 90 % 360;
    if (rotation < 0)
        rotation += 360;
    if (rotation == m_frameRotation)
        return true;
    // Refused during a start because the worker is using the service then.
    if (!m_cameraService || !m_cameraService->currentDevice() || m_previewStarting)
        return false;

    QImage live;
    {
        QMutexLocker lock(&m_frameMutex);
        // A frozen picture is never turned, so the change is refused until frames resume.
        if (m_framesPaused)
            return false;
        live = m_latestFrame;
    }
    // Turned outside the lock, like the freeze copy.
    const QImage rotated = rotateFrameTo(live, rotation);
    // The held frame is turned before the service is asked, so a failure at either step leaves
    // picture, service and m_frameRotation as they were.
    if (!live.isNull() && rotated.isNull())
        return false;
    if (!m_cameraService->setFrameRotation(rotation))
        return false;
    {
        QMutexLocker lock(&m_frameMutex);
        m_latestFrame = rotated;
    }
    m_frameRotation = rotation;
    emit frameRotationChanged();
    // Shows the held frame in its new position at once. Its size is recorded first, so the next
    // frame of that size does not announce the scale again.
    if (!rotated.isNull()) {
        m_lastFrameSize = rotated.size();
        emit virtualScaleChanged(m_previewSize, rotated.size());
        emit frameReceived(rotated);
    }
    return true;
}
