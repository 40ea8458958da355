/*
 * Pins down what the shared image list does as its callers see it: entry states, index
 * bookkeeping, the exact order of signals, thumbnail sizes and the thumbnail files on disk. The
 * typical test builds its own list, brings it into a starting state, attaches a ListSignals
 * recorder, acts, and compares the recorded text with the full expected sequence. Because take()
 * empties the record, a comparison covers just the calls made since the one before, so adding a
 * call in the middle of a test changes the next expected list. The cache tests share the folder
 * that AppPaths names, which is why they remove files, or count them before and after, instead of
 * assuming an empty folder.
 */
#include "utils/AppPaths.h"
#include "utils/CheckedFileSave.h"
#include "viewmodels/shared/ImageListViewModel.h"

#include "RzSmallDisk.h"
#include "RzTestEnv.h"
#include "RzWait.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImageReader>
#include <QTemporaryDir>
#include <QThread>
#include <QtTest/QtTest>

#include <atomic>

namespace {

// Every signal of the list, in the order it came, as text: "imageAdded(0)", "countChanged".
class ListSignals : public QObject
{
public:
    // Signals sent before this constructor runs are not recorded, so tests do their set-up first.
    // Passing this as the context object ends the connections when the recorder is destroyed; the
    // tests declare it after the list, so it goes first.
    explicit ListSignals(ImageListViewModel* list)
    {
        // The inner lambda keeps the pointer, not a copy of the text. That is enough because the
        // names passed below are string literals, which live as long as the program.
        auto plain = [this](const char* name) { return [this, name] { log << QString::fromLatin1(name); }; };
        auto indexed = [this](const char* name) {
            return [this, name](int i) { log << QStringLiteral("%1(%2)").arg(QLatin1String(name)).arg(i); };
        };
        connect(list, &ImageListViewModel::countChanged, this, plain("countChanged"));
        connect(list, &ImageListViewModel::currentIndexChanged, this, plain("currentIndexChanged"));
        connect(list, &ImageListViewModel::selectionChanged, this, plain("selectionChanged"));
        connect(list, &ImageListViewModel::imagesCleared, this, plain("imagesCleared"));
        connect(list, &ImageListViewModel::imagesReloaded, this, plain("imagesReloaded"));
        connect(list, &ImageListViewModel::imageAdded, this, indexed("imageAdded"));
        connect(list, &ImageListViewModel::imageRemoved, this, indexed("imageRemoved"));
        connect(list, &ImageListViewModel::imageUpdated, this, indexed("imageUpdated"));
    }
    // Hands out the record and empties it, so the next call returns just what came later. An empty
    // result therefore proves that nothing was sent in between.
    QStringList take()
    {
        const QStringList out = log;
        log.clear();
        return out;
    }
    QStringList log;
};

// The fill is needed: a QImage made from a size has undefined pixels until something is drawn into
// it.
QImage picture(int width, int height, QColor color = Qt::darkCyan)
{
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(color);
    return image;
}

// A list of `n` finished entries without files (no signals recorded yet).
void fill(ImageListViewModel& list, int n)
{
    for (int i = 0; i < n; ++i)
        list.addImage(picture(8, 8));
}

// The flush matters. QFile buffers the byte, and if it reached the disk when the file closes, that
// write would set the modification time to now and undo setFileTime. The content is no picture, so
// a thumbnail in these tests must come from the image passed in.
bool writeFileWithTime(const QString& path, const QDateTime& time)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write("x") != 1 || !file.flush())
        return false;
    return file.setFileTime(time, QFileDevice::FileModificationTime);
}

} // namespace

// Qt Test runs the private slots in the order they are declared. A slot whose name ends in _data
// is not a test: it fills the table of rows for the slot of the same name, which then runs once
// per row.
class TestImageListViewModel : public QObject
{
    Q_OBJECT

private slots:
    void placeholdersAppendAndBecomeCurrent();
    void thumbnailsFit150();
    void finishingAPlaceholder();
    void entriesWithAFileHoldOnlyTheirThumbnail_data();
    void entriesWithAFileHoldOnlyTheirThumbnail();
    void finishingByIdAfterAnEarlierRemoval();
    void outOfRangeIndexesChangeNothing();
    void removeAtKeepsCurrentAndSelection_data();
    void removeAtKeepsCurrentAndSelection();
    void selectionRules();
    void removeSelectedRemovesEachIndexOnceFromTheTop();
    void insertAndMoveShiftTheCurrentEntry();
    void clearAndRevision();
    void recentMaterialsNewestFirst();
    void isVideoFile_data();
    void isVideoFile();
    void cacheFileIsMd5OfTheUtf8Path();
    void cacheWritersNeverLeaveAHalfWrittenFile();
    void fullDiskLeavesNoCacheFile_data();
    void fullDiskLeavesNoCacheFile();
    void loadFileListReadsCachedOrSmallThumbnails();
};

