/*
 * Runs cameras through the QXSDK library: it lists them, opens one, previews it and passes its
 * frames on as QImages. A caller opens a device, starts the preview and receives frameReceived;
 * the SDK delivers each picture to frameCallback(), and processFrame() copies or turns it and
 * limits the rate. m_frameMutex guards the cached list, the last frame and the preview state
 * shared with that callback. SDK calls that stop or close a camera are made with the lock
 * released, since a frame callback may be waiting for it. Indexes passed to openDevice() are
 * positions in the cached list, while DeviceInfo::index is the SDK's own.
 */
#include "services/CameraService.h"

#include "utils/FrameRotation.h"

#include <QDebug>
#include <QMutexLocker>
#include <QThread>

#include <cstring>

namespace {

// Asked for one at a time and combined into DeviceInfo::capabilities: a camera that reports 1 and
// 4 gets 5.
constexpr int kCapabilityBits[] = {1, 2, 4, 8, 16};
constexpr int kSkippedTransport = 2;

QString sdkText(const char* text)
{
    return text ? QString::fromUtf8(text) : QString();
}

// The identity of the camera behind a handle fetched with SDK index `sdkIndex`, as the
// enumeration names it.
QString identityOf(qxsdk_device_handle handle, int sdkIndex)
{
    // A camera without an SDK id is named after its place, for example "device_2" at SDK index 2,
    // so that identity changes when the place does.
    const char* id = qxsdk_device_get_id(handle);
    return id ? QString::fromUtf8(id) : QStringLiteral("device_%1").arg(sdkIndex);
}

// Any other pixel size, such as 2 bytes, gives Format_Invalid, on which processFrame() drops the
// frame.
QImage::Format formatForBytesPerPixel(int bytesPerPixel)
{
    switch (bytesPerPixel) {
    case 1: return QImage::Format_Grayscale8;
    case 3: return QImage::Format_RGB888;
    case 4: return QImage::Format_RGB32;
    default: return QImage::Format_Invalid;
    }
}

// Frame-seam diagnostics, switched on by ZORVI_SEAM_DIAG (set, not empty, not starting with '0').
namespace FrameSeamDiag {

bool enabled()
{
    // Read once per process: changing the variable later has no effect until a restart.
    static const bool on = [] {
        const QByteArray value = qgetenv("ZORVI_SEAM_DIAG");
        return !value.isEmpty() && value.at(0) != '0';
    }();
    return on;
}

// -1 stands for no report yet, so the first frame examined is reported without waiting.
std::atomic<qint64> lastReportMs{-1};

// Brightness step at column width/4 - 1 against its two neighbours.
double seamScore(const QImage& slot, int* seamColumn)
{
    // Shares the slot's pixels; a conversion makes a new image and leaves the slot as it is. The
    // sums below step 4 bytes per pixel, so 24-bit and grey frames must be converted first.
    QImage image = slot;
    if (image.format() != QImage::Format_RGB32 && image.format() != QImage::Format_ARGB32
        && image.format() != QImage::Format_ARGB32_Premultiplied)
        image = image.convertToFormat(QImage::Format_RGB32);
    const int w = image.width();
    const int h = image.height();
    if (w <= 7 || h <= 7) {
        *seamColumn = -1;
        return 0.0;
    }
    // A width of 1920 gives column 479, compared with columns 478 and 480.
    const int c = w / 4 - 1;
    *seamColumn = c;
    // Samples the middle half of the rows: a height of 1080 gives rows 270 up to 810, a range of
    // 540, a step of 2 and so 270 samples.
    const int rowBegin = h / 4;
    const int rowEnd = 3 * h / 4;
    const int range = rowEnd - rowBegin;
    // A range below 200 would make the step 0 and the loop endless, so such pictures score 0.
    if (w <= 11 || w - 2 < w / 4 || range < 200)
        return 0.0;
    const int step = range / 200;
    double sums[3] = {0, 0, 0};
    int rows = 0;
    for (int y = rowBegin; y < rowEnd; y += step) {
        const uchar* line = image.constScanLine(y);
        for (int k = 0; k < 3; ++k) {
            const uchar* px = line + (c - 1 + k) * 4;
            sums[k] += px[0] + px[1] + px[2];
        }
        ++rows;
    }
    double means[3];
    for (int k = 0; k < 3; ++k)
        means[k] = sums[k] / (3.0 * rows);
    // Positive when the column is brighter than its neighbours: means of 100, 130 and 102 give 130
    // - 101 = 29.
    return means[1] - (means[0] + means[2]) / 2.0;
}

} // namespace FrameSeamDiag

} // namespace

