// The folder scan that fills the materials list, and applying its result.
#include "viewmodels/shared/ImageListViewModel.h"

#include <QDir>
#include <QFileInfo>
#include <QImageReader>
#include <QSet>
#include <QThreadPool>
#include <QtConcurrent/QtConcurrentMap>

#include <algorithm>
#include <limits>
#include <vector>

namespace {

constexpr int kScanThumbnailSide = 200;

// Material files the scan lists (matched without regard to case).
const QStringList& materialNamePatterns()
{
    static const QStringList patterns = {
        QStringLiteral("*.jpg"),  QStringLiteral("*.jpeg"), QStringLiteral("*.png"), QStringLiteral("*.bmp"),
        QStringLiteral("*.tiff"), QStringLiteral("*.tif"),  QStringLiteral("*.pdf"), QStringLiteral("*.txt"),
        QStringLiteral("*.xlsx"), QStringLiteral("*.xls"),  QStringLiteral("*.docx"), QStringLiteral("*.doc"),
        QStringLiteral("*.mp4"),  QStringLiteral("*.avi"),  QStringLiteral("*.flv"), QStringLiteral("*.mov"),
        QStringLiteral("*.mkv"),  QStringLiteral("*.wmv"),
    };
    return patterns;
}

// Suffixes of the pictures the scan makes a thumbnail for; other files get one only when a
// cache file exists already.
const QSet<QString>& pictureSuffixes()
{
    static const QSet<QString> suffixes = {
        QStringLiteral("jpg"), QStringLiteral("jpeg"), QStringLiteral("png"),
        QStringLiteral("bmp"), QStringLiteral("tiff"), QStringLiteral("tif"),
    };
    return suffixes;
}

// One identity per folder or file: the cleaned canonical path, else the cleaned absolute one.
QString canonicalKey(const QString& canonical, const QString& absolute)
{
    return QDir::cleanPath(canonical.isEmpty() ? absolute : canonical);
}

// A null pointer means the scan cannot be cancelled. Relaxed order is enough because the flag
// announces no other data; a worker may merely notice it slightly later.
bool cancelled(const std::atomic_bool* cancel)
{
    return cancel && cancel->load(std::memory_order_relaxed);
}

struct ScannedFile
{
    ImageListViewModel::FileEntry entry;
    qint64 time = std::numeric_limits<qint64>::min(); // invalid times sort first
    bool needsThumbnail = false;
};

} // namespace

QList<ImageListViewModel::FileEntry> ImageListViewModel::scanDirectoryEntries(const QStringList& folders)
{
    return scanDirectoryEntries(folders, nullptr, nullptr);
}

QList<ImageListViewModel::FileEntry> ImageListViewModel::scanDirectoryEntries(const QString& folder)
{
    return scanDirectoryEntries(QStringList{folder}, nullptr, nullptr);
}