// A new placeholder goes to the end, and its index is the return value. It becomes current even if
// another entry was current before, which is why both additions report currentIndexChanged.
void TestImageListViewModel::placeholdersAppendAndBecomeCurrent()
{
    ImageListViewModel list;
    QCOMPARE(list.count(), 0);
    QCOMPARE(list.currentIndex(), -1);
    QVERIFY(list.selectedIndices().isEmpty());
    ListSignals signals_(&list);

    const quint64 before = list.revision();
    QCOMPARE(list.addLoadingPlaceholder(picture(640, 480)), 0);
    QCOMPARE(signals_.take(), (QStringList{"imageAdded(0)", "countChanged", "currentIndexChanged"}));
    // A null preview is accepted: the entry is made and announced like the first, just with a null
    // thumbnail.
    QCOMPARE(list.addLoadingPlaceholder(QImage()), 1);
    QCOMPARE(signals_.take(), (QStringList{"imageAdded(1)", "countChanged", "currentIndexChanged"}));
    QCOMPARE(list.currentIndex(), 1);
    QVERIFY(list.revision() > before);

    const ImageListItem first = list.imageAt(0);
    QVERIFY(first.loading);
    // A UUID as text has 32 hex digits and 4 hyphens, 36 characters; with braces it would be 38.
    QCOMPARE(first.id.size(), 36);
    QVERIFY(!first.id.startsWith(QLatin1Char('{')));
    QVERIFY(first.id != list.imageAt(1).id);
    // A placeholder holds its thumbnail only: the finished entry brings the picture or a file.
    QVERIFY(first.image.isNull());
    // 640 x 480 in a box of 150 gives 150 wide and 480 * 150 / 640 = 112 high, the half pixel
    // being cut off.
    QCOMPARE(first.thumbnail.size(), QSize(640, 480).scaled(150, 150, Qt::KeepAspectRatio));
    QVERIFY(first.filePath.isEmpty());
    QVERIFY(first.time.isValid());
    QVERIFY(list.imageAt(1).thumbnail.isNull());
}

void TestImageListViewModel::thumbnailsFit150()
{
    ImageListViewModel list;
    list.addImage(picture(3840, 2160));
    list.addImage(picture(30, 60)); // smaller pictures are enlarged
    // The longer side becomes 150: 2160 * 150 / 3840 = 84.375, cut to 84. The small picture grows
    // by 2.5, from 30 x 60 to 75 x 150.
    QCOMPARE(list.imageAt(0).thumbnail.size(), QSize(150, 84));
    QCOMPARE(list.imageAt(1).thumbnail.size(), QSize(75, 150));
    // The entry has no file, so the list has to keep the full picture itself.
    QCOMPARE(list.imageAt(0).image.size(), QSize(3840, 2160));
}

void TestImageListViewModel::finishingAPlaceholder()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("photo.jpg"));
    // Three days back, so the file's time cannot be confused with the moment the entry was made.
    const QDateTime fileTime = QDateTime::currentDateTime().addDays(-3);
    QVERIFY(writeFileWithTime(path, fileTime));

    ImageListViewModel list;
    list.addLoadingPlaceholder(picture(400, 200));
    const int withoutFile = list.addLoadingPlaceholder(picture(400, 200));
    // Kept for the second half of the test, where this time has to survive finishing.
    const QDateTime created = list.imageAt(withoutFile).time;
    ListSignals signals_(&list);

    // With a file: new picture and thumbnail, the file's time, a cache file written.
    list.finishLoadingItem(0, picture(100, 300, Qt::red), path);
    // Finishing changes an entry in place, so neither the count nor the current index is reported.
    QCOMPARE(signals_.take(), QStringList{"imageUpdated(0)"});
    ImageListItem done = list.imageAt(0);
    QVERIFY(!done.loading);
    QCOMPARE(done.filePath, path);
    // Compared in whole seconds, since a file system may store times less finely than QDateTime
    // does.
    QCOMPARE(done.time.toSecsSinceEpoch(), fileTime.toSecsSinceEpoch());
    // 100 x 300 is halved to 50 x 150. The placeholder's 400 x 200 would have given 150 x 75, so
    // this size shows that the thumbnail was made anew.
    QCOMPARE(done.thumbnail.size(), QSize(50, 150));
    QCOMPARE(done.thumbnailPath, ImageListViewModel::thumbnailCacheFor(path));
    QImageReader cached(done.thumbnailPath);
    QCOMPARE(cached.format(), QByteArray("jpeg"));
    QCOMPARE(cached.size(), QSize(50, 150));

    // Without a path: the creation time stays and nothing is written; a null image keeps the
    // placeholder's thumbnail.
    const int cacheFilesBefore = QDir(AppPaths::thumbnailCachePath()).entryList(QDir::Files).size();
    list.finishLoadingItem(withoutFile, QImage());
    done = list.imageAt(withoutFile);
    QVERIFY(!done.loading);
    QCOMPARE(done.time, created);
    QVERIFY(done.thumbnailPath.isEmpty());
    QCOMPARE(done.thumbnail.size(), QSize(150, 75));
    // The number of files is compared because an entry without a path has no cache file name to
    // look for.
    QCOMPARE(QDir(AppPaths::thumbnailCachePath()).entryList(QDir::Files).size(), cacheFilesBefore);
}

