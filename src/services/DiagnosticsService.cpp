/*
 * Builds a text report about the system, the SDK and the attached devices, and packs it with the
 * log and crash files into an archive. Data flows one way: the probe reader fetches raw SDK
 * entries, each becomes a candidate with small status and transport numbers, a snapshot gathers
 * these with system facts, and the formatter turns the numbers into fixed words. The export copies
 * its input into a temporary folder first and builds the archive from those copies. The state kept
 * between calls here is the last probe error, which stops repeated probes from logging the same
 * failure again.
 */
#include "services/DiagnosticsService.h"

#include "services/CameraService.h"
#include "utils/AppPaths.h"
#include "utils/CheckedFileSave.h"
#include "utils/SystemInfo.h"
#include "utils/ZipWriter.h"

#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTextStream>

#include <cstring>

namespace {

// Upper limit for filling calls per probe; the counting call that comes first is extra, so one
// snapshot makes at most four SDK calls.
constexpr int kProbeAttempts = 3;

// SDK and device texts are shown and copied as plain lines: control characters (line
// breaks, escapes) never reach the report.
QString withoutControlCharacters(QString text)
{
    // Characters are dropped, not replaced by a space: a name holding "A", a line break and "B"
    // becomes "AB". Without this a device name could start a line of its own and look like another
    // report field.
    text.removeIf([](QChar c) { return c.category() == QChar::Other_Control; });
    return text;
}

QString fieldText(const char* field, size_t capacity)
{
    // The length is bounded by the field's size, so a text that fills its array without a
    // terminating zero is not read past the end.
    return withoutControlCharacters(QString::fromUtf8(field, qsizetype(strnlen(field, capacity))));
}

const char* yesNo(bool value)
{
    return value ? "yes" : "no";
}

// The array size is deduced from the table, so adding a name needs no second change. Negative
// values and values past the end give the fallback.
template <size_t N>
const char* nameFrom(const char* const (&table)[N], int value, const char* fallback)
{
    return value >= 0 && value < int(N) ? table[value] : fallback;
}

const char* permissionKindName(SystemPermissionKind kind)
{
    // The enum's numeric value is the index here and in the state table below, so the order of
    // names must follow the enum; a reordered enum would print wrong words without any compile
    // error.
    static const char* const names[] = {"camera", "microphone"};
    return nameFrom(names, int(kind), "unknown");
}

const char* permissionStateName(SystemPermissionState state)
{
    static const char* const names[] = {"allowed", "not-requested", "denied", "restricted", "system-managed", "unknown"};
    return nameFrom(names, int(state), "unknown");
}

const char* candidateStatusName(int status)
{
    // The index is the status chosen in diagnosticCandidateFromProbe, 0 to 3; change both
    // together. A number outside that range reads like status 3.
    static const char* const names[] = {"supported", "detected-not-supported", "detected-without-valid-vid-pid",
                                        "other-video-device"};
    return nameFrom(names, status, "other-video-device");
}

const char* candidateTransportName(int transport)
{
    // Indexed by the candidate's own transport number, not by the SDK's value, which
    // diagnosticCandidateFromProbe has already mapped.
    static const char* const names[] = {"USB", "Other", "Unknown"};
    return nameFrom(names, transport, "Unknown");
}

// Copies the regular files of `source` (no hidden files, no sub-folders, no symbolic links)
// into `root`/`name`. A missing source counts as copied.
bool copyFolder(const QString& source, const QString& root, const QString& name, QStringList* files)
{
    QDir sourceDir(source);
    if (!sourceDir.exists())
        return true;
    const QString target = root + QLatin1Char('/') + name;
    if (!QDir().mkpath(target))
        return false;
    // Only the top level is listed. One file that cannot be copied, for instance because it
    // vanished after this listing, fails the whole folder and with it the export.
    const QFileInfoList entries =
        sourceDir.entryInfoList(QDir::Files | QDir::NoDotAndDotDot | QDir::NoSymLinks, QDir::Unsorted);
    for (const QFileInfo& entry : entries) {
        const QString copy = target + QLatin1Char('/') + entry.fileName();
        if (!QFile::copy(entry.filePath(), copy))
            return false;
        files->append(copy);
    }
    return true;
}

} // namespace

