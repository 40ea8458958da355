#include "RzMediaCheck.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QProcess>
#include <QRegularExpression>

namespace rztest {

QJsonObject probe(const QString& file)
{
    QProcess p;
    p.start("ffprobe", {"-v", "error", "-show_entries",
                        "stream=codec_type,codec_name,width,height,r_frame_rate,avg_frame_rate,sample_rate,channels,"
                        "duration:format=duration,format_name",
                        "-of", "json", file});
    if (!p.waitForFinished(60000))
        return {};
    return QJsonDocument::fromJson(p.readAllStandardOutput()).object();
}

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
    const QString err = QString::fromLocal8Bit(p.readAllStandardError()).trimmed();
    if (errors)
        *errors = err;
    return p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0 && err.isEmpty();
}

double meanVolumeDb(const QString& file)
{
    QProcess p;
    p.start("ffmpeg", {"-nostdin", "-i", file, "-vn", "-af", "volumedetect", "-f", "null", "-"});
    if (!p.waitForFinished(120000))
        return -200;
    const QString out = QString::fromLocal8Bit(p.readAllStandardError());
    const QRegularExpressionMatch m = QRegularExpression("mean_volume: (-?[0-9.]+) dB").match(out);
    return m.hasMatch() ? m.captured(1).toDouble() : -200;
}

} // namespace rztest
