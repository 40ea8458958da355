/*
 * Builds the workspace window and keeps its floating controls, picture overlays and texts in step
 * with the view models. The constructor makes the helpers first, then the widget tree, then the
 * signal connections, and last the guide and the keys, whose hooks ask the finished parts for
 * their state. View model signals lead to updateRizadadoreChromeState(), which gathers the inputs,
 * computes one state and hands it to the rail and the dock, then goes on to the capture mode, the
 * zoom state and the placement. Resize events repeat just the placement, and zoom signals just the
 * zoom state. The canvas is borrowed from the whiteboard module and is given back, without a
 * parent, on teardown.
 */
#include "views/MainWindow.h"

#include "modules/ModuleManager.h"
#include "modules/WhiteboardModule.h"
#include "services/ConfigService.h"
#include "services/SettingsKeys.h"
#include "utils/AppPaths.h"
#include "utils/DisplayGeometry.h"
#include "viewmodels/modules/WhiteboardTypes.h"
#include "viewmodels/modules/WhiteboardViewModel.h"
#include "viewmodels/shared/ImageListViewModel.h"
#include "viewmodels/shared/SharedCameraViewModel.h"
#include "views/shared/SharedPreviewWidget.h"
#include "views/ui/AppMessageBox.h"
#include "views/ui/PopupPanel.h"
#include "views/ui/ThemeManager.h"
#include "views/ui/ToastWidget.h"
#include "views/whiteboard/DocumentOverlay.h"
#include "views/whiteboard/WhiteboardView.h"
#include "views/workspace/RecentMaterialsCard.h"
#include "views/workspace/RizadadoreChromeState.h"
#include "views/workspace/WorkspaceActionDock.h"
#include "views/workspace/WorkspaceCameraEntry.h"
#include "views/workspace/WorkspaceDocumentNavigation.h"
#include "views/workspace/WorkspaceGeometry.h"
#include "views/workspace/WorkspaceGuide.h"
#include "views/workspace/WorkspaceKeys.h"
#include "views/workspace/WorkspaceLook.h"
#include "views/workspace/WorkspaceMenus.h"
#include "views/workspace/WorkspaceSettingsEntry.h"
#include "views/workspace/WorkspaceTitleButtons.h"
#include "views/workspace/WorkspaceToolRail.h"

#include <QApplication>
#include <QCloseEvent>
#include <QFileInfo>
#include <QKeyEvent>
#include <QPushButton>
#include <QScreen>
#include <QTimer>
#include <QVBoxLayout>


namespace {

// Also stands in for the available area when no screen can be found, so the minimum size then
// starts from this size itself.
const QSize kPreferredMinimumSize(1280, 720);

constexpr int kToastResultMs = 2500;
constexpr int kToastErrorMs = 3500;
constexpr int kToastWorkflowWarningMs = 4500;

} // namespace

// ---------------------------------------------------------------------------------------------
// Construction and teardown

