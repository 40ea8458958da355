/*
 * Builds the module-level services in dependency order, settles the two material folders, then
 * creates the module and starts the first scan. A scan runs on a private pool and reports back
 * through a future watcher; its result replaces the list only if no newer scan has started and the
 * list has not changed meanwhile. A scan that cannot run or be applied yet is marked as owed and
 * retried when the list signals a change. The shutdown flag blocks new modules and scans while the
 * destructor takes things down.
 */
#include "modules/ModuleManager.h"

#include "modules/WhiteboardModule.h"
#include "services/ConfigService.h"
#include "services/ImageProcessingService.h"
#include "services/OutputService.h"
#include "services/RecordingService.h"
#include "services/SettingsKeys.h"
#include "services/SoundService.h"
#include "utils/AppPaths.h"
#include "viewmodels/modules/WhiteboardViewModel.h"
#include "viewmodels/shared/ImageListViewModel.h"
#include "viewmodels/shared/SharedCameraViewModel.h"

#include <QDir>
#include <QFutureWatcher>
#include <QJsonObject>
#include <QStandardPaths>
#include <QThread>
#include <QThreadPool>
#include <QTimer>
#include <QtConcurrent/QtConcurrentRun>

namespace {

const QString kModuleConfigName = QLatin1String(SettingsKeys::kWhiteboardModule);
const QString kSavePathKey = SettingsKeys::kSavePath.key();
const QString kRecordingSavePathKey = SettingsKeys::kRecordingSavePath.key();

using ScanResult = QList<ImageListItem>;

} // namespace

ModuleManager* ModuleManager::s_instance = nullptr;

bool ModuleManager::initialize(CameraService* cameraService, ConfigService* configService,
                               SystemPermissionService* permissionService)
{
    if (!s_instance)
        s_instance = new ModuleManager(cameraService, configService, permissionService);
    return true;
}

ModuleManager* ModuleManager::instance()
{
    return s_instance;
}

void ModuleManager::destroy()
{
    // The pointer is cleared after the delete, so instance() still returns the manager to code
    // that runs during its destructor.
    ModuleManager* manager = s_instance;
    delete manager;
    s_instance = nullptr;
}

ModuleManager::ModuleManager(CameraService* cameraService, ConfigService* configService,
                             SystemPermissionService* permissionService, QObject* parent)
    : QObject(parent)
    , m_cameraService(cameraService)
    , m_configService(configService)
    , m_permissionService(permissionService)
    , m_scanCancel(std::make_shared<std::atomic_bool>(false))
{
    // The order matters: the output service takes the image processing service, and the shared
    // camera view model must be initialised before its instance is fetched and handed to the
    // recording service.
    m_imageProcessingService = new ImageProcessingService(this);
    m_outputService = new OutputService(m_imageProcessingService, this);
    m_recordingService = new RecordingService(this);
    SoundService::initialize(m_configService);
    SharedCameraViewModel::initialize(m_cameraService);
    SharedCameraViewModel* camera = SharedCameraViewModel::instance();
    m_recordingService->setSharedCameraViewModel(camera);
    connect(camera, &SharedCameraViewModel::virtualScaleChanged, m_outputService, &OutputService::setVirtualResolution);

    // Has to come before the module and the first scan, since both take their folders from the
    // members set here.
    repairMaterialFolders();

    m_scanPool = new QThreadPool(this);
    m_scanPool->setMaxThreadCount(QThread::idealThreadCount());
    m_imageListViewModel = new ImageListViewModel(this);
    // Either signal can mean that an entry has finished loading, so each is a chance to start an
    // owed scan.
    connect(m_imageListViewModel, &ImageListViewModel::imageUpdated, this, [this] { schedulePendingMaterialLoad(); });
    connect(m_imageListViewModel, &ImageListViewModel::countChanged, this, [this] { schedulePendingMaterialLoad(); });

    createWhiteboardModule();
    loadMaterials();
}

ModuleManager::~ModuleManager()
{
    // Set first, so that nothing called during the teardown can create the module again or start
    // another scan.
    m_shuttingDown = true;
    // A scan still running stops at its next file; its result is never applied.
    m_scanCancel->store(true);

    // The module is deactivated and deleted while the services and the shared camera view model it
    // was given still exist. Leaving it to the QObject parent would delete it after this body,
    // when the shared view model is already gone.
    if (m_whiteboardModule)
        m_whiteboardModule->deactivate();
    if (m_recordingService)
        m_recordingService->shutdownAndWait();
    delete m_whiteboardModule;
    m_whiteboardModule = nullptr;
    delete m_recordingService;
    m_recordingService = nullptr;
    SharedCameraViewModel::destroy();
    SoundService::destroy();

    // Queued decodes are dropped; the ones under way end at their next check of the flag.
    m_scanPool->clear();
    // Scan tasks hold a plain pointer to this pool, so they must have ended before the pool is
    // deleted as a child of the manager.
    m_scanPool->waitForDone();
}

