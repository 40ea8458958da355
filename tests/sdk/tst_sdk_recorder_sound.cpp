// Where a recording's sound lands: a private sound server's pipe source carries a tone with
// beeps taken at known times, in pieces as a source clocked in blocks hands them over, and the
// beeps are found again in the file at those times on the recorder's clock; the picture's frames
// sit at the times they were pushed at.

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QJsonArray>
#include <QJsonDocument>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>
#include <QtTest>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <memory>

#include <qxsdk/qxsdk.h>
#include <qxsdk/qxsdk_test.h>

#include "BeepPipe.h"
#include "PulseTestServer.h"
#include "RecorderTestSupport.h"
#include "RzMediaCheck.h"
#include "RzTestEnv.h"

using namespace sdktest;
using namespace rztest;
using Clock = std::chrono::steady_clock;

namespace {

struct RecorderDeleter
{
    void operator()(qxsdk_recorder* r) const { qxsdk_recorder_destroy(r); }
};
using Recorder = std::unique_ptr<qxsdk_recorder, RecorderDeleter>;

const QSize kSize(640, 360);
constexpr int kRate = 48000;
// How far a beep may land from its time, and from when on it is checked (seconds).
constexpr double kTolerance = 0.04;
constexpr double kCheckedFrom = 2.0;

double seconds(Clock::duration d)
{
    return std::chrono::duration<double>(d).count();
}

// The presentation times of a file's video packets, in order.
std::vector<double> videoTimes(const QString& path)
{
    QProcess ffprobe;
    ffprobe.start("ffprobe", {"-v", "error", "-select_streams", "v", "-show_entries", "packet=pts_time", "-of", "json", path});
    std::vector<double> times;
    if (!ffprobe.waitForFinished(60000))
        return times;
    const QJsonArray packets = QJsonDocument::fromJson(ffprobe.readAllStandardOutput()).object().value("packets").toArray();
    for (const QJsonValue& packet : packets)
        times.push_back(packet.toObject().value("pts_time").toString().toDouble());
    std::sort(times.begin(), times.end());
    return times;
}

QString listed(const std::vector<double>& values)
{
    QStringList parts;
    for (double v : values)
        parts << QString::number(v, 'f', 3);
    return parts.join(' ');
}

} // namespace

class TestSdkRecorderSound : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void beepsLandAtTheirTimes_data();
    void beepsLandAtTheirTimes();
    void pictureLandsAtItsPushTimes();

private:
    std::unique_ptr<QTemporaryDir> m_dir;
};

void TestSdkRecorderSound::init()
{
    qxsdk_test_reset_recorder();
    qxsdk_test_set_system_audio(0);
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
}

void TestSdkRecorderSound::cleanup()
{
    qxsdk_test_reset_recorder();
    m_dir.reset();
}

// Beeps land at their own times on the recorder's clock, from the first seconds on: a piece's
// frames by the time of the piece, whichever callbacks carry them and however long the piece's
// rest is held up; a lost stretch is silence of its length at its place; a pause that begins while a piece is on its way keeps what was taken
// before it, leaves out what was taken during it (a beep there is not heard) and goes on with
// what was taken after it, without silence between.
void TestSdkRecorderSound::beepsLandAtTheirTimes_data()
{
    QTest::addColumn<int>("pieceMs");
    QTest::addColumn<int>("beepEveryMs");
    QTest::addColumn<int>("lostMs");
    QTest::addColumn<int>("heldUpMs");
    QTest::addColumn<bool>("pause");
    QTest::addColumn<int>("recordMs");
    QTest::newRow("1 s pieces") << 1000 << 1300 << 0 << 0 << false << 12000;
    QTest::newRow("1 s pieces, 0.5 s lost once") << 1000 << 1300 << 500 << 0 << false << 12000;
    QTest::newRow("2 s pieces, one held up halfway") << 2000 << 700 << 0 << 300 << false << 12000;
    QTest::newRow("2 s pieces, paused 1.5 s over a beep") << 2000 << 1000 << 0 << 0 << true << 11000;
}