// Asks for the count first, then fills a buffer of that size, and retries with a larger one when
// the list grew in between. If the attempts run out, the last partial list is kept and marked
// truncated. Error -1 with no probe call means there was no probe or no attempt allowed.
DiagnosticProbeResult DiagnosticProbeReader::read(const Probe& probe, int maxAttempts)
{
    DiagnosticProbeResult result;
    if (maxAttempts <= 0 || !probe) {
        result.error = -1;
        return result;
    }
    const int count = probe(nullptr, 0);
    if (count < 0) {
        result.error = count;
        return result;
    }
    result.available = true;
    result.reportedCount = count;
    if (count == 0)
        return result;

    // Reported counts above kMaxEntries never size the buffer; such a list ends up truncated.
    int capacity = qMin(count, kMaxEntries);
    for (int attempt = 0; attempt < maxAttempts; ++attempt) {
        std::vector<qxsdk_probe_device_info> buffer(static_cast<size_t>(capacity)); // zeroed
        // Each attempt has a fresh buffer, so the version must be set again in each entry before
        // the call.
        for (qxsdk_probe_device_info& entry : buffer)
            entry.version = QXSDK_PROBE_VERSION;
        const int filled = probe(buffer.data(), capacity);
        // A failure on a retry also discards the entries of the attempt before, so a result with
        // an error never carries devices.
        if (filled < 0) {
            result.entries.clear();
            result.reportedCount = 0;
            result.error = filled;
            result.available = false;
            result.truncated = false;
            return result;
        }
        // The probe may report more than it was given room for. With capacity 2 and 3 reported, 2
        // entries stay, truncated is set and the next attempt uses capacity 3; with capacity 4 and
        // 3 reported, the unused last entry is cut off.
        buffer.resize(size_t(qMin(capacity, filled)));
        result.entries = std::move(buffer);
        result.reportedCount = filled;
        result.error = 0;
        result.truncated = capacity < filled;
        // Stops when everything fitted or when the buffer cannot grow any further.
        if (capacity == kMaxEntries || capacity >= filled)
            break;
        capacity = qMin(filled, kMaxEntries);
    }
    return result;
}

DeviceDiagnosticCandidate diagnosticCandidateFromProbe(const qxsdk_probe_device_info& entry)
{
    DeviceDiagnosticCandidate c;
    c.name = fieldText(entry.name, sizeof entry.name);
    c.deviceId = fieldText(entry.device_id, sizeof entry.device_id);
    c.usbConfirmed = entry.flags & QXSDK_PROBE_FLAG_USB;
    c.vidPidValid = entry.flags & QXSDK_PROBE_FLAG_VID_PID;
    c.deviceIdTruncated = entry.flags & QXSDK_PROBE_FLAG_ID_TRUNCATED;
    // The order decides: the supported flag wins over missing USB or id flags, and a valid id
    // counts only for a USB device. USB alone gives 2, USB with a valid id gives 1, no flags give
    // 3.
    if (entry.flags & QXSDK_PROBE_FLAG_SUPPORTED)
        c.status = 0;
    else if (!c.usbConfirmed)
        c.status = 3;
    else if (!c.vidPidValid)
        c.status = 2;
    else
        c.status = 1;
    if (c.vidPidValid) {
        // Four hexadecimal digits each, zero-padded: vendor 0xabc and product 0x12 give
        // "0ABC:0012". Left empty when the flag is missing, which the report prints as
        // "unavailable".
        c.vidPid = QStringLiteral("%1:%2")
                       .arg(uint(entry.vendor_id), 4, 16, QLatin1Char('0'))
                       .arg(uint(entry.product_id), 4, 16, QLatin1Char('0'))
                       .toUpper();
    }
    // SDK value 1 becomes 0 (USB), larger values become 1 (Other), and the rest become 2
    // (Unknown).
    c.transport = entry.transport == 1 ? 0 : entry.transport > 1 ? 1 : 2;
    return c;
}

