/*
 * Checks the way from folders on disk to entries in the list: scanDirectoryEntries() turns folders
 * into pairs of file path and thumbnail path, and replaceFromFileEntries() puts such a result into
 * a list. Before each test, init() makes a new temporary folder and removes the thumbnail cache,
 * so a cache file found later was made during that test. The helpers write pictures, plain text
 * under any name, and file times. Expected paths go through canonical(), because the scan reports
 * canonical paths and the cache file name is derived from them.
 */
#include "viewmodels/shared/ImageListViewModel.h"
#include "utils/AppPaths.h"

#include "RzTestEnv.h"
#include "RzTestImages.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImageReader>
#include <QImageWriter>
#include <QSignalSpy>
#include <QThreadPool>
#include <QtTest/QtTest>

#include <atomic>

namespace {

// A failed check inside a helper returns from the helper alone: the test is marked as failed but
// runs on. The same holds for the helpers below.
void writeImage(const QString& path, const QSize& size, const QByteArray& format)
{
    QImageWriter writer(path, format);
    QVERIFY2(writer.write(rztest::solidImage(size, QImage::Format_RGB32, Qt::darkCyan)), qPrintable(path));
}

// A JPEG stored as `size` whose orientation tag asks for a quarter turn clockwise on display.
void writeTurnedJpeg(const QString& path, const QSize& size)
{
    // Encoded in memory first, because the tag has to be put between bytes of the finished JPEG.
    QByteArray jpeg;
    QBuffer buffer(&jpeg);
    buffer.open(QIODevice::WriteOnly);
    QVERIFY(QImageWriter(&buffer, "JPEG").write(rztest::solidImage(size, QImage::Format_RGB32, Qt::darkCyan)));
    // APP1 "Exif": little-endian TIFF header, one IFD entry: Orientation (0x0112), SHORT, 1, value 6.
    const QByteArray tiff = QByteArray::fromHex("49492a0008000000" "0100" "120103000100000006000000" "00000000");
    // The length 6 is given because the text contains zero bytes; without it the array would end
    // after "Exif".
    const QByteArray payload = QByteArray("Exif\0\0", 6) + tiff;
    QByteArray segment = QByteArray::fromHex("ffe1");
    // The length is stored high byte first and counts its own two bytes: 6 + 26 bytes of payload
    // make 32, so 34 is written as 00 22.
    segment.append(char((payload.size() + 2) >> 8)).append(char((payload.size() + 2) & 0xff)).append(payload);
    jpeg.insert(2, segment); // right after the start-of-image marker
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly) && file.write(jpeg) == jpeg.size());
}

// The content is the same whatever the suffix, so a file named .jpg made here cannot be decoded.
void writeText(const QString& path)
{
    QFile file(path);
    QVERIFY2(file.open(QIODevice::WriteOnly) && file.write("material") > 0, qPrintable(path));
}

// ReadWrite keeps the content, while WriteOnly alone would empty the file.
void setModified(const QString& path, const QDateTime& time)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadWrite));
    QVERIFY(file.setFileTime(time, QFileDevice::FileModificationTime));
}

// Resolves links and needs the file to exist: for a missing one Qt returns an empty string, so
// call it before removing the file.
QString canonical(const QString& path)
{
    return QFileInfo(path).canonicalFilePath();
}

QStringList paths(const QList<ImageListViewModel::FileEntry>& entries)
{
    QStringList result;
    for (const auto& entry : entries)
        result << entry.filePath;
    return result;
}

// A missing cache folder counts as 0, which is the state init() leaves behind.
int cacheFileCount()
{
    return int(QDir(AppPaths::thumbnailCachePath()).entryList(QDir::Files).size());
}

} // namespace

class TestMaterialsScan : public QObject
{
    Q_OBJECT

private:
    // Held by pointer so that init() can replace it; the old folder is deleted with its object.
    std::unique_ptr<QTemporaryDir> m_dir;
    // May be called again for the same name: mkpath() also succeeds when the folder is there.
    QString folder(const QString& name) const
    {
        const QString path = m_dir->filePath(name);
        QDir().mkpath(path);
        return path;
    }

private slots:
    // Qt Test calls this before each test and before each row of a table, so rows cannot see each
    // other's files or thumbnails.
    void init()
    {
        m_dir = std::make_unique<QTemporaryDir>();
        QDir(AppPaths::thumbnailCachePath()).removeRecursively();
    }