MainWindow::MainWindow(ModuleManager* manager, const WorkspaceServices& workspaceServices, QWidget* parent)
    : FramelessWindow(parent)
    , moduleManager(manager)
    , services(workspaceServices)
{
    // Made first because the menus, the title buttons and the camera entry below are given lambdas
    // that call it. Its own hooks look up the guide when they run, and the guide stays null until
    // near the end of this constructor, hence the check.
    settingsEntry = new WorkspaceSettingsEntry(this, services,
                                               {[this] { return whiteboardViewModel(); },
                                                [this] { applySettingsFromConfig(); },
                                                [this] {
                                                    if (guide)
                                                        guide->updateGuideAvailability();
                                                }});
    // The menu bar and the title bar both open the settings and start the guide.
    const auto openSettings = [this] { settingsEntry->openSettings(false); };
    // Captures the window and not the guide pointer, which is still null here. The menus and title
    // buttons can therefore hold this lambda now and reach the guide once it exists.
    const auto startGuide = [this] {
        if (guide)
            guide->startGuide();
    };
    menus = new WorkspaceMenus(this, services.config,
                               {openSettings,
                                [this] { settingsEntry->onExportLogsClicked(QApplication::activeModalWidget()); },
                                startGuide});
    // The hooks read the window's members at the moment they run. The one that shows the dock and
    // the rail uses both without a check, so it must not be called before
    // setupRizadadoreWorkspace() has created them.
    cameraEntry = new WorkspaceCameraEntry(
        this, services,
        {[this] { return cameraViewModel(); }, [this] { updateRizadadoreChromeState(); },
         [this] { positionRizadadoreOverlays(); },
         [this] {
             dock->widget()->show();
             toolRail->panel()->show();
         },
         [this] {
             if (auto* canvas = qobject_cast<WhiteboardView*>(moduleOverlay.data()))
                 canvas->syncWithPreview(previewWidget);
         },
         [this] { settingsEntry->openSettings(true); }});
    setWindowTitle(QStringLiteral("ZorviRizadadore"));
    setWindowIcon(QIcon(QStringLiteral(":/icons/app.ico")));
    updateMinimumSizeForCurrentScreen();
    titleButtons = std::make_unique<WorkspaceTitleButtons>(this, titleBarTrailingLayout,
                                                           WorkspaceTitleButtons::Hooks{startGuide, openSettings});
    // The language menu hangs on a button of the title bar, so the title buttons have to exist by
    // now. setupContent() needs them too, because its tab order starts with their buttons.
    menus->setupLanguageMenu(titleButtons->languageButton());
    setTitleBarVisible(true);
    titleButtons->show();
    menus->setupMenuBar(titleBarLeadingLayout);
    // The tree comes before the signals: connectSignals() uses the preview, the rail, the dock and
    // the recent materials unguarded in places, and all of them are created in here.
    setupContent();
    connectSignals();
    // The preview and its container are both watched for Resize, since the canvas and the floating
    // controls are placed by hand and not by a layout. The container's filter is installed where
    // the container is created.
    if (previewWidget)
        previewWidget->installEventFilter(this);
    // Adopting the canvas shows it unconditionally. The refresh on the next line then hides it
    // again when there is no picture or the mode is Document, so these two calls must stay in this
    // order.
    updateModuleOverlay();
    updateRizadadoreChromeState();
    // A filter on the application sees the events of other widgets and windows too, which is how a
    // press outside the mode picker or a popup being hidden is noticed.
    qApp->installEventFilter(this);
    // Created after the workspace because its hooks read the popovers, the rail and the dock. Code
    // that can run earlier, such as positionRizadadoreOverlays(), checks the guide for null.
    guide = new WorkspaceGuide(
        this, previewContainer, services,
        {[this] { return whiteboardViewModel(); },
         [this] {
             // A popover or picker may not exist, so the list can hold null entries, which are
             // skipped.
             for (QWidget* popup : {static_cast<QWidget*>(cameraEntry->popover()),
                                    static_cast<QWidget*>(recentMaterials->popover()), dock->picker()})
                 if (popup)
                     popup->hide();
         },
         [this] {
             return (cameraEntry->popover() && cameraEntry->popover()->isVisible())
                 || (recentMaterials->popover() && recentMaterials->popover()->isVisible());
         },
         [this] { return toolRail->collapsed(); },
         [this](bool collapsed) { toolRail->setAnnotationPanelCollapsed(collapsed, false); },
         [this](int index) { return guideTargets(index); }, [this] { return guideFallbackTarget(); },
         [this] { cameraEntry->refreshDeviceStatusLabel(); }});

    // The guide hooks here rely on the guide made just above. The key handling asks for the view
    // model through a hook on each use and so keeps no pointer that could go stale.
    keys = std::make_unique<WorkspaceKeys>(WorkspaceKeys::Hooks{
        [this] { return whiteboardViewModel(); }, [this] { return guide && guide->guideRunning(); },
        [this] { return guide && guide->guideInvitationVisible(); }, [this] { guide->hideGuide(); },
        [this] {
            if (dock)
                dock->hidePicker();
            applyRizadadoreIcons();
            if (cameraEntry->popover())
                cameraEntry->popover()->hide();
            if (recentMaterials->popover())
                recentMaterials->popover()->hide();
        }});

    // The window itself holds the keyboard focus when it becomes active, so that no workspace
    // button takes it (Space would press that button instead of taking a photo).
    setFocusPolicy(Qt::StrongFocus);
    setFocus(Qt::OtherFocusReason);
}

MainWindow::~MainWindow()
{
    // Removed before anything is taken apart. The unique_ptr members are destroyed right after
    // this body, and an event arriving then would otherwise still enter eventFilter() and reach
    // for them.
    qApp->removeEventFilter(this);
    if (previewWidget)
        previewWidget->removeEventFilter(this);
    if (previewContainer)
        previewContainer->removeEventFilter(this);

    // Nothing the view models announce while the widgets go away reaches this window or its guide.
    if (WhiteboardViewModel* viewModel = whiteboardViewModel()) {
        // Cuts every connection from the view model to this window, including the lambdas that
        // were connected with the window as their context object. Parts with receivers of their
        // own, such as the guide, have to be named separately.
        viewModel->disconnect(this);
        if (guide)
            viewModel->disconnect(guide);
    }
    if (SharedCameraViewModel* camera = cameraViewModel()) {
        camera->disconnect(this);
        camera->disconnect(cameraEntry);
    }

    // The canvas lives in the preview's tree but belongs to the whiteboard module: it leaves
    // the tree before the preview is deleted, so either owner may go first.
    if (QGraphicsView* overlay = moduleOverlay.data()) {
        if (auto* canvas = qobject_cast<WhiteboardView*>(overlay))
            canvas->syncWithPreview(nullptr);
        overlay->hide();
        overlay->setParent(nullptr);
    }
    moduleOverlay.clear();
    // From here on whiteboardViewModel() and cameraViewModel() return null, so a hook that asks
    // for one of them while the members are being destroyed finds nothing to work on.
    moduleManager.clear();
}