CameraService::CameraService(QObject* parent)
    : QObject(parent)
{
    // Lets DeviceInfo travel as an argument through queued signal connections.
    qRegisterMetaType<DeviceInfo>("DeviceInfo");
    // Set before qxsdk_initialize(), so that messages logged while the SDK starts are bridged too.
    qxsdk_set_log_callback(&CameraService::qxsdkLogBridge, nullptr);
    if (qxsdk_initialize() != QXSDK_OK)
        qCritical() << "Failed to initialize QXSDK";
    qxsdk_set_stream_listener(&CameraService::streamCallback, this);
    // The clock stays invalid until previewStarted() restarts it or processFrame() starts it.
    m_frameClock.invalidate();
}

CameraService::~CameraService()
{
    // The listener holds a raw pointer to this object, so it is removed first; the cameras are
    // closed next, while the SDK is still initialized.
    qxsdk_set_stream_listener(nullptr, nullptr);
    closeDevice();
    qxsdk_uninitialize();
}

void CameraService::qxsdkLogBridge(qxsdk_log_level level, const char* module, const char* message, void*)
{
    // SDK text is data, never a format string; either pointer may be null.
    const QString line = QStringLiteral("[QXSDK/%1] %2").arg(sdkText(module), sdkText(message));
    switch (level) {
    case QXSDK_LOG_INFO: qInfo().noquote() << line; break;
    case QXSDK_LOG_WARNING: qWarning().noquote() << line; break;
    case QXSDK_LOG_ERROR:
    case QXSDK_LOG_FATAL: qCritical().noquote() << line; break;
    default: qDebug().noquote() << line; break;
    }
}

// The caller holds m_frameMutex. The rotation, the preview size and the cached list are left
// alone, because a recovery needs them after this reset.
void CameraService::resetOpenStateLocked()
{
    m_device.store(nullptr);
    m_currentIndex.store(-1);
    endPreviewLocked();
}

bool CameraService::isCurrentDevice(qxsdk_device_handle device) const
{
    return device && device == m_device.load();
}

// Takes a position in the cached list, not an SDK index; -1 or a position past the end gives found
// = false. The entry is returned by value, as the list may be replaced once the lock is released.
DeviceInfo CameraService::cachedEntry(int position, bool* found) const
{
    QMutexLocker lock(&m_frameMutex);
    *found = position >= 0 && position < m_devices.size();
    return *found ? m_devices.at(position) : DeviceInfo();
}

// Tells whether the SDK index still leads to the camera seen at the last enumeration, by building
// the identity the same way again. A null handle does not match.
bool CameraService::handleMatches(qxsdk_device_handle handle, const DeviceInfo& entry) const
{
    return handle && identityOf(handle, entry.index) == entry.id;
}

