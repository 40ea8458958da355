// The SDK's recorder with the microphone over a long recording: 1080p at 30 fps with a private
// sound server whose default input is its sine source (a source that hands over its sound in
// blocks of two seconds), on 2 cores by default. Reports the sound-picture offset (start and
// length), the longest silent stretch after the first half second, the frames kept, and when
// the first sample came.
//
//   bench_sdk_recorder_sound [--seconds 600] [--cores 2] [--source sine|ordinary]
//
// "ordinary": a tone played into a null sink, heard through a source remapped from its monitor,
// which the server clocks in small fragments as it does a microphone.

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QImage>
#include <QJsonObject>
#include <QTemporaryDir>

#include <cstdio>
#include <vector>

#include <qxsdk/qxsdk.h>
#include <qxsdk/qxsdk_test.h>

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
    const QStringList modules = ordinary
        ? QStringList{"module-null-sink sink_name=speakers", "module-sine sink=speakers frequency=440",
                      "module-remap-source master=speakers.monitor source_name=mic"}
        : QStringList{"module-null-sink sink_name=speakers", "module-sine-source source_name=mic rate=48000 frequency=440"};
    rztest::PulseTestServer server(modules);
    if (!server.isRunning() || !server.pactl({"set-default-source", "mic"})) {
        std::printf("no sound server: %s\n", qPrintable(server.error()));
        return 1;
    }
    qxsdk_test_set_system_audio(1);
    qxsdk_audio_device_handle mic = qxsdk_get_default_audio_device();
    if (!mic) {
        std::printf("the SDK sees no microphone\n");
        return 1;
    }
    const std::vector<QImage> frames = sdktest::cameraLikeFrames(QSize(kWidth, kHeight), 20);
    std::printf("recorder with sound: %dx%d, %d fps, MP4, %s 48 kHz mono, %d s, %d core(s)\n", kWidth, kHeight,
                kFps, ordinary ? "ordinary source" : "sine source", options.seconds, options.cores);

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
    const long pushed = sdktest::pushInRealTime(rec, frames, kFps, clock, options.seconds * 1000LL);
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
    return 0;
}
