// The SDK's recorder and audio inputs through the C API: real files checked with ffprobe and
// decoded with ffmpeg, the virtual microphone, a private PulseAudio server, faults and bad input.

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QMutex>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>
#include <QtTest>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cmath>
#include <csignal>
#include <fcntl.h>
#include <memory>
#include <thread>
#include <unistd.h>

#include <qxsdk/qxsdk.h>
#include <qxsdk/qxsdk_test.h>

#include "PulseTestServer.h"
#include "RecorderTestSupport.h"
#include "RzMediaCheck.h"
#include "RzTestEnv.h"
#include "RzWait.h"

using namespace sdktest;
using namespace rztest;

namespace {

// Lets unique_ptr release the C handle on whatever path a test leaves by, including the early
// return of a failed QVERIFY. Tests that register an EventLog declare it before the Recorder, so
// the recorder is destroyed first and the log it reports to is still there.
struct RecorderDeleter
{
    void operator()(qxsdk_recorder* r) const { qxsdk_recorder_destroy(r); }
};
using Recorder = std::unique_ptr<qxsdk_recorder, RecorderDeleter>;

// The picture size that most tests push. Where a test also records at this size, the frames go in
// unscaled.
const QSize kSize(640, 360);

// ffprobe writes times as JSON strings such as "2.033000", so the value goes through a string. A
// missing field or stream gives 0, which then fails the length checks.
double toSeconds(const QJsonValue& v)
{
    return v.toString().toDouble();
}

// Has ffprobe count the video packets without decoding them, one packet for each coded frame. The
// csv=p=0 writer prints the bare number. The result is -1 when ffprobe cannot start or runs past a
// minute, and 0 when its output is not a number.
qint64 frameCount(const QString& path)
{
    QProcess ffprobe;
    ffprobe.start("ffprobe", {"-v", "error", "-select_streams", "v", "-count_packets", "-show_entries",
                              "stream=nb_read_packets", "-of", "csv=p=0", path});
    return ffprobe.waitForFinished(60000) ? ffprobe.readAllStandardOutput().trimmed().toLongLong() : -1;
}

// A private sound server whose default input is a sine source, and that input as the SDK's
// microphone. `why()` says what is missing where `mic` is null.
struct SineMicrophone
{
    // The order matters: the server has to run before pactl can choose its default source, and the
    // default has to be set before the SDK is asked for its microphone. System audio is switched
    // on here because init() hides it. A failed step returns early and leaves mic null.
    SineMicrophone(const QString& source, int rate, int frequency, const QStringList& moreModules = {})
        : server(QStringList{"module-null-sink sink_name=speakers",
                             QStringLiteral("module-sine-source source_name=%1 rate=%2 frequency=%3")
                                 .arg(source).arg(rate).arg(frequency)}
                 + moreModules)
    {
        if (!server.isRunning())
            return;
        sourceIsDefault = server.pactl({"set-default-source", source});
        if (!sourceIsDefault)
            return;
        qxsdk_test_set_system_audio(1);
        mic = qxsdk_get_default_audio_device();
    }

    // Goes through the steps in the order the constructor took them, so the first one that failed
    // is the one named. The text means something just when mic is null.
    QString why() const
    {
        if (!server.isRunning())
            return server.error();
        return sourceIsDefault ? QStringLiteral("the SDK sees no microphone")
                               : QStringLiteral("the sine source cannot be made the default input");
    }

    // Owns the server process, so the struct has to outlive a recorder that captures from it.
    // Tests declare the microphone before the recorder for that reason.
    PulseTestServer server;
    bool sourceIsDefault = false;
    // Handed out by the SDK and not released here.
    qxsdk_audio_device_handle mic = nullptr;
};

// FFmpeg's complaints, as the SDK logs them, while it lives.
class FfmpegLog
{
public:
    // Registers this object's address with the SDK, so the object has to stay where it is until
    // the destructor takes the callback away. The mutex member already rules out copying.
    FfmpegLog() { qxsdk_set_log_callback(&FfmpegLog::line, this); }
    ~FfmpegLog() { qxsdk_set_log_callback(nullptr, nullptr); }
    // Returns a copy made under the lock, so a test can compare the list while a line is being
    // added on another thread.
    QStringList lines() const
    {
        QMutexLocker lock(&m_mutex);
        return m_lines;
    }

private:
    // Static because the C API takes a plain function pointer; the object comes back through
    // `user`. Lines of other modules are skipped, so an empty list means that FFmpeg itself logged
    // nothing.
    static void line(qxsdk_log_level, const char* module, const char* message, void* user)
    {
        auto* self = static_cast<FfmpegLog*>(user);
        if (QByteArray(module) != "ffmpeg")
            return;
        QMutexLocker lock(&self->m_mutex);
        self->m_lines << QString::fromUtf8(message);
    }
    // Mutable so that the const lines() can lock it.
    mutable QMutex m_mutex;
    QStringList m_lines;
};

// Writes a tone into a pipe source's FIFO in pieces of a second, a second apart, as a source
// that hands over its sound in blocks does, from before the recording starts until destroyed.
class PipeTone
{
public:
    // Opening a FIFO for writing alone blocks until something has it open for reading, so the pipe
    // source must be loaded first. Without O_CREAT a missing FIFO is an error: no thread starts
    // and isRunning() is false. O_CLOEXEC keeps the write end out of the tools the tests launch.
    PipeTone(const QString& fifo, int rate) : m_rate(rate)
    {
        m_fd = ::open(QFile::encodeName(fifo).constData(), O_WRONLY | O_CLOEXEC);
        if (m_fd < 0)
            return;
        // The thread starts after m_fd is set and uses the members through `this`, which stays
        // valid because the destructor joins it.
        m_thread = std::thread([this] {
            // One second of mono 16-bit sound: at 48000 Hz that is 48000 samples or 96000 bytes.
            // The pipe source is loaded with the same rate, one channel and s16le.
            std::vector<qint16> piece(static_cast<size_t>(m_rate));
            auto next = std::chrono::steady_clock::now();
            long long written = 0;
            while (!m_stop.load()) {
                // The phase comes from the count of samples since the start, not from the index in
                // the piece, so the wave runs on across the joins. The peak of 8000 is about a
                // quarter of the 16-bit range, well clear of clipping.
                for (size_t i = 0; i < piece.size(); ++i)
                    piece[i] = qint16(std::lround(8000.0 * std::sin(2.0 * M_PI * 440.0 * double(written + qint64(i)) / m_rate)));
                written += qint64(piece.size());
                const auto* bytes = reinterpret_cast<const char*>(piece.data());
                size_t left = piece.size() * sizeof(qint16);
                // A write may take only part of a piece, so the rest is offered again from where
                // it stopped. Losing the remainder would put a gap in the tone that the test would
                // blame on the recorder.
                while (left > 0) {
                    const ssize_t n = ::write(m_fd, bytes, left);
                    // A failed write ends the thread. It stays joinable, so the destructor works
                    // as usual.
                    if (n <= 0)
                        return;
                    bytes += n;
                    left -= size_t(n);
                }
                // The deadline moves on from the previous deadline, not from the current time, so
                // the time spent writing does not add up to a drift. A late piece is followed at
                // once by the next one until the schedule is met again.
                next += std::chrono::seconds(1);
                // Waits in steps of 10 ms so that the destructor is not held up for the rest of
                // the second.
                while (!m_stop.load() && std::chrono::steady_clock::now() < next)
                    std::this_thread::sleep_for(std::chrono::milliseconds(10));
            }
        });
    }
    // Stop, join, then close. Closing first would let the thread write to a descriptor that is
    // gone or has been given to another file.
    ~PipeTone()
    {
        m_stop = true;
        if (m_thread.joinable())
            m_thread.join();
        if (m_fd >= 0)
            ::close(m_fd);
    }
    // Tells whether the FIFO could be opened, not whether the thread is still writing.
    bool isRunning() const { return m_fd >= 0; }

private:
    // Samples per second, and with that also the length of a piece.
    const int m_rate;
    int m_fd = -1;
    // Set by the destroying thread and read by the writing one, hence atomic.
    std::atomic<bool> m_stop{false};
    std::thread m_thread;
};

} // namespace