// Enumerates anew, replaces the cached list and moves the open camera's position along with it.
// Positions and SDK indexes drift apart when an entry is skipped: with a skipped camera at SDK
// index 0, the next one has position 0 and index 1.
QList<DeviceInfo> CameraService::getDeviceList()
{
    // The identity of the open camera, to find it again in the new list.
    const int position = m_currentIndex.load();
    QString identity;
    {
        bool found = false;
        const DeviceInfo entry = cachedEntry(position, &found);
        // The cached identity comes first; the open handle is asked only when the cache has none.
        if (found && !entry.id.isEmpty()) {
            identity = entry.id;
        } else if (qxsdk_device_handle open = m_device.load()) {
            identity = sdkText(qxsdk_device_get_id(open));
        }
    }

    // The SDK's list, without network cameras.
    QList<DeviceInfo> list;
    const int count = qxsdk_get_device_count();
    for (int i = 0; i < count; ++i) {
        qxsdk_device_handle handle = qxsdk_get_device(i);
        if (!handle)
            continue;
        const int transport = qxsdk_device_get_transport(handle);
        if (transport == kSkippedTransport)
            continue;
        DeviceInfo info;
        info.index = i;
        info.transport = transport;
        info.type = 0;
        for (int bit : kCapabilityBits) {
            if (qxsdk_device_has_capability(handle, unsigned(bit)) != 0)
                info.capabilities |= unsigned(bit);
        }
        const char* name = qxsdk_device_get_name(handle);
        // Unnamed cameras are numbered from 1, so SDK index 0 is shown with the number 1.
        info.name = name ? QString::fromUtf8(name) : tr("设备 %1").arg(i + 1);
        info.id = identityOf(handle, i);
        const int resolutionCount = qxsdk_device_get_resolution_count(handle);
        for (int k = 0; k < resolutionCount; ++k) {
            int width = 0;
            int height = 0;
            // A resolution that cannot be read is left out, so the list can be shorter than the
            // SDK's count.
            if (qxsdk_device_get_resolution(handle, k, &width, &height) == QXSDK_OK)
                info.resolutions.append(QSize(width, height));
        }
        list.append(info);
    }

    // Replace the cached list and follow the open camera into it. The handle is
    // fetched again by the new SDK index and checked against the identity.
    int found = -1;
    // With no identity the loop does not run, and found stays -1.
    for (int j = 0; j < list.size() && !identity.isEmpty(); ++j) {
        if (list.at(j).id == identity) {
            found = j;
            break;
        }
    }
    qxsdk_device_handle refetched = found >= 0 ? qxsdk_get_device(list.at(found).index) : nullptr;
    // The SDK's list may have moved since the loop above. The refetched handle is then discarded,
    // and the one already open stays in use.
    if (found >= 0 && !handleMatches(refetched, list.at(found)))
        refetched = nullptr;

    qxsdk_device_handle lost = nullptr;
    {
        QMutexLocker lock(&m_frameMutex);
        m_devices = list;
        qxsdk_device_handle open = m_device.load();
        // With a known position there are two outcomes: the camera is still listed, so its
        // position follows and its handle is renewed if the refetch matched, or it is gone and the
        // open state is reset. The handle to close is carried out in lost, because the SDK is
        // called after the lock is released.
        if (m_currentIndex.load() >= 0) {
            if (found >= 0 && (refetched || open)) {
                m_currentIndex.store(found);
                if (refetched)
                    m_device.store(refetched);
            } else {
                lost = open;
                resetOpenStateLocked();
            }
        } else if (open && !identity.isEmpty() && found < 0) {
            // A handle without a position counts as lost only if its identity was known and is
            // missing from the new list.
            lost = open;
            resetOpenStateLocked();
        }
    }
    // A camera that left the list is stopped and closed, not only forgotten.
    if (lost) {
        qxsdk_stop_preview(lost);
        qxsdk_close_device(lost);
    }
    return list;
}

