#pragma once

#include "services/SystemPermissionService.h"
#include "views/workspace/DeviceStatus.h"

#include <QList>
#include <QString>

#include <optional>

// The two lines of the workspace's empty state. A field without a value leaves its label as it
// is; an empty string clears it.
struct DeviceStatusText
{
    std::optional<QString> status;
    std::optional<QString> detail;
};

// The texts of a device status (a value outside DeviceStatus keeps both labels). Unless the
// preview runs, a camera permission that is denied or restricted replaces both lines; the last
// camera entry of the list decides. Translated in the window's context.
DeviceStatusText deviceStatusText(DeviceStatus deviceStatus, const QList<SystemPermissionInfo>& permissions);