// Qt Test calls the private slots: a _data slot fills the table for the slot of the same name, and
// init() and cleanup() run around each row of it. The SDK's test switches are shared by the whole
// process, so a test sets those it needs and relies on init() for the rest.
class TestSdkRecorder : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void recordsEachContainer_data();
    void recordsEachContainer();
    void scalesFramesOfAnotherSize();
    void pauseIsLeftOutOfTheRecording();
    void lateFramesKeepTheTimeline();
    void callerStampsLeaveOutPausesAndAreChecked();
    void fullQueueDropsAndCountsFrames();
    void videoLastsUntilItsLastFrame();
    void framesAreTakenAsTheyWereWhenPushed();
    void stopWithoutFramesLeavesNoFile();
    void startFailuresLeaveNoFile_data();
    void startFailuresLeaveNoFile();
    void existingFileIsNeverTouched();
    void badParametersAreRefused_data();
    void badParametersAreRefused();
    void badFramesAreRefused_data();
    void badFramesAreRefused();
    void callsOutOfOrderFailCleanly();
    void lostMicrophoneContinuesWithSilence();
    void writeErrorIsReportedOnce();
    void virtualMicrophoneInfo();
    void pulseDefaultSource();
    void pulseMonitorIsNotAMicrophone();
    void pulseServerThatStopsAnsweringFailsTheStart();
    void pulseUnreachableServerMeansNoMicrophone();
    void pulseSourceLostDuringRecording();
    void soundKeepsEverySample_data();
    void soundKeepsEverySample();

private:
    // Needs the folder made by init(). The _data slots run outside init() and cleanup(), so they
    // store bare names and the test itself turns them into paths.
    QString file(const QString& name) const { return m_dir->filePath(name); }
    // A new folder for each run of a test; destroying it deletes the files inside.
    std::unique_ptr<QTemporaryDir> m_dir;
};

// Clears the switches a previous test may have set, then hides the system's audio inputs so that
// results do not depend on the machine's microphone. Tests of real inputs turn them back on. A
// failed check here makes Qt Test skip the test function.
void TestSdkRecorder::init()
{
    qxsdk_test_reset_recorder();
    qxsdk_test_set_system_audio(0);
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
}

// Runs after a failed test too, so an injected fault, an encoder delay or a virtual microphone
// does not reach the next one. The test's recorders are locals and are gone by now, so their files
// can be deleted with the folder.
void TestSdkRecorder::cleanup()
{
    qxsdk_test_reset_recorder();
    m_dir.reset();
}

// Each container is recorded with and without sound. The expected sound codec follows from the
// container: aac in MP4 and FLV, mp3 in AVI. It is empty in the silent rows, where it is not
// compared.
void TestSdkRecorder::recordsEachContainer_data()
{
    QTest::addColumn<int>("container");
    QTest::addColumn<bool>("audio");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("audioCodec");
    QTest::newRow("mp4") << QXSDK_CONTAINER_MP4 << false << "a.mp4" << "";
    QTest::newRow("mp4 with sound") << QXSDK_CONTAINER_MP4 << true << "b.mp4" << "aac";
    QTest::newRow("avi") << QXSDK_CONTAINER_AVI << false << "c.avi" << "";
    QTest::newRow("avi with sound") << QXSDK_CONTAINER_AVI << true << "d.avi" << "mp3";
    QTest::newRow("flv") << QXSDK_CONTAINER_FLV << false << "e.flv" << "";
    QTest::newRow("flv with sound") << QXSDK_CONTAINER_FLV << true << "f.flv" << "aac";
}

// Follows one recording from create to stop and checks it three ways: by the events and the
// duration the recorder reports, by what ffprobe finds in the file, and by decoding it in full.
void TestSdkRecorder::recordsEachContainer()
{
    QFETCH(int, container);
    QFETCH(bool, audio);
    QFETCH(QString, name);
    QFETCH(QString, audioCodec);
    // Set in the silent rows too, so those show that a microphone being present does not add a
    // sound track by itself.
    qxsdk_test_set_virtual_microphone(1, 48000, 2, 440, nullptr);
    const QString path = file(name);
    RecordParams p(path, kSize.width(), kSize.height(), 30, container);
    if (audio)
        p.enableAudio(48000, 2, qxsdk_get_default_audio_device());
    // Declared before the recorder so that it hears everything from create to destroy.
    const FfmpegLog ffmpegLog;
    EventLog events;
    Recorder rec(qxsdk_recorder_create(&p.params));
    QVERIFY(rec);
    QVERIFY2(!QFile::exists(path), "create makes no file");
    QCOMPARE(qxsdk_recorder_set_callback(rec.get(), &EventLog::callback, &events), QXSDK_OK);
    int w = 0, h = 0;
    QCOMPARE(qxsdk_recorder_get_video_size(rec.get(), &w, &h), QXSDK_OK);
    QCOMPARE(QSize(w, h), kSize);
    QCOMPARE(qxsdk_recorder_start(rec.get()), QXSDK_OK);
    // It is start that creates the file, as the check after create has shown that nothing existed
    // until then.
    QVERIFY(QFile::exists(path));

    const int spanMs = 2000;
    QCOMPARE(pushFor(rec.get(), kSize, 30, spanMs), QXSDK_OK);
    // Frames were pushed for at least the span (longer on a busy machine); the file holds what
    // the recorder's clock counted up to the stop.
    QVERIFY2(qxsdk_recorder_get_duration(rec.get()) >= spanMs, qPrintable(QString::number(qxsdk_recorder_get_duration(rec.get()))));
    QCOMPARE(qxsdk_recorder_stop(rec.get()), QXSDK_OK);
    // Read again after the stop, when the value no longer moves; the length of the file is
    // compared with this one.
    const qint64 duration = qxsdk_recorder_get_duration(rec.get());
    QCOMPARE(events.count(QXSDK_RECORD_EVENT_STARTED), 1);
    QCOMPARE(events.count(QXSDK_RECORD_EVENT_STOPPED), 1);
    QCOMPARE(events.count(QXSDK_RECORD_EVENT_ERROR), 0);
    // The counts above have already shown that the list is not empty, so back() is valid.
    QCOMPARE(events.entries().back().event, QXSDK_RECORD_EVENT_STOPPED); // nothing after the stop
    QCOMPARE(events.entries().back().stats.dropped_frames, 0);

    const QJsonObject info = probe(path);
    const QJsonObject video = streamOf(info, "video");
    QCOMPARE(video.value("codec_name").toString(), QString("h264"));
    QCOMPARE(video.value("width").toInt(), kSize.width());
    QCOMPARE(video.value("height").toInt(), kSize.height());
    // ffprobe gives the rate as a fraction, so 30 frames per second reads "30/1".
    QCOMPARE(video.value("r_frame_rate").toString(), QString("30/1"));
    const double seconds = toSeconds(info.value("format").toObject().value("duration"));
    // Compared with the recorder's own count and not with the 2000 ms asked for, as a slow machine
    // may push for longer. With a count of 2040 ms, a file of 1.54 to 2.54 s passes.
    QVERIFY2(std::abs(seconds - duration / 1000.0) <= 0.5,
             qPrintable(QString("file %1 s, recorder %2 ms").arg(seconds).arg(duration)));
    const QJsonObject sound = streamOf(info, "audio");
    if (audio) {
        QCOMPARE(sound.value("codec_name").toString(), audioCodec);
        QCOMPARE(sound.value("sample_rate").toString(), QString("48000"));
        QCOMPARE(sound.value("channels").toInt(), 2);
        QVERIFY(meanVolumeDb(path) > -30); // the tone, not silence
    } else {
        // Without sound the file must have no audio stream at all, not a silent one.
        QVERIFY(sound.isEmpty());
    }
    QString errors;
    QVERIFY2(decodesCleanly(path, &errors), qPrintable(errors));
    QCOMPARE(ffmpegLog.lines(), QStringList()); // the encoders and muxers were told all they need
}

void TestSdkRecorder::scalesFramesOfAnotherSize()
{
    const QString path = file("scaled.mp4");
    // The size asked for, 321x241, differs both from the size recorded and from the 800x600 frames
    // pushed below, so rounding and scaling are tested together.
    RecordParams p(path, 321, 241); // odd sizes are rounded down to even
    Recorder rec(qxsdk_recorder_create(&p.params));
    QVERIFY(rec);
    int w = 0, h = 0;
    // The size is asked for before the start, so a caller can learn the rounded values before it
    // sends a frame.
    qxsdk_recorder_get_video_size(rec.get(), &w, &h);
    QCOMPARE(QSize(w, h), QSize(320, 240));
    QCOMPARE(qxsdk_recorder_start(rec.get()), QXSDK_OK);
    QCOMPARE(pushFor(rec.get(), QSize(800, 600), 15, 700), QXSDK_OK);
    QCOMPARE(qxsdk_recorder_stop(rec.get()), QXSDK_OK);
    const QJsonObject video = streamOf(probe(path), "video");
    QCOMPARE(video.value("width").toInt(), 320);
    QCOMPARE(video.value("height").toInt(), 240);
    QVERIFY(decodesCleanly(path));
}

