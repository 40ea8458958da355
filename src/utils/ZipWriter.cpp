/*
 * Packs files into an uncompressed ZIP archive that is written strictly forwards: for each input a
 * local header, its name and its bytes, then the central directory, then the end record.
 * createFromDirectory only collects paths and passes them to createFromFiles, which does the
 * writing. Each input stays open for two reads, because the header in front of the data already
 * needs the CRC and the size. An EntryRecord per file carries those values and the header's offset
 * over to the central directory. Once the output is open, a failure before the commit cancels it.
 */
#include "utils/ZipWriter.h"

#include "utils/CheckedFileSave.h"
#include "utils/RegularFile.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QtEndian>

#include <cerrno>
#include <cstring>
#include <unistd.h>
#include <zlib.h>

#include <memory>
#include <vector>

// Test seam: lets a test change a file between the two passes.
namespace ZipCreatorTesting {
// Stays null unless set; createFromFiles calls it while the input is still open and before it is
// rewound.
void (*afterFirstPass)(const QString& path) = nullptr;
}

namespace {

// Sizes and offsets are stored in 32-bit fields, so 4294967296 is the first value that does not
// fit; the checks use >= and let 4294967295 pass.
constexpr quint64 kFourGiB = Q_UINT64_C(1) << 32;
// Sizes of the fixed header parts, without the name that follows. The debug asserts compare them
// with what HeaderBuffer collected, so a forgotten or doubled field shows up.
constexpr int kLocalHeaderSize = 30;
constexpr int kCentralHeaderSize = 46;
constexpr int kEndRecordSize = 22;
constexpr quint16 kVersion = 20;
// Bit 11 of the general-purpose flags; it tells readers to take the entry name as UTF-8.
constexpr quint16 kUtf8Flag = 0x0800;

// Filled when the local header is written and read again for the central directory, so both places
// state the same values. The offset is the archive position of the local header's first byte.
struct EntryRecord
{
    QByteArray name;
    quint32 crc = 0;
    quint32 size = 0;
    quint32 offset = 0;
};

// Collects header fields one after the other in little-endian order, independent of the host's
// byte order and of struct padding. Callers must stay within 64 bytes; the largest header here
// takes 46.
class HeaderBuffer
{
public:
    void u16(quint16 v) { qToLittleEndian(v, m_data + m_len); m_len += 2; }
    void u32(quint32 v) { qToLittleEndian(v, m_data + m_len); m_len += 4; }
    const char* data() const { return reinterpret_cast<const char*>(m_data); }
    int size() const { return m_len; }

private:
    uchar m_data[64] = {};
    int m_len = 0;
};

// The archive being written: a checked save-and-rename file plus the running position.
class ArchiveOutput
{
public:
    explicit ArchiveOutput(const QString& path) : m_file(path) {}

    bool open() { return m_file.open(); }
    qint64 pos() const { return m_pos; }
    // The position moves on only after a successful append, so pos() is where the next header will
    // start.
    bool write(const char* data, qint64 length)
    {
        if (!m_file.append(data, length))
            return false;
        m_pos += length;
        return true;
    }
    bool write(const QByteArray& bytes) { return write(bytes.constData(), bytes.size()); }
    bool commit() { return m_file.commit(); }
    void cancel() { m_file.cancel(); }
    QString errorString() const { return m_file.errorString(); }

private:
    CheckedFileSave m_file;
    qint64 m_pos = 0;
};

// An input file opened without following a symbolic link, and only when it is a regular file.
class InputFile
{
public:
    bool open(const QString& path, QString* why)
    {
        const int fd = openRegularFile(path);
        // errno has to be read straight after the failed call, before another library call can
        // overwrite it.
        if (fd < 0) {
            *why = errno == ELOOP    ? QStringLiteral("is a symbolic link")
                 : errno == EINVAL ? QStringLiteral("is not a regular file")
                                   : QString::fromLocal8Bit(strerror(errno));
            return false;
        }
        // AutoCloseHandle hands the descriptor to QFile; if this open fails it still belongs to
        // this function and is closed by hand. Unbuffered makes the second pass read the file
        // again instead of bytes QFile has kept.
        if (!m_file.open(fd, QIODevice::ReadOnly | QIODevice::Unbuffered, QFileDevice::AutoCloseHandle)) {
            ::close(fd);
            *why = m_file.errorString();
            return false;
        }
        return true;
    }
    // Bytes read (0 at the end), or -1 on a read error.
    qint64 read(char* buffer, qint64 max)
    {
        // A result of 0 counts as the end of the file only when QFile has recorded no error.
        const qint64 n = m_file.read(buffer, max);
        if (n <= 0)
            return m_file.error() != QFileDevice::NoError || n < 0 ? -1 : 0;
        return n;
    }
    bool rewind() { return m_file.seek(0); }

private:
    QFile m_file;
};

// Reads `input` from its current position to the end in blocks of ZipCreator::kBlockSize
// bytes into `buffer`. `take` gets each block's length and answers a text to stop with, or
// an empty text to go on. The answer is that text, a read error, or empty at the end.
template <typename Take>
QString readBlocks(InputFile& input, const QString& path, char* buffer, Take take)
{
    for (;;) {
        // A block may be shorter than requested without being the last one; only a length of 0
        // ends the loop.
        const qint64 n = input.read(buffer, ZipCreator::kBlockSize);
        if (n < 0)
            return QStringLiteral("Read error in %1").arg(path);
        if (n == 0)
            return QString();
        const QString stop = take(n);
        if (!stop.isEmpty())
            return stop;
    }
}

// Returns false so that callers can report and leave in one statement; a null errorMessage drops
// the text.
bool fail(QString* errorMessage, const QString& text)
{
    if (errorMessage)
        *errorMessage = text;
    return false;
}

} // namespace