QString formatDiagnosticReport(const DeviceDiagnosticsSnapshot& s, const QDateTime& generatedAt)
{
    QString text;
    QTextStream out(&text);
    out << "Diagnostic format: 4\n";
    out << "Generated: " << generatedAt.toUTC().toString(Qt::ISODate) << " UTC\n";
    out << "Application: " << s.application << '\n';
    out << "OS: " << s.os << '\n';
    out << "Kernel: " << s.kernel << '\n';
    out << "Architecture: " << s.architecture << '\n';
    out << "QXSDK: " << s.sdkVersion << '\n';
    out << "Log: " << s.logPath << '\n';
    out << "Preview running: " << yesNo(s.previewRunning) << '\n';
    out << "Device probe available: " << yesNo(s.probeAvailable) << '\n';
    out << "Device probe error: " << s.probeError << '\n';
    // The count is what the SDK reported, the next line what was kept; they differ when the list
    // was truncated, for example 3 and 2.
    out << "Candidate device count: " << s.candidateCount << '\n';
    out << "Candidate entries included: " << s.candidates.size() << '\n';
    out << "Candidate list truncated: " << yesNo(s.truncated) << '\n';
    out << '\n';
    out << "System permissions:\n";
    if (s.permissions.isEmpty()) {
        out << "- not-applicable-or-unavailable\n";
    } else {
        for (const SystemPermissionInfo& p : s.permissions)
            out << "- " << permissionKindName(p.kind) << ": " << permissionStateName(p.state) << '\n';
    }
    out << '\n';
    int number = 0;
    for (const DeviceDiagnosticCandidate& c : s.candidates) {
        out << "[Candidate " << ++number << "]\n";
        out << "Name: " << c.name << '\n';
        out << "Status: " << candidateStatusName(c.status) << '\n';
        out << "Transport: " << candidateTransportName(c.transport) << '\n';
        out << "USB confirmed: " << yesNo(c.usbConfirmed) << '\n';
        out << "VID/PID valid: " << yesNo(c.vidPidValid) << '\n';
        out << "VID:PID: " << (c.vidPid.isEmpty() ? QStringLiteral("unavailable") : c.vidPid) << '\n';
        out << "Device ID: " << c.deviceId << '\n';
        out << "Device ID truncated: " << yesNo(c.deviceIdTruncated) << '\n';
        out << '\n';
    }
    // The stream buffers its output, so it must be flushed into the string before that is
    // returned.
    out.flush();
    return text;
}

DiagnosticsService::DiagnosticsService(CameraService* camera, SystemPermissionService* permissions, QObject* parent)
    : QObject(parent)
    , m_camera(camera)
    , m_permissions(permissions)
{
}

// Logs changes only: after a stored 0, the results -5, -5, 0 give one warning and one recovery
// message. A change from one negative code to another is logged as a new failure.
void DiagnosticsService::updateProbeError(int error, const char* context) const
{
    if (error == m_lastProbeError)
        return;
    if (error < 0)
        qWarning() << "QXSDK device diagnostics" << context << "failed:" << error;
    else if (m_lastProbeError < 0)
        qInfo() << "QXSDK device diagnostics recovered";
    m_lastProbeError = error;
}

// Runs the SDK calls on the calling thread. Each output pointer may be null. An empty list alone
// does not tell a failed probe from no devices; available and error do.
QList<DeviceDiagnosticCandidate> DiagnosticsService::probeDevices(int* reportedCount, bool* available, int* error,
                                                                  bool* truncated) const
{
    if (reportedCount)
        *reportedCount = 0;
    if (available)
        *available = false;
    if (error)
        *error = 0;
    if (truncated)
        *truncated = false;

    const DiagnosticProbeResult result = DiagnosticProbeReader::read(
        [](qxsdk_probe_device_info* buffer, int capacity) { return qxsdk_diagnose_devices(buffer, capacity); },
        kProbeAttempts);
    updateProbeError(result.error, "snapshot");

    if (reportedCount)
        *reportedCount = result.reportedCount;
    if (available)
        *available = result.available;
    if (error)
        *error = result.error;
    if (truncated)
        *truncated = result.truncated;

    QList<DeviceDiagnosticCandidate> candidates;
    if (result.available) {
        candidates.reserve(qsizetype(result.entries.size()));
        for (const qxsdk_probe_device_info& entry : result.entries)
            candidates.append(diagnosticCandidateFromProbe(entry));
    }
    return candidates;
}

