/*
 * Runs ffprobe and ffmpeg as child processes and turns their output into JSON, a verdict, a volume
 * or samples. Each run blocks until the tool ends or its time limit passes, and failures come back
 * as empty or sentinel values. soundRun works on the samples of decodedSound, and streamOf on the
 * object from probe.
 */
#include "RzMediaCheck.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QProcess>
#include <QRegularExpression>

#include <cmath>

namespace rztest {

QJsonObject probe(const QString& file)
{
    QProcess p;
    p.start("ffprobe", {"-v", "error", "-show_entries",
                        "stream=codec_type,codec_name,width,height,r_frame_rate,avg_frame_rate,sample_rate,channels,"
                        "start_time,duration:format=duration,format_name",
                        "-of", "json", file});
    if (!p.waitForFinished(60000))
        return {};
    return QJsonDocument::fromJson(p.readAllStandardOutput()).object();
}

// Gives the first stream of that type, such as "audio", or an empty object when there is none or
// the probe failed.
QJsonObject streamOf(const QJsonObject& probe, const QString& type)
{
    for (const QJsonValue& s : probe.value("streams").toArray()) {
        if (s.toObject().value("codec_type").toString() == type)
            return s.toObject();
    }
    return {};
}

bool decodesCleanly(const QString& file, QString* errors)
{
    QProcess p;
    p.start("ffmpeg", {"-nostdin", "-v", "error", "-i", file, "-f", "null", "-"});
    if (!p.waitForFinished(120000))
        return false;
    // ffmpeg can exit with 0 after decoding errors, so any text left at this log level counts as a
    // failure too.
    const QString err = QString::fromLocal8Bit(p.readAllStandardError()).trimmed();
    if (errors)
        *errors = err;
    return p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0 && err.isEmpty();
}

double meanVolumeDb(const QString& file)
{
    QProcess p;
    // No "-v error" here: volumedetect reports at info level, which that option would hide.
    p.start("ffmpeg", {"-nostdin", "-i", file, "-vn", "-af", "volumedetect", "-f", "null", "-"});
    if (!p.waitForFinished(120000))
        return -200;
    const QString out = QString::fromLocal8Bit(p.readAllStandardError());
    const QRegularExpressionMatch m = QRegularExpression("mean_volume: (-?[0-9.]+) dB").match(out);
    return m.hasMatch() ? m.captured(1).toDouble() : -200;
}


std::vector<qint16> decodedSound(const QString& file, int rate)
{
    QProcess p;
    p.start("ffmpeg", {"-nostdin", "-v", "error", "-i", file, "-vn", "-ac", "1", "-ar", QString::number(rate), "-f",
                       "s16le", "-"});
    if (!p.waitForFinished(300000) || p.exitCode() != 0)
        return {};
    const QByteArray raw = p.readAllStandardOutput();
    const auto* samples = reinterpret_cast<const qint16*>(raw.constData());
    // Two bytes make one sample; an odd byte at the end is dropped.
    return std::vector<qint16>(samples, samples + raw.size() / qsizetype(sizeof(qint16)));
}

SoundRun soundRun(const QString& file, double from)
{
    constexpr int kRate = 48000;
    // 240 samples.
    constexpr int kStep = kRate / 200; // 5 ms
    SoundRun run;
    const std::vector<qint16> samples = decodedSound(file, kRate);
    if (samples.empty())
        return run;
    const auto count = qsizetype(samples.size());
    run.decoded = true;
    run.seconds = double(count) / kRate;
    // -50 dB of full scale is a factor of about 0.00316 in power and 0.0562 in amplitude, so the
    // threshold is near 1843.
    const double threshold = 32768.0 * std::pow(10.0, -50.0 / 20.0);
    double quietSince = -1;
    // A last piece shorter than one step is not measured, though it counts in `seconds`.
    for (qsizetype at = 0; at + kStep <= count; at += kStep) {
        double sum = 0;
        for (int i = 0; i < kStep; ++i)
            sum += double(samples[at + i]) * samples[at + i];
        const double t = double(at) / kRate;
        const bool loud = std::sqrt(sum / kStep) >= threshold;
        if (loud && run.firstSound < 0)
            run.firstSound = t;
        // With a negative `from`, start stays negative until the first loud step, so leading
        // silence is skipped; with 0 it counts.
        const double start = from >= 0 ? from : run.firstSound;
        if (start < 0 || t < start)
            continue;
        if (!loud) {
            if (quietSince < 0)
                quietSince = t;
            // Includes the current step: quiet since 1.000 and now at 1.010 gives 0.015. Updating
            // at each quiet step also covers silence that lasts to the end.
            const double length = t + double(kStep) / kRate - quietSince;
            if (length > run.longestSilence) {
                run.longestSilence = length;
                run.longestSilenceAt = quietSince;
            }
        } else {
            quietSince = -1;
        }
    }
    return run;
}

} // namespace rztest
