// The recording service with a real shared camera view model on a virtual camera and the
// SDK's real recorder: files checked with ffprobe and decoded with ffmpeg, faults injected
// through the SDK's test controls, a private PulseAudio daemon for the system microphone.

#include "services/CameraService.h"
#include "services/RecordingService.h"
#include "viewmodels/shared/SharedCameraViewModel.h"

#include "CameraTestSupport.h"
#include "PulseTestServer.h"
#include "RzMediaCheck.h"
#include "RzTestEnv.h"
#include "RzWait.h"

#include <QCryptographicHash>
#include <QFile>
#include <QGuiApplication>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QThread>
#include <QtTest/QtTest>

#include <qxsdk/qxsdk.h>
#include <qxsdk/qxsdk_test.h>

#include <memory>

using cameratest::LogCapture;

namespace {

// Both sides are even, so rounding to even sizes leaves them as they are, and the tests that
// record the live camera expect exactly 640 x 360 in the file.
const QSize kCameraSize(640, 360);

// Every signal of the service in the order it came, as text; durations apart.
class ServiceSignals : public QObject
{
public:
    // Each connection has this object as its context, so all of them end when it is destroyed and
    // none can write to a log that is gone. Signals the service emits inside a call are in the log
    // when that call returns, which the refusal tests depend on.
    explicit ServiceSignals(RecordingService* service)
    {
        connect(service, &RecordingService::recordingStarted, this, [this] { log << "started"; });
        connect(service, &RecordingService::recordingFinalizing, this, [this] { log << "finalizing"; });
        // The path is part of the entry, so a recording cancelled before it began shows up as
        // "stopped()" with nothing between the brackets.
        connect(service, &RecordingService::recordingStopped, this, [this](const QString& path) {
            log << QStringLiteral("stopped(%1)").arg(path);
            // Stops and errors share one counter, so waitForEnd() returns for either outcome. A
            // refused start counts as well: one refusal plus one normal stop makes two ends.
            ++ends;
        });
        connect(service, &RecordingService::recordingError, this, [this](const QString& text, const QString& kept) {
            // Both texts go in through one arg() call, so a percent sign followed by a digit
            // inside the first text is not taken as a place for the second.
            log << (kept.isEmpty() ? QStringLiteral("error(%1)").arg(text)
                                   : QStringLiteral("error(%1; kept %2)").arg(text, kept));
            ++ends;
        });
        connect(service, &RecordingService::recordingWarning, this,
                [this](const QString& text) { log << QStringLiteral("warning(%1)").arg(text); });
        connect(service, &RecordingService::recordingAudioInterrupted, this, [this] { log << "interrupted"; });
        connect(service, &RecordingService::recordingAudioActiveChanged, this,
                [this](bool active) { log << QStringLiteral("audio(%1)").arg(active ? "on" : "off"); });
        // The log gets only the bare word and the value goes to the other list, so entries can be
        // compared without knowing the timing, and the last value stays available through
        // durations.last().
        connect(service, &RecordingService::durationChanged, this, [this](int64_t ms) {
            log << QStringLiteral("duration");
            durations << ms;
        });
    }

    // The log without the periodic duration reports; the last one before the end is kept.
    QStringList events() const
    {
        QStringList out;
        for (int i = 0; i < log.size(); ++i) {
            // A report that is the newest entry has no successor yet, so this is false for it and
            // it is dropped.
            const bool lastBeforeEnd = i + 1 < log.size() && !log.at(i + 1).startsWith("duration");
            if (log.at(i) != "duration")
                out << log.at(i);
            else if (lastBeforeEnd && (log.at(i + 1).startsWith("stopped") || log.at(i + 1).startsWith("error")))
                out << QStringLiteral("duration(%1)").arg(durations.last());
        }
        return out;
    }
    // The count is the total since this object was made, not since the call. A test that has
    // already seen one end must ask for two, or the wait is over at once.
    bool waitForEnd(int count = 1) { return rztest::waitUntil([&] { return ends >= count; }, 60000); }
    // Compares whole entries and also finds old ones, so an entry left from an earlier recording
    // in the same log satisfies the wait immediately.
    bool waitFor(const QString& entry)
    {
        return rztest::waitUntil([&] { return log.contains(entry); }, 30000);
    }

    // Clearing this list leaves the durations and the end counter as they were.
    QStringList log;
    QList<int64_t> durations;
    int ends = 0;
};

// A file that cannot be opened gives an empty array, while a hash is always 32 bytes. A file that
// has vanished therefore never compares equal to a digest taken while it was there.
QByteArray digestOf(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return QCryptographicHash::hash(file.readAll(), QCryptographicHash::Sha256);
}

// Number of recorder threads the service has created and not yet deleted.
int recorderThreads(const RecordingService& service)
{
    // The search covers children at every depth. Callers compare the number before and after a
    // call, so it need not start at zero.
    return int(service.findChildren<QThread*>().size());
}

// These texts are compared as whole log entries, so they must match the service's wording
// character for character.
const QString kNoMicrophone = QStringLiteral("麦克风不可用，本次将录制无声视频");
const QString kMicrophoneFailedAtStart = QStringLiteral("无法启动系统默认麦克风，本次将继续录制无声视频");
const QString kMicrophoneStopped = QStringLiteral("麦克风已停止，本次录像将继续但后续无声");
const QString kEmptyFile = QStringLiteral("录像文件未生成或为空");

} // namespace

