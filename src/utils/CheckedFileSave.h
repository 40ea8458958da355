#pragma once

#include <QByteArray>
#include <QCryptographicHash>
#include <QString>

#include <sys/types.h>

// Replaces a file whole, or not at all. QSaveFile cannot be trusted for this: it buffers small
// writes until commit, and a flush that fails there (a full disk) still commits a short file
// over the old one. Here the bytes go to a new file beside the target without buffering, every
// write is checked, and commit syncs the file, reads it back against what was written, and
// only then renames it over the target. Every file the application writes goes through here.
//
// Streamed use: open(), append() as often as needed, commit(); an object destroyed before a
// successful commit removes its temporary file. One object per thread at a time.
class CheckedFileSave
{
public:
    // What happens to a symbolic link at the target path: followed (the file it leads to is
    // replaced, as QSaveFile does) or replaced itself by the new file (its target untouched).
    enum class Link { Follow, Replace };

    // `mode`: the permissions of the new file; -1 keeps those of the file it replaces (a new
    // one gets 0666 less the umask).
    explicit CheckedFileSave(const QString& path, int mode = -1, Link link = Link::Follow);
    ~CheckedFileSave();
    CheckedFileSave(const CheckedFileSave&) = delete;
    CheckedFileSave& operator=(const CheckedFileSave&) = delete;

    // Creates the temporary file beside the target.
    bool open();
    // Writes all of `data`, or fails; after a failure every later call fails too.
    bool append(const char* data, qint64 size);
    bool append(const QByteArray& data) { return append(data.constData(), data.size()); }
    // Syncs, reads back, renames. False, with the target untouched and the temporary file gone,
    // when any step (or an earlier append) failed.
    bool commit();
    // Drops the temporary file; the target stays as it was.
    void cancel();

    // The failed step and the system's reason ("write: No space left on device"), and the
    // error number behind it (0 while nothing failed).
    QString errorString() const { return m_error; }
    int errorCode() const { return m_errorCode; }

    // The whole of `data` in one call. False, with the target untouched, no temporary file left
    // and the reason in `error`, when any step fails.
    static bool write(const QString& path, const QByteArray& data, QString* error = nullptr, int mode = -1,
                      Link link = Link::Follow);

    // Tests only: the call that writes the bytes (null: ::write), so a test can make it fail or
    // claim success without writing, as a lost buffered flush does.
    using WriteFunction = ssize_t (*)(int fd, const void* data, size_t size);
    static void setWriteFunctionForTesting(WriteFunction function);

private:
    bool fail(const char* step, int code);
    bool readsBack();

    QString m_path;
    int m_mode;
    Link m_link;
    QByteArray m_target;    // the file the rename replaces, in the file system's encoding
    QByteArray m_temporary; // empty while no temporary file exists
    int m_fd = -1;
    qint64 m_size = 0;
    QCryptographicHash m_written{QCryptographicHash::Sha1};
    QString m_error;
    int m_errorCode = 0;
};
