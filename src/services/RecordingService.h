#pragma once

#include <QByteArray>
#include <QImage>
#include <QList>
#include <QMetaType>
#include <QMutex>
#include <QObject>
#include <QPointer>
#include <QSize>
#include <QString>
#include <QVector>

#include <qxsdk/qxsdk.h>

#include <atomic>
#include <cstdint>

class QThread;
class QTimer;
class SharedCameraViewModel;

// What the whiteboard asks the recorder for. The size is a request: the live frame's size
// replaces it when a frame is available.
struct RecordingParams
{
    QString outputPath;
    int width = 1920;
    int height = 1080;
    int frameRate = 30;       // frames per second; also paces the frame loop
    int videoSetting1 = 8000; // passed unchanged to the recorder
    int videoSetting2 = 12000;
    bool audioEnabled = false; // record the system's default microphone
    int container = 0;        // 0 MP4, 1 AVI, 2 FLV
};
Q_DECLARE_METATYPE(RecordingParams)

// The sizes the encoder may fall back to: the camera's sizes, largest area first, each turned
// to the orientation of `target`, as width, height pairs.
QVector<int32_t> recordingSizeCandidates(QList<QSize> resolutions, const QSize& target);

// Records the live camera picture, with the annotation snapshot laid over each frame and
// optionally the default microphone, through the SDK recorder.
//
// Each recording runs on a thread of its own (start phase, frame loop, finalisation); the
// SDK's recorder events come on an SDK thread. Neither emits: both queue calls to the
// service's thread, so every signal below is emitted on the thread the service lives on
// (the GUI thread). Refusals of startRecording are emitted during the call.
class RecordingService : public QObject
{
    Q_OBJECT

public:
    explicit RecordingService(QObject* parent = nullptr);
    ~RecordingService() override;

    void setSharedCameraViewModel(SharedCameraViewModel* model);
    // A null image removes the annotations. Safe while a recording runs.
    void setAnnotationSnapshot(const QImage& snapshot);

    // Ends any recording and waits for its thread (10 s, then a critical log line and no
    // limit). Meant for after the event loop: the thread's queued reports are not delivered.
    void shutdownAndWait();

public slots:
    void startRecording(RecordingParams params);
    void stopRecording();
    void pauseRecording();
    void resumeRecording();

signals:
    void recordingStarted();
    void recordingFinalizing();
    void recordingStopped(QString filePath); // empty when the recording ended before it started
    // A recording that failed after its start keeps what was written: `keptFilePath` is then
    // that file (absolute), and `error` names it.
    void recordingError(QString error, QString keptFilePath = QString());
    void recordingWarning(QString warning);
    void recordingAudioInterrupted();
    void recordingAudioActiveChanged(bool active);
    void durationChanged(int64_t ms);

private:
    static void recorderCallback(qxsdk_record_event event, const qxsdk_record_stats* stats, void* user);
    void threadEntry();
    void recordLoop(qxsdk_recorder_handle recorder);
    void finalize(qxsdk_recorder_handle recorder);
    void handleRecorderEvent(qxsdk_record_event event, qxsdk_error_code code);
    void setFailure(const QString& text);
    QString failureMessage() const;
    // The failure text of a recorder code: a full disk by name, any other code filled into
    // `withCode`.
    static QString failureText(qxsdk_error_code code, const QString& withCode);
    bool stopRequested() const;
    void setPaused(bool paused);
    void endQuietly();
    void cancelStart(qxsdk_recorder_handle recorder, bool started);
    void failStart(qxsdk_error_code code, qxsdk_recorder_handle recorder);
    void clearRecordAudio();
    void removeOutputFile(const char* failureLog) const;
    // The last report of a recording: recordingError(text, keptFilePath) when failed, else
    // recordingStopped(text); with reportDuration, recordingAudioActiveChanged(false) and
    // durationChanged(durationMs) come first. Ends the recorder thread.
    void queueEnd(bool failed, const QString& text, bool reportDuration, int64_t durationMs,
                  const QString& keptFilePath = QString());
    void queueFinalizing();
    QImage liveFrameSafe() const;
    QVector<int32_t> deviceSizeCandidates(const QSize& target) const;

    QPointer<SharedCameraViewModel> m_cameraViewModel;
    QPointer<QThread> m_thread;
    qxsdk_recorder_handle m_recorder = nullptr; // under m_recorderMutex

    std::atomic<bool> m_running{false};
    std::atomic<bool> m_paused{false};
    std::atomic<bool> m_failed{false};
    std::atomic<bool> m_audioActive{false};
    std::atomic<bool> m_startedReported{false}; // written on the service's thread only
    std::atomic<bool> m_cancelled{false};

    QMutex m_snapshotMutex;
    QImage m_annotationSnapshot; // under m_snapshotMutex; null: no annotations

    QMutex m_recorderMutex;

    mutable QMutex m_failureMutex;
    QString m_failureText; // under m_failureMutex; the first text of a recording wins

    // Written by startRecording before the recorder thread starts; read by that thread,
    // which alone writes the record's audio fields. A new start is refused while it runs.
    RecordingParams m_params;
    QString m_absoluteOutputPath;
    int m_encoderWidth = 0;
    int m_encoderHeight = 0;
    qxsdk_record_params m_record{};
    QByteArray m_outputPathUtf8;    // keeps m_record.output_path valid
    QVector<int32_t> m_sizeCandidates; // width, height pairs; m_record.size_candidates

    std::atomic<int64_t> m_durationMs{0};
    QTimer* m_durationTimer = nullptr; // 200 ms; emits durationChanged while recording
};
