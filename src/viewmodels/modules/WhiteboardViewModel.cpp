/*
 * Runs the whiteboard workflow: capture mode, freezing, pen settings, photos, document scans,
 * recording and the microphone switch. Photos and scans meet in saveCapture, which adds a loading
 * item, starts runSave on the thread pool and gets the result back through a queued call to
 * finishSave. Document corners come from a timer-driven detection or from the user, and a
 * generation counter discards detections that events have overtaken. A recording goes from idle
 * through preparing, recording and finalizing back to idle, driven by user calls and by the
 * RecordingService's signals. Services and other models are handed in by setters and checked for
 * null before use.
 */
#include "viewmodels/modules/WhiteboardViewModel.h"

#include "services/ConfigService.h"
#include "services/DocumentProcessingService.h"
#include "services/ImageProcessingService.h"
#include "services/OutputService.h"
#include "services/RecordingService.h"
#include "services/SettingsKeys.h"
#include "services/SoundService.h"
#include "services/SystemPermissionService.h"
#include "utils/AppPaths.h"
#include "utils/FrameRotation.h"
#include "utils/MediaComposition.h"
#include "viewmodels/shared/ImageListViewModel.h"
#include "viewmodels/shared/SharedCameraViewModel.h"
#include "views/whiteboard/WhiteboardView.h"

#include <QDeadlineTimer>
#include <QDebug>
#include <QDir>
#include <QFileInfo>
#include <QFutureWatcher>
#include <QJsonObject>
#include <QPointer>
#include <QThread>
#include <QTimer>
#include <QtConcurrent>

namespace {

// Stored format index (0 BMP, 1 PNG, 2 JPG, 3 TIF) to the writer's format.
constexpr OutputFormat kFormatForIndex[] = {OutputFormat::Bmp, OutputFormat::Png, OutputFormat::Jpeg,
                                            OutputFormat::Tiff};

// One row ties a stored settings index to the container number and the file extension, so the two
// cannot drift apart.
struct RecordingFormat
{
    int index;
    int container;
    const char* extension;
};
// Stored recording-format index to the recorder's container; any other index is MP4.
constexpr RecordingFormat kRecordingFormats[] = {{4, 1, ".avi"}, {5, 0, ".mp4"}, {6, 2, ".flv"}};
// Chosen by position in the table: reordering the rows would change the fallback.
constexpr RecordingFormat kDefaultRecordingFormat = kRecordingFormats[1];

const RecordingFormat& recordingFormatFor(int index)
{
    // Compares the stored index, not the position in the table: 6 finds .flv, while 0 or 99 fall
    // through to .mp4.
    for (const RecordingFormat& format : kRecordingFormats) {
        if (format.index == index)
            return format;
    }
    return kDefaultRecordingFormat;
}

// Thumbnail of a recording when there is no camera picture.
QImage emptyRecordingThumbnail()
{
    QImage image(320, 240, QImage::Format_RGB32);
    image.fill(Qt::darkGray);
    return image;
}

// The answer points into the caller's list, so the list has to stay alive as long as it is used;
// the callers keep it in a local variable for that reason. Null means that the list has no
// microphone entry.
const SystemPermissionInfo* microphoneEntry(const QList<SystemPermissionInfo>& list)
{
    for (const SystemPermissionInfo& info : list) {
        if (info.kind == SystemPermissionKind::Microphone)
            return &info;
    }
    return nullptr;
}

} // namespace

// What a photo or document save takes to the pool thread (copies and guarded pointers only).
struct WhiteboardViewModel::SaveRequest
{
    QPointer<WhiteboardViewModel> viewModel;
    QPointer<OutputService> outputService;
    QImage frame;
    QImage annotations;
    OutputEffect effect = OutputEffect::Original;
    OutputFormat format = OutputFormat::Jpeg;
    // Stays empty when there is no output service; runSave then writes nothing.
    QString filePath;
    // An id and not a row, because rows can shift while the save is running. Empty when there is
    // no materials list.
    QString placeholderId;
    // Marks a scan: finishSave then ends the scanning state and reports documentCompleted instead
    // of captureCompleted.
    bool document = false;
};

// Travels by value from the pool thread to finishSave. If there was no path or no service, saved
// is false and failure is empty, and the user gets the general message.
struct WhiteboardViewModel::SaveResult
{
    QImage image;
    QString filePath;
    bool saved = false;
    QString failure; // why the file could not be written, for the user
    QString placeholderId;
    bool document = false;
};

// Timer and watchers are children of this object. The watchers report on its thread, so the
// finished slots may change members without a lock.
WhiteboardViewModel::WhiteboardViewModel(QObject* parent)
    : BaseViewModel(parent)
    , m_detectionTimer(new QTimer(this))
    , m_detectionWatcher(new QFutureWatcher<QPolygonF>(this))
    , m_cropWatcher(new QFutureWatcher<QImage>(this))
{
    registerWhiteboardMetaTypes();
    m_detectionTimer->setInterval(kDetectionIntervalMs);
    connect(m_detectionTimer, &QTimer::timeout, this, &WhiteboardViewModel::refreshDocumentDetection);
    connect(m_detectionWatcher, &QFutureWatcher<QPolygonF>::finished, this, &WhiteboardViewModel::onDetectionFinished);
    connect(m_cropWatcher, &QFutureWatcher<QImage>::finished, this, &WhiteboardViewModel::onCropFinished);
}

// Waits for each background task before members go away. runSave posts to the view model through a
// plain pointer taken from its QPointer, which is valid only while this destructor has not got
// past the wait. A finishSave call still queued after that is dropped by Qt together with its
// receiver.
WhiteboardViewModel::~WhiteboardViewModel()
{
    m_detectionTimer->stop();
    m_detectionWatcher->waitForFinished();
    m_cropWatcher->waitForFinished();
    for (QFuture<void>& future : m_saveFutures)
        future.waitForFinished();
}

// ---- mappings ---------------------------------------------------------------------------

OutputFormat WhiteboardViewModel::outputFormatForIndex(int index)
{
    // The index can come from the settings file, so a value outside the table is answered with
    // JPEG instead of being used to read it.
    if (index < 0 || index >= int(std::size(kFormatForIndex)))
        return OutputFormat::Jpeg;
    return kFormatForIndex[index];
}

OutputEffect WhiteboardViewModel::outputEffectForIndex(int index)
{
    // The cast relies on OutputEffect having the values 1 to 3 for the stored indexes 1 to 3; any
    // other index, such as 0 or 7, means Original.
    return index >= 1 && index <= 3 ? OutputEffect(index) : OutputEffect::Original;
}

