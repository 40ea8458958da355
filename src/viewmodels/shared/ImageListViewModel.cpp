/*
 * Keeps a list of materials with a current row and a selection, and announces changes by signals.
 * New captures enter through append, either finished or as a placeholder that finishLoadingItem
 * later completes in its row; scan results replace the list or are added at its end. Current index
 * and selection are row numbers, so they go stale when rows shift unless adjusted. Thumbnails sit
 * in memory or in cache files named after the material's path, and the getters that return entries
 * fill them in on copies. m_revision is raised before the signals of a change, so slots see the
 * new value.
 */
#include "viewmodels/shared/ImageListViewModel.h"

#include "utils/AppPaths.h"
#include "utils/CheckedFileSave.h"

#include <QBuffer>
#include <QCryptographicHash>
#include <QDebug>
#include <QDir>
#include <QFileInfo>
#include <QImageWriter>
#include <QSet>
#include <QUuid>

#include <algorithm>
#include <limits>

#include <sys/stat.h>

namespace {

constexpr int kListThumbnailSide = 150;
constexpr int kThumbnailJpegQuality = 85;

QDateTime modificationTime(const QString& path)
{
    return QFileInfo(path).fileTime(QFileDevice::FileModificationTime);
}

// The same time as milliseconds since the epoch, straight from stat(): no local-time conversion,
// which is most of the cost when thousands of materials are ordered. False when the file is gone.
bool modificationMSecs(const QString& path, qint64* msecs)
{
    struct stat info {};
    // A file time of 12 s and 345678901 ns comes out as 12345 ms.
    if (::stat(QFile::encodeName(path).constData(), &info) != 0)
        return false;
    *msecs = qint64(info.st_mtim.tv_sec) * 1000 + info.st_mtim.tv_nsec / 1000000;
    return true;
}

} // namespace

ImageListViewModel::ImageListViewModel(QObject* parent)
    : BaseViewModel(parent)
{
}

ImageListViewModel::~ImageListViewModel() = default;

int ImageListViewModel::indexOfId(const QString& id) const
{
    if (id.isEmpty())
        return -1;
    for (int i = 0; i < m_items.size(); ++i) {
        if (m_items.at(i).id == id)
            return i;
    }
    return -1;
}

// A row out of range gives a default entry with an empty id, so currentImage can pass -1 when
// nothing is current.
ImageListItem ImageListViewModel::imageAt(int index) const
{
    if (index < 0 || index >= m_items.size())
        return ImageListItem();
    return withThumbnail(m_items.at(index));
}

ImageListItem ImageListViewModel::currentImage() const
{
    return imageAt(m_currentIndex);
}

// Orders one small key per entry, then copies the first maxCount entries. Thumbnails are filled in
// for the returned entries alone: asking for 5 of 3000 materials reads at most 5 cache files.
QList<ImageListItem> ImageListViewModel::recentMaterials(int maxCount) const
{
    if (maxCount <= 0 || m_items.isEmpty())
        return {};

    struct Keyed
    {
        qint64 time;
        int index;
    };
    // Times are read once, before sorting. The comparison then needs no file access, and a file
    // touched meanwhile cannot make it contradict itself, which the sort does not tolerate.
    QList<Keyed> keyed;
    keyed.reserve(m_items.size());
    for (int i = 0; i < m_items.size(); ++i) {
        const ImageListItem& item = m_items.at(i);
        qint64 time = 0;
        // Placeholders, entries without a file and entries whose file is gone use their own time;
        // without a valid one, the minimum puts them last.
        if (item.loading || item.filePath.isEmpty() || !modificationMSecs(item.filePath, &time))
            time = item.time.isValid() ? item.time.toMSecsSinceEpoch() : std::numeric_limits<qint64>::min();
        keyed.append({time, i});
    }
    // Equal times go by path in descending order, so a.jpg and b.jpg of the same millisecond come
    // out as b, a, the reverse of the scan's order. Full ties keep their list order.
    std::stable_sort(keyed.begin(), keyed.end(), [this](const Keyed& a, const Keyed& b) {
        if (a.time != b.time)
            return a.time > b.time;
        return m_items.at(a.index).filePath.compare(m_items.at(b.index).filePath, Qt::CaseSensitive) > 0;
    });

    const int n = std::min<qsizetype>(maxCount, keyed.size());
    QList<ImageListItem> result;
    result.reserve(n);
    for (int i = 0; i < n; ++i)
        result.append(withThumbnail(m_items.at(keyed.at(i).index)));
    return result;
}

