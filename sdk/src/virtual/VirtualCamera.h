#pragma once

#include "core/Backend.h"
#include "core/Worker.h"
#include "qxsdk/qxsdk_test.h"
#include "virtual/VirtualScene.h"

#include <condition_variable>
#include <mutex>
#include <vector>

namespace qxsdk {

// A camera that paints its own pictures: the desk scene or a JPEG, at 30 frames a second,
// with brightness, contrast and gamma applied; other properties are only kept.
class VirtualCamera final : public BackendDevice
{
public:
    VirtualCamera(const qxsdk_test_camera_config& config, std::string picturePath);
    ~VirtualCamera() override;

    qxsdk_error_code open() override;
    void close() override;
    qxsdk_error_code startStream(int width, int height, FrameSink* sink) override;
    void stopStream() override;
    std::vector<qxsdk_property_info> properties() override;
    qxsdk_error_code getProperty(int id, double* value) override;
    qxsdk_error_code setProperty(int id, double value) override;
    qxsdk_error_code resetProperties() override;

    // Test controls.
    qxsdk_error_code injectFrame(const qxsdk_image& image);
    void setFrameGeneration(bool enabled);
    void setBattery(int percent);
    // Replaces the property table by these records as they are (order, duplicate ids, any
    // bounds); each value starts at its record's default.
    void setPropertyTable(const qxsdk_property_info* infos, int count);
    // Sets the value of the first record with that id, unchecked.
    qxsdk_error_code setRawPropertyValue(int id, double value);

private:
    struct Property
    {
        qxsdk_property_info info;
        double value;
    };
    void captureLoop(FrameSink* sink);
    void prepareBase(int width, int height);
    void produceFrame(long long index);
    void rebuildLut();
    // Under m_propMutex: the first record with that id, null when there is none.
    Property* find(int id);
    double valueOr(int id, double fallback);

    const bool m_manualFrames;
    const bool m_hasBattery;
    const std::string m_picturePath;

    std::mutex m_propMutex;
    std::vector<Property> m_props; // listed in this order
    unsigned m_propVersion = 1;

    Worker m_worker;
    std::mutex m_mutex; // guards what follows, shared with the capture thread
    std::condition_variable m_cv;
    bool m_streaming = false;
    bool m_generate = true;
    const qxsdk_image* m_injected = nullptr;
    bool m_injectDone = false;

    // Capture thread only.
    int m_width = 0;
    int m_height = 0;
    std::vector<uint8_t> m_base;
    std::vector<uint8_t> m_frame;
    uint8_t m_lut[256];
    bool m_lutIdentity = true;
    unsigned m_lutVersion = 0;
    bool m_havePicture = false;
    virtualscene::Picture m_picture;
};

} // namespace qxsdk