void TestSdkRecorderSound::beepsLandAtTheirTimes()
{
    QFETCH(int, pieceMs);
    QFETCH(int, beepEveryMs);
    QFETCH(int, lostMs);
    QFETCH(int, heldUpMs);
    QFETCH(bool, pause);
    QFETCH(int, recordMs);
    const QString fifo = m_dir->filePath("mic.fifo");
    PulseTestServer server({"module-null-sink sink_name=speakers",
                            QStringLiteral("module-pipe-source source_name=mic file=%1 rate=%2 channels=1 format=s16le")
                                .arg(fifo).arg(kRate)});
    QVERIFY2(server.isRunning(), qPrintable(server.error()));
    QVERIFY(server.pactl({"set-default-source", "mic"}));
    BeepPipe::Options options;
    options.rate = kRate;
    options.pieceMs = pieceMs;
    options.beepEveryMs = beepEveryMs;
    options.lostMs = lostMs;
    options.lostAfterMs = 5000; // about 5 s into the recording
    options.heldUpMs = heldUpMs;
    options.heldUpAfterMs = 5000;
    BeepPipe pipe(fifo, options);
    QVERIFY(pipe.isRunning());
    qxsdk_test_set_system_audio(1);
    qxsdk_audio_device_handle mic = qxsdk_get_default_audio_device();
    QVERIFY(mic);

    const QString path = m_dir->filePath("beeps.mp4");
    RecordParams p(path);
    p.enableAudio(kRate, 1, mic);
    Recorder rec(qxsdk_recorder_create(&p.params));
    QVERIFY(rec);
    QElapsedTimer clock;
    clock.start();
    QCOMPARE(qxsdk_recorder_start(rec.get()), QXSDK_OK);
    const Clock::time_point start = recorderClockStart(rec.get());
    const std::vector<QImage> frames{testFrame(kSize, 0), testFrame(kSize, 9)};
    const auto msFromClock = [&](Clock::time_point t) {
        return clock.elapsed() + std::chrono::duration_cast<std::chrono::milliseconds>(t - Clock::now()).count();
    };
    // The pause begins 0.6 s before a beep taken at least 4 s into the recording and lasts 1.5 s.
    Clock::time_point pausedFrom = Clock::time_point::max();
    Clock::time_point resumedAt = Clock::time_point::max();
    if (pause) {
        int k = 0;
        while (pipe.beepTime(k) < start + std::chrono::seconds(4))
            ++k;
        pushInRealTime(rec.get(), frames, 30, clock, msFromClock(pipe.beepTime(k) - std::chrono::milliseconds(600)));
        const auto before = Clock::now();
        QCOMPARE(qxsdk_recorder_pause(rec.get()), QXSDK_OK);
        pausedFrom = before + (Clock::now() - before) / 2;
        QThread::msleep(1500);
        const auto beforeResume = Clock::now();
        QCOMPARE(qxsdk_recorder_resume(rec.get()), QXSDK_OK);
        resumedAt = beforeResume + (Clock::now() - beforeResume) / 2;
    }
    pushInRealTime(rec.get(), frames, 30, clock, recordMs);
    const auto stopped = Clock::now();
    QCOMPARE(qxsdk_recorder_stop(rec.get()), QXSDK_OK);

    // Where each beep belongs in the file: its time on the recorder's clock, the pause taken
    // out; none for a beep taken before the start, during the pause, or about the stop.
    const double pauseSeconds = pause ? seconds(resumedAt - pausedFrom) : 0.0;
    std::vector<double> expected;
    std::vector<double> leftOut;
    for (const Clock::time_point beep : pipe.beeps()) {
        if (beep < start || beep > stopped - std::chrono::milliseconds(300))
            continue;
        if (beep >= pausedFrom && beep < resumedAt)
            leftOut.push_back(seconds(pausedFrom - start));
        else
            expected.push_back(seconds(beep - start) - (beep >= resumedAt ? pauseSeconds : 0.0));
    }
    const std::vector<double> found = beepsIn(path);
    const QString both = QStringLiteral("beeps expected at %1 s, found at %2 s").arg(listed(expected), listed(found));
    QVERIFY2(expected.size() >= 6, qPrintable(both));
    QVERIFY2(!pause || leftOut.size() == 1, qPrintable(both));
    const auto nearest = [](const std::vector<double>& among, double t) {
        double best = 1e9;
        for (double v : among)
            best = std::min(best, std::abs(v - t));
        return best;
    };
    for (double t : expected) {
        if (t >= kCheckedFrom)
            QVERIFY2(nearest(found, t) <= kTolerance, qPrintable(QStringLiteral("beep at %1 s: ").arg(t) + both));
    }
    // Nothing else beeps: not the beep taken during the pause.
    const double end = seconds(stopped - start) - pauseSeconds - 0.3;
    for (double t : found) {
        if (t >= kCheckedFrom && t < end)
            QVERIFY2(nearest(expected, t) <= kTolerance, qPrintable(QStringLiteral("stray beep at %1 s: ").arg(t) + both));
    }

    // Silence only where the stretch was lost, as long as it was and at its place.
    const SoundRun run = soundRun(path, 0.5);
    QVERIFY(run.decoded);
    const QString silence = QStringLiteral("%1 s of silence at %2 s").arg(run.longestSilence).arg(run.longestSilenceAt);
    if (lostMs > 0) {
        QVERIFY(pipe.lostAt());
        const double lostAt = seconds(*pipe.lostAt() - start);
        QVERIFY2(std::abs(run.longestSilence - lostMs / 1000.0) <= kTolerance
                     && std::abs(run.longestSilenceAt - lostAt) <= kTolerance,
                 qPrintable(silence + QStringLiteral(", lost at %1 s").arg(lostAt)));
    } else {
        QVERIFY2(run.longestSilence <= 0.05, qPrintable(silence));
    }
}