// A photo, scan or recording finished during the run keeps no full picture once a file holds it
// (a lesson of 4K photos would hold gigabytes): the picture is read from the file when asked for.
// Entries whose picture no file holds keep it.
void TestImageListViewModel::entriesWithAFileHoldOnlyTheirThumbnail_data()
{
    // withFile tells whether the list may let go of the full picture, not whether the entry has a
    // path: the last row has a path and still expects false.
    QTest::addColumn<QString>("how");
    QTest::addColumn<bool>("withFile");
    QTest::newRow("placeholder finished with a file") << "finish" << true;
    QTest::newRow("added with a file") << "add" << true;
    QTest::newRow("given a file later") << "path" << true;
    QTest::newRow("placeholder finished without a file") << "finish" << false;
    QTest::newRow("added without a file") << "add" << false;
    // updateImage() changes the picture before the path is set, so the list does not take the file
    // as holding it. Dropping the image here would lose an unsaved change.
    QTest::newRow("changed, then given a file") << "changed" << false;
}

void TestImageListViewModel::entriesWithAFileHoldOnlyTheirThumbnail()
{
    QFETCH(QString, how);
    QFETCH(bool, withFile);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("photo.png"));
    // Red, while the placeholder and the first picture of the last row are dark cyan, so one pixel
    // tells which picture a thumbnail was made from.
    const QImage photo = picture(1600, 900, Qt::red);
    QVERIFY(photo.save(path));
    // The path the entry must end up with. The "changed" row needs it too, although its withFile
    // is false.
    const QString filePath = withFile || how == "changed" ? path : QString();

    ImageListViewModel list;
    if (how == "finish") {
        // The inner call returns index 0 and the outer one finishes that same entry.
        list.finishLoadingItem(list.addLoadingPlaceholder(picture(1600, 900)), photo, filePath);
    } else if (how == "add") {
        list.addImage(photo, filePath);
    } else if (how == "path") {
        // Without a path the list has to hold the photo at first; updateFilePath() is the step
        // that lets it go.
        list.addImage(photo);
        list.updateFilePath(0, path);
    } else {
        list.addImage(picture(1600, 900));
        list.updateImage(0, photo);
        list.updateFilePath(0, path);
    }

    const ImageListItem item = list.imageAt(0);
    QCOMPARE(item.filePath, filePath);
    QCOMPARE(item.thumbnail.size(), QSize(150, 84));
    QCOMPARE(item.thumbnail.pixel(75, 42), QColor(Qt::red).rgb());
    QCOMPARE(item.image.isNull(), withFile);
    // The static picture() of the class, not the helper above. It must give the full size in all
    // six rows, whether the image is in the entry or has to come from the file.
    const QImage full = ImageListViewModel::picture(item);
    QCOMPARE(full.size(), QSize(1600, 900));
    QCOMPARE(full.pixel(800, 450), QColor(Qt::red).rgb());
    // The copies handed out by recentMaterials() follow the same rule as those from imageAt().
    QCOMPARE(list.recentMaterials(1).value(0).image.isNull(), withFile);
}

// Indexes shift when an earlier entry goes, so work that ends later has to remember the id and ask
// for the index at that moment. Here the second placeholder moves from 1 to 0 before it is
// finished; the old index 1 would be out of range.
void TestImageListViewModel::finishingByIdAfterAnEarlierRemoval()
{
    ImageListViewModel list;
    list.addLoadingPlaceholder(picture(8, 8));
    const int second = list.addLoadingPlaceholder(picture(8, 8));
    const QString secondId = list.imageAt(second).id;
    QCOMPARE(list.indexOfId(secondId), 1);

    list.removeAt(0); // the first save failed
    QCOMPARE(list.indexOfId(secondId), 0);
    list.finishLoadingItem(list.indexOfId(secondId), picture(8, 8));
    QCOMPARE(list.count(), 1);
    QVERIFY(!list.imageAt(0).loading);
    QCOMPARE(list.imageAt(0).id, secondId);

    // Unknown and empty ids give -1. finishLoadingItem() ignores that index, as the next test
    // shows, so the result may be passed straight on.
    QCOMPARE(list.indexOfId(QStringLiteral("no-such-id")), -1);
    QCOMPARE(list.indexOfId(QString()), -1);
}

