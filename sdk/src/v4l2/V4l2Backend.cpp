#include "v4l2/V4l2Backend.h"

namespace qxsdk {

V4l2Backend::V4l2Backend() = default;
V4l2Backend::~V4l2Backend() = default;

qxsdk_error_code V4l2Backend::start(BackendHost* host)
{
    m_host = host;
    return QXSDK_OK;
}

void V4l2Backend::stop()
{
}

void V4l2Backend::probe(std::vector<qxsdk_probe_device_info>& out)
{
    probeTree(out);
}

void V4l2Backend::probeTree(std::vector<qxsdk_probe_device_info>&)
{
}

} // namespace qxsdk
