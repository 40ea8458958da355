#pragma once

#include <QByteArray>
#include <QString>

#include <sys/types.h>

namespace rztest {

// A small tmpfs mounted over `folder` (created when missing) in a mount namespace of this
// process's own, so nothing of it outlives the test; unmounted again when this object goes.
// Mounting needs root: where it cannot mount, mounted() is false and why() says what failed,
// for a QSKIP. A test program that links this makes its own mount namespace before main.
class SmallDisk
{
public:
    SmallDisk(const QString& folder, qint64 bytes);
    ~SmallDisk();
    SmallDisk(const SmallDisk&) = delete;
    SmallDisk& operator=(const SmallDisk&) = delete;

    bool mounted() const { return m_mounted; }
    QString why() const { return m_why; }

    // Writes a file "filler" until no more than `freeBytes` bytes (rounded down to whole pages:
    // at most one page less) are left. False when that fails.
    bool fillLeaving(qint64 freeBytes) const;
    // Removes the filler: the room is back.
    bool emptyFiller() const;
    // The bytes still free.
    qint64 freeBytes() const;

private:
    QByteArray m_folder;
    bool m_mounted = false;
    QString m_why;
};

// write(2) as a full disk answers it, for CheckedFileSave's write seam where no tmpfs can be
// mounted.
ssize_t diskFullWrite(int fd, const void* data, size_t size);

} // namespace rztest
