/*
 * Checks which materials folders ModuleManager uses and stores, how it hands out and switches
 * modules, and when the result of a background folder scan reaches the image list. Each test gets
 * a new ConfigService and temporary folder, writes the "Whiteboard" settings if it needs them, and
 * only then starts the manager, which works on those settings from its start. Scan results arrive
 * through the event loop, so a test can change the list or the folders right after starting a scan
 * and know that the result has not been applied yet. The manager must be destroyed before the
 * configuration it was given.
 */
#include "modules/ModuleManager.h"
#include "modules/WhiteboardModule.h"
#include "services/CameraService.h"
#include "services/ConfigService.h"
#include "services/SystemPermissionService.h"
#include "utils/AppPaths.h"
#include "viewmodels/modules/WhiteboardViewModel.h"
#include "viewmodels/shared/ImageListViewModel.h"
#include "viewmodels/shared/SharedCameraViewModel.h"

#include "RzTestEnv.h"
#include "RzTestImages.h"
#include "RzWait.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFutureWatcher>
#include <QImageWriter>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QtTest/QtTest>

namespace {

// Creates the parent folder first because QImageWriter does not. The default 640x480 is what the
// thumbnail size in firstScanFillsTheListFromBothFolders() is worked out from. A failed check
// marks the test as failed but returns only from this helper, so the caller carries on.
void writeJpeg(const QString& path, const QSize& size = QSize(640, 480))
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QImageWriter writer(path, "JPEG");
    QVERIFY2(writer.write(rztest::solidImage(size, QImage::Format_RGB32, Qt::darkYellow)), qPrintable(path));
}

// Keeps the order of the list, so comparing against a QStringList checks the sorting as well as
// the contents.
QStringList listedPaths(const ImageListViewModel* list)
{
    QStringList result;
    for (int i = 0; i < list->count(); ++i)
        result << list->imageAt(i).filePath;
    return result;
}

// Reads the file on disk, not the ConfigService in memory, so callers run waitForSaves() first. A
// missing file or section gives an empty object, whose values then read as empty strings or 0.
QJsonObject storedWhiteboard()
{
    QFile file(AppPaths::configFile());
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return QJsonDocument::fromJson(file.readAll()).object().value("Modules").toObject().value("Whiteboard").toObject();
}

// Counts the scans a manager starts: each one adds a future watcher as its child.
class ScanCounter : public QObject
{
public:
    // Counting begins here: a scan started before the counter was made is not included, which is
    // why tests let the first scan finish before creating one.
    explicit ScanCounter(QObject* manager) { manager->installEventFilter(this); }
    int started = 0;

protected:
    // Qt sends ChildAdded at the moment the child gets its parent, so the count is right as soon
    // as the starting call returns, without running the event loop. Returning false lets the event
    // go on to the manager.
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::ChildAdded)
            ++started;
        return false;
    }
};

} // namespace

class TestModuleManager : public QObject
{
    Q_OBJECT

private:
    // The camera and permission services are made once for all tests, while the configuration and
    // the folder are replaced in init(). The manager gets plain pointers to the three services and
    // this class keeps ownership, so ModuleManager::destroy() has to come before any of them is
    // reset.
    std::unique_ptr<CameraService> m_camera;
    std::unique_ptr<SystemPermissionService> m_permissions;
    std::unique_ptr<ConfigService> m_config;
    std::unique_ptr<QTemporaryDir> m_dir;

    ModuleManager* start()
    {
        ModuleManager::initialize(m_camera.get(), m_config.get(), m_permissions.get());
        return ModuleManager::instance();
    }

    // Points both materials folders at fresh folders of the test and starts the manager.
    ModuleManager* startWithFolders(const QString& capture, const QString& recordings)
    {
        // The capture folder has to exist before the start: folderRepair() shows that a missing
        // one is replaced by the default data folder, and the test would then scan the wrong
        // place.
        QDir().mkpath(capture);
        QDir().mkpath(recordings);
        m_config->setModuleConfig("Whiteboard", QJsonObject{{"save_path", capture}, {"recording_save_path", recordings}});
        return start();
    }

    // One photo in the capture folder, and the manager started over it once its first scan was
    // applied (null if that never happened).
    ModuleManager* startOverOnePhoto()
    {
        writeJpeg(path("capture/photo.jpg"));
        ModuleManager* manager = startWithFolders(path("capture"), path("recordings"));
        return waitForReload(manager) ? manager : nullptr;
    }

    // Only builds the name and creates nothing, so path("gone") stays a folder that does not exist
    // until something makes it.
    QString path(const QString& name) const { return m_dir->filePath(name); }