QList<ImageListViewModel::FileEntry> ImageListViewModel::fileList() const
{
    QList<FileEntry> entries;
    for (const ImageListItem& item : m_items) {
        if (!item.filePath.isEmpty())
            entries.append({item.filePath, item.thumbnailPath});
    }
    return entries;
}

bool ImageListViewModel::isVideoFile(const QString& path)
{
    static const QSet<QString> kVideoSuffixes = {
        QStringLiteral("mp4"), QStringLiteral("avi"), QStringLiteral("flv"),
        QStringLiteral("mov"), QStringLiteral("mkv"), QStringLiteral("wmv"),
    };
    return kVideoSuffixes.contains(QFileInfo(path).suffix().toLower());
}

// A held picture wins over the file, so an edit made by updateImage is what callers get. It comes
// back at its own size; bound affects just the file read.
QImage ImageListViewModel::picture(const ImageListItem& item, const QSize& bound)
{
    if (!item.image.isNull() || item.filePath.isEmpty() || isVideoFile(item.filePath))
        return item.image;
    return readPicture(item.filePath, bound);
}

// Hashes the text of the path, not the file's content. A changed file keeps its cache name, while
// another spelling of the same path gives a different one, so lookup and writing must use the same
// spelling.
QString ImageListViewModel::thumbnailCacheFor(const QString& filePath)
{
    const QByteArray digest = QCryptographicHash::hash(filePath.toUtf8(), QCryptographicHash::Md5).toHex();
    return QDir::cleanPath(AppPaths::thumbnailCachePath() + QLatin1Char('/') + QString::fromLatin1(digest)
                           + QStringLiteral(".jpg"));
}

void ImageListViewModel::saveThumbnailCache(const QString& filePath, const QImage& thumbnail)
{
    if (thumbnail.isNull() || filePath.isEmpty())
        return;
    const QString cacheFile = thumbnailCacheFor(filePath);
    QDir().mkpath(QFileInfo(cacheFile).absolutePath());
    // Encoding goes to memory first, so a picture the JPEG writer refuses leaves an existing cache
    // file untouched.
    QByteArray encoded;
    QBuffer buffer(&encoded);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, QByteArrayLiteral("JPEG"));
    writer.setQuality(kThumbnailJpegQuality);
    if (!writer.write(thumbnail))
        return;
    // Checked and renamed over the target, so a reader (or a second writer of the same
    // material) never sees a half-written file, and a full disk leaves none.
    QString error;
    if (!CheckedFileSave::write(cacheFile, encoded, &error))
        qWarning().noquote() << "Could not write the thumbnail cache" << cacheFile << "-" << error;
}

ImageListItem ImageListViewModel::newEntry(const QImage& image, bool keepPicture)
{
    ImageListItem item;
    item.id = QUuid::createUuid().toString(QUuid::WithoutBraces);
    if (keepPicture)
        item.image = image;
    item.time = QDateTime::currentDateTime();
    item.thumbnail = makeThumbnail(image);
    return item;
}

QImage ImageListViewModel::makeThumbnail(const QImage& image)
{
    if (image.isNull())
        return QImage();
    // The longer side becomes 150: 1920x1080 gives 150x84, and a small 75x50 picture is enlarged
    // to 150x100.
    return image.scaled(kListThumbnailSide, kListThumbnailSide, Qt::KeepAspectRatio, Qt::SmoothTransformation);
}

// A cache name given by the entry is preferred over the derived one, but counts only if that file
// exists. With no cache file and readUncachedPicture false, the thumbnail stays null and nothing
// is decoded. The id is new on each call, so a reloaded file does not keep its former id.
ImageListItem ImageListViewModel::fileEntryItem(const FileEntry& entry, const QFileInfo& info, bool readUncachedPicture)
{
    ImageListItem item;
    item.id = QUuid::createUuid().toString(QUuid::WithoutBraces);
    item.filePath = info.absoluteFilePath();
    item.time = info.fileTime(QFileDevice::FileModificationTime);
    const QString cacheFile = entry.thumbnailPath.isEmpty() ? thumbnailCacheFor(item.filePath) : entry.thumbnailPath;
    if (QFileInfo::exists(cacheFile))
        item.thumbnailPath = cacheFile; // read when the entry is asked for (withThumbnail)
    else if (readUncachedPicture)
        item.thumbnail = readScanThumbnail(item.filePath);
    return item;
}

void ImageListViewModel::writeThumbnailFor(ImageListItem& item)
{
    if (item.filePath.isEmpty() || item.thumbnail.isNull())
        return;
    item.thumbnailPath = thumbnailCacheFor(item.filePath);
    saveThumbnailCache(item.filePath, item.thumbnail);
}

