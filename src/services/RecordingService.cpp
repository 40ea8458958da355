/*
 * Runs one camera recording at a time through the SDK recorder and reports its progress by
 * signals. A start fills the SDK record on the service's thread and then launches a recorder
 * thread, which opens the microphone, creates and starts the recorder, pushes composed frames
 * until the running flag drops, and finalises the file. Control between the threads goes through
 * atomic flags, while the recorder handle, the annotation snapshot and the failure text each have
 * a mutex. Each way out of the recorder thread queues exactly one closing report, and a new start
 * is refused until that thread has ended.
 */
#include "services/RecordingService.h"

#include "utils/MediaComposition.h"
#include "viewmodels/shared/SharedCameraViewModel.h"

#include <QDebug>
#include <QDeadlineTimer>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QMutexLocker>
#include <QThread>
#include <QTimer>

#include <algorithm>
#include <cstring>

namespace {

int sdkContainer(int container)
{
    switch (container) {
    case 1:
        return QXSDK_CONTAINER_AVI;
    case 2:
        return QXSDK_CONTAINER_FLV;
    // Any unknown number, negative ones included, is recorded as MP4. The output path is not
    // adjusted to match.
    default:
        return QXSDK_CONTAINER_MP4;
    }
}

// The record's audio fields as a recording with sound starts out (offsets 60 to 83).
void setDefaultAudio(qxsdk_record_params& record)
{
    // These are starting values only: threadEntry replaces the sample rate and channel count with
    // those the microphone reports, and clears all six fields when there is no usable microphone.
    record.audio_enabled = 1;
    record.audio_codec = QXSDK_AUDIO_CODEC_AAC;
    record.audio_sample_rate = 48000;
    record.audio_channels = 2;
    record.audio_bitrate_kbps = 192;
    record.audio_bits_per_sample = 16;
}

} // namespace

RecordingService::RecordingService(QObject* parent)
    : QObject(parent)
    , m_durationTimer(new QTimer(this))
{
    // Registering the type by name lets a queued signal or invocation carry the parameters to
    // startRecording.
    qRegisterMetaType<RecordingParams>("RecordingParams");
    m_durationTimer->setInterval(200);
    connect(m_durationTimer, &QTimer::timeout, this, [this] { emit durationChanged(m_durationMs.load()); });
}

RecordingService::~RecordingService()
{
    shutdownAndWait();
}

void RecordingService::setSharedCameraViewModel(SharedCameraViewModel* model)
{
    m_cameraViewModel = model;
}

void RecordingService::setAnnotationSnapshot(const QImage& snapshot)
{
    // QImage shares its pixels, so the assignment under the lock is short. recordLoop takes its
    // own copy under the same lock, and a change shows from the next composed frame on.
    QMutexLocker lock(&m_snapshotMutex);
    m_annotationSnapshot = snapshot;
}

// The recorder thread reads the model only through currentFrameSafe, which takes the
// model's own frame lock; the guarded pointer itself is only reset on this thread after
// the recorder thread has ended.
QImage RecordingService::liveFrameSafe() const
{
    SharedCameraViewModel* model = m_cameraViewModel.data();
    return model ? model->currentFrameSafe() : QImage();
}

QVector<int32_t> recordingSizeCandidates(QList<QSize> resolutions, const QSize& target)
{
    std::sort(resolutions.begin(), resolutions.end(), [](const QSize& a, const QSize& b) {
        // The area is computed in 64 bits because the product of two int sizes could overflow int.
        return qint64(a.width()) * a.height() > qint64(b.width()) * b.height();
    });
    QVector<int32_t> pairs;
    pairs.reserve(resolutions.size() * 2);
    for (const QSize& size : std::as_const(resolutions)) {
        const QSize turned = MediaComposition::matchingOrientationSize(size, target);
        pairs << turned.width() << turned.height();
    }
    return pairs;
}

