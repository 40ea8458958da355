#pragma once

// Helpers for recorder tests and benchmarks: parameters, frames and event capture.

#include <QElapsedTimer>
#include <QImage>
#include <QMutex>
#include <QRandomGenerator>
#include <QString>

#include <chrono>
#include <vector>

#include <qxsdk/qxsdk.h>

#include "SdkImageFixtures.h"

namespace sdktest {

// Parameters as the application fills them (MP4, 8000/12000 kbit/s, no sound).
struct RecordParams
{
    QByteArray path;
    qxsdk_record_params params{};
    explicit RecordParams(const QString& file, int width = 640, int height = 360, int fps = 30, int container = QXSDK_CONTAINER_MP4);
    void enableAudio(int sampleRate = 48000, int channels = 2, qxsdk_audio_device_handle device = nullptr);
};

// A BGRX frame with a moving bar and a frame-dependent colour, so the encoder has work; push
// it through viewOf() (SdkImageFixtures.h).
QImage testFrame(const QSize& size, int index);

// Collects recorder events; use `callback` with the object as user pointer.
class EventLog
{
public:
    struct Entry
    {
        qxsdk_record_event event;
        qxsdk_record_stats stats;
    };
    static void callback(qxsdk_record_event event, const qxsdk_record_stats* stats, void* user);
    std::vector<Entry> entries() const;
    int count(qxsdk_record_event event, int errorCode = 0) const; // errorCode 0: any

private:
    mutable QMutex m_mutex;
    std::vector<Entry> m_entries;
};

// The latest statistics the recorder reported; use `callback` with the object as user pointer.
struct LatestStats
{
    qxsdk_record_stats last{};
    static void callback(qxsdk_record_event event, const qxsdk_record_stats* stats, void* user);
};

// Sensor-like noise: every channel of every pixel moved by -4..4.
void addSensorNoise(QImage& image, QRandomGenerator& rng);

// Camera-like frames for the benchmarks: a page on a desk (laid out for 1920 x 1080) with
// sensor noise, moving a little from frame to frame.
std::vector<QImage> cameraLikeFrames(const QSize& size, int count);

// Pushes `frames` in turn, one every 1000/fps ms, until `clock` reaches `untilMs`, whatever the
// pushes return; the number pushed. With `pushNs`, how long each push call took.
long pushInRealTime(qxsdk_recorder_handle recorder, const std::vector<QImage>& frames, int fps,
                    const QElapsedTimer& clock, qint64 untilMs, std::vector<qint64>* pushNs = nullptr);

// Pushes frames at `fps` in real time for `ms` milliseconds; returns the first non-zero push
// result, or 0.
int pushFor(qxsdk_recorder_handle recorder, const QSize& size, int fps, int ms, int* pushed = nullptr);

// When a started recorder's clock began, from its duration read right after the start (to about
// a millisecond: the reading taken in the shortest time wins).
std::chrono::steady_clock::time_point recorderClockStart(qxsdk_recorder_handle recorder);

} // namespace sdktest