// Opens the camera at a position in the cached list, closing the one that is open. The checks
// before the closing step leave an open camera running when they fail; a failure after it leaves
// no camera open. Each failure emits deviceError and returns false.
bool CameraService::openDevice(int index, bool skipRefresh)
{
    qInfo() << "Opening device attempt:" << index << "current device:" << m_currentIndex.load()
            << "skipRefresh:" << (skipRefresh ? "true" : "false");
    if (!skipRefresh)
        getDeviceList();

    bool found = false;
    const DeviceInfo entry = cachedEntry(index, &found);
    if (!found) {
        emit deviceError(QStringLiteral("Device index out of range"));
        return false;
    }

    // The SDK's list may have moved since the enumeration: never open another camera.
    auto listChanged = [&] {
        qWarning() << "Device at index" << index << "is no longer" << entry.id;
        emit deviceError(QStringLiteral("Device list changed"));
        return false;
    };
    qxsdk_device_handle handle = qxsdk_get_device(entry.index);
    if (!handle) {
        qWarning() << "Failed to get device handle for index:" << index;
        emit deviceError(QStringLiteral("Failed to get device handle"));
        return false;
    }
    if (!handleMatches(handle, entry))
        return listChanged();

    if (m_previewing.load() || m_device.load()) {
        {
            QMutexLocker lock(&m_frameMutex);
            // Cleared before the SDK closes anything, so that frames arriving meanwhile are
            // dropped by processFrame().
            m_previewing.store(false);
            m_device.store(nullptr);
            m_currentIndex.store(-1);
        }
        qxsdk_close_all_devices();
        // The earlier handle was fetched before everything was closed, so it is fetched and
        // checked again.
        handle = qxsdk_get_device(entry.index);
        if (!handle) {
            emit deviceError(QStringLiteral("Failed to get device handle after closing previous device"));
            return false;
        }
        if (!handleMatches(handle, entry))
            return listChanged();
    }

    int result = qxsdk_open_device(handle);
    // This one code earns a single close and second open; the second result is final.
    if (result == QXSDK_ERR_OPEN_RETRY) {
        qxsdk_close_device(handle);
        result = qxsdk_open_device(handle);
    }
    if (result == QXSDK_OK) {
        {
            QMutexLocker lock(&m_frameMutex);
            // Stores the position in the cached list, not entry.index. Position and handle are set
            // under one lock, and only after the SDK has opened the camera.
            m_currentIndex.store(index);
            m_device.store(handle);
        }
        qInfo() << "Device opened successfully:" << index << (entry.type == 1 ? "(WiFi)" : "(USB)");
        return true;
    }
    qWarning() << "Failed to open device, error code:" << result;
    emit deviceError(QStringLiteral("Failed to open device"));
    return false;
}

// Does nothing when neither a position nor a handle is set. The preview flag falls before the SDK
// call and the handle is forgotten after it, so frames are refused throughout.
void CameraService::closeDevice()
{
    if (m_currentIndex.load() < 0 && !m_device.load())
        return;
    {
        QMutexLocker lock(&m_frameMutex);
        m_previewing.store(false);
    }
    qxsdk_close_all_devices();
    {
        QMutexLocker lock(&m_frameMutex);
        m_device.store(nullptr);
        m_currentIndex.store(-1);
    }
    qInfo() << "Device closed";
}

// With close = false the service only forgets the camera and does not call the SDK. With nothing
// open, both values do the same reset.
void CameraService::releaseCurrentDevice(bool close)
{
    qxsdk_device_handle open = m_device.load();
    if (close && open) {
        releaseDevice(open);
        return;
    }
    QMutexLocker lock(&m_frameMutex);
    resetOpenStateLocked();
}

// Accepts a handle that is not the current one: it is stopped and closed, and the service's own
// state stays as it is.
void CameraService::releaseDevice(qxsdk_device_handle device)
{
    if (!device)
        return;
    {
        QMutexLocker lock(&m_frameMutex);
        if (device == m_device.load())
            m_previewing.store(false);
    }
    qxsdk_stop_preview(device);
    qxsdk_close_device(device);
    QMutexLocker lock(&m_frameMutex);
    // Compared again, because the lock was released during the SDK calls and another camera may
    // have become current.
    if (device == m_device.load())
        resetOpenStateLocked();
}

// Unlike closeDevice(), this resets the state first, drops the last frame and calls the SDK even
// if the service has nothing open.
void CameraService::forceReleaseAllDevices()
{
    {
        QMutexLocker lock(&m_frameMutex);
        resetOpenStateLocked();
    }
    qxsdk_close_all_devices();
    qWarning() << "All camera devices force-released";
}