void MainWindow::updateMinimumSizeForCurrentScreen()
{
    const QRect frame = frameGeometry();
    // The centre decides which screen counts when the window lies across two. A frame from x = 100
    // to x = 1379 has its centre at 739, since the division drops the half.
    const QPoint centre((frame.left() + frame.right()) / 2, (frame.top() + frame.bottom()) / 2);
    QScreen* screen = QGuiApplication::screenAt(centre);
    if (!screen)
        screen = QGuiApplication::primaryScreen();
    const QSize available = screen ? screen->availableGeometry().size() : kPreferredMinimumSize;
    setMinimumSize(DisplayGeometry::adaptiveMinimumSize(kPreferredMinimumSize, available));
}

void MainWindow::setupContent()
{
    auto* layout = new QVBoxLayout(contentWidget);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    // Creates the rail, dock and document navigation that the tab order below reads, so it must
    // come before the list is built.
    setupRizadadoreWorkspace();
    rizadadoreWorkspace->setAttribute(Qt::WA_StyledBackground);
    rizadadoreWorkspace->setAutoFillBackground(true);
    layout->addWidget(rizadadoreWorkspace, 1);
    cameraEntry->setupDevicePopover();

    // Tab walks the workspace in reading order: the title bar, the camera entry, the rail (or the
    // document navigation in its place), the empty state's button, the mode picker above the
    // dock, the dock from left to right, then the recent materials at the bottom. Qt skips what
    // is hidden.
    QList<QWidget*> order{titleButtons->guideButton(), titleButtons->settingsButton(), cameraEntry->entryButton(), toolRail->collapseButton()};
    // The panels are searched at all depths. Focus policies are bit masks: StrongFocus contains
    // TabFocus and passes the test, while a widget that takes focus by click alone is left out of
    // the chain.
    for (QWidget* panel : {toolRail->expandedContent(), toolRail->compactContent(), documentNavigation->widget()})
        for (QWidget* child : panel->findChildren<QWidget*>())
            if (child->focusPolicy() & Qt::TabFocus)
                order << child;
    order << cameraEntry->diagnosticsButton();
    order << dock->tabOrder();
    order << rizadadoreRecentMaterials;
    // Buttons that do not exist leave null entries, and setTabOrder() needs two real widgets. With
    // them gone, the list A, B, C gives the pairs A to B and B to C; a list of one gives no pair.
    order.removeAll(nullptr);
    for (int i = 1; i < order.size(); ++i)
        QWidget::setTabOrder(order.at(i - 1), order.at(i));
}

void MainWindow::updateModuleOverlay()
{
    // Lets go of the canvas held so far before looking for a new one. Clearing the parent does not
    // delete it, as the module still owns it. If a check further down returns early, the window is
    // left without a canvas.
    if (QGraphicsView* old = moduleOverlay.data()) {
        old->hide();
        old->setParent(nullptr);
    }
    moduleOverlay.clear();

    if (!moduleManager || !previewWidget)
        return;
    IModule* module = moduleManager->getModule(ModuleManager::ModuleType::Whiteboard);
    if (!module)
        return;
    // A module whose overlay is no graphics view, or that has none, gives null here, and the
    // workspace simply runs without a canvas.
    auto* overlay = qobject_cast<QGraphicsView*>(module->overlayWidget());
    if (!overlay)
        return;
    moduleOverlay = overlay;
    // Qt hides a widget when its parent changes, so show() has to follow. No layout manages the
    // canvas, which is why its size is copied from the preview here and again on each resize of
    // the preview.
    overlay->setParent(previewWidget);
    overlay->setGeometry(0, 0, previewWidget->width(), previewWidget->height());
    overlay->show();
    overlay->raise();
    if (auto* canvas = qobject_cast<WhiteboardView*>(overlay))
        canvas->syncWithPreview(previewWidget);

    // Puts the floating controls back on top after the canvas has come in. raise() works among
    // siblings, and the widget raised last ends up highest. Entries can be null, for instance when
    // there is no dock.
    for (QWidget* widget : {static_cast<QWidget*>(cameraEntry->entryButton()), static_cast<QWidget*>(rizadadoreRecentMaterials),
                            toolRail->panel(), dock ? dock->widget() : nullptr})
        if (widget)
            widget->raise();
}

WhiteboardViewModel* MainWindow::whiteboardViewModel() const
{
    if (!moduleManager)
        return nullptr;
    // The cast gives null both for a missing module and for one of another type, so the single
    // check below covers both cases.
    auto* module = dynamic_cast<WhiteboardModule*>(moduleManager->getModule(ModuleManager::ModuleType::Whiteboard));
    return module ? module->whiteboardViewModel() : nullptr;
}

SharedCameraViewModel* MainWindow::cameraViewModel() const
{
    return moduleManager ? moduleManager->sharedCameraViewModel() : nullptr;
}

WhiteboardView* MainWindow::whiteboardCanvas() const
{
    if (!moduleManager)
        return nullptr;
    // Asks the module and not moduleOverlay, because connectSignals() needs the canvas for its
    // region zoom signal before updateModuleOverlay() has adopted it.
    auto* module = dynamic_cast<WhiteboardModule*>(moduleManager->getModule(ModuleManager::ModuleType::Whiteboard));
    return module ? module->whiteboardView() : nullptr;
}

