/*
 * Opens an H.264 encoder at the first size it takes, then scales every picture to that size as YUV
 * 4:2:0 and feeds it in. The size settled while opening governs all that follows, so opening comes
 * first, then the frame allocation, then converting and sending. Incoming pictures are checked and
 * copied into self-contained pending frames, which can be converted later without the caller's
 * image. The check and the conversion keep separate scaler contexts, so checking a new picture
 * never replaces the one a conversion uses.
 */
#include "recorder/VideoEncoder.h"

#include <algorithm>
#include <climits>
#include <cstring>
#include <utility>

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libavutil/opt.h>
#include <libswscale/swscale.h>
}

#include "core/Log.h"
#include "recorder/RecorderFfmpeg.h"

namespace qxsdk::recorder {
namespace {

constexpr const char* kModule = "recorder";

// The encoder's speed for a quality setting. The usual 80 must keep up with 1080p at 30 fps on
// two cores while the caller converts frames on one of them.
const char* presetFor(int quality)
{
    // Tested from the highest bound down, so 80 falls through to "superfast" and 85 already gets
    // "veryfast".
    if (quality >= 95)
        return "fast";
    if (quality >= 85)
        return "veryfast";
    if (quality >= 30)
        return "superfast";
    return "ultrafast";
}

AVPixelFormat avFormatOf(imaging::PixelFormat f)
{
    switch (f) {
    case imaging::PixelFormat::Bgrx: return AV_PIX_FMT_BGR0;
    case imaging::PixelFormat::Bgr: return AV_PIX_FMT_BGR24;
    case imaging::PixelFormat::Rgb: return AV_PIX_FMT_RGB24;
    case imaging::PixelFormat::Gray: return AV_PIX_FMT_GRAY8;
    // Ends as AV_PIX_FMT_NONE, for which no scaler can be made, so accepts() turns such a picture
    // down.
    case imaging::PixelFormat::Unspecified: break;
    }
    return AV_PIX_FMT_NONE;
}

} // namespace

VideoEncoder::VideoEncoder(const RecorderConfig& config) : m_config(config) {}

VideoEncoder::~VideoEncoder()
{
    // These calls all take null, so an encoder that was never opened, or only partly, is released
    // the same way.
    av_frame_free(&m_encodeFrame);
    sws_freeContext(m_sws);
    sws_freeContext(m_pushSws);
    avcodec_free_context(&m_video);
}

qxsdk_error_code VideoEncoder::open()
{
    const AVCodec* codec = avcodec_find_encoder_by_name("libx264");
    if (!codec)
        codec = avcodec_find_encoder(AV_CODEC_ID_H264);
    if (!codec) {
        log(QXSDK_LOG_ERROR, kModule, "no H.264 encoder in this build");
        return QXSDK_ERR_RECORDER_ENCODER;
    }
    const AVOutputFormat* muxer = av_guess_format(muxerName(m_config.container), nullptr, nullptr);
    if (!muxer)
        return QXSDK_ERR_RECORDER_ENCODER;

    // The configured size is tried first, then the candidates in their order; the first that opens
    // wins.
    std::vector<std::pair<int, int>> sizes{{m_config.width, m_config.height}};
    sizes.insert(sizes.end(), m_config.sizeCandidates.begin(), m_config.sizeCandidates.end());
    int lastError = 0;
    for (const auto& [w, h] : sizes) {
        // Each size gets a fresh context, since one whose opening failed cannot be opened again.
        AVCodecContext* ctx = avcodec_alloc_context3(codec);
        if (!ctx)
            return QXSDK_ERR_NO_MEMORY;
        ctx->width = w;
        ctx->height = h;
        ctx->pix_fmt = AV_PIX_FMT_YUV420P;
        // Timestamps count frame intervals: at 30 fps a pts of 45 means 1.5 seconds.
        ctx->time_base = AVRational{1, m_config.frameRate};
        ctx->framerate = AVRational{m_config.frameRate, 1};
        // In frames: 2 seconds at 30 fps give 60. A setting of 0 seconds becomes 1, making every
        // frame a keyframe.
        ctx->gop_size = std::max(1, m_config.keyframeSeconds * m_config.frameRate);
        // No frame reordering. Frames come at irregular times (a late camera, a busy machine,
        // frames left out of a full queue), and a reordered stream decodes each frame at the
        // time of one two frames earlier: a file's video, which ends with its last decoding
        // time, then stopped seconds before its last frame after a few sparse frames at the end.
        // AVI keeps no presentation times at all.
        ctx->max_b_frames = 0;
        ctx->bit_rate = int64_t(m_config.bitrateKbps) * 1000;
        ctx->rc_max_rate = int64_t(m_config.constantRate ? m_config.bitrateKbps : m_config.maxBitrateKbps) * 1000;
        // One second at the peak rate, capped because the field is an int: 4000 kbps give
        // 4,000,000 bits.
        ctx->rc_buffer_size = int(std::min<int64_t>(ctx->rc_max_rate, INT_MAX));
        ctx->thread_count = 0;
        ctx->color_range = AVCOL_RANGE_MPEG;
        // convert() picks its matrix by the same 720-line bound; if the two differed, players
        // would show shifted colours.
        if (h >= 720) {
            ctx->colorspace = AVCOL_SPC_BT709;
            ctx->color_primaries = AVCOL_PRI_BT709;
            ctx->color_trc = AVCOL_TRC_BT709;
        } else {
            ctx->colorspace = AVCOL_SPC_SMPTE170M;
            ctx->color_primaries = AVCOL_PRI_SMPTE170M;
            ctx->color_trc = AVCOL_TRC_SMPTE170M;
        }
        if (muxer->flags & AVFMT_GLOBALHEADER)
            ctx->flags |= AV_CODEC_FLAG_GLOBAL_HEADER;
        static const char* const profiles[] = {"baseline", "main", "high"};
        // The results are ignored, so an encoder without these options still opens with its own
        // defaults. The profile indexes the table directly and must be 0 to 2.
        av_opt_set(ctx->priv_data, "preset", presetFor(m_config.quality), 0);
        av_opt_set(ctx->priv_data, "profile", profiles[m_config.profile], 0);
        const int ret = avcodec_open2(ctx, codec, nullptr);
        if (ret >= 0) {
            m_video = ctx;
            m_width = w;
            m_height = h;
            if (w != m_config.width || h != m_config.height)
                logf(QXSDK_LOG_WARNING, kModule, "encoder refused %dx%d; recording at %dx%d", m_config.width,
                     m_config.height, w, h);
            return QXSDK_OK;
        }
        lastError = ret;
        avcodec_free_context(&ctx);
    }
    logf(QXSDK_LOG_ERROR, kModule, "H.264 encoder could not be opened: %s", avError(lastError).c_str());
    return QXSDK_ERR_RECORDER_ENCODER;
}

bool VideoEncoder::allocateFrame()
{
    AVFrame* f = av_frame_alloc();
    if (f) {
        f->format = AV_PIX_FMT_YUV420P;
        f->width = m_width;
        f->height = m_height;
        // Freeing also nulls the pointer, so a failed buffer is reported as false below.
        if (av_frame_get_buffer(f, 0) < 0)
            av_frame_free(&f);
    }
    m_encodeFrame = f;
    return m_encodeFrame != nullptr;
}

bool VideoEncoder::accepts(const imaging::ImageView& frame)
{
    m_pushSws = sws_getCachedContext(m_pushSws, frame.mat.cols, frame.mat.rows, avFormatOf(frame.format), m_width,
                                     m_height, AV_PIX_FMT_YUV420P, SWS_BILINEAR, nullptr, nullptr, nullptr);
    return m_pushSws != nullptr;
}

void VideoEncoder::copy(const imaging::ImageView& frame, int64_t pts, PendingFrame& target)
{
    // Rows are packed without the padding the source may have between them: 1920 BGR pixels take
    // 5760 bytes.
    const int rowBytes = frame.mat.cols * int(frame.mat.elemSize());
    target.pixels.resize(size_t(rowBytes) * size_t(frame.mat.rows));
    for (int y = 0; y < frame.mat.rows; ++y)
        std::memcpy(target.pixels.data() + size_t(y) * size_t(rowBytes), frame.mat.ptr(y), size_t(rowBytes));
    target.width = frame.mat.cols;
    target.height = frame.mat.rows;
    target.rowBytes = rowBytes;
    target.format = avFormatOf(frame.format);
    target.pts = pts;
}

bool VideoEncoder::convert(const PendingFrame& frame)
{
    // The encoder may still hold a reference to the last picture's buffer; this gives the frame a
    // new one then, instead of overwriting it.
    if (av_frame_make_writable(m_encodeFrame) < 0)
        return false;
    m_sws = sws_getCachedContext(m_sws, frame.width, frame.height, AVPixelFormat(frame.format), m_width,
                                 m_height, AV_PIX_FMT_YUV420P, SWS_BILINEAR, nullptr, nullptr, nullptr);
    if (!m_sws)
        return false;
    const int* coefficients = sws_getCoefficients(m_height >= 720 ? SWS_CS_ITU709 : SWS_CS_ITU601);
    // Full-range input becomes limited-range output, as the stream's colour tags declare. Set on
    // every call because the cached context may just have been rebuilt.
    sws_setColorspaceDetails(m_sws, sws_getCoefficients(SWS_CS_DEFAULT), 1, coefficients, 0, 0, 1 << 16, 1 << 16);
    const uint8_t* srcData[4] = {frame.pixels.data(), nullptr, nullptr, nullptr};
    const int srcStride[4] = {frame.rowBytes, 0, 0, 0};
    sws_scale(m_sws, srcData, srcStride, 0, frame.height, m_encodeFrame->data, m_encodeFrame->linesize);
    m_encodeFrame->pts = frame.pts;
    return true;
}

bool VideoEncoder::send()
{
    // Also false when the encoder's output must be read before it takes more.
    return avcodec_send_frame(m_video, m_encodeFrame) >= 0;
}

void VideoEncoder::flush()
{
    // A null frame starts draining: the remaining packets come out, and no further frame is
    // accepted.
    avcodec_send_frame(m_video, nullptr);
}

} // namespace qxsdk::recorder