// One virtual camera with a running preview serves all tests, while every test gets its own
// service, signal log and temporary folder. State inside the SDK's test controls outlives a test,
// so init() and cleanup() reset it.
class TestRecordingService : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void cleanup();

    void sizeCandidates_data();
    void sizeCandidates();

    void containers_data();
    void containers();
    void oddLiveFrameSizeIsRoundedDown();
    void withoutViewModelTheParamsSizeIsUsed();
    void refusals_data();
    void refusals();
    void refusedWhileFinalizing();

    void startFaults_data();
    void startFaults();
    void existingFileIsNeverTouched();
    void microphoneFailsAtStart();
    void noMicrophone();
    void microphoneInfoDecidesRateAndChannels_data();
    void microphoneInfoDecidesRateAndChannels();

    void microphoneLostDuringRecording();
    void writeErrorKeepsTheFile();
    void stopBeforeTheStartReport();
    void startFromTheStoppedHandler();
    void pauseAndResume();

    void shutdownWhileStarting();
    void shutdownWhileRecording();

    void systemMicrophoneThroughPulseAudio();
    void systemMicrophoneUnloadedDuringRecording();
    void monitorIsNoMicrophone();

private:
    // Width and height keep the defaults of the struct. That is enough for tests with a view
    // model, because there the live frame decides the size.
    RecordingParams params(const QString& name, int container = 0, bool audio = false) const;
    // Starts, records for about `ms` after the start report and stops; false when it did not start.
    bool recordFor(RecordingService& service, ServiceSignals& log, const RecordingParams& p, int ms);

    // The view model is initialised with this service, so it has to be destroyed before the
    // service is.
    std::unique_ptr<CameraService> m_camera;
    // Not owned: the pointer comes from instance() and is valid until
    // SharedCameraViewModel::destroy().
    SharedCameraViewModel* m_vm = nullptr;
    qxsdk_device_handle m_handle = nullptr;
    // A private daemon with `modules` whose default input is `defaultSource`; null (with the
    // reason in m_skipReason) when it cannot run here.
    std::unique_ptr<rztest::PulseTestServer> startPulse(const QStringList& modules, const QString& defaultSource);

    // The folder holds the output of the current test only and must outlast the service that
    // writes into it.
    std::unique_ptr<QTemporaryDir> m_dir;
    std::unique_ptr<RecordingService> m_service;
    std::unique_ptr<ServiceSignals> m_log;
    // Set only when startPulse() returns null; the caller passes it to QSKIP.
    QString m_skipReason;
};

void TestRecordingService::initTestCase()
{
    // Installed before anything else, so messages from the camera setup are already captured.
    LogCapture::install();
    qxsdk_test_reset();
    m_camera = std::make_unique<CameraService>();
    SharedCameraViewModel::initialize(m_camera.get());
    m_vm = SharedCameraViewModel::instance();

    // The sizes are one flat list of width and height pairs: four numbers, hence a count of 2
    // below. The config only points into this list, so it has to stay alive until the camera is
    // plugged in.
    const QList<int> sizes{kCameraSize.width(), kCameraSize.height(), 1280, 720};
    qxsdk_test_camera_config config;
    qxsdk_test_default_camera_config(&config);
    config.id = "rec:cam";
    config.name = "Recording camera";
    config.resolutions = sizes.constData();
    config.resolution_count = int(sizes.size() / 2);
    m_handle = qxsdk_test_plug_camera(&config);
    QVERIFY(m_handle);
    m_vm->refreshDevices();
    QVERIFY(rztest::waitUntil([this] { return m_vm->deviceList().size() == 1; }));
    m_vm->setPreviewSize(kCameraSize);
    m_vm->setCurrentDeviceIndex(0);
    m_vm->startPreview();
    // A running preview alone is not enough. Recordings take their size from the current frame, so
    // the first frame must have arrived before any test starts.
    QVERIFY(rztest::waitUntil([this] { return m_vm->isPreviewRunning() && !m_vm->currentFrame().isNull(); }));
    QCOMPARE(m_vm->currentFrame().size(), kCameraSize);
}

void TestRecordingService::cleanupTestCase()
{
    // The order is the reverse of the setup: the preview stops and the view model goes while the
    // camera service it uses still exists, and the device is unplugged last but one.
    m_vm->stopPreview();
    SharedCameraViewModel::destroy();
    qxsdk_test_unplug_camera(m_handle);
    m_camera.reset();
}

void TestRecordingService::init()
{
    // Faults, encoder delays and call counts from the previous test would otherwise carry over;
    // the checks for exact call counts need to start from zero.
    qxsdk_test_reset_recorder();
    qxsdk_test_reset_call_counts();
    // Tests use the virtual microphone unless startPulse() switches the system's audio on again.
    qxsdk_test_set_system_audio(0);
    m_dir = std::make_unique<QTemporaryDir>();
    m_service = std::make_unique<RecordingService>();
    m_service->setSharedCameraViewModel(m_vm);
    // Connected before any test code can start a recording, so no signal of the service is missed.
    m_log = std::make_unique<ServiceSignals>(m_service.get());
    // Cleared last, so that a later contains() can only be satisfied by messages of this test.
    LogCapture::clear();
}

void TestRecordingService::cleanup()
{
    // The log goes first, so nothing is recorded while the service shuts down. The service goes
    // next, ending any recording a failed test left running, and the folder is removed only after
    // nothing writes into it. A pointer already reset by the test is harmless here.
    m_log.reset();
    m_service.reset();
    qxsdk_test_reset_recorder();
    m_dir.reset();
}

