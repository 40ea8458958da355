#pragma once

// What ffprobe and ffmpeg say about a finished video file.

#include <QJsonObject>
#include <QString>

#include <vector>

namespace rztest {

// ffprobe's streams and format of a file, as JSON ({"streams": [...], "format": {...}}).
QJsonObject probe(const QString& file);
QJsonObject streamOf(const QJsonObject& probe, const QString& type);
// Decodes every stream to nowhere; true when ffmpeg reports no error at all.
bool decodesCleanly(const QString& file, QString* errors = nullptr);
// Mean volume of the audio track in dB (ffmpeg's volumedetect); -200 when none.
double meanVolumeDb(const QString& file);

// The sound track decoded as ffmpeg plays it: mono 16-bit samples at `rate`; empty when it could
// not be decoded.
std::vector<qint16> decodedSound(const QString& file, int rate);

// The sound track decoded as ffmpeg plays it, in steps of 5 ms (seconds from the track's start).
struct SoundRun
{
    bool decoded = false;
    double seconds = 0;         // decoded length
    double firstSound = -1;     // the first step louder than -50 dBFS; -1: none
    double longestSilence = 0;  // the longest stretch quieter than that, from `from` on
    double longestSilenceAt = 0;
};
// `from`: seconds from the start, or a negative number for "from the first sound on".
SoundRun soundRun(const QString& file, double from);

} // namespace rztest