// Needs a camera opened by openDevice(). A preview that already runs returns true and keeps its
// size, so a caller who wants another size has to stop it first.
bool CameraService::startPreview(int width, int height)
{
    QElapsedTimer stopwatch;
    stopwatch.start();
    qInfo() << "Starting QXSDK preview on worker thread" << QThread::currentThreadId() << "at" << width
            << "x" << height;

    if (m_currentIndex.load() < 0 || !m_device.load()) {
        emit deviceError(QStringLiteral("No device opened"));
        return false;
    }
    if (m_previewing.load())
        return true;

    int rotation = 0;
    {
        // Only copied out here, because setFrameRotation() takes the same lock itself.
        QMutexLocker lock(&m_frameMutex);
        rotation = m_rotation;
    }
    if (!setFrameRotation(rotation)) {
        emit deviceError(QStringLiteral("Failed to configure frame rotation"));
        return false;
    }

    int rc = qxsdk_start_preview(m_device.load(), width, height, &CameraService::frameCallback, this);
    qInfo() << "qxsdk_start_preview returned after" << stopwatch.elapsed() << "ms with code" << rc;

    // Only these two codes lead to a recovery. recoverPreview() emits its own deviceError, so a
    // failure just returns here.
    if (rc == QXSDK_ERR_BUSY || rc == QXSDK_ERR_STREAM) {
        qWarning() << "Start preview failed with error:" << rc << ", attempting one immediate device recovery";
        if (!recoverPreview(width, height, rotation, false))
            return false;
    } else if (rc != QXSDK_OK) {
        qCritical() << "Failed to start preview, error code:" << rc;
        emit deviceError(QStringLiteral("Failed to start preview"));
        return false;
    }

    // Frames the SDK delivers before this call sets m_previewing are dropped by processFrame().
    previewStarted(width, height);
    return true;
}

void CameraService::previewStarted(int width, int height)
{
    {
        QMutexLocker lock(&m_frameMutex);
        m_previewing.store(true);
        // Remembered so that recoverEndedPreview() can restart with the same size.
        m_previewSize = QSize(width, height);
        m_frameClock.restart();
        m_lastEmission = -1000;
    }
    qInfo() << "Preview started:" << width << "x" << height;
}

void CameraService::streamCallback(qxsdk_device_handle device, qxsdk_error_code code, void* user)
{
    auto* self = static_cast<CameraService*>(user);
    // Queued, so the state change and the signals run in the service's thread and not inside the
    // SDK's callback. Qt discards the call if the service is destroyed before it is delivered.
    QMetaObject::invokeMethod(self, [self, device, code] { self->onStreamEnded(device, code); }, Qt::QueuedConnection);
}

// The SDK ended the preview by itself (broken or stalled stream, camera unplugged): the
// service stops counting it as running and says so. Whether and when to recover is the
// owner's decision, made alongside its own starts and switches.
void CameraService::onStreamEnded(qxsdk_device_handle device, int code)
{
    // A late notice about a camera that has since been closed or replaced is ignored.
    if (!isCurrentDevice(device))
        return;
    {
        QMutexLocker lock(&m_frameMutex);
        // The preview was already stopped by the service, so there is no unexpected end to report.
        if (!m_previewing.load())
            return;
        // Clears the preview state but keeps the handle and the position, from which a recovery
        // finds the camera.
        endPreviewLocked();
    }
    if (code == QXSDK_ERR_DEVICE_GONE)
        qInfo() << "Preview stream ended: the camera was unplugged";
    else
        qWarning() << "Preview stream ended with error:" << code;
    // Emitted with the lock released and the preview already marked as ended, so a directly
    // connected slot may call recoverEndedPreview().
    emit previewStreamEnded(code);
    emit deviceError(QStringLiteral("Preview stream ended"));
}

bool CameraService::recoverEndedPreview()
{
    QSize size;
    int rotation = 0;
    {
        QMutexLocker lock(&m_frameMutex);
        // Another start got there first, so there is nothing left to recover.
        if (m_previewing.load())
            return true;
        size = m_previewSize;
        rotation = m_rotation;
    }
    if (size.isEmpty()) { // no preview ever ran
        emit deviceError(QStringLiteral("Failed to start preview"));
        return false;
    }
    qInfo() << "Recovering the preview that ended, at" << size.width() << "x" << size.height();
    if (!recoverPreview(size.width(), size.height(), rotation, true))
        return false;
    previewStarted(size.width(), size.height());
    return true;
}