// The picture's frames sit at the times they were pushed at, with sound (whose encoder starts
// ahead of the picture) as without.
void TestSdkRecorderSound::pictureLandsAtItsPushTimes()
{
    qxsdk_test_set_virtual_microphone(1, kRate, 2, 440, nullptr);
    const QString path = m_dir->filePath("picture.mp4");
    RecordParams p(path);
    p.enableAudio();
    const std::vector<QImage> frames{testFrame(kSize, 0), testFrame(kSize, 9)};
    // The first frame's slot on the frame rate's grid, from the recorder's clock about its push;
    // when the machine held the push up across a slot's middle, the recording is made again.
    int64_t firstSlot = -1;
    for (int attempt = 0; attempt < 5 && firstSlot < 0; ++attempt) {
        QFile::remove(path);
        Recorder rec(qxsdk_recorder_create(&p.params));
        QVERIFY(rec);
        QCOMPARE(qxsdk_recorder_start(rec.get()), QXSDK_OK);
        const auto slotNow = [&] { return (qxsdk_recorder_get_duration(rec.get()) * 30 + 500) / 1000; };
        const int64_t before = slotNow();
        // Stamped by the caller's clock one frame interval apart, from the first frame on.
        for (int i = 0; i < 30; ++i) {
            const qxsdk_image view = viewOf(frames[size_t(i) % frames.size()]);
            QCOMPARE(qxsdk_recorder_push_video_frame(rec.get(), &view, 1000 + (i * 1000 + 15) / 30), QXSDK_OK);
            if (i == 0 && slotNow() == before)
                firstSlot = before;
            QThread::msleep(33);
        }
        QCOMPARE(qxsdk_recorder_stop(rec.get()), QXSDK_OK);
    }
    QVERIFY(firstSlot >= 0);
    const std::vector<double> times = videoTimes(path);
    QVERIFY2(times.size() >= 10, qPrintable(listed(times)));
    for (size_t i = 0; i < 10; ++i) {
        const double pushedAt = double(firstSlot + int64_t(i)) / 30.0;
        QVERIFY2(std::abs(times[i] - pushedAt) <= 0.005,
                 qPrintable(QStringLiteral("frame %1 at %2 s, pushed at %3 s: ").arg(i).arg(times[i]).arg(pushedAt)
                            + listed(times)));
    }
}

RZ_TEST_CORE_MAIN(TestSdkRecorderSound)
#include "tst_sdk_recorder_sound.moc"