// The entry must be in the list before setCurrentIndex, which clamps to the list's size. Slots of
// imageAdded and countChanged therefore still see the previous current index.
int ImageListViewModel::append(const ImageListItem& item)
{
    const int index = m_items.size();
    m_items.append(item);
    ++m_revision;
    emit imageAdded(index);
    emit countChanged();
    setCurrentIndex(index);
    return index;
}

int ImageListViewModel::addLoadingPlaceholder(const QImage& rawFrame)
{
    // Only the thumbnail: the finished entry brings its picture or its file.
    ImageListItem item = newEntry(rawFrame, false);
    item.loading = true;
    return append(item);
}

// Completes the entry in its row and keeps its id. Rows can shift while the file is being written,
// so the index has to be looked up with indexOfId at this point. A null image leaves the
// placeholder's thumbnail in place.
void ImageListViewModel::finishLoadingItem(int index, const QImage& image, const QString& filePath)
{
    if (index < 0 || index >= m_items.size())
        return;
    ImageListItem& item = m_items[index];
    // A picture with a file is read from it when needed: a list of a whole lesson's 4K photos
    // would otherwise stay in memory until the next scan.
    item.image = filePath.isEmpty() ? image : QImage();
    item.filePath = filePath;
    item.loading = false;
    if (!filePath.isEmpty()) {
        const QDateTime fileTime = modificationTime(filePath);
        if (fileTime.isValid())
            item.time = fileTime;
    }
    if (!image.isNull())
        item.thumbnail = makeThumbnail(image);
    // Must follow the path and thumbnail assignments, since the cache name comes from one and its
    // content from the other.
    writeThumbnailFor(item);
    ++m_revision;
    emit imageUpdated(index);
}

void ImageListViewModel::removeAt(int index)
{
    if (index < 0 || index >= m_items.size())
        return;
    m_items.removeAt(index);
    ++m_revision;

    // Drops the removed row and moves later ones up: with 1, 3, 4 selected, removing 3 leaves 1,
    // 3.
    QList<int> selection;
    for (int selected : std::as_const(m_selectedIndices)) {
        if (selected != index)
            selection.append(selected > index ? selected - 1 : selected);
    }
    m_selectedIndices = selection;

    // The number may stay the same, yet it now names the following entry, hence the signal in
    // either case. Removing the last row steps back by one, which gives -1 once the list is empty.
    if (m_currentIndex == index) {
        if (m_currentIndex >= m_items.size())
            m_currentIndex = m_items.size() - 1;
        emit currentIndexChanged();
    } else if (m_currentIndex > index) {
        --m_currentIndex;
        emit currentIndexChanged();
    }

    emit imageRemoved(index);
    emit countChanged();
    emit selectionChanged();
}

int ImageListViewModel::addImage(const QImage& image)
{
    return addImage(image, QString());
}

// The picture stays in memory only without a path. The cache file is written before append, so the
// stored copy and the slots of imageAdded already have its name.
int ImageListViewModel::addImage(const QImage& image, const QString& filePath)
{
    ImageListItem item = newEntry(image, filePath.isEmpty());
    item.filePath = filePath;
    writeThumbnailFor(item);
    return append(item);
}

// The position is clamped: 99 in a list of 3 inserts at 3, the end. Selected and current rows at
// or after it move down by one, and a current index of -1 stays. Unlike append, this does not make
// the new entry current.
int ImageListViewModel::insertImage(int index, const QImage& image)
{
    index = std::clamp(index, 0, int(m_items.size()));
    m_items.insert(index, newEntry(image, true));
    ++m_revision;
    for (int& selected : m_selectedIndices) {
        if (selected >= index)
            ++selected;
    }
    if (m_currentIndex >= index)
        ++m_currentIndex;
    emit imageAdded(index);
    emit countChanged();
    return index;
}

// The modified flag makes updateFilePath keep this picture in memory instead of dropping it in
// favour of the file. A null image leaves the old thumbnail.
void ImageListViewModel::updateImage(int index, const QImage& image)
{
    if (index < 0 || index >= m_items.size())
        return;
    ImageListItem& item = m_items[index];
    item.image = image;
    item.modified = true;
    if (!image.isNull())
        item.thumbnail = makeThumbnail(image);
    ++m_revision;
    emit imageUpdated(index);
}

void ImageListViewModel::updateFilePath(int index, const QString& filePath)
{
    if (index < 0 || index >= m_items.size())
        return;
    ImageListItem& item = m_items[index];
    item.filePath = filePath;
    if (!item.modified && !filePath.isEmpty())
        item.image = QImage(); // the file holds it
    writeThumbnailFor(item);
    ++m_revision;
    emit imageUpdated(index);
}