// Pushes for a second each before, during and after a pause. About two seconds must be counted and
// written. If the pause got into the file, it would be about a second longer than the count, twice
// the tolerance.
void TestSdkRecorder::pauseIsLeftOutOfTheRecording()
{
    qxsdk_test_set_virtual_microphone(1, 44100, 1, 300, nullptr);
    const QString path = file("paused.mp4");
    RecordParams p(path);
    p.enableAudio(44100, 1);
    EventLog events;
    Recorder rec(qxsdk_recorder_create(&p.params));
    QVERIFY(rec);
    qxsdk_recorder_set_callback(rec.get(), &EventLog::callback, &events);
    QCOMPARE(qxsdk_recorder_start(rec.get()), QXSDK_OK);
    QCOMPARE(pushFor(rec.get(), kSize, 30, 1000), QXSDK_OK);
    QCOMPARE(qxsdk_recorder_pause(rec.get()), QXSDK_OK);
    // Taken after pause has returned. The same value is expected after another second of pushing,
    // to the millisecond, so the recorder's clock must stand still and not just leave frames out.
    const qint64 atPause = qxsdk_recorder_get_duration(rec.get());
    // A push during a pause returns OK although the frame is not recorded, so a caller can keep
    // its frame loop running.
    QCOMPARE(pushFor(rec.get(), kSize, 30, 1000), QXSDK_OK); // ignored while paused
    QCOMPARE(qxsdk_recorder_get_duration(rec.get()), atPause);
    QCOMPARE(qxsdk_recorder_resume(rec.get()), QXSDK_OK);
    QCOMPARE(pushFor(rec.get(), kSize, 30, 1000), QXSDK_OK);
    QVERIFY2(qxsdk_recorder_get_duration(rec.get()) >= 2000, qPrintable(QString::number(qxsdk_recorder_get_duration(rec.get()))));
    QCOMPARE(qxsdk_recorder_stop(rec.get()), QXSDK_OK);
    const qint64 total = qxsdk_recorder_get_duration(rec.get());
    QTest::qWait(50);
    QCOMPARE(qxsdk_recorder_get_duration(rec.get()), total); // frozen after the stop
    QCOMPARE(events.count(QXSDK_RECORD_EVENT_PAUSED), 1);
    QCOMPARE(events.count(QXSDK_RECORD_EVENT_RESUMED), 1);
    const QJsonObject info = probe(path);
    const double seconds = toSeconds(info.value("format").toObject().value("duration"));
    // The paused second is not in the file: it holds what the recorder counted.
    QVERIFY2(std::abs(seconds - total / 1000.0) <= 0.5, qPrintable(QString("%1 s, %2 ms").arg(seconds).arg(total)));
    // The sound has to leave out the pause as well; a track that ran on would be about a second
    // longer than the picture.
    const double soundSeconds = toSeconds(streamOf(info, "audio").value("duration"));
    QVERIFY2(std::abs(soundSeconds - seconds) <= 0.5, qPrintable(QString("%1 s, %2 s").arg(soundSeconds).arg(seconds)));
}

void TestSdkRecorder::lateFramesKeepTheTimeline()
{
    // The camera stalls for a second in the middle: the video keeps its length (the last
    // picture stays up) and stays with the sound, which runs on the recorder's clock.
    qxsdk_test_set_virtual_microphone(1, 48000, 2, 440, nullptr);
    const QString path = file("stall.mp4");
    RecordParams p(path);
    p.enableAudio();
    Recorder rec(qxsdk_recorder_create(&p.params));
    QCOMPARE(qxsdk_recorder_start(rec.get()), QXSDK_OK);
    QCOMPARE(pushFor(rec.get(), kSize, 30, 800), QXSDK_OK);
    // No frame arrives in this second, but the recording is not paused, so its time goes on.
    QThread::msleep(1000);
    QCOMPARE(pushFor(rec.get(), kSize, 30, 800), QXSDK_OK);
    QCOMPARE(qxsdk_recorder_stop(rec.get()), QXSDK_OK);
    const double recorded = qxsdk_recorder_get_duration(rec.get()) / 1000.0;
    // 800 ms of frames, 1000 ms of stall and 800 ms of frames again make 2600 ms at the least.
    QVERIFY(recorded >= 2.6);
    const QJsonObject info = probe(path);
    const double video = toSeconds(streamOf(info, "video").value("duration"));
    const double sound = toSeconds(streamOf(info, "audio").value("duration"));
    // If the frames were laid end to end without the stall, the picture would last about 1.6 s, a
    // full second short.
    QVERIFY2(std::abs(video - recorded) <= 0.5, qPrintable(QString("%1 s of %2 s").arg(video).arg(recorded)));
    QVERIFY2(std::abs(sound - video) <= 0.3, qPrintable(QString("%1 vs %2").arg(sound).arg(video)));
    QVERIFY(decodesCleanly(path));
}

// Frames stamped by the caller's own monotonic clock: the recording starts at the first frame,
// a pause is left out as with the recorder's own stamps, and stamps that run backwards or leap
// far ahead are refused.
void TestSdkRecorder::callerStampsLeaveOutPausesAndAreChecked()
{
    const QString path = file("stamped.mp4");
    RecordParams p(path);
    Recorder rec(qxsdk_recorder_create(&p.params));
    QCOMPARE(qxsdk_recorder_start(rec.get()), QXSDK_OK);
    const QImage frame = testFrame(kSize, 3);
    const qxsdk_image view = viewOf(frame);
    // Counts from an arbitrary point, so the first stamp is already a large number. The recorder
    // has to take it as the start and not as the time elapsed.
    const auto monotonicMs = [] {
        return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now().time_since_epoch()).count();
    };
    // Pushes about 30 frames a second, each stamped at the moment of its push, and stops at the
    // first refusal. It reports through its result because the bare return inside QVERIFY would
    // not fit a lambda that returns bool.
    const auto pushStamped = [&](int ms) {
        QElapsedTimer clock;
        clock.start();
        while (clock.elapsed() < ms) {
            if (qxsdk_recorder_push_video_frame(rec.get(), &view, monotonicMs()) != QXSDK_OK)
                return false;
            QThread::msleep(33);
        }
        return true;
    };
    QVERIFY(pushStamped(1500));
    QCOMPARE(qxsdk_recorder_pause(rec.get()), QXSDK_OK);
    // No frame is pushed during the pause, but the caller's clock runs on, so the next stamp is
    // about a second later than the last one.
    QThread::msleep(1000);
    QCOMPARE(qxsdk_recorder_resume(rec.get()), QXSDK_OK);
    QVERIFY(pushStamped(1500));
    // The last frame was stamped only a moment ago, so `now - 500` lies before it. The other stamp
    // is an hour ahead. Both are refused as bad arguments, and the stop below still succeeds.
    const qint64 now = monotonicMs();
    QCOMPARE(qxsdk_recorder_push_video_frame(rec.get(), &view, now - 500), QXSDK_ERR_INVALID_ARGUMENT);
    QCOMPARE(qxsdk_recorder_push_video_frame(rec.get(), &view, now + 3600 * 1000), QXSDK_ERR_INVALID_ARGUMENT);
    QCOMPARE(qxsdk_recorder_stop(rec.get()), QXSDK_OK);
    const double recorded = qxsdk_recorder_get_duration(rec.get()) / 1000.0;
    const double video = toSeconds(streamOf(probe(path), "video").value("duration"));
    // Two stretches of 1.5 s were recorded. With the pause left in, the picture would run to about
    // 4 s against a count of about 3 s.
    QVERIFY2(std::abs(video - recorded) <= 0.5, qPrintable(QString("%1 s of video, %2 s recorded").arg(video).arg(recorded)));
}

