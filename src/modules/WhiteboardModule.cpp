#include "modules/WhiteboardModule.h"

WhiteboardModule::WhiteboardModule(QObject* parent)
    : BaseModule(parent)
{
}

WhiteboardModule::~WhiteboardModule()
{
    cleanup();
}

QString WhiteboardModule::moduleId() const
{
    return QStringLiteral("whiteboard");
}

QString WhiteboardModule::moduleName() const
{
    return tr("展台");
}

QIcon WhiteboardModule::moduleIcon() const
{
    return QIcon();
}

QString WhiteboardModule::description() const
{
    return tr("实时展示画面，支持批注和录制");
}

void WhiteboardModule::setSavePath(const QString& path)
{
    m_savePath = path;
}

bool WhiteboardModule::initialize()
{
    setInitialized(true);
    return true;
}

QWidget* WhiteboardModule::overlayWidget() const
{
    return nullptr;
}

WhiteboardView* WhiteboardModule::whiteboardView() const
{
    return nullptr;
}

BaseViewModel* WhiteboardModule::viewModel() const
{
    return nullptr;
}

bool WhiteboardModule::handleShortcut(int key, int modifiers)
{
    Q_UNUSED(key);
    Q_UNUSED(modifiers);
    return false;
}

void WhiteboardModule::onActivate() {}
void WhiteboardModule::onDeactivate() {}
void WhiteboardModule::connectSignals() {}
void WhiteboardModule::updateInteraction() {}