QVector<int32_t> RecordingService::deviceSizeCandidates(const QSize& target) const
{
    // An empty result is not an error: startRecording then hands the recorder a null list with a
    // count of 0.
    if (!m_cameraViewModel)
        return {};
    const QList<DeviceInfo> devices = m_cameraViewModel->deviceList();
    const int index = m_cameraViewModel->currentDeviceIndex();
    // The index may be negative when no device is selected, or lie beyond a list that has become
    // shorter.
    if (index < 0 || index >= devices.size())
        return {};
    return recordingSizeCandidates(devices.at(index).resolutions, target);
}

// ---------------------------------------------------------------------------------------
// Start, on the service's thread

void RecordingService::startRecording(RecordingParams params)
{
    if (m_running.load()) {
        emit recordingError(tr("已在录制中"));
        return;
    }
    // stopRecording clears m_running at once, while the recorder thread may still be writing the
    // end of the file. This second test covers that gap, in which m_params and m_record must not
    // be overwritten.
    if (m_thread && m_thread->isRunning()) {
        emit recordingError(tr("正在保存录像"));
        return;
    }
    if (params.outputPath.isEmpty()) {
        emit recordingError(tr("录制文件路径为空"));
        return;
    }
    const QFileInfo outputInfo(params.outputPath);
    const QString folder = outputInfo.absolutePath();
    if (!QDir().mkpath(folder)) {
        emit recordingError(tr("无法创建录像目录：%1").arg(folder));
        return;
    }

    m_params = params;
    m_absoluteOutputPath = outputInfo.absoluteFilePath();

    int rawWidth = params.width;
    int rawHeight = params.height;
    // The live frame decides the size, so the requested width and height count only when no
    // picture has arrived yet.
    const QImage frame = m_cameraViewModel ? m_cameraViewModel->currentFrame() : QImage();
    if (!frame.isNull()) {
        rawWidth = frame.width();
        rawHeight = frame.height();
    }
    // Clearing the lowest bit rounds down to an even number, as H.264 with 4:2:0 colour needs:
    // 1281 becomes 1280, 720 stays 720, and 1 becomes 0.
    const int width = rawWidth & ~1;
    const int height = rawHeight & ~1;

    // The record holds a bare pointer into this byte array, so the array is a member and must not
    // change while a recorder may read the record.
    m_outputPathUtf8 = m_absoluteOutputPath.toUtf8();
    // Starting from a zeroed record drops the audio fields and device of the previous recording,
    // so sound stays off unless it is asked for below.
    m_record = qxsdk_record_params{};
    m_record.output_path = m_outputPathUtf8.constData();
    m_record.container = sdkContainer(params.container);
    m_record.video_codec = QXSDK_VIDEO_CODEC_H264;
    m_record.video_width = width;
    m_record.video_height = height;
    m_record.video_frame_rate = params.frameRate;
    m_record.video_bitrate_kbps = params.videoSetting1;
    m_record.video_max_bitrate_kbps = params.videoSetting2;
    m_record.video_rate_control = 1;
    m_record.video_profile = 2;
    m_record.video_keyframe_seconds = 2;
    m_record.video_quality = 80;
    m_record.video_input_format = QXSDK_PIXEL_FORMAT_BGRX32;
    if (params.audioEnabled)
        setDefaultAudio(m_record);
    m_sizeCandidates = deviceSizeCandidates(QSize(width, height));
    m_record.size_candidates = m_sizeCandidates.isEmpty() ? nullptr : m_sizeCandidates.constData();
    // The list holds two numbers for each size, so three camera resolutions give six entries and a
    // count of 3. Like the path, the list is a member because the record only points to it.
    m_record.size_candidate_count = static_cast<int32_t>(m_sizeCandidates.size() / 2);
    // These are provisional: threadEntry replaces them with the size the started recorder reports.
    m_encoderWidth = width;
    m_encoderHeight = height;

    qWarning() << "[RecordingService] starting recorder async:" << width << "x" << height << "fmt:"
               << params.container << "container:" << m_record.container
               << "video.width:" << m_record.video_width << "video.height:" << m_record.video_height
               << "video.frame_rate:" << m_record.video_frame_rate << "video.codec:" << m_record.video_codec
               << "file:" << m_absoluteOutputPath;

    // The test uses the sizes before rounding, but the message shows the rounded ones, so a frame
    // 1 pixel wide is reported as 0. Returning before the flags are touched leaves the service
    // idle.
    if (rawWidth < 2 || rawHeight < 2) {
        emit recordingError(tr("无效的视频分辨率: %1x%2").arg(width).arg(height));
        return;
    }

    // All flags must be set before the thread starts, because threadEntry tests m_running first
    // and would take false for a stop request.
    m_running = true;
    m_paused = false;
    m_failed = false;
    m_audioActive = false;
    m_startedReported = false;
    m_cancelled = false;
    m_durationMs = 0;
    {
        // setFailure keeps the first text it gets, so a text left from an earlier recording would
        // hide the new reason.
        QMutexLocker lock(&m_failureMutex);
        m_failureText.clear();
    }

    // The whole recording runs inside the thread's started signal; the thread's own event
    // loop returns at once because every path through threadEntry ends with quit().
    m_thread = nullptr;
    auto* thread = new QThread(this);
    m_thread = thread;
    // The direct connection makes threadEntry run on the new thread. With the default connection
    // type it would be queued to the service's thread and block it for the whole recording.
    connect(thread, &QThread::started, this, [this] { threadEntry(); }, Qt::DirectConnection);
    connect(thread, &QThread::finished, this, [this, thread] {
        // This handler arrives queued, possibly after a new recording has begun, so it clears the
        // pointer only if it still refers to its own thread.
        if (m_thread == thread)
            m_thread = nullptr;
    });
    connect(thread, &QThread::finished, thread, &QObject::deleteLater);
    thread->start(QThread::InheritPriority);
    m_durationTimer->start();
}