NamingRule WhiteboardViewModel::namingRuleForIndex(int index)
{
    switch (index) {
    case 1:
        return NamingRule::DateTime;
    case 2:
        return NamingRule::PrefixOnly;
    // Index 0 and unknown values both mean numbered names.
    default:
        return NamingRule::Serial;
    }
}

int WhiteboardViewModel::recordingContainerForIndex(int index)
{
    return recordingFormatFor(index).container;
}

QString WhiteboardViewModel::recordingExtensionForIndex(int index)
{
    return QString::fromLatin1(recordingFormatFor(index).extension);
}

QString WhiteboardViewModel::recordingFileName(const QString& prefix, int recordingFormatIndex,
                                               const QDateTime& time)
{
    // The same cleaning as photo names: a prefix from the settings file is input too.
    QString name = OutputService::fileNamePrefix(prefix.trimmed());
    // Reached when the prefix is blank or the cleaning left nothing of it; the name would
    // otherwise begin with the underscore.
    if (name.isEmpty())
        name = QStringLiteral("WZ");
    // The prefix Demo with index 6 gives Demo, an underscore, date and time, and .flv. The time
    // goes down to seconds only, so two recordings can get the same name; startRecording settles
    // that with firstFreeRecordingPath.
    return QStringLiteral("%1_%2%3")
        .arg(name, time.toString(QStringLiteral("yyyyMMdd_HHmmss")), recordingExtensionForIndex(recordingFormatIndex));
}

QString WhiteboardViewModel::firstFreeRecordingPath(const QString& path)
{
    if (path.isEmpty() || !QFileInfo::exists(path))
        return path;
    const QFileInfo info(path);
    const QDir folder = info.dir();
    QString candidate;
    for (int counter = 1;; ++counter) {
        // completeBaseName keeps inner dots, so a.b.mp4 becomes a.b_1.mp4.
        candidate = folder.filePath(
            QStringLiteral("%1_%2.%3").arg(info.completeBaseName(), QString::number(counter), info.suffix()));
        if (!QFileInfo::exists(candidate))
            return candidate;
    }
}

// Insets the corners by a tenth on each side, in the order top left, top right, bottom right,
// bottom left. The last pixel is at size minus one: a 1001 x 501 frame gives x from 100 to 900 and
// y from 50 to 450.
QPolygonF WhiteboardViewModel::defaultManualQuad(const QSize& frameSize)
{
    const double w = frameSize.width() - 1.0;
    const double h = frameSize.height() - 1.0;
    const double x0 = w * 0.1;
    const double y0 = h * 0.1;
    const double x1 = w * 0.9;
    const double y1 = h * 0.9;
    return QPolygonF({QPointF(x0, y0), QPointF(x1, y0), QPointF(x1, y1), QPointF(x0, y1)});
}

// ---- wiring -----------------------------------------------------------------------------

void WhiteboardViewModel::setSharedCameraViewModel(SharedCameraViewModel* model)
{
    if (model == m_camera)
        return;
    // Without this, signals of the former camera model would go on changing the state here.
    if (m_camera)
        disconnect(m_camera, nullptr, this, nullptr);
    m_camera = model;
    if (m_camera) {
        connect(m_camera, &SharedCameraViewModel::previewStateChanged, this,
                &WhiteboardViewModel::onPreviewStateChanged);
        connect(m_camera, &SharedCameraViewModel::currentDeviceDisconnected, this,
                &WhiteboardViewModel::onCurrentDeviceDisconnected);
    }
    // Also runs for a null model: the preview then counts as lost, which ends a recording and
    // lifts a freeze.
    onPreviewStateChanged();
}

void WhiteboardViewModel::setImageListViewModel(ImageListViewModel* model)
{
    m_imageList = model;
}

void WhiteboardViewModel::setRecordingService(RecordingService* service)
{
    m_recordingService = service;
    if (!service)
        return;
    // Direct connections: a refused start is reported during RecordingService::startRecording.
    connect(service, &RecordingService::recordingStarted, this, &WhiteboardViewModel::onRecordingStarted);
    connect(service, &RecordingService::recordingFinalizing, this, &WhiteboardViewModel::onRecordingFinalizing);
    connect(service, &RecordingService::recordingStopped, this, &WhiteboardViewModel::onRecordingStopped);
    connect(service, &RecordingService::recordingError, this, &WhiteboardViewModel::onRecordingError);
    connect(service, &RecordingService::recordingWarning, this, &WhiteboardViewModel::onRecordingWarning);
    connect(service, &RecordingService::recordingAudioInterrupted, this, [this] {
        // The flag stays set until the next start or the return to idle, so repeated reports of an
        // interruption emit one signal.
        if (!m_recordingAudioInterrupted) {
            m_recordingAudioInterrupted = true;
            emit recordingAudioActiveChanged();
        }
    });
    connect(service, &RecordingService::recordingAudioActiveChanged, this, [this](bool active) {
        if (m_recordingAudioActive != active) {
            m_recordingAudioActive = active;
            emit recordingAudioActiveChanged();
        }
    });
    connect(service, &RecordingService::durationChanged, this, &WhiteboardViewModel::onDurationChanged);
}

void WhiteboardViewModel::setSystemPermissionService(SystemPermissionService* service)
{
    if (service == m_permissionService)
        return;
    // Cuts off the former service, so that its changes cannot be taken for the answer to an open
    // microphone request.
    if (m_permissionService)
        disconnect(m_permissionService, nullptr, this, nullptr);
    m_permissionService = service;
    if (m_permissionService) {
        connect(m_permissionService, &SystemPermissionService::permissionsChanged, this,
                &WhiteboardViewModel::onSystemPermissionsChanged);
    }
}

void WhiteboardViewModel::setOutputService(OutputService* service)
{
    m_outputService = service;
}

void WhiteboardViewModel::setWhiteboardView(WhiteboardView* view)
{
    m_whiteboardView = view;
}

bool WhiteboardViewModel::hasPendingSaves() const
{
    return pendingSaveCount() > 0;
}

// Counts instead of taking the list's size, because finished futures stay in the list until the
// next saveCapture removes them. A save counts as done once runSave has returned, even if
// finishSave is still waiting in the event queue.
int WhiteboardViewModel::pendingSaveCount() const
{
    return int(std::count_if(m_saveFutures.cbegin(), m_saveFutures.cend(),
                             [](const QFuture<void>& future) { return !future.isFinished(); }));
}

bool WhiteboardViewModel::canChangeCaptureMode() const
{
    return activity().canChangeCaptureMode();
}

// The corners are tested against the reference frame's size, since they are pixel positions in
// that frame.
bool WhiteboardViewModel::canScanDocument() const
{
    return m_captureMode == CaptureMode::Document && m_previewAvailable && !m_scanning
        && DocumentProcessingService::isValidQuad(m_documentCorners, m_referenceFrameSize);
}