quint32 ZipCreator::crc32(const char* data, qint64 length, quint32 previous)
{
    uLong crc = previous;
    const auto* bytes = reinterpret_cast<const Bytef*>(data);
    while (length > 0) {
        // zlib takes the length as uInt, so long input goes in pieces of at most 1 GiB: 2.5 GiB
        // are handled as 1, 1 and 0.5. A length of 0 returns the previous value.
        const uInt chunk = uInt(qMin<qint64>(length, 1 << 30));
        crc = ::crc32(crc, bytes, chunk);
        bytes += chunk;
        length -= chunk;
    }
    return quint32(crc);
}

// With the base /data/in, the path /data/in/a/b.txt becomes a/b.txt, while /other/b.txt becomes
// b.txt.
QString ZipCreator::entryName(const QString& filePath, const QString& baseDir)
{
    QString relative;
    bool insideBase = false;
    if (!baseDir.isEmpty()) {
        // The base is stripped only at a path separator: /tmp/xy/a is not inside /tmp/x.
        const QString base = QDir::cleanPath(baseDir);
        const QString path = QDir::cleanPath(filePath);
        // The root keeps its slash after cleanPath, so the general test below would look for the
        // separator one character too late.
        if (base == QLatin1String("/") && path.startsWith(QLatin1Char('/'))) {
            relative = path.mid(1);
            insideBase = true;
        } else if (path.size() > base.size() + 1 && path.startsWith(base)
                   && (path.at(base.size()) == QLatin1Char('/') || path.at(base.size()) == QLatin1Char('\\'))) {
            // The length test keeps at() in range and leaves at least one character after the
            // separator: base /tmp/x (6) and path /tmp/x/a (8) give a.
            relative = path.mid(base.size() + 1);
            insideBase = true;
        }
    }
    if (!insideBase)
        relative = QFileInfo(filePath).fileName();
    // Must come before the split, so that parts divided by backslashes are checked as well.
    relative.replace(QLatin1Char('\\'), QLatin1Char('/'));

    QStringList parts;
    for (const QString& part : relative.split(QLatin1Char('/'), Qt::SkipEmptyParts)) {
        if (part == QLatin1String("."))
            continue;
        // A single ".." part rejects the whole name; createFromFiles turns the empty answer into
        // an error.
        if (part == QLatin1String(".."))
            return QString();
        parts.append(part);
    }
    return parts.join(QLatin1Char('/'));
}

