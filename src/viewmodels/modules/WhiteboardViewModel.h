#pragma once

#include "services/SettingsKeys.h"
#include "viewmodels/modules/WhiteboardActivity.h"
#include "viewmodels/modules/WhiteboardTypes.h"
#include "viewmodels/shared/BaseViewModel.h"

#include <QColor>
#include <QDateTime>
#include <QFuture>
#include <QImage>
#include <QList>
#include <QPolygonF>
#include <QSize>
#include <QString>

#include <cstdint>

class ConfigService;
class ImageListViewModel;
class OutputService;
class QTimer;
class RecordingService;
class SharedCameraViewModel;
class SystemPermissionService;
class WhiteboardView;
enum class NamingRule : int;
enum class OutputEffect : int;
enum class OutputFormat : int;
template <typename T>
class QFutureWatcher;

// The whole state of the whiteboard workflow: annotation tool and pen, capture mode, the
// frozen picture, the document selection and scan, photo saves in flight, recording and
// microphone, and the output settings stored in the whiteboard module's settings object.
//
// GUI thread only; no member has a lock. Detection, crop and save tasks run on the global
// thread pool with copies of what they need and report back to the GUI thread (future
// watchers, queued calls) before any member is touched. Materials-list entries made here are
// kept by id, never by row, since earlier entries may be removed while a save runs.
class WhiteboardViewModel : public BaseViewModel
{
    Q_OBJECT
    Q_PROPERTY(int currentTool READ currentTool WRITE setCurrentTool NOTIFY currentToolChanged)
    Q_PROPERTY(QColor penColor READ penColor WRITE setPenColor NOTIFY penColorChanged)
    Q_PROPERTY(int penWidth READ penWidth WRITE setPenWidth NOTIFY penWidthChanged)
    Q_PROPERTY(int penStyle READ penStyle WRITE setPenStyle NOTIFY penStyleChanged)
    Q_PROPERTY(QColor fillColor READ fillColor WRITE setFillColor NOTIFY fillColorChanged)
    Q_PROPERTY(bool hasAnnotations READ hasAnnotations NOTIFY annotationsChanged)
    Q_PROPERTY(bool canUndo READ canUndo NOTIFY undoStateChanged)
    Q_PROPERTY(bool canRedo READ canRedo NOTIFY undoStateChanged)
    Q_PROPERTY(bool previewAvailable READ previewAvailable NOTIFY previewAvailabilityChanged)
    Q_PROPERTY(bool isFrozen READ isFrozen NOTIFY frozenChanged)
    Q_PROPERTY(bool isPreparing READ isPreparing NOTIFY recordingStateChanged)
    Q_PROPERTY(bool isRecording READ isRecording NOTIFY recordingStateChanged)
    Q_PROPERTY(bool isFinalizing READ isFinalizing NOTIFY recordingStateChanged)
    Q_PROPERTY(bool microphoneEnabled READ microphoneEnabled WRITE setMicrophoneEnabled NOTIFY microphoneEnabledChanged)
    Q_PROPERTY(bool recordingAudioActive READ recordingAudioActive NOTIFY recordingAudioActiveChanged)
    Q_PROPERTY(bool microphoneRequesting READ microphoneRequesting NOTIFY microphoneRequestingChanged)
    Q_PROPERTY(int64_t recordingDuration READ recordingDuration NOTIFY recordingDurationChanged)

public:
    static constexpr int kDetectionIntervalMs = 400;
    static constexpr int kSaveQuality = 95;
    // Photo saves that may run at once; a press beyond them waits up to kSaveSlotWaitMs for
    // one to end, else it is refused with a warning.
    static constexpr int kMaxPhotoSavesInFlight = 4;
    static constexpr int kSaveSlotWaitMs = 1000;

    explicit WhiteboardViewModel(QObject* parent = nullptr);
    ~WhiteboardViewModel() override;

    // Stored setting indices to what they select (out-of-range values give the defaults).
    static OutputFormat outputFormatForIndex(int index);
    static OutputEffect outputEffectForIndex(int index);
    static NamingRule namingRuleForIndex(int index);
    // Container value of the recorder (0 MP4, 1 AVI, 2 FLV) and file extension with its dot.
    static int recordingContainerForIndex(int index);
    static QString recordingExtensionForIndex(int index);
    // "<prefix>_yyyyMMdd_HHmmss<ext>", the prefix cleaned as photo names clean it; a prefix of
    // blanks only becomes "WZ".
    static QString recordingFileName(const QString& prefix, int recordingFormatIndex, const QDateTime& time);
    // The path itself when no file has it, else the first free "<base>_<n>.<suffix>" beside it.
    static QString firstFreeRecordingPath(const QString& path);
    // The quad inset by a tenth of (w - 1) and (h - 1), clockwise from the top-left.
    static QPolygonF defaultManualQuad(const QSize& frameSize);