std::unique_ptr<rztest::PulseTestServer> TestRecordingService::startPulse(const QStringList& modules,
                                                                          const QString& defaultSource)
{
    auto server = std::make_unique<rztest::PulseTestServer>(modules);
    if (!server->isRunning()) {
        m_skipReason = server->error();
        return nullptr;
    }
    // Without this the daemon would pick its own default input, and the tests depend on which
    // source that is.
    if (!server->pactl({"set-default-source", defaultSource})) {
        m_skipReason = "the default source cannot be set";
        return nullptr;
    }
    // Switched on only once the daemon runs with the right default source, so a skipped test
    // leaves it off. init() turns it off again for the next test.
    qxsdk_test_set_system_audio(1);
    return server;
}

RecordingParams TestRecordingService::params(const QString& name, int container, bool audio) const
{
    RecordingParams p;
    p.outputPath = m_dir->filePath(name);
    p.container = container;
    p.audioEnabled = audio;
    return p;
}

// Returning true means that the recording started and then ended, whether by a stop or by an
// error; callers check the last entry for which it was. The search for "started" covers the entire
// log, so the log must hold none from an earlier recording.
bool TestRecordingService::recordFor(RecordingService& service, ServiceSignals& log, const RecordingParams& p, int ms)
{
    // Remembers earlier ends, so the helper also works after a failed start. With one error
    // already counted, it waits here for the second end.
    const int ends = log.ends;
    service.startRecording(p);
    // Also wakes up on an end, so a refused or failed start returns false quickly instead of using
    // up the whole timeout.
    if (!rztest::waitUntil([&] { return log.log.contains("started") || log.ends > ends; }, 30000))
        return false;
    if (!log.log.contains("started"))
        return false;
    QTest::qWait(ms);
    service.stopRecording();
    return log.waitForEnd(ends + 1);
}

void TestRecordingService::sizeCandidates_data()
{
    QTest::addColumn<QList<QSize>>("resolutions");
    QTest::addColumn<QSize>("target");
    QTest::addColumn<QVector<int32_t>>("expected");
    // Listed out of order and in landscape on purpose of the rows below: the result must be
    // ordered and turned to match the target. The portrait row swaps 1280 x 720 into 720 x 1280
    // and puts 1080 x 1920 first.
    const QList<QSize> camera{{1280, 720}, {1920, 1080}, {640, 480}};
    QTest::newRow("portrait target") << camera << QSize(1080, 1920)
                                     << QVector<int32_t>{1080, 1920, 720, 1280, 480, 640};
    QTest::newRow("landscape target") << camera << QSize(1920, 1080)
                                      << QVector<int32_t>{1920, 1080, 1280, 720, 640, 480};
    // The target is portrait, so 800 x 600 becomes 600 x 800, while 500 x 500 has no orientation
    // to change.
    QTest::newRow("square sizes stay") << QList<QSize>{{500, 500}, {800, 600}} << QSize(600, 800)
                                       << QVector<int32_t>{600, 800, 500, 500};
    QTest::newRow("no sizes") << QList<QSize>{} << QSize(1920, 1080) << QVector<int32_t>{};
}

void TestRecordingService::sizeCandidates()
{
    QFETCH(QList<QSize>, resolutions);
    QFETCH(QSize, target);
    QFETCH(QVector<int32_t>, expected);
    QCOMPARE(recordingSizeCandidates(resolutions, target), expected);
}

void TestRecordingService::containers_data()
{
    // The container number selects the format and the file name only has to fit it. AVI is the one
    // format here whose sound is MP3 instead of AAC.
    QTest::addColumn<int>("container");
    QTest::addColumn<bool>("audio");
    QTest::addColumn<QString>("file");
    QTest::addColumn<QString>("audioCodec");
    QTest::newRow("MP4") << 0 << false << "a.mp4" << "";
    QTest::newRow("MP4 with sound") << 0 << true << "a.mp4" << "aac";
    QTest::newRow("AVI") << 1 << false << "a.avi" << "";
    QTest::newRow("AVI with sound") << 1 << true << "a.avi" << "mp3";
    QTest::newRow("FLV") << 2 << false << "a.flv" << "";
    QTest::newRow("FLV with sound") << 2 << true << "a.flv" << "aac";
}

