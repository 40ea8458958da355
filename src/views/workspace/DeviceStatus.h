#pragma once

// What the workspace's empty state says about the camera. The values are fixed: tests and the
// status texts' table go by them.
enum class DeviceStatus : int {
    Previewing = 0,
    Detecting = 1,
    NoDevice = 2,
    Disconnected = 3,
    PreviewFailed = 4,
};