// ---------------------------------------------------------------------------------------------
// Workspace tree

void MainWindow::setupRizadadoreWorkspace()
{
    // Workspace, picture container, preview and the document overlay over it.
    rizadadoreWorkspace = new QWidget(contentWidget);
    rizadadoreWorkspace->setObjectName(QStringLiteral("rizadadoreWorkspace"));
    auto* workspaceLayout = new QVBoxLayout(rizadadoreWorkspace);
    workspaceLayout->setContentsMargins(0, 0, 0, 0);
    workspaceLayout->setSpacing(0);

    previewContainer = new QWidget(rizadadoreWorkspace);
    previewContainer->setObjectName(QStringLiteral("previewContainer"));
    previewContainer->setAttribute(Qt::WA_StyledBackground);
    previewContainer->installEventFilter(this);
    auto* containerLayout = new QVBoxLayout(previewContainer);
    containerLayout->setContentsMargins(0, 0, 0, 0);
    containerLayout->setSpacing(0);
    workspaceLayout->addWidget(previewContainer, 1);

    previewWidget = new SharedPreviewWidget(previewContainer);
    previewWidget->setObjectName(QStringLiteral("previewWidget"));
    containerLayout->addWidget(previewWidget);

    // A child of the preview, so it shares the preview's coordinates and disappears with it. It
    // stays hidden until updateCaptureModeChrome() finds Document mode and a picture.
    documentOverlay = new DocumentOverlay(previewWidget);
    documentOverlay->setGeometry(0, 0, previewWidget->width(), previewWidget->height());
    documentOverlay->hide();

    // Empty state with the diagnostics button, and the camera entry.
    cameraEntry->setupEmptyStateAndEntry(previewContainer);

    // Recent materials.
    recentMaterials = new RecentMaterialsCard(this, previewContainer, moduleManager);
    rizadadoreRecentMaterials = recentMaterials->button();

    // Tool rail.
    // The rail and the document navigation share the picture's zoom, fit and rotation.
    const auto zoomPreview = [this](float factor) { zoomPreviewAtCentre(factor); };
    const auto fitPreview = [this] {
        if (previewWidget)
            previewWidget->fitToWindow();
    };
    // Quarter turns that wrap round: 0 becomes 90, and 270 becomes 360 % 360 = 0, so the requested
    // angle stays below a full turn. Without a camera view model the button does nothing.
    const auto rotatePreview = [this] {
        if (SharedCameraViewModel* camera = cameraViewModel())
            requestFrameRotation((camera->frameRotation() + 90) % 360);
    };
    // The last two hooks lead to functions that check the dock and the document navigation, both
    // still null here, but use toolRail itself unchecked. They must therefore not be called from
    // within the rail's own constructor.
    toolRail = std::make_unique<WorkspaceToolRail>(
        this, previewContainer, services.config,
        WorkspaceToolRail::Hooks{[this] { return whiteboardViewModel(); }, [this] { return whiteboardCanvas(); },
                                 zoomPreview, fitPreview, rotatePreview, [this] { applyRizadadoreIcons(); },
                                 [this] { positionRizadadoreOverlays(); }});

    // Action dock, picker and caption.
    dock = std::make_unique<WorkspaceActionDock>(this, previewContainer,
                                                 WorkspaceActionDock::Hooks{[this] { return whiteboardViewModel(); },
                                                                            [this] { updateRizadadoreChromeState(); },
                                                                            [this] { applyRizadadoreIcons(); },
                                                                            [this] { positionRizadadoreOverlays(); }});

    // Document navigation.
    documentNavigation = std::make_unique<WorkspaceDocumentNavigation>(
        this, previewContainer, WorkspaceDocumentNavigation::Hooks{zoomPreview, fitPreview, rotatePreview});

    cameraEntry->setupCameraChoices();

    // Texts that follow the state, and icons that follow the theme.
    retranslateCaptureModes();
    connect(ThemeManager::instance(), &ThemeManager::themeChanged, this, &MainWindow::applyRizadadoreIcons);

    // The stored rail state, applied without storing it again.
    toolRail->restoreCollapsed();
}

// ---------------------------------------------------------------------------------------------
// Keys, application-wide presses, close and language

void MainWindow::keyPressEvent(QKeyEvent* event)
{
    // The shortcuts come first. A key they do not use goes to QWidget, whose default handling
    // leaves the event ignored so that it can travel on.
    if (!keys->keyPress(event))
        QWidget::keyPressEvent(event);
}

void MainWindow::keyReleaseEvent(QKeyEvent* event)
{
    // Unlike a press, a release goes to both handlers regardless, so the shortcut code can end
    // whatever the press began.
    keys->keyRelease(event);
    QWidget::keyReleaseEvent(event);
}

