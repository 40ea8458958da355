#pragma once

#include "services/SystemPermissionService.h"

#include <QDateTime>
#include <QList>
#include <QObject>
#include <QString>

#include <qxsdk/qxsdk.h>

#include <functional>
#include <vector>

class CameraService;

// One candidate video device as the diagnostics show it.
struct DeviceDiagnosticCandidate
{
    QString name;
    QString deviceId;
    QString vidPid;        // "1A2B:00C3"; empty when the ids are not valid
    int transport = 2;     // 0 USB, 1 other, 2 not known
    int status = 3;        // 0 supported, 1 detected not supported, 2 without valid ids, 3 other
    bool usbConfirmed = false;
    bool vidPidValid = false;
    bool deviceIdTruncated = false;

    bool operator==(const DeviceDiagnosticCandidate& o) const
    {
        return name == o.name && deviceId == o.deviceId && vidPid == o.vidPid && transport == o.transport
               && status == o.status && usbConfirmed == o.usbConfirmed && vidPidValid == o.vidPidValid
               && deviceIdTruncated == o.deviceIdTruncated;
    }
    bool operator!=(const DeviceDiagnosticCandidate& o) const { return !(*this == o); }
};

struct DeviceDiagnosticsSnapshot
{
    QString application;
    QString os;
    QString kernel;
    QString architecture;
    QString sdkVersion;
    QString logPath;
    QList<SystemPermissionInfo> permissions;
    QList<DeviceDiagnosticCandidate> candidates;
    int candidateCount = 0;
    bool probeAvailable = true;
    bool truncated = false;
    int probeError = 0;
    bool previewRunning = false;
};
Q_DECLARE_METATYPE(DeviceDiagnosticsSnapshot)

// What the probe reader returns.
struct DiagnosticProbeResult
{
    std::vector<qxsdk_probe_device_info> entries;
    int reportedCount = 0;
    int error = 0;          // 0, the SDK's negative result, or -1 for unusable arguments
    bool available = false;
    bool truncated = false; // the SDK reported more candidates than were kept
};

// Reads the SDK's diagnostics probe: one count call, then up to `maxAttempts` fill calls
// that follow a growing count, never asking for more than 4096 records.
class DiagnosticProbeReader
{
public:
    static constexpr int kMaxEntries = 4096;
    using Probe = std::function<int(qxsdk_probe_device_info* buffer, int capacity)>;
    static DiagnosticProbeResult read(const Probe& probe, int maxAttempts);
};

// The plain-text report beginning "Diagnostic format: 4".
QString formatDiagnosticReport(const DeviceDiagnosticsSnapshot& snapshot, const QDateTime& generatedAt);

// One probe record as a candidate (texts cleaned of control characters).
DeviceDiagnosticCandidate diagnosticCandidateFromProbe(const qxsdk_probe_device_info& entry);

// Gathers what support needs to see about a camera problem. GUI thread only; the probe
// calls into the SDK block it.
class DiagnosticsService : public QObject
{
    Q_OBJECT

public:
    DiagnosticsService(CameraService* camera, SystemPermissionService* permissions, QObject* parent = nullptr);

    DeviceDiagnosticsSnapshot snapshot() const;
    QString reportText(const DeviceDiagnosticsSnapshot& snapshot) const;
    // Writes the diagnostics package; on failure errorId gets "temporary-directory",
    // "log-copy", "crash-copy", "summary-write" or "archive-write".
    bool exportPackage(const QString& zipPath, QString* errorId) const;
    QList<DeviceDiagnosticCandidate> probeDevices(int* reportedCount, bool* available, int* error,
                                                  bool* truncated) const;
    void updateProbeError(int error, const char* context) const;

private:
    CameraService* m_camera;
    SystemPermissionService* m_permissions;
    mutable int m_lastProbeError = 0;
};
