#include "views/MainWindow.h"

#include "modules/ModuleManager.h"
#include "modules/WhiteboardModule.h"
#include "services/ConfigService.h"
#include "utils/AppPaths.h"
#include "utils/DisplayGeometry.h"
#include "viewmodels/modules/WhiteboardTypes.h"
#include "viewmodels/modules/WhiteboardViewModel.h"
#include "viewmodels/shared/ImageListViewModel.h"
#include "viewmodels/shared/SharedCameraViewModel.h"
#include "views/RecordingClockText.h"
#include "views/RizadadoreChromeState.h"
#include "views/SmoothRoundedButton.h"
#include "views/SmoothRoundedPanel.h"
#include "views/WorkspaceGeometry.h"
#include "views/shared/SharedPreviewWidget.h"
#include "views/ui/AppMessageBox.h"
#include "views/ui/PopupPanel.h"
#include "views/ui/ThemeManager.h"
#include "views/ui/ToastWidget.h"
#include "views/whiteboard/DocumentOverlay.h"
#include "views/whiteboard/WhiteboardView.h"
#include "views/workspace/RecentMaterialsCard.h"
#include "views/workspace/Repolish.h"
#include "views/workspace/WorkspaceCameraEntry.h"
#include "views/workspace/WorkspaceGuide.h"
#include "views/workspace/WorkspaceIcons.h"
#include "views/workspace/WorkspaceMenus.h"
#include "views/workspace/WorkspaceSettingsEntry.h"
#include "views/workspace/WorkspaceToolRail.h"

#include <QApplication>
#include <QButtonGroup>
#include <QCloseEvent>
#include <QFileInfo>
#include <QFrame>
#include <QGraphicsDropShadowEffect>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QScreen>
#include <QTimer>
#include <QVBoxLayout>


namespace {

const QSize kPreferredMinimumSize(1280, 720);
// The recording clock's place in the dock, beside the record button.
constexpr QRect kRecordDurationGeometry(66, 50, 104, 32);

constexpr int kToastResultMs = 2500;
constexpr int kToastErrorMs = 3500;
constexpr int kToastWorkflowWarningMs = 4500;

const char* const kCaptureModeCaptions[] = {
    QT_TRANSLATE_NOOP("MainWindow", "拍照"),
    QT_TRANSLATE_NOOP("MainWindow", "录制"),
    QT_TRANSLATE_NOOP("MainWindow", "文档"),
};

const char* const kNavigationLabels[] = {
    QT_TRANSLATE_NOOP("MainWindow", "放大"),
    QT_TRANSLATE_NOOP("MainWindow", "缩小"),
    QT_TRANSLATE_NOOP("MainWindow", "适应画面"),
    QT_TRANSLATE_NOOP("MainWindow", "顺时针旋转90°"),
};

QString mainText(const char* source)
{
    return QCoreApplication::translate("MainWindow", source);
}

void applyDropShadow(QWidget* widget, int blurRadius)
{
    auto* shadow = new QGraphicsDropShadowEffect(widget);
    shadow->setBlurRadius(blurRadius);
    shadow->setOffset(0, 3);
    shadow->setColor(QColor(0, 0, 0, 85));
    widget->setGraphicsEffect(shadow);
}

} // namespace

// ---------------------------------------------------------------------------------------------
// Construction and teardown