bool MainWindow::eventFilter(QObject* watched, QEvent* event)
{
    // The cases only observe: none of them returns, so whether an event is swallowed is decided by
    // the base class alone.
    switch (event->type()) {
    case QEvent::MouseButtonPress:
        // Because of the application filter, one click can arrive more than once, first for the
        // native window object and then for the widget under the pointer. The watched object tells
        // the receivers where it went.
        cameraEntry->notePress(watched);
        if (dock)
            dock->closePickerOnPressOutside(watched);
        break;
    case QEvent::Hide:
        cameraEntry->noteHide(watched);
        break;
    case QEvent::Resize:
        if (watched == previewContainer) {
            positionRizadadoreOverlays();
        } else if (watched == previewWidget) {
            // The canvas has to follow the preview's size before it is synchronised with it.
            // Raising it also puts it over the document overlay, which
            // positionRizadadoreOverlays() then lifts back to the top.
            if (QGraphicsView* overlay = moduleOverlay.data()) {
                overlay->setGeometry(0, 0, previewWidget->width(), previewWidget->height());
                if (auto* canvas = qobject_cast<WhiteboardView*>(overlay))
                    canvas->syncWithPreview(previewWidget);
                overlay->raise();
            }
            positionRizadadoreOverlays();
        }
        break;
    default:
        break;
    }
    return FramelessWindow::eventFilter(watched, event);
}

void MainWindow::closeEvent(QCloseEvent* event)
{
    WhiteboardViewModel* viewModel = whiteboardViewModel();
    // A running scan refuses the close: the toast says why, and ignoring the event keeps the
    // window open. The user has to close again once the scan is over.
    if (viewModel && viewModel->isScanning()) {
        ToastWidget::show(this, tr("正在扫描..."), ToastWidget::Info, kToastResultMs);
        event->ignore();
        return;
    }
    if (guide && guide->guideRunning())
        guide->hideGuide();
    event->accept();
}

void MainWindow::changeEvent(QEvent* event)
{
    // Qt sends this event when a translator is installed or removed, so the texts follow a
    // language switch without a restart.
    if (event->type() == QEvent::LanguageChange)
        retranslateUI();
    FramelessWindow::changeEvent(event);
}

// ---------------------------------------------------------------------------------------------
// Camera wiring

void MainWindow::connectSignals()
{
    if (previewWidget)
        connect(previewWidget, &SharedPreviewWidget::zoomChanged, this, &MainWindow::updatePreviewNavigationState);
    cameraEntry->connectCamera();

    connectWhiteboardModuleSignals();
    // Devices are listed after the connections are made, so that whatever the listing announces by
    // signal finds its receivers.
    cameraEntry->listDevices();
}

void MainWindow::requestFrameRotation(int degrees)
{
    SharedCameraViewModel* camera = cameraViewModel();
    WhiteboardViewModel* viewModel = whiteboardViewModel();
    if (!camera || !viewModel)
        return;
    // A rotation the view model does not permit at the moment is dropped without a message. The
    // toast below is kept for the case where the camera itself turns the angle down.
    if (!viewModel->canRotateFrame())
        return;
    if (!camera->setFrameRotation(degrees))
        ToastWidget::show(this, tr("无法旋转画面，请重试"), ToastWidget::Warning, kToastErrorMs);
}

// ---------------------------------------------------------------------------------------------
// Whiteboard wiring