    // Waits until the first scan was applied (the list reports a reload).
    static bool waitForReload(ModuleManager* manager, int count = 1)
    {
        // The spy may be attached after the manager was started, because the result is delivered
        // by the event loop, which first runs inside the wait. If the event loop ran between start
        // and this line, the signal could be missed and the wait would time out.
        QSignalSpy reloaded(manager->imageListViewModel(), &ImageListViewModel::imagesReloaded);
        return rztest::waitForCount(reloaded, count);
    }

private slots:
    void initTestCase()
    {
        m_camera = std::make_unique<CameraService>(nullptr);
        m_permissions = std::make_unique<SystemPermissionService>(nullptr);
    }
    void cleanupTestCase()
    {
        ModuleManager::destroy();
        m_permissions.reset();
        m_camera.reset();
    }
    void init()
    {
        // The old file has to go before the ConfigService is made, so that no test sees the
        // folders stored by the one before it. Emptying the thumbnail cache makes each first scan
        // a cold one, which destroyDuringAColdScanAppliesNothing() depends on.
        QFile::remove(AppPaths::configFile());
        QDir(AppPaths::thumbnailCachePath()).removeRecursively();
        m_config = std::make_unique<ConfigService>(nullptr);
        m_dir = std::make_unique<QTemporaryDir>();
    }
    void cleanup()
    {
        // Destroying the manager first matters: it was given a plain pointer to m_config, which is
        // released below.
        ModuleManager::destroy();
        QVERIFY(!ModuleManager::instance());
        m_config.reset();
    }

    void folderRepair_data()
    {
        // Tokens: <data> and <rec> the default folders, <docs> the user's documents folder,
        // <movies> the system's movies folder,
        // <here> a folder of the test that exists, <gone> one that does not; "-" leaves the key out.
        QTest::addColumn<QString>("storedSave");
        QTest::addColumn<QString>("storedRecording");
        QTest::addColumn<QString>("savePath");      // in use
        QTest::addColumn<QString>("recordingPath"); // in use
        QTest::addColumn<QString>("writtenSave");
        QTest::addColumn<QString>("writtenRecording");
        QTest::newRow("nothing stored") << "-" << "-" << "<data>" << "<rec>" << "<data>" << "<rec>";
        QTest::newRow("empty values") << "" << "" << "<data>" << "<rec>" << "<data>" << "<rec>";
        // This folder does exist, as the test creates it, so the row shows that it is replaced for
        // being the old default and not for being missing.
        QTest::newRow("legacy folder with trailing slash")
            << "<data>/Whiteboard/" << "<here>" << "<data>" << "<here>" << "<data>" << "<here>";
        QTest::newRow("missing capture folder") << "<gone>" << "<here>" << "<data>" << "<here>" << "<data>" << "<here>";
        // The capture path stays exactly as written, "/./" included, both in use and in the file.
        QTest::newRow("existing capture folder kept as written")
            << "<here>/./" << "<here>" << "<here>/./" << "<here>" << "<here>/./" << "<here>";
        QTest::newRow("movies folder") << "<here>" << "<movies>" << "<here>" << "<rec>" << "<here>" << "<rec>";
        QTest::newRow("movies folder with slash") << "<here>" << "<movies>/" << "<here>" << "<rec>" << "<here>" << "<rec>";
        // Unlike the capture folder, a missing recordings folder is accepted. The stored
        // "<gone>/x/../" is used as "<gone>", while the file keeps the original text.
        QTest::newRow("missing recordings folder kept, cleaned in use")
            << "<here>" << "<gone>/x/../" << "<here>" << "<gone>" << "<here>" << "<gone>/x/../";
        // The file keeps the relative names and only the paths in use become absolute. The test
        // creates relpics because a missing capture folder would be replaced; relmovies may be
        // missing.
        QTest::newRow("relative folders lie below the documents")
            << "relpics" << "relmovies" << "<docs>/relpics" << "<docs>/relmovies" << "relpics" << "relmovies";
    }
    // Stores one row's settings, starts the manager, then compares the folders in use and those
    // written back to the file, which may differ.
    void folderRepair()
    {
        QFETCH(QString, storedSave);
        QFETCH(QString, storedRecording);
        QFETCH(QString, savePath);
        QFETCH(QString, recordingPath);
        QFETCH(QString, writtenSave);
        QFETCH(QString, writtenRecording);

        QDir().mkpath(AppPaths::dataPath() + "/Whiteboard");
        QDir().mkpath(path("here"));
        const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
        QDir().mkpath(documents + "/relpics");
        // Takes the text by value because replace() changes it in place. The "-" marker is tested
        // on the raw column before expansion, so it never reaches the configuration.
        const auto expand = [this, documents](QString text) {
            return text.replace("<data>", AppPaths::dataPath())
                .replace("<docs>", documents)
                .replace("<rec>", AppPaths::recordingPath())
                .replace("<movies>", QStandardPaths::writableLocation(QStandardPaths::MoviesLocation))
                .replace("<here>", path("here"))
                .replace("<gone>", path("gone"));
        };
        // A key unrelated to the folders, stored so that the last check can tell whether a repair
        // rewrote the whole section and lost it.
        QJsonObject stored{{"output_format", 1}};
        if (storedSave != "-")
            stored.insert("save_path", expand(storedSave));
        if (storedRecording != "-")
            stored.insert("recording_save_path", expand(storedRecording));
        m_config->setModuleConfig("Whiteboard", stored);

        ModuleManager* manager = start();
        QCOMPARE(manager->savePath(), expand(savePath));
        // The expected recordings path is cleaned before comparing, whereas the capture path above
        // is compared literally, since only the recordings folder is normalised at the start.
        QCOMPARE(manager->recordingSavePath(), QDir::cleanPath(expand(recordingPath)));
        m_config->waitForSaves();
        const QJsonObject written = storedWhiteboard();
        QCOMPARE(written.value("save_path").toString(), expand(writtenSave));
        QCOMPARE(written.value("recording_save_path").toString(), expand(writtenRecording));
        QCOMPARE(written.value("output_format").toInt(), 1); // other keys untouched
    }