// Filled afresh at each call and not kept, so an answer always matches the members and the running
// saves of that moment.
WhiteboardActivity WhiteboardViewModel::activity() const
{
    WhiteboardActivity activity;
    activity.previewAvailable = m_previewAvailable;
    activity.frozen = m_frozen;
    activity.preparing = m_preparing;
    activity.recording = m_recording;
    activity.finalizing = m_finalizing;
    activity.microphoneRequesting = m_microphoneRequesting;
    activity.scanning = m_scanning;
    activity.pendingSaves = hasPendingSaves();
    return activity;
}

// ---- tools and pen ----------------------------------------------------------------------

void WhiteboardViewModel::emitToolSettings()
{
    // Sends the complete set whichever setting changed, so a receiver needs no memory of the
    // others. The setters call it after their own change signal.
    emit toolSettingsChanged(AnnotationTool(m_currentTool), m_penColor, m_penWidth, m_penStyle, m_fillColor);
}

void WhiteboardViewModel::setCurrentTool(int tool)
{
    // Document mode ignores the choice, so the tool selected before is still in place when that
    // mode is left.
    if (m_captureMode == CaptureMode::Document || tool == m_currentTool)
        return;
    m_currentTool = tool;
    emit currentToolChanged();
    emitToolSettings();
}

void WhiteboardViewModel::setPenColor(const QColor& color)
{
    if (color == m_penColor)
        return;
    m_penColor = color;
    emit penColorChanged();
    emitToolSettings();
}

void WhiteboardViewModel::setPenWidth(int width)
{
    // Limited before it is compared: 80 becomes 50 and 0 or -3 become 1, so asking for 80 when the
    // width is already 50 emits nothing.
    if (width > 50)
        width = 50;
    else if (width < 2)
        width = 1;
    if (width == m_penWidth)
        return;
    m_penWidth = width;
    emit penWidthChanged();
    emitToolSettings();
}

void WhiteboardViewModel::setPenStyle(int style)
{
    // Styles run from 1 to 3; anything else counts as 1, again before the comparison.
    if (style < 1 || style > 3)
        style = 1;
    if (style == m_penStyle)
        return;
    m_penStyle = style;
    emit penStyleChanged();
    emitToolSettings();
}

void WhiteboardViewModel::setFillColor(const QColor& color)
{
    if (color == m_fillColor)
        return;
    m_fillColor = color;
    emit fillColorChanged();
    emitToolSettings();
}

void WhiteboardViewModel::clearAnnotations()
{
    // Changes nothing here and only passes the wish on by signal; undo and redo work the same way,
    // and Document mode ignores all three.
    if (m_captureMode != CaptureMode::Document)
        emit clearRequested();
}

void WhiteboardViewModel::undo()
{
    if (m_captureMode != CaptureMode::Document)
        emit undoRequested();
}

void WhiteboardViewModel::redo()
{
    if (m_captureMode != CaptureMode::Document)
        emit redoRequested();
}

void WhiteboardViewModel::saveWithAnnotations()
{
    emit captureRequested();
}

void WhiteboardViewModel::saveAnnotationsOnly()
{
    emit captureRequested();
}

void WhiteboardViewModel::updateUndoState(bool canUndo, bool canRedo)
{
    // Compared before the members are overwritten. Both flags share one signal, which is sent once
    // even if both have changed.
    const bool changed = canUndo != m_canUndo || canRedo != m_canRedo;
    m_canUndo = canUndo;
    m_canRedo = canRedo;
    if (changed)
        emit undoStateChanged();
}

void WhiteboardViewModel::setHasAnnotations(bool has)
{
    if (has == m_hasAnnotations)
        return;
    m_hasAnnotations = has;
    emit annotationsChanged();
}

// ---- capture mode, freeze, following the camera -----------------------------------------

void WhiteboardViewModel::setCaptureMode(CaptureMode mode)
{
    // Refused without a preview and during a recording, a microphone request or a scan; these
    // cases are silent.
    if (mode == m_captureMode || !canChangeCaptureMode())
        return;
    // canChangeCaptureMode leaves the freeze out, so it is tested separately and explained to the
    // user.
    if (m_frozen) {
        setError(tr("冻结状态下不可切换模式，请先恢复实时预览"));
        return;
    }
    m_captureMode = mode;
    // Needs the new mode to be set already, because it places default corners only in Document
    // mode.
    resetDocumentSelection();
    if (mode == CaptureMode::Document) {
        m_detectionTimer->start();
        // Gives a first detection at once instead of after one timer interval.
        refreshDocumentDetection();
    } else {
        m_detectionTimer->stop();
    }
    emit captureModeChanged();
}

void WhiteboardViewModel::toggleFreeze()
{
    // Only Photo mode can be frozen; together with the refusal in setCaptureMode this keeps the
    // other modes on the live picture.
    if (m_captureMode != CaptureMode::Photo || m_scanning)
        return;
    if (!m_previewAvailable) {
        setError(tr("无法获取当前帧"));
        return;
    }
    const bool wasFrozen = m_frozen;
    m_frozen = !wasFrozen;
    // The camera is switched before frozenChanged goes out, so listeners find both in step.
    if (m_camera) {
        if (wasFrozen)
            m_camera->resumeFrames();
        else
            m_camera->pauseFrames();
    }
    emit frozenChanged();
}

// Ends a recording whose picture source has gone, and leaves one that is already finalizing alone.
// Callers may run it repeatedly.
void WhiteboardViewModel::stopForLostPreview()
{
    if ((m_preparing || m_recording) && m_recordingService && !m_finalizing) {
        // Set before the service is called: should its answer arrive during the call, returnToIdle
        // clears the flag, and setting it afterwards would leave it stuck.
        m_finalizing = true;
        emit recordingStateChanged();
        m_recordingService->stopRecording();
    }
}

// A picture can only stay frozen over a running preview. The shared camera is resumed too,
// or it would keep showing (and handing out) the old frame while this model reads live.
void WhiteboardViewModel::forceUnfreeze()
{
    if (!m_frozen)
        return;
    m_frozen = false;
    if (m_camera)
        m_camera->resumeFrames();
    emit frozenChanged();
}

void WhiteboardViewModel::onPreviewStateChanged()
{
    bool changed = false;
    if (m_camera && m_camera->isPreviewRunning()) {
        if (!m_previewAvailable) {
            m_previewAvailable = true;
            changed = true;
        }
    } else {
        // Both calls run even if the preview was already marked as unavailable; they do nothing
        // unless a recording runs or the picture is frozen.
        stopForLostPreview();
        forceUnfreeze();
        if (m_previewAvailable) {
            m_previewAvailable = false;
            changed = true;
        }
    }
    if (changed) {
        // Comes after the availability is updated, because the reset reads it to decide on default
        // corners. Listeners of the next signal then find the fresh selection.
        resetDocumentSelection();
        emit previewAvailabilityChanged();
    }
}

