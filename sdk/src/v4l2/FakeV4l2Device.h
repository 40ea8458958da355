#pragma once

#include "qxsdk/qxsdk_test.h"

namespace qxsdk::v4l2 {

// Installs (or with null removes) the emulated device node of qxsdk_test.h.
void setFakeDevice(const qxsdk_test_v4l2_device* device);

} // namespace qxsdk::v4l2