// The one recovery: close every camera, reopen the same one (never another that took its
// place in the SDK's list) and start its preview again.
bool CameraService::recoverPreview(int width, int height, int rotation, bool afterStreamEnd)
{
    // Read before forceReleaseAllDevices() resets it to -1. If it is already -1, no entry is found
    // and the recovery fails below.
    const int saved = m_currentIndex.load();
    bool found = false;
    const DeviceInfo entry = cachedEntry(saved, &found);
    forceReleaseAllDevices();
    qxsdk_device_handle handle = found ? qxsdk_get_device(entry.index) : nullptr;
    // The SDK's list may have moved since the enumeration: never reopen another camera.
    if (!handle || !handleMatches(handle, entry)) {
        // After a stream that ended, a camera that is no longer there was unplugged: expected.
        if (afterStreamEnd)
            qInfo() << "The camera left before its preview could be recovered, device index:" << saved;
        else
            qCritical() << "Failed to get device handle during recovery, device index:" << saved;
        emit deviceError(QStringLiteral("Failed to start preview"));
        return false;
    }
    const int openResult = qxsdk_open_device(handle);
    if (openResult != QXSDK_OK) {
        // The distinction changes only the log level; deviceError is emitted either way.
        if (afterStreamEnd && openResult == QXSDK_ERR_DEVICE_GONE)
            qInfo() << "The camera left before its preview could be recovered, device index:" << saved;
        else
            qCritical() << "Failed to open device during recovery, error:" << openResult;
        emit deviceError(QStringLiteral("Failed to start preview"));
        return false;
    }
    {
        // Must come before setFrameRotation(), which reads m_device and fails when it is null.
        QMutexLocker lock(&m_frameMutex);
        m_currentIndex.store(saved);
        m_device.store(handle);
    }
    qInfo() << "Device reopened successfully during recovery";
    if (!setFrameRotation(rotation)) {
        emit deviceError(QStringLiteral("Failed to configure frame rotation"));
        return false;
    }
    const int rc = qxsdk_start_preview(handle, width, height, &CameraService::frameCallback, this);
    // There is no further attempt. The camera stays open without a preview, so startPreview() can
    // be called again.
    if (rc != QXSDK_OK) {
        qCritical() << "Retry start preview failed with error:" << rc;
        qCritical() << "Failed to start preview, error code:" << rc;
        emit deviceError(QStringLiteral("Failed to start preview"));
        return false;
    }
    qInfo() << "Preview started successfully after recovery";
    return true;
}

// Under the frame lock: the preview no longer runs, its last frame is dropped and the next
// frame is handed on at once.
void CameraService::endPreviewLocked()
{
    m_previewing.store(false);
    m_lastFrame = QImage();
    m_lastEmission = -1000;
}

// The camera stays open, so startPreview() may follow without another openDevice(). The state is
// cleared before the SDK call, which makes processFrame() drop frames still on their way.
void CameraService::stopPreview()
{
    qxsdk_device_handle handle = nullptr;
    {
        QMutexLocker lock(&m_frameMutex);
        if (!m_previewing.load())
            return;
        endPreviewLocked();
        handle = m_device.load();
    }
    if (handle)
        qxsdk_stop_preview(handle);
    qInfo() << "Preview stopped";
}

// Sets the turn for coming frames and also turns the kept one, so that captureFrame() matches at
// once. Fails without an open camera or when the normalized angle is not a multiple of 90.
bool CameraService::setFrameRotation(int degrees)
{
    QMutexLocker lock(&m_frameMutex);
    qxsdk_device_handle handle = m_device.load();
    if (!handle)
        return false;
    const int normalized = normalizeFrameRotation(degrees);
    if (normalized % 90 != 0)
        return false;
    // The SDK's setting is touched only while no preview runs; during a preview just the software
    // turn changes.
    if (!m_previewing.load()) {
        // The SDK's own rotation stays 0: every turn happens in software.
        const int rc = qxsdk_set_rotation(handle, 0);
        if (rc != QXSDK_OK) {
            qWarning() << "Failed to reset native frame rotation:" << rc;
            return false;
        }
    }
    const QImage turned = rotateFrameTo(m_lastFrame, normalized);
    // Without a kept frame there is nothing to turn and the angle is simply stored. If turning a
    // kept frame fails, both the frame and the old angle stay.
    if (m_lastFrame.isNull() || !turned.isNull()) {
        m_lastFrame = turned;
        m_rotation = normalized;
        m_lastEmission = -1000;
        return true;
    }
    return false;
}