void MainWindow::connectWhiteboardModuleSignals()
{
    WhiteboardViewModel* viewModel = whiteboardViewModel();
    // Without a view model the rail, the dock and the material count stay unconnected as well. The
    // function is meant to run once per window: a second run would double the connections, and
    // each saved photo would then show two toasts.
    if (!viewModel)
        return;
    WhiteboardViewModel* vm = viewModel;

    // Mode, document corners, scan and selection mode.
    connect(vm, &WhiteboardViewModel::captureModeChanged, this, &MainWindow::updateRizadadoreChromeState);
    connect(vm, &WhiteboardViewModel::documentStateChanged, this, &MainWindow::updateRizadadoreChromeState);
    // Corners travel in both directions: an edit in the overlay goes to the view model here, and a
    // refresh after documentStateChanged hands the view model's corners back through
    // setSelection().
    if (documentOverlay)
        connect(documentOverlay, &DocumentOverlay::cornersEdited, vm, &WhiteboardViewModel::setDocumentCorners);

    // Results and refusals.
    connect(vm, &WhiteboardViewModel::captureCompleted, this, [this](const QString& path) {
        // The action keeps its own copy of the path, because the button can be pressed long after
        // the signal and its argument are gone.
        ToastWidget::showAction(this, tr("照片已保存"), tr("在文件夹中显示"), [this, path] { revealSavedFile(path); },
                                ToastWidget::Success, kToastResultMs);
    });
    connect(vm, &WhiteboardViewModel::documentCompleted, this, [this](const QString& path) {
        ToastWidget::showAction(this, tr("文档已保存"), tr("在文件夹中显示"), [this, path] { revealSavedFile(path); },
                                ToastWidget::Success, kToastResultMs);
    });
    connect(vm, &WhiteboardViewModel::recordingCompleted, this, [this](const QString& path) {
        ToastWidget::showAction(this, tr("录像已保存"), tr("在文件夹中显示"), [this, path] { revealSavedFile(path); },
                                ToastWidget::Success, kToastResultMs);
    });
    connect(vm, &BaseViewModel::errorOccurred, this, [this](const QString& message) {
        // The message text decides the form: one that contains the translated phrase for the
        // frozen state gets a message box, the others a toast. The phrase must appear word for
        // word in the message, so its translation has to match the wording used there.
        if (message.contains(tr("冻结状态")))
            AppMessageBox::warning(this, tr("提示"), message);
        else
            ToastWidget::show(this, message, ToastWidget::Error, kToastErrorMs);
    });
    connect(vm, &WhiteboardViewModel::warningOccurred, this,
            [this](const QString& message) { ToastWidget::show(this, message, ToastWidget::Warning, kToastWorkflowWarningMs); });

    // Material count.
    if (ImageListViewModel* list = moduleManager->imageListViewModel(ModuleManager::ModuleType::Whiteboard))
        connect(list, &ImageListViewModel::countChanged, recentMaterials, &RecentMaterialsCard::refreshRecentMaterialsCount);
    // countChanged reports later changes only, so the number present at start is fetched once by
    // hand.
    recentMaterials->refreshRecentMaterialsCount();

    // The rail's tools, colours, widths, line styles and actions.
    toolRail->connectWhiteboard(vm);

    // Region zoom changes what fit can do.
    if (WhiteboardView* canvas = whiteboardCanvas())
        connect(canvas, &WhiteboardView::regionZoomActiveChanged, this, &MainWindow::updatePreviewNavigationState);

    // The dock: capture buttons, freeze, microphone, document choices and the clock.
    dock->connectWhiteboard(vm);

    // The chrome follows the recording, the picture, the history and the annotations.
    connect(vm, &WhiteboardViewModel::recordingStateChanged, this, [this] {
        updateRizadadoreChromeState();
        applyRizadadoreIcons();
    });
    connect(vm, &WhiteboardViewModel::previewAvailabilityChanged, this, &MainWindow::updateRizadadoreChromeState);
    connect(vm, &WhiteboardViewModel::undoStateChanged, this, &MainWindow::updateRizadadoreChromeState);
    connect(vm, &WhiteboardViewModel::annotationsChanged, this, &MainWindow::updateRizadadoreChromeState);

    // The recorder composes the current annotations over each frame.
    if (SharedCameraViewModel* camera = cameraViewModel())
        connect(camera, &SharedCameraViewModel::frameReceived, vm, [vm] {
            // Runs for each received frame but does work only while recording. The view model is
            // the context object and the sole capture, so this connection does not depend on the
            // window.
            if (vm->isRecording())
                vm->updateAnnotationSnapshot();
        });

    // Catches up with state the view model already held before the connections existed. The canvas
    // has not been adopted yet, so the constructor refreshes once more after that.
    updateRizadadoreChromeState();
}

void MainWindow::zoomPreviewAtCentre(float factor)
{
    // Half the size in floating point keeps the exact middle: a preview 801 wide and 600 high is
    // zoomed at (400.5, 300).
    if (previewWidget)
        previewWidget->zoomAt(QPointF(0.5 * previewWidget->width(), 0.5 * previewWidget->height()), factor);
}

void MainWindow::revealSavedFile(const QString& path)
{
    // The folder is the path without its last part: for /a/b/c.png it is /a/b, passed along with
    // the full path of the file.
    AppPaths::revealInFolder(QFileInfo(path).absolutePath(), path);
}

// ---------------------------------------------------------------------------------------------
// Chrome

void MainWindow::updateRizadadoreChromeState()
{
    WhiteboardViewModel* viewModel = whiteboardViewModel();
    // Without a view model the inputs keep their defaults, and the state is still computed and
    // applied. This is how the empty workspace gets its look.
    RizadadoreChromeInputs in;
    if (viewModel) {
        in.previewAvailable = viewModel->previewAvailable();
        in.frozen = viewModel->isFrozen();
        in.recordingStarting = viewModel->isPreparing();
        in.recording = viewModel->isRecording();
        in.finalizing = viewModel->isFinalizing();
        in.canUndo = viewModel->canUndo();
        in.canRedo = viewModel->canRedo();
        in.hasAnnotations = viewModel->hasAnnotations();
        in.captureMode = viewModel->captureMode();
        in.microphoneRequesting = viewModel->microphoneRequesting();
    }
    const RizadadoreChromeState state = computeRizadadoreChromeState(in);
    if (previewWidget)
        previewWidget->setVisible(state.previewVisible);
    cameraEntry->emptyState()->setVisible(state.emptyStateVisible);

    toolRail->refresh(state, in);

    if (dock)
        dock->refresh(state, in, viewModel);

    applyRizadadoreIcons();
    cameraEntry->updateCameraEntry();
    // Must follow the rail's and dock's refresh, since it sets the rail's visibility by capture
    // mode and would otherwise be open to being overruled by them.
    updateCaptureModeChrome();
    // Placed last, because the steps above change texts, icons and visibility, and with them the
    // sizes the placement works from.
    positionRizadadoreOverlays();
}