    // No setting is stored beforehand, so the exact key list proves that a start adds the two
    // folders and nothing else. QJsonObject returns its keys sorted, hence the order in the
    // comparison.
    void firstStartWritesBothFolders()
    {
        QVERIFY(!QFile::exists(AppPaths::configFile()));
        start();
        m_config->waitForSaves();
        const QJsonObject written = storedWhiteboard();
        QCOMPARE(written.keys(), (QStringList{"recording_save_path", "save_path"}));
        QCOMPARE(written.value("save_path").toString(), AppPaths::dataPath());
        QCOMPARE(written.value("recording_save_path").toString(), AppPaths::recordingPath());
    }

    // A second initialize() reports success but leaves the existing instance in place. The manager
    // is destroyed inside the test, while the local ConfigService is still alive, and the second
    // destroy() shows that calling it without an instance is harmless.
    void initializeTwiceKeepsTheFirst()
    {
        ModuleManager* first = start();
        ConfigService other;
        QVERIFY(ModuleManager::initialize(m_camera.get(), &other, m_permissions.get()));
        QCOMPARE(ModuleManager::instance(), first);
        ModuleManager::destroy();
        QVERIFY(!ModuleManager::instance());
        ModuleManager::destroy(); // nothing left to delete
    }

    void modulesByType()
    {
        ModuleManager* manager = start();
        QVERIFY(manager->imageListViewModel());
        QCOMPARE(manager->imageListViewModel(ModuleManager::ModuleType::Whiteboard), manager->imageListViewModel());
        // Casting a number with no module behind it gives null here and from getModule(), so
        // callers have to check the result.
        QCOMPARE(manager->imageListViewModel(ModuleManager::ModuleType(2)), nullptr);
        QCOMPARE(manager->sharedCameraViewModel(), SharedCameraViewModel::instance());
        QCOMPARE(manager->getModule(ModuleManager::ModuleType(4)), nullptr);

        IModule* module = manager->getModule(ModuleManager::ModuleType::Whiteboard);
        QVERIFY(dynamic_cast<WhiteboardModule*>(module));
        QCOMPARE(manager->getModule(ModuleManager::ModuleType::Whiteboard), module);
        QVERIFY(!module->isActive()); // made current by the application, not at construction

        QSignalSpy changed(manager, &ModuleManager::moduleChanged);
        // Switching to a type without a module is ignored silently: no signal is sent. The switch
        // to Whiteboard below therefore has to account for the single signal counted.
        manager->switchModule(ModuleManager::ModuleType(1));
        QCOMPARE(changed.count(), 0);
        manager->switchModule(ModuleManager::ModuleType::Whiteboard);
        QVERIFY(module->isActive());
        QCOMPARE(changed.count(), 1);
        QCOMPARE(changed.first().first().value<ModuleManager::ModuleType>(), ModuleManager::ModuleType::Whiteboard);
        // A lookup by name succeeds only if the enum is registered under exactly this qualified
        // name.
        QCOMPARE(QMetaType::fromName("ModuleManager::ModuleType"), QMetaType::fromType<ModuleManager::ModuleType>());
    }

