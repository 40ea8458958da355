/*
 * Prepares recorder parameters and test pictures, pushes the pictures at a steady pace and keeps
 * what the recorder reports. The frames stay in the caller's QImages and are handed over as views
 * from viewOf(). Both push loops pace themselves alike, but pushFor() ends at the first failed
 * push while pushInRealTime() carries on. EventLog stores each event under a mutex; LatestStats
 * overwrites a single value without a lock.
 */
#include "RecorderTestSupport.h"

#include <QElapsedTimer>
#include <QMutexLocker>
#include <QPainter>
#include <QThread>

namespace sdktest {

RecordParams::RecordParams(const QString& file, int width, int height, int fps, int container)
    : path(file.toUtf8())
{
    // Borrows the buffer of `path`, which must stay alive and unchanged while the parameters are
    // in use.
    params.output_path = path.constData();
    params.container = container;
    params.video_codec = QXSDK_VIDEO_CODEC_H264;
    params.video_width = width;
    params.video_height = height;
    params.video_frame_rate = fps;
    params.video_bitrate_kbps = 8000;
    params.video_max_bitrate_kbps = 12000;
    params.video_rate_control = 1;
    params.video_profile = 2;
    params.video_keyframe_seconds = 2;
    params.video_quality = 80;
    // Has to match the format that viewOf() gives the RGB32 test frames.
    params.video_input_format = QXSDK_PIXEL_FORMAT_BGRX32;
}

void RecordParams::enableAudio(int sampleRate, int channels, qxsdk_audio_device_handle device)
{
    // The parameters start zeroed, so sound is off until this is called.
    params.audio_enabled = 1;
    params.audio_codec = QXSDK_AUDIO_CODEC_AAC;
    params.audio_sample_rate = sampleRate;
    params.audio_channels = channels;
    params.audio_bitrate_kbps = 192;
    params.audio_bits_per_sample = 16;
    params.audio_device = device;
}

QImage testFrame(const QSize& size, int index)
{
    QImage img(size, QImage::Format_RGB32);
    img.fill(QColor::fromHsv((index * 7) % 360, 120, 200));
    QPainter p(&img);
    // At index 60 and 640 x 360 the black bar stands at 720 % 640 = 80 and is 65 wide. The lower
    // bound of 1 avoids a division by zero for an empty size.
    const int x = (index * 12) % std::max(1, size.width());
    p.fillRect(QRect(x, 0, size.width() / 10 + 1, size.height()), Qt::black);
    p.fillRect(QRect(0, (index * 5) % std::max(1, size.height()), size.width(), size.height() / 20 + 1), Qt::white);
    return img;
}

void EventLog::callback(qxsdk_record_event event, const qxsdk_record_stats* stats, void* user)
{
    auto* self = static_cast<EventLog*>(user);
    QMutexLocker lock(&self->m_mutex);
    // An event without statistics is kept with zeroed ones, so its error code reads 0.
    self->m_entries.push_back(Entry{event, stats ? *stats : qxsdk_record_stats{}});
}

std::vector<EventLog::Entry> EventLog::entries() const
{
    QMutexLocker lock(&m_mutex);
    return m_entries;
}

int EventLog::count(qxsdk_record_event event, int errorCode) const
{
    QMutexLocker lock(&m_mutex);
    int n = 0;
    // As 0 matches any code, events with error code 0 cannot be counted on their own.
    for (const Entry& e : m_entries)
        n += (e.event == event && (errorCode == 0 || e.stats.error_code == errorCode)) ? 1 : 0;
    return n;
}

int pushFor(qxsdk_recorder_handle recorder, const QSize& size, int fps, int ms, int* pushed)
{
    QElapsedTimer clock;
    clock.start();
    // Whole milliseconds: 30 fps gives 33 ms, slightly faster than asked. `fps` must not be 0.
    const int interval = 1000 / fps;
    int index = 0;
    // A handful of prepared frames, cycled, so drawing does not eat into the pace.
    std::vector<QImage> frames;
    for (int i = 0; i < 8; ++i)
        frames.push_back(testFrame(size, i * 4));
    while (clock.elapsed() < ms) {
        const qint64 t0 = clock.elapsed();
        const qxsdk_image view = viewOf(frames[size_t(index) % frames.size()]);
        const int r = qxsdk_recorder_push_video_frame(recorder, &view, 0);
        // Leaves `pushed` unset: the number is stored only when the full time has run.
        if (r != QXSDK_OK)
            return r;
        ++index;
        // Only what the push left of the interval is slept. A push that overruns it delays the
        // later frames, which are not hurried to make up.
        const qint64 rest = t0 + interval - clock.elapsed();
        if (rest > 0)
            QThread::msleep(quint64(rest));
    }
    if (pushed)
        *pushed = index;
    return QXSDK_OK;
}

void LatestStats::callback(qxsdk_record_event, const qxsdk_record_stats* stats, void* user)
{
    // An event without statistics leaves the previous ones in place.
    if (stats)
        static_cast<LatestStats*>(user)->last = *stats;
}

void addSensorNoise(QImage& image, QRandomGenerator& rng)
{
    for (int y = 0; y < image.height(); ++y) {
        auto* row = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            // One offset from -4 to 4 serves all three channels, so brightness varies rather than
            // hue. The rows are read as QRgb, so the image must have 32 bits per pixel.
            const int n = int(rng.bounded(9)) - 4;
            const QRgb c = row[x];
            // Clamped, so that a channel of 2 moved by -4 becomes 0 and does not wrap round.
            row[x] = qRgb(qBound(0, qRed(c) + n, 255), qBound(0, qGreen(c) + n, 255), qBound(0, qBlue(c) + n, 255));
        }
    }
}

