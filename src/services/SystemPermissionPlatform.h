#pragma once

#include "services/SystemPermissionService.h"

#include <functional>

// The system's side of the permissions, behind a replaceable table of functions so tests
// can play any answer. The default table is the platform's own (Linux: camera allowed when
// every video device node is readable and writable, microphone managed by the system, no
// action, requests answered at once).
namespace SystemPermissionPlatform {

// Called once when the system answers a request, on whatever thread the system uses.
using Completion = std::function<void()>;

struct Functions
{
    // The two-entry list (camera, microphone) with pending false.
    std::function<QList<SystemPermissionInfo>()> currentPermissions;
    // Carries out the kind's action; calls done when the system answers (or at once).
    // Returns false when nothing was started; done is then never called.
    std::function<bool(SystemPermissionKind kind, Completion done)> performAction;
};

QList<SystemPermissionInfo> currentPermissions();
bool performAction(SystemPermissionKind kind, Completion done);

// Installs a table (missing functions fall back to the platform's own); reset restores it.
void setFunctions(const Functions& functions);
void resetFunctions();
Functions platformFunctions();

// The state and action for a system authorisation status (0 not determined, 1 restricted,
// 2 denied, 3 authorised, anything else unknown), as systems with a privacy prompt report it.
SystemPermissionInfo infoForAuthorizationStatus(SystemPermissionKind kind, int status);

// Linux: the camera state from the access rights on the video device nodes in `devDir`.
SystemPermissionState cameraStateFromDeviceNodes(const QString& devDir);

// Opens the system's privacy settings at the kind's page; false when nothing opened.
bool openSystemSettings(SystemPermissionKind kind);

} // namespace SystemPermissionPlatform