    // Collaborators (not owned), set once by the whiteboard module in this order.
    void setSharedCameraViewModel(SharedCameraViewModel* model);
    void setImageListViewModel(ImageListViewModel* model);
    void setRecordingService(RecordingService* service);
    void setSystemPermissionService(SystemPermissionService* service);
    void setOutputService(OutputService* service);
    void setWhiteboardView(WhiteboardView* view);

    int currentTool() const { return m_currentTool; }
    QColor penColor() const { return m_penColor; }
    int penWidth() const { return m_penWidth; }
    int penStyle() const { return m_penStyle; }
    QColor fillColor() const { return m_fillColor; }
    bool hasAnnotations() const { return m_hasAnnotations; }
    bool canUndo() const { return m_canUndo; }
    bool canRedo() const { return m_canRedo; }
    bool previewAvailable() const { return m_previewAvailable; }
    bool isFrozen() const { return m_frozen; }
    bool isPreparing() const { return m_preparing; }
    bool isRecording() const { return m_recording; }
    bool isFinalizing() const { return m_finalizing; }
    bool microphoneEnabled() const { return m_microphoneEnabled; }
    bool recordingAudioActive() const { return m_recordingAudioActive; }
    bool isRecordingAudioInterrupted() const { return m_recordingAudioInterrupted; }
    bool microphoneRequesting() const { return m_microphoneRequesting; }
    int64_t recordingDuration() const { return m_recordingDuration; }

    CaptureMode captureMode() const { return m_captureMode; }
    DocumentSelectionMode documentSelectionMode() const { return m_documentSelectionMode; }
    QPolygonF documentCorners() const { return m_documentCorners; }
    bool isScanning() const { return m_scanning; }
    // A photo or document save is unfinished.
    bool hasPendingSaves() const;

    int outputEffectIndex() const { return m_outputEffectIndex; }
    int outputFormatIndex() const { return m_outputFormatIndex; }
    int namingMethodIndex() const { return m_namingMethodIndex; }
    QString namePrefix() const { return m_namePrefix; }
    QString savePath() const { return m_savePath; }
    QString recordingSavePath() const { return m_recordingSavePath; }
    int recordingFormatIndex() const { return m_recordingFormatIndex; }
    bool includeAnnotations() const { return m_includeAnnotations; }
    bool recordingIncludeAnnotations() const { return m_recordingIncludeAnnotations; }
    bool captureSoundEnabled() const { return m_captureSoundEnabled; }

    // Preview available and no recording, microphone request or scan under way.
    bool canChangeCaptureMode() const;
    // Document mode, preview available, no scan, and corners forming a valid quad.
    bool canScanDocument() const;
    // What the workflow is doing now, and the questions the views ask of it (WhiteboardActivity
    // says what each one rules out).
    WhiteboardActivity activity() const;
    bool isRecordingBusy() const { return activity().isRecordingBusy(); }
    bool blocksGuide() const { return activity().blocksGuide(); }
    bool blocksUpdate() const { return activity().blocksUpdate(); }
    bool canRotateFrame() const { return activity().canRotateFrame(); }

public slots:
    void setCurrentTool(int tool);
    void setPenColor(const QColor& color);
    void setPenWidth(int width);
    void setPenStyle(int style);
    void setFillColor(const QColor& color);
    void clearAnnotations();
    void undo();
    void redo();
    void saveWithAnnotations();
    void saveAnnotationsOnly();
    void captureScreen();
    void setCaptureMode(CaptureMode mode);
    void setDocumentSelectionMode(DocumentSelectionMode mode);
    void setDocumentCorners(const QPolygonF& corners);
    void scanDocument();
    void updateUndoState(bool canUndo, bool canRedo);
    void setHasAnnotations(bool has);
    void toggleFreeze();
    void setMicrophoneEnabled(bool enabled);
    void toggleRecording();
    void startRecording(const QString& outputFile);
    void stopRecording();
    void pauseRecording();
    void resumeRecording();
    void updateAnnotationSnapshot();
    void setOutputEffectIndex(int index);
    void setOutputFormatIndex(int index);
    void setNamingMethodIndex(int index);
    void setNamePrefix(const QString& prefix);
    void setSavePath(const QString& path);
    void setRecordingSavePath(const QString& path);
    void setIncludeAnnotations(bool enabled);
    void setRecordingIncludeAnnotations(bool enabled);
    void setCaptureSoundEnabled(bool enabled);
    void setRecordingFormatIndex(int index);
    void loadConfig(ConfigService* config) override;
    void saveConfig(ConfigService* config) override;

signals:
    void currentToolChanged();
    void penColorChanged();
    void penWidthChanged();
    void penStyleChanged();
    void fillColorChanged();
    void annotationsChanged();
    void undoStateChanged();
    void previewAvailabilityChanged();
    void toolSettingsChanged(AnnotationTool tool, const QColor& penColor, int penWidth, int penStyle,
                             const QColor& fillColor);
    void clearRequested();
    void undoRequested();
    void redoRequested();
    void captureRequested();
    void frozenChanged();
    void recordingStateChanged();
    void microphoneEnabledChanged();
    void recordingAudioActiveChanged();
    void microphoneRequestingChanged();
    void warningOccurred(const QString& message);
    void recordingDurationChanged();
    void outputFormatChanged(int index);
    void captureCompleted(const QString& filePath);
    void captureModeChanged();
    void documentStateChanged();
    void documentCompleted(const QString& filePath);
    void recordingCompleted(const QString& filePath);

private slots:
    void onPreviewStateChanged();
    void onRecordingStarted();
    void onRecordingFinalizing();
    void onRecordingStopped(const QString& filePath);
    // `keptFilePath`: what a failed recording wrote stays, and is listed.
    void onRecordingError(const QString& error, const QString& keptFilePath);
    void onRecordingWarning(const QString& warning);
    void onDurationChanged(int64_t ms);
    void onSystemPermissionsChanged();

private:
    struct SaveRequest;
    struct SaveResult;