void TestSdkRecorder::fullQueueDropsAndCountsFrames()
{
    // Frames pushed faster than a (slowed) encoder takes them: the queue stays bounded and the
    // frames that find it full are counted, never blocking the caller.
    qxsdk_test_set_recorder_encoder_delay(100);
    const QString path = file("burst.mp4");
    const QSize big(1280, 720);
    RecordParams p(path, big.width(), big.height(), 30);
    EventLog events;
    Recorder rec(qxsdk_recorder_create(&p.params));
    QVERIFY(rec);
    qxsdk_recorder_set_callback(rec.get(), &EventLog::callback, &events);
    QCOMPARE(qxsdk_recorder_start(rec.get()), QXSDK_OK);
    const QImage frame = testFrame(big, 1);
    const qxsdk_image view = viewOf(frame);
    const int pushed = 60;
    // Reset just before the burst, so the count covers these pushes alone.
    qxsdk_test_reset_call_counts();
    // The stamps are 34 ms apart (1, 35, 69 and so on up to 2007), a little more than the 33.3 ms
    // of one frame at 30 per second, so no two share a frame interval. Each push must return OK,
    // even when its frame is dropped: a drop shows in the statistics, not in the result.
    for (int i = 0; i < pushed; ++i)
        QCOMPARE(qxsdk_recorder_push_video_frame(rec.get(), &view, 1 + i * 34), QXSDK_OK);
    QCOMPARE(qxsdk_test_get_call_count("qxsdk_recorder_push_video_frame"), long(pushed));
    QCOMPARE(qxsdk_recorder_stop(rec.get()), QXSDK_OK);
    // Read once stop has returned, from the last event delivered, so these are the final figures.
    const qxsdk_record_stats stats = events.entries().back().stats;
    QVERIFY2(stats.dropped_frames > 0, "the burst must overrun the queue");
    // Each frame pushed is counted once, as taken or as dropped. If 12 of the 60 were dropped, 48
    // must be reported as taken and 48 packets must be in the file.
    QCOMPARE(stats.video_frames + stats.dropped_frames, qint64(pushed));
    QCOMPARE(frameCount(path), stats.video_frames); // every frame taken is in the file
    QVERIFY(decodesCleanly(path));

    // With the blocking test switch a burst loses nothing.
    qxsdk_test_set_recorder_encoder_delay(0);
    // A push now waits for room in the queue where it would otherwise drop the frame. The delay is
    // set back to 0 first, as both switches hold for the whole process.
    qxsdk_test_set_recorder_blocking(1);
    const QString path2 = file("burst2.mp4");
    RecordParams p2(path2, big.width(), big.height(), 30);
    EventLog events2;
    Recorder rec2(qxsdk_recorder_create(&p2.params));
    qxsdk_recorder_set_callback(rec2.get(), &EventLog::callback, &events2);
    QCOMPARE(qxsdk_recorder_start(rec2.get()), QXSDK_OK);
    for (int i = 0; i < 20; ++i)
        QCOMPARE(qxsdk_recorder_push_video_frame(rec2.get(), &view, 1 + i * 34), QXSDK_OK);
    QCOMPARE(qxsdk_recorder_stop(rec2.get()), QXSDK_OK);
    QCOMPARE(events2.entries().back().stats.dropped_frames, 0);
    QCOMPARE(events2.entries().back().stats.video_frames, 20);
}

void TestSdkRecorder::videoLastsUntilItsLastFrame()
{
    // A busy machine: the encoder is behind (frames still queued at the stop) and the last frames
    // come seconds apart. Every frame taken is written, and the picture ends one frame after
    // the last of them, not at a reordered frame's earlier decoding time.
    qxsdk_test_set_recorder_blocking(1);
    qxsdk_test_set_recorder_encoder_delay(50);
    const QString path = file("sparse.mp4");
    RecordParams p(path, kSize.width(), kSize.height(), 30);
    EventLog events;
    Recorder rec(qxsdk_recorder_create(&p.params));
    QVERIFY(rec);
    qxsdk_recorder_set_callback(rec.get(), &EventLog::callback, &events);
    QCOMPARE(qxsdk_recorder_start(rec.get()), QXSDK_OK);
    // Twenty stamps 33 ms apart run from 1 to 628, then three more follow at 1628, 2628 and 3628.
    // That makes 23 frames over 3.627 s.
    QList<qint64> stamps;
    for (int i = 0; i < 20; ++i)
        stamps << 1 + i * 33;
    for (int i = 1; i <= 3; ++i)
        stamps << stamps.last() + 1000;
    for (int i = 0; i < stamps.size(); ++i) {
        // Each push gets a picture made for its own index.
        const QImage frame = testFrame(kSize, i);
        const qxsdk_image view = viewOf(frame);
        QCOMPARE(qxsdk_recorder_push_video_frame(rec.get(), &view, stamps[i]), QXSDK_OK);
    }
    // Stop must encode what is still queued before it returns, which the count of 23 below depends
    // on.
    QCOMPARE(qxsdk_recorder_stop(rec.get()), QXSDK_OK);
    const qxsdk_record_stats stats = events.entries().back().stats;
    QCOMPARE(stats.dropped_frames, 0);
    QCOMPARE(stats.video_frames, qint64(stamps.size()));

    QProcess ffprobe;
    // Asks for the stream's own start, length and frame count together with the display time of
    // each packet, so that the two can be compared.
    ffprobe.start("ffprobe", {"-v", "error", "-select_streams", "v", "-show_entries",
                              "stream=start_time,duration,nb_frames:packet=pts_time", "-of", "json", path});
    QVERIFY(ffprobe.waitForFinished(60000));
    const QJsonObject info = QJsonDocument::fromJson(ffprobe.readAllStandardOutput()).object();
    QList<double> times;
    for (const QJsonValue& packet : info.value("packets").toArray())
        times << toSeconds(packet.toObject().value("pts_time"));
    // Packets are listed in decoding order, which is not display order when the encoder reorders
    // frames. After sorting, first() and last() are the ends of what is shown.
    std::sort(times.begin(), times.end());
    QCOMPARE(times.size(), stamps.size());
    const QJsonObject video = info.value("streams").toArray().first().toObject();
    QCOMPARE(video.value("nb_frames").toString().toInt(), stamps.size());
    const double frame = 1.0 / 30;
    const double span = (stamps.last() - stamps.first()) / 1000.0;
    // The span may be off by one frame and 10 ms, so about 3.58 to 3.67 s is accepted for the
    // 3.627 s pushed.
    QVERIFY2(std::abs(times.last() - times.first() - span) <= frame + 0.01,
             qPrintable(QString("frames over %1 s of %2 s").arg(times.last() - times.first()).arg(span)));
    // The track need not start at 0, so its end is the start plus the duration.
    const double end = toSeconds(video.value("start_time")) + toSeconds(video.value("duration"));
    // The last picture must stay up for about one frame: the end has to lie 23 to 77 ms after the
    // last display time. A track that ended at an earlier decoding time would miss the lower
    // bound.
    QVERIFY2(end >= times.last() + frame - 0.01 && end <= times.last() + 2 * frame + 0.01,
             qPrintable(QString("the picture ends at %1 s, its last frame is at %2 s").arg(end).arg(times.last())));
    QVERIFY(decodesCleanly(path));
}

void TestSdkRecorder::framesAreTakenAsTheyWereWhenPushed()
{
    // The caller reuses its buffer as soon as a push returns, while a slowed encoder is still
    // behind: every frame must be recorded as it was at its push, none as it became later.
    qxsdk_test_set_recorder_encoder_delay(100);
    const QString path = file("reused.mp4");
    RecordParams p(path, kSize.width(), kSize.height(), 30);
    Recorder rec(qxsdk_recorder_create(&p.params));
    QVERIFY(rec);
    QCOMPARE(qxsdk_recorder_start(rec.get()), QXSDK_OK);
    QImage buffer(kSize, QImage::Format_RGB32);
    // Describes the memory of `buffer` and is made once for all pushes. The image must not be
    // copied while the view is in use: fill() would then detach it to new memory, and the view
    // would go on showing the old pixels.
    const qxsdk_image view = viewOf(buffer);
    // Red and blue take turns, so a frame recorded with its neighbour's content is 190 away in two
    // channels, far beyond the tolerance of 40 used below.
    const QList<QRgb> colours{qRgb(220, 30, 30), qRgb(30, 30, 220), qRgb(220, 30, 30), qRgb(30, 30, 220),
                              qRgb(220, 30, 30), qRgb(30, 30, 220)};
    for (int i = 0; i < colours.size(); ++i) {
        buffer.fill(colours[i]);
        QCOMPARE(qxsdk_recorder_push_video_frame(rec.get(), &view, 1 + i * 34), QXSDK_OK);
    }
    // Frames still queued at this point would come out green if the recorder had kept the caller's
    // pointer and not the pixels.
    buffer.fill(qRgb(30, 220, 30)); // never pushed
    QCOMPARE(qxsdk_recorder_stop(rec.get()), QXSDK_OK);

    QProcess ffmpeg;
    // With passthrough, ffmpeg writes each decoded frame once and neither repeats nor drops any to
    // even out the rate, so the output can be matched to the pushes by index. Scaling to 4x4
    // averages out coding noise.
    ffmpeg.start("ffmpeg", {"-nostdin", "-v", "error", "-i", path, "-fps_mode", "passthrough", "-vf",
                            "scale=4:4", "-f", "rawvideo", "-pix_fmt", "rgb24", "-"});
    QVERIFY(ffmpeg.waitForFinished(60000));
    const QByteArray raw = ffmpeg.readAllStandardOutput();
    // A frame is 4 x 4 pixels of 3 bytes, or 48 bytes, so the six frames make 288.
    QVERIFY2(raw.size() == colours.size() * 48, qPrintable(QString::number(raw.size() / 48) + " frames, "
                                                           + ffmpeg.readAllStandardError()));
    for (int i = 0; i < colours.size(); ++i) {
        // Pixel 5 of a row-by-row 4x4 picture is the second in the second row, 15 bytes into the
        // frame. For frame 2 that is byte 2 * 48 + 15 = 111.
        const auto* px = reinterpret_cast<const uchar*>(raw.constData()) + i * 48 + 5 * 3; // (1,1)
        const QRgb want = colours[i];
        // The colours pass through lossy coding and a conversion to YUV and back, so they are
        // compared with some room and not exactly.
        QVERIFY2(qAbs(px[0] - qRed(want)) < 40 && qAbs(px[1] - qGreen(want)) < 40
                     && qAbs(px[2] - qBlue(want)) < 40,
                 qPrintable(QStringLiteral("frame %1: %2 %3 %4").arg(i).arg(px[0]).arg(px[1]).arg(px[2])));
    }
}

