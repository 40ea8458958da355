/*
 * Splits the time by whole division, so part seconds are dropped: 3725900 ms reads "01:02:05".
 * Finalising takes precedence over any duration.
 */
#include "views/workspace/RecordingClockText.h"

#include <QCoreApplication>

QString recordingClockText(qint64 durationMs, bool finalizing)
{
    if (finalizing)
        return QCoreApplication::translate("MainWindow", "正在保存...");
    const qint64 ms = qMax<qint64>(0, durationMs);
    const qint64 seconds = ms / 1000;
    return QStringLiteral("%1:%2:%3")
        .arg(ms / 3600000, 2, 10, QLatin1Char('0'))
        .arg((seconds % 3600) / 60, 2, 10, QLatin1Char('0'))
        .arg(seconds % 60, 2, 10, QLatin1Char('0'));
}