    static void runSave(const SaveRequest& request);
    // False when nothing was started (the composed picture was null).
    bool saveCapture(const QImage& frame, const QImage& annotations, bool document);
    static QImage placeholderPicture(const QImage& frame);
    void finishSave(const SaveResult& result);
    // Photo and document saves whose task has not finished.
    int pendingSaveCount() const;

    void onCurrentDeviceDisconnected();
    void stopForLostPreview();
    void forceUnfreeze();
    void resetDocumentSelection();
    void refreshDocumentDetection();
    void onDetectionFinished();
    void onCropFinished();
    void applyMicrophoneEnabled(bool enabled);
    void returnToIdle();
    // Turns the recording's loading entry (or a new one) into the finished file's entry.
    void listRecording(const QString& placeholderId, const QString& filePath);
    void detectNextSerial();
    // Adds a loading entry to the materials list and returns its id (empty without a list).
    QString addPlaceholder(const QImage& picture);
    // Row of a loading entry made here, -1 when it is gone or there is none.
    int placeholderRow(const QString& id) const;
    void emitToolSettings();

    // Collaborators
    SharedCameraViewModel* m_camera = nullptr;
    ImageListViewModel* m_imageList = nullptr;
    RecordingService* m_recordingService = nullptr;
    SystemPermissionService* m_permissionService = nullptr;
    OutputService* m_outputService = nullptr;
    WhiteboardView* m_whiteboardView = nullptr;
    ConfigService* m_config = nullptr;

    // Workflow state
    CaptureMode m_captureMode = CaptureMode::Photo;
    DocumentSelectionMode m_documentSelectionMode = DocumentSelectionMode::Auto;
    QPolygonF m_documentCorners;
    QSize m_referenceFrameSize{-1, -1};
    int m_referenceFrameRotation = 0;
    quint64 m_selectionGeneration = 0;
    quint64 m_detectionGeneration = 0;
    bool m_detecting = false;
    bool m_scanning = false;
    int m_currentTool = int(AnnotationTool::Pencil);
    QColor m_penColor{0x19, 0xBD, 0xB5};
    int m_penWidth = 10;
    int m_penStyle = 1;
    QColor m_fillColor{Qt::transparent};
    bool m_hasAnnotations = false;
    bool m_canUndo = false;
    bool m_canRedo = false;
    bool m_previewAvailable = false;
    bool m_frozen = false;
    bool m_preparing = false;
    bool m_recording = false;
    bool m_finalizing = false;
    bool m_microphoneEnabled = SettingsKeys::kRecordingAudio.defaultValue;
    bool m_recordingAudioActive = false;
    bool m_recordingAudioInterrupted = false;
    bool m_microphoneRequesting = false;
    // Set while performAction runs: the service's own marking and unmarking is not an answer.
    bool m_inPermissionAction = false;
    int64_t m_recordingDuration = 0;
    QString m_recordingPlaceholderId;
    int m_nextSerial = 1;

    // Output settings
    int m_outputEffectIndex = SettingsKeys::kOutputEffect.defaultValue;
    int m_outputFormatIndex = SettingsKeys::kOutputFormat.defaultValue;
    int m_namingMethodIndex = SettingsKeys::kNamingMethod.defaultValue;
    QString m_namePrefix{SettingsKeys::kNamePrefix.fallback()};
    QString m_savePath;
    QString m_recordingSavePath;
    int m_recordingFormatIndex = SettingsKeys::kRecordingFormat.defaultValue;
    bool m_includeAnnotations = SettingsKeys::kIncludeAnnotations.defaultValue;
    bool m_recordingIncludeAnnotations = SettingsKeys::kRecordingIncludeAnnotations.defaultValue;
    bool m_captureSoundEnabled = SettingsKeys::kCaptureSound.defaultValue;

    // Background machinery
    QTimer* m_detectionTimer = nullptr;
    QFutureWatcher<QPolygonF>* m_detectionWatcher = nullptr;
    QFutureWatcher<QImage>* m_cropWatcher = nullptr;
    QList<QFuture<void>> m_saveFutures;
};