void TestImageListViewModel::outOfRangeIndexesChangeNothing()
{
    ImageListViewModel list;
    fill(list, 3);
    const quint64 revision = list.revision();
    ListSignals signals_(&list);
    // With three entries the valid indexes are 0 to 2: -1 lies just below, 3 is the first past the
    // end and 5 is further out.
    for (int index : {-1, 3, 5}) {
        list.finishLoadingItem(index, picture(8, 8), QStringLiteral("/x.jpg"));
        list.removeAt(index);
        list.updateImage(index, picture(8, 8));
        list.updateFilePath(index, QStringLiteral("/x.jpg"));
        list.toggleSelection(index);
        // The target 0 is valid, so it is the source index alone that makes the list refuse the
        // move.
        list.moveImage(index, 0);
        // Reading out of range gives a blank entry, which a caller can tell by its empty id.
        QVERIFY(list.imageAt(index).id.isEmpty());
        QVERIFY(!list.imageAt(index).time.isValid());
    }
    QVERIFY(signals_.take().isEmpty());
    QCOMPARE(list.count(), 3);
    // The revision stands for changes to entries, so a call that was ignored must not raise it.
    QCOMPARE(list.revision(), revision);
}

void TestImageListViewModel::removeAtKeepsCurrentAndSelection_data()
{
    QTest::addColumn<int>("current");
    QTest::addColumn<QList<int>>("selection");
    QTest::addColumn<int>("removed");
    QTest::addColumn<int>("expectedCurrent");
    QTest::addColumn<QList<int>>("expectedSelection");
    QTest::addColumn<QStringList>("expectedSignals");

    // The %1 is filled with the removed index in the test body, so rows can share one list of
    // names.
    const QStringList withCurrent{"currentIndexChanged", "imageRemoved(%1)", "countChanged", "selectionChanged"};
    const QStringList withoutCurrent{"imageRemoved(%1)", "countChanged", "selectionChanged"};
    // Entry 2 of 0 to 2 goes and 0 to 1 remain, so the current index falls back to the new last
    // entry, 1.
    QTest::newRow("current last entry removed") << 2 << QList<int>{} << 2 << 1 << QList<int>{} << withCurrent;
    // The number stays 1 but now names the entry that used to be 2. currentIndexChanged is
    // therefore sent although the value is the same, and a view must not skip it on comparing
    // numbers.
    QTest::newRow("current middle entry removed stays") << 1 << QList<int>{} << 1 << 1 << QList<int>{} << withCurrent;
    // The same entry stays current; its index drops from 2 to 1. Note that selectionChanged comes
    // even though nothing is selected.
    QTest::newRow("entry below the current") << 2 << QList<int>{} << 0 << 1 << QList<int>{} << withCurrent;
    QTest::newRow("entry above the current") << 0 << QList<int>{} << 2 << 0 << QList<int>{} << withoutCurrent;
    // Index 1 leaves the selection and index 2 becomes 1, which gives {0, 1}.
    QTest::newRow("selection shifts down") << 0 << QList<int>{0, 1, 2} << 1 << 0 << QList<int>{0, 1} << withoutCurrent;
    // Index 2 becomes 1 and 0 stays, giving {1, 0}: the order of selecting is kept, not sorted.
    QTest::newRow("selection order kept") << 0 << QList<int>{2, 0} << 1 << 0 << QList<int>{1, 0} << withoutCurrent;
}

void TestImageListViewModel::removeAtKeepsCurrentAndSelection()
{
    QFETCH(int, current);
    QFETCH(QList<int>, selection);
    QFETCH(int, removed);
    QFETCH(int, expectedCurrent);
    QFETCH(QList<int>, expectedSelection);
    QFETCH(QStringList, expectedSignals);

    ImageListViewModel list;
    fill(list, 3);
    // The starting state is set before the recorder is attached, so its signals do not mix with
    // those of removeAt().
    list.setCurrentIndex(current);
    list.setSelectedIndices(selection);
    ListSignals signals_(&list);
    list.removeAt(removed);
    QCOMPARE(list.count(), 2);
    QCOMPARE(list.currentIndex(), expectedCurrent);
    QCOMPARE(list.selectedIndices(), expectedSelection);
    // Taken by reference so that the list itself changes. Names without a %1 come back from arg()
    // as they were.
    for (QString& name : expectedSignals)
        name = name.arg(removed);
    QCOMPARE(signals_.take(), expectedSignals);
}

void TestImageListViewModel::selectionRules()
{
    ImageListViewModel list;
    fill(list, 3);
    ListSignals signals_(&list);

    // Indexes outside 0 to 2 are dropped without failing the call, so {2, -1, 7} becomes {2}.
    list.setSelectedIndices({2, -1, 7});
    QCOMPARE(list.selectedIndices(), QList<int>{2});
    QVERIFY(list.imageAt(2).selected && !list.imageAt(0).selected);
    // The selection is {2} already, so this call sends nothing: the one recorded signal belongs to
    // the call before.
    list.setSelectedIndices({2});
    QCOMPARE(signals_.take(), QStringList{"selectionChanged"});

    list.toggleSelection(0);
    // Toggling an unselected entry appends it, so the order shows which was selected first.
    QCOMPARE(list.selectedIndices(), (QList<int>{2, 0}));
    list.toggleSelection(2);
    QCOMPARE(list.selectedIndices(), QList<int>{0});
    QVERIFY(!list.imageAt(2).selected && list.imageAt(0).selected);
    list.selectAll();
    QCOMPARE(list.selectedIndices(), (QList<int>{0, 1, 2}));
    list.selectNone();
    QVERIFY(list.selectedIndices().isEmpty());
    QVERIFY(!list.imageAt(0).selected);
    // Two toggles, selectAll() and selectNone() each changed the selection and sent one signal.
    QCOMPARE(signals_.take().size(), 4);
}

