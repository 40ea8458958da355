/*
 * Answers the permission questions on Linux and routes them through a replaceable table. The
 * public calls take a copy of the installed table and use its function when one is set, otherwise
 * the Linux one, so an empty table means platform behaviour throughout. The camera state comes
 * from access rights on the video nodes, while the microphone state is fixed.
 */
#include "services/SystemPermissionPlatform.h"

#include <QDir>
#include <QFile>
#include <QMutex>
#include <QMutexLocker>

#include <unistd.h>

namespace SystemPermissionPlatform {

namespace {

// Guards g_table, which may be replaced on one thread while another makes a call.
QMutex g_tableMutex;
Functions g_table;

Functions installedTable()
{
    // The copy lets the caller run the functions with the mutex released, so a function may itself
    // call setFunctions without deadlock.
    QMutexLocker lock(&g_tableMutex);
    return g_table;
}

QList<SystemPermissionInfo> linuxPermissions()
{
    SystemPermissionInfo camera;
    camera.kind = SystemPermissionKind::Camera;
    camera.state = cameraStateFromDeviceNodes(QStringLiteral("/dev"));
    camera.action = SystemPermissionAction::None; // no privacy pane to open, nothing to request
    SystemPermissionInfo microphone;
    microphone.kind = SystemPermissionKind::Microphone;
    microphone.state = SystemPermissionState::SystemManaged;
    microphone.action = SystemPermissionAction::None;
    return {camera, microphone};
}

// Linux asks nothing: there is no prompt to wait for. A denied camera would need the
// settings, which do not exist here, so that fails and says so.
bool linuxPerformAction(SystemPermissionKind kind, const Completion& done)
{
    const QList<SystemPermissionInfo> list = linuxPermissions();
    for (const SystemPermissionInfo& info : list) {
        if (info.kind != kind)
            continue;
        if (info.state == SystemPermissionState::NotRequested) {
            if (done)
                done();
            return true;
        }
        if (info.state == SystemPermissionState::Denied) {
            const bool opened = openSystemSettings(kind);
            if (done)
                done();
            return opened;
        }
    }
    return false;
}

} // namespace

SystemPermissionState cameraStateFromDeviceNodes(const QString& devDir)
{
    // Device nodes are neither regular files nor folders; without QDir::System the filter would
    // leave them out.
    const QStringList nodes = QDir(devDir).entryList({QStringLiteral("video*")},
                                                     QDir::System | QDir::Files | QDir::NoDotAndDotDot);
    for (const QString& node : nodes) {
        const QByteArray path = QFile::encodeName(devDir + QLatin1Char('/') + node);
        // One inaccessible node decides: with video0 open to the user and video1 not, the result
        // is Denied. With no nodes the loop is skipped and the result is Allowed.
        if (::access(path.constData(), R_OK | W_OK) != 0)
            return SystemPermissionState::Denied;
    }
    return SystemPermissionState::Allowed;
}

bool openSystemSettings(SystemPermissionKind)
{
    return false; // Linux has no privacy settings page to open
}

Functions platformFunctions()
{
    Functions f;
    f.currentPermissions = linuxPermissions;
    f.performAction = linuxPerformAction;
    return f;
}

void setFunctions(const Functions& functions)
{
    QMutexLocker lock(&g_tableMutex);
    g_table = functions;
}

void resetFunctions()
{
    setFunctions(Functions());
}

QList<SystemPermissionInfo> currentPermissions()
{
    const Functions table = installedTable();
    return table.currentPermissions ? table.currentPermissions() : linuxPermissions();
}

bool performAction(SystemPermissionKind kind, Completion done)
{
    const Functions table = installedTable();
    return table.performAction ? table.performAction(kind, std::move(done)) : linuxPerformAction(kind, done);
}

} // namespace SystemPermissionPlatform