// A recording that never got a frame still stops with OK, but the file that start created is
// removed again.
void TestSdkRecorder::stopWithoutFramesLeavesNoFile()
{
    const QString path = file("empty.mp4");
    RecordParams p(path);
    Recorder rec(qxsdk_recorder_create(&p.params));
    QCOMPARE(qxsdk_recorder_start(rec.get()), QXSDK_OK);
    QVERIFY(QFile::exists(path));
    QThread::msleep(200);
    QCOMPARE(qxsdk_recorder_stop(rec.get()), QXSDK_OK);
    QVERIFY(!QFile::exists(path));
    // Hidden files are listed too, so a leftover under a dotted name would also be found.
    QCOMPARE(QDir(m_dir->path()).entryList(QDir::Files | QDir::Hidden), QStringList());
}

// Each row makes start fail at a different point. The last one also shows that the recorder does
// not create a missing folder for its output.
void TestSdkRecorder::startFailuresLeaveNoFile_data()
{
    QTest::addColumn<QString>("subPath");
    QTest::addColumn<int>("fault");
    QTest::addColumn<bool>("audio");
    QTest::addColumn<int>("expected");
    QTest::newRow("injected start failure") << "x.mp4" << int(QXSDK_TEST_RECORDER_FAULT_START) << false << -1;
    QTest::newRow("microphone cannot start") << "x.mp4" << int(QXSDK_TEST_RECORDER_FAULT_AUDIO_START) << true
                                             << QXSDK_ERR_AUDIO_INPUT;
    QTest::newRow("no microphone at all") << "x.mp4" << 0 << true << QXSDK_ERR_AUDIO_INPUT;
    QTest::newRow("folder missing") << "missing/x.mp4" << 0 << false << QXSDK_ERR_RECORDER_OUTPUT;
}

// Create succeeds in each row, and the failure appears only at start. Afterwards the recorder must
// have left nothing on disk and behave as one that is not running.
void TestSdkRecorder::startFailuresLeaveNoFile()
{
    QFETCH(QString, subPath);
    QFETCH(int, fault);
    QFETCH(bool, audio);
    QFETCH(int, expected);
    // True for each row but "no microphone at all". There the virtual microphone is left out, and
    // with the system inputs hidden by init() the SDK has none to offer.
    if (fault != 0 || !audio || QTest::currentDataTag() != QLatin1String("no microphone at all"))
        qxsdk_test_set_virtual_microphone(1, 48000, 2, 440, nullptr);
    if (fault)
        qxsdk_test_inject_recorder_fault(qxsdk_test_recorder_fault(fault), 0);
    RecordParams p(file(subPath));
    if (audio)
        p.enableAudio();
    Recorder rec(qxsdk_recorder_create(&p.params));
    QVERIFY(rec);
    QCOMPARE(qxsdk_recorder_start(rec.get()), expected);
    // Folders are listed as well as files, so the "missing" folder must not have appeared either.
    QCOMPARE(QDir(m_dir->path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden), QStringList());
    // Nothing runs: duration 0, stop says so, pushes are refused.
    QCOMPARE(qxsdk_recorder_get_duration(rec.get()), 0);
    // A stop after a failed start is an error, unlike a second stop after a recording that ran,
    // which repeats its first result.
    QCOMPARE(qxsdk_recorder_stop(rec.get()), QXSDK_ERR_NOT_RUNNING);
    const QImage frame = testFrame(kSize, 0);
    const qxsdk_image view = viewOf(frame);
    QCOMPARE(qxsdk_recorder_push_video_frame(rec.get(), &view, 0), QXSDK_ERR_RECORDER_STATE);
    // The new recorder uses the same path. That works only because the failed start left no file,
    // as start refuses a path that exists.
    if (expected == QXSDK_ERR_AUDIO_INPUT) {
        // As the application does: a new recorder without sound starts.
        RecordParams silent(file(subPath));
        Recorder again(qxsdk_recorder_create(&silent.params));
        QCOMPARE(qxsdk_recorder_start(again.get()), QXSDK_OK);
        QCOMPARE(qxsdk_recorder_stop(again.get()), QXSDK_OK);
    }
}

// An existing file is refused by start, not by create, and its content must come through
// unchanged, neither truncated nor replaced.
void TestSdkRecorder::existingFileIsNeverTouched()
{
    // The inner scope closes the file, so its content is on disk before the recorder looks at the
    // path.
    const QString path = file("taken.mp4");
    {
        QFile f(path);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write("precious");
    }
    RecordParams p(path);
    Recorder rec(qxsdk_recorder_create(&p.params));
    QVERIFY(rec);
    QCOMPARE(qxsdk_recorder_start(rec.get()), QXSDK_ERR_RECORDER_OUTPUT);
    QFile f(path);
    QVERIFY(f.open(QIODevice::ReadOnly));
    QCOMPARE(f.readAll(), QByteArray("precious"));
}

// The row's name is also its data: the test compares the string to decide which field to spoil.
void TestSdkRecorder::badParametersAreRefused_data()
{
    QTest::addColumn<QString>("what");
    for (const char* w : {"null record", "null path", "empty path", "container 1", "container 2", "container 9",
                          "codec 5", "zero width", "negative height", "huge width", "frame rate 1000",
                          "negative bit rate", "audio codec 3", "sizes without list", "negative size count",
                          "unknown audio handle", "input format 9"})
        QTest::newRow(w) << QString(w);
}

// Begins with parameters that are good and spoils one thing in each row, so a refusal can be put
// down to that one thing. Create must return null, which leaves nothing to destroy, and must not
// have touched the folder.
void TestSdkRecorder::badParametersAreRefused()
{
    QFETCH(QString, what);
    RecordParams p(file("bad.mp4"));
    qxsdk_record_params& r = p.params;
    static const char empty[] = "";
    // Its address serves as a handle that is not null but that the SDK never gave out.
    int fakeDevice = 0;
    if (what == "null path") r.output_path = nullptr;
    if (what == "empty path") r.output_path = empty;
    if (what == "container 1") r.container = 1;
    if (what == "container 2") r.container = 2;
    if (what == "container 9") r.container = 9;
    if (what == "codec 5") r.video_codec = 5;
    if (what == "zero width") r.video_width = 0;
    if (what == "negative height") r.video_height = -360;
    if (what == "huge width") r.video_width = 100000;
    if (what == "frame rate 1000") r.video_frame_rate = 1000;
    if (what == "negative bit rate") r.video_bitrate_kbps = -1;
    if (what == "audio codec 3") { p.enableAudio(); r.audio_codec = 3; }
    // Two sizes are announced, while this test supplies no list to go with them.
    if (what == "sizes without list") r.size_candidate_count = 2;
    if (what == "negative size count") r.size_candidate_count = -1;
    if (what == "unknown audio handle") p.enableAudio(48000, 2, reinterpret_cast<qxsdk_audio_device_handle>(&fakeDevice));
    if (what == "input format 9") r.video_input_format = 9;
    // "null record" matches none of the conditions above and is handled here.
    qxsdk_recorder_handle h = qxsdk_recorder_create(what == "null record" ? nullptr : &r);
    QVERIFY(!h);
    QCOMPARE(QDir(m_dir->path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), QStringList());
}