void WhiteboardViewModel::onCurrentDeviceDisconnected()
{
    stopForLostPreview();
    forceUnfreeze();
    // The annotations belonged to the lost device's picture. The availability itself is left to
    // onPreviewStateChanged.
    emit clearRequested();
}

// ---- output settings --------------------------------------------------------------------

void WhiteboardViewModel::setOutputEffectIndex(int index)
{
    m_outputEffectIndex = index;
}

void WhiteboardViewModel::setOutputFormatIndex(int index)
{
    // An unchanged index emits nothing, so a listener that writes the value back does not start a
    // loop.
    if (index == m_outputFormatIndex)
        return;
    m_outputFormatIndex = index;
    emit outputFormatChanged(index);
}

void WhiteboardViewModel::setNamingMethodIndex(int index)
{
    m_namingMethodIndex = index;
}

void WhiteboardViewModel::setNamePrefix(const QString& prefix)
{
    m_namePrefix = prefix;
}

void WhiteboardViewModel::detectNextSerial()
{
    // Only numbered names use the counter; under the other rules it keeps its value and the folder
    // is not looked at.
    if (namingRuleForIndex(m_namingMethodIndex) == NamingRule::Serial)
        m_nextSerial = OutputService::detectNextSerial(m_savePath, NamingRule::Serial, m_namePrefix);
}

void WhiteboardViewModel::setSavePath(const QString& path)
{
    m_savePath = path;
    detectNextSerial();
}

void WhiteboardViewModel::setRecordingSavePath(const QString& path)
{
    m_recordingSavePath = path;
}

void WhiteboardViewModel::setIncludeAnnotations(bool enabled)
{
    m_includeAnnotations = enabled;
}

void WhiteboardViewModel::setRecordingIncludeAnnotations(bool enabled)
{
    m_recordingIncludeAnnotations = enabled;
}

void WhiteboardViewModel::setCaptureSoundEnabled(bool enabled)
{
    m_captureSoundEnabled = enabled;
}

void WhiteboardViewModel::setRecordingFormatIndex(int index)
{
    m_recordingFormatIndex = index;
}

// Takes over the stored module settings one by one. Prefix and naming rule are read before the
// save folder, because the search for the next serial number uses all three.
void WhiteboardViewModel::loadConfig(ConfigService* config)
{
    if (!config)
        return;
    // Kept for applyMicrophoneEnabled, which writes the switch back to it, already further down in
    // this method.
    m_config = config;
    const QJsonObject object = config->moduleConfig(QString::fromLatin1(SettingsKeys::kWhiteboardModule));
    // A key that is missing in the file leaves the current value alone instead of replacing it
    // with a default.
    auto has = [&object](const auto& key) { return object.contains(key.key()); };

    if (has(SettingsKeys::kOutputEffect))
        m_outputEffectIndex = SettingsKeys::kOutputEffect.read(object);
    if (has(SettingsKeys::kOutputFormat)) {
        const int index = SettingsKeys::kOutputFormat.read(object);
        if (index != m_outputFormatIndex) {
            m_outputFormatIndex = index;
            emit outputFormatChanged(index);
        }
    }
    if (has(SettingsKeys::kNamingMethod))
        m_namingMethodIndex = SettingsKeys::kNamingMethod.read(object);
    if (has(SettingsKeys::kNamePrefix))
        m_namePrefix = SettingsKeys::kNamePrefix.read(object);
    if (has(SettingsKeys::kSavePath)) {
        const QString path = AppPaths::storedFolder(SettingsKeys::kSavePath.read(object));
        // A folder that no longer exists, for instance on a removed drive, is ignored and the
        // present save path stays.
        if (!path.isEmpty() && QDir(path).exists()) {
            m_savePath = path;
            detectNextSerial();
        }
    }
    // A recording has taken its audio setting at the start, and a pending request will decide the
    // switch itself, so neither is disturbed by a reload.
    if (has(SettingsKeys::kRecordingAudio) && !isRecordingBusy()) {
        bool enabled = SettingsKeys::kRecordingAudio.read(object);
        if (enabled && m_permissionService) {
            const QList<SystemPermissionInfo> list = m_permissionService->permissions();
            const SystemPermissionInfo* mic = microphoneEntry(list);
            // A stored "on" holds only with the permission to go with it. A missing microphone
            // entry counts as allowed. The user is not asked while settings are being loaded.
            enabled = !mic || mic->state == SystemPermissionState::Allowed
                || mic->state == SystemPermissionState::SystemManaged;
        }
        // If the permission is gone, this also writes the switch back to the settings as off.
        applyMicrophoneEnabled(enabled);
    }
    // Not tested for existence, unlike the photo folder, because toggleRecording creates it when
    // needed.
    if (has(SettingsKeys::kRecordingSavePath))
        m_recordingSavePath = AppPaths::storedFolder(SettingsKeys::kRecordingSavePath.read(object));
    if (has(SettingsKeys::kRecordingFormat))
        m_recordingFormatIndex = SettingsKeys::kRecordingFormat.read(object);
    if (has(SettingsKeys::kIncludeAnnotations))
        m_includeAnnotations = SettingsKeys::kIncludeAnnotations.read(object);
    if (has(SettingsKeys::kRecordingIncludeAnnotations))
        m_recordingIncludeAnnotations = SettingsKeys::kRecordingIncludeAnnotations.read(object);
    if (has(SettingsKeys::kCaptureSound))
        m_captureSoundEnabled = SettingsKeys::kCaptureSound.read(object);

    // Covers settings without a usable save folder, where the call above was skipped although the
    // prefix or the naming rule may have changed.
    detectNextSerial();
}

void WhiteboardViewModel::saveConfig(ConfigService* config)
{
    if (!config)
        return;
    QJsonObject object;
    object.insert(SettingsKeys::kOutputEffect.key(), m_outputEffectIndex);
    object.insert(SettingsKeys::kOutputFormat.key(), m_outputFormatIndex);
    object.insert(SettingsKeys::kNamingMethod.key(), m_namingMethodIndex);
    object.insert(SettingsKeys::kNamePrefix.key(), m_namePrefix);
    object.insert(SettingsKeys::kSavePath.key(), m_savePath);
    object.insert(SettingsKeys::kRecordingSavePath.key(), m_recordingSavePath);
    object.insert(SettingsKeys::kRecordingFormat.key(), m_recordingFormatIndex);
    object.insert(SettingsKeys::kIncludeAnnotations.key(), m_includeAnnotations);
    object.insert(SettingsKeys::kRecordingIncludeAnnotations.key(), m_recordingIncludeAnnotations);
    object.insert(SettingsKeys::kCaptureSound.key(), m_captureSoundEnabled);
    object.insert(SettingsKeys::kRecordingAudio.key(), m_microphoneEnabled);
    // Only hands the values over; unlike applyMicrophoneEnabled it does not call save().
    config->setModuleConfig(QString::fromLatin1(SettingsKeys::kWhiteboardModule), object);
}