    void firstScanFillsTheListFromBothFolders()
    {
        writeJpeg(path("capture/photo.jpg"));
        QVERIFY(QDir().mkpath(path("recordings")));
        QFile clip(path("recordings/clip.mp4"));
        // The flush comes before the file time is set because a later write of the buffered byte
        // would move the modification time back to now. One byte is enough: the clip is listed
        // without being playable.
        QVERIFY(clip.open(QIODevice::WriteOnly) && clip.write("x") && clip.flush());
        // Being a day older puts the clip ahead of the photo, since the list runs from oldest to
        // newest across both folders.
        QVERIFY(clip.setFileTime(QDateTime::currentDateTime().addDays(-1), QFileDevice::FileModificationTime));
        clip.close();

        ModuleManager* manager = startWithFolders(path("capture"), path("recordings"));
        QVERIFY(waitForReload(manager));
        QCOMPARE(listedPaths(manager->imageListViewModel()),
                 (QStringList{QFileInfo(path("recordings/clip.mp4")).canonicalFilePath(),
                              QFileInfo(path("capture/photo.jpg")).canonicalFilePath()}));
        // Index 1 is the last of the two entries, so the newest material is the current one after
        // the first scan.
        QCOMPARE(manager->imageListViewModel()->currentIndex(), 1);
        // The 640x480 photo is scaled by 3.2 to fit a width of 200, which gives 200x150 and keeps
        // the 4:3 shape.
        QCOMPARE(manager->imageListViewModel()->imageAt(1).thumbnail.size(), QSize(200, 150));
    }

    // Follows a scan whose result arrives while an item is still loading. The result is held back,
    // further requests are merged into one owed rescan, and that rescan starts once the loading
    // ends.
    void resultWaitsForAPlaceholder()
    {
        ModuleManager* manager = startOverOnePhoto();
        QVERIFY(manager);
        ImageListViewModel* list = manager->imageListViewModel();

        ScanCounter scans(manager);
        QSignalSpy reloaded(list, &ImageListViewModel::imagesReloaded);
        manager->loadMaterials();
        // Added before the event loop runs again, so the placeholder is certain to be in the list
        // when the scan's result is delivered.
        const int placeholder = list->addLoadingPlaceholder(rztest::solidImage({32, 24}, QImage::Format_RGB32, Qt::red));
        QCOMPARE(scans.started, 1);

        // The result comes while the placeholder exists: not applied, and no rescan yet.
        QVERIFY(rztest::waitUntil([&] { return manager->findChildren<QFutureWatcherBase*>(Qt::FindDirectChildrenOnly).isEmpty(); }));
        QCOMPARE(reloaded.count(), 0);
        // The photo from the first scan plus the placeholder: applying the result would have
        // replaced the list and dropped the placeholder.
        QCOMPARE(list->count(), 2);
        manager->loadMaterials(); // refused while loading: only owed
        QCOMPARE(scans.started, 1);

        // The placeholder ends: one rescan, on the next pass of the event loop, then applied.
        list->finishLoadingItem(placeholder, QImage());
        // Still 1, because the rescan is queued and not started inside finishLoadingItem();
        // processEvents() below raises it to 2.
        QCOMPARE(scans.started, 1);
        QCoreApplication::processEvents();
        QCOMPARE(scans.started, 2);
        QVERIFY(rztest::waitForCount(reloaded));
        QCOMPARE(listedPaths(list), QStringList{QFileInfo(path("capture/photo.jpg")).canonicalFilePath()});
        // Leaves time for a surplus rescan or reload to show up, so the two counts below prove
        // that the refused request and the held-back result led to a single rescan.
        QTest::qWait(100);
        QCOMPARE(scans.started, 2);
        QCOMPARE(reloaded.count(), 1);
    }

    // Here the item has finished loading before the result arrives, so a check for loading items
    // alone would let the outdated result through. Two scans but one reload show that the first
    // result was dropped and the scan repeated.
    void resultMeetingAChangedListIsRerun()
    {
        ModuleManager* manager = startOverOnePhoto();
        QVERIFY(manager);
        ImageListViewModel* list = manager->imageListViewModel();

        ScanCounter scans(manager);
        QSignalSpy reloaded(list, &ImageListViewModel::imagesReloaded);
        manager->loadMaterials();
        // A photo is added and finished before the result arrives: nothing is loading, but the
        // list is no longer what the scan started from.
        const int index = list->addLoadingPlaceholder(rztest::solidImage({32, 24}, QImage::Format_RGB32, Qt::red));
        list->finishLoadingItem(index, rztest::solidImage({32, 24}, QImage::Format_RGB32, Qt::red));
        QCOMPARE(scans.started, 1);

        QVERIFY(rztest::waitForCount(reloaded));
        QCOMPARE(scans.started, 2);
        // The finished picture was only in the list and has no file in the capture folder, so the
        // rescan leaves just the photo.
        QCOMPARE(listedPaths(list), QStringList{QFileInfo(path("capture/photo.jpg")).canonicalFilePath()});
        QTest::qWait(100);
        QCOMPARE(reloaded.count(), 1);
    }

