// The SDK's recorder: 1080p at 30 fps sustained in real time (dropped frames, time a push
// takes the caller), encoding throughput beside the ffmpeg command line encoding the same raw
// frames with the same settings (quality 80 is x264's superfast preset), and the finishing step
// of a long MP4 recording at stop. By default the process (and the ffmpeg it starts) runs on 2
// cores.
//
//   bench_sdk_recorder [--seconds 60] [--cores 2] [--frames 300] [--finish-minutes 10]
//
// The long recording is 640x360 noise at the full 8000 kbit/s (the encoder's cheapest preset, so
// it is made quickly): as many packets and bytes as a 1080p recording of that length, which is
// what the finishing step copies.

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QImage>
#include <QProcess>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QThread>

#include <algorithm>
#include <cstdio>
#include <vector>

#include <qxsdk/qxsdk.h>
#include <qxsdk/qxsdk_test.h>

#include "BenchRun.h"
#include "RecorderTestSupport.h"

namespace {

const int kWidth = 1920;
const int kHeight = 1080;
const int kFps = 30;

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const BenchOptions options(app.arguments());
    const int seconds = options.seconds;
    const int cores = options.cores;
    const int throughputFrames = options.frames;
    pinToCores(cores);
    QTemporaryDir dir;
    const std::vector<QImage> frames = sdktest::cameraLikeFrames(QSize(kWidth, kHeight), 20);
    std::printf("recorder benchmark: %dx%d, %d fps, MP4 H.264 8000/12000 kbit/s, %d core(s)\n", kWidth, kHeight, kFps,
                cores);

    // 1. Sustained real-time recording: frames pushed every 1000/30 ms, as the application does.
    {
        const sdktest::RecordParams p(dir.path() + "/sustained.mp4", kWidth, kHeight, kFps);
        qxsdk_recorder_handle rec = qxsdk_recorder_create(&p.params);
        sdktest::LatestStats stats;
        qxsdk_recorder_set_callback(rec, &sdktest::LatestStats::callback, &stats);
        if (!rec || qxsdk_recorder_start(rec) != QXSDK_OK) {
            std::printf("recorder could not start\n");
            return 1;
        }
        QElapsedTimer clock;
        clock.start();
        std::vector<qint64> pushNs;
        const long pushed = sdktest::pushInRealTime(rec, frames, kFps, clock, seconds * 1000LL, &pushNs);
        qxsdk_recorder_stop(rec);
        qxsdk_recorder_destroy(rec);
        const double dropped = pushed ? 100.0 * double(stats.last.dropped_frames) / double(pushed) : 0;
        std::printf("sustained %d s: pushed %ld, encoded %lld, dropped %lld (%.2f%%), file %.1f MB\n", seconds, pushed,
                    static_cast<long long>(stats.last.video_frames), static_cast<long long>(stats.last.dropped_frames),
                    dropped, double(QFile(QString::fromUtf8(p.path)).size()) / 1e6);
        std::sort(pushNs.begin(), pushNs.end());
        if (!pushNs.empty()) {
            double sum = 0;
            for (qint64 ns : pushNs)
                sum += double(ns);
            std::printf("push call: mean %.2f ms, median %.2f ms, 95th percentile %.2f ms, max %.2f ms\n",
                        sum / double(pushNs.size()) / 1e6, double(pushNs[pushNs.size() / 2]) / 1e6,
                        double(pushNs[pushNs.size() * 95 / 100]) / 1e6, double(pushNs.back()) / 1e6);
        }
    }