// ---------------------------------------------------------------------------------------
// Recorder thread: start phase

bool RecordingService::stopRequested() const
{
    // Call this on the recorder thread only, since it asks the current thread about interruption.
    // It is also true after a recorder error, which clears m_running too, so callers that must
    // tell the two apart check m_failed as well.
    return !m_running.load() || QThread::currentThread()->isInterruptionRequested();
}

void RecordingService::clearRecordAudio()
{
    m_record.audio_enabled = 0;
    m_record.audio_codec = 0;
    m_record.audio_sample_rate = 0;
    m_record.audio_channels = 0;
    m_record.audio_bitrate_kbps = 0;
    m_record.audio_bits_per_sample = 0;
}

void RecordingService::removeOutputFile(const char* failureLog) const
{
    QFile file(m_absoluteOutputPath);
    if (file.exists() && !file.remove())
        qWarning() << failureLog << m_absoluteOutputPath;
}

// The last call of a recording. It waits for the recorder thread, which has only quit() and
// its return left, so that a start made from a handler of these signals is accepted.
void RecordingService::queueEnd(bool failed, const QString& text, bool reportDuration, int64_t durationMs,
                                const QString& keptFilePath)
{
    // The guarded pointer turns null if the thread object is deleted before the queued call runs,
    // and the wait is then skipped.
    QPointer<QThread> thread = QThread::currentThread();
    QMetaObject::invokeMethod(
        this,
        [this, thread, failed, text, reportDuration, durationMs, keptFilePath] {
            m_durationTimer->stop();
            if (thread)
                thread->wait();
            // Listeners get the final audio state and duration before the closing signal, so a
            // handler of that signal sees them already updated.
            if (reportDuration) {
                emit recordingAudioActiveChanged(false);
                emit durationChanged(durationMs);
            }
            if (failed)
                emit recordingError(text, keptFilePath);
            else
                emit recordingStopped(text);
        },
        Qt::QueuedConnection);
    QThread::currentThread()->quit();
}

void RecordingService::queueFinalizing()
{
    // A QTimer may only be stopped on its own thread, hence the queued call. The callers are all
    // failure paths; a stop by the user does not emit recordingFinalizing.
    QMetaObject::invokeMethod(
        this,
        [this] {
            m_durationTimer->stop();
            emit recordingFinalizing();
        },
        Qt::QueuedConnection);
}

// Ends a recording for which no recorder was created. Listeners get recordingStopped with an empty
// path, and no file is touched.
void RecordingService::endQuietly()
{
    m_audioActive = false;
    m_durationMs = 0;
    queueEnd(false, QString(), true, 0);
}