void MainWindow::updateCaptureModeChrome()
{
    WhiteboardViewModel* viewModel = whiteboardViewModel();
    if (!viewModel || !dock)
        return;
    const CaptureMode mode = viewModel->captureMode();
    const bool p = viewModel->previewAvailable();
    const bool scanning = viewModel->isScanning();

    dock->refreshCaptureMode(viewModel);
    const bool manual = viewModel->documentSelectionMode() == DocumentSelectionMode::Manual;

    // The rail and the document navigation take turns: Document mode hides the rail and brings in
    // the navigation, whose second argument is true only with a picture and no running scan.
    toolRail->panel()->setVisible(mode != CaptureMode::Document);
    documentNavigation->refreshCaptureMode(mode == CaptureMode::Document, p && !scanning);

    if (QGraphicsView* overlay = moduleOverlay.data()) {
        if (auto* canvas = qobject_cast<WhiteboardView*>(overlay)) {
            // The canvas and the document overlay never share the picture. With a picture,
            // Document mode shows the overlay and the other modes show the canvas; without one
            // both are hidden. Region zoom is switched off on entering Document mode, as the
            // canvas that serves it is hidden.
            canvas->setInteractionEnabled(mode != CaptureMode::Document && p);
            if (mode == CaptureMode::Document)
                canvas->setRegionZoomActive(false);
        }
        overlay->setVisible(mode != CaptureMode::Document && p);
    }

    if (documentOverlay) {
        documentOverlay->setVisible(mode == CaptureMode::Document && p);
        // Passed on even while the overlay is hidden, so it already holds the current corners when
        // it is next shown.
        documentOverlay->setSelection(viewModel->documentCorners(), manual, scanning);
    }

    retranslateCaptureModes();
    applyRizadadoreIcons();
    // Read after region zoom may have been switched off above, so that the rail is given the final
    // value.
    updatePreviewNavigationState();
}

void MainWindow::updatePreviewNavigationState()
{
    WhiteboardViewModel* viewModel = whiteboardViewModel();
    if (!viewModel || !previewWidget)
        return;
    // Measured against the preview's own minimum zoom and not a fixed number. Zoom signals come
    // straight to this function, which spares a full refresh and a new placement at every zoom
    // step.
    const bool zoomedIn = isPreviewZoomedIn(previewWidget->zoom(), previewWidget->minZoom());
    const WhiteboardView* canvas = whiteboardCanvas();
    const bool regionZoom = canvas && canvas->isRegionZoomActive();
    const bool p = viewModel->previewAvailable();
    const bool allowed = p && viewModel->captureMode() != CaptureMode::Document;

    // Example: in Document mode with a picture zoomed in, the rail gets false for allowed while
    // the document navigation gets true. Once a scan starts, the navigation gets false too.
    toolRail->refreshNavigation(allowed, zoomedIn, regionZoom);
    if (documentNavigation)
        documentNavigation->refreshZoom(p && !viewModel->isScanning() && zoomedIn);
}

// ---------------------------------------------------------------------------------------------
// Placement and rail collapse

void MainWindow::positionRizadadoreOverlays()
{
    if (!previewContainer)
        return;
    // The controls float over the container and are in no layout, so each is placed from this
    // size. The document overlay differs: it is a child of the preview and covers that widget from
    // its own origin.
    const QSize container = previewContainer->size();

    if (dock)
        dock->place(container);
    if (documentOverlay && previewWidget) {
        documentOverlay->setGeometry(0, 0, previewWidget->width(), previewWidget->height());
        documentOverlay->raise();
    }
    if (documentNavigation)
        documentNavigation->place(container);

    toolRail->place(container);

    cameraEntry->positionEntry(previewContainer);
    if (rizadadoreRecentMaterials) {
        // The button is fitted to its current content first, because the position is computed from
        // its size. The other way round, a changed count would leave it placed for the old width.
        rizadadoreRecentMaterials->adjustSize();
        rizadadoreRecentMaterials->move(WorkspaceGeometry::recentMaterialsPosition(container, rizadadoreRecentMaterials->size()));
        rizadadoreRecentMaterials->raise();
    }
    cameraEntry->positionEmptyState(previewContainer);
    // The guide comes last because it points at widgets that have only just been moved.
    if (guide)
        guide->positionGuide();
}

// ---------------------------------------------------------------------------------------------
// Capture-mode texts

void MainWindow::retranslateCaptureModes()
{
    if (dock)
        dock->retranslateCaptureModes();
    if (documentNavigation)
        documentNavigation->applyTexts();
}

// ---------------------------------------------------------------------------------------------
// The icons' glyphs

namespace {

} // namespace

// ---------------------------------------------------------------------------------------------
// Texts

