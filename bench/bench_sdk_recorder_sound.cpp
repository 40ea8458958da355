// The SDK's recorder with the microphone over a long recording: 1080p at 30 fps with a private
// sound server whose default input is its sine source (a source that hands over its sound in
// blocks of two seconds), on 2 cores by default. Reports the sound-picture offset (start and
// length), the longest silent stretch after the first half second, the frames kept, and when
// the first sample came.
//
//   bench_sdk_recorder_sound [--seconds 600] [--cores 2] [--source sine|ordinary|beeps]
//
// "ordinary": a tone played into a null sink, heard through a source remapped from its monitor,
// which the server clocks in small fragments as it does a microphone.
// "beeps": a pipe source written in pieces of a second, a tone with a beep every 1.3 s taken at
// known times, of which half a second is lost once halfway through; also reports how far the
// beeps land from their times, at worst (from 1 s on) and after the lost stretch.

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QImage>
#include <QJsonObject>
#include <QTemporaryDir>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <memory>
#include <vector>

#include <qxsdk/qxsdk.h>
#include <qxsdk/qxsdk_test.h>

#include "BeepPipe.h"
#include "BenchRun.h"
#include "PulseTestServer.h"
#include "RecorderTestSupport.h"
#include "RzMediaCheck.h"

namespace {

const int kWidth = 1920;
const int kHeight = 1080;
const int kFps = 30;

// The recorder's own log line on its first sound, and FFmpeg's complaints.
void logLine(qxsdk_log_level level, const char* module, const char* message, void*)
{
    const QByteArray text(message);
    if (text.startsWith("first sound") || level >= QXSDK_LOG_WARNING)
        std::printf("[%s] %s\n", module, message);
}

// How far each beep taken from 1 s into the recording until shortly before the stop lands from
// its time on the recorder's clock.
void reportBeeps(const sdktest::BeepPipe& pipe, const QString& path, std::chrono::steady_clock::time_point start,
                 std::chrono::steady_clock::time_point stop)
{
    const auto seconds = [](std::chrono::steady_clock::duration d) { return std::chrono::duration<double>(d).count(); };
    const std::vector<double> found = sdktest::beepsIn(path);
    const double lostAt = pipe.lostAt() ? seconds(*pipe.lostAt() - start) : 1e9;
    double worst = 0;
    double worstAfterLoss = 0;
    double sum = 0;
    int counted = 0;
    int missing = 0;
    for (const auto beep : pipe.beeps()) {
        const double t = seconds(beep - start);
        if (t < 1.0 || beep > stop - std::chrono::milliseconds(300))
            continue;
        double offset = 1e9;
        for (double f : found)
            offset = std::abs(f - t) < std::abs(offset) ? f - t : offset;
        if (std::abs(offset) > 1.0) {
            ++missing;
            continue;
        }
        ++counted;
        sum += offset;
        worst = std::max(worst, std::abs(offset));
        if (t > lostAt)
            worstAfterLoss = std::max(worstAfterLoss, std::abs(offset));
    }
    std::printf("beeps: %d found, %d missing; offset from their times: mean %+.1f ms, worst %.1f ms, worst after the "
                "0.5 s lost at %.1f s %.1f ms\n",
                counted, missing, counted ? sum / counted * 1000 : 0.0, worst * 1000, lostAt, worstAfterLoss * 1000);
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    BenchOptions options(app.arguments());
    if (!app.arguments().contains("--seconds"))
        options.seconds = 600;
    pinToCores(options.cores); // the sound server started below runs on the same cores
    qxsdk_set_log_callback(&logLine, nullptr);
    QTemporaryDir dir;
    const bool ordinary = app.arguments().contains("ordinary");
    const bool beeps = app.arguments().contains("beeps");
    const QString fifo = dir.path() + "/mic.fifo";
    QStringList modules{"module-null-sink sink_name=speakers"};
    if (ordinary)
        modules << "module-sine sink=speakers frequency=440" << "module-remap-source master=speakers.monitor source_name=mic";
    else if (beeps)
        modules << QStringLiteral("module-pipe-source source_name=mic file=%1 rate=48000 channels=1 format=s16le").arg(fifo);
    else
        modules << "module-sine-source source_name=mic rate=48000 frequency=440";
    rztest::PulseTestServer server(modules);
    if (!server.isRunning() || !server.pactl({"set-default-source", "mic"})) {
        std::printf("no sound server: %s\n", qPrintable(server.error()));
        return 1;
    }
    std::unique_ptr<sdktest::BeepPipe> pipe;
    if (beeps) {
        sdktest::BeepPipe::Options pieces;
        pieces.lostMs = 500;
        pieces.lostAfterMs = options.seconds * 500;
        pipe = std::make_unique<sdktest::BeepPipe>(fifo, pieces);
        if (!pipe->isRunning()) {
            std::printf("the pipe source cannot be written\n");
            return 1;
        }
    }
    qxsdk_test_set_system_audio(1);
    qxsdk_audio_device_handle mic = qxsdk_get_default_audio_device();
    if (!mic) {
        std::printf("the SDK sees no microphone\n");
        return 1;
    }
    const std::vector<QImage> frames = sdktest::cameraLikeFrames(QSize(kWidth, kHeight), 20);
    std::printf("recorder with sound: %dx%d, %d fps, MP4, %s 48 kHz mono, %d s, %d core(s)\n", kWidth, kHeight,
                kFps, ordinary ? "ordinary source" : beeps ? "beeps in 1 s pieces" : "sine source", options.seconds,
                options.cores);

    const QString path = dir.path() + "/sound.mp4";
    sdktest::RecordParams p(path, kWidth, kHeight, kFps);
    p.enableAudio(48000, 1, mic);
    sdktest::LatestStats stats;
    qxsdk_recorder_handle rec = qxsdk_recorder_create(&p.params);
    qxsdk_recorder_set_callback(rec, &sdktest::LatestStats::callback, &stats);
    QElapsedTimer clock;
    clock.start();
    if (!rec || qxsdk_recorder_start(rec) != QXSDK_OK) {
        std::printf("recorder could not start\n");
        return 1;
    }
    const auto start = sdktest::recorderClockStart(rec);
    const long pushed = sdktest::pushInRealTime(rec, frames, kFps, clock, options.seconds * 1000LL);
    const auto stopCalled = std::chrono::steady_clock::now();
    QElapsedTimer stopping;
    stopping.start();
    qxsdk_recorder_stop(rec);
    const qint64 stopMs = stopping.elapsed();
    qxsdk_recorder_destroy(rec);

    const QJsonObject info = rztest::probe(path);
    const QJsonObject video = rztest::streamOf(info, "video");
    const QJsonObject sound = rztest::streamOf(info, "audio");
    const double videoStart = video.value("start_time").toString().toDouble();
    const double soundStart = sound.value("start_time").toString().toDouble();
    const double videoSeconds = video.value("duration").toString().toDouble();
    const double soundSeconds = sound.value("duration").toString().toDouble();
    const rztest::SoundRun run = rztest::soundRun(path, 0.5);
    std::printf("picture %.3f s from %.3f s, sound %.3f s from %.3f s: offset at the start %.0f ms, at the end %.0f ms\n",
                videoSeconds, videoStart, soundSeconds, soundStart, (soundStart - videoStart) * 1000,
                (soundStart + soundSeconds - videoStart - videoSeconds) * 1000);
    std::printf("longest silent stretch after 0.5 s: %.0f ms (at %.2f s); first sound at %.3f s of the file\n",
                run.longestSilence * 1000, run.longestSilenceAt, run.firstSound);
    std::printf("frames kept: %lld of %ld pushed (%.2f%%), %lld dropped; stop took %lld ms\n",
                static_cast<long long>(stats.last.video_frames), pushed,
                pushed ? 100.0 * double(stats.last.video_frames) / double(pushed) : 0.0,
                static_cast<long long>(stats.last.dropped_frames), static_cast<long long>(stopMs));
    if (pipe)
        reportBeeps(*pipe, path, start, stopCalled);
    return 0;
}