// One value is wrong in each row. A row of 64 pixels at 4 bytes needs 256 bytes, so a stride of
// 200 is too small for the width, while 256 is just enough.
void TestSdkRecorder::badFramesAreRefused_data()
{
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("height");
    QTest::addColumn<int>("stride");
    QTest::addColumn<int>("format");
    QTest::addColumn<bool>("nullData");
    QTest::newRow("null data") << 64 << 64 << 256 << 1 << true;
    QTest::newRow("zero width") << 0 << 64 << 256 << 1 << false;
    QTest::newRow("negative height") << 64 << -1 << 256 << 1 << false;
    QTest::newRow("small stride") << 64 << 64 << 200 << 1 << false;
    QTest::newRow("unknown format") << 64 << 64 << 256 << 12 << false;
}

// A bad frame has to be refused with an error of its own and must not end the recording: good
// frames follow and the file has to decode.
void TestSdkRecorder::badFramesAreRefused()
{
    QFETCH(int, width);
    QFETCH(int, height);
    QFETCH(int, stride);
    QFETCH(int, format);
    QFETCH(bool, nullData);
    const QString path = file("frames.mp4");
    RecordParams p(path);
    Recorder rec(qxsdk_recorder_create(&p.params));
    QCOMPARE(qxsdk_recorder_start(rec.get()), QXSDK_OK);
    // Holds a full 64x64 picture at 4 bytes per pixel, 16384 bytes, so the rows differ in the
    // description of the frame and not in the memory behind it.
    QByteArray pixels(64 * 64 * 4, char(90));
    // Zeroed first, so that fields this test does not set have a known value.
    qxsdk_image bad{};
    bad.data = nullData ? nullptr : reinterpret_cast<uint8_t*>(pixels.data());
    bad.width = width;
    bad.height = height;
    bad.bytes_per_pixel = 4;
    bad.pixel_format = format;
    bad.stride = stride;
    QCOMPARE(qxsdk_recorder_push_video_frame(rec.get(), &bad, 0), QXSDK_ERR_RECORDER_FRAME);
    QCOMPARE(qxsdk_recorder_push_video_frame(rec.get(), nullptr, 0), QXSDK_ERR_RECORDER_FRAME);
    // The recording is unharmed: good frames still go in.
    QCOMPARE(pushFor(rec.get(), kSize, 30, 300), QXSDK_OK);
    QCOMPARE(qxsdk_recorder_stop(rec.get()), QXSDK_OK);
    QVERIFY(decodesCleanly(path));
}

// First come calls with a null handle, which must return an error, or 0 for the duration, and then
// calls made in the wrong state. Destroying null must do nothing, as free() does.
void TestSdkRecorder::callsOutOfOrderFailCleanly()
{
    QCOMPARE(qxsdk_recorder_start(nullptr), QXSDK_ERR_INVALID_ARGUMENT);
    QCOMPARE(qxsdk_recorder_stop(nullptr), QXSDK_ERR_INVALID_ARGUMENT);
    QCOMPARE(qxsdk_recorder_pause(nullptr), QXSDK_ERR_INVALID_ARGUMENT);
    QCOMPARE(qxsdk_recorder_set_callback(nullptr, nullptr, nullptr), QXSDK_ERR_INVALID_ARGUMENT);
    QCOMPARE(qxsdk_recorder_get_duration(nullptr), 0);
    int w, h;
    QCOMPARE(qxsdk_recorder_get_video_size(nullptr, &w, &h), QXSDK_ERR_INVALID_ARGUMENT);
    qxsdk_recorder_destroy(nullptr);
    QCOMPARE(qxsdk_audio_device_get_info(nullptr, nullptr), QXSDK_ERR_INVALID_ARGUMENT);

    const QString path = file("order.flv");
    RecordParams p(path, 640, 360, 30, QXSDK_CONTAINER_FLV);
    Recorder rec(qxsdk_recorder_create(&p.params));
    // Pause and resume need a running recording, so both are refused between create and start.
    QCOMPARE(qxsdk_recorder_pause(rec.get()), QXSDK_ERR_RECORDER_STATE);
    QCOMPARE(qxsdk_recorder_resume(rec.get()), QXSDK_ERR_RECORDER_STATE);
    QCOMPARE(qxsdk_recorder_start(rec.get()), QXSDK_OK);
    QCOMPARE(qxsdk_recorder_start(rec.get()), QXSDK_ERR_RECORDER_STATE);
    QCOMPARE(pushFor(rec.get(), kSize, 30, 300), QXSDK_OK);
    QCOMPARE(qxsdk_recorder_stop(rec.get()), QXSDK_OK);
    QCOMPARE(qxsdk_recorder_stop(rec.get()), QXSDK_OK); // a second stop repeats the answer
    // A recorder makes one recording. It cannot be started again after the stop; a new one has to
    // be created.
    QCOMPARE(qxsdk_recorder_start(rec.get()), QXSDK_ERR_RECORDER_STATE);
    QVERIFY(QFile::exists(path));
    // Destroying a running recorder finishes its file.
    const QString path2 = file("destroyed.mp4");
    RecordParams p2(path2);
    // A raw handle and not a Recorder, because the call to destroy is itself what is tested here.
    qxsdk_recorder_handle running = qxsdk_recorder_create(&p2.params);
    QCOMPARE(qxsdk_recorder_start(running), QXSDK_OK);
    QCOMPARE(pushFor(running, kSize, 30, 300), QXSDK_OK);
    qxsdk_recorder_destroy(running);
    QVERIFY(decodesCleanly(path2));
}

// Losing the microphone is reported but does not end the recording: pushes and the stop still
// return OK, and the sound track goes on in silence.
void TestSdkRecorder::lostMicrophoneContinuesWithSilence()
{
    qxsdk_test_set_virtual_microphone(1, 48000, 2, 440, nullptr);
    qxsdk_test_inject_recorder_fault(QXSDK_TEST_RECORDER_FAULT_AUDIO_LOST, 500);
    const QString path = file("lost.mp4");
    RecordParams p(path);
    p.enableAudio();
    EventLog events;
    Recorder rec(qxsdk_recorder_create(&p.params));
    qxsdk_recorder_set_callback(rec.get(), &EventLog::callback, &events);
    QCOMPARE(qxsdk_recorder_start(rec.get()), QXSDK_OK);
    QCOMPARE(pushFor(rec.get(), kSize, 30, 2000), QXSDK_OK); // pushing goes on unharmed
    QCOMPARE(qxsdk_recorder_stop(rec.get()), QXSDK_OK);
    // The first count takes errors of any code and the second only this one. With both at 1, the
    // single error reported is the lost microphone.
    QCOMPARE(events.count(QXSDK_RECORD_EVENT_ERROR), 1);
    QCOMPARE(events.count(QXSDK_RECORD_EVENT_ERROR, QXSDK_ERR_AUDIO_INPUT), 1);
    QCOMPARE(events.entries().back().stats.audio_active, 0);
    const QJsonObject info = probe(path);
    const double sound = toSeconds(streamOf(info, "audio").value("duration"));
    // Frames were pushed for 2 s, so the sound must last 1.5 to 2.5 s. A track that broke off well
    // before that would be too short.
    QVERIFY2(std::abs(sound - 2.0) <= 0.5, qPrintable(QString::number(sound)));
    QVERIFY(decodesCleanly(path));
}

// Unlike a lost microphone, a failed write does end the recording: pushes and the stop return the
// error, while the event is sent just once.
void TestSdkRecorder::writeErrorIsReportedOnce()
{
    qxsdk_test_inject_recorder_fault(QXSDK_TEST_RECORDER_FAULT_WRITE, 60000);
    const QString path = file("full-disk.mp4");
    RecordParams p(path);
    EventLog events;
    Recorder rec(qxsdk_recorder_create(&p.params));
    qxsdk_recorder_set_callback(rec.get(), &EventLog::callback, &events);
    QCOMPARE(qxsdk_recorder_start(rec.get()), QXSDK_OK);
    int result = QXSDK_OK;
    QElapsedTimer t;
    t.start();
    // A write may fail some time after the push that supplied the frame, so short runs of frames
    // are pushed until one is refused. The limit of 10 s keeps the test from looping on if that
    // never happens.
    while (result == QXSDK_OK && t.elapsed() < 10000)
        result = pushFor(rec.get(), kSize, 30, 200);
    // The fault fails as a full disk does, and the code says so.
    QCOMPARE(result, QXSDK_ERR_RECORDER_DISK_FULL); // pushes are refused once writing failed
    // The event need not have been delivered by the time a push is refused, so it is waited for.
    QVERIFY(rztest::waitUntil([&] { return events.count(QXSDK_RECORD_EVENT_ERROR) > 0; }));
    QCOMPARE(qxsdk_recorder_stop(rec.get()), QXSDK_ERR_RECORDER_DISK_FULL);
    QCOMPARE(events.count(QXSDK_RECORD_EVENT_ERROR), 1);
    QCOMPARE(events.count(QXSDK_RECORD_EVENT_ERROR, QXSDK_ERR_RECORDER_DISK_FULL), 1);
    QVERIFY(QFile::exists(path)); // what was written is kept
}