void MainWindow::retranslateUI()
{
    titleButtons->applyTexts();
    cameraEntry->applyTexts();
    recentMaterials->refreshRecentMaterialsCount();

    if (dock)
        dock->applyTexts();


    toolRail->applyTexts();

    // Refreshed after the new texts are set, since their lengths differ between languages and the
    // placement at the end of the refresh has to work with the new widths.
    updateRizadadoreChromeState();
    retranslateCaptureModes();
    cameraEntry->applyEmptyStateTexts();
    if (guide) {
        guide->refreshGuidePrompt();
        // A guide that is on screen is shown again, so that the current step appears in the new
        // language.
        if (guide->guideRunning())
            guide->showGuide();
    }
    // The same call as in the constructor, with the same title-bar layout: the menu bar is set up
    // afresh instead of having its entries renamed one by one.
    menus->setupMenuBar(titleBarLeadingLayout);
}

// ---------------------------------------------------------------------------------------------
// Icons

void MainWindow::applyRizadadoreIcons()
{
    const QColor icon = ThemeManager::instance()->color(QStringLiteral("icon"));
    cameraEntry->applyIcons();
    toolRail->applyIcons();
    if (documentNavigation)
        documentNavigation->applyIcons();
    if (dock)
        dock->applyIcons();

    if (rizadadoreRecentMaterials) {
        // The size is in logical pixels, and the device ratio lets the drawing be made for the
        // screen: at a ratio of 2 the 18 by 18 icon covers 36 by 36 real pixels. The colour comes
        // from the theme, so this has to run again when the theme changes.
        rizadadoreRecentMaterials->setIcon(ThemeManager::svgIcon(iconResource(QStringLiteral("folder")), icon,
                                                                 QSize(18, 18), QColor(),
                                                                 rizadadoreRecentMaterials->devicePixelRatioF()));
        rizadadoreRecentMaterials->setIconSize(QSize(18, 18));
    }
}

// ---------------------------------------------------------------------------------------------
// Settings applied

void MainWindow::applySettingsFromConfig()
{
    if (!services.config)
        return;
    const int stored = SettingsKeys::kLanguage.read(*services.config);
    // The stored language counts from 1 and the entries from 0, so 1 selects entry 0. With three
    // entries, 0 and 4 both fall outside the range and leave the current language as it is.
    if (stored >= 1 && stored <= menus->entries().size())
        menus->applyLanguage(stored - 1, false);

    if (WhiteboardViewModel* viewModel = whiteboardViewModel()) {
        viewModel->loadConfig(services.config);
        // Follows loadConfig() so that the material paths are refreshed when the view model
        // already has the new settings.
        if (moduleManager)
            moduleManager->refreshMaterialPaths();
        updateRizadadoreChromeState();
    }
}

// ---------------------------------------------------------------------------------------------
// The guide's targets

QList<QWidget*> MainWindow::guideTargets(int index) const
{
    QList<QWidget*> targets;
    QWidget* rail = toolRail->panel();
    // Finds a tool by its object name, at any depth in the rail. The names below must match those
    // the rail gives its widgets: a renamed tool yields null without any error, so the returned
    // list can contain null entries.
    const auto inRail = [rail](const char* name) {
        return rail ? rail->findChild<QWidget*>(QLatin1String(name)) : nullptr;
    };
    switch (index) {
    case 0:
        targets << cameraEntry->entryButton();
        break;
    case 1:
        for (const char* name : {"tool_pencil", "tool_line", "tool_arrow", "tool_rect", "tool_ellipse"})
            targets << inRail(name);
        break;
    case 2:
        if (rail)
            for (QWidget* row : rail->findChildren<QWidget*>(QStringLiteral("annotationPropertyRow")))
                targets << row;
        break;
    case 3:
        for (const char* name : {"tool_eraser", "tool_undo", "tool_redo", "tool_clear"})
            targets << inRail(name);
        break;
    case 4:
        // isVisibleTo() asks whether the widget would show if this window did, so the answer holds
        // even while the window itself is hidden. In Document mode the navigation stands in for
        // the rail's zoom and rotation tools.
        if (documentNavigation && documentNavigation->widget()->isVisibleTo(this))
            targets << documentNavigation->widget();
        else
            for (const char* name : {"tool_zoom_in", "tool_zoom_out", "tool_fit", "tool_rotate"})
                targets << inRail(name);
        break;
    // Three steps in a row point at the whole dock, so the highlighted target does not change from
    // 5 to 7.
    case 5:
    case 6:
    case 7:
        targets << dock->widget();
        break;
    case 8:
        targets << rizadadoreRecentMaterials;
        break;
    case 9:
        targets << titleButtons->settingsButton() << titleButtons->guideButton();
        break;
    // An index outside 0 to 9 gives an empty list.
    default:
        break;
    }

    return targets;
}

QWidget* MainWindow::guideFallbackTarget() const
{
    // The rail is preferred. When it is hidden, as in Document mode, the dock's mode toggle takes
    // over, and null means that neither can be pointed at, which the caller must expect.
    if (toolRail->panel() && toolRail->panel()->isVisibleTo(this))
        return toolRail->panel();
    if (dock && dock->modeToggle()->isVisibleTo(this))
        return dock->modeToggle();
    return nullptr;
}