void RecordingService::cancelStart(qxsdk_recorder_handle recorder, bool started)
{
    // The recorder is null when the retry without audio was cancelled between destroying the old
    // recorder and creating the new one.
    if (recorder) {
        if (started)
            qxsdk_recorder_stop(recorder);
        qxsdk_recorder_destroy(recorder);
    }
    m_audioActive = false;
    m_durationMs = 0;
    // Only a recorder that had started has written to the path. Before that, a file found there is
    // not from this recording and stays.
    if (started)
        removeOutputFile("[RecordingService] could not remove cancelled recording:");
    queueEnd(false, QString(), true, 0);
}

// A start that failed leaves no file of its own (the recorder removes it), so nothing is
// removed here: a file at the path belongs to someone else.
void RecordingService::failStart(qxsdk_error_code code, qxsdk_recorder_handle recorder)
{
    qWarning() << "[RecordingService] qxsdk_recorder_start FAILED ret=" << code;
    qxsdk_recorder_destroy(recorder);
    m_running = false;
    m_audioActive = false;
    // If the recorder already reported an error event, its text was stored first and is the one
    // failureMessage returns here.
    setFailure(tr("启动录制失败（错误码 %1）").arg(code));
    // No audio or duration report is needed, because recordingAudioActiveChanged(true) is only
    // emitted once a start has succeeded.
    queueEnd(true, failureMessage(), false, 0);
}

