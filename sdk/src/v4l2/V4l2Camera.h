#pragma once

#include "core/Backend.h"
#include "core/Worker.h"
#include "v4l2/ControlMap.h"
#include "v4l2/FrameConverter.h"
#include "v4l2/V4l2Io.h"

#include <condition_variable>
#include <mutex>
#include <string>
#include <vector>

namespace qxsdk {

// One V4L2 capture node: formats, controls and an mmap stream converted to BGRX.
class V4l2Camera final : public BackendDevice
{
public:
    struct Mode
    {
        uint32_t fourcc;
        int width;
        int height;
        double fps; // highest frame rate offered
    };

    explicit V4l2Camera(std::string devnode);
    ~V4l2Camera() override;

    // Opens the node briefly to list the capture modes (for enumeration). An empty list when
    // the node cannot be opened or has no usable format.
    static std::vector<Mode> queryModes(const std::string& devnode, qxsdk_error_code* error);
    // The same on a node that is open already.
    static std::vector<Mode> listModes(v4l2::V4l2Io& sys, int fd, qxsdk_error_code* error);
    // Preview sizes from modes, smallest first.
    static std::vector<Size> sizesOf(const std::vector<Mode>& modes);
    // The mode a preview at that size uses: highest frame rate up to the 30 fps a preview asks
    // for, then the cheapest format.
    static bool chooseMode(const std::vector<Mode>& modes, int width, int height, Mode* mode);

    qxsdk_error_code open() override;
    void close() override;
    qxsdk_error_code startStream(int width, int height, FrameSink* sink) override;
    void stopStream() override;
    std::vector<qxsdk_property_info> properties() override;
    qxsdk_error_code getProperty(int id, double* value) override;
    qxsdk_error_code setProperty(int id, double value) override;
    qxsdk_error_code resetProperties() override;

private:
    // One attempt at starting the stream in `mode`; m_streamOnErrno tells why STREAMON failed.
    qxsdk_error_code startStreamIn(const Mode& mode, int width, int height, FrameSink* sink);
    struct Control
    {
        qxsdk_property_info info;
        v4l2::ControlMapping mapping;
        int32_t v4l2Default;
        std::vector<int32_t> menu; // the entries the driver names, for a menu of values
    };
    struct Buffer
    {
        void* start = nullptr;
        size_t length = 0;
    };
    void loadControls();
    std::vector<int32_t> menuEntries(uint32_t cid, int32_t minimum, int32_t maximum);
    void teardownStream();
    void captureLoop(FrameSink* sink);

    const std::string m_devnode;
    v4l2::V4l2Io& m_io; // the system, or a test's stand-in at the time the camera appeared
    int m_fd = -1;
    int m_streamOnErrno = 0;
    int m_wakeFd = -1;
    std::vector<Mode> m_modes;
    std::vector<Control> m_controls;
    int32_t m_exposureAuto = 3; // V4L2_EXPOSURE_APERTURE_PRIORITY

    std::vector<Buffer> m_buffers;
    bool m_streamOn = false;
    Worker m_worker;
    v4l2::FrameConverter m_converter;
    std::vector<uint8_t> m_bgrx;
    int m_width = 0;
    int m_height = 0;

    std::mutex m_startMutex;
    std::condition_variable m_startCv;
    int m_startState = 0; // 0 waiting, 1 first frame, <0 error code
};

// errno of a failed call as a result code.
qxsdk_error_code errnoToResult(int error);

} // namespace qxsdk