// Chooses both folders at start-up and writes the choice back to the settings. The stored capture
// folder is kept only if it exists and is not the Whiteboard folder below the data path: with a
// data path of /d, a stored /d/Whiteboard/ is cleaned to /d/Whiteboard, matches, and is replaced
// by /d.
void ModuleManager::repairMaterialFolders()
{
    QJsonObject config = m_configService ? m_configService->moduleConfig(kModuleConfigName) : QJsonObject();

    const QString dataPath = AppPaths::dataPath();
    // A relative folder in the settings lies below the user's documents folder.
    const QString storedSavePath = AppPaths::storedFolder(config.value(kSavePathKey).toString());
    if (!storedSavePath.isEmpty() && QDir(storedSavePath).exists()
        && QDir::cleanPath(storedSavePath) != QDir::cleanPath(dataPath + QStringLiteral("/Whiteboard"))) {
        m_savePath = storedSavePath;
    } else {
        m_savePath = dataPath;
        config.insert(kSavePathKey, dataPath);
    }

    // The system's movies folder was the old default; a missing folder stays in use.
    const QString movies = QStandardPaths::writableLocation(QStandardPaths::MoviesLocation);
    QString recordingPath = AppPaths::storedFolder(config.value(kRecordingSavePathKey).toString());
    if (recordingPath.isEmpty() || QDir::cleanPath(recordingPath) == QDir::cleanPath(movies)) {
        recordingPath = AppPaths::recordingPath();
        config.insert(kRecordingSavePathKey, recordingPath);
    }
    m_recordingSavePath = QDir::cleanPath(recordingPath);

    if (m_configService) {
        // The object was read whole and changed in place, so the module's other settings survive
        // the write.
        m_configService->setModuleConfig(kModuleConfigName, config);
        m_configService->save();
    }
}

void ModuleManager::createWhiteboardModule()
{
    if (m_shuttingDown || m_whiteboardModule)
        return;
    // All dependencies are handed over before initialize(), so whatever the module builds there
    // can already use them.
    m_whiteboardModule = new WhiteboardModule(this);
    m_whiteboardModule->setSharedCameraViewModel(SharedCameraViewModel::instance());
    m_whiteboardModule->setImageListViewModel(m_imageListViewModel);
    m_whiteboardModule->setRecordingService(m_recordingService);
    m_whiteboardModule->setOutputService(m_outputService);
    m_whiteboardModule->setSavePath(m_savePath);
    m_whiteboardModule->setConfigService(m_configService);
    m_whiteboardModule->setSystemPermissionService(m_permissionService);
    m_whiteboardModule->initialize();
}

void ModuleManager::switchModule(ModuleType type)
{
    if (type != ModuleType::Whiteboard)
        return;
    createWhiteboardModule();
    // Still null when the manager is shutting down, because creation is refused then.
    if (!m_whiteboardModule)
        return;
    m_whiteboardModule->activate();
    emit moduleChanged(type);
}

IModule* ModuleManager::getModule(ModuleType type)
{
    if (type != ModuleType::Whiteboard || m_shuttingDown)
        return nullptr;
    createWhiteboardModule();
    return m_whiteboardModule;
}

IModule* ModuleManager::currentModule() const
{
    // Says nothing about activation: the module is returned even while it is inactive.
    return m_whiteboardModule;
}

SharedCameraViewModel* ModuleManager::sharedCameraViewModel() const
{
    return SharedCameraViewModel::instance();
}

ImageListViewModel* ModuleManager::imageListViewModel(ModuleType type) const
{
    return type == ModuleType::Whiteboard ? m_imageListViewModel : nullptr;
}

// An empty folder in the view model means the default one. Paths are cleaned before they are
// compared, so a view model path of /a/ against a current /a counts as unchanged and causes no
// scan.
void ModuleManager::refreshMaterialPaths()
{
    QString newSavePath = m_savePath;
    QString newRecordingPath = m_recordingSavePath;
    if (m_whiteboardModule && m_whiteboardModule->whiteboardViewModel()) {
        const WhiteboardViewModel* viewModel = m_whiteboardModule->whiteboardViewModel();
        newSavePath = viewModel->savePath().isEmpty() ? AppPaths::dataPath() : QDir::cleanPath(viewModel->savePath());
        newRecordingPath = viewModel->recordingSavePath().isEmpty() ? AppPaths::recordingPath()
                                                                     : QDir::cleanPath(viewModel->recordingSavePath());
    }
    if (newSavePath.isEmpty())
        newSavePath = AppPaths::dataPath();
    if (newRecordingPath.isEmpty())
        newRecordingPath = AppPaths::recordingPath();

    const bool saveChanged = newSavePath != m_savePath;
    if (!saveChanged && newRecordingPath == m_recordingSavePath)
        return;
    // Both members are updated before the signal, so a slot that reads either folder sees the new
    // pair. A changed recording folder alone emits nothing and only leads to a new scan.
    m_savePath = newSavePath;
    m_recordingSavePath = newRecordingPath;
    if (saveChanged)
        emit savePathChanged(m_savePath);
    loadMaterials();
}