// Carries a recording from start to end on the recorder thread. The SDK calls of the start phase
// can block, so a stop request is checked between them, and each early return first queues the
// closing report, which also ends the thread.
void RecordingService::threadEntry()
{
    if (stopRequested()) {
        endQuietly();
        return;
    }

    bool microphoneUnavailable = false;
    bool microphoneLostAtStart = false;
    if (m_record.audio_enabled) {
        qxsdk_audio_device_handle device = qxsdk_get_default_audio_device();
        m_record.audio_device = device;
        if (!device) {
            clearRecordAudio();
            qWarning() << "[RecordingService] no QXSDK audio input; continuing without audio";
            microphoneUnavailable = true;
        } else {
            qxsdk_audio_device_info info;
            std::memset(&info, 0, sizeof info);
            if (qxsdk_audio_device_get_info(device, &info) == QXSDK_OK) {
                if (info.sample_rate > 0)
                    m_record.audio_sample_rate = info.sample_rate;
                // Recordings have at most two channels: a device with 8 gives 2, one with 1 stays
                // mono, and a reported 0 keeps the default of 2.
                if (info.channels > 0)
                    m_record.audio_channels = std::min(info.channels, 2);
                // The length is bounded by the array, so a name that fills it without a
                // terminating zero is not read past its end.
                const QString name = QString::fromUtf8(info.name, static_cast<int>(qstrnlen(info.name, sizeof info.name)));
                qInfo() << "[RecordingService] using system default audio input:" << name
                        << m_record.audio_sample_rate << "Hz" << m_record.audio_channels << "channel(s)";
            }
        }
    }

    if (stopRequested()) {
        endQuietly();
        return;
    }

    QElapsedTimer createTimer;
    createTimer.start();
    qxsdk_recorder_handle recorder = qxsdk_recorder_create(&m_record);
    qWarning() << "[RecordingService] qxsdk_recorder_create took" << createTimer.elapsed()
               << "ms (background thread)";
    if (!recorder) {
        qWarning() << "[RecordingService] qxsdk_recorder_create FAILED";
        m_running = false;
        setFailure(tr("创建录制器失败"));
        queueEnd(true, failureMessage(), false, 0);
        return;
    }
    if (stopRequested()) {
        cancelStart(recorder, false);
        return;
    }

    qxsdk_recorder_set_callback(recorder, &RecordingService::recorderCallback, this);
    // This is set before the start because an audio error may arrive while the start is still
    // running. Setting it afterwards would overwrite the false that handleRecorderEvent stored.
    m_audioActive = m_record.audio_enabled != 0;
    qxsdk_error_code code = qxsdk_recorder_start(recorder);

    // A microphone that cannot be opened does not end the recording. The audio settings belong to
    // the record given at creation, so the recorder is replaced by one without sound. This happens
    // once at most, since audio is then off.
    if (code == QXSDK_ERR_AUDIO_INPUT && m_record.audio_enabled) {
        qWarning() << "[RecordingService] default audio input failed; retrying without audio";
        qxsdk_recorder_destroy(recorder);
        m_record.audio_device = nullptr;
        clearRecordAudio();
        m_audioActive = false;
        if (stopRequested()) {
            cancelStart(nullptr, false);
            return;
        }
        recorder = qxsdk_recorder_create(&m_record);
        if (!recorder) {
            failStart(-200, nullptr);
            return;
        }
        qxsdk_recorder_set_callback(recorder, &RecordingService::recorderCallback, this);
        if (stopRequested()) {
            cancelStart(recorder, false);
            return;
        }
        code = qxsdk_recorder_start(recorder);
        microphoneLostAtStart = code == QXSDK_OK;
    }

    if (code != QXSDK_OK) {
        // A start may fail while a stop is pending, and that counts as a cancel. An error event
        // also clears m_running, so m_failed separates a real failure, which must be reported,
        // from the user's stop.
        if (stopRequested() && !m_failed.load())
            cancelStart(recorder, false);
        else
            failStart(code, recorder);
        return;
    }
    // If an error event came during a successful start, control goes on instead: recordLoop ends
    // at its first test, and finalize reports the failure and keeps any file with content.
    if (stopRequested() && !m_failed.load()) {
        cancelStart(recorder, true);
        return;
    }

    if (microphoneUnavailable || microphoneLostAtStart) {
        const QString warning = microphoneUnavailable ? tr("麦克风不可用，本次将录制无声视频")
                                                      : tr("无法启动系统默认麦克风，本次将继续录制无声视频");
        QMetaObject::invokeMethod(
            this,
            [this, warning] {
                if (m_running.load())
                    emit recordingWarning(warning);
            },
            Qt::QueuedConnection);
    }
    {
        // From here on pause and resume take effect; before the handle is published setPaused
        // ignores them.
        QMutexLocker lock(&m_recorderMutex);
        m_recorder = recorder;
    }
    int width = 0;
    int height = 0;
    // The encoder may have fallen back to one of the candidate sizes, and the frames must be
    // fitted to the size really in use. If the query fails, the requested size stays.
    if (qxsdk_recorder_get_video_size(recorder, &width, &height) == QXSDK_OK && width > 0 && height > 0) {
        m_encoderWidth = width;
        m_encoderHeight = height;
    }
    qWarning() << "[RecordingService] recording started OK, encoder:" << m_encoderWidth << "x" << m_encoderHeight;
    QMetaObject::invokeMethod(
        this,
        [this] {
            // This runs on the service's thread, like stopRecording, so either the start is
            // reported before a stop or the stop marks the recording cancelled and no start is
            // reported.
            if (!m_running.load() || m_cancelled.load())
                return;
            m_startedReported = true;
            emit recordingAudioActiveChanged(m_audioActive.load());
            emit recordingStarted();
        },
        Qt::QueuedConnection);

    recordLoop(recorder);
    finalize(recorder);
}

// ---------------------------------------------------------------------------------------
// Recorder thread: frame loop and finalisation

