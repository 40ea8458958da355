#pragma once

#include "core/Worker.h"

#include <string>

namespace qxsdk {

class VirtualBackend;

// Reads commands for the virtual cameras from a FIFO (QXSDK_VIRTUAL_CONTROL), so a test in
// another process can plug, unplug and break cameras of a running program. One command per
// line:
//   plug <id> <name> [picture]        a camera joins through the normal hot-plug path
//   unplug <id>                        the camera with that id leaves
//   fault open|start <code> <times>    the next opens or preview starts fail with <code>
// A line that is not one of these is logged and ignored. The reader runs on a thread of its
// own until the control is destroyed; commands reach the backend directly, never under the
// library's lifecycle lock, so stopping the backend can wait for the reader.
class VirtualControl
{
public:
    VirtualControl(VirtualBackend& backend, std::string path);
    ~VirtualControl();
    VirtualControl(const VirtualControl&) = delete;
    VirtualControl& operator=(const VirtualControl&) = delete;

    // Opens the FIFO and starts the reader; false (logged) when the path is no FIFO.
    bool start();

    // Runs one command line (without its newline). Public for the reader and for tests.
    void execute(const std::string& line);

private:
    void readLoop();

    VirtualBackend& m_backend;
    std::string m_path;
    int m_fd = -1;
    int m_wakeFd = -1;
    Worker m_reader;
};

} // namespace qxsdk
