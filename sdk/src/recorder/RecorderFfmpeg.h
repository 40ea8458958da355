#pragma once

// FFmpeg helpers the recorder's parts share; any thread.

#include <string>

#include "recorder/RecorderConfig.h"

namespace qxsdk::recorder {

// FFmpeg's name of the container's muxer.
const char* muxerName(Container c);
// FFmpeg's text for an error code.
std::string avError(int code);

} // namespace qxsdk::recorder
