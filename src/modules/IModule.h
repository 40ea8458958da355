#pragma once

#include <QIcon>
#include <QString>
#include <QtPlugin>

class BaseViewModel;
class QWidget;

// One workspace of the application: a view model and the widget the main window lays over the
// live picture. The module manager creates, initialises, activates and deletes modules and hands
// them out through this interface.
class IModule
{
public:
    virtual ~IModule() = default;

    virtual QString moduleId() const = 0;
    virtual QString moduleName() const = 0;
    virtual QIcon moduleIcon() const = 0;
    virtual QString description() const { return QString(); }

    // Builds the module's parts once; later calls return true at once.
    virtual bool initialize() = 0;
    virtual void cleanup() = 0;
    virtual void activate() = 0;
    virtual void deactivate() = 0;
    virtual bool isActive() const = 0;

    // The widget laid over the live picture.
    virtual QWidget* overlayWidget() const = 0;
    virtual QWidget* mainWidget() const = 0;
    virtual QWidget* toolbarWidget() const { return nullptr; }
    virtual BaseViewModel* viewModel() const = 0;

    virtual bool handleShortcut(int key, int modifiers)
    {
        Q_UNUSED(key);
        Q_UNUSED(modifiers);
        return false;
    }
};

#define IModule_iid "com.zorvi.ZorviRizadadore.IModule"
Q_DECLARE_INTERFACE(IModule, IModule_iid)
