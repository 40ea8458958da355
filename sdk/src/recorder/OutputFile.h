#pragma once

// The recording's file: created exclusively (an existing file is never opened, let alone
// truncated) and written through an FFmpeg I/O context of our own, so write errors are seen
// and only a file this recorder created is ever removed.

#include <atomic>
#include <cstdint>
#include <optional>
#include <string>

#include <qxsdk/qxsdk.h>

struct AVIOContext;

namespace qxsdk::recorder {

class OutputFile
{
public:
    OutputFile() = default;
    ~OutputFile();
    OutputFile(const OutputFile&) = delete;
    OutputFile& operator=(const OutputFile&) = delete;

    // Creates the file; false with errno-style `error` when it exists, the folder is missing,
    // or it cannot be created. `failAfterBytes` makes writes fail past that size (tests).
    bool create(const std::string& path, std::optional<int64_t> failAfterBytes, int& error);
    AVIOContext* io() const { return m_io; }
    int64_t bytesWritten() const { return m_bytes.load(); }
    bool failed() const { return m_failed.load(); }
    // What a failed write means for the caller: QXSDK_ERR_RECORDER_DISK_FULL when the disk
    // or the quota was full, else QXSDK_ERR_IO.
    qxsdk_error_code failureCode() const;
    // Notes that everything written so far forms a readable file (a whole packet or fragment
    // ends here).
    void markComplete() { m_complete = m_extent; }
    // After a failed write: cuts the file back to its last complete end, so a partly written
    // packet or fragment does not follow it.
    void truncateToComplete();
    // Writes the file's data through to the disk; false when that fails.
    bool sync();
    const std::string& path() const { return m_path; }
    // Flushes and closes; false when anything could not be written.
    bool close();
    // Closes (if open) and removes the file this object created.
    void remove();

private:
    static int writePacket(void* opaque, uint8_t* buf, int size);
    static int64_t seek(void* opaque, int64_t offset, int whence);

    std::string m_path;
    int m_fd = -1;
    AVIOContext* m_io = nullptr;
    int64_t m_position = 0;
    int64_t m_extent = 0;
    int64_t m_complete = 0;
    std::atomic<int64_t> m_bytes{0};
    std::atomic<bool> m_failed{false};
    std::atomic<int> m_errno{0}; // of the first failed write
    std::optional<int64_t> m_failAfter;
    bool m_created = false;
};

} // namespace qxsdk::recorder