void TestImageListViewModel::removeSelectedRemovesEachIndexOnceFromTheTop()
{
    ImageListViewModel list;
    fill(list, 5);
    const QString keptA = list.imageAt(1).id;
    const QString keptB = list.imageAt(3).id;
    list.setCurrentIndex(4);
    // Index 4 is named twice on purpose. Removing it twice would ask for an entry that is no
    // longer there.
    list.setSelectedIndices({0, 4, 2, 4});
    ListSignals signals_(&list);
    // Removal has to run from the highest index down: taking 0 out first would turn 2 and 4 into
    // the indexes of other entries.
    list.removeSelected();
    QCOMPARE(list.count(), 2);
    QCOMPARE(list.imageAt(0).id, keptA);
    QCOMPARE(list.imageAt(1).id, keptB);
    // The current entry 4 was itself removed, so the last of the two left, index 1, takes over.
    QCOMPARE(list.currentIndex(), 1);
    QVERIFY(list.selectedIndices().isEmpty());
    // The removals come one by one, the summary signals once at the end. This differs from
    // removeAt(), where currentIndexChanged comes before imageRemoved.
    QCOMPARE(signals_.take(), (QStringList{"imageRemoved(4)", "imageRemoved(2)", "imageRemoved(0)",
                                           "currentIndexChanged", "countChanged", "selectionChanged"}));
    list.removeSelected(); // nothing selected
    QVERIFY(signals_.take().isEmpty());
}

void TestImageListViewModel::insertAndMoveShiftTheCurrentEntry()
{
    ImageListViewModel list;
    fill(list, 3);
    list.setCurrentIndex(1);
    list.setSelectedIndices({0, 2});
    const QString currentId = list.currentImage().id;
    ListSignals signals_(&list);

    // Inserting at 1 pushes the current entry from 1 to 2 and the selected 2 to 3; the new entry
    // does not become current.
    QCOMPARE(list.insertImage(1, picture(8, 8)), 1);
    // There are four entries by now, so 99 is cut to 4, the end of the list.
    QCOMPARE(list.insertImage(99, picture(8, 8)), 4);
    // The current index and the selection have shifted without signals of their own, so whoever
    // stores these numbers has to read them again on imageAdded or countChanged.
    QCOMPARE(signals_.take(), (QStringList{"imageAdded(1)", "countChanged", "imageAdded(4)", "countChanged"}));
    QCOMPARE(list.currentIndex(), 2);
    QCOMPARE(list.currentImage().id, currentId);
    QCOMPARE(list.selectedIndices(), (QList<int>{0, 3}));

    // The current entry follows a move of itself and of entries across it.
    list.moveImage(2, 0);
    QCOMPARE(list.currentImage().id, currentId);
    // The current entry is at 0 after the first move; an entry placed before it pushes it to 1.
    list.moveImage(4, 0);
    QCOMPARE(list.currentImage().id, currentId);
    // The reverse case: the entry before the current one goes to the end, and the current one
    // slides back from 1 to 0.
    list.moveImage(0, 4);
    QCOMPARE(list.currentImage().id, currentId);
    // A move is reported by countChanged alone, although the count stays the same. A view that
    // ignored equal counts would miss it.
    QCOMPARE(signals_.take(), (QStringList{"countChanged", "countChanged", "countChanged"}));
}

void TestImageListViewModel::clearAndRevision()
{
    ImageListViewModel list;
    ListSignals signals_(&list);
    // Clearing an empty list is silent.
    list.clear();
    QVERIFY(signals_.take().isEmpty());

    fill(list, 2);
    quint64 revision = list.revision();
    list.setCurrentIndex(0);
    list.setSelectedIndices({1});
    QCOMPARE(list.revision(), revision); // selection and current entry are not entry changes
    // Changing the picture marks the entry as modified and raises the revision, unlike the two
    // calls above.
    list.updateImage(0, picture(9, 9));
    QVERIFY(list.imageAt(0).modified);
    QVERIFY(list.revision() > revision);
    revision = list.revision();
    // Throws away the signals of the set-up, so the last comparison sees those of clear() alone.
    signals_.take();

    list.clear();
    QVERIFY(list.revision() > revision);
    QCOMPARE(list.count(), 0);
    QCOMPARE(list.currentIndex(), -1);
    QVERIFY(list.selectedIndices().isEmpty());
    QCOMPARE(signals_.take(), (QStringList{"imagesCleared", "countChanged", "currentIndexChanged", "selectionChanged"}));
}

