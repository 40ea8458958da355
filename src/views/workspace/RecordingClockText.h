#pragma once

#include <QString>

// The recording clock under the record button: "hh:mm:ss" with at least two digits per field
// (hours grow beyond two), or the translated "正在保存..." while the file is being finalised.
// Negative durations read as zero.
QString recordingClockText(qint64 durationMs, bool finalizing);