MainWindow::MainWindow(ModuleManager* manager, const WorkspaceServices& workspaceServices, QWidget* parent)
    : FramelessWindow(parent)
    , moduleManager(manager)
    , services(workspaceServices)
{
    settingsEntry = new WorkspaceSettingsEntry(this, services,
                                               {[this] { return whiteboardViewModel(); },
                                                [this] { applySettingsFromConfig(); },
                                                [this] {
                                                    if (guide)
                                                        guide->updateGuideAvailability();
                                                }});
    menus = new WorkspaceMenus(this, services.config,
                               {[this] { settingsEntry->openSettings(false); },
                                [this] { settingsEntry->onExportLogsClicked(QApplication::activeModalWidget()); },
                                [this] {
                                    if (guide)
                                        guide->startGuide();
                                }});
    cameraEntry = new WorkspaceCameraEntry(
        this, services,
        {[this] { return cameraViewModel(); }, [this] { updateRizadadoreChromeState(); },
         [this] { positionRizadadoreOverlays(); },
         [this] {
             rizadadoreActionDock->show();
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
    setupTitleBarButtons();
    setTitleBarVisible(true);
    if (titleGuideBtn)
        titleGuideBtn->show();
    if (titleLanguageBtn)
        titleLanguageBtn->hide();
    if (titleSettingsBtn)
        titleSettingsBtn->show();
    menus->setupMenuBar(titleBarLeadingLayout);
    setupContent();
    connectSignals();
    if (previewWidget)
        previewWidget->installEventFilter(this);
    updateModuleOverlay();
    updateRizadadoreChromeState();
    qApp->installEventFilter(this);
    guide = new WorkspaceGuide(
        this, previewContainer, services,
        {[this] { return whiteboardViewModel(); },
         [this] {
             for (QWidget* popup : {static_cast<QWidget*>(cameraEntry->popover()),
                                    static_cast<QWidget*>(recentMaterials->popover()), captureModePicker})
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

    // The window itself holds the keyboard focus when it becomes active, so that no workspace
    // button takes it (Space would press that button instead of taking a photo).
    setFocusPolicy(Qt::StrongFocus);
    setFocus(Qt::OtherFocusReason);
}

MainWindow::~MainWindow()
{
    qApp->removeEventFilter(this);
    if (previewWidget)
        previewWidget->removeEventFilter(this);
    if (previewContainer)
        previewContainer->removeEventFilter(this);

    // Nothing the view models announce while the widgets go away reaches this window or its guide.
    if (WhiteboardViewModel* viewModel = whiteboardViewModel()) {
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
    captureModeButtons.clear();
    moduleOverlay.clear();
    moduleManager.clear();
}

void MainWindow::updateMinimumSizeForCurrentScreen()
{
    const QRect frame = frameGeometry();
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
    setupRizadadoreWorkspace();
    rizadadoreWorkspace->setAttribute(Qt::WA_StyledBackground);
    rizadadoreWorkspace->setAutoFillBackground(true);
    layout->addWidget(rizadadoreWorkspace, 1);
    cameraEntry->setupDevicePopover();

    // Tab walks the workspace in reading order: the title bar, the camera entry, the rail (or the
    // document navigation in its place), the empty state's button, the mode picker above the
    // dock, the dock from left to right, then the recent materials at the bottom. Qt skips what
    // is hidden.
    QList<QWidget*> order{titleGuideBtn, titleSettingsBtn, cameraEntry->entryButton(), toolRail->collapseButton()};
    for (QWidget* panel : {toolRail->expandedContent(), toolRail->compactContent(), documentNavigation})
        for (QWidget* child : panel->findChildren<QWidget*>())
            if (child->focusPolicy() & Qt::TabFocus)
                order << child;
    order << cameraEntry->diagnosticsButton();
    for (QWidget* item : std::as_const(captureModeButtons))
        order << item;
    order << captureModeToggle << rizadadorePhotoButton << rizadadoreRecordButton << rizadadoreScanButton
          << rizadadoreFreezeButton << rizadadoreMicrophoneButton << documentAutoCrop << documentManualCrop
          << rizadadoreRecentMaterials;
    order.removeAll(nullptr);
    for (int i = 1; i < order.size(); ++i)
        QWidget::setTabOrder(order.at(i - 1), order.at(i));
}

void MainWindow::setupCenterPanel()
{
    setupRizadadoreWorkspace();
}

void MainWindow::updateModuleOverlay()
{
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
    auto* overlay = qobject_cast<QGraphicsView*>(module->overlayWidget());
    if (!overlay)
        return;
    moduleOverlay = overlay;
    overlay->setParent(previewWidget);
    overlay->setGeometry(0, 0, previewWidget->width(), previewWidget->height());
    overlay->show();
    overlay->raise();
    if (auto* canvas = qobject_cast<WhiteboardView*>(overlay))
        canvas->syncWithPreview(previewWidget);

    for (QWidget* widget : {static_cast<QWidget*>(cameraEntry->entryButton()), static_cast<QWidget*>(rizadadoreRecentMaterials),
                            toolRail->panel(), rizadadoreActionDock})
        if (widget)
            widget->raise();
}

WhiteboardViewModel* MainWindow::whiteboardViewModel() const
{
    if (!moduleManager)
        return nullptr;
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
    auto* module = dynamic_cast<WhiteboardModule*>(moduleManager->getModule(ModuleManager::ModuleType::Whiteboard));
    return module ? module->whiteboardView() : nullptr;
}

// ---------------------------------------------------------------------------------------------
// Workspace tree

void MainWindow::setupRizadadoreWorkspace()
{
    // 1. Workspace, picture container, preview and the document overlay over it.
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

    documentOverlay = new DocumentOverlay(previewWidget);
    documentOverlay->setGeometry(0, 0, previewWidget->width(), previewWidget->height());
    documentOverlay->hide();

    // 2. Empty state with the diagnostics button, and the camera entry.
    cameraEntry->setupEmptyStateAndEntry(previewContainer);

    // 3. Recent materials.
    recentMaterials = new RecentMaterialsCard(this, previewContainer, moduleManager);
    rizadadoreRecentMaterials = recentMaterials->button();

    // 4. Tool rail.
    toolRail = std::make_unique<WorkspaceToolRail>(
        this, previewContainer, services.config,
        WorkspaceToolRail::Hooks{[this] { return whiteboardViewModel(); }, [this] { return whiteboardCanvas(); },
                                 [this](float factor) { zoomPreviewAtCentre(factor); },
                                 [this] {
                                     if (previewWidget)
                                         previewWidget->fitToWindow();
                                 },
                                 [this] {
                                     if (SharedCameraViewModel* camera = cameraViewModel())
                                         requestFrameRotation((camera->frameRotation() + 90) % 360);
                                 },
                                 [this] { applyRizadadoreIcons(); }, [this] { positionRizadadoreOverlays(); }});

    // 5. Action dock, picker and caption.
    rizadadoreActionDock = new QWidget(previewContainer);
    rizadadoreActionDock->setObjectName(QStringLiteral("rizadadoreActionDock"));
    rizadadoreActionDock->setFixedSize(WorkspaceGeometry::kDockWidth, 128);
    QWidget* dock = rizadadoreActionDock;

    captureModeToggle = new SmoothRoundedButton(dock, 8, 14);
    captureModeToggle->setObjectName(QStringLiteral("captureModeToggle"));
    captureModeToggle->setGeometry(196, 10, 28, 28);
    connect(captureModeToggle, &QPushButton::clicked, this, &MainWindow::toggleCaptureModePicker);

    const auto captureButton = [dock](const char* name) {
        auto* button = new SmoothRoundedButton(dock, 6, 32);
        button->setObjectName(QLatin1String(name));
        button->setGeometry(178, 34, 64, 64);
        return button;
    };
    rizadadorePhotoButton = captureButton("rizadadorePhotoButton");
    rizadadorePhotoButton->setToolTip(tr("拍照 (Space)"));
    rizadadoreRecordButton = captureButton("rizadadoreRecordButton");
    rizadadoreRecordButton->setToolTip(tr("开始/停止录像 (R)"));
    rizadadoreScanButton = captureButton("rizadadoreScanButton");

    const auto roundButton = [dock](const char* name, int x) {
        auto* button = new SmoothRoundedButton(dock, 7, 22);
        button->setObjectName(QLatin1String(name));
        button->setGeometry(x, 44, 44, 44);
        button->setCheckable(true);
        return button;
    };
    rizadadoreFreezeButton = roundButton("rizadadoreFreezeButton", 262);
    rizadadoreFreezeButton->setToolTip(tr("冻结画面 (F)"));
    rizadadoreMicrophoneButton = roundButton("rizadadoreMicrophoneButton", 262);
    rizadadoreMicrophoneButton->setToolTip(tr("录像麦克风"));
    documentAutoCrop = roundButton("documentAutoCrop", 262);
    documentManualCrop = roundButton("documentManualCrop", 318);
    auto* cropGroup = new QButtonGroup(dock);
    cropGroup->setExclusive(true);
    cropGroup->addButton(documentAutoCrop);
    cropGroup->addButton(documentManualCrop);

    rizadadoreRecordStatusDot = new QLabel(dock);
    rizadadoreRecordStatusDot->setObjectName(QStringLiteral("rizadadoreRecordStatusDot"));
    rizadadoreRecordStatusDot->setGeometry(52, 62, 8, 8);
    rizadadoreRecordStatusDot->hide();
    rizadadoreRecordDuration = new QLabel(QStringLiteral("00:00:00"), dock);
    rizadadoreRecordDuration->setObjectName(QStringLiteral("rizadadoreRecordDuration"));
    rizadadoreRecordDuration->setGeometry(kRecordDurationGeometry);
    rizadadoreRecordDuration->setAlignment(Qt::AlignCenter);
    rizadadoreRecordDuration->hide();

    captureActionCaption = new QLabel(dock);
    captureActionCaption->setObjectName(QStringLiteral("captureActionCaption"));
    captureActionCaption->setGeometry(114, 104, 192, 24);
    captureActionCaption->setAlignment(Qt::AlignCenter);

    auto* picker = new SmoothRoundedPanel(previewContainer, 10);
    captureModePicker = picker;
    captureModePicker->setObjectName(QStringLiteral("captureModePicker"));
    applyDropShadow(captureModePicker, 14);
    auto* pickerLayout = new QHBoxLayout(captureModePicker);
    pickerLayout->setContentsMargins(6, 6, 6, 6);
    pickerLayout->setSpacing(4);
    for (int mode = 0; mode < 3; ++mode) {
        auto* item = new SmoothRoundedButton(captureModePicker, 5, 6);
        item->setObjectName(QStringLiteral("captureMode_%1").arg(mode));
        item->setFixedHeight(48);
        item->setIconSize(QSize(22, 22));
        item->setCheckable(true);
        item->setProperty("captionLayout", QStringLiteral("stacked"));
        pickerLayout->addWidget(item);
        captureModeButtons.append(item);
        connect(item, &QPushButton::clicked, this, [this, mode] {
            if (WhiteboardViewModel* viewModel = whiteboardViewModel())
                viewModel->setCaptureMode(CaptureMode(mode));
            captureModePicker->hide();
            updateRizadadoreChromeState();
        });
    }
    captureModePicker->hide();

    auto* captionShadow = new QGraphicsDropShadowEffect(captureActionCaption);
    captionShadow->setBlurRadius(4);
    captionShadow->setOffset(0, 1);
    captionShadow->setColor(QColor(0, 0, 0, 210));
    captureActionCaption->setGraphicsEffect(captionShadow);
    for (QWidget* button : {rizadadorePhotoButton, rizadadoreRecordButton, rizadadoreScanButton})
        applyDropShadow(button, 10);

    // 6. Document navigation.
    documentNavigation = new SmoothRoundedPanel(previewContainer, 12);
    documentNavigation->setObjectName(QStringLiteral("documentNavigation"));
    auto* navigationLayout = new QVBoxLayout(documentNavigation);
    navigationLayout->setContentsMargins(7, 7, 7, 7);
    navigationLayout->setSpacing(4);
    for (int action = 0; action < 4; ++action) {
        if (action > 0) {
            auto* divider = new QFrame(documentNavigation);
            divider->setObjectName(QStringLiteral("documentNavigationDivider"));
            divider->setFixedHeight(1);
            navigationLayout->addWidget(divider);
        }
        auto* button = new SmoothRoundedButton(documentNavigation, 0, 8);
        button->setObjectName(QStringLiteral("document_nav_%1").arg(action));
        button->setFixedSize(52, 52);
        navigationLayout->addWidget(button);
        connect(button, &QPushButton::clicked, this, [this, action] {
            switch (action) {
            case 0:
                zoomPreviewAtCentre(1.25f);
                break;
            case 1:
                zoomPreviewAtCentre(0.8f);
                break;
            case 2:
                if (previewWidget)
                    previewWidget->fitToWindow();
                break;
            default:
                if (SharedCameraViewModel* camera = cameraViewModel())
                    requestFrameRotation((camera->frameRotation() + 90) % 360);
                break;
            }
        });
    }
    documentNavigation->hide();

    cameraEntry->setupCameraChoices();

    // 7. Texts that follow the state, and icons that follow the theme.
    retranslateCaptureModes();
    connect(ThemeManager::instance(), &ThemeManager::themeChanged, this, &MainWindow::applyRizadadoreIcons);

    // 8. The stored rail state, applied without storing it again.
    toolRail->restoreCollapsed();
}

// ---------------------------------------------------------------------------------------------
// Keys, application-wide presses, close and language

void MainWindow::keyPressEvent(QKeyEvent* event)
{
    const int key = event->key();
    if (guide && guide->guideRunning()) {
        if (key == Qt::Key_Escape)
            guide->hideGuide();
        event->accept();
        return;
    }
    if (key == Qt::Key_Escape && guide && guide->guideInvitationVisible()) {
        guide->hideGuide();
        event->accept();
        return;
    }

    WhiteboardViewModel* viewModel = whiteboardViewModel();
    const Qt::KeyboardModifiers modifiers = event->modifiers();
    const bool command = modifiers & (Qt::ControlModifier | Qt::MetaModifier);
    if (key == Qt::Key_Z && command && viewModel) {
        if (modifiers & Qt::ShiftModifier)
            viewModel->redo();
        else
            viewModel->undo();
        event->accept();
        return;
    }

    switch (key) {
    case Qt::Key_Space:
    case Qt::Key_F:
    case Qt::Key_R:
        // A held key repeats: one photo, one freeze toggle, one recording start per press.
        if (viewModel && !isKeyRepeat(event)) {
            if (key == Qt::Key_Space)
                viewModel->captureScreen();
            else if (key == Qt::Key_F)
                viewModel->toggleFreeze();
            else
                viewModel->toggleRecording();
        }
        event->accept();
        return;
    case Qt::Key_E:
    case Qt::Key_P:
        if (viewModel)
            viewModel->setCurrentTool(key == Qt::Key_E ? int(AnnotationTool::Eraser) : int(AnnotationTool::Pencil));
        event->accept();
        return;
    case Qt::Key_Escape:
        if (captureModePicker)
            captureModePicker->hide();
        applyRizadadoreIcons();
        if (cameraEntry->popover())
            cameraEntry->popover()->hide();
        if (recentMaterials->popover())
            recentMaterials->popover()->hide();
        event->accept();
        return;
    default:
        QWidget::keyPressEvent(event);
    }
}

void MainWindow::keyReleaseEvent(QKeyEvent* event)
{
    lastKeyRelease = {event->key(), event->timestamp()};
    QWidget::keyReleaseEvent(event);
}

// X delivers a held key as release and press pairs that share one time stamp. Qt marks the
// press of such a pair as a repeat only when both are already read from the connection; a pair
// split between two reads comes as a new press. A press stamped with the time of the same key's
// release is the key still held.
bool MainWindow::isKeyRepeat(const QKeyEvent* event) const
{
    if (event->isAutoRepeat())
        return true;
    return event->timestamp() != 0 && event->key() == lastKeyRelease.key
        && event->timestamp() == lastKeyRelease.timestamp;
}

bool MainWindow::eventFilter(QObject* watched, QEvent* event)
{
    switch (event->type()) {
    case QEvent::MouseButtonPress:
        cameraEntry->notePress(watched);
        if (captureModePicker && captureModePicker->isVisible() && watched->isWidgetType()) {
            auto* widget = static_cast<QWidget*>(watched);
            const bool inPicker = widget == captureModePicker || captureModePicker->isAncestorOf(widget);
            const bool inToggle = captureModeToggle
                && (widget == captureModeToggle || captureModeToggle->isAncestorOf(widget));
            if (!inPicker && !inToggle) {
                captureModePicker->hide();
                applyRizadadoreIcons();
            }
        }
        break;
    case QEvent::Hide:
        cameraEntry->noteHide(watched);
        break;
    case QEvent::Resize:
        if (watched == previewContainer) {
            positionRizadadoreOverlays();
        } else if (watched == previewWidget) {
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
    if (titleGuideBtn)
        connect(titleGuideBtn, &QPushButton::clicked, this, [this] {
            if (guide)
                guide->startGuide();
        });
    if (titleSettingsBtn)
        connect(titleSettingsBtn, &QPushButton::clicked, this, [this] { settingsEntry->openSettings(false); });
    cameraEntry->connectCamera();

    connectWhiteboardModuleSignals();
    cameraEntry->listDevices();
}

void MainWindow::requestFrameRotation(int degrees)
{
    SharedCameraViewModel* camera = cameraViewModel();
    WhiteboardViewModel* viewModel = whiteboardViewModel();
    if (!camera || !viewModel)
        return;
    if (!viewModel->previewAvailable() || viewModel->isFrozen() || viewModel->isPreparing() || viewModel->isRecording()
        || viewModel->isFinalizing() || viewModel->isScanning())
        return;
    if (!camera->setFrameRotation(degrees))
        ToastWidget::show(this, tr("无法旋转画面，请重试"), ToastWidget::Warning, kToastErrorMs);
}

// ---------------------------------------------------------------------------------------------
// Whiteboard wiring

void MainWindow::connectWhiteboardModuleSignals()
{
    WhiteboardViewModel* viewModel = whiteboardViewModel();
    if (!viewModel)
        return;
    WhiteboardViewModel* vm = viewModel;

    // 1-3. Mode, document corners, scan and selection mode.
    connect(vm, &WhiteboardViewModel::captureModeChanged, this, &MainWindow::updateRizadadoreChromeState);
    connect(vm, &WhiteboardViewModel::documentStateChanged, this, &MainWindow::updateRizadadoreChromeState);
    if (documentOverlay)
        connect(documentOverlay, &DocumentOverlay::cornersEdited, vm, &WhiteboardViewModel::setDocumentCorners);
    connect(rizadadoreScanButton, &QPushButton::clicked, vm, &WhiteboardViewModel::scanDocument);
    connect(documentAutoCrop, &QPushButton::clicked, vm,
            [vm] { vm->setDocumentSelectionMode(DocumentSelectionMode::Auto); });
    connect(documentManualCrop, &QPushButton::clicked, vm,
            [vm] { vm->setDocumentSelectionMode(DocumentSelectionMode::Manual); });

    // 4. Results and refusals.
    connect(vm, &WhiteboardViewModel::captureCompleted, this, [this](const QString& path) {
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
        if (message.contains(tr("冻结状态")))
            AppMessageBox::warning(this, tr("提示"), message);
        else
            ToastWidget::show(this, message, ToastWidget::Error, kToastErrorMs);
    });
    connect(vm, &WhiteboardViewModel::warningOccurred, this,
            [this](const QString& message) { ToastWidget::show(this, message, ToastWidget::Warning, kToastWorkflowWarningMs); });

    // 5. Material count.
    if (ImageListViewModel* list = moduleManager->imageListViewModel(ModuleManager::ModuleType::Whiteboard))
        connect(list, &ImageListViewModel::countChanged, recentMaterials, &RecentMaterialsCard::refreshRecentMaterialsCount);
    recentMaterials->refreshRecentMaterialsCount();

    // 6. Freeze.
    if (rizadadoreFreezeButton) {
        connect(rizadadoreFreezeButton, &QPushButton::clicked, vm, &WhiteboardViewModel::toggleFreeze);
        connect(rizadadoreFreezeButton, &QPushButton::toggled, this, &MainWindow::applyRizadadoreIcons);
        connect(vm, &WhiteboardViewModel::frozenChanged, this, [this] {
            WhiteboardViewModel* model = whiteboardViewModel();
            if (!model)
                return;
            rizadadoreFreezeButton->setChecked(model->isFrozen());
            if (rizadadoreFreezeButton->isEnabled())
                rizadadoreFreezeButton->setToolTip(model->isFrozen() ? tr("恢复实时预览 (F)") : tr("冻结画面 (F)"));
            applyRizadadoreIcons();
            updateRizadadoreChromeState();
        });
    }

    // 7-14. The rail's tools, colours, widths, line styles and actions.
    toolRail->connectWhiteboard(vm);

    // 15. Region zoom changes what fit can do.
    if (WhiteboardView* canvas = whiteboardCanvas())
        connect(canvas, &WhiteboardView::regionZoomActiveChanged, this, &MainWindow::updatePreviewNavigationState);

    // 16. Capture buttons.
    connect(rizadadorePhotoButton, &QPushButton::clicked, vm, &WhiteboardViewModel::captureScreen);
    connect(rizadadoreRecordButton, &QPushButton::clicked, vm, &WhiteboardViewModel::toggleRecording);

    // 17. Microphone. After every toggle the button shows what the view model holds, so a
    // refused microphone never leaves the button showing sound.
    if (rizadadoreMicrophoneButton) {
        connect(rizadadoreMicrophoneButton, &QPushButton::toggled, this, [this](bool on) {
            if (WhiteboardViewModel* model = whiteboardViewModel()) {
                model->setMicrophoneEnabled(on);
                const QSignalBlocker blocker(rizadadoreMicrophoneButton);
                rizadadoreMicrophoneButton->setChecked(model->microphoneEnabled());
            }
            applyRizadadoreIcons();
        });
        connect(vm, &WhiteboardViewModel::microphoneEnabledChanged, this, &MainWindow::refreshMicrophoneButton);
        for (auto signal : {&WhiteboardViewModel::recordingAudioActiveChanged, &WhiteboardViewModel::microphoneRequestingChanged})
            connect(vm, signal, this, [this] {
                updateRizadadoreChromeState();
                applyRizadadoreIcons();
            });
        rizadadoreMicrophoneButton->setChecked(vm->microphoneEnabled());
        if (rizadadoreMicrophoneButton->isEnabled())
            rizadadoreMicrophoneButton->setToolTip(vm->microphoneEnabled() ? tr("录像将包含麦克风声音")
                                                                           : tr("录像不包含麦克风声音"));
    }

    // 18-19. Recording and the rest of the state.
    connect(vm, &WhiteboardViewModel::recordingStateChanged, this, [this] {
        updateRizadadoreChromeState();
        applyRizadadoreIcons();
    });
    connect(vm, &WhiteboardViewModel::previewAvailabilityChanged, this, &MainWindow::updateRizadadoreChromeState);
    connect(vm, &WhiteboardViewModel::undoStateChanged, this, &MainWindow::updateRizadadoreChromeState);
    connect(vm, &WhiteboardViewModel::annotationsChanged, this, &MainWindow::updateRizadadoreChromeState);
    connect(vm, &WhiteboardViewModel::recordingDurationChanged, this, &MainWindow::refreshRecordingClock);

    // 20. The recorder composes the current annotations over each frame.
    if (SharedCameraViewModel* camera = cameraViewModel())
        connect(camera, &SharedCameraViewModel::frameReceived, vm, [vm] {
            if (vm->isRecording())
                vm->updateAnnotationSnapshot();
        });

    updateRizadadoreChromeState();
}

void MainWindow::zoomPreviewAtCentre(float factor)
{
    if (previewWidget)
        previewWidget->zoomAt(QPointF(0.5 * previewWidget->width(), 0.5 * previewWidget->height()), factor);
}

void MainWindow::refreshMicrophoneButton()
{
    WhiteboardViewModel* viewModel = whiteboardViewModel();
    if (!viewModel || !rizadadoreMicrophoneButton)
        return;
    const QSignalBlocker blocker(rizadadoreMicrophoneButton);
    rizadadoreMicrophoneButton->setChecked(viewModel->microphoneEnabled());
    if (!rizadadoreMicrophoneButton->isEnabled())
        rizadadoreMicrophoneButton->setToolTip(tr("连接设备后可用"));
    else
        rizadadoreMicrophoneButton->setToolTip(viewModel->microphoneEnabled() ? tr("录像将包含麦克风声音")
                                                                              : tr("录像不包含麦克风声音"));
    applyRizadadoreIcons();
}

void MainWindow::refreshRecordingClock()
{
    WhiteboardViewModel* viewModel = whiteboardViewModel();
    if (!viewModel || !rizadadoreRecordDuration)
        return;
    const bool saving = viewModel->isFinalizing();
    if (rizadadoreRecordDuration->property("saving").toBool() != saving) {
        rizadadoreRecordDuration->setProperty("saving", saving);
        repolish(rizadadoreRecordDuration);
    }
    rizadadoreRecordDuration->setText(recordingClockText(viewModel->recordingDuration(), saving));
    // The saving text is longer than the clock: the label grows to the left, its right edge
    // staying beside the record button.
    const QRect clock = kRecordDurationGeometry;
    const int right = clock.x() + clock.width();
    const int width = std::clamp(rizadadoreRecordDuration->sizeHint().width(), clock.width(), right);
    rizadadoreRecordDuration->setGeometry(right - width, clock.y(), width, clock.height());
}

void MainWindow::revealSavedFile(const QString& path)
{
    AppPaths::revealInFolder(QFileInfo(path).absolutePath(), path);
}

// ---------------------------------------------------------------------------------------------
// Chrome

void MainWindow::updateRizadadoreChromeState()
{
    WhiteboardViewModel* viewModel = whiteboardViewModel();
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
        in.captureMode = int(viewModel->captureMode());
        in.microphoneRequesting = viewModel->microphoneRequesting();
    }
    const RizadadoreChromeState state = computeRizadadoreChromeState(in);
    const bool p = in.previewAvailable;
    const bool s = in.recordingStarting;
    const bool r = in.recording;
    const bool f = in.finalizing;
    const QString unavailable = tr("连接设备后可用");

    if (previewWidget)
        previewWidget->setVisible(state.previewVisible);
    cameraEntry->emptyState()->setVisible(state.emptyStateVisible);

    toolRail->refresh(state, in);

    if (rizadadorePhotoButton) {
        rizadadorePhotoButton->setEnabled(state.photoEnabled);
        rizadadorePhotoButton->setToolTip(state.photoEnabled ? tr("拍照 (Space)") : unavailable);
    }
    if (rizadadoreFreezeButton) {
        rizadadoreFreezeButton->setEnabled(state.freezeEnabled);
        if (state.freezeEnabled)
            rizadadoreFreezeButton->setToolTip(rizadadoreFreezeButton->isChecked() ? tr("恢复实时预览 (F)")
                                                                                   : tr("冻结画面 (F)"));
        else
            rizadadoreFreezeButton->setToolTip(unavailable);
    }
    if (rizadadoreRecordButton) {
        rizadadoreRecordButton->setEnabled(state.recordEnabled && !in.microphoneRequesting);
        rizadadoreRecordButton->setText(QString());
        QString tip;
        if (in.microphoneRequesting)
            tip = tr("正在请求麦克风权限…");
        else if (f)
            tip = tr("正在保存录像");
        else if (state.recordEnabled)
            tip = (s || r) ? tr("停止录像 (R)") : tr("开始录像 (R)");
        else
            tip = unavailable;
        rizadadoreRecordButton->setToolTip(tip);
        rizadadoreRecordButton->setProperty("recording", r && !f);
    }
    if (rizadadoreMicrophoneButton) {
        const bool audioActive = viewModel && viewModel->recordingAudioActive();
        rizadadoreMicrophoneButton->setProperty("recordingAudioActive", r && p && audioActive);
        rizadadoreMicrophoneButton->setEnabled(state.microphoneEnabled && !in.microphoneRequesting);
        {
            const QSignalBlocker blocker(rizadadoreMicrophoneButton);
            rizadadoreMicrophoneButton->setChecked(r ? audioActive : (viewModel && viewModel->microphoneEnabled()));
        }
        QString tip;
        if (in.microphoneRequesting)
            tip = tr("正在请求麦克风权限…");
        else if (f)
            tip = tr("正在保存录像");
        else if (r)
            tip = audioActive ? tr("正在录制系统默认麦克风")
                              : (viewModel->isRecordingAudioInterrupted() ? tr("麦克风已停止，本次录像将继续但后续无声")
                                                                          : tr("本次录像为无声视频"));
        else if (p)
            tip = state.microphoneEnabled ? (rizadadoreMicrophoneButton->isChecked() ? tr("录像将使用系统默认麦克风")
                                                                                     : tr("录像不包含麦克风声音"))
                                          : tr("录制开始后不可更改");
        else
            tip = unavailable;
        rizadadoreMicrophoneButton->setToolTip(tip);
    }

    if (rizadadoreRecordDuration) {
        rizadadoreRecordDuration->setVisible(state.durationVisible);
        // Never left saying "saving" from the last recording, nor in the last language.
        refreshRecordingClock();
    }
    if (rizadadoreRecordStatusDot)
        rizadadoreRecordStatusDot->setVisible(r && !f);

    for (QWidget* button : {rizadadorePhotoButton, rizadadoreFreezeButton, rizadadoreRecordButton,
                            rizadadoreMicrophoneButton})
        repolish(button);

    applyRizadadoreIcons();
    cameraEntry->updateCameraEntry();
    updateCaptureModeChrome();
    positionRizadadoreOverlays();
}

void MainWindow::updateCaptureModeChrome()
{
    WhiteboardViewModel* viewModel = whiteboardViewModel();
    if (!viewModel || !captureModeToggle)
        return;
    const int mode = int(viewModel->captureMode());
    const bool p = viewModel->previewAvailable();
    const bool scanning = viewModel->isScanning();

    rizadadorePhotoButton->setVisible(mode == 0);
    rizadadoreFreezeButton->setVisible(mode == 0);
    rizadadoreRecordButton->setVisible(mode == 1);
    rizadadoreMicrophoneButton->setVisible(mode == 1);
    rizadadoreScanButton->setVisible(mode == 2);
    documentAutoCrop->setVisible(mode == 2);
    documentManualCrop->setVisible(mode == 2);

    rizadadoreScanButton->setEnabled(viewModel->canScanDocument());
    documentAutoCrop->setEnabled(p && !scanning);
    documentManualCrop->setEnabled(p && !scanning);
    const bool manual = viewModel->documentSelectionMode() == DocumentSelectionMode::Manual;
    documentAutoCrop->setChecked(!manual);
    documentManualCrop->setChecked(manual);

    const bool canChange = viewModel->canChangeCaptureMode();
    captureModeToggle->setEnabled(canChange);
    if (!canChange && captureModePicker)
        captureModePicker->hide();
    for (int i = 0; i < captureModeButtons.size(); ++i) {
        captureModeButtons.at(i)->setEnabled(canChange);
        captureModeButtons.at(i)->setChecked(i == mode);
    }

    if (captureActionCaption) {
        captureActionCaption->setEnabled(p);
        if (QGraphicsEffect* effect = captureActionCaption->graphicsEffect())
            effect->setEnabled(p);
    }

    toolRail->panel()->setVisible(mode != 2);
    documentNavigation->setVisible(mode == 2);
    for (QPushButton* button : documentNavigation->findChildren<QPushButton*>())
        button->setEnabled(p && !scanning);

    if (QGraphicsView* overlay = moduleOverlay.data()) {
        if (auto* canvas = qobject_cast<WhiteboardView*>(overlay)) {
            canvas->setInteractionEnabled(mode != 2 && p);
            if (mode == 2)
                canvas->setRegionZoomActive(false);
        }
        overlay->setVisible(mode != 2 && p);
    }

    if (documentOverlay) {
        documentOverlay->setVisible(mode == 2 && p);
        documentOverlay->setSelection(viewModel->documentCorners(), manual, scanning);
    }

    retranslateCaptureModes();
    applyRizadadoreIcons();
    updatePreviewNavigationState();
}

void MainWindow::updatePreviewNavigationState()
{
    WhiteboardViewModel* viewModel = whiteboardViewModel();
    if (!viewModel || !previewWidget)
        return;
    const bool zoomedIn = isPreviewZoomedIn(previewWidget->zoom(), previewWidget->minZoom());
    const WhiteboardView* canvas = whiteboardCanvas();
    const bool regionZoom = canvas && canvas->isRegionZoomActive();
    const bool p = viewModel->previewAvailable();
    const bool allowed = p && viewModel->captureMode() != CaptureMode::Document;

    toolRail->refreshNavigation(allowed, zoomedIn, regionZoom);
    if (documentNavigation) {
        const bool enabled = p && !viewModel->isScanning() && zoomedIn;
        for (int index : {1, 2})
            if (auto* button = documentNavigation->findChild<QPushButton*>(QStringLiteral("document_nav_%1").arg(index)))
                button->setEnabled(enabled);
    }
}

// ---------------------------------------------------------------------------------------------
// Placement and rail collapse

void MainWindow::positionRizadadoreOverlays()
{
    if (!previewContainer)
        return;
    const QSize container = previewContainer->size();

    QPoint dockPos;
    if (rizadadoreActionDock) {
        dockPos = WorkspaceGeometry::dockPosition(container, rizadadoreActionDock->size());
        rizadadoreActionDock->move(dockPos);
        rizadadoreActionDock->raise();
    }
    if (documentOverlay && previewWidget) {
        documentOverlay->setGeometry(0, 0, previewWidget->width(), previewWidget->height());
        documentOverlay->raise();
    }
    if (captureModePicker && captureModePicker->isVisible()) {
        captureModePicker->adjustSize();
        const int toggleY = captureModeToggle ? captureModeToggle->y() : 0;
        captureModePicker->move(WorkspaceGeometry::pickerPosition(container, captureModePicker->size(), dockPos, toggleY));
        captureModePicker->raise();
    }
    if (documentNavigation) {
        documentNavigation->adjustSize();
        documentNavigation->move(WorkspaceGeometry::sidePanelPosition(container, documentNavigation->size()));
        documentNavigation->raise();
    }

    toolRail->place(container);

    cameraEntry->positionEntry(previewContainer);
    if (rizadadoreRecentMaterials) {
        rizadadoreRecentMaterials->adjustSize();
        rizadadoreRecentMaterials->move(WorkspaceGeometry::recentMaterialsPosition(container, rizadadoreRecentMaterials->size()));
        rizadadoreRecentMaterials->raise();
    }
    cameraEntry->positionEmptyState(previewContainer);
    if (guide)
        guide->positionGuide();
}

void MainWindow::toggleCaptureModePicker()
{
    if (!captureModePicker)
        return;
    captureModePicker->setVisible(captureModePicker->isHidden());
    applyRizadadoreIcons();
    retranslateCaptureModes();
    positionRizadadoreOverlays();
}

// ---------------------------------------------------------------------------------------------
// Capture-mode texts

void MainWindow::retranslateCaptureModes()
{
    const int count = captureModeButtons.size();
    if (count >= 1) {
        QList<int> advances;
        for (int i = 0; i < count; ++i)
            advances << captureModeButtons.at(i)->fontMetrics().horizontalAdvance(mainText(kCaptureModeCaptions[i % 3]));
        const int width = WorkspaceGeometry::captureModeItemWidth(advances);
        for (int i = 0; i < count; ++i) {
            QPushButton* item = captureModeButtons.at(i);
            const QString caption = mainText(kCaptureModeCaptions[i % 3]);
            item->setFixedWidth(width);
            item->setText(caption);
            item->setProperty("caption", caption);
            item->setToolTip(caption);
            item->setAccessibleName(caption);
        }
    }

    WhiteboardViewModel* viewModel = whiteboardViewModel();
    if (captureModeToggle) {
        if (!captureModeToggle->isEnabled())
            captureModeToggle->setToolTip(viewModel && viewModel->previewAvailable() ? tr("操作进行中无法切换模式")
                                                                                     : tr("连接设备后可用"));
        else
            captureModeToggle->setToolTip(captureModePicker && captureModePicker->isVisible() ? tr("收起模式选择")
                                                                                              : tr("选择拍照、录制或文档模式"));
        captureModeToggle->setAccessibleName(tr("拍摄模式"));
    }
    if (documentAutoCrop) {
        documentAutoCrop->setToolTip(tr("自动裁剪"));
        documentAutoCrop->setAccessibleName(tr("自动裁剪"));
    }
    if (documentManualCrop) {
        documentManualCrop->setToolTip(tr("手动选择：拖动四角调整文档边界"));
        documentManualCrop->setAccessibleName(tr("手动选择"));
    }
    if (documentNavigation) {
        for (int i = 0; i < 4; ++i) {
            if (auto* button = documentNavigation->findChild<QPushButton*>(QStringLiteral("document_nav_%1").arg(i))) {
                button->setToolTip(mainText(kNavigationLabels[i]));
                button->setAccessibleName(mainText(kNavigationLabels[i]));
            }
        }
    }

    if (captureActionCaption) {
        const int mode = viewModel ? int(viewModel->captureMode()) : 0;
        QString text;
        if (mode == 0)
            text = tr("拍照");
        else if (mode == 1)
            text = viewModel->isFinalizing()
                ? tr("正在保存...")
                : (viewModel->isRecording() || viewModel->isPreparing() ? tr("停止录像") : tr("开始录像"));
        else
            text = viewModel->isScanning() ? tr("正在扫描...") : tr("扫描文档");
        captureActionCaption->setText(text);
        captureActionCaption->setToolTip(text);
        const QRect geometry =
            WorkspaceGeometry::captionLabelGeometry(captureActionCaption->fontMetrics().horizontalAdvance(text));
        captureActionCaption->setGeometry(geometry);
        captureActionCaption->setText(
            captureActionCaption->fontMetrics().elidedText(text, Qt::ElideRight, geometry.width() - 8));
    }

    if (rizadadoreScanButton) {
        rizadadoreScanButton->setAccessibleName(tr("扫描文档"));
        QString tip;
        if (!viewModel)
            tip = tr("连接设备后可用");
        else if (viewModel->isScanning())
            tip = tr("正在扫描...");
        else if (viewModel->canScanDocument())
            tip = tr("扫描文档 (Space)");
        else if (viewModel->previewAvailable())
            tip = tr("未检测到文档，请调整位置或改用手动选择");
        else
            tip = tr("连接设备后可用");
        rizadadoreScanButton->setToolTip(tip);
    }
}

// ---------------------------------------------------------------------------------------------
// The icons' glyphs

namespace {

// Mirrors a checkable button's checked state into its `active` property, for the style sheet.
void syncActiveProperty(QAbstractButton* button)
{
    if (!button || !button->isCheckable())
        return;
    const bool checked = button->isChecked();
    if (button->property("active").toBool() == checked)
        return;
    button->setProperty("active", checked);
    repolish(button);
}

} // namespace

// ---------------------------------------------------------------------------------------------
// Texts

void MainWindow::retranslateUI()
{
    if (titleGuideBtn) {
        titleGuideBtn->setToolTip(tr("新手引导"));
        titleGuideBtn->setAccessibleName(tr("新手引导"));
    }
    if (titleLanguageBtn)
        titleLanguageBtn->setToolTip(tr("语言"));
    if (titleSettingsBtn)
        titleSettingsBtn->setToolTip(tr("设置"));
    cameraEntry->applyTexts();
    recentMaterials->refreshRecentMaterialsCount();

    const QString unavailable = tr("连接设备后可用");
    if (rizadadorePhotoButton)
        rizadadorePhotoButton->setToolTip(rizadadorePhotoButton->isEnabled() ? tr("拍照 (Space)") : unavailable);
    if (rizadadoreFreezeButton)
        rizadadoreFreezeButton->setToolTip(!rizadadoreFreezeButton->isEnabled() ? unavailable
                                               : rizadadoreFreezeButton->isChecked() ? tr("恢复实时预览 (F)")
                                                                                     : tr("冻结画面 (F)"));
    if (rizadadoreRecordButton)
        rizadadoreRecordButton->setToolTip(!rizadadoreRecordButton->isEnabled()              ? unavailable
                                               : rizadadoreRecordButton->property("recording").toBool() ? tr("停止录像 (R)")
                                                                                                        : tr("开始录像 (R)"));
    if (rizadadoreMicrophoneButton)
        rizadadoreMicrophoneButton->setToolTip(!rizadadoreMicrophoneButton->isEnabled() ? unavailable
                                                   : rizadadoreMicrophoneButton->isChecked() ? tr("录像将包含麦克风声音")
                                                                                             : tr("录像不包含麦克风声音"));

    toolRail->applyTexts();

    updateRizadadoreChromeState();
    retranslateCaptureModes();
    cameraEntry->applyEmptyStateTexts();
    if (guide) {
        guide->refreshGuidePrompt();
        if (guide->guideRunning())
            guide->showGuide();
    }
    menus->setupMenuBar(titleBarLeadingLayout);
}

// ---------------------------------------------------------------------------------------------
// Icons

void MainWindow::applyTitleBarIcons()
{
    const QColor color = ThemeManager::instance()->color(QStringLiteral("icon"));
    if (titleGuideBtn) {
        titleGuideBtn->setIcon(ThemeManager::svgIcon(QStringLiteral(":/icons/guide.svg"), color, QSize(20, 20), QColor(),
                                                     titleGuideBtn->devicePixelRatioF()));
        titleGuideBtn->setIconSize(QSize(20, 20));
    }
    if (titleLanguageBtn) {
        titleLanguageBtn->setIcon(ThemeManager::svgIcon(QStringLiteral(":/icons/language.svg"), color, QSize(16, 16),
                                                        QColor(), titleLanguageBtn->devicePixelRatioF()));
        titleLanguageBtn->setIconSize(QSize(16, 16));
    }
    if (titleSettingsBtn) {
        // The gear's round middle is cleared, so the title band shows through it.
        titleSettingsBtn->setIcon(ThemeManager::svgIconHollow(QStringLiteral(":/icons/settings.svg"), color,
                                                              QSize(20, 20), 100, 100, 824, 824, 503.04, 512, 157.517,
                                                              titleSettingsBtn->devicePixelRatioF()));
        titleSettingsBtn->setIconSize(QSize(20, 20));
    }
}

void MainWindow::applyRizadadoreIcons()
{
    const ThemeManager* theme = ThemeManager::instance();
    const QColor text = theme->color(QStringLiteral("text"));
    const QColor disabled = theme->color(QStringLiteral("text-disabled"));
    const QColor primary = theme->color(QStringLiteral("primary"));
    const QColor icon = theme->color(QStringLiteral("icon"));
    const QColor white(Qt::white);
    const QColor none;
    const auto stateIcon = [](QAbstractButton* button, const QString& name, const QSize& size, const QColor& normal,
                              const QColor& disabledColor, const QColor& checked, bool setSize = true) {
        button->setIcon(buildStateIcon(iconResource(name), normal, disabledColor, size, checked,
                                       button->devicePixelRatioF()));
        if (setSize)
            button->setIconSize(size);
    };
    cameraEntry->applyIcons();

    toolRail->applyIcons();
    if (documentNavigation) {
        const char* const navigation[] = {"zoom-in", "zoom-out", "fit", "rotate"};
        for (int i = 0; i < 4; ++i)
            if (auto* button = documentNavigation->findChild<QPushButton*>(QStringLiteral("document_nav_%1").arg(i)))
                stateIcon(button, QLatin1String(navigation[i]), QSize(28, 28), text, disabled, none);
    }
    if (rizadadoreScanButton)
        stateIcon(rizadadoreScanButton, QStringLiteral("scan"), QSize(32, 32), white, disabled, primary);
    if (documentAutoCrop)
        stateIcon(documentAutoCrop, QStringLiteral("auto-crop"), QSize(26, 26), text, disabled, primary);
    if (documentManualCrop)
        stateIcon(documentManualCrop, QStringLiteral("manual-crop"), QSize(26, 26), text, disabled, primary);
    if (captureModeToggle) {
        const bool open = captureModePicker && captureModePicker->isVisible();
        stateIcon(captureModeToggle, open ? QStringLiteral("down") : QStringLiteral("up"), QSize(16, 16), text,
                  disabled, none);
    }
    const char* const modeIcons[] = {"photo", "record", "document"};
    for (int i = 0; i < captureModeButtons.size() && i < 3; ++i)
        stateIcon(captureModeButtons.at(i), QLatin1String(modeIcons[i]), QSize(22, 22), icon, disabled, primary, false);

    if (rizadadoreRecentMaterials) {
        rizadadoreRecentMaterials->setIcon(ThemeManager::svgIcon(iconResource(QStringLiteral("folder")), icon,
                                                                 QSize(18, 18), QColor(),
                                                                 rizadadoreRecentMaterials->devicePixelRatioF()));
        rizadadoreRecentMaterials->setIconSize(QSize(18, 18));
    }

    if (QPushButton* button = rizadadorePhotoButton)
        stateIcon(button, QStringLiteral("photo"), QSize(32, 32), button->isEnabled() ? white : disabled, disabled, none);
    if (QPushButton* button = rizadadoreFreezeButton)
        stateIcon(button, QStringLiteral("freeze"), QSize(26, 26),
                  !button->isEnabled() ? disabled : (button->isChecked() ? primary : text), disabled, none);
    if (QPushButton* button = rizadadoreRecordButton) {
        const bool recording = button->property("recording").toBool();
        stateIcon(button, recording ? QStringLiteral("stop") : QStringLiteral("record"), QSize(32, 32),
                  button->isEnabled() ? white : disabled, disabled, none);
    }
    if (QPushButton* button = rizadadoreMicrophoneButton) {
        const bool audioActive = button->property("recordingAudioActive").toBool();
        const bool checked = button->isChecked();
        const QColor normal = button->isEnabled() ? (checked ? primary : text) : (audioActive ? primary : disabled);
        stateIcon(button, checked ? QStringLiteral("mic") : QStringLiteral("mic-off"), QSize(26, 26), normal,
                  audioActive ? primary : disabled, none);
    }
    syncActiveProperty(rizadadoreFreezeButton);
    syncActiveProperty(rizadadoreMicrophoneButton);
}

// ---------------------------------------------------------------------------------------------
// Title-bar buttons and the menu bar

void MainWindow::setupTitleBarButtons()
{
    const auto makeButton = [this](const char* name, const QString& tip) {
        auto* button = new QPushButton(this);
        button->setObjectName(QLatin1String(name));
        button->setFixedSize(20, 20);
        button->setFlat(true);
        button->setToolTip(tip);
        return button;
    };
    titleGuideBtn = makeButton("titleGuideBtn", tr("新手引导"));
    titleGuideBtn->setAccessibleName(tr("新手引导"));
    titleGuideBtn->setCursor(Qt::PointingHandCursor);
    titleLanguageBtn = makeButton("titleLanguageBtn", tr("语言"));
    titleSettingsBtn = makeButton("titleSettingsBtn", tr("设置"));
    if (titleBarTrailingLayout) {
        titleBarTrailingLayout->addWidget(titleGuideBtn, 0);
        titleBarTrailingLayout->addWidget(titleSettingsBtn, 0);
    }
    applyTitleBarIcons();
    connect(ThemeManager::instance(), &ThemeManager::themeChanged, this, &MainWindow::applyTitleBarIcons);
    menus->setupLanguageMenu(titleLanguageBtn);
}

// ---------------------------------------------------------------------------------------------
// Settings applied

void MainWindow::applySettingsFromConfig()
{
    if (!services.config)
        return;
    const int stored = services.config->value(QStringLiteral("System/language"), 0).toInt();
    if (stored >= 1 && stored <= menus->entries().size())
        menus->applyLanguage(stored - 1, false);

    if (WhiteboardViewModel* viewModel = whiteboardViewModel()) {
        viewModel->loadConfig(services.config);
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
        if (documentNavigation && documentNavigation->isVisibleTo(this))
            targets << documentNavigation;
        else
            for (const char* name : {"tool_zoom_in", "tool_zoom_out", "tool_fit", "tool_rotate"})
                targets << inRail(name);
        break;
    case 5:
    case 6:
    case 7:
        targets << rizadadoreActionDock;
        break;
    case 8:
        targets << rizadadoreRecentMaterials;
        break;
    case 9:
        targets << titleSettingsBtn << titleGuideBtn;
        break;
    default:
        break;
    }

    return targets;
}

QWidget* MainWindow::guideFallbackTarget() const
{
    if (toolRail->panel() && toolRail->panel()->isVisibleTo(this))
        return toolRail->panel();
    if (captureModeToggle && captureModeToggle->isVisibleTo(this))
        return captureModeToggle;
    return nullptr;
}