void TestImageListViewModel::recentMaterialsNewestFirst()
{
    QTemporaryDir dir;
    // Ten days back, so that days 0 to 9 all lie before now.
    const QDateTime base = QDateTime::currentDateTime().addDays(-10);
    ImageListViewModel list;
    QVERIFY(list.recentMaterials(6).isEmpty());

    // Ten files, one day apart, added oldest first but in a shuffled order of names.
    const QList<int> days{3, 0, 7, 1, 9, 4, 8, 2, 6, 5};
    for (int day : days) {
        const QString path = dir.filePath(QStringLiteral("m%1.png").arg(day));
        QVERIFY(writeFileWithTime(path, base.addDays(day)));
        list.addImage(picture(8, 8), path);
    }
    // A limit of 0 gives an empty result, not the whole list.
    QVERIFY(list.recentMaterials(0).isEmpty());
    QStringList names;
    for (const ImageListItem& item : list.recentMaterials(6))
        names << QFileInfo(item.filePath).fileName();
    QCOMPARE(names, (QStringList{"m9.png", "m8.png", "m7.png", "m6.png", "m5.png", "m4.png"}));

    // The file's current time counts, not the time stored when the entry was made.
    {
        QFile touched(dir.filePath("m0.png"));
        QVERIFY(touched.open(QIODevice::Append));
        // One minute later than m9, so m0 must move to the front. Nothing is written while the
        // file is open, so closing it leaves the time as set; the block ends before the list looks
        // at the file.
        QVERIFY(touched.setFileTime(base.addDays(9).addSecs(60), QFileDevice::FileModificationTime));
    }
    QCOMPARE(QFileInfo(list.recentMaterials(1).at(0).filePath).fileName(), QStringLiteral("m0.png"));

    // Equal times: the greater path first. A vanished file falls back to the stored time;
    // a placeholder counts from the moment it was added.
    QVERIFY(writeFileWithTime(dir.filePath("a.png"), base.addDays(20)));
    // Day 20 is ten days ahead of now, so both files sort before the placeholder, whose time is
    // the present.
    QVERIFY(writeFileWithTime(dir.filePath("b.png"), base.addDays(20)));
    list.addImage(picture(8, 8), dir.filePath("a.png"));
    list.addImage(picture(8, 8), dir.filePath("b.png"));
    const int placeholder = list.addLoadingPlaceholder(picture(8, 8));
    QVERIFY(QFile::remove(dir.filePath("m9.png")));
    // A limit above the count gives all entries, the placeholder included.
    const QList<ImageListItem> recent = list.recentMaterials(100);
    QCOMPARE(recent.size(), list.count());
    QCOMPARE(QFileInfo(recent.at(0).filePath).fileName(), QStringLiteral("b.png"));
    QCOMPARE(QFileInfo(recent.at(1).filePath).fileName(), QStringLiteral("a.png"));
    // Compared by id, since a placeholder has no path.
    QCOMPARE(recent.at(2).id, list.imageAt(placeholder).id);
    // m9's entry keeps the time it was made with (now), so it sorts right after the placeholder.
    QCOMPARE(QFileInfo(recent.at(3).filePath).fileName(), QStringLiteral("m9.png"));
}

void TestImageListViewModel::isVideoFile_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<bool>("video");
    // None of these paths needs to exist: the answer comes from the name, and the case of the
    // suffix does not count.
    QTest::newRow("capitals") << "/a/clip.MOV" << true;
    QTest::newRow("mp4") << "rec.mp4" << true;
    QTest::newRow("wmv") << "/x/y.wmv" << true;
    QTest::newRow("pdf") << "/a/note.pdf" << false;
    QTest::newRow("last suffix only") << "/a/archive.mp4.txt" << false;
    // Without a dot the name mp4 is no suffix.
    QTest::newRow("no suffix") << "/a/mp4" << false;
    // Dots in folder names must not count, so the suffix has to be taken from the last part of the
    // path.
    QTest::newRow("dot in folder") << "/a/b.mp4/file" << false;
}

void TestImageListViewModel::isVideoFile()
{
    QFETCH(QString, path);
    QFETCH(bool, video);
    QCOMPARE(ImageListViewModel::isVideoFile(path), video);
}