// ---- materials-list entries -------------------------------------------------------------

QString WhiteboardViewModel::addPlaceholder(const QImage& picture)
{
    // The empty id is understood by placeholderRow, which answers -1 for it, so callers need no
    // test for a missing list.
    if (!m_imageList)
        return QString();
    // The row is valid only at this moment; it is exchanged for the item's id at once.
    const int row = m_imageList->addLoadingPlaceholder(picture);
    return m_imageList->imageAt(row).id;
}

// Looks the row up at each use, since items may have come or gone meanwhile. -1 stands for no
// list, no id or an item that is no longer there.
int WhiteboardViewModel::placeholderRow(const QString& id) const
{
    if (!m_imageList || id.isEmpty())
        return -1;
    return m_imageList->indexOfId(id);
}

// ---- photos -----------------------------------------------------------------------------

// The picture a loading item starts with: at most 600 px wide and high, enough for a sharp
// list thumbnail, taken without filtering (the thumbnail's own scaling smooths it).
QImage WhiteboardViewModel::placeholderPicture(const QImage& frame)
{
    constexpr int kSide = 600;
    // Small frames are passed on without scaling and are never enlarged. A 4000 x 3000 frame
    // becomes 600 x 450.
    if (frame.width() <= kSide && frame.height() <= kSide)
        return frame;
    return frame.scaled(kSide, kSide, Qt::KeepAspectRatio, Qt::FastTransformation);
}

void WhiteboardViewModel::captureScreen()
{
    // In Record mode the capture is started through toggleRecording.
    if (m_captureMode == CaptureMode::Record)
        return;
    if (m_captureMode == CaptureMode::Document) {
        scanDocument();
        return;
    }
    if (m_preparing || m_recording || m_finalizing)
        return;
    if (!m_camera) {
        setError(tr("设备未初始化"));
        return;
    }
    if (!m_previewAvailable) {
        setError(tr("无法获取当前帧"));
        return;
    }
    if (!m_whiteboardView) {
        setError(tr("视图未初始化"));
        return;
    }
    // Each save holds a full camera picture until its file is written, so a burst of presses
    // must not pile them up: a press waits a little for a save to end, then gives up.
    const QDeadlineTimer slotDeadline(kSaveSlotWaitMs);
    // Sleeping here does not hold the saves up: they run on pool threads, and their futures are
    // asked directly without the event loop.
    while (pendingSaveCount() >= kMaxPhotoSavesInFlight && !slotDeadline.hasExpired())
        QThread::msleep(5);
    if (pendingSaveCount() >= kMaxPhotoSavesInFlight) {
        qWarning() << "Photo refused:" << kMaxPhotoSavesInFlight << "saves still running";
        emit warningOccurred(tr("照片正在保存，请稍后再拍"));
        return;
    }
    // Taken only after a save slot is free, so a refused press holds no picture.
    const QImage frame = m_camera->captureFrame();
    if (frame.isNull()) {
        setError(tr("无法获取当前帧"));
        return;
    }
    // Shared, not copied: the canvas fills its cached layer anew before it paints again, which
    // detaches it from this picture.
    const QImage annotations = m_includeAnnotations ? m_whiteboardView->exportAnnotationsOnly() : QImage();
    saveCapture(frame, annotations, false);
}

// The common end of photos and scans. False means that composing failed and nothing was started:
// no list item, no serial number used, no task. onCropFinished relies on this to end the scan
// itself.
bool WhiteboardViewModel::saveCapture(const QImage& frame, const QImage& annotations, bool document)
{
    // The loading item shows only its thumbnail until the task hands over the full picture, so
    // the GUI thread composes a reduced copy; the task composes the saved picture at full size.
    const QImage preview = MediaComposition::composite(placeholderPicture(frame), annotations);
    if (preview.isNull()) {
        setError(tr("截图合成失败"));
        return false;
    }
    if (m_captureSoundEnabled)
        SoundService::tryPlayCaptureSound();

    SaveRequest request;
    request.viewModel = this;
    request.outputService = m_outputService;
    request.frame = frame;
    request.annotations = annotations;
    // The stored indexes are translated now, so a settings change during the save affects the next
    // picture and not this one.
    request.effect = outputEffectForIndex(m_outputEffectIndex);
    request.format = outputFormatForIndex(m_outputFormatIndex);
    request.document = document;
    request.placeholderId = addPlaceholder(preview);
    // Without a service the path stays empty; the save then ends as a failure in finishSave, which
    // also removes the loading item.
    if (m_outputService) {
        const QString folder = m_savePath.isEmpty() ? m_outputService->defaultSavePath() : m_savePath;
        // Raised when the save is requested, not when it ends, so two saves running side by side
        // get different numbers. A failed save does not give its number back.
        const int serial = m_nextSerial++;
        request.filePath = m_outputService->generateFilePath(folder, namingRuleForIndex(m_namingMethodIndex),
                                                             request.format, m_namePrefix, serial);
    }

    // Runs backwards because removing an entry shifts those behind it. Clearing out finished saves
    // here keeps the list from growing with each picture.
    for (qsizetype i = m_saveFutures.size() - 1; i >= 0; --i) {
        if (m_saveFutures.at(i).isFinished())
            m_saveFutures.removeAt(i);
    }
    // The task gets its own copy of the request, and its future is what the destructor and
    // pendingSaveCount go by.
    m_saveFutures.append(QtConcurrent::run(&WhiteboardViewModel::runSave, request));
    return true;
}

// Pool thread: reads no member; the view model and the service are reached only through
// their guarded pointers (the view model waits for this task before it is destroyed).
void WhiteboardViewModel::runSave(const SaveRequest& request)
{
    QImage image = request.frame;
    if (request.effect != OutputEffect::Original) {
        OutputService* output = request.outputService.data();
        // If the service has gone or has no image processing, the picture is saved without the
        // effect rather than not at all.
        if (output && output->imageProcessingService())
            image = output->imageProcessingService()->applyEffect(image, request.effect);
    }
    // The effect changes the camera picture only; annotations keep their colours.
    SaveResult result;
    // Without annotations the picture is saved as it is: a copy would double what each save
    // in flight holds.
    result.image = request.annotations.isNull() ? image : MediaComposition::composite(image, request.annotations);
    result.filePath = request.filePath;
    result.placeholderId = request.placeholderId;
    result.document = request.document;
    if (!request.filePath.isEmpty()) {
        if (OutputService* output = request.outputService.data())
            result.saved = output->saveImage(result.image, request.filePath, request.format, kSaveQuality,
                                             &result.failure);
    }
    // finishSave changes the list and emits signals, so it has to run on the view model's thread;
    // the queued call carries its own copy of the result.
    if (WhiteboardViewModel* viewModel = request.viewModel.data()) {
        QMetaObject::invokeMethod(
            viewModel, [viewModel, result] { viewModel->finishSave(result); }, Qt::QueuedConnection);
    }
}