    // The first scan covers 40 files in the old folder and the second a single file in the new
    // one. Only the second may reach the list, whichever finishes first.
    void scanOvertakenByNewFoldersIsDiscarded()
    {
        for (int i = 0; i < 40; ++i)
            writeJpeg(path(QStringLiteral("old/p%1.jpg").arg(i)));
        writeJpeg(path("new/fresh.jpg"));
        ModuleManager* manager = startWithFolders(path("old"), path("recordings"));
        ImageListViewModel* list = manager->imageListViewModel();
        QSignalSpy reloaded(list, &ImageListViewModel::imagesReloaded);
        QSignalSpy savePathChanged(manager, &ModuleManager::savePathChanged);

        auto* module = dynamic_cast<WhiteboardModule*>(manager->getModule(ModuleManager::ModuleType::Whiteboard));
        module->whiteboardViewModel()->setSavePath(path("new") + "/");
        manager->refreshMaterialPaths(); // before the first scan's result arrived
        // The trailing slash given above is gone from the path in use.
        QCOMPARE(manager->savePath(), path("new"));
        QCOMPARE(savePathChanged.count(), 1);

        QVERIFY(rztest::waitForCount(reloaded));
        QTest::qWait(100);
        // One reload holding only fresh.jpg means the old folder's result was never applied, not
        // even briefly before the new one.
        QCOMPARE(reloaded.count(), 1);
        QCOMPARE(listedPaths(list), QStringList{QFileInfo(path("new/fresh.jpg")).canonicalFilePath()});
    }

    void refreshWithoutChangesDoesNothing()
    {
        ModuleManager* manager = startWithFolders(path("capture"), path("recordings"));
        QVERIFY(waitForReload(manager));
        auto* module = dynamic_cast<WhiteboardModule*>(manager->getModule(ModuleManager::ModuleType::Whiteboard));
        WhiteboardViewModel* viewModel = module->whiteboardViewModel();
        ScanCounter scans(manager);
        QSignalSpy savePathChanged(manager, &ModuleManager::savePathChanged);

        // Both folders are set to the values already in use, so the refresh finds no difference
        // and starts no scan.
        viewModel->setSavePath(path("capture"));
        viewModel->setRecordingSavePath(path("recordings"));
        manager->refreshMaterialPaths();
        QCOMPARE(scans.started, 0);

        // Only the recordings folder moves: a rescan, but no capture-folder signal.
        viewModel->setRecordingSavePath(path("elsewhere//"));
        manager->refreshMaterialPaths();
        QCOMPARE(manager->recordingSavePath(), path("elsewhere"));
        QCOMPARE(scans.started, 1);
        QCOMPARE(savePathChanged.count(), 0);
    }

    // 150 large photos and an empty thumbnail cache keep the scan busy long enough for destroy()
    // to meet it while it is still running.
    void destroyDuringAColdScanAppliesNothing()
    {
        for (int i = 0; i < 150; ++i)
            writeJpeg(path(QStringLiteral("capture/p%1.jpg").arg(i)), QSize(1600, 1200));
        ModuleManager* manager = startWithFolders(path("capture"), path("recordings"));
        QSignalSpy reloaded(manager->imageListViewModel(), &ImageListViewModel::imagesReloaded);
        ModuleManager::destroy();
        QVERIFY(!ModuleManager::instance());

        // The scan is over once destroy() returned: nothing is applied, no cache file follows.
        const QDir cache(AppPaths::thumbnailCachePath());
        // How many thumbnails were written before the stop depends on timing, so the number is
        // compared with itself 300 ms later and not with a fixed value. The spy keeps its own
        // record, so its count can still be read after the manager is gone.
        const qsizetype written = cache.entryList(QDir::Files).size();
        QTest::qWait(300);
        QCOMPARE(cache.entryList(QDir::Files).size(), written);
        QCOMPARE(reloaded.count(), 0);
    }
};

RZ_TEST_WIDGETS_MAIN(TestModuleManager)

#include "tst_ModuleManager.moc"