bool ZipCreator::createFromFiles(const QString& zipPath, const QStringList& files,
                                 const QString& baseDir, QString* errorMessage)
{
    if (files.isEmpty())
        return fail(errorMessage, QStringLiteral("No files to pack"));
    // The end record holds the entry count in 16 bits.
    if (files.size() > kMaxEntries)
        return fail(errorMessage, QStringLiteral("Too many files for a ZIP archive: %1 (limit %2)")
                                      .arg(files.size()).arg(kMaxEntries));

    ArchiveOutput out(zipPath);
    if (!out.open())
        return fail(errorMessage, QStringLiteral("Cannot open %1 for writing: %2").arg(zipPath, out.errorString()));

    auto abort = [&](const QString& text) {
        out.cancel();
        return fail(errorMessage, text);
    };

    const std::unique_ptr<char[]> buffer(new char[kBlockSize]);
    std::vector<EntryRecord> records;
    records.reserve(size_t(files.size()));

    for (const QString& path : files) {
        InputFile input;
        QString why;
        if (!input.open(path, &why))
            return abort(QStringLiteral("Cannot read %1: %2").arg(path, why));

        // First pass: size and CRC for the local header.
        quint64 size = 0;
        quint32 crc = 0;
        // The limit is tested on the running total, so a huge file stops the pass as soon as 4 GiB
        // are reached and not at its end.
        QString stop = readBlocks(input, path, buffer.get(), [&](qint64 n) {
            size += quint64(n);
            if (size >= kFourGiB)
                return QStringLiteral("File too large for a ZIP archive (4 GiB limit): %1").arg(path);
            crc = crc32(buffer.get(), n, crc);
            return QString();
        });
        if (!stop.isEmpty())
            return abort(stop);
        if (ZipCreatorTesting::afterFirstPass)
            ZipCreatorTesting::afterFirstPass(path);
        // The second pass reads the same open file, so another file put at this path in the
        // meantime is not picked up.
        if (!input.rewind())
            return abort(QStringLiteral("Cannot rewind %1").arg(path));

        const QString name = entryName(path, baseDir);
        const QByteArray utf8 = name.toUtf8();
        // The header's length field has 16 bits and counts UTF-8 bytes, not characters.
        if (utf8.isEmpty() || utf8.size() > 65535)
            return abort(QStringLiteral("No usable entry name for %1").arg(path));
        if (out.pos() < 0 || quint64(out.pos()) >= kFourGiB)
            return abort(QStringLiteral("Archive too large (4 GiB limit) at %1").arg(path));

        EntryRecord record{utf8, crc, quint32(size), quint32(out.pos())};
        HeaderBuffer h;
        h.u32(0x04034b50);
        h.u16(kVersion);
        h.u16(kUtf8Flag);
        h.u16(0); // stored
        h.u16(0); // time
        h.u16(0); // date
        h.u32(record.crc);
        // Written twice, as compressed and as original size, which are equal for a stored entry.
        h.u32(record.size);
        h.u32(record.size);
        h.u16(quint16(utf8.size()));
        h.u16(0); // extra field
        Q_ASSERT(h.size() == kLocalHeaderSize);
        if (!out.write(h.data(), h.size()) || !out.write(utf8))
            return abort(QStringLiteral("Write error: %1").arg(out.errorString()));
        records.push_back(std::move(record));

        // Second pass: the bytes themselves, which must match the first pass.
        const QString changed = QStringLiteral("File changed while it was packed: %1").arg(path);
        quint64 copied = 0;
        stop = readBlocks(input, path, buffer.get(), [&](qint64 n) {
            // A file that has grown is stopped before the surplus block is written; one that has
            // shrunk ends early and is caught by the comparison after the loop.
            copied += quint64(n);
            if (copied > size)
                return changed;
            if (!out.write(buffer.get(), n))
                return QStringLiteral("Write error: %1").arg(out.errorString());
            return QString();
        });
        if (!stop.isEmpty())
            return abort(stop);
        if (copied != size)
            return abort(changed);
    }

    // The end of the last file's data is the start of the directory; the end record needs this
    // position.
    const qint64 directoryOffset = out.pos();
    if (directoryOffset < 0 || quint64(directoryOffset) >= kFourGiB)
        return abort(QStringLiteral("Archive too large (4 GiB limit)"));

    for (const EntryRecord& record : records) {
        HeaderBuffer h;
        h.u32(0x02014b50);
        h.u16(kVersion); // made by
        h.u16(kVersion); // needed
        h.u16(kUtf8Flag);
        h.u16(0);
        h.u16(0);
        h.u16(0);
        h.u32(record.crc);
        h.u32(record.size);
        h.u32(record.size);
        h.u16(quint16(record.name.size()));
        h.u16(0); // extra
        h.u16(0); // comment
        h.u16(0); // disk
        h.u16(0); // internal attributes
        h.u32(0); // external attributes
        h.u32(record.offset);
        Q_ASSERT(h.size() == kCentralHeaderSize);
        if (!out.write(h.data(), h.size()) || !out.write(record.name))
            return abort(QStringLiteral("Write error: %1").arg(out.errorString()));
    }

    const quint64 directorySize = quint64(out.pos() - directoryOffset);
    if (directorySize >= kFourGiB)
        return abort(QStringLiteral("Archive directory too large (4 GiB limit)"));

    HeaderBuffer end;
    end.u32(0x06054b50);
    end.u16(0);
    end.u16(0);
    // Entries on this disk and entries in total, the same for an archive in one part. The limit
    // checked at the start makes the count fit.
    end.u16(quint16(records.size()));
    end.u16(quint16(records.size()));
    end.u32(quint32(directorySize));
    end.u32(quint32(directoryOffset));
    end.u16(0);
    Q_ASSERT(end.size() == kEndRecordSize);
    if (!out.write(end.data(), end.size()))
        return abort(QStringLiteral("Write error: %1").arg(out.errorString()));
    if (!out.commit())
        return fail(errorMessage, QStringLiteral("Cannot save %1: %2").arg(zipPath, out.errorString()));
    return true;
}

bool ZipCreator::createFromDirectory(const QString& zipPath, const QString& dirPath, QString* errorMessage)
{
    const QString base = QDir::cleanPath(dirPath);
    QStringList files;
    // Without the FollowSymlinks flag, linked folders are not entered. The iterator does not sort,
    // so neither are the entries.
    QDirIterator it(base, QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot | QDir::NoSymLinks,
                    QDirIterator::Subdirectories);
    while (it.hasNext())
        files.append(it.next());
    // Checked here so that the message can name the folder.
    if (files.isEmpty())
        return fail(errorMessage, QStringLiteral("No files below %1").arg(dirPath));
    return createFromFiles(zipPath, files, base + QLatin1Char('/'), errorMessage);
}
