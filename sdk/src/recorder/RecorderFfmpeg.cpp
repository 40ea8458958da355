/*
 * Gives FFmpeg's name for a container and its text for an error code, keeping no state between
 * calls.
 */
#include "recorder/RecorderFfmpeg.h"

extern "C" {
#include <libavutil/error.h>
}

namespace qxsdk::recorder {

const char* muxerName(Container c)
{
    switch (c) {
    case Container::Avi: return "avi";
    case Container::Flv: return "flv";
    case Container::Mp4: break;
    }
    return "mp4";
}

std::string avError(int code)
{
    // Zeroed, so the text is terminated from the outset.
    char text[AV_ERROR_MAX_STRING_SIZE] = {};
    av_strerror(code, text, sizeof text);
    return text;
}

} // namespace qxsdk::recorder