std::vector<QImage> cameraLikeFrames(const QSize& size, int count)
{
    std::vector<QImage> frames;
    // A fixed seed gives the same frames on every run, which keeps benchmark runs comparable.
    QRandomGenerator rng(17);
    QImage base(size, QImage::Format_RGB32);
    {
        QPainter p(&base);
        p.fillRect(base.rect(), QColor(80, 62, 48));
        p.setBrush(QColor(236, 234, 228));
        p.setPen(Qt::NoPen);
        p.drawRect(QRect(500, 120, 900, 840));
        p.setBrush(QColor(30, 30, 40));
        for (int y = 200; y < 900; y += 36)
            for (int x = 560; x < 1320; x += 90 + int(rng.bounded(40)))
                p.drawRect(QRect(x, y, 60 + int(rng.bounded(30)), 14));
    }
    for (int i = 0; i < count; ++i) {
        QImage f(size, QImage::Format_RGB32);
        QPainter p(&f);
        // The page shifts by -8 to 7 across and -5 to 4 down: frame 20 is drawn at (-4, 1).
        p.drawImage(QPoint(i % 16 - 8, (i / 3) % 10 - 5), base);
        // The painter must be finished before the noise is written straight into the pixels.
        p.end();
        addSensorNoise(f, rng);
        frames.push_back(f);
    }
    return frames;
}

long pushInRealTime(qxsdk_recorder_handle recorder, const std::vector<QImage>& frames, int fps,
                    const QElapsedTimer& clock, qint64 untilMs, std::vector<qint64>* pushNs)
{
    long pushed = 0;
    const int interval = 1000 / fps;
    while (clock.elapsed() < untilMs) {
        const qint64 t0 = clock.elapsed();
        // `frames` must not be empty, as its size is the divisor.
        const qxsdk_image view = viewOf(frames[size_t(pushed) % frames.size()]);
        QElapsedTimer push;
        push.start();
        // The result is ignored, so refused frames count as pushed too.
        qxsdk_recorder_push_video_frame(recorder, &view, 0);
        if (pushNs)
            pushNs->push_back(push.nsecsElapsed());
        ++pushed;
        const qint64 rest = t0 + interval - clock.elapsed();
        if (rest > 0)
            QThread::msleep(quint64(rest));
    }
    return pushed;
}

std::chrono::steady_clock::time_point recorderClockStart(qxsdk_recorder_handle recorder)
{
    using Clock = std::chrono::steady_clock;
    Clock::time_point best;
    Clock::duration spread = Clock::duration::max();
    for (int i = 0; i < 5; ++i) {
        const auto before = Clock::now();
        const int64_t ms = qxsdk_recorder_get_duration(recorder);
        const auto after = Clock::now();
        // The quicker the call, the less doubt about when the duration was read, so the tightest
        // of five readings is kept.
        if (after - before < spread) {
            spread = after - before;
            // Takes the middle of the call as the moment of reading and adds half a millisecond
            // for the whole-millisecond duration: a reading of 12 puts the start 12.5 ms earlier.
            best = before + (after - before) / 2 - std::chrono::microseconds(ms * 1000 + 500);
        }
    }
    return best;
}

} // namespace sdktest