// Does not compare with the current folder: passing the same path again still saves, emits and
// scans.
void ModuleManager::setCurrentSavePath(const QString& path)
{
    m_savePath = path;
    if (m_whiteboardModule)
        m_whiteboardModule->setSavePath(path); // hands it on to its view model
    if (m_configService) {
        QJsonObject config = m_configService->moduleConfig(kModuleConfigName);
        config.insert(kSavePathKey, path);
        m_configService->setModuleConfig(kModuleConfigName, config);
        m_configService->save();
    }
    emit savePathChanged(path);
    loadMaterials();
}

bool ModuleManager::hasLoadingMaterials() const
{
    return m_imageListViewModel && m_imageListViewModel->hasLoadingItems();
}

void ModuleManager::loadMaterials()
{
    if (!m_imageListViewModel || m_shuttingDown)
        return;
    if (hasLoadingMaterials()) {
        m_pendingMaterialLoad = true;
        return;
    }
    m_pendingMaterialLoad = false;
    // Each scan remembers its number and the list's revision at its start. If scan 5 starts while
    // scan 4 is running, the result of 4 is dropped on arrival because 4 is no longer the current
    // number.
    const quint64 generation = ++m_materialLoadGeneration;
    const quint64 revision = m_imageListViewModel->revision();
    const QStringList folders = {m_savePath, m_recordingSavePath};

    auto* watcher = new QFutureWatcher<ScanResult>(this);
    // Connected before the future is set, so a scan that ends quickly cannot finish unnoticed.
    connect(watcher, &QFutureWatcherBase::finished, this,
            [this, watcher, generation, revision] { onMaterialScanFinished(watcher, generation, revision); });
    // The scan and its decoding share the manager's own pool; the scanning thread takes part
    // in the decoding, so the pool's bound is the scan's whole footprint.
    QThreadPool* pool = m_scanPool;
    // The task captures copies and no pointer to the manager, so the worker thread never reads
    // members that the GUI thread may change.
    const std::shared_ptr<std::atomic_bool> cancel = m_scanCancel;
    watcher->setFuture(QtConcurrent::run(pool, [folders, pool, cancel] {
        // The list's entries are made here too: each is a file's status read anew.
        return ImageListViewModel::itemsFromFileEntries(
            ImageListViewModel::scanDirectoryEntries(folders, pool, cancel.get()));
    }));
}

void ModuleManager::onMaterialScanFinished(QFutureWatcherBase* watcher, quint64 generation, quint64 revision)
{
    // Comes before the early returns, so the watcher is released on each path.
    watcher->deleteLater();
    if (m_shuttingDown || generation != m_materialLoadGeneration)
        return; // stale: a newer scan owns the list
    // The list changed while the folders were being read, say from revision 7 to 8, so the result
    // may lack that change and replacing the items could undo it. The scan is owed again; if an
    // entry is still loading, the list's next signal retries it.
    if (hasLoadingMaterials() || m_imageListViewModel->revision() != revision) {
        m_pendingMaterialLoad = true;
        schedulePendingMaterialLoad();
        return;
    }
    // The cast holds because loadMaterials() passes in no other watcher type, and the base class
    // has no result().
    const auto* scan = static_cast<QFutureWatcher<ScanResult>*>(watcher);
    m_imageListViewModel->replaceItems(scan->result());
}

void ModuleManager::schedulePendingMaterialLoad()
{
    // The scheduled flag folds a burst of list signals into one timer: ten updates in one pass
    // start one scan.
    if (!m_pendingMaterialLoad || m_materialLoadScheduled || hasLoadingMaterials())
        return;
    m_materialLoadScheduled = true;
    QTimer::singleShot(0, this, [this] {
        // Cleared before the load so that a scan which becomes owed again can be scheduled. The
        // owed flag is checked anew because a direct loadMaterials() call may have started the
        // scan in the meantime.
        m_materialLoadScheduled = false;
        if (m_pendingMaterialLoad)
            loadMaterials();
    });
}