    // 2. Throughput: the same raw frames as fast as the encoder takes them, beside ffmpeg.
    double ours = 0, theirs = 0;
    {
        qxsdk_test_set_recorder_blocking(1);
        const sdktest::RecordParams p(dir.path() + "/throughput.mp4", kWidth, kHeight, kFps);
        qxsdk_recorder_handle rec = qxsdk_recorder_create(&p.params);
        QElapsedTimer clock;
        clock.start();
        qxsdk_recorder_start(rec);
        for (int i = 0; i < throughputFrames; ++i) {
            const qxsdk_image v = sdktest::viewOf(frames[size_t(i) % frames.size()]);
            qxsdk_recorder_push_video_frame(rec, &v, 1 + int64_t(i) * 1000 / kFps);
        }
        qxsdk_recorder_stop(rec);
        ours = throughputFrames * 1000.0 / double(clock.elapsed());
        qxsdk_recorder_destroy(rec);
        qxsdk_test_set_recorder_blocking(0);
    }
    {
        // The same 20 frames as raw BGRA, looped to the same count.
        const QString raw = dir.path() + "/frames.bgra";
        QFile f(raw);
        f.open(QIODevice::WriteOnly);
        for (const QImage& img : frames)
            f.write(reinterpret_cast<const char*>(img.constBits()), img.sizeInBytes());
        f.close();
        const int loops = (throughputFrames + int(frames.size()) - 1) / int(frames.size()) - 1;
        QProcess ffmpeg;
        QElapsedTimer clock;
        clock.start();
        ffmpeg.start("ffmpeg", {"-nostdin", "-v", "error", "-y", "-stream_loop", QString::number(loops), "-f", "rawvideo",
                                "-pix_fmt", "bgra", "-s", QString("%1x%2").arg(kWidth).arg(kHeight), "-r",
                                QString::number(kFps), "-i", raw, "-frames:v", QString::number(throughputFrames),
                                "-c:v", "libx264", "-preset", "superfast", "-profile:v", "high", "-b:v", "8000k",
                                "-maxrate", "12000k", "-bufsize", "12000k", "-g", QString::number(2 * kFps), "-bf", "2",
                                "-pix_fmt", "yuv420p", dir.path() + "/ffmpeg.mp4"});
        ffmpeg.waitForFinished(-1);
        theirs = throughputFrames * 1000.0 / double(clock.elapsed());
        if (ffmpeg.exitCode() != 0)
            std::printf("ffmpeg failed: %s\n", ffmpeg.readAllStandardError().constData());
    }
    std::printf("throughput %d frames: recorder %.1f fps, ffmpeg command line %.1f fps, ratio %.2f\n", throughputFrames,
                ours, theirs, theirs > 0 ? ours / theirs : 0);

    // 3. The finishing step at stop of a long MP4 recording.
    int finishMinutes = 10;
    const QStringList args = app.arguments();
    const int at = int(args.indexOf("--finish-minutes"));
    if (at > 0 && at + 1 < args.size())
        finishMinutes = args[at + 1].toInt();
    if (finishMinutes > 0) {
        const int w = 640, h = 360;
        std::vector<QImage> noise;
        QRandomGenerator rng(5);
        for (int i = 0; i < 8; ++i) {
            QImage f(w, h, QImage::Format_RGB32);
            for (int y = 0; y < h; ++y) {
                auto* row = reinterpret_cast<quint32*>(f.scanLine(y));
                for (int x = 0; x < w; ++x)
                    row[x] = 0xff000000u | (rng.generate() & 0xffffffu);
            }
            noise.push_back(f);
        }
        qxsdk_test_set_recorder_blocking(1);
        sdktest::RecordParams p(dir.path() + "/long.mp4", w, h, kFps);
        p.params.video_quality = 1;
        qxsdk_recorder_handle rec = qxsdk_recorder_create(&p.params);
        qxsdk_recorder_start(rec);
        const int count = finishMinutes * 60 * kFps;
        QElapsedTimer making;
        making.start();
        for (int i = 0; i < count; ++i) {
            const qxsdk_image v = sdktest::viewOf(noise[size_t(i) % noise.size()]);
            qxsdk_recorder_push_video_frame(rec, &v, 1 + int64_t(i) * 1000 / kFps);
        }
        QThread::sleep(2); // the encoder catches up: the stop below is flushing and finishing
        const qint64 fragmented = QFile(QString::fromUtf8(p.path)).size();
        QElapsedTimer clock;
        clock.start();
        qxsdk_recorder_stop(rec);
        const qint64 stopMs = clock.elapsed();
        qxsdk_recorder_destroy(rec);
        qxsdk_test_set_recorder_blocking(0);
        std::printf("finishing %d min (%d frames, made in %.0f s): fragmented %.0f MB, final %.0f MB, stop %lld ms\n",
                    finishMinutes, count, double(making.elapsed()) / 1000.0, double(fragmented) / 1e6,
                    double(QFile(QString::fromUtf8(p.path)).size()) / 1e6, static_cast<long long>(stopMs));
    }
    return 0;
}
