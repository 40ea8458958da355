#pragma once

#include <QByteArray>
#include <QString>

#include <sys/types.h>

// Replaces a small file whole, or not at all. QSaveFile cannot be trusted for this: it buffers
// small writes until commit, and a flush that fails there (a full disk) still commits a short
// file over the old one. Here the bytes go to a new file beside the target without buffering,
// are synced and read back, and only then is the new file renamed over the target.
class CheckedFileSave
{
public:
    // False, with the target untouched, no temporary file left and the reason in `error`, when
    // any step fails. A link at `path` is followed, as QSaveFile does. The file keeps the mode of
    // the one it replaces (a new one: 0666 less the umask), or gets `mode` when that is given.
    static bool write(const QString& path, const QByteArray& data, QString* error = nullptr, int mode = -1);

    // Tests only: the call that writes the bytes (null: ::write), so a test can make it fail or
    // claim success without writing, as a lost buffered flush does.
    using WriteFunction = ssize_t (*)(int fd, const void* data, size_t size);
    static void setWriteFunctionForTesting(WriteFunction function);
};