    void thumbnailByKind_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QByteArray>("format");
        QTest::addColumn<QSize>("size");
        QTest::addColumn<QSize>("thumbnail"); // invalid: no cache file
        // The scan fits pictures into a box of 200: 4000 x 3000 is divided by 20.
        QTest::newRow("large jpeg") << "photo.jpg" << QByteArray("JPEG") << QSize(4000, 3000) << QSize(200, 150);
        // Enlarged by 2.5, from 80 x 60 to 200 x 150.
        QTest::newRow("small png is enlarged") << "small.png" << QByteArray("PNG") << QSize(80, 60) << QSize(200, 150);
        QTest::newRow("upper-case suffix") << "SHOT.JPEG" << QByteArray("JPEG") << QSize(300, 600) << QSize(100, 200);
        QTest::newRow("bmp") << "scan.bmp" << QByteArray("BMP") << QSize(640, 480) << QSize(200, 150);
        QTest::newRow("pdf gets none") << "notes.pdf" << QByteArray() << QSize() << QSize();
        // The suffix promises a picture but the content is text. The file is still listed, just
        // without a thumbnail.
        QTest::newRow("undecodable picture gets none") << "broken.jpg" << QByteArray() << QSize() << QSize();
    }
    void thumbnailByKind()
    {
        QFETCH(QString, name);
        QFETCH(QByteArray, format);
        QFETCH(QSize, size);
        QFETCH(QSize, thumbnail);
        const QString path = folder("capture") + "/" + name;
        // An empty format marks the rows that get text instead of a picture.
        if (format.isEmpty())
            writeText(path);
        else
            writeImage(path, size, format);

        const auto entries = ImageListViewModel::scanDirectoryEntries(folder("capture"));
        QCOMPARE(entries.size(), 1);
        QCOMPARE(entries.first().filePath, canonical(path));
        const QString cacheFile = ImageListViewModel::thumbnailCacheFor(canonical(path));
        // A default QSize is invalid, which is how the last two rows say that no thumbnail is
        // expected.
        if (!thumbnail.isValid()) {
            QVERIFY(entries.first().thumbnailPath.isEmpty());
            QVERIFY(!QFileInfo::exists(cacheFile));
            return;
        }
        QCOMPARE(entries.first().thumbnailPath, cacheFile);
        QImageReader reader(cacheFile);
        QCOMPARE(reader.format(), QByteArray("jpeg"));
        QCOMPARE(reader.size(), thumbnail);
    }

    void orientationIsApplied()
    {
        const QString path = folder("capture") + "/turned.jpg";
        writeTurnedJpeg(path, QSize(400, 300));
        // Makes sure that Qt reads the inserted tag, so a failure further down points to the scan
        // and not to the test file.
        QCOMPARE(QImageReader(path).transformation(), QImageIOHandler::TransformationRotate90); // stored sideways

        const auto entries = ImageListViewModel::scanDirectoryEntries(folder("capture"));
        QCOMPARE(entries.size(), 1);
        // Turned first, 400 x 300 becomes 300 x 400 and then 150 x 200. Without the turn it would
        // be 200 x 150.
        QCOMPARE(QImage(entries.first().thumbnailPath).size(), QSize(150, 200));
    }

    void listsTheEighteenKindsOnly()
    {
        const QString dir = folder("capture");
        // The mixed case shows that the suffix is compared without regard to it.
        const QStringList listed = {"a.jpg", "b.JPEG", "c.Png", "d.bmp", "e.tiff", "f.TIF", "g.pdf", "h.txt", "i.xlsx",
                                    "j.xls", "k.docx", "l.DOC", "m.mp4", "n.avi", "o.flv", "p.MOV", "q.mkv", "r.wmv"};
        for (const QString& name : std::as_const(listed))
            writeText(dir + "/" + name);
        // An unlisted suffix, a hidden file, a listed suffix that is not the last one, and no
        // suffix at all.
        for (const char* name : {"notes.md", ".hidden.jpg", "clip.mp4.part", "README"})
            writeText(dir + "/" + QString(name));
        // A folder must not be listed, even when its name ends like a picture.
        QDir(dir).mkdir("folder.jpg");

        QStringList expected;
        for (const QString& name : listed)
            expected << canonical(dir + "/" + name);
        QStringList found = paths(ImageListViewModel::scanDirectoryEntries(dir));
        // The files are written within moments of each other, so their order by time is not fixed;
        // both lists are sorted before comparing.
        found.sort();
        expected.sort();
        QCOMPARE(found, expected);
    }

    void sameFileListedOnceUnderItsCanonicalPath()
    {
        const QString capture = folder("capture");
        const QString recordings = folder("recordings");
        writeText(capture + "/own.pdf");
        writeText(recordings + "/clip.mp4");
        // The link resolves to the file in the other folder, so both lead to one canonical path
        // and one entry.
        QVERIFY(QFile::link(recordings + "/clip.mp4", capture + "/link.mp4"));

        // The capture folder twice (once with a trailing slash) and a link into the other folder.
        const auto entries = ImageListViewModel::scanDirectoryEntries(
            QStringList{capture, capture + "/", "  ", m_dir->filePath("missing"), recordings});
        QStringList found = paths(entries);
        found.sort();
        // Blank text and a missing folder add nothing and do not stop the scan of the folders
        // after them.
        QCOMPARE(found, (QStringList{canonical(capture + "/own.pdf"), canonical(recordings + "/clip.mp4")}));
    }

    void oldestFirstThenByPath()
    {
        const QString dir = folder("capture");
        const QDateTime base = QDateTime::currentDateTime().addDays(-1);
        // The names disagree with the times on purpose: z is the oldest and m the newest. The
        // three files at 60 seconds are written as c, a, b, so the path alone can put them in
        // order.
        const QList<QPair<QString, int>> files = {{"c.txt", 60}, {"a.txt", 60}, {"z.txt", 0}, {"b.txt", 60}, {"m.txt", 120}};
        for (const auto& [name, offset] : files) {
            writeText(dir + "/" + name);
            setModified(dir + "/" + name, base.addSecs(offset));
        }
        QStringList expected;
        for (const char* name : {"z.txt", "a.txt", "b.txt", "c.txt", "m.txt"})
            expected << canonical(dir + "/" + QString(name));
        QCOMPARE(paths(ImageListViewModel::scanDirectoryEntries(dir)), expected);

        // The same order when the decoding is spread over a pool.
        QThreadPool pool;
        pool.setMaxThreadCount(3);
        // The null pointer means that there is no cancel flag to watch.
        QCOMPARE(paths(ImageListViewModel::scanDirectoryEntries(QStringList{dir}, &pool, nullptr)), expected);
    }

    void existingCacheFileIsUsedUnchanged()
    {
        const QString path = folder("capture") + "/photo.jpg";
        writeImage(path, QSize(800, 600), "JPEG");
        const QString cacheFile = ImageListViewModel::thumbnailCacheFor(canonical(path));
        QDir().mkpath(QFileInfo(cacheFile).absolutePath());
        // A scan of the 800 x 600 photo would give 200 x 150, so 12 x 34 can only be the file
        // placed here.
        writeImage(cacheFile, QSize(12, 34), "JPEG");
        const QDateTime written = QDateTime::currentDateTime().addDays(-2);
        // Older than the photo, and still used: the scan does not replace a cache file because the
        // picture is newer.
        setModified(cacheFile, written);

        const auto entries = ImageListViewModel::scanDirectoryEntries(folder("capture"));
        QCOMPARE(entries.size(), 1);
        QCOMPARE(entries.first().thumbnailPath, cacheFile);
        QCOMPARE(QImageReader(cacheFile).size(), QSize(12, 34));
        // The unchanged time shows that the file was not written again, not even with the same
        // content.
        QCOMPARE(QFileInfo(cacheFile).fileTime(QFileDevice::FileModificationTime), written);
    }

    void parallelScanMakesEveryThumbnail()
    {
        const QString dir = folder("capture");
        // 24 pictures for four threads, so several are decoded at once; a lost or swapped result
        // would show in the checks per entry.
        for (int i = 0; i < 24; ++i)
            writeImage(QStringLiteral("%1/p%2.jpg").arg(dir).arg(i, 2, 10, QLatin1Char('0')), QSize(640, 480), "JPEG");
        QThreadPool pool;
        pool.setMaxThreadCount(4);
        const auto entries = ImageListViewModel::scanDirectoryEntries(QStringList{dir}, &pool, nullptr);
        QCOMPARE(entries.size(), 24);
        for (const auto& entry : entries) {
            QCOMPARE(entry.thumbnailPath, ImageListViewModel::thumbnailCacheFor(entry.filePath));
            QCOMPARE(QImage(entry.thumbnailPath).size(), QSize(200, 150));
        }
    }

    void cancelledScanStopsAndWritesNothing()
    {
        const QString dir = folder("capture");
        for (int i = 0; i < 5; ++i)
            writeImage(QStringLiteral("%1/p%2.jpg").arg(dir).arg(i), QSize(640, 480), "JPEG");
        // Set before the scan starts, so the outcome does not depend on timing. A cancelled scan
        // gives an empty result, not a part of one.
        std::atomic_bool cancel{true};
        QThreadPool pool;
        QVERIFY(ImageListViewModel::scanDirectoryEntries(QStringList{dir}, &pool, &cancel).isEmpty());
        QCOMPARE(cacheFileCount(), 0);
    }

    void applyingAResult()
    {
        const QString dir = folder("capture");
        writeImage(dir + "/old.jpg", QSize(400, 300), "JPEG");
        writeText(dir + "/new.pdf");
        writeText(dir + "/gone.txt");
        // A day older than the two text files, so this picture comes first in the scan and last
        // among the recent materials.
        setModified(dir + "/old.jpg", QDateTime::currentDateTime().addDays(-1));
        const auto entries = ImageListViewModel::scanDirectoryEntries(dir);
        QCOMPARE(entries.size(), 3);
        QVERIFY(QFile::remove(dir + "/gone.txt")); // vanished between scan and apply

        ImageListViewModel list;
        // An entry from before, selected, to show that replacing drops both it and the selection.
        list.addImage(rztest::solidImage(QSize(64, 48), QImage::Format_RGB32, Qt::red));
        list.setSelectedIndices({0});
        const quint64 revision = list.revision();
        QStringList order;
        connect(&list, &ImageListViewModel::imagesReloaded, this, [&order] { order << "imagesReloaded"; });
        connect(&list, &ImageListViewModel::countChanged, this, [&order] { order << "countChanged"; });
        connect(&list, &ImageListViewModel::currentIndexChanged, this, [&order] { order << "currentIndexChanged"; });
        connect(&list, &ImageListViewModel::selectionChanged, this, [&order] { order << "selectionChanged"; });
        list.replaceFromFileEntries(entries);

        // No selectionChanged is sent although the selection was emptied, so a receiver has to
        // treat imagesReloaded as the end of it.
        QCOMPARE(order, (QStringList{"imagesReloaded", "countChanged", "currentIndexChanged"}));
        // Three entries were scanned, but the file removed since then is left out.
        QCOMPARE(list.count(), 2);
        // The last entry becomes current after a replace.
        QCOMPARE(list.currentIndex(), 1);
        QVERIFY(list.selectedIndices().isEmpty());
        QVERIFY(list.revision() != revision);
        QCOMPARE(list.imageAt(0).filePath, canonical(dir + "/old.jpg"));
        QCOMPARE(list.imageAt(1).filePath, canonical(dir + "/new.pdf"));
        QVERIFY(list.imageAt(0).image.isNull());
        QCOMPARE(list.imageAt(0).time, QFileInfo(dir + "/old.jpg").fileTime(QFileDevice::FileModificationTime));

        // Every way a caller reads an entry carries the thumbnail of its cache file.
        QCOMPARE(list.imageAt(0).thumbnail.size(), QSize(200, 150));
        QVERIFY(list.imageAt(1).thumbnail.isNull());
        QVERIFY(list.imageAt(1).thumbnailPath.isEmpty());
        list.setCurrentIndex(0);
        QCOMPARE(list.currentImage().thumbnail.size(), QSize(200, 150));
        const QList<ImageListItem> recent = list.recentMaterials(5);
        QCOMPARE(recent.size(), 2);
        QCOMPARE(recent.last().filePath, canonical(dir + "/old.jpg"));
        QCOMPARE(recent.last().thumbnail.size(), QSize(200, 150));

        // An empty result empties the list and still reports it.
        order.clear();
        // Unlike clear() on an empty list, this has entries to drop, and it reports them with the
        // same three signals as a filled result.
        list.replaceFromFileEntries({});
        QCOMPARE(list.count(), 0);
        QCOMPARE(list.currentIndex(), -1);
        QCOMPARE(order, (QStringList{"imagesReloaded", "countChanged", "currentIndexChanged"}));
    }
};

RZ_TEST_GUI_MAIN(TestMaterialsScan)

#include "tst_MaterialsScan.moc"
