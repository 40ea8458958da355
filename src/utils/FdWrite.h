#pragma once

#include <cerrno>
#include <cstddef>
#include <unistd.h>

// Writes all of `data` to `fd`, retrying after interruptions; stops quietly at the first
// failed or empty write. Async-signal-safe, so the crash handler may use it too.
inline void writeAllToFd(int fd, const char* data, std::size_t size)
{
    while (size > 0) {
        const ssize_t n = ::write(fd, data, size);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return;
        data += n;
        size -= std::size_t(n);
    }
}