void WhiteboardViewModel::finishSave(const SaveResult& result)
{
    // The scan ends whether or not the file was written. It has to stand before the early return
    // below, or a failed save would leave the scanning state set and block the next scan.
    if (result.document) {
        m_scanning = false;
        emit documentStateChanged();
    }
    if (!result.saved) {
        // Takes the loading item out again, as no file stands behind it.
        const int row = placeholderRow(result.placeholderId);
        if (row >= 0)
            m_imageList->removeAt(row);
        setError(result.failure.isEmpty() ? tr("保存图像失败") : tr("保存图像失败：%1").arg(result.failure));
        return;
    }
    if (m_imageList && !result.filePath.isEmpty()) {
        int row = placeholderRow(result.placeholderId);
        // If the loading item is no longer in the list, the saved picture gets a new one, so that
        // the file still appears.
        if (row < 0)
            row = m_imageList->addLoadingPlaceholder(result.image);
        m_imageList->finishLoadingItem(row, result.image, result.filePath);
    }
    qInfo() << "Whiteboard capture saved:" << result.filePath;
    if (result.document)
        emit documentCompleted(result.filePath);
    else
        emit captureCompleted(result.filePath);
    emit captureRequested();
}

// ---- document selection and scan --------------------------------------------------------

void WhiteboardViewModel::resetDocumentSelection()
{
    // Marks a detection that is still running as outdated; onDetectionFinished compares the
    // numbers and drops its corners.
    ++m_selectionGeneration;
    m_documentCorners.clear();
    const QImage frame = m_camera ? m_camera->currentFrame() : QImage();
    // Corners are pixel positions, so size and rotation of the frame they refer to are kept to
    // notice when they no longer fit. Without a frame the size is 0 x 0.
    m_referenceFrameSize = frame.size();
    m_referenceFrameRotation = imageFrameRotation(frame);
    if (m_previewAvailable && m_captureMode == CaptureMode::Document
        && m_documentSelectionMode == DocumentSelectionMode::Manual) {
        m_documentCorners = defaultManualQuad(m_referenceFrameSize);
    }
    emit documentStateChanged();
}

// Called by the timer, on entering Document mode and on switching to automatic selection. Manual
// selection needs it too, for the comparison of the frame.
void WhiteboardViewModel::refreshDocumentDetection()
{
    if (!m_previewAvailable || m_captureMode != CaptureMode::Document || m_scanning || !m_camera)
        return;
    const QImage frame = m_camera->currentFrame();
    if (frame.isNull())
        return;
    // The rotation is compared as well, because a half turn leaves the size unchanged although the
    // corners are then wrong.
    if (frame.size() != m_referenceFrameSize || imageFrameRotation(frame) != m_referenceFrameRotation)
        resetDocumentSelection();
    // One detection at a time: ticks that fall into a running one only check the frame.
    if (m_documentSelectionMode == DocumentSelectionMode::Auto && !m_detecting) {
        m_detecting = true;
        // Must be noted after the possible reset above, which raises the number; otherwise this
        // detection would be outdated from the start.
        m_detectionGeneration = m_selectionGeneration;
        m_detectionWatcher->setFuture(QtConcurrent::run([frame] { return DocumentProcessingService::detect(frame); }));
    }
}

void WhiteboardViewModel::onDetectionFinished()
{
    // Cleared before the checks, so that a dropped result also lets the next tick start a new
    // detection.
    m_detecting = false;
    // result() may be called only when there is one; a future that ended without a result counts
    // as no corners found.
    const QPolygonF corners = m_detectionWatcher->future().resultCount() > 0 ? m_detectionWatcher->result()
                                                                              : QPolygonF();
    // Between start and end the frame, the mode or the selection may have changed, or a scan may
    // have begun; the corners then belong to an earlier situation.
    if (m_detectionGeneration != m_selectionGeneration || !m_previewAvailable
        || m_captureMode != CaptureMode::Document || m_scanning
        || m_documentSelectionMode != DocumentSelectionMode::Auto) {
        return;
    }
    // An empty polygon is taken over too, so corners of a document that has left the picture do
    // not stay behind.
    m_documentCorners = corners;
    emit documentStateChanged();
}

void WhiteboardViewModel::setDocumentSelectionMode(DocumentSelectionMode mode)
{
    if (m_captureMode != CaptureMode::Document || !canChangeCaptureMode() || mode == m_documentSelectionMode)
        return;
    // Keeps an automatic detection that is still running from overwriting the corners of the new
    // mode.
    ++m_selectionGeneration;
    m_documentSelectionMode = mode;
    if (mode == DocumentSelectionMode::Manual) {
        // Valid detected corners are kept as the starting point for the manual adjustment; the
        // default rectangle appears only when there are none.
        if (!DocumentProcessingService::isValidQuad(m_documentCorners, m_referenceFrameSize))
            m_documentCorners = defaultManualQuad(m_referenceFrameSize);
    } else {
        m_documentCorners.clear();
        // If an outdated detection is still running this starts none, and a later timer tick does
        // it once that one has ended.
        refreshDocumentDetection();
    }
    emit documentStateChanged();
}

void WhiteboardViewModel::setDocumentCorners(const QPolygonF& corners)
{
    // A shape that is no valid quad is refused without a message, and the last accepted corners
    // stay.
    if (m_captureMode != CaptureMode::Document || m_scanning
        || m_documentSelectionMode != DocumentSelectionMode::Manual
        || !DocumentProcessingService::isValidQuad(corners, m_referenceFrameSize)) {
        return;
    }
    m_documentCorners = corners;
    emit documentStateChanged();
}