void TestImageListViewModel::cacheFileIsMd5OfTheUtf8Path()
{
    // The fixed hash guards the key. With another hash or another text encoding, cache files that
    // exist already would no longer be found.
    QCOMPARE(ImageListViewModel::thumbnailCacheFor(QStringLiteral("/tmp/照片 1.jpg")),
             QDir::cleanPath(AppPaths::thumbnailCachePath()) + QStringLiteral("/4f3399fdc4230f6c1003a19b9b1c05a6.jpg"));
    // Two spellings of one file are two keys.
    QVERIFY(ImageListViewModel::thumbnailCacheFor(QStringLiteral("/tmp/a.jpg"))
            != ImageListViewModel::thumbnailCacheFor(QStringLiteral("/tmp//a.jpg")));

    // Nothing is written for a null thumbnail or an empty path.
    ImageListViewModel::saveThumbnailCache(QStringLiteral("/tmp/none.jpg"), QImage());
    QVERIFY(!QFileInfo::exists(ImageListViewModel::thumbnailCacheFor(QStringLiteral("/tmp/none.jpg"))));
    ImageListViewModel::saveThumbnailCache(QString(), picture(8, 8));
    QVERIFY(!QFileInfo::exists(ImageListViewModel::thumbnailCacheFor(QString())));

    // The folder is made on demand.
    QDir(AppPaths::thumbnailCachePath()).removeRecursively();
    ImageListViewModel::saveThumbnailCache(QStringLiteral("/tmp/made.jpg"), picture(20, 10));
    // The thumbnail is stored at the size it is given, 20 x 10; fitting it into a box is up to the
    // caller.
    QCOMPARE(QImage(ImageListViewModel::thumbnailCacheFor(QStringLiteral("/tmp/made.jpg"))).size(), QSize(20, 10));
}

// Two threads save different thumbnails for one path while a third keeps reading the file. A
// reader may find no file, or a whole one from either writer, but not one that is empty or cut
// short.
void TestImageListViewModel::cacheWritersNeverLeaveAHalfWrittenFile()
{
    const QString material = QStringLiteral("/tmp/shared material.jpg");
    const QString cacheFile = ImageListViewModel::thumbnailCacheFor(material);
    QFile::remove(cacheFile);
    const QImage red = picture(200, 120, Qt::red);
    const QImage blue = picture(200, 120, Qt::blue);

    std::atomic<bool> stop{false};
    std::atomic<int> badReads{0};
    QThread* reader = QThread::create([&] {
        while (!stop.load()) {
            QFile file(cacheFile);
            // Until the first save is done there is no file, and that is not a bad read.
            if (!file.open(QIODevice::ReadOnly))
                continue;
            const QImage image = QImage::fromData(file.readAll(), "JPEG");
            // Bytes that cannot be decoded give a null image, whose size is not 200 x 120, so they
            // are counted here too.
            if (image.size() != QSize(200, 120))
                badReads.fetch_add(1);
        }
    });
    auto writer = [&](const QImage& image) {
        // The image is captured by value so that the thread has its own handle to it. The path may
        // be captured by reference because it outlives the wait below.
        return QThread::create([&material, image] {
            for (int i = 0; i < 40; ++i)
                ImageListViewModel::saveThumbnailCache(material, image);
        });
    };
    QThread* first = writer(red);
    QThread* second = writer(blue);
    // Started first, so it is already polling when the first files appear.
    reader->start();
    first->start();
    second->start();
    QVERIFY(first->wait(rztest::kWaitMs * 4));
    QVERIFY(second->wait(rztest::kWaitMs * 4));
    // Set after both writers are done, so the reader watches all 80 saves.
    stop = true;
    QVERIFY(reader->wait(rztest::kWaitMs));
    // The caller owns threads made by QThread::create(). Deleting one that still runs would end
    // the program, so this has to come after the waits.
    delete first;
    delete second;
    delete reader;

    QCOMPARE(badReads.load(), 0);
    const QImage last(cacheFile, "JPEG");
    QCOMPARE(last.size(), QSize(200, 120));
    const QColor centre = last.pixelColor(100, 60);
    // JPEG is lossy, so the colour is tested against a limit. Either writer may have been the
    // last.
    QVERIFY(centre.red() > 200 || centre.blue() > 200);
    // No temporary files are left beside it.
    QCOMPARE(QDir(AppPaths::thumbnailCachePath())
                 .entryList({QFileInfo(cacheFile).fileName() + QLatin1Char('*')}, QDir::Files | QDir::Hidden),
             QStringList{QFileInfo(cacheFile).fileName()});
}

// A thumbnail that finds no room is not cached at all (no empty or cut file a later read
// would take for the picture), and a thumbnail cached before stays whole.
void TestImageListViewModel::fullDiskLeavesNoCacheFile_data()
{
    // Two ways to run out of room: a real small file system, and a write function that fails in
    // place of the normal one, for machines where the first cannot be mounted.
    QTest::addColumn<bool>("tmpfs");
    QTest::newRow("small disk") << true;
    QTest::newRow("write seam") << false;
}

