#pragma once

#include "viewmodels/shared/BaseViewModel.h"

#include <QDateTime>
#include <QImage>
#include <QList>
#include <QString>

#include <atomic>

class QFileInfo;
class QThreadPool;

// One material of the list, a value.
struct ImageListItem
{
    QString id;            // UUID without braces, made when the entry is created
    QImage image;          // full picture only while no file holds it (no path yet, or changed
                           // by updateImage); ImageListViewModel::picture reads the others
    QImage thumbnail;      // 150x150 at most when made here, 200x200 at most from a scan
    QDateTime time;        // creation time, or the file's modification time once it has a file
    QString filePath;      // empty for placeholders and pictures without a file
    QString thumbnailPath; // the thumbnail cache file, empty until one is written or found
    bool modified = false; // updateImage replaced the picture
    bool selected = false; // mirrors membership in the selection
    bool loading = false;  // a placeholder whose file is still being written
};

// The recent materials of the run plus the files of the materials folders, in insertion
// order, with the current entry and a selection. GUI thread only, except the static scan and
// thumbnail cache functions, which touch no member and run on any thread.
class ImageListViewModel : public BaseViewModel
{
    Q_OBJECT
    Q_PROPERTY(int count READ count NOTIFY countChanged)
    Q_PROPERTY(int currentIndex READ currentIndex WRITE setCurrentIndex NOTIFY currentIndexChanged)
    Q_PROPERTY(QList<int> selectedIndices READ selectedIndices NOTIFY selectionChanged)

public:
    // One file found by a folder scan.
    struct FileEntry
    {
        QString filePath;      // cleaned canonical path
        QString thumbnailPath; // cache file holding its thumbnail, or empty
    };

    explicit ImageListViewModel(QObject* parent = nullptr);
    ~ImageListViewModel() override;

    int count() const { return m_items.size(); }
    int currentIndex() const { return m_currentIndex; }
    QList<int> selectedIndices() const { return m_selectedIndices; }
    // Grows with every change of the entries (not with selection or current-index changes).
    quint64 revision() const { return m_revision; }

    // Position of the entry with that id, -1 when there is none. Entries move when earlier
    // ones are removed; whoever keeps an entry across a wait keeps its id, not its row.
    int indexOfId(const QString& id) const;

    ImageListItem imageAt(int index) const;
    ImageListItem currentImage() const;
    // Copies of at most maxCount entries, newest first (file time read now, else entry time).
    QList<ImageListItem> recentMaterials(int maxCount) const;
    QList<FileEntry> fileList() const;

    static bool isVideoFile(const QString& path);
    // The entry's full picture: the one it holds, else its file read now (orientation applied);
    // null for a video or a file that cannot be read. With `bound`, a file is read straight at
    // that size at most.
    static QImage picture(const ImageListItem& item, const QSize& bound = {});

    // Replaces all entries by a scan result (files that still exist), newest current.
    void replaceFromFileEntries(const QList<FileEntry>& entries);
    // The entries of a scan result whose files still exist, as the list holds them. Any thread:
    // it stats every file, so a long list is made beside the scan, not on the GUI thread.
    static QList<ImageListItem> itemsFromFileEntries(const QList<FileEntry>& entries);
    // Replaces all entries by items made by itemsFromFileEntries, newest current.
    void replaceItems(QList<ImageListItem> items);
    // The folder scan: material files of the folders, oldest first. Any thread.
    static QList<FileEntry> scanDirectoryEntries(const QStringList& folders);
    static QList<FileEntry> scanDirectoryEntries(const QString& folder);
    // The same scan, decoding the missing thumbnails on `pool` (null: on the calling thread, which
    // also takes part when called from one of the pool's threads). A set `cancel` stops it at the
    // next file, before any further cache file is written; the result is then incomplete.
    static QList<FileEntry> scanDirectoryEntries(const QStringList& folders, QThreadPool* pool,
                                                 const std::atomic_bool* cancel);
    // An entry is a placeholder whose file is still being written.
    bool hasLoadingItems() const;

    // Full path of the thumbnail cache file of a material path. Pure, no file access.
    static QString thumbnailCacheFor(const QString& filePath);
    // Writes the thumbnail as the material's cache file (JPEG). Never leaves a partly written
    // file under the cache name; a failed write is silent.
    static void saveThumbnailCache(const QString& filePath, const QImage& thumbnail);

public slots:
    int addLoadingPlaceholder(const QImage& rawFrame);
    void finishLoadingItem(int index, const QImage& image, const QString& filePath = QString());
    void removeAt(int index);

    int addImage(const QImage& image);
    int addImage(const QImage& image, const QString& filePath);
    int insertImage(int index, const QImage& image);
    void updateImage(int index, const QImage& image);
    void updateFilePath(int index, const QString& filePath);
    void removeSelected();
    void clear();
    void setCurrentIndex(int index);
    void setSelectedIndices(const QList<int>& indices);
    void selectAll();
    void selectNone();
    void toggleSelection(int index);
    void moveImage(int fromIndex, int toIndex);
    void loadFileList(const QList<ImageListViewModel::FileEntry>& entries);
    void loadFromDirectory(const QString& folder);

signals:
    void countChanged();
    void currentIndexChanged();
    void selectionChanged();
    void imageAdded(int index);
    void imageRemoved(int index);
    void imageUpdated(int index);
    void imagesCleared();
    void imagesReloaded();

private:
    // A new entry with the picture's thumbnail; the picture itself is kept only when no file
    // will hold it.
    static ImageListItem newEntry(const QImage& image, bool keepPicture);
    static QImage makeThumbnail(const QImage& image);
    // An entry for a material file: its cache thumbnail when one exists, else (when asked) the
    // picture read at 200x200 at most.
    // `info` is the entry's file, already known to exist.
    static ImageListItem fileEntryItem(const FileEntry& entry, const QFileInfo& info, bool readUncachedPicture);
    // A picture file read with its orientation applied, straight at `bound` at most when given.
    static QImage readPicture(const QString& path, const QSize& bound);
    // A picture file read straight at the scan's thumbnail size, its orientation applied.
    static QImage readScanThumbnail(const QString& path);
    // The entry as callers get it: an entry that came from a folder scan holds only the name of
    // its cache file, whose picture is read here.
    static ImageListItem withThumbnail(ImageListItem item);
    int append(const ImageListItem& item);
    void writeThumbnailFor(ImageListItem& item);

    QList<ImageListItem> m_items;
    int m_currentIndex = -1;
    QList<int> m_selectedIndices;
    quint64 m_revision = 0;
};

Q_DECLARE_METATYPE(ImageListItem)