void TestRecordingService::containers()
{
    QFETCH(int, container);
    QFETCH(bool, audio);
    QFETCH(QString, file);
    QFETCH(QString, audioCodec);
    // A microphone of its own rate and channel count, which the file must keep.
    qxsdk_test_set_virtual_microphone(1, 44100, 1, 440, "Test Microphone");

    RecordingService& service = *m_service;
    ServiceSignals& log = *m_log;
    const RecordingParams p = params(file, container, audio);
    QVERIFY(recordFor(service, log, p, 1500));

    const QString path = QFileInfo(p.outputPath).absoluteFilePath();
    // The audio state is reported off again at the end even in rows that never had sound, and the
    // final duration comes after that and before the stop. No warning may appear: in the silent
    // rows a microphone exists but was not asked for.
    QCOMPARE(log.events(), (QStringList{QStringLiteral("audio(%1)").arg(audio ? "on" : "off"), "started",
                                        "audio(off)", QStringLiteral("duration(%1)").arg(log.durations.last()),
                                        QStringLiteral("stopped(%1)").arg(path)}));
    QVERIFY(log.durations.last() > 0);
    QVERIFY(LogCapture::contains("[RecordingService] recording started OK, encoder: 640 x 360"));

    const QJsonObject info = rztest::probe(path);
    const QJsonObject video = rztest::streamOf(info, "video");
    QCOMPARE(video.value("codec_name").toString(), QStringLiteral("h264"));
    QCOMPARE(video.value("width").toInt(), kCameraSize.width());
    QCOMPARE(video.value("height").toInt(), kCameraSize.height());
    // ffprobe gives the rate as a fraction in text, such as "30/1", which yields 30.0. The
    // tolerance of 1.0 also admits 30000/1001, about 29.97.
    const QStringList rate = video.value("r_frame_rate").toString().split('/');
    QCOMPARE(rate.size(), 2);
    QVERIFY2(qAbs(rate.at(0).toDouble() / rate.at(1).toDouble() - 30.0) < 1.0,
             qPrintable(video.value("r_frame_rate").toString()));
    const QJsonObject sound = rztest::streamOf(info, "audio");
    if (audio) {
        QCOMPARE(sound.value("codec_name").toString(), audioCodec);
        QCOMPARE(sound.value("sample_rate").toString(), QStringLiteral("44100"));
        QCOMPARE(sound.value("channels").toInt(), 1);
    } else {
        // Sound that was not requested must leave no audio stream at all, not a silent one.
        QVERIFY(sound.isEmpty());
    }
    QString errors;
    // Correct headers do not prove correct contents, so the whole file is decoded as well.
    QVERIFY2(rztest::decodesCleanly(path, &errors), qPrintable(errors));
}

void TestRecordingService::oddLiveFrameSizeIsRoundedDown()
{
    RecordingService& service = *m_service;
    ServiceSignals& log = *m_log;
    RecordingParams p = params("odd.mp4");
    // Neither the frame's size nor the camera's, so the file's size shows which of the three was
    // used.
    p.width = 1920;
    p.height = 1080;
    // The live frame decides the size; the camera's own frames are letterboxed into it.
    QImage odd(1281, 721, QImage::Format_RGB32);
    odd.fill(Qt::darkCyan);
    // Handed in directly before the start, with no wait in between, so that this frame is the
    // current one when the service picks the size. 1281 x 721 then becomes 1280 x 720.
    m_vm->onFrameReceived(odd);
    QVERIFY(recordFor(service, log, p, 600));
    QVERIFY2(log.log.last().startsWith("stopped("), qPrintable(log.log.join('\n')));
    const QJsonObject video = rztest::streamOf(rztest::probe(p.outputPath), "video");
    QCOMPARE(video.value("width").toInt(), 1280);
    QCOMPARE(video.value("height").toInt(), 720);
    QVERIFY(LogCapture::contains("video.width: 1280 video.height: 720"));
}

// Without a view model there is no frame and no camera: the params' size goes to the
// recorder, and a stop gives the empty-file error, since no frame was ever pushed.
void TestRecordingService::withoutViewModelTheParamsSizeIsUsed()
{
    RecordingService& service = *m_service;
    ServiceSignals& log = *m_log;
    service.setSharedCameraViewModel(nullptr);
    RecordingParams p = params("none.mp4");
    // Both are odd, so the rounding is visible on this path too: 801 x 601 reaches the recorder as
    // 800 x 600.
    p.width = 801;
    p.height = 601;
    // This succeeds although the recording ends in an error, because the helper only asks for a
    // start and an end.
    QVERIFY(recordFor(service, log, p, 300));
    QVERIFY(LogCapture::contains("[RecordingService] starting recorder async: 800 x 600"));
    QVERIFY(LogCapture::contains("recording started OK, encoder: 800 x 600"));
    QCOMPARE(log.events(), (QStringList{"audio(off)", "started", "audio(off)", "duration(0)",
                                        QStringLiteral("error(%1)").arg(kEmptyFile)}));
    QVERIFY(!QFile::exists(p.outputPath));
}

void TestRecordingService::refusals_data()
{
    QTest::addColumn<bool>("whileRecording");
    QTest::addColumn<QString>("path");
    QTest::addColumn<QSize>("size");
    QTest::addColumn<QString>("expected");
    QTest::newRow("already recording") << true << "second.mp4" << QSize(1920, 1080) << "已在录制中";
    QTest::newRow("empty path") << false << "" << QSize(1920, 1080) << "录制文件路径为空";
    // Shows the order of the checks: a running recording is reported before the path is looked at.
    QTest::newRow("empty path while recording") << true << "" << QSize(1920, 1080) << "已在录制中";
    // The path leads through an ordinary file, so no folder can be created there. The %1 is filled
    // in by the test, since the temporary folder is not known in this table.
    QTest::newRow("folder under a file") << false << "blocker/sub/x.mp4" << QSize(1920, 1080)
                                         << "无法创建录像目录：%1/blocker/sub";
    // Sizes are rounded down to even numbers before they are checked and shown, so width 1 is
    // reported as 0.
    QTest::newRow("width 1") << false << "w.mp4" << QSize(1, 1080) << "无效的视频分辨率: 0x1080";
    QTest::newRow("height 0") << false << "h.mp4" << QSize(640, 0) << "无效的视频分辨率: 640x0";
    // The height 3 is shown as 2 for the same reason, while -4 is already even and stays.
    QTest::newRow("negative") << false << "n.mp4" << QSize(-4, 3) << "无效的视频分辨率: -4x2";
}