void TestSdkRecorder::virtualMicrophoneInfo()
{
    QVERIFY(!qxsdk_get_default_audio_device()); // system inputs hidden, no virtual one
    qxsdk_test_set_virtual_microphone(1, 32000, 1, 500, "测试麦克风");
    qxsdk_audio_device_handle mic = qxsdk_get_default_audio_device();
    QVERIFY(mic);
    QCOMPARE(qxsdk_get_default_audio_device(), mic); // one handle per input
    qxsdk_audio_device_info info;
    // Filled with a pattern so that a field get_info leaves unset, or a name without its
    // terminator, does not look right by luck.
    std::memset(&info, 0x55, sizeof info);
    QCOMPARE(qxsdk_audio_device_get_info(mic, &info), QXSDK_OK);
    QCOMPARE(QString::fromUtf8(info.name), QString("测试麦克风"));
    QCOMPARE(info.sample_rate, 32000);
    QCOMPARE(info.channels, 1);
    // A name longer than the field is cut at a character boundary.
    qxsdk_test_set_virtual_microphone(1, 48000, 2, 440, QString(200, QChar(0x9EA6)).toUtf8().constData());
    QCOMPARE(qxsdk_audio_device_get_info(qxsdk_get_default_audio_device(), &info), QXSDK_OK);
    // The character takes three bytes in UTF-8, so 85 of them fill 255 bytes and leave room for
    // the terminator, while an 86th would need 258. A cut inside a character would decode to the
    // replacement character.
    QVERIFY(QString::fromUtf8(info.name).size() == 85 && !QString::fromUtf8(info.name).contains(QChar::ReplacementCharacter));
}

void TestSdkRecorder::pulseDefaultSource()
{
    SineMicrophone sine("desk_mic", 44100, 600, {"module-always-sink"});
    QVERIFY2(sine.mic, qPrintable(sine.why()));
    qxsdk_audio_device_handle mic = sine.mic;
    qxsdk_audio_device_info info{};
    QCOMPARE(qxsdk_audio_device_get_info(mic, &info), QXSDK_OK);
    // The source is called desk_mic, which does not contain "sine", so the name reported has to
    // come from the source's description.
    QVERIFY2(QString::fromUtf8(info.name).contains("sine", Qt::CaseInsensitive), info.name);
    // The device must report the format the sine source was loaded with, and the recording below
    // is made with these values.
    QCOMPARE(info.sample_rate, 44100);
    QCOMPARE(info.channels, 1);

    // Recorded at the microphone's own format, as the application asks.
    const QString path = file("pulse.mp4");
    RecordParams p(path);
    p.enableAudio(info.sample_rate, info.channels, mic);
    Recorder rec(qxsdk_recorder_create(&p.params));
    QVERIFY(rec);
    QCOMPARE(qxsdk_recorder_start(rec.get()), QXSDK_OK);
    QCOMPARE(pushFor(rec.get(), kSize, 30, 1500), QXSDK_OK);
    QCOMPARE(qxsdk_recorder_stop(rec.get()), QXSDK_OK);
    const QJsonObject sound = streamOf(probe(path), "audio");
    QCOMPARE(sound.value("codec_name").toString(), QString("aac"));
    QCOMPARE(sound.value("sample_rate").toString(), QString("44100"));
    QCOMPARE(sound.value("channels").toInt(), 1);
    QVERIFY2(meanVolumeDb(path) > -40, "the sine source is heard");
    QVERIFY(decodesCleanly(path));
}

// The sound server still accepts connections but no longer answers (here: the daemon is
// stopped): starting with the microphone gives up with the microphone error instead of hanging,
// and leaves no file.
void TestSdkRecorder::pulseServerThatStopsAnsweringFailsTheStart()
{
    SineMicrophone sine("desk_mic", 48000, 600, {"module-always-sink"});
    QVERIFY2(sine.mic, qPrintable(sine.why()));
    const PulseTestServer& server = sine.server;
    qxsdk_audio_device_handle mic = sine.mic;
    const QString path = file("silent-server.mp4");
    RecordParams p(path);
    p.enableAudio(48000, 1, mic);
    Recorder rec(qxsdk_recorder_create(&p.params));
    QVERIFY(rec);
    // Sent after the handle was obtained and the recorder created, so start is the first call to
    // meet a server that does not answer. The kernel still queues connections for the stopped
    // process.
    QCOMPARE(::kill(pid_t(server.processId()), SIGSTOP), 0);
    // The result is kept and compared only after SIGCONT. A failed QCOMPARE returns at once and
    // would leave the daemon stopped when the server object has to shut it down.
    const int result = qxsdk_recorder_start(rec.get());
    ::kill(pid_t(server.processId()), SIGCONT);
    QCOMPARE(result, QXSDK_ERR_AUDIO_INPUT);
    QVERIFY(!QFile::exists(path));
}

void TestSdkRecorder::pulseMonitorIsNotAMicrophone()
{
    // The null sink brings a monitor source that carries what is being played. Even when it is the
    // default input, the SDK must not offer it as a microphone.
    PulseTestServer server({"module-null-sink sink_name=speakers"});
    QVERIFY2(server.isRunning(), qPrintable(server.error()));
    QVERIFY(server.pactl({"set-default-source", "speakers.monitor"}));
    qxsdk_test_set_system_audio(1);
    QVERIFY(!qxsdk_get_default_audio_device());
    // The environment alone decides when no test override is set.
    qxsdk_test_set_system_audio(-1);
    QVERIFY(!qxsdk_get_default_audio_device()); // QXSDK_BACKENDS=virtual hides system inputs
}

void TestSdkRecorder::pulseUnreachableServerMeansNoMicrophone()
{
    // The variable belongs to the whole process, and other tests reach their own servers through
    // the environment, so the old value is put back at the end.
    const QByteArray saved = qgetenv("PULSE_SERVER");
    // Names a socket in the empty test folder, so there is nothing to connect to.
    qputenv("PULSE_SERVER", ("unix:" + m_dir->filePath("nobody-here")).toUtf8());
    qxsdk_test_set_system_audio(1);
    QVERIFY(!qxsdk_get_default_audio_device()); // and no sound server is started for it
    QVERIFY(!QFile::exists(m_dir->filePath("nobody-here")));
    // qgetenv returns an empty array for an unset variable, and that case is restored by unsetting
    // it, not by setting it to an empty string.
    if (saved.isEmpty())
        qunsetenv("PULSE_SERVER");
    else
        qputenv("PULSE_SERVER", saved);
}

void TestSdkRecorder::pulseSourceLostDuringRecording()
{
    SineMicrophone sine("usb_mic", 48000, 440);
    QVERIFY2(sine.mic, qPrintable(sine.why()));
    const PulseTestServer& server = sine.server;
    qxsdk_audio_device_handle mic = sine.mic;
    const QString path = file("unplugged.mp4");
    RecordParams p(path);
    p.enableAudio(48000, 1, mic);
    EventLog events;
    Recorder rec(qxsdk_recorder_create(&p.params));
    qxsdk_recorder_set_callback(rec.get(), &EventLog::callback, &events);
    // Started before the recorder, so the time read just before the stop is an upper limit for how
    // long the recording can have run.
    QElapsedTimer clock;
    clock.start();
    QCOMPARE(qxsdk_recorder_start(rec.get()), QXSDK_OK);
    QCOMPARE(pushFor(rec.get(), kSize, 30, 800), QXSDK_OK);
    // Unplug: the source module goes away under the running stream.
    QString modules;
    QVERIFY(server.pactl({"list", "short", "modules"}, &modules));
    QString id;
    // Each line of the short list is divided by tabs and begins with the module's index, the
    // number that unload-module takes.
    for (const QString& line : modules.split('\n'))
        if (line.contains("module-sine-source"))
            id = line.section('\t', 0, 0);
    QVERIFY(!id.isEmpty());
    QVERIFY(server.pactl({"unload-module", id}));
    QCOMPARE(pushFor(rec.get(), kSize, 30, 1200), QXSDK_OK);
    // The loss is noticed away from the thread that pushes, so the test waits for the event and
    // does not expect it right after the unload.
    QVERIFY(rztest::waitUntil([&] { return events.count(QXSDK_RECORD_EVENT_ERROR) > 0; }));
    const double stopCalled = double(clock.elapsed()) / 1000.0;
    QCOMPARE(qxsdk_recorder_stop(rec.get()), QXSDK_OK);
    QCOMPARE(events.count(QXSDK_RECORD_EVENT_ERROR), 1);
    QCOMPARE(events.count(QXSDK_RECORD_EVENT_ERROR, QXSDK_ERR_AUDIO_INPUT), 1);
    const QJsonObject info = probe(path);
    // The sound track spans the recording (silence after the loss): at least the two seconds
    // of pushed pictures, at most the time until stop was called.
    const double sound = toSeconds(streamOf(info, "audio").value("duration"));
    // Frames were pushed for 800 and 1200 ms, so a track under 1.5 s would have ended near the
    // loss, and one well past stopCalled would hold more silence than was recorded.
    QVERIFY2(sound >= 1.5 && sound <= stopCalled + 0.5,
             qPrintable(QString::number(sound) + " / " + QString::number(stopCalled)));
    QVERIFY(decodesCleanly(path));
}

