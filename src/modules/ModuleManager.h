#pragma once

#include <QObject>
#include <QString>
#include <QStringList>

#include <atomic>
#include <memory>

class CameraService;
class ConfigService;
class IModule;
class ImageListViewModel;
class ImageProcessingService;
class OutputService;
class QFutureWatcherBase;
class QThreadPool;
class RecordingService;
class SharedCameraViewModel;
class SystemPermissionService;
class WhiteboardModule;

// The process-wide composition root below the application object: creates and owns the
// module-level services (image effects, output, recording), the materials list and the
// whiteboard module, sets up the capture sound and the shared camera view model, keeps the two
// materials folders (repaired in the settings at every start) and fills the materials list from
// a background scan of both folders. GUI thread only.
class ModuleManager : public QObject
{
    Q_OBJECT

public:
    enum class ModuleType { Whiteboard = 3 };
    Q_ENUM(ModuleType)

    // Creates the instance (no parent) on the first call; later calls change nothing. Always true.
    static bool initialize(CameraService* cameraService, ConfigService* configService,
                           SystemPermissionService* permissionService);
    // Null before initialize() and after destroy().
    static ModuleManager* instance();
    // Deletes the instance: the module is deactivated, a recording is stopped, the module's
    // settings are stored, a running scan is cancelled and its result never applied.
    static void destroy();

    ~ModuleManager() override;

    // Creates the module if needed, activates it and emits moduleChanged. Other types: nothing.
    void switchModule(ModuleType type);
    // The module (created if needed) as its interface; null for other types and while shutting down.
    IModule* getModule(ModuleType type);
    IModule* currentModule() const;

    SharedCameraViewModel* sharedCameraViewModel() const;
    ImageListViewModel* imageListViewModel() const { return m_imageListViewModel; }
    ImageListViewModel* imageListViewModel(ModuleType type) const;

    QString savePath() const { return m_savePath; }
    QString recordingSavePath() const { return m_recordingSavePath; }

    // Takes the folders over from the whiteboard view model after the settings dialog stored
    // them; rescans when either changed.
    void refreshMaterialPaths();
    // Stores a new capture folder in the module, its view model and the settings, then rescans.
    void setCurrentSavePath(const QString& path);

    // Starts a background scan of both folders; while an entry is loading, only marks it owed.
    void loadMaterials();
    bool hasLoadingMaterials() const;
    // Queues one rerun of an owed scan for the next event-loop pass once nothing is loading.
    void schedulePendingMaterialLoad();

signals:
    void moduleChanged(ModuleManager::ModuleType type);
    void savePathChanged(const QString& path);

private:
    ModuleManager(CameraService* cameraService, ConfigService* configService,
                  SystemPermissionService* permissionService, QObject* parent = nullptr);

    void repairMaterialFolders();
    void createWhiteboardModule();
    void onMaterialScanFinished(QFutureWatcherBase* watcher, quint64 generation, quint64 revision);

    CameraService* m_cameraService = nullptr;
    ConfigService* m_configService = nullptr;
    SystemPermissionService* m_permissionService = nullptr;
    ImageProcessingService* m_imageProcessingService = nullptr;
    OutputService* m_outputService = nullptr;
    RecordingService* m_recordingService = nullptr;
    ImageListViewModel* m_imageListViewModel = nullptr;
    WhiteboardModule* m_whiteboardModule = nullptr;
    QString m_savePath;
    QString m_recordingSavePath;
    quint64 m_materialLoadGeneration = 0;
    bool m_pendingMaterialLoad = false;
    bool m_materialLoadScheduled = false;
    bool m_shuttingDown = false;

    // Scans decode on their own bounded pool, never on the global one that preview starts,
    // detections and photo saves share. The flag is shared with every scan task so a scan
    // still running when the manager goes stops at its next file and writes nothing more.
    QThreadPool* m_scanPool = nullptr;
    std::shared_ptr<std::atomic_bool> m_scanCancel;

    static ModuleManager* s_instance;
};