void RecordingService::recordLoop(qxsdk_recorder_handle recorder)
{
    QElapsedTimer clock;
    clock.start();
    // A rate of 0 or less would break the division below, so anything under 2 counts as one frame
    // per second. At 30 the interval is 1000 / 30 = 33 ms.
    const int rate = m_params.frameRate < 2 ? 1 : m_params.frameRate;
    const qint64 interval = 1000 / rate;
    const QSize target(m_encoderWidth, m_encoderHeight);
    QThread* self = QThread::currentThread();

    while (m_running.load()) {
        if (self->isInterruptionRequested())
            break;
        // While paused no frames are pushed and the duration stands still. The short sleep lets a
        // stop or resume be noticed within about 10 ms.
        if (m_paused.load()) {
            QThread::msleep(10);
            continue;
        }
        const qint64 t0 = clock.elapsed();
        QImage frame = liveFrameSafe();
        if (frame.isNull()) {
            QThread::msleep(10);
            continue;
        }
        QImage snapshot;
        {
            // Only the copy is made under the lock, so the slower compositing never holds up
            // setAnnotationSnapshot.
            QMutexLocker lock(&m_snapshotMutex);
            snapshot = m_annotationSnapshot;
        }
        if (!snapshot.isNull())
            frame = MediaComposition::composite(frame, snapshot);
        frame = MediaComposition::fitFrame(frame, target);
        if (frame.isNull()) {
            setFailure(tr("无法生成录像画面"));
            m_running = false;
            queueFinalizing();
            break;
        }
        // On a little-endian machine RGB32 lies in memory as blue, green, red and a filler byte,
        // which is the BGRX layout announced to the recorder.
        if (frame.format() != QImage::Format_RGB32)
            frame = frame.convertToFormat(QImage::Format_RGB32);

        qxsdk_image view{};
        // constBits avoids the deep copy that bits() makes when the pixels are shared; the cast is
        // needed only because the SDK's field is not const.
        view.data = const_cast<uint8_t*>(frame.constBits());
        view.width = target.width();
        view.height = target.height();
        view.bytes_per_pixel = 4;
        // The size counts whole rows as stored: at 1920x1080 a row takes 7680 bytes, and the
        // picture 8294400.
        view.size = static_cast<int32_t>(frame.bytesPerLine() * target.height());
        view.pixel_format = QXSDK_PIXEL_FORMAT_BGRX32;
        view.stride = static_cast<int32_t>(frame.bytesPerLine());
        const qxsdk_error_code code = qxsdk_recorder_push_video_frame(recorder, &view, 0);
        if (code != QXSDK_OK) {
            setFailure(failureText(code, tr("写入录像帧失败（错误码 %1）")));
            m_running = false;
            queueFinalizing();
            break;
        }

        m_durationMs = qxsdk_recorder_get_duration(recorder);
        // The time spent on the frame is taken off the pause: with a 33 ms interval and 12 ms of
        // work the thread sleeps 21 ms. After an overrun it goes straight on and does not catch up
        // on missed frames.
        const qint64 rest = t0 + interval - clock.elapsed();
        if (rest > 0)
            QThread::msleep(static_cast<unsigned long>(rest));
    }
}

void RecordingService::finalize(qxsdk_recorder_handle recorder)
{
    // The file is discarded only for a recording cancelled before its start was reported. A failed
    // one keeps its file, even if a stop came as well.
    const bool removeFile = !m_failed.load() && m_cancelled.load() && !m_startedReported.load();
    {
        // The handle is withdrawn under the mutex that setPaused holds during its SDK call, so no
        // pause or resume can reach the recorder once it is being stopped and destroyed.
        QMutexLocker lock(&m_recorderMutex);
        if (m_recorder == recorder)
            m_recorder = nullptr;
    }
    const qxsdk_error_code code = qxsdk_recorder_stop(recorder);
    if (code != QXSDK_OK && !m_failed.load())
        setFailure(failureText(code, tr("停止录像失败（错误码 %1）")));
    qxsdk_recorder_destroy(recorder);
    m_audioActive = false;
    m_running = false;

    if (removeFile) {
        removeOutputFile("[RecordingService] could not remove cancelled recording:");
    } else if (!m_failed.load()) {
        // A recorder that stopped without an error may still have produced no file or an empty
        // one, and that counts as a failure. The check comes after stop and destroy, when writing
        // is over.
        const QFileInfo info(m_absoluteOutputPath);
        if (!info.exists() || info.size() <= 0)
            setFailure(tr("录像文件未生成或为空"));
    }

    const bool failed = m_failed.load();
    const QString path = removeFile ? QString() : m_absoluteOutputPath;
    const int64_t duration = removeFile ? 0 : m_durationMs.load();
    // The recorder keeps what it wrote before a failure (a file without a single frame it
    // removes): that part is the user's recording, and the message says where it is.
    QString kept;
    if (failed && !path.isEmpty() && QFileInfo(path).size() > 0) {
        kept = path;
        qWarning() << "[RecordingService] recording failed; kept what was written:" << kept;
    }
    QString text = path;
    if (failed && kept.isEmpty())
        text = failureMessage();
    else if (failed)
        text = tr("%1。已录制的部分已保存：%2").arg(failureMessage(), QDir::toNativeSeparators(kept));
    queueEnd(failed, text, true, duration, kept);
}