// Refusals come during the call, create no thread and leave a running recording alone.
void TestRecordingService::refusals()
{
    QFETCH(bool, whileRecording);
    QFETCH(QString, path);
    QFETCH(QSize, size);
    QFETCH(QString, expected);
    // Opening for writing creates the empty file that the row with a folder under a file needs;
    // the other rows ignore it.
    QFile blocker(m_dir->filePath("blocker"));
    QVERIFY(blocker.open(QIODevice::WriteOnly));
    blocker.close();

    RecordingService& service = *m_service;
    ServiceSignals& log = *m_log;
    // Size refusals need the params' size: no view model, no live frame.
    if (!whileRecording)
        service.setSharedCameraViewModel(nullptr);
    const RecordingParams running = params("running.mp4");
    if (whileRecording) {
        service.startRecording(running);
        QVERIFY(log.waitFor("started"));
    }
    // Only the entries are cleared. Everything in the log after the next call therefore comes from
    // the refusal itself.
    log.log.clear();
    // Taken after the running recording has its thread, so an unchanged number means that the
    // refusal added none.
    const int threads = recorderThreads(service);

    RecordingParams p = params("unused");
    p.outputPath = path.isEmpty() ? QString() : m_dir->filePath(path);
    p.width = size.width();
    p.height = size.height();
    service.startRecording(p);
    if (expected.contains("%1"))
        expected = expected.arg(m_dir->path());
    // Compared without any wait, so an error sent later, or any other signal along with it, would
    // fail here.
    QCOMPARE(log.log, QStringList{QStringLiteral("error(%1)").arg(expected)});
    QCOMPARE(recorderThreads(service), threads);
    QVERIFY(!QFile::exists(p.outputPath) || p.outputPath.isEmpty());

    if (whileRecording) {
        // Gives the running recording time to receive frames; a stop without a single frame would
        // end in the empty-file error instead.
        QTest::qWait(300);
        service.stopRecording();
        // The refusal was the first end and the stop of the running recording is the second.
        // Clearing the log did not reset the counter.
        QVERIFY(log.waitForEnd(2));
        QCOMPARE(log.events().last(), QStringLiteral("stopped(%1)").arg(running.outputPath));
        QVERIFY(QFileInfo(running.outputPath).size() > 0);
    }
}

// A slow encoder keeps the recorder thread finalising after the stop.
void TestRecordingService::refusedWhileFinalizing()
{
    qxsdk_test_set_recorder_blocking(1);
    qxsdk_test_set_recorder_encoder_delay(100);
    RecordingService& service = *m_service;
    ServiceSignals& log = *m_log;
    const RecordingParams p = params("slow.mp4");
    service.startRecording(p);
    QVERIFY(log.waitFor("started"));
    QTest::qWait(500);
    service.stopRecording();
    // Called straight after the stop, with no event processing between them, while the first file
    // is still being written.
    service.startRecording(params("next.mp4"));
    QCOMPARE(log.log.last(), QStringLiteral("error(正在保存录像)"));
    // The refusal already counted as one end, so the end of the slow recording is number two. It
    // must still arrive, and with the first path.
    QVERIFY(log.waitForEnd(2));
    QCOMPARE(log.log.last(), QStringLiteral("stopped(%1)").arg(p.outputPath));
    QVERIFY(!QFile::exists(m_dir->filePath("next.mp4")));
}

void TestRecordingService::startFaults_data()
{
    QTest::addColumn<int>("fault");
    QTest::addColumn<int>("value");
    QTest::addColumn<QString>("expected");
    QTest::newRow("create") << int(QXSDK_TEST_RECORDER_FAULT_CREATE) << 0 << "创建录制器失败";
    // The recorder's own code is passed on in the message, which the two start rows check with
    // different values.
    QTest::newRow("start -1") << int(QXSDK_TEST_RECORDER_FAULT_START) << -1 << "启动录制失败（错误码 -1）";
    QTest::newRow("start -202") << int(QXSDK_TEST_RECORDER_FAULT_START) << -202 << "启动录制失败（错误码 -202）";
}

void TestRecordingService::startFaults()
{
    QFETCH(int, fault);
    QFETCH(int, value);
    QFETCH(QString, expected);
    // The fault is not reset before the second recording below, so that one succeeds only because
    // the injected fault was used up by the first.
    qxsdk_test_inject_recorder_fault(qxsdk_test_recorder_fault(fault), value);
    RecordingService& service = *m_service;
    ServiceSignals& log = *m_log;
    const RecordingParams p = params("fault.mp4");
    service.startRecording(p);
    QVERIFY(log.waitForEnd());
    // The pattern keeps every entry that does not begin with "duration". Exactly one error may
    // remain, so a "started" or an audio report before the failure would show up here.
    QCOMPARE(log.log.filter(QRegularExpression("^(?!duration)")),
             QStringList{QStringLiteral("error(%1)").arg(expected)});
    QVERIFY(!QFile::exists(p.outputPath));

    // The service takes the next start at once.
    QVERIFY(recordFor(service, log, params("after.mp4"), 300));
    QCOMPARE(log.log.last(), QStringLiteral("stopped(%1)").arg(m_dir->filePath("after.mp4")));
}

