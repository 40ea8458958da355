/*
 * Backs an FFmpeg output context with a newly created file. FFmpeg buffers its output and calls
 * the write and seek callbacks, which track the position and the furthest byte written themselves
 * and use positioned writes. The first write failure sticks: later writes are refused, and the
 * stored error number gives the result code. Flushing goes through the same callbacks, so the
 * descriptor must stay open until the context has been flushed and freed.
 */
#include "recorder/OutputFile.h"

#include <algorithm>
#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

extern "C" {
#include <libavformat/avio.h>
#include <libavutil/error.h>
#include <libavutil/mem.h>
}

namespace qxsdk::recorder {

namespace {
constexpr int kIoBufferSize = 256 * 1024;
}

OutputFile::~OutputFile()
{
    close();
}

bool OutputFile::create(const std::string& path, std::optional<int64_t> failAfterBytes, int& error)
{
    error = 0;
    // O_EXCL makes this fail on an existing file, so neither the cleanup below nor remove() can
    // delete a file that was there before.
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
    if (fd < 0) {
        error = errno;
        return false;
    }
    auto* buffer = static_cast<unsigned char*>(av_malloc(kIoBufferSize));
    m_io = buffer ? avio_alloc_context(buffer, kIoBufferSize, 1, this, nullptr, &OutputFile::writePacket, &OutputFile::seek)
                  : nullptr;
    if (!m_io) {
        av_free(buffer);
        ::close(fd);
        ::unlink(path.c_str());
        error = ENOMEM;
        return false;
    }
    m_path = path;
    m_fd = fd;
    m_created = true;
    m_failAfter = failAfterBytes;
    return true;
}

int OutputFile::writePacket(void* opaque, uint8_t* buf, int size)
{
    auto* self = static_cast<OutputFile*>(opaque);
    if (self->m_failed)
        return AVERROR(EIO);
    // The limit is inclusive and a refused block is not written even in part: with a limit of 1000
    // at position 900, 100 bytes pass and 101 fail as a full disk.
    if (self->m_failAfter && self->m_position + size > *self->m_failAfter) {
        self->m_errno = ENOSPC;
        self->m_failed = true;
        return AVERROR(ENOSPC);
    }
    int done = 0;
    // pwrite may take fewer bytes than asked or be interrupted by a signal, so it repeats until
    // the block is complete.
    while (done < size) {
        const ssize_t n = ::pwrite(self->m_fd, buf + done, size_t(size - done), self->m_position + done);
        if (n < 0) {
            if (errno == EINTR)
                continue;
            const int e = errno;
            self->m_errno = e;
            self->m_failed = true;
            // A full disk may take part of the block first: the part counts, so that
            // truncateToComplete cuts it away with the rest of the unfinished tail.
            self->m_extent = std::max(self->m_extent, self->m_position + done);
            self->m_bytes = self->m_extent;
            return AVERROR(e);
        }
        done += int(n);
    }
    self->m_position += size;
    // Going back to patch earlier bytes must not shrink the extent: 100 bytes written at 0 in a
    // 5000-byte file leave it at 5000.
    self->m_extent = std::max(self->m_extent, self->m_position);
    self->m_bytes = self->m_extent;
    return size;
}

int64_t OutputFile::seek(void* opaque, int64_t offset, int whence)
{
    auto* self = static_cast<OutputFile*>(opaque);
    switch (whence & ~AVSEEK_FORCE) {
    // A size query answers without moving the position.
    case AVSEEK_SIZE: return self->m_extent;
    case SEEK_SET: self->m_position = offset; break;
    case SEEK_CUR: self->m_position += offset; break;
    case SEEK_END: self->m_position = self->m_extent + offset; break;
    default: return AVERROR(EINVAL);
    }
    if (self->m_position < 0) {
        self->m_position = 0;
        return AVERROR(EINVAL);
    }
    return self->m_position;
}

qxsdk_error_code OutputFile::failureCode() const
{
    const int e = m_errno.load();
    return e == ENOSPC || e == EDQUOT ? QXSDK_ERR_RECORDER_DISK_FULL : QXSDK_ERR_IO;
}

void OutputFile::truncateToComplete()
{
    // Cuts off what was written after the last point marked complete. The counters change only if
    // the cut succeeds, so they keep matching the file.
    if (m_fd >= 0 && m_extent > m_complete && ::ftruncate(m_fd, m_complete) == 0) {
        m_extent = m_complete;
        m_bytes = m_extent;
    }
}

bool OutputFile::sync()
{
    // Bytes still in FFmpeg's buffer are unknown to the kernel, so they are flushed before
    // fdatasync.
    if (m_io)
        avio_flush(m_io);
    return m_fd >= 0 && !m_failed && ::fdatasync(m_fd) == 0;
}

// Can be called repeatedly, as what is released is cleared. The result also covers errors that
// appear only in the last flush or when the descriptor closes.
bool OutputFile::close()
{
    bool ok = !m_failed;
    if (m_io) {
        avio_flush(m_io);
        ok = ok && m_io->error >= 0 && !m_failed;
        // Freed through the context, as FFmpeg may have replaced the buffer given at creation, and
        // avio_context_free leaves it to the caller.
        av_freep(&m_io->buffer);
        avio_context_free(&m_io);
    }
    if (m_fd >= 0) {
        if (::close(m_fd) != 0)
            ok = false;
        m_fd = -1;
    }
    return ok;
}

void OutputFile::remove()
{
    close();
    if (m_created) {
        ::unlink(m_path.c_str());
        m_created = false;
    }
}

} // namespace qxsdk::recorder