// Sources that deliver in blocks (the sine source every 2 s, a pipe written in 1 s pieces), an
// ordinary source read by a thread that a busy machine holds up, and a long recording: every
// sample reaches the file in order, the sound starts with the picture and lasts as long.
void TestSdkRecorder::soundKeepsEverySample_data()
{
    QTest::addColumn<QString>("source");
    QTest::addColumn<int>("seconds");
    QTest::addColumn<int>("stallMs");
    QTest::addColumn<double>("checkFrom"); // seconds; negative: from the first sound on
    // With 0.5 the tone has to be there within half a second and unbroken from that point on. The
    // held read thread gets -1 because its first sound may come later. The 60 s row gives a small
    // drift between sound and picture time to add up.
    QTest::newRow("sine source") << "sine" << 10 << 0 << 0.5;
    QTest::newRow("pipe in 1 s pieces") << "pipe" << 10 << 0 << 0.5;
    QTest::newRow("read thread held 700 ms") << "ordinary" << 10 << 700 << -1.0;
    QTest::newRow("sine source, 60 s") << "sine" << 60 << 0 << 0.5;
}

// Records a steady tone and looks for holes in it: a lost block shows up as silence, a misplaced
// one as a track that starts or ends away from the picture.
void TestSdkRecorder::soundKeepsEverySample()
{
    QFETCH(QString, source);
    QFETCH(int, seconds);
    QFETCH(int, stallMs);
    QFETCH(double, checkFrom);
    const int rate = 48000;
    // Created by the pipe source module when the server loads it. PipeTone only opens it, so the
    // server has to come first.
    const QString fifo = file("mic.fifo");
    QStringList modules{"module-null-sink sink_name=speakers"};
    // Each variant names its source "mic", so the steps that follow are the same for all of them.
    if (source == "sine")
        modules << QStringLiteral("module-sine-source source_name=mic rate=%1 frequency=440").arg(rate);
    else if (source == "pipe")
        modules << QStringLiteral("module-pipe-source source_name=mic file=%1 rate=%2 channels=1 format=s16le")
                       .arg(fifo).arg(rate);
    else // a tone played into a sink, heard through a source clocked in small fragments
        modules << "module-sine sink=speakers frequency=440" << "module-remap-source master=speakers.monitor source_name=mic";
    PulseTestServer server(modules);
    QVERIFY2(server.isRunning(), qPrintable(server.error()));
    QVERIFY(server.pactl({"set-default-source", "mic"}));
    // Declared after the server, so it is destroyed before it on an early return as well. Writing
    // to a FIFO that has lost its reader would raise SIGPIPE and end the test process.
    std::unique_ptr<PipeTone> pipe;
    if (source == "pipe") {
        pipe = std::make_unique<PipeTone>(fifo, rate);
        QVERIFY(pipe->isRunning());
    }
    qxsdk_test_set_system_audio(1);
    qxsdk_audio_device_handle mic = qxsdk_get_default_audio_device();
    QVERIFY(mic);
    // Set before start, so the fault is in place when the recorder opens the microphone.
    if (stallMs > 0)
        qxsdk_test_inject_recorder_fault(QXSDK_TEST_RECORDER_FAULT_AUDIO_STALL, stallMs);

    const QString path = file("sound.mp4");
    RecordParams p(path);
    p.enableAudio(rate, 1, mic);
    EventLog events;
    Recorder rec(qxsdk_recorder_create(&p.params));
    QVERIFY(rec);
    qxsdk_recorder_set_callback(rec.get(), &EventLog::callback, &events);
    QCOMPARE(qxsdk_recorder_start(rec.get()), QXSDK_OK);
    QCOMPARE(pushFor(rec.get(), kSize, 30, seconds * 1000), QXSDK_OK);
    // Taken right before the stop, as the sound is expected to reach up to this moment.
    const double stoppedAt = qxsdk_recorder_get_duration(rec.get()) / 1000.0;
    QCOMPARE(qxsdk_recorder_stop(rec.get()), QXSDK_OK);
    // The writer runs until the stop has returned, so the source does not dry up while the last
    // sound is being collected.
    pipe.reset();
    QCOMPARE(events.count(QXSDK_RECORD_EVENT_ERROR), 0);

    const QJsonObject info = probe(path);
    const QJsonObject video = streamOf(info, "video");
    const QJsonObject sound = streamOf(info, "audio");
    const double videoSeconds = toSeconds(video.value("duration"));
    const double soundSeconds = toSeconds(sound.value("duration"));
    const QString lengths = QStringLiteral("picture %1 s, sound %2 s").arg(videoSeconds).arg(soundSeconds);
    QVERIFY2(videoSeconds >= seconds - 0.5, qPrintable(lengths));
    // The picture ends with its last frame and the sound at the stop, a pipe's too, whose
    // pieces are placed as they come and can run ahead of the stop. A busy machine that holds
    // this frame loop up before the stop leaves the picture short of the stop by that much; the
    // sound must still reach the stop, and never fall short of the picture.
    const double heldUp = std::max(0.0, stoppedAt - videoSeconds);
    const QString ends = lengths + QStringLiteral(", stopped at %1 s").arg(stoppedAt);
    // For a stop at 10.8 s the sound must end between 10.7 and 10.9 s, however long the picture
    // is.
    QVERIFY2(soundSeconds > stoppedAt - 0.1 && soundSeconds < stoppedAt + 0.1, qPrintable(ends));
    // If the picture ended at 10.1 s in that example, heldUp is 0.7 and the sound may last from
    // 10.0 to 10.9 s. When the picture reaches the stop, heldUp is 0 and the two must agree within
    // 0.1 s.
    QVERIFY2(soundSeconds > videoSeconds - 0.1 && soundSeconds < videoSeconds + 0.1 + heldUp, qPrintable(ends));
    const double videoStart = toSeconds(video.value("start_time"));
    const double soundStart = toSeconds(sound.value("start_time"));
    // Equal lengths would not reveal a track that is shifted as a whole, so the starts are
    // compared too.
    QVERIFY2(std::abs(soundStart - videoStart) <= 0.1,
             qPrintable(QStringLiteral("picture starts at %1 s, sound at %2 s").arg(videoStart).arg(soundStart)));
    const SoundRun run = soundRun(path, checkFrom);
    QVERIFY(run.decoded);
    // Sound must be found at all, and where checkFrom is a time it must have begun by then.
    // Otherwise a late start would be hidden in the stretch that is not searched for gaps.
    QVERIFY2(run.firstSound >= 0 && (checkFrom < 0 || run.firstSound <= checkFrom), qPrintable(QString::number(run.firstSound)));
    // One wave of the 440 Hz tone takes about 2.3 ms, so its own zero crossings stay far below 30
    // ms, while a missing block of sound does not.
    QVERIFY2(run.longestSilence <= 0.03,
             qPrintable(QStringLiteral("%1 s of silence at %2 s; %3").arg(run.longestSilence).arg(run.longestSilenceAt).arg(lengths)));
    QVERIFY(decodesCleanly(path));
}

// The moc output included after this line supplies the meta-object code for the Q_OBJECT class
// above. It has to be included here because the class is defined in a .cpp and not in a header.
RZ_TEST_CORE_MAIN(TestSdkRecorder)
#include "tst_SdkRecorder.moc"