// The recorder refuses a path that exists; that file is the user's and stays as it was.
void TestRecordingService::existingFileIsNeverTouched()
{
    const RecordingParams p = params("earlier.mp4");
    QFile earlier(p.outputPath);
    QVERIFY(earlier.open(QIODevice::WriteOnly));
    // The contents are known and not empty, so truncating, overwriting or deleting the file would
    // each change the digest.
    earlier.write(QByteArray(4096, 'r'));
    earlier.close();
    const QByteArray before = digestOf(p.outputPath);

    RecordingService& service = *m_service;
    ServiceSignals& log = *m_log;
    service.startRecording(p);
    QVERIFY(log.waitForEnd());
    // The refusal comes from the recorder's start, not from a check in the service, so the code of
    // the recorder is in the text.
    QCOMPARE(log.log.last(), QStringLiteral("error(启动录制失败（错误码 -201）)"));
    QCOMPARE(digestOf(p.outputPath), before);

    // A recording cancelled before its start was reported removes only its own file.
    service.startRecording(p);
    // No events are processed between start and stop, so the service is cancelling at this point.
    // Its cleanup must not delete the file just because it has the same path.
    service.stopRecording();
    QVERIFY(log.waitForEnd(2));
    QCOMPARE(digestOf(p.outputPath), before);
}

void TestRecordingService::microphoneFailsAtStart()
{
    qxsdk_test_set_virtual_microphone(1, 48000, 2, 440, nullptr);
    // The microphone is present and is found; only opening it fails. That sets this case apart
    // from noMicrophone(), where there is none to open.
    qxsdk_test_inject_recorder_fault(QXSDK_TEST_RECORDER_FAULT_AUDIO_START, 0);
    RecordingService& service = *m_service;
    ServiceSignals& log = *m_log;
    const RecordingParams p = params("retry.mp4", 0, true);
    QVERIFY(recordFor(service, log, p, 600));
    // The warning comes before the start report and no error is sent, so the listener sees a
    // single start although two recorders were made.
    QCOMPARE(log.events().mid(0, 3),
             (QStringList{QStringLiteral("warning(%1)").arg(kMicrophoneFailedAtStart), "audio(off)", "started"}));
    QCOMPARE(log.log.last(), QStringLiteral("stopped(%1)").arg(p.outputPath));
    // One recorder with sound that failed and one without. The counts were reset in init(), so
    // both belong to this test.
    QCOMPARE(qxsdk_test_get_call_count("qxsdk_recorder_create"), 2L);
    QVERIFY(LogCapture::contains("[RecordingService] default audio input failed; retrying without audio"));
    QVERIFY(rztest::streamOf(rztest::probe(p.outputPath), "audio").isEmpty());
    QVERIFY(rztest::decodesCleanly(p.outputPath));
}

void TestRecordingService::noMicrophone()
{
    qxsdk_test_set_virtual_microphone(0, 0, 0, 0, nullptr);
    RecordingService& service = *m_service;
    ServiceSignals& log = *m_log;
    const RecordingParams p = params("silent.mp4", 0, true);
    QVERIFY(recordFor(service, log, p, 600));
    // The missing device is noticed before the start, so this warning differs from the one for a
    // microphone that fails to open.
    QCOMPARE(log.events().mid(0, 3),
             (QStringList{QStringLiteral("warning(%1)").arg(kNoMicrophone), "audio(off)", "started"}));
    QVERIFY(LogCapture::contains("[RecordingService] no QXSDK audio input; continuing without audio"));
    QVERIFY(rztest::streamOf(rztest::probe(p.outputPath), "audio").isEmpty());
}

void TestRecordingService::microphoneInfoDecidesRateAndChannels_data()
{
    QTest::addColumn<int>("rate");
    QTest::addColumn<int>("channels");
    QTest::addColumn<QString>("expectedRate");
    QTest::addColumn<int>("expectedChannels");
    // A single channel and an unusual rate are taken over unchanged.
    QTest::newRow("mono 32 kHz") << 32000 << 1 << "32000" << 1;
    // More than two channels are reduced to 2, while the rate stays at 48000.
    QTest::newRow("six channels") << 48000 << 6 << "48000" << 2;
}

void TestRecordingService::microphoneInfoDecidesRateAndChannels()
{
    QFETCH(int, rate);
    QFETCH(int, channels);
    QFETCH(QString, expectedRate);
    QFETCH(int, expectedChannels);
    qxsdk_test_set_virtual_microphone(1, rate, channels, 440, "Desk microphone");
    RecordingService& service = *m_service;
    ServiceSignals& log = *m_log;
    const RecordingParams p = params("mic.mp4", 0, true);
    QVERIFY(recordFor(service, log, p, 800));
    QVERIFY(LogCapture::contains(
        QStringLiteral("[RecordingService] using system default audio input: \"Desk microphone\" %1 Hz %2 channel(s)")
            .arg(expectedRate)
            .arg(expectedChannels)));
    const QJsonObject sound = rztest::streamOf(rztest::probe(p.outputPath), "audio");
    QCOMPARE(sound.value("sample_rate").toString(), expectedRate);
    QCOMPARE(sound.value("channels").toInt(), expectedChannels);
}

