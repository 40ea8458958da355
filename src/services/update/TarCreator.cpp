/*
 * Turns a list of paths into a tar archive on a raw file descriptor. The list is read into memory
 * first, then each entry becomes a 512-byte header followed, for regular files, by the contents
 * padded to whole blocks. All bytes pass through one buffered writer, whose running position
 * decides the final padding and whose sticky error flag decides the result. Each header has to be
 * filled in completely before its checksum is taken, and the writer has to be flushed before its
 * state is read and the descriptor closed.
 */
#include "services/update/TarCreator.h"

#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <memory>

namespace Zorvi {

namespace {

constexpr int kBlock = 512;
constexpr qint64 kReadChunk = 65536;
constexpr qint64 kRecord = 10240;
constexpr long long kMtime = 946684800; // 2000-01-01 00:00:00 UTC

// Buffered output straight to a descriptor; the first failed write sticks.
class Output
{
public:
    // The descriptor is borrowed: the destructor flushes but does not close it, so the writer must
    // be gone, or already flushed, before the caller closes it.
    explicit Output(int fd) : m_fd(fd), m_buffer(new char[kCapacity]) {}
    ~Output() { flush(); }
    void write(const char* data, qint64 length)
    {
        while (length > 0) {
            const qint64 room = std::min<qint64>(kCapacity - m_used, length);
            std::memcpy(m_buffer.get() + m_used, data, size_t(room));
            m_used += room;
            data += room;
            length -= room;
            // Counts bytes accepted, not bytes on disk, so padding worked out from it is right
            // while data still sits in the buffer.
            m_position += room;
            if (m_used == kCapacity)
                flush();
        }
    }
    void zeros(qint64 length)
    {
        static const char zero[kBlock] = {};
        while (length > 0) {
            const qint64 part = std::min<qint64>(length, kBlock);
            write(zero, part);
            length -= part;
        }
    }
    // Lends out free buffer space so that file contents are read straight into place without
    // another copy. The length must not exceed kCapacity, since a flush can free no more than
    // that. The pointer holds only until the next write or flush, and the bytes count only after
    // commit.
    char* reserve(qint64 length)
    {
        if (kCapacity - m_used < length)
            flush();
        return m_buffer.get() + m_used;
    }
    void commit(qint64 length)
    {
        m_used += length;
        m_position += length;
        if (m_used == kCapacity)
            flush();
    }
    void flush()
    {
        qint64 done = 0;
        // A short write carries on from where it stopped, and an interrupted one is tried again.
        // After a failure the loop no longer runs and the buffer is simply dropped, so callers may
        // go on writing and need to look at ok() only once, at the end.
        while (done < m_used && m_ok) {
            const ssize_t written = ::write(m_fd, m_buffer.get() + done, size_t(m_used - done));
            if (written < 0 && errno == EINTR)
                continue;
            if (written <= 0)
                m_ok = false;
            else
                done += written;
        }
        m_used = 0;
    }
    qint64 position() const { return m_position; }
    bool ok() const { return m_ok; }
    static constexpr qint64 kCapacity = 1 << 20;

private:
    int m_fd;
    std::unique_ptr<char[]> m_buffer;
    qint64 m_used = 0;
    qint64 m_position = 0;
    bool m_ok = true;
};

// Text longer than the field is cut to the width. Shorter text leaves the rest as it was, which is
// NUL because the headers start zeroed.
void field(char* header, int offset, int width, const QByteArray& text)
{
    std::memcpy(header + offset, text.constData(), size_t(std::min<int>(width, int(text.size()))));
}

QByteArray octal(const char* format, unsigned long long value)
{
    char text[32];
    std::snprintf(text, sizeof text, format, value);
    return QByteArray(text);
}

// Must run last, because the checksum covers the whole header; a field changed afterwards would
// make it wrong.
void finishHeader(char* header)
{
    field(header, 257, 8, QByteArray("ustar  ", 8)); // "ustar", space, then version " \0"
    // The sum is defined with the checksum's own eight bytes counted as spaces, so they are
    // blanked before adding up.
    std::memset(header + 148, ' ', 8);
    unsigned int sum = 0;
    for (int i = 0; i < kBlock; ++i)
        sum += static_cast<unsigned char>(header[i]);
    // Six octal digits are enough: 512 bytes of at most 255 add up to 130560, which is 377000 in
    // octal.
    const QByteArray checksum = octal("%06llo", sum);
    std::memcpy(header + 148, checksum.constData(), 6);
    header[154] = '\0';
    header[155] = ' ';
}

// Carries a name that does not fit the 100-byte field as the data of a special 'L' entry. A reader
// applies it to the header that follows, so nothing may be written between the two.
void writeLongLink(Output& out, const QByteArray& path)
{
    char header[kBlock] = {};
    field(header, 0, 100, QByteArray("././@LongLink"));
    field(header, 100, 8, octal("%07llo", 0644));
    field(header, 108, 8, octal("%07llo", 0));
    field(header, 116, 8, octal("%07llo", 0));
    field(header, 124, 12, octal("%011llo", (unsigned long long)(path.size() + 1)));
    field(header, 136, 12, octal("%011llo", 0));
    header[156] = 'L';
    finishHeader(header);
    out.write(header, kBlock);
    out.write(path.constData(), path.size());
    const qint64 length = path.size() + 1;
    // One zero ends the name and the others fill its block. A 120-byte path counts as 121, which
    // needs 391 bytes of padding, so 392 zeros follow it. A 511-byte path counts as 512 and gets
    // the terminator alone; the outer remainder turns a padding of 512 into 0.
    out.zeros(1 + (kBlock - length % kBlock) % kBlock);
}

void writeHeader(Output& out, const QByteArray& path, int mode, qint64 size, char type, const QByteArray& linkName)
{
    // A path of exactly 100 bytes still fits, as the name field needs no terminator when it is
    // full. For a longer one the header below repeats the first 100 bytes.
    if (path.size() > 100)
        writeLongLink(out, path);
    char header[kBlock] = {};
    field(header, 0, 100, path);
    field(header, 100, 8, octal("%07llo", (unsigned long long)mode));
    field(header, 108, 8, octal("%07llo", 0));
    field(header, 116, 8, octal("%07llo", 0));
    field(header, 124, 12, octal("%011llo", (unsigned long long)size));
    field(header, 136, 12, octal("%011llo", kMtime));
    header[156] = type;
    field(header, 157, 100, linkName);
    finishHeader(header);
    out.write(header, kBlock);
}

} // namespace

int TarCreator::tarModeOf(const QString& path)
{
    struct stat info{};
    // Looks at the link itself and not at its target. A path that cannot be examined gets 0644.
    if (::lstat(QFile::encodeName(path).constData(), &info) == 0 && (info.st_mode & S_IXUSR))
        return 0755;
    return 0644;
}

bool TarCreator::create(const QString& output, const QString& listPath, const QString& baseDir, const QString& rootName,
                        const std::atomic<bool>* cancel)
{
    QFile list(listPath);
    if (!list.open(QIODevice::ReadOnly | QIODevice::Text)) {
        qWarning() << "[TarCreator]" << "Cannot open file_list:" << listPath;
        return false;
    }
    QStringList entries;
    while (!list.atEnd()) {
        const QString line = QString::fromUtf8(list.readLine()).trimmed();
        if (!line.isEmpty())
            entries.append(line);
    }
    list.close();
    // The first entry alone sets the root to be replaced: "App/bin/tool" gives "App". An entry
    // without a slash is taken whole.
    QString listRoot;
    if (!entries.isEmpty()) {
        const QString& first = entries.first();
        const qsizetype slash = first.indexOf(QLatin1Char('/'));
        listRoot = slash > 0 ? first.left(slash) : first;
    }

    const int fd = ::open(QFile::encodeName(output).constData(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) {
        qWarning() << "[TarCreator]" << "Cannot create output:" << output;
        return false;
    }
    const bool remap = !listRoot.isEmpty() && listRoot != rootName;
    if (remap)
        qDebug() << "[TarCreator]" << "Path remap:" << listRoot << "->" << rootName;

    int skipped = 0;
    int written = 0;
    bool cancelled = false;
    bool ok = true;
    {
        // The inner scope ends the writer's life before the descriptor is closed below.
        Output out(fd);
        for (const QString& entry : entries) {
            if (cancel && cancel->load()) {
                cancelled = true;
                break;
            }
            ++written;
            const QString source = baseDir + QLatin1Char('/') + entry;
            QString archived = entry;
            // The slash in the comparison keeps "Apple/x" from matching the root "App". The cut
            // leaves the slash in place, so with the root name "New" the entry "App/bin/tool"
            // becomes "New/bin/tool". Entries outside the first entry's root keep their path.
            if (remap && entry.startsWith(listRoot + QLatin1Char('/')))
                archived = rootName + entry.mid(listRoot.size());
            const QByteArray path = archived.toUtf8();
            const QByteArray native = QFile::encodeName(source);
            struct stat info{};
            if (::lstat(native.constData(), &info) == 0 && S_ISLNK(info.st_mode)) {
                const QString folder = QFileInfo(source).absolutePath();
                char raw[4096];
                const ssize_t length = ::readlink(native.constData(), raw, sizeof raw - 1);
                QString target = length < 0 ? QString() : QFile::decodeName(QByteArray(raw, int(length)));
                // A relative target is first made absolute against the link's folder, so that
                // cleaning can resolve its dots. A target inside that folder is then shortened
                // again: in /b/lib, a link to "./x.1" is stored as "x.1".
                if (!target.startsWith(QLatin1Char('/')))
                    target = folder + QLatin1Char('/') + target;
                target = QDir::cleanPath(target);
                if (target.startsWith(folder + QLatin1Char('/')))
                    target = target.mid(folder.size() + 1);
                writeHeader(out, path, tarModeOf(source), 0, '2', QFile::encodeName(target));
            } else if (::lstat(native.constData(), &info) == 0 && S_ISREG(info.st_mode)) {
                const int in = ::open(native.constData(), O_RDONLY | O_CLOEXEC);
                // Checked before the header goes out, so an unreadable file leaves no trace in the
                // archive.
                if (in < 0) {
                    qWarning() << "[TarCreator]" << "Cannot read:" << source;
                    ++skipped;
                    continue;
                }
                struct stat opened{};
                ::fstat(in, &opened);
                // Taken from the open descriptor, so the size belongs to the file that is read
                // even if the path has been replaced since. The copy never goes beyond it, because
                // a file that grows meanwhile would otherwise overrun the size in its header.
                const qint64 length = opened.st_size;
                writeHeader(out, path, tarModeOf(source), length, '0', QByteArray());
                qint64 copied = 0;
                while (copied < length) {
                    if (cancel && cancel->load()) {
                        cancelled = true;
                        break;
                    }
                    char* buffer = out.reserve(kReadChunk);
                    const ssize_t got = ::read(in, buffer, size_t(std::min(kReadChunk, length - copied)));
                    if (got < 0 && errno == EINTR)
                        continue;
                    if (got <= 0)
                        break;
                    out.commit(got);
                    copied += got;
                }
                ::close(in);
                if (cancelled)
                    break;
                // Fills the last block: 1000 bytes get 24 zeros, while 1024 bytes get none.
                out.zeros((kBlock - length % kBlock) % kBlock);
            } else {
                qWarning() << "[TarCreator]" << "Missing:" << source;
                ++skipped;
            }
        }
        if (!cancelled) {
            // Two zero blocks mark the end of the archive, and the rest is filled up to a full
            // record. If the position is 3072 after the two blocks, 7168 more zeros bring it to
            // 10240.
            out.zeros(2 * kBlock);
            out.zeros((kRecord - out.position() % kRecord) % kRecord);
        }
        // Without this explicit flush, ok() would be read before the last buffered bytes had been
        // written.
        out.flush();
        ok = out.ok();
    }
    // The close comes first in the expression so that it runs even after a failed write; it can
    // also report a write error of its own.
    ok = ::close(fd) == 0 && ok;
    if (cancelled) {
        qDebug() << "[TarCreator]" << "Cancelled after" << written << "of" << entries.size() << "entries";
        return false;
    }
    if (!ok) {
        qWarning() << "[TarCreator]" << "Cannot write output:" << output;
        return false;
    }
    if (skipped > 0)
        qDebug() << "[TarCreator]" << "Skipped" << skipped << "missing files";
    qDebug() << "[TarCreator]" << "Created:" << output << "entries:" << entries.size() - skipped;
    return true;
}

} // namespace Zorvi