QImage CameraService::captureFrame() const
{
    QMutexLocker lock(&m_frameMutex);
    // A deep copy: a shared one would keep a ring buffer occupied and force processFrame() to
    // allocate a new one. Null when no frame is kept.
    return m_lastFrame.copy();
}

void CameraService::frameCallback(qxsdk_image* image, void* user)
{
    // Process-wide: the last size seen and the number of callbacks, for the size-change log.
    static std::atomic<quint64> lastSeen{(quint64(quint32(-1)) << 32) | quint32(-1)};
    static std::atomic<quint64> counter{0};

    const int width = image ? image->width : 0;
    const int height = image ? image->height : 0;
    // Width and height share one 64-bit value, so a single atomic read compares both: 1920x1080
    // becomes 1920 in the upper half and 1080 in the lower.
    const quint64 packedSize = (quint64(quint32(width)) << 32) | quint32(height);
    if (lastSeen.load(std::memory_order_relaxed) != packedSize) {
        qDebug() << "[CameraService] frameCallback: size=" << QSize(width, height)
                 << "count=" << counter.load(std::memory_order_relaxed);
        lastSeen.store(packedSize, std::memory_order_relaxed);
    }
    counter.fetch_add(1, std::memory_order_relaxed);
    // A missing image is still logged as 0x0 and counted before it is dropped here.
    if (!image || !user || !image->data)
        return;
    static_cast<CameraService*>(user)->processFrame(*image);
}