void WhiteboardViewModel::scanDocument()
{
    if (m_captureMode != CaptureMode::Document || !m_previewAvailable || m_scanning || !m_camera
        || !DocumentProcessingService::isValidQuad(m_documentCorners, m_referenceFrameSize)) {
        return;
    }
    const QImage frame = m_camera->captureFrame();
    // The corners were chosen on the reference frame. If the captured one differs in size or
    // rotation, or is null, the selection starts anew instead of cutting at the wrong place.
    if (frame.size() != m_referenceFrameSize || imageFrameRotation(frame) != m_referenceFrameRotation) {
        resetDocumentSelection();
        return;
    }
    m_scanning = true;
    // A detection still running must not change the corners after the scan has begun; its result
    // is now outdated.
    ++m_selectionGeneration;
    emit documentStateChanged();

    const bool automatic = m_documentSelectionMode == DocumentSelectionMode::Auto;
    // The task runs on a pool thread and must not read members, so it works on these local copies.
    const QPolygonF corners = m_documentCorners;
    m_cropWatcher->setFuture(QtConcurrent::run([frame, automatic, corners] {
        // Automatic corners are found afresh on the very frame that is cut.
        const QPolygonF quad = automatic ? DocumentProcessingService::detect(frame) : corners;
        return DocumentProcessingService::crop(frame, quad);
    }));
}

void WhiteboardViewModel::onCropFinished()
{
    // Both a future without a result and a failed crop end up as a null picture and take the same
    // way out.
    const QImage cropped = m_cropWatcher->future().resultCount() > 0 ? m_cropWatcher->result() : QImage();
    if (cropped.isNull()) {
        m_scanning = false;
        emit documentStateChanged();
        setError(tr("未能裁剪文档，请调整文档位置或改用手动选择"));
        return;
    }
    // Scanning stays set until the save completes.
    if (!saveCapture(cropped, QImage(), true)) {
        // No save task was started, so finishSave will not come to end the scan.
        m_scanning = false;
        emit documentStateChanged();
    }
}

// ---- recording --------------------------------------------------------------------------

void WhiteboardViewModel::toggleRecording()
{
    if (m_captureMode != CaptureMode::Record || m_scanning)
        return;
    // The answer decides whether the video has sound, so the start has to wait for it.
    if (m_microphoneRequesting) {
        emit warningOccurred(tr("正在请求麦克风权限，请稍候"));
        return;
    }
    if (m_finalizing)
        return;
    // The same call also ends a recording that is still preparing, before the service has reported
    // its start.
    if (m_preparing || m_recording) {
        stopRecording();
        return;
    }
    // Tries the folder from the settings, then the application's recording folder, then the home
    // folder.
    QString folder = m_recordingSavePath;
    if (folder.isEmpty())
        folder = AppPaths::recordingPath();
    if (folder.isEmpty())
        folder = QDir::homePath();
    QDir().mkpath(folder); // the service reports a folder it cannot create
    const QString name = recordingFileName(m_namePrefix, m_recordingFormatIndex, QDateTime::currentDateTime());
    startRecording(QDir(folder).absoluteFilePath(name));
}

void WhiteboardViewModel::startRecording(const QString& outputFile)
{
    // Tests the complete state again, so a start stays impossible outside idle whichever way this
    // method is reached.
    if (m_captureMode != CaptureMode::Record || m_scanning || !m_recordingService || m_preparing || m_recording
        || m_finalizing || m_microphoneRequesting) {
        return;
    }
    if (m_frozen) {
        setError(tr("冻结状态下不可录像，请先恢复实时预览"));
        return;
    }
    const QImage frame = m_camera ? m_camera->currentFrame() : QImage();
    if (!m_previewAvailable || frame.isNull()) {
        setError(tr("无法获取当前帧"));
        return;
    }

    RecordingParams params;
    params.outputPath = firstFreeRecordingPath(outputFile);
    params.container = recordingContainerForIndex(m_recordingFormatIndex);
    params.audioEnabled = m_microphoneEnabled;
    // The video gets the size of the live frame at this moment, which is why a start without a
    // frame is refused above.
    params.width = frame.width();
    params.height = frame.height();

    // Has to be set before the service is called: onRecordingStarted ignores a start report when
    // nothing is preparing, and the report may arrive during the call.
    m_preparing = true;
    m_recording = false;
    m_finalizing = false;
    m_recordingAudioInterrupted = false;
    m_recordingDuration = 0;
    m_recordingPlaceholderId.clear();
    emit recordingStateChanged();

    if (m_whiteboardView) {
        // Handed over before the start, so that the annotations are there from the first picture
        // on. copy() gives the service its own pixels, apart from the canvas's cached layer.
        m_recordingService->setAnnotationSnapshot(
            m_recordingIncludeAnnotations ? m_whiteboardView->exportAnnotationsOnly().copy() : QImage());
    }
    // A refusal arrives during this call and has put the state back to idle.
    m_recordingService->startRecording(params);

    // The list gets a loading item only for a start that was not refused, so a refusal finds an
    // empty id and has nothing to remove.
    if (m_preparing || m_recording)
        m_recordingPlaceholderId = addPlaceholder(frame);
}

void WhiteboardViewModel::stopRecording()
{
    if (!m_recordingService || !(m_preparing || m_recording) || m_finalizing)
        return;
    // Set before the call for the same reason as in stopForLostPreview. It also makes a second
    // stop do nothing.
    m_finalizing = true;
    emit recordingStateChanged();
    m_recordingService->stopRecording();
}

void WhiteboardViewModel::pauseRecording()
{
    // A recording that is still preparing cannot be paused.
    if (m_recording && m_recordingService)
        m_recordingService->pauseRecording();
}

void WhiteboardViewModel::resumeRecording()
{
    if (m_recording && m_recordingService)
        m_recordingService->resumeRecording();
}

void WhiteboardViewModel::updateAnnotationSnapshot()
{
    if (!m_recording || !m_recordingService || !m_whiteboardView)
        return;
    // The empty image takes the annotations out of a running recording once the option has been
    // switched off.
    if (!m_recordingIncludeAnnotations) {
        m_recordingService->setAnnotationSnapshot(QImage());
        return;
    }
    // Exporting is skipped unless the canvas reports its cached layer as out of date.
    if (m_whiteboardView->isAnnotationCacheDirty())
        m_recordingService->setAnnotationSnapshot(m_whiteboardView->exportAnnotationsOnly());
}

void WhiteboardViewModel::onRecordingStarted()
{
    // A start report that comes after the stop was asked for is ignored, so the finalizing state
    // is not turned back into a running one.
    if (!m_preparing || m_finalizing)
        return;
    m_preparing = false;
    m_recording = true;
    emit recordingStateChanged();
}

void WhiteboardViewModel::onRecordingFinalizing()
{
    // Acts when the service ends the recording by itself. After stopRecording the flag is already
    // set, and no second signal goes out.
    if (!(m_preparing || m_recording) || m_finalizing)
        return;
    m_finalizing = true;
    emit recordingStateChanged();
}