void ImageListViewModel::removeSelected()
{
    if (m_selectedIndices.isEmpty())
        return;
    QList<int> doomed = m_selectedIndices;
    // Removing from the highest row down keeps the remaining numbers valid: for 1 and 3, taking 1
    // first would turn row 3 into row 2. A duplicate would remove a second, unselected entry, so
    // duplicates go first.
    std::sort(doomed.begin(), doomed.end(), std::greater<int>());
    doomed.erase(std::unique(doomed.begin(), doomed.end()), doomed.end());
    for (int index : std::as_const(doomed)) {
        m_items.removeAt(index);
        ++m_revision;
        emit imageRemoved(index);
    }
    m_selectedIndices.clear();
    const int clamped = std::clamp(m_currentIndex, -1, int(m_items.size()) - 1);
    if (clamped != m_currentIndex) {
        m_currentIndex = clamped;
        emit currentIndexChanged();
    }
    emit countChanged();
    emit selectionChanged();
}

void ImageListViewModel::clear()
{
    if (m_items.isEmpty())
        return;
    m_items.clear();
    m_selectedIndices.clear();
    m_currentIndex = -1;
    ++m_revision;
    emit imagesCleared();
    emit countChanged();
    emit currentIndexChanged();
    emit selectionChanged();
}

// -1 stands for no current entry and is the only value possible in an empty list. Larger values
// end at the last row, and an unchanged index emits nothing.
void ImageListViewModel::setCurrentIndex(int index)
{
    index = std::clamp(index, -1, int(m_items.size()) - 1);
    if (index == m_currentIndex)
        return;
    m_currentIndex = index;
    emit currentIndexChanged();
}

// Rows outside the list are dropped silently. Order counts in the comparison, so {2, 0} after {0,
// 2} is a change and emits the signal.
void ImageListViewModel::setSelectedIndices(const QList<int>& indices)
{
    QList<int> selection;
    for (int index : indices) {
        if (index >= 0 && index < m_items.size())
            selection.append(index);
    }
    if (selection == m_selectedIndices)
        return;
    for (ImageListItem& item : m_items)
        item.selected = false;
    for (int index : std::as_const(selection))
        m_items[index].selected = true;
    m_selectedIndices = selection;
    emit selectionChanged();
}

void ImageListViewModel::selectAll()
{
    QList<int> all;
    all.reserve(m_items.size());
    for (int i = 0; i < m_items.size(); ++i)
        all.append(i);
    setSelectedIndices(all);
}

void ImageListViewModel::selectNone()
{
    setSelectedIndices({});
}

void ImageListViewModel::toggleSelection(int index)
{
    if (index < 0 || index >= m_items.size())
        return;
    QList<int> selection = m_selectedIndices;
    if (selection.contains(index))
        selection.removeAll(index);
    else
        selection.append(index);
    setSelectedIndices(selection);
}

void ImageListViewModel::moveImage(int fromIndex, int toIndex)
{
    const int n = m_items.size();
    if (fromIndex < 0 || fromIndex >= n || toIndex < 0 || toIndex >= n || fromIndex == toIndex)
        return;
    m_items.move(fromIndex, toIndex);
    ++m_revision;
    // The current index follows its entry. Moving 1 to 4 closes the gap above a current row 3,
    // which becomes 2; moving 4 to 1 pushes a current row 2 to 3. Rows outside the moved range
    // stay.
    if (m_currentIndex == fromIndex)
        m_currentIndex = toIndex;
    else if (fromIndex < toIndex && m_currentIndex > fromIndex && m_currentIndex <= toIndex)
        --m_currentIndex;
    else if (toIndex < fromIndex && m_currentIndex >= toIndex && m_currentIndex < fromIndex)
        ++m_currentIndex;
    emit countChanged();
}

// Adds to the end and leaves the current index alone, in contrast to replaceItems. Entries already
// listed are not compared, so loading the same files twice lists them twice. Pictures without a
// cache file are decoded here, on the calling thread.
void ImageListViewModel::loadFileList(const QList<FileEntry>& entries)
{
    const int before = m_items.size();
    for (const FileEntry& entry : entries) {
        const QFileInfo info(entry.filePath);
        if (!info.exists())
            continue;
        m_items.append(fileEntryItem(entry, info, true));
        ++m_revision;
        emit imageAdded(m_items.size() - 1);
    }
    if (m_items.size() != before)
        emit countChanged();
}

// Scan, thumbnail decoding and replacement run one after another on the calling thread, which
// waits for all of it.
void ImageListViewModel::loadFromDirectory(const QString& folder)
{
    replaceFromFileEntries(scanDirectoryEntries(folder));
}
