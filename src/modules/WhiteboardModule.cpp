/*
 * Builds the parts of the whiteboard workspace and joins them with signals. The services and the
 * save path are set first, and initialize() then creates the parts, connects them and loads the
 * stored settings. From then on tool, clear, undo and redo requests run from the view model to the
 * canvas, while the canvas reports its annotation state back. Shortcuts go to the view model while
 * the module is active, and deactivating ends a recording and a freeze.
 */
#include "modules/WhiteboardModule.h"

#include "viewmodels/modules/WhiteboardTypes.h"
#include "viewmodels/modules/WhiteboardViewModel.h"
#include "views/whiteboard/WhiteboardSettingsPanel.h"
#include "views/whiteboard/WhiteboardView.h"

WhiteboardModule::WhiteboardModule(QObject* parent)
    : BaseModule(parent)
{
}

WhiteboardModule::~WhiteboardModule()
{
    // Settings first, while every part still exists; then a still active module is deactivated
    // (a recording stops, a frozen picture resumes) before its parts go.
    if (m_viewModel && m_configService)
        m_viewModel->saveConfig(m_configService);
    // Has to be called here: once the base class destructor runs, virtual calls no longer reach
    // this class's onDeactivate().
    cleanup();
    delete m_settingsPanel;
    m_settingsPanel = nullptr;
    // Null if a window has already deleted the canvas, and deleting null does nothing.
    delete m_whiteboardView.data();
    delete m_viewModel;
    m_viewModel = nullptr;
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
    // Kept even when empty, but an empty path is not handed on, so the view model stays with the
    // folder it has.
    m_savePath = path;
    if (m_viewModel && !path.isEmpty())
        m_viewModel->setSavePath(path);
}

bool WhiteboardModule::initialize()
{
    // A second call must not build a second set of parts over the first.
    if (isInitialized())
        return true;

    m_viewModel = new WhiteboardViewModel(this);
    m_viewModel->setSharedCameraViewModel(m_sharedCameraViewModel);
    m_viewModel->setImageListViewModel(m_imageListViewModel);
    m_viewModel->setRecordingService(m_recordingService);
    m_viewModel->setSystemPermissionService(m_permissionService);
    m_viewModel->setOutputService(m_outputService);
    if (!m_savePath.isEmpty())
        m_viewModel->setSavePath(m_savePath);

    m_whiteboardView = new WhiteboardView(nullptr);
    m_viewModel->setWhiteboardView(m_whiteboardView);

    m_settingsPanel = new WhiteboardSettingsPanel(nullptr);
    m_settingsPanel->bindViewModel(m_viewModel);

    // Connected before the settings are loaded, so that a tool change signalled during loading
    // already reaches the canvas.
    connectSignals();

    if (m_configService)
        m_viewModel->loadConfig(m_configService);
    // Read after loadConfig(), otherwise the panel would show the values from before loading.
    m_settingsPanel->updateUIFromViewModel();

    setInitialized(true);
    return true;
}

void WhiteboardModule::connectSignals()
{
    if (!m_viewModel || !m_whiteboardView)
        return;
    WhiteboardView* view = m_whiteboardView;

    // The canvas is the context object, so Qt drops this connection when the canvas is deleted and
    // the captured pointer is not used afterwards.
    connect(m_viewModel, &WhiteboardViewModel::toolSettingsChanged, view,
            [view](AnnotationTool tool, const QColor& penColor, int penWidth, int penStyle, const QColor& fillColor) {
                view->setCurrentTool(tool);
                view->setPenColor(penColor);
                view->setPenWidth(penWidth);
                view->setPenStyle(static_cast<Qt::PenStyle>(penStyle));
                view->setFillColor(fillColor);
            });
    connect(m_viewModel, &WhiteboardViewModel::clearRequested, view, &WhiteboardView::clearAnnotations);
    connect(m_viewModel, &WhiteboardViewModel::undoRequested, view, &WhiteboardView::undo);
    connect(m_viewModel, &WhiteboardViewModel::redoRequested, view, &WhiteboardView::redo);
    // The undo flags and the snapshot are taken from the canvas after each change, because it
    // holds the annotation history.
    connect(view, &WhiteboardView::annotationStateChanged, m_viewModel, [this, view] {
        m_viewModel->setHasAnnotations(view->hasAnnotations());
        m_viewModel->updateUndoState(view->canUndo(), view->canRedo());
        m_viewModel->updateAnnotationSnapshot();
    });
    connect(m_viewModel, &WhiteboardViewModel::previewAvailabilityChanged, this, &WhiteboardModule::updateInteraction);
    connect(m_viewModel, &WhiteboardViewModel::captureModeChanged, this, &WhiteboardModule::updateInteraction);

    // No signal has announced the starting state, so it is applied once by hand.
    updateInteraction();
}

void WhiteboardModule::updateInteraction()
{
    if (!m_viewModel || !m_whiteboardView)
        return;
    const bool previewAvailable = m_viewModel->previewAvailable();
    // The two receivers can differ: with a preview in document mode the canvas ignores the mouse,
    // yet the panel is still told that a preview is available.
    m_whiteboardView->setInteractionEnabled(previewAvailable && m_viewModel->captureMode() != CaptureMode::Document);
    if (m_settingsPanel)
        m_settingsPanel->setPreviewAvailable(previewAvailable);
}

QWidget* WhiteboardModule::overlayWidget() const
{
    return m_whiteboardView.data();
}

WhiteboardView* WhiteboardModule::whiteboardView() const
{
    return m_whiteboardView.data();
}

BaseViewModel* WhiteboardModule::viewModel() const
{
    return m_viewModel;
}

bool WhiteboardModule::handleShortcut(int key, int modifiers)
{
    if (!isActive() || !m_viewModel)
        return false;
    // Drops other flags such as the keypad one, so Delete on the keypad counts as unmodified.
    const auto mods = Qt::KeyboardModifiers(modifiers) & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier
                                                          | Qt::MetaModifier);
    if (mods == Qt::NoModifier) {
        switch (key) {
        case Qt::Key_Space: m_viewModel->captureScreen(); return true;
        case Qt::Key_F: m_viewModel->toggleFreeze(); return true;
        case Qt::Key_R: m_viewModel->toggleRecording(); return true;
        case Qt::Key_Delete: m_viewModel->clearAnnotations(); return true;
        default: return false;
        }
    }
    // The modifiers must match exactly: Ctrl+Alt+Z falls through and is reported as not handled.
    if (key == Qt::Key_Z && mods == Qt::ControlModifier) {
        m_viewModel->undo();
        return true;
    }
    if (key == Qt::Key_Z && mods == (Qt::ControlModifier | Qt::ShiftModifier)) {
        m_viewModel->redo();
        return true;
    }
    return false;
}

void WhiteboardModule::onActivate()
{
    // Each activation starts with the pencil, until the next toolSettingsChanged sets another
    // tool.
    if (m_whiteboardView)
        m_whiteboardView->setCurrentTool(AnnotationTool::Pencil);
}

void WhiteboardModule::onDeactivate()
{
    if (m_viewModel) {
        if (m_viewModel->isRecording())
            m_viewModel->stopRecording();
        // toggleFreeze() flips the state, so calling it on a live picture would freeze it.
        if (m_viewModel->isFrozen())
            m_viewModel->toggleFreeze();
    }
    if (m_settingsPanel)
        m_settingsPanel->resetState();
}