void WhiteboardViewModel::returnToIdle()
{
    if (m_recordingAudioActive) {
        m_recordingAudioActive = false;
        emit recordingAudioActiveChanged();
    }
    // The flags are cleared together before recordingStateChanged is emitted, so listeners never
    // see a half-ended recording.
    m_preparing = false;
    m_recording = false;
    m_finalizing = false;
    m_recordingAudioInterrupted = false;
    m_recordingDuration = 0;
    emit recordingStateChanged();
}

// Turns the loading item into a finished one, or removes it when the path is empty, which means
// that no file was kept.
void WhiteboardViewModel::listRecording(const QString& placeholderId, const QString& filePath)
{
    if (!m_imageList)
        return;
    const int row = placeholderRow(placeholderId);
    if (filePath.isEmpty()) {
        if (row >= 0)
            m_imageList->removeAt(row);
        return;
    }
    const QImage current = m_camera ? m_camera->currentFrame() : QImage();
    // Shows the camera picture at the end of the recording; after a lost camera there may be none,
    // and the grey one stands in.
    const QImage thumbnail = current.isNull() ? emptyRecordingThumbnail() : current;
    // An item that is no longer in the list is replaced, so the recording is listed all the same.
    const int target = row >= 0 ? row : m_imageList->addLoadingPlaceholder(thumbnail);
    m_imageList->finishLoadingItem(target, thumbnail, filePath);
    qInfo() << "Recording saved and added to list:" << filePath;
}

void WhiteboardViewModel::onRecordingStopped(const QString& filePath)
{
    // Idle comes first, so whoever reacts to recordingCompleted may start the next recording at
    // once.
    returnToIdle();
    // exchange clears the member while the id is handed on, so the next recording cannot touch
    // this one's item.
    listRecording(std::exchange(m_recordingPlaceholderId, QString()), filePath);
    if (!filePath.isEmpty())
        emit recordingCompleted(filePath);
}

void WhiteboardViewModel::onRecordingError(const QString& error, const QString& keptFilePath)
{
    returnToIdle();
    emit recordingDurationChanged();
    // A broken recording may still have left a usable file; it is then listed like a finished one,
    // and with an empty path the loading item goes.
    listRecording(std::exchange(m_recordingPlaceholderId, QString()), keptFilePath);
    setError(error);
}

void WhiteboardViewModel::onRecordingWarning(const QString& warning)
{
    emit warningOccurred(warning);
}

void WhiteboardViewModel::onDurationChanged(int64_t ms)
{
    m_recordingDuration = ms;
    emit recordingDurationChanged();
}

// ---- microphone -------------------------------------------------------------------------

void WhiteboardViewModel::setMicrophoneEnabled(bool enabled)
{
    // The audio setting was passed to the service at the start of the recording, so a change now
    // would show a state the video does not have.
    if (m_preparing || m_recording || m_finalizing || m_microphoneRequesting)
        return;
    if (!enabled) {
        applyMicrophoneEnabled(false);
        return;
    }
    if (m_microphoneEnabled)
        return;
    // With no service to ask, the wish itself decides.
    if (!m_permissionService) {
        applyMicrophoneEnabled(true);
        return;
    }
    const QList<SystemPermissionInfo> list = m_permissionService->permissions();
    const SystemPermissionInfo* mic = microphoneEntry(list);
    if (!mic || mic->state == SystemPermissionState::Allowed || mic->state == SystemPermissionState::SystemManaged) {
        applyMicrophoneEnabled(true);
        return;
    }
    if (mic->state == SystemPermissionState::NotRequested && mic->action == SystemPermissionAction::RequestAccess) {
        // The switch stays off while the user is being asked; onSystemPermissionsChanged sets it
        // when the answer is there. Set before the request, as that slot ignores changes when no
        // request is open.
        m_microphoneRequesting = true;
        emit microphoneRequestingChanged();
        // The service marks and, when the system call fails, unmarks the request during the
        // call; neither is the user's answer.
        m_inPermissionAction = true;
        const bool started = m_permissionService->performAction(SystemPermissionKind::Microphone);
        m_inPermissionAction = false;
        // The request could not even be made, so no answer will come and the waiting state is
        // ended here.
        if (!started) {
            m_microphoneRequesting = false;
            emit microphoneRequestingChanged();
            emit warningOccurred(tr("无法请求麦克风权限"));
        }
        return;
    }
    // The switch is already off at this point; the call brings a stored setting that still says on
    // into line.
    applyMicrophoneEnabled(false);
    if (mic->state == SystemPermissionState::Restricted)
        emit warningOccurred(tr("麦克风受系统或组织限制"));
    else if (mic->state == SystemPermissionState::Denied)
        emit warningOccurred(tr("麦克风权限未允许，请在设置的“系统权限”中允许访问"));
    else
        emit warningOccurred(tr("当前无法使用麦克风"));
}

void WhiteboardViewModel::onSystemPermissionsChanged()
{
    // Changes matter only as the answer to a request from here. Those sent while performAction is
    // still running are the service's own marking.
    if (!m_microphoneRequesting || !m_permissionService || m_inPermissionAction)
        return;
    const QList<SystemPermissionInfo> list = m_permissionService->permissions();
    const SystemPermissionInfo* mic = microphoneEntry(list);
    // Still open: the change concerned something else, and the waiting goes on.
    if (mic && mic->pending)
        return;
    m_microphoneRequesting = false;
    emit microphoneRequestingChanged();
    if (mic && mic->state == SystemPermissionState::Allowed) {
        applyMicrophoneEnabled(true);
        return;
    }
    // A refusal does not stop later recordings; they are made without sound, as the message says.
    applyMicrophoneEnabled(false);
    if (mic && mic->state == SystemPermissionState::Restricted)
        emit warningOccurred(tr("麦克风受系统或组织限制"));
    else
        emit warningOccurred(tr("麦克风权限未允许，本次将录制无声视频"));
}

// Sets the switch and stores it at once, without waiting for saveConfig.
void WhiteboardViewModel::applyMicrophoneEnabled(bool enabled)
{
    const bool old = m_microphoneEnabled;
    m_microphoneEnabled = enabled;
    if (m_config) {
        const QString name = QString::fromLatin1(SettingsKeys::kWhiteboardModule);
        // The module's settings are read, changed in one key and written back, so the others keep
        // their stored values.
        QJsonObject object = m_config->moduleConfig(name);
        // Compares with the stored value and not with the member, so a differing setting is
        // corrected even if the switch itself does not move, and an equal one costs no write.
        if (SettingsKeys::kRecordingAudio.read(object) != enabled) {
            object.insert(SettingsKeys::kRecordingAudio.key(), enabled);
            m_config->setModuleConfig(name, object);
            m_config->save();
        }
    }
    // Sent last, so listeners find the member and the settings already in agreement.
    if (old != enabled)
        emit microphoneEnabledChanged();
}