// Turns one SDK picture into m_lastFrame and, if enough time has passed, hands it on. The SDK's
// bytes are read only during this call; what remains is a copy in one of two rings of three
// images, one for upright and one for turned frames.
void CameraService::processFrame(const qxsdk_image& frame)
{
    QImage handOn;
    {
        QMutexLocker lock(&m_frameMutex);
        const QImage::Format format = formatForBytesPerPixel(frame.bytes_per_pixel);
        if (!m_previewing.load() || !m_device.load() || format == QImage::Format_Invalid)
            return;

        const qint64 packedRow = qint64(frame.width) * frame.bytes_per_pixel;
        // A stride of 0 or less is taken to mean rows without padding.
        const qint64 stride = frame.stride > 0 ? qint64(frame.stride) : packedRow;
        // The last row needs no padding: 1280x720 at 3 bytes with stride 4096 needs 4096 * 719 +
        // 3840 = 2948864 bytes. The 64-bit arithmetic keeps large sizes from overflowing.
        const qint64 needed = stride * qMax(frame.height - 1, 0) + packedRow;

        // An upright frame is copied into the ring; a turned one is turned straight from the
        // SDK's bytes into the turned ring, without a copy first (unless the seam diagnostics,
        // which look at the copy, are on).
        QImage* slot = nullptr;
        if (m_rotation == 0 || FrameSeamDiag::enabled()) {
            if (m_frameRing.size() != 3)
                m_frameRing.resize(3);
            slot = &m_frameRing[m_ringPosition];
            m_ringPosition = (m_ringPosition + 1) % 3;
            // Reuse the slot unless its size or format differ or a consumer still holds its pixels.
            if (slot->width() != frame.width || slot->height() != frame.height || slot->format() != format
                || !slot->isDetached())
                *slot = QImage(frame.width, frame.height, format);
        } else if (!m_frameRing.isEmpty()) {
            m_frameRing.clear(); // turning: give the copy buffers back once
        }

        // Checked before any pixel is read. It comes after the slot is prepared because a failed
        // allocation, seen as a null slot, is one of the cases; a reported size of 0 skips the
        // size test.
        if (frame.width <= 0 || frame.height <= 0 || (slot && slot->isNull()) || stride < packedRow
            || (frame.size > 0 && qint64(frame.size) < needed)) {
            qWarning() << "Invalid preview frame layout:" << frame.width << "x" << frame.height << "stride"
                       << stride << "size" << frame.size;
            return;
        }

        if (slot) {
            uchar* dst = slot->bits();
            const qsizetype dstStride = slot->bytesPerLine();
            // One block copy works only if neither side pads its rows. QImage aligns rows to 4
            // bytes, so a width of 1281 at 3 bytes has 3843 packed bytes but 3844 in the image and
            // is copied row by row.
            if (stride == packedRow && dstStride == packedRow) {
                std::memcpy(dst, frame.data, size_t(packedRow) * size_t(frame.height));
            } else {
                for (int row = 0; row < frame.height; ++row)
                    std::memcpy(dst + row * dstStride, frame.data + row * stride, size_t(packedRow));
            }
            setImageFrameRotation(*slot, 0);
        }

        if (m_rotation == 0) {
            m_lastFrame = *slot; // shares the slot's pixels
            if (!m_turnedRing.isEmpty())
                m_turnedRing.clear(); // back upright: give the turned buffers back once
        } else {
            if (m_turnedRing.size() != 3)
                m_turnedRing.resize(3);
            QImage& turned = m_turnedRing[m_turnedPosition];
            m_turnedPosition = (m_turnedPosition + 1) % 3;
            // If turning fails, m_lastFrame keeps the previous picture and nothing is emitted.
            if (!rotatePixelsInto(frame.data, frame.width, frame.height, stride, format, m_rotation, turned))
                return;
            m_lastFrame = turned;
        }

        if (!m_frameClock.isValid()) {
            m_frameClock.start();
            m_lastEmission = -1000;
        }
        const qint64 now = m_frameClock.elapsed();

        // slot is set here even for a turned frame, because the same switch made the copy above.
        if (FrameSeamDiag::enabled()) {
            const qint64 last = FrameSeamDiag::lastReportMs.load();
            if (last < 0 || now - last >= 3000) {
                FrameSeamDiag::lastReportMs.store(now);
                int seamColumn = -1;
                const double score = FrameSeamDiag::seamScore(*slot, &seamColumn);
                const qint64 expectedPacked = qint64(frame.height) * packedRow;
                const QString report =
                    QStringLiteral("[SeamDiag][CameraService/preview_after_memcpy] ")
                    + QStringLiteral("size=%1x%2").arg(frame.width).arg(frame.height)
                    + QStringLiteral(" frameStride=%1").arg(stride)
                    + QStringLiteral(" qBPL=%1").arg(slot->bytesPerLine())
                    + QStringLiteral(" packedBPL=%1").arg(packedRow)
                    + QStringLiteral(" strideMismatch=%1").arg(stride != packedRow ? 1 : 0)
                    + QStringLiteral(" frameSize=%1").arg(frame.size)
                    + QStringLiteral(" expectedPackedSize=%1").arg(expectedPacked)
                    + QStringLiteral(" sizeMismatch=%1").arg(qint64(frame.size) != expectedPacked ? 1 : 0)
                    + QStringLiteral(" memcpyOverflow=%1").arg(qint64(frame.size) > expectedPacked ? 1 : 0)
                    + QStringLiteral(" seamCol=%1").arg(seamColumn)
                    + QStringLiteral(" seamScore=%1").arg(score, 0, 'f', 2);
                qInfo() << report;
            }
        }

        // Whole milliseconds: a maximum rate of 30 would give 33, so a frame 20 ms after the last
        // emission is held back and one after 40 ms goes out. A negative m_lastEmission bypasses
        // the wait. Held-back frames still become m_lastFrame, so captureFrame() returns the
        // newest picture.
        constexpr qint64 interval = 1000 / kMaxUiFrameRate;
        if (m_lastEmission < 0 || now - m_lastEmission >= interval) {
            m_lastEmission = now;
            handOn = m_lastFrame; // implicitly shared: no pixels are copied
        }
    }
    // Emitted after the lock is released, so that a directly connected slot can call
    // captureFrame() or stopPreview() without blocking on it.
    if (!handOn.isNull())
        emit frameReceived(handOn);
}