void TestImageListViewModel::fullDiskLeavesNoCacheFile()
{
    QFETCH(bool, tmpfs);
    const QString folder = AppPaths::thumbnailCachePath();
    // Starts from nothing, so the count of files at the end is exact.
    QDir(folder).removeRecursively();
    std::unique_ptr<rztest::SmallDisk> disk;
    if (tmpfs) {
        disk = std::make_unique<rztest::SmallDisk>(folder, 256 * 1024);
        // Skips this row alone; the other one still runs.
        if (!disk->mounted())
            QSKIP(qPrintable(disk->why()));
    }
    // Noise, so the thumbnails do not compress to almost nothing.
    QImage noise(150, 150, QImage::Format_RGB32);
    // A fixed seed gives the same noise in each run. The unsigned arithmetic wraps at 32 bits, and
    // the shift by 8 leaves 24 bits, one byte per colour.
    quint32 seed = 3;
    for (int y = 0; y < noise.height(); ++y)
        for (int x = 0; x < noise.width(); ++x)
            noise.setPixel(x, y, (seed = seed * 1664525u + 1013904223u) >> 8);
    const QString older = QStringLiteral("/tmp/older.jpg");
    ImageListViewModel::saveThumbnailCache(older, noise);
    // Read back from the file, because JPEG changes the pixels: comparing with the noise itself
    // would fail even for an untouched file.
    const QImage olderThumbnail(ImageListViewModel::thumbnailCacheFor(older));
    QVERIFY(!olderThumbnail.isNull());

    // From here on saves must fail. The older thumbnail had to be written before this.
    if (tmpfs)
        QVERIFY(disk->fillLeaving(0));
    else
        CheckedFileSave::setWriteFunctionForTesting(&rztest::diskFullWrite);
    // Expects one warning and keeps it out of the output; the test fails if it does not come.
    // There are two failing saves, so it is set twice.
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression("^Could not write the thumbnail cache .* No space left on device$"));
    ImageListViewModel::saveThumbnailCache(QStringLiteral("/tmp/newer.jpg"), noise);
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression("^Could not write the thumbnail cache .* No space left on device$"));
    // Upside down, so that a save that got through would show in the comparison below.
    ImageListViewModel::saveThumbnailCache(older, noise.mirrored());
    // The write function outlives this test. It is reset before the checks, since a failed check
    // returns at once and would leave the failing function in place for the tests that follow.
    CheckedFileSave::setWriteFunctionForTesting(nullptr);

    QVERIFY(!QFileInfo::exists(ImageListViewModel::thumbnailCacheFor(QStringLiteral("/tmp/newer.jpg"))));
    QCOMPARE(QImage(ImageListViewModel::thumbnailCacheFor(older)), olderThumbnail);
    // Hidden files are listed too, so a leftover temporary file would be counted whatever its
    // name.
    QStringList left = QDir(folder).entryList(QDir::Files | QDir::Hidden);
    left.removeAll("filler");
    QCOMPARE(left.size(), 1);
}

void TestImageListViewModel::loadFileListReadsCachedOrSmallThumbnails()
{
    QTemporaryDir dir;
    // The cache key is made from the exact text of the path, so the file must be saved and loaded
    // under one spelling.
    const QString cachedPath = QFileInfo(dir.filePath("cached.png")).absoluteFilePath();
    const QString plainPath = QFileInfo(dir.filePath("plain.png")).absoluteFilePath();
    QVERIFY(picture(800, 400).save(cachedPath));
    QVERIFY(picture(400, 800).save(plainPath));
    // 30 x 15 is a size that scaling the 800 x 400 picture into a box would not give, so it proves
    // that the cache file was used.
    ImageListViewModel::saveThumbnailCache(cachedPath, picture(30, 15));

    ImageListViewModel list;
    fill(list, 1);
    ListSignals signals_(&list);
    // The file that does not exist is skipped, so the two others get indexes 1 and 2 behind the
    // entry already there.
    list.loadFileList({{cachedPath, QString()}, {dir.filePath("gone.png"), QString()}, {plainPath, QString()}});
    QCOMPARE(list.count(), 3);
    // One countChanged covers the whole load, and the current entry is left alone.
    QCOMPARE(signals_.take(), (QStringList{"imageAdded(1)", "imageAdded(2)", "countChanged"}));
    QCOMPARE(list.imageAt(1).thumbnail.size(), QSize(30, 15));
    QCOMPARE(list.imageAt(1).thumbnailPath, ImageListViewModel::thumbnailCacheFor(cachedPath));
    // Read from the file into a box of 200, so 400 x 800 becomes 100 x 200; addImage() uses 150.
    // No cache file is made on this way, as the empty path below shows.
    QCOMPARE(list.imageAt(2).thumbnail.size(), QSize(100, 200));
    QVERIFY(list.imageAt(2).thumbnailPath.isEmpty());
    QVERIFY(list.imageAt(2).image.isNull());

    // The entry made by fill() has no file and is left out, hence two of three.
    const QList<ImageListViewModel::FileEntry> files = list.fileList();
    QCOMPARE(files.size(), 2);
    QCOMPARE(files.at(0).filePath, cachedPath);
}

// The moc include has to follow the class, because a Q_OBJECT class defined in a .cpp file has its
// generated code compiled into that same file.
RZ_TEST_GUI_MAIN(TestImageListViewModel)
#include "tst_ImageListViewModel.moc"
