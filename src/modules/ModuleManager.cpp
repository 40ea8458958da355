#include "modules/ModuleManager.h"

#include "modules/WhiteboardModule.h"

#include <QThreadPool>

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
    ModuleManager* manager = s_instance;
    s_instance = nullptr;
    delete manager;
}

ModuleManager::ModuleManager(CameraService* cameraService, ConfigService* configService,
                             SystemPermissionService* permissionService, QObject* parent)
    : QObject(parent)
    , m_cameraService(cameraService)
    , m_configService(configService)
    , m_permissionService(permissionService)
    , m_scanCancel(std::make_shared<std::atomic_bool>(false))
{
    createWhiteboardModule();
}

ModuleManager::~ModuleManager()
{
    m_shuttingDown = true;
    m_scanCancel->store(true);
    if (m_whiteboardModule)
        m_whiteboardModule->deactivate();
    delete m_whiteboardModule;
    m_whiteboardModule = nullptr;
}

void ModuleManager::switchModule(ModuleType type)
{
    if (type != ModuleType::Whiteboard)
        return;
    createWhiteboardModule();
    if (m_whiteboardModule)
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
    return m_whiteboardModule;
}

SharedCameraViewModel* ModuleManager::sharedCameraViewModel() const
{
    return nullptr;
}

ImageListViewModel* ModuleManager::imageListViewModel(ModuleType type) const
{
    return type == ModuleType::Whiteboard ? m_imageListViewModel : nullptr;
}

void ModuleManager::refreshMaterialPaths() {}
void ModuleManager::setCurrentSavePath(const QString& path) { Q_UNUSED(path); }
void ModuleManager::loadMaterials() {}
bool ModuleManager::hasLoadingMaterials() const { return false; }
void ModuleManager::schedulePendingMaterialLoad() {}
void ModuleManager::repairMaterialFolders() {}

void ModuleManager::createWhiteboardModule()
{
    if (m_shuttingDown || m_whiteboardModule)
        return;
    m_whiteboardModule = new WhiteboardModule(this);
    m_whiteboardModule->initialize();
}

void ModuleManager::onMaterialScanFinished(QFutureWatcherBase* watcher, quint64 generation, quint64 revision)
{
    Q_UNUSED(watcher);
    Q_UNUSED(generation);
    Q_UNUSED(revision);
}
