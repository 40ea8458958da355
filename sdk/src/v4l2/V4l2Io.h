#pragma once

#include <cstddef>
#include <poll.h>
#include <sys/types.h>

namespace qxsdk::v4l2 {

// The system calls the V4L2 camera makes, so a test can stand in for a device node.
class V4l2Io
{
public:
    virtual ~V4l2Io() = default;
    virtual int open(const char* path, int flags) = 0;
    virtual int close(int fd) = 0;
    virtual int ioctl(int fd, unsigned long request, void* arg) = 0; // EINTR retried
    virtual void* mmap(size_t length, int fd, off_t offset) = 0;     // MAP_FAILED on failure
    virtual int munmap(void* start, size_t length) = 0;
    virtual int poll(pollfd* fds, nfds_t count, int timeoutMs) = 0;
};

// The real system calls, or the test stand-in while one is installed.
V4l2Io& io();

} // namespace qxsdk::v4l2
