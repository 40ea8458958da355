#pragma once

// What ffprobe and ffmpeg say about a finished video file.

#include <QJsonObject>
#include <QString>

namespace rztest {

// ffprobe's streams and format of a file, as JSON ({"streams": [...], "format": {...}}).
QJsonObject probe(const QString& file);
QJsonObject streamOf(const QJsonObject& probe, const QString& type);
// Decodes every stream to nowhere; true when ffmpeg reports no error at all.
bool decodesCleanly(const QString& file, QString* errors = nullptr);
// Mean volume of the audio track in dB (ffmpeg's volumedetect); -200 when none.
double meanVolumeDb(const QString& file);

} // namespace rztest