void TestRecordingService::microphoneLostDuringRecording()
{
    qxsdk_test_set_virtual_microphone(1, 48000, 2, 440, nullptr);
    qxsdk_test_inject_recorder_fault(QXSDK_TEST_RECORDER_FAULT_AUDIO_LOST, 500);
    RecordingService& service = *m_service;
    ServiceSignals& log = *m_log;
    const RecordingParams p = params("lost.mp4", 0, true);
    service.startRecording(p);
    QVERIFY(log.waitFor("interrupted"));
    // Recording goes on without the microphone for a while, so the file's sound ends before its
    // picture and still has to decode.
    QTest::qWait(500);
    service.stopRecording();
    QVERIFY(log.waitForEnd());
    // "audio(off)" appears twice: once when the microphone is lost, before the warning, and once
    // at the normal end of the recording.
    QCOMPARE(log.events(),
             (QStringList{"audio(on)", "started", "interrupted", "audio(off)",
                          QStringLiteral("warning(%1)").arg(kMicrophoneStopped), "audio(off)",
                          QStringLiteral("duration(%1)").arg(log.durations.last()),
                          QStringLiteral("stopped(%1)").arg(p.outputPath)}));
    // The stream with the sound from before the loss must remain in the file.
    QVERIFY(!rztest::streamOf(rztest::probe(p.outputPath), "audio").isEmpty());
    QString errors;
    QVERIFY2(rztest::decodesCleanly(p.outputPath, &errors), qPrintable(errors));
}

void TestRecordingService::writeErrorKeepsTheFile()
{
    qxsdk_test_inject_recorder_fault(QXSDK_TEST_RECORDER_FAULT_WRITE, 200000);
    RecordingService& service = *m_service;
    ServiceSignals& log = *m_log;
    const RecordingParams p = params("full.mp4");
    service.startRecording(p);
    // Nobody calls stopRecording() here; the failed write alone brings the recording to its end.
    QVERIFY(log.waitForEnd());
    // "finalizing" is expected because the service ends the recording by itself; recordings
    // stopped by the caller do not send it in these tests. The path fills both places marked %1,
    // once in the message and once as the kept file, which tells a listener that a usable part
    // exists.
    QCOMPARE(log.events(), (QStringList{"audio(off)", "started", "finalizing", "audio(off)",
                                        QStringLiteral("duration(%1)").arg(log.durations.last()),
                                        QStringLiteral("error(磁盘已满，录像已停止。已录制的部分已保存：%1; kept %1)")
                                            .arg(QFileInfo(p.outputPath).absoluteFilePath())}));
    QVERIFY(QFileInfo(p.outputPath).size() > 0);
}

void TestRecordingService::stopBeforeTheStartReport()
{
    RecordingService& service = *m_service;
    ServiceSignals& log = *m_log;
    const RecordingParams p = params("cancelled.mp4");
    service.startRecording(p);
    // The start report needs event processing to arrive, and there is none between these two
    // calls, so the stop gets in first.
    service.stopRecording();
    QVERIFY(log.waitForEnd());
    // A cancelled start is no error: it ends with a stop whose path is empty, a duration of 0 and
    // no "started" at all.
    QCOMPARE(log.events(), (QStringList{"audio(off)", "duration(0)", "stopped()"}));
    QCOMPARE(log.durations.last(), int64_t(0));
    QVERIFY(!QFile::exists(p.outputPath));
}

// A view model returns to idle in the handler of the end and may start again right there.
void TestRecordingService::startFromTheStoppedHandler()
{
    RecordingService& service = *m_service;
    ServiceSignals& log = *m_log;
    const RecordingParams second = params("second.mp4");
    bool restarted = false;
    // Qt calls slots in the order of connection, so the log has the first stop before this handler
    // starts the next recording.
    connect(&service, &RecordingService::recordingStopped, this, [&] {
        // Without the flag, the stop of the second recording would start a third one.
        if (!restarted) {
            restarted = true;
            service.startRecording(second);
        }
    });
    QVERIFY(recordFor(service, log, params("first.mp4"), 300));
    // The helper returned after the first end, with the second start possibly still under way, so
    // its report is awaited here.
    QVERIFY(rztest::waitUntil([&] { return log.log.count("started") == 2; }));
    // That text is the refusal given during saving. Its absence shows that the service was already
    // idle when it sent the stop.
    QVERIFY(!log.log.join('\n').contains("正在保存录像"));
    service.stopRecording();
    QVERIFY(log.waitForEnd(2));
    QCOMPARE(log.log.last(), QStringLiteral("stopped(%1)").arg(second.outputPath));
}

// The duration follows the pushed frames: it stands still while paused and moves on after.
void TestRecordingService::pauseAndResume()
{
    RecordingService& service = *m_service;
    ServiceSignals& log = *m_log;
    const RecordingParams p = params("paused.mp4");
    service.pauseRecording(); // nothing runs: nothing happens
    service.startRecording(p);
    QVERIFY(log.waitFor("started"));
    // The recording must have moved on visibly first, or a duration that stands still would prove
    // nothing.
    QVERIFY(rztest::waitUntil([&] { return !log.durations.isEmpty() && log.durations.last() > 300; }));
    service.pauseRecording();
    // Lets frames and reports already on their way at the pause arrive before the reference value
    // is read.
    QTest::qWait(300);
    const int64_t atPause = log.durations.last();
    const int reports = int(log.durations.size());
    // Five more reports have to come in during the pause. The reports go on while only their value
    // stands still, so the comparison below is not made against a value that simply was not
    // renewed.
    QVERIFY(rztest::waitUntil([&] { return log.durations.size() >= reports + 5; }));
    QCOMPARE(log.durations.last(), atPause);
    service.resumeRecording();
    QVERIFY(rztest::waitUntil([&] { return log.durations.last() > atPause + 300; }));
    service.stopRecording();
    QVERIFY(log.waitForEnd());
    QCOMPARE(log.log.last(), QStringLiteral("stopped(%1)").arg(p.outputPath));
    // One call each: the pause requested before the start never reached the recorder.
    QCOMPARE(qxsdk_test_get_call_count("qxsdk_recorder_pause"), 1L);
    QCOMPARE(qxsdk_test_get_call_count("qxsdk_recorder_resume"), 1L);
    QVERIFY(rztest::decodesCleanly(p.outputPath));
}