// Works in three steps: collect the files, decode missing thumbnails, then sort. A cancel noticed
// between files or after decoding gives an empty list, so callers must check their flag to tell it
// from empty folders.
QList<ImageListViewModel::FileEntry> ImageListViewModel::scanDirectoryEntries(const QStringList& folders,
                                                                             QThreadPool* pool,
                                                                             const std::atomic_bool* cancel)
{
    QSet<QString> foldersSeen;
    QSet<QString> filesSeen;
    std::vector<ScannedFile> files;

    for (const QString& folder : folders) {
        // QDir takes an empty path as the current directory, so a blank setting would otherwise
        // list whatever folder the program runs in.
        if (folder.trimmed().isEmpty())
            continue;
        const QDir dir(folder);
        if (!dir.exists())
            continue;
        const QString folderKey = canonicalKey(dir.canonicalPath(), dir.absolutePath());
        if (foldersSeen.contains(folderKey))
            continue;
        foldersSeen.insert(folderKey);

        // Subfolders are not entered. Sorting here would be wasted, as files from several folders
        // are ordered together at the end.
        const QFileInfoList listed = dir.entryInfoList(materialNamePatterns(), QDir::Files, QDir::NoSort);
        for (const QFileInfo& info : listed) {
            if (cancelled(cancel))
                return {};
            // Links are resolved, so a file reached through two folders is listed once, and its
            // cache name is derived from the same path in each scan.
            const QString key = canonicalKey(info.canonicalFilePath(), info.absoluteFilePath());
            if (filesSeen.contains(key))
                continue;
            filesSeen.insert(key);

            ScannedFile file;
            file.entry.filePath = key;
            const QString cacheFile = thumbnailCacheFor(key);
            if (QFileInfo::exists(cacheFile))
                file.entry.thumbnailPath = cacheFile;
            else
                file.needsThumbnail = pictureSuffixes().contains(info.suffix().toLower());
            const QDateTime time = info.fileTime(QFileDevice::FileModificationTime);
            if (time.isValid())
                file.time = time.toMSecsSinceEpoch();
            files.push_back(std::move(file));
        }
    }

    // These pointers lead into files, which must not grow or be reordered until decoding is over;
    // that is why the sort comes later.
    std::vector<ScannedFile*> toDecode;
    for (ScannedFile& file : files) {
        if (file.needsThumbnail)
            toDecode.push_back(&file);
    }
    // The cache file is written through the list's writer (never half-written under its name);
    // the entry names it only when the write left one there.
    const auto decode = [cancel](ScannedFile* file) {
        // Runs once per file, possibly on several threads. Each call changes just its own
        // ScannedFile, so no lock is needed. A decode already under way is not interrupted.
        if (cancelled(cancel))
            return;
        const QImage thumbnail = readScanThumbnail(file->entry.filePath);
        // The second check catches a cancel that came during the decode, before the cache file is
        // written.
        if (thumbnail.isNull() || cancelled(cancel))
            return;
        saveThumbnailCache(file->entry.filePath, thumbnail);
        const QString cacheFile = thumbnailCacheFor(file->entry.filePath);
        if (QFileInfo::exists(cacheFile))
            file->entry.thumbnailPath = cacheFile;
    };
    // blockingMap returns after the last file is done, so the local vectors outlive the workers. A
    // single file gains nothing from the pool.
    if (pool && toDecode.size() > 1)
        QtConcurrent::blockingMap(pool, toDecode, decode);
    else
        std::for_each(toDecode.begin(), toDecode.end(), decode);
    if (cancelled(cancel))
        return {};

    // Oldest first, because replaceItems makes the last entry current. Times 9, 5, 5 for c, b, a
    // give a, b, c, with c current. Paths are unique here, so the order is fully determined and
    // needs no stable sort.
    std::sort(files.begin(), files.end(), [](const ScannedFile& a, const ScannedFile& b) {
        if (a.time != b.time)
            return a.time < b.time;
        return a.entry.filePath.compare(b.entry.filePath, Qt::CaseSensitive) < 0;
    });
    QList<FileEntry> result;
    result.reserve(qsizetype(files.size()));
    for (ScannedFile& file : files)
        result.append(std::move(file.entry));
    return result;
}

void ImageListViewModel::replaceFromFileEntries(const QList<FileEntry>& entries)
{
    replaceItems(itemsFromFileEntries(entries));
}

// Keeps the order of the entries, on which replaceItems relies. Passing false avoids decoding: an
// entry without a cache file gets a null thumbnail.
QList<ImageListItem> ImageListViewModel::itemsFromFileEntries(const QList<FileEntry>& entries)
{
    QList<ImageListItem> items;
    items.reserve(entries.size());
    for (const FileEntry& entry : entries) {
        const QFileInfo info(entry.filePath);
        if (info.exists())
            items.append(fileEntryItem(entry, info, false));
    }
    return items;
}

// Expects the newest item last. Everything held before is dropped, including placeholders and
// pictures without a file; hasLoadingItems tells beforehand whether a placeholder would be lost. A
// pending finishLoadingItem then finds its id gone.
void ImageListViewModel::replaceItems(QList<ImageListItem> items)
{
    m_items = std::move(items);
    m_selectedIndices.clear();
    m_currentIndex = m_items.isEmpty() ? -1 : int(m_items.size()) - 1;
    ++m_revision;
    emit imagesReloaded();
    emit countChanged();
    emit currentIndexChanged();
}

QImage ImageListViewModel::readPicture(const QString& path, const QSize& bound)
{
    QImageReader reader(path);
    reader.setAutoTransform(true);
    const QSize size = reader.size();
    // Scaling during the read avoids holding the full picture: 4000x3000 within 200x200 is read as
    // 200x150, and a smaller picture is enlarged to fit. If the format cannot tell its size in
    // advance, the picture is read at full size.
    if (!bound.isEmpty() && size.width() >= 0 && size.height() >= 0)
        reader.setScaledSize(size.scaled(bound, Qt::KeepAspectRatio));
    return reader.read();
}

QImage ImageListViewModel::readScanThumbnail(const QString& path)
{
    return readPicture(path, QSize(kScanThumbnailSide, kScanThumbnailSide));
}

bool ImageListViewModel::hasLoadingItems() const
{
    return std::any_of(m_items.cbegin(), m_items.cend(), [](const ImageListItem& item) { return item.loading; });
}

// Works on a copy, so the decoded thumbnail goes to the caller and the list stays small; asking
// again reads the file again. An unreadable cache file leaves the thumbnail null.
ImageListItem ImageListViewModel::withThumbnail(ImageListItem item)
{
    // Entries from a scan keep only their cache file's name; the picture is read when someone
    // asks for the entry, so thousands of materials never sit decoded in memory.
    if (item.thumbnail.isNull() && !item.thumbnailPath.isEmpty())
        item.thumbnail = QImage(item.thumbnailPath);
    return item;
}