// ---------------------------------------------------------------------------------------
// SDK event thread

void RecordingService::recorderCallback(qxsdk_record_event event, const qxsdk_record_stats* stats, void* user)
{
    if (!user)
        return;
    static_cast<RecordingService*>(user)->handleRecorderEvent(event, stats ? stats->error_code : 0);
}

void RecordingService::handleRecorderEvent(qxsdk_record_event event, qxsdk_error_code code)
{
    if (event != QXSDK_RECORD_EVENT_ERROR)
        return;
    if (code == QXSDK_ERR_AUDIO_INPUT) {
        // The exchange lets just one event through, so repeated audio errors are reported once,
        // and errors in a recording without sound are ignored. The picture goes on being recorded.
        if (!m_audioActive.exchange(false))
            return;
        QMetaObject::invokeMethod(
            this,
            [this] {
                emit recordingAudioInterrupted();
                emit recordingAudioActiveChanged(false);
                emit recordingWarning(tr("麦克风已停止，本次录像将继续但后续无声"));
            },
            Qt::QueuedConnection);
        return;
    }
    // The failure must be stored before m_running is cleared. In the reverse order the recorder
    // thread could see a stop without a failure and treat it as a cancel, which deletes the file.
    setFailure(failureText(code, tr("录像过程中发生错误（错误码 %1）")));
    m_running = false;
    queueFinalizing();
}

void RecordingService::setFailure(const QString& text)
{
    {
        QMutexLocker lock(&m_failureMutex);
        if (m_failureText.isEmpty())
            m_failureText = text;
    }
    // The flag is raised after the text is stored, so a thread that sees m_failed finds the reason
    // already there.
    m_failed = true;
}

QString RecordingService::failureText(qxsdk_error_code code, const QString& withCode)
{
    return code == QXSDK_ERR_RECORDER_DISK_FULL ? tr("磁盘已满，录像已停止") : withCode.arg(code);
}

QString RecordingService::failureMessage() const
{
    QMutexLocker lock(&m_failureMutex);
    return m_failureText.isEmpty() ? tr("录像失败") : m_failureText;
}

// ---------------------------------------------------------------------------------------
// Stop, pause, shutdown, on the service's thread

void RecordingService::stopRecording()
{
    if (!m_running.load() && !m_thread)
        return;
    m_durationTimer->stop();
    // The cancel mark must precede the clearing of m_running, because finalize may read it as soon
    // as the loop ends. This call does not wait; the end is reported later through
    // recordingStopped or recordingError.
    if (!m_failed.load() && !m_startedReported.load())
        m_cancelled = true;
    m_running = false;
}

void RecordingService::pauseRecording()
{
    setPaused(true);
}

void RecordingService::resumeRecording()
{
    setPaused(false);
}

void RecordingService::setPaused(bool paused)
{
    // The lock is held across the SDK call so that finalize cannot destroy the recorder in the
    // middle of it.
    QMutexLocker lock(&m_recorderMutex);
    if (!m_running.load() || !m_recorder)
        return;
    m_paused = paused;
    if (paused)
        qxsdk_recorder_pause(m_recorder);
    else
        qxsdk_recorder_resume(m_recorder);
}

void RecordingService::shutdownAndWait()
{
    m_durationTimer->stop();
    if (!m_failed.load() && !m_startedReported.load())
        m_cancelled = true;
    m_running = false;

    QThread* thread = m_thread;
    // A thread that waited for itself would never return.
    if (thread && thread != QThread::currentThread()) {
        thread->requestInterruption();
        thread->quit();
        // The time limit only decides when the log line is written. The wait after it has no
        // limit, because the recorder thread still uses this object's members.
        if (!thread->wait(QDeadlineTimer(10000))) {
            qCritical() << "[RecordingService] recorder thread is still finalizing during shutdown";
            thread->wait();
        }
    }
    m_cameraViewModel = nullptr;
}