DeviceDiagnosticsSnapshot DiagnosticsService::snapshot() const
{
    DeviceDiagnosticsSnapshot s;
    const SystemInfoSnapshot info = SystemInfo::snapshot();
    s.application = QStringLiteral("%1 %2").arg(info.appName, info.appVersion);
    s.os = info.os;
    s.kernel = info.kernel;
    s.architecture = QStringLiteral("%1 (build: %2)").arg(info.currentCpuArchitecture, info.buildCpuArchitecture);
    s.logPath = info.logPath;
    // Both services may be null: without a camera service the preview counts as not running, and
    // without a permission service the list stays empty and the report says so.
    s.previewRunning = m_camera && m_camera->isPreviewing();
    if (m_permissions)
        s.permissions = m_permissions->permissions();

    char version[128] = {};
    s.sdkVersion = qxsdk_get_version(version, int(sizeof version)) < 0 ? QStringLiteral("Unknown")
                                                                      : fieldText(version, sizeof version);

    s.candidates = probeDevices(&s.candidateCount, &s.probeAvailable, &s.probeError, &s.truncated);
    return s;
}

QString DiagnosticsService::reportText(const DeviceDiagnosticsSnapshot& snapshot) const
{
    return formatDiagnosticReport(snapshot, QDateTime::currentDateTimeUtc());
}

// Steps run in order and the first failure ends the export with a fixed id in errorId, which is
// cleared on success. The id names the failed step; the archive writer's own error text goes to
// the log only.
bool DiagnosticsService::exportPackage(const QString& zipPath, QString* errorId) const
{
    auto failWith = [errorId](const char* id) {
        if (errorId)
            *errorId = QString::fromLatin1(id);
        return false;
    };

    // Removed with everything in it when this function returns.
    QTemporaryDir temp(QDir::tempPath() + QStringLiteral("/ZorviRizadadore-Diagnostics-XXXXXX"));
    if (!temp.isValid())
        return failWith("temporary-directory");

    QStringList files;
    if (!copyFolder(AppPaths::logPath(), temp.path(), QStringLiteral("logs"), &files))
        return failWith("log-copy");
    if (!copyFolder(AppPaths::crashPath(), temp.path(), QStringLiteral("crashes"), &files))
        return failWith("crash-copy");

    const QString summaryPath = temp.path() + QStringLiteral("/diagnostic-summary.txt");
    QString summary;
    {
        // The inner block ends the stream's life, which flushes it, before the summary is
        // converted and written below.
        QTextStream out(&summary);
        out << reportText(snapshot());
        // Same filters as copyFolder, newest first. A missing crash folder gives an empty list and
        // a count of 0.
        const QFileInfoList crashes = QDir(AppPaths::crashPath())
                                          .entryInfoList(QDir::Files | QDir::NoDotAndDotDot | QDir::NoSymLinks,
                                                         QDir::Time);
        out << "Crash artifact count: " << crashes.size() << '\n';
        for (const QFileInfo& crash : crashes) {
            out << "Crash artifact: " << crash.fileName() << " (" << crash.size() << " bytes, "
                << crash.lastModified().toUTC().toString(Qt::ISODate) << " UTC)\n";
        }
    }
    if (!CheckedFileSave::write(summaryPath, summary.toUtf8()))
        return failWith("summary-write");
    files.append(summaryPath);

    QString error;
    // The listed files are the copies inside the temporary folder, so the archive has to be
    // finished before that folder goes out of scope.
    if (!ZipCreator::createFromFiles(zipPath, files, temp.path(), &error)) {
        qWarning().noquote() << "Diagnostics package not written:" << error;
        return failWith("archive-write");
    }
    if (errorId)
        errorId->clear();
    return true;
}
