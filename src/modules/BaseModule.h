#pragma once

#include "modules/IModule.h"

#include <QObject>

class ImageListViewModel;
class SharedCameraViewModel;

// Activation bookkeeping shared by the modules: the active and initialized flags, the two
// shared view models handed in by the module manager (not owned), and the hooks a module
// runs when it is activated or deactivated. GUI thread only.
class BaseModule : public QObject, public IModule
{
    Q_OBJECT
    Q_INTERFACES(IModule)

public:
    explicit BaseModule(QObject* parent = nullptr);
    ~BaseModule() override;

    bool isActive() const override { return m_active; }
    // Sets the flag, activates the view model, runs onActivate and emits activated; nothing
    // when already active.
    void activate() override;
    // Runs onDeactivate while still active, clears the flag, deactivates the view model and
    // emits deactivated; nothing when not active.
    void deactivate() override;
    // Deactivates an active module, then forgets that it was initialised.
    void cleanup() override;

    void setSharedCameraViewModel(SharedCameraViewModel* model) { m_sharedCameraViewModel = model; }
    void setImageListViewModel(ImageListViewModel* model) { m_imageListViewModel = model; }

signals:
    void activated();
    void deactivated();
    void moduleError(const QString& error);

protected:
    virtual void onActivate() {}
    virtual void onDeactivate() {}

    bool isInitialized() const { return m_initialized; }
    void setInitialized(bool initialized) { m_initialized = initialized; }

    SharedCameraViewModel* m_sharedCameraViewModel = nullptr;
    ImageListViewModel* m_imageListViewModel = nullptr;

private:
    bool m_active = false;
    bool m_initialized = false;
};