// Wherever the start phase is when the service goes away, the recording is cancelled.
void TestRecordingService::shutdownWhileStarting()
{
    const RecordingParams p = params("starting.mp4");
    m_service->startRecording(p);
    // Dropped first, so that no signal sent during the shutdown reaches it. cleanup() finds both
    // pointers empty and does nothing with them.
    m_log.reset();
    m_service.reset(); // the destructor shuts down
    // Checked directly after the destructor, so the cancelling and the removal of the file must be
    // finished before it returns.
    QVERIFY(!QFile::exists(p.outputPath));
}

void TestRecordingService::shutdownWhileRecording()
{
    RecordingService& service = *m_service;
    ServiceSignals& log = *m_log;
    const RecordingParams p = params("kept.mp4");
    service.startRecording(p);
    QVERIFY(log.waitFor("started"));
    QTest::qWait(600);
    // Returns only when the file is complete, so it is checked next without waiting for a signal.
    service.shutdownAndWait();
    QVERIFY(QFileInfo(p.outputPath).size() > 0);
    QVERIFY(!LogCapture::contains("still finalizing during shutdown"));
    QString errors;
    QVERIFY2(rztest::decodesCleanly(p.outputPath, &errors), qPrintable(errors));
}

void TestRecordingService::systemMicrophoneThroughPulseAudio()
{
    // The sine source stands in for a microphone with a steady tone, and its rate of 44100 is what
    // the file has to show.
    const auto server = startPulse({"module-sine-source source_name=sine rate=44100 frequency=600",
                                    "module-null-sink sink_name=out"},
                                   "sine");
    if (!server)
        QSKIP(qPrintable(m_skipReason));
    RecordingService& service = *m_service;
    ServiceSignals& log = *m_log;
    const RecordingParams p = params("sine.mp4", 0, true);
    QVERIFY(recordFor(service, log, p, 1500));
    QCOMPARE(log.events().mid(0, 2), (QStringList{"audio(on)", "started"}));
    const QJsonObject sound = rztest::streamOf(rztest::probe(p.outputPath), "audio");
    QCOMPARE(sound.value("sample_rate").toString(), QStringLiteral("44100"));
    QCOMPARE(sound.value("channels").toInt(), 1);
    // Digital silence would measure far below -40 dB, so this proves that the tone itself was
    // recorded and not merely an empty track.
    QVERIFY(rztest::meanVolumeDb(p.outputPath) > -40);
}

void TestRecordingService::systemMicrophoneUnloadedDuringRecording()
{
    const auto server = startPulse({"module-sine-source source_name=sine rate=44100"}, "sine");
    if (!server)
        QSKIP(qPrintable(m_skipReason));
    RecordingService& service = *m_service;
    ServiceSignals& log = *m_log;
    const RecordingParams p = params("unloaded.mp4", 0, true);
    service.startRecording(p);
    QVERIFY(log.waitFor("started"));
    QTest::qWait(700);
    // Takes the default input away while it is being recorded, the real counterpart of the
    // injected fault in microphoneLostDuringRecording().
    QVERIFY(server->pactl({"unload-module", "module-sine-source"})); // every module of that name
    QVERIFY(log.waitFor("interrupted"));
    QTest::qWait(500);
    service.stopRecording();
    QVERIFY(log.waitForEnd());
    // The loss is reported once, however long the recording continues without the source.
    QCOMPARE(log.log.count("interrupted"), 1);
    QCOMPARE(log.log.count(QStringLiteral("warning(%1)").arg(kMicrophoneStopped)), 1);
    QCOMPARE(log.log.last(), QStringLiteral("stopped(%1)").arg(p.outputPath));
    QString errors;
    QVERIFY2(rztest::decodesCleanly(p.outputPath, &errors), qPrintable(errors));
}

void TestRecordingService::monitorIsNoMicrophone()
{
    // A monitor of an output is no microphone.
    const auto server = startPulse({"module-null-sink sink_name=out"}, "out.monitor");
    if (!server)
        QSKIP(qPrintable(m_skipReason));
    RecordingService& service = *m_service;
    ServiceSignals& log = *m_log;
    const RecordingParams p = params("monitor.mp4", 0, true);
    QVERIFY(recordFor(service, log, p, 400));
    // The outcome is the same as with no device at all: a warning, then a silent recording that
    // starts normally.
    QCOMPARE(log.events().mid(0, 3),
             (QStringList{QStringLiteral("warning(%1)").arg(kNoMicrophone), "audio(off)", "started"}));
}

// The test class has Q_OBJECT in a source file instead of a header, so the generated .moc file
// must be included after it.
RZ_TEST_GUI_MAIN(TestRecordingService)
#include "tst_RecordingService.moc"
