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
#include "views/LineStyleButton.h"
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
#include "views/workspace/WorkspaceMenus.h"
#include "views/workspace/WorkspaceSettingsEntry.h"

#include <QApplication>
#include <QButtonGroup>
#include <QCloseEvent>
#include <QColorDialog>
#include <QFileInfo>
#include <QFrame>
#include <QGraphicsDropShadowEffect>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QSlider>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>


namespace {

const QSize kPreferredMinimumSize(1280, 720);
// The recording clock's place in the dock, beside the record button.
constexpr QRect kRecordDurationGeometry(66, 50, 104, 32);

constexpr int kToastResultMs = 2500;
constexpr int kToastErrorMs = 3500;
constexpr int kToastWorkflowWarningMs = 4500;

// One tool or action of the rail: object name of the expanded button (the compact twin adds
// "compact_"), its tool (-1 for actions) and its label.
struct RailEntry
{
    const char* name;
    int tool;
    const char* label;
};

const RailEntry kRailEntries[] = {
    {"tool_select", int(AnnotationTool::Select), QT_TRANSLATE_NOOP("MainWindow", "选择")},
    {"tool_pencil", int(AnnotationTool::Pencil), QT_TRANSLATE_NOOP("MainWindow", "画笔")},
    {"tool_highlighter", int(AnnotationTool::Highlighter), QT_TRANSLATE_NOOP("MainWindow", "荧光笔")},
    {"tool_line", int(AnnotationTool::Line), QT_TRANSLATE_NOOP("MainWindow", "直线")},
    {"tool_arrow", int(AnnotationTool::Arrow), QT_TRANSLATE_NOOP("MainWindow", "箭头")},
    {"tool_rect", int(AnnotationTool::Rect), QT_TRANSLATE_NOOP("MainWindow", "矩形")},
    {"tool_ellipse", int(AnnotationTool::Ellipse), QT_TRANSLATE_NOOP("MainWindow", "椭圆")},
    {"tool_text", int(AnnotationTool::Text), QT_TRANSLATE_NOOP("MainWindow", "文字")},
    {"tool_eraser", int(AnnotationTool::Eraser), QT_TRANSLATE_NOOP("MainWindow", "橡皮擦")},
    {"tool_undo", -1, QT_TRANSLATE_NOOP("MainWindow", "撤销")},
    {"tool_redo", -1, QT_TRANSLATE_NOOP("MainWindow", "重做")},
    {"tool_clear", -1, QT_TRANSLATE_NOOP("MainWindow", "清空")},
    {"tool_zoom_in", -1, QT_TRANSLATE_NOOP("MainWindow", "放大")},
    {"tool_zoom_out", -1, QT_TRANSLATE_NOOP("MainWindow", "缩小")},
    {"tool_fit", -1, QT_TRANSLATE_NOOP("MainWindow", "适应画面")},
    {"tool_rotate", -1, QT_TRANSLATE_NOOP("MainWindow", "顺时针旋转90°")},
};

const RailEntry& railEntry(const char* name)
{
    for (const RailEntry& entry : kRailEntries)
        if (qstrcmp(entry.name, name) == 0)
            return entry;
    Q_UNREACHABLE();
    return kRailEntries[0];
}

const char* const kSwatchColors[] = {"#F04444", "#F0A12B", "#FFD338", "#25B76B", "#19BDB5", "#2F80ED"};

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

void createDivider(QBoxLayout* layout, QWidget* parent)
{
    auto* divider = new QWidget(parent);
    divider->setObjectName(QStringLiteral("rizadadoreToolDivider"));
    divider->setFixedHeight(1);
    layout->addWidget(divider, 0);
}

bool isCompactName(const char* name)
{
    return qstrncmp(name, "compact_", 8) == 0;
}

SmoothRoundedButton* createToolButton(QWidget* parent, const char* name, const QString& label, int tool)
{
    const bool compact = isCompactName(name);
    auto* button = new SmoothRoundedButton(parent, compact ? 0 : 4, 6);
    button->setObjectName(QLatin1String(name));
    button->setProperty("annotationTool", tool);
    button->setProperty("requiresPreview", true);
    button->setCheckable(true);
    if (compact) {
        button->setFixedSize(34, 34);
    } else {
        button->setFixedHeight(52);
        button->setMinimumWidth(0);
        button->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
        button->setProperty("caption", label);
        button->setProperty("captionLayout", QStringLiteral("stacked"));
    }
    button->setToolTip(label);
    button->setAccessibleName(label);
    return button;
}

SmoothRoundedButton* createActionButton(QWidget* parent, const char* name, const QString& label)
{
    const bool compact = isCompactName(name);
    auto* button = new SmoothRoundedButton(parent, compact ? 2 : 4, 6);
    button->setObjectName(QLatin1String(name));
    button->setProperty("requiresPreview", true);
    button->setToolTip(label);
    button->setFixedHeight(48);
    if (!compact) {
        button->setProperty("caption", label);
        button->setProperty("captionLayout", QStringLiteral("stacked"));
    }
    button->setAccessibleName(label);
    return button;
}

// The swatch's own colour as its background; border, checked and hover looks come from the
// application style sheet.
void swatchStyleSheet(QWidget* swatch, const QColor& color)
{
    if (!swatch || !color.isValid())
        return;
    const ThemeManager* theme = ThemeManager::instance();
    swatch->setStyleSheet(QStringLiteral("QToolButton { background-color: %1; }"
                                         "QToolButton:disabled { background-color: %2; border: 2px solid %3; }")
                              .arg(color.name(), theme->color(QStringLiteral("bg-control")).name(),
                                   theme->color(QStringLiteral("bg-card")).name()));
}

QColor swatchColor(const QWidget* swatch)
{
    return QColor::fromString(swatch->property("annotationColor").toString());
}

template <typename T>
QList<T*> namedChildren(const QWidget* root, const QString& name)
{
    return root ? root->findChildren<T*>(name) : QList<T*>();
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
             rizadadoreToolRail->show();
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
         [this] { return annotationPanelCollapsed; },
         [this](bool collapsed) { setAnnotationPanelCollapsed(collapsed, false); },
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
    QList<QWidget*> order{titleGuideBtn, titleSettingsBtn, cameraEntry->entryButton(), toolPanelCollapseButton};
    for (QWidget* panel : {rizadadoreToolExpandedContent, rizadadoreToolCompactContent, documentNavigation})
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
                            rizadadoreToolRail, rizadadoreActionDock})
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
    rizadadoreToolRail = new SmoothRoundedPanel(previewContainer, 12);
    rizadadoreToolRail->setObjectName(QStringLiteral("rizadadoreToolRail"));
    auto* railLayout = new QVBoxLayout(rizadadoreToolRail);
    railLayout->setContentsMargins(0, 0, 0, 0);
    railLayout->setSpacing(0);

    rizadadoreToolHeader = new QWidget(rizadadoreToolRail);
    rizadadoreToolHeader->setObjectName(QStringLiteral("rizadadoreToolHeader"));
    rizadadoreToolHeader->setFixedHeight(40);
    auto* headerLayout = new QGridLayout(rizadadoreToolHeader);
    headerLayout->setVerticalSpacing(0);
    rizadadoreToolHeaderTitle = new QLabel(tr("批注"), rizadadoreToolHeader);
    rizadadoreToolHeaderTitle->setObjectName(QStringLiteral("rizadadoreToolHeaderTitle"));
    headerLayout->addWidget(rizadadoreToolHeaderTitle, 0, 0);
    toolPanelCollapseButton = new SmoothRoundedButton(rizadadoreToolHeader, 0, 8);
    toolPanelCollapseButton->setObjectName(QStringLiteral("toolPanelCollapseButton"));
    toolPanelCollapseButton->setFixedSize(30, 30);
    toolPanelCollapseButton->setToolTip(tr("收起批注面板"));
    headerLayout->addWidget(toolPanelCollapseButton, 0, 1);
    railLayout->addWidget(rizadadoreToolHeader);

    const auto makeScroll = [this](QWidget* content) {
        auto* scroll = new QScrollArea(rizadadoreToolRail);
        scroll->setObjectName(QStringLiteral("rizadadoreToolScroll"));
        scroll->setFrameShape(QFrame::NoFrame);
        scroll->setWidgetResizable(true);
        scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        scroll->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
        scroll->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Expanding);
        scroll->viewport()->setAutoFillBackground(false);
        // Tab goes to the tools inside; the scroll area still brings each into view.
        scroll->setFocusPolicy(Qt::NoFocus);
        scroll->setWidget(content);
        return scroll;
    };

    rizadadoreToolExpandedContent = new QWidget;
    rizadadoreToolExpandedContent->setObjectName(QStringLiteral("rizadadoreToolExpandedContent"));
    auto* expanded = new QVBoxLayout(rizadadoreToolExpandedContent);
    expanded->setContentsMargins(12, 10, 12, 12);
    expanded->setSpacing(8);
    QWidget* ex = rizadadoreToolExpandedContent;
    const auto tool = [ex](const char* name) {
        const RailEntry& entry = railEntry(name);
        return createToolButton(ex, name, mainText(entry.label), entry.tool);
    };

    auto* toolGrid = new QGridLayout;
    toolGrid->setContentsMargins(0, 0, 0, 0);
    toolGrid->setSpacing(8);
    toolGrid->addWidget(tool("tool_pencil"), 0, 0);
    toolGrid->addWidget(tool("tool_line"), 0, 1);
    toolGrid->addWidget(tool("tool_arrow"), 1, 0);
    toolGrid->addWidget(tool("tool_rect"), 1, 1);
    toolGrid->addWidget(tool("tool_ellipse"), 2, 0);
    toolGrid->addWidget(tool("tool_select"), 2, 1);
    expanded->addLayout(toolGrid);
    expanded->addSpacing(4);

    const auto propertyRow = [ex](const char* iconName, const QString& label, int spacing) {
        auto* row = new QWidget(ex);
        row->setObjectName(QStringLiteral("annotationPropertyRow"));
        auto* layout = new QHBoxLayout(row);
        layout->setContentsMargins(0, 0, 0, 0);
        layout->setSpacing(spacing);
        auto* icon = new QLabel(row);
        icon->setObjectName(QLatin1String(iconName));
        icon->setFixedSize(24, 24);
        icon->setAlignment(Qt::AlignCenter);
        icon->setToolTip(label);
        icon->setAccessibleName(label);
        layout->addWidget(icon);
        return std::make_pair(row, layout);
    };

    auto [colorRow, colorLayout] = propertyRow("annotationColorIcon", tr("颜色"), 8);
    colorLayout->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    auto* swatchLayout = new QHBoxLayout;
    swatchLayout->setContentsMargins(0, 0, 0, 0);
    swatchLayout->setSpacing(4);
    auto* swatchGroup = new QButtonGroup(colorRow);
    swatchGroup->setExclusive(true);
    for (int i = 0; i < 6; ++i) {
        const QColor color = QColor::fromString(QLatin1String(kSwatchColors[i]));
        auto* swatch = new QToolButton(colorRow);
        swatch->setObjectName(QStringLiteral("annotationColorSwatch"));
        swatch->setFixedSize(19, 19);
        swatch->setCheckable(true);
        swatch->setFocusPolicy(Qt::TabFocus);
        swatch->setProperty("annotationColor", color.name());
        swatch->setProperty("customColorSlot", i == 5);
        swatch->setProperty("requiresPreview", true);
        swatch->setToolTip(color.name());
        swatch->setAccessibleName(color.name());
        swatchStyleSheet(swatch, color);
        swatchGroup->addButton(swatch);
        swatchLayout->addWidget(swatch);
    }
    auto* moreColors = new QToolButton(colorRow);
    moreColors->setObjectName(QStringLiteral("annotationMoreColorButton"));
    moreColors->setText(QStringLiteral("+"));
    moreColors->setFixedSize(19, 19);
    moreColors->setFocusPolicy(Qt::TabFocus);
    moreColors->setToolTip(tr("更多颜色"));
    moreColors->setProperty("requiresPreview", true);
    swatchLayout->addWidget(moreColors);
    colorLayout->addLayout(swatchLayout);
    expanded->addWidget(colorRow);

    auto [widthRow, widthLayout] = propertyRow("annotationWidthIcon", tr("粗细"), 8);
    auto* widthSlider = new QSlider(Qt::Horizontal, widthRow);
    widthSlider->setObjectName(QStringLiteral("annotationWidthSlider"));
    widthSlider->setRange(1, 50);
    widthSlider->setMinimumHeight(28);
    widthSlider->setFocusPolicy(Qt::TabFocus);
    widthSlider->setProperty("requiresPreview", true);
    widthLayout->addWidget(widthSlider, 1);
    auto* widthValue = new QLabel(widthRow);
    widthValue->setObjectName(QStringLiteral("annotationWidthValue"));
    widthValue->setFixedSize(32, 24);
    widthValue->setAlignment(Qt::AlignCenter);
    widthLayout->addWidget(widthValue);
    expanded->addWidget(widthRow);

    auto [styleRow, styleLayout] = propertyRow("annotationLineStyleIcon", tr("线型"), 8);
    auto* styleGroup = new QButtonGroup(styleRow);
    styleGroup->setExclusive(true);
    const char* const styleTips[] = {QT_TR_NOOP("实线"), QT_TR_NOOP("虚线"), QT_TR_NOOP("点线")};
    for (int style = 1; style <= 3; ++style) {
        auto* button = new LineStyleButton(styleRow, style);
        button->setObjectName(QStringLiteral("annotationLineStyleButton"));
        button->setFixedHeight(32);
        button->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
        button->setProperty("penStyle", style);
        button->setProperty("requiresPreview", true);
        button->setToolTip(tr(styleTips[style - 1]));
        styleGroup->addButton(button);
        styleLayout->addWidget(button, 1);
    }
    expanded->addWidget(styleRow);

    createDivider(expanded, ex);
    auto* moreTools = new QGridLayout;
    moreTools->setContentsMargins(0, 0, 0, 0);
    moreTools->setSpacing(8);
    moreTools->addWidget(tool("tool_highlighter"), 0, 0);
    moreTools->addWidget(tool("tool_text"), 0, 1);
    moreTools->addWidget(tool("tool_eraser"), 0, 2);
    expanded->addLayout(moreTools);

    auto* historyRow = new QHBoxLayout;
    historyRow->setContentsMargins(0, 0, 0, 0);
    historyRow->setSpacing(8);
    for (const char* name : {"tool_undo", "tool_redo", "tool_clear"}) {
        auto* button = createActionButton(ex, name, mainText(railEntry(name).label));
        button->setMinimumWidth(0);
        button->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
        historyRow->addWidget(button, 1);
    }
    expanded->addLayout(historyRow);
    createDivider(expanded, ex);

    auto* zoomGrid = new QGridLayout;
    zoomGrid->setContentsMargins(0, 0, 0, 0);
    zoomGrid->setSpacing(8);
    int placed = 0;
    for (const char* name : {"tool_zoom_in", "tool_zoom_out", "tool_fit", "tool_rotate"}) {
        auto* button = createActionButton(ex, name, mainText(railEntry(name).label));
        button->setFixedHeight(44);
        button->setProperty("captionLayout", QStringLiteral("inline"));
        button->setMinimumWidth(0);
        button->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
        if (qstrcmp(name, "tool_rotate") == 0)
            button->setProperty("caption", tr("旋转90°"));
        zoomGrid->addWidget(button, placed / 2, placed % 2);
        ++placed;
    }
    expanded->addLayout(zoomGrid);
    rizadadoreToolScroll = makeScroll(rizadadoreToolExpandedContent);
    railLayout->addWidget(rizadadoreToolScroll, 1);

    rizadadoreToolCompactContent = new QWidget;
    rizadadoreToolCompactContent->setObjectName(QStringLiteral("rizadadoreToolCompactContent"));
    auto* compact = new QVBoxLayout(rizadadoreToolCompactContent);
    compact->setContentsMargins(7, 7, 7, 7);
    compact->setSpacing(2);
    QWidget* cc = rizadadoreToolCompactContent;
    for (const char* name : {"select", "pencil", "highlighter", "line", "arrow", "rect", "ellipse", "text", "eraser"}) {
        const QByteArray expandedName = QByteArray("tool_") + name;
        const RailEntry& entry = railEntry(expandedName.constData());
        compact->addWidget(createToolButton(cc, ("compact_" + expandedName).constData(), mainText(entry.label), entry.tool));
    }
    createDivider(compact, cc);
    for (const char* name : {"tool_undo", "tool_redo", "tool_clear"}) {
        auto* button = createActionButton(cc, (QByteArray("compact_") + name).constData(), mainText(railEntry(name).label));
        button->setFixedSize(34, 34);
        compact->addWidget(button);
    }
    createDivider(compact, cc);
    for (const char* name : {"tool_zoom_in", "tool_zoom_out", "tool_fit", "tool_rotate"}) {
        auto* button = createActionButton(cc, (QByteArray("compact_") + name).constData(), mainText(railEntry(name).label));
        button->setFixedSize(34, 34);
        compact->addWidget(button);
    }
    rizadadoreToolCompactScroll = makeScroll(rizadadoreToolCompactContent);
    rizadadoreToolCompactScroll->hide();
    railLayout->addWidget(rizadadoreToolCompactScroll, 1);
    connect(toolPanelCollapseButton, &QPushButton::clicked, this,
            [this] { setAnnotationPanelCollapsed(!annotationPanelCollapsed, true); });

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
    bool collapsed = false;
    if (ConfigService* config = services.config)
        collapsed = config->value(QStringLiteral("UI/AnnotationPanelCollapsed"), false).toBool();
    setAnnotationPanelCollapsed(collapsed, false);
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

    // 7-8. Tools.
    const QList<QPushButton*> railButtons = namedChildren<QPushButton>(rizadadoreToolRail, QString());
    for (QPushButton* button : railButtons) {
        if (!button->property("annotationTool").isValid())
            continue;
        connect(button, &QPushButton::clicked, this, [this, button] {
            WhiteboardViewModel* model = whiteboardViewModel();
            if (!model)
                return;
            if (WhiteboardView* canvas = whiteboardCanvas())
                canvas->setRegionZoomActive(false);
            const int tool = button->property("annotationTool").toInt();
            model->setCurrentTool(tool);
            button->setChecked(model->currentTool() == tool);
        });
    }
    connect(vm, &WhiteboardViewModel::currentToolChanged, this, [this] {
        if (WhiteboardViewModel* model = whiteboardViewModel())
            syncToolButtonChecks(rizadadoreToolRail, model->currentTool());
    });
    syncToolButtonChecks(rizadadoreToolRail, vm->currentTool());

    // 9. Width.
    auto* slider = rizadadoreToolRail->findChild<QSlider*>(QStringLiteral("annotationWidthSlider"));
    auto* widthValue = rizadadoreToolRail->findChild<QLabel*>(QStringLiteral("annotationWidthValue"));
    if (slider) {
        slider->setValue(vm->penWidth());
        connect(slider, &QSlider::valueChanged, vm, &WhiteboardViewModel::setPenWidth);
        if (widthValue)
            connect(slider, &QSlider::valueChanged, widthValue, qOverload<int>(&QLabel::setNum));
    }
    if (widthValue)
        widthValue->setText(QString::number(vm->penWidth()));

    // 10-12. Colours.
    const QList<QToolButton*> swatches = namedChildren<QToolButton>(rizadadoreToolRail, QStringLiteral("annotationColorSwatch"));
    for (QToolButton* swatch : swatches) {
        connect(swatch, &QToolButton::clicked, this, [this, swatch] {
            const QColor color = swatchColor(swatch);
            WhiteboardViewModel* model = whiteboardViewModel();
            if (model && color.isValid())
                model->setPenColor(color);
        });
    }
    connect(vm, &WhiteboardViewModel::penColorChanged, this, [this, swatches] {
        if (WhiteboardViewModel* model = whiteboardViewModel())
            syncColorSwatchChecks(swatches, model);
    });
    syncColorSwatchChecks(swatches, vm);
    QToolButton* customSwatch = nullptr;
    for (QToolButton* swatch : swatches) {
        if (swatch->property("customColorSlot").toBool()) {
            customSwatch = swatch;
            break;
        }
    }
    auto* moreColors = rizadadoreToolRail->findChild<QToolButton*>(QStringLiteral("annotationMoreColorButton"));
    if (customSwatch && moreColors)
        connect(moreColors, &QToolButton::clicked, this, [this, customSwatch] { showColorDialog(customSwatch); });

    // 13. Line styles.
    const QList<QPushButton*> styleButtons =
        namedChildren<QPushButton>(rizadadoreToolRail, QStringLiteral("annotationLineStyleButton"));
    for (QPushButton* button : styleButtons) {
        const int style = button->property("penStyle").toInt();
        connect(button, &QPushButton::clicked, vm, [vm, style] { vm->setPenStyle(style); });
    }
    const auto syncStyles = [this, styleButtons] {
        WhiteboardViewModel* model = whiteboardViewModel();
        if (!model)
            return;
        for (QPushButton* button : styleButtons)
            button->setChecked(button->property("penStyle").toInt() == model->penStyle());
    };
    connect(vm, &WhiteboardViewModel::penStyleChanged, this, syncStyles);
    syncStyles();

    // 14. Rail actions, both copies.
    const auto wireAction = [this](const QString& name, auto handler) {
        for (const QString& prefix : {QString(), QStringLiteral("compact_")})
            if (auto* button = findChild<QPushButton*>(prefix + name))
                connect(button, &QPushButton::clicked, this, handler);
    };
    wireAction(QStringLiteral("tool_clear"), [this] {
        if (WhiteboardViewModel* model = whiteboardViewModel())
            model->clearAnnotations();
    });
    wireAction(QStringLiteral("tool_undo"), [this] {
        if (WhiteboardViewModel* model = whiteboardViewModel())
            model->undo();
    });
    wireAction(QStringLiteral("tool_redo"), [this] {
        if (WhiteboardViewModel* model = whiteboardViewModel())
            model->redo();
    });
    wireAction(QStringLiteral("tool_zoom_in"), [this] {
        leaveRegionZoom();
        zoomPreviewAtCentre(1.25f);
    });
    wireAction(QStringLiteral("tool_zoom_out"), [this] {
        leaveRegionZoom();
        zoomPreviewAtCentre(0.8f);
    });
    wireAction(QStringLiteral("tool_fit"), [this] {
        leaveRegionZoom();
        if (previewWidget)
            previewWidget->fitToWindow();
    });
    wireAction(QStringLiteral("tool_rotate"), [this] {
        if (SharedCameraViewModel* camera = cameraViewModel())
            requestFrameRotation((camera->frameRotation() + 90) % 360);
    });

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

void MainWindow::syncToolButtonChecks(QWidget* container, int tool)
{
    if (!container)
        return;
    for (QPushButton* button : container->findChildren<QPushButton*>()) {
        const QVariant value = button->property("annotationTool");
        if (!value.isValid())
            continue;
        const QSignalBlocker blocker(button);
        button->setChecked(value.toInt() == tool);
    }
}

void MainWindow::syncColorSwatchChecks(const QList<QToolButton*>& swatches, WhiteboardViewModel* viewModel)
{
    if (!viewModel)
        return;
    const QRgb pen = viewModel->penColor().rgb();
    for (QToolButton* swatch : swatches) {
        const QColor color = swatchColor(swatch);
        swatch->setChecked(color.isValid() && color.rgb() == pen);
    }
}

void MainWindow::leaveRegionZoom()
{
    if (WhiteboardView* canvas = whiteboardCanvas())
        canvas->setRegionZoomActive(false);
}

void MainWindow::zoomPreviewAtCentre(float factor)
{
    if (previewWidget)
        previewWidget->zoomAt(QPointF(0.5 * previewWidget->width(), 0.5 * previewWidget->height()), factor);
}

void MainWindow::previewSwatchColor(QToolButton* swatch, const QColor& color)
{
    if (!color.isValid())
        return;
    swatch->setProperty("annotationColor", color.name());
    swatch->setToolTip(color.name());
    swatch->setAccessibleName(color.name());
    swatchStyleSheet(swatch, color);
}

void MainWindow::showColorDialog(QToolButton* customSwatch)
{
    WhiteboardViewModel* viewModel = whiteboardViewModel();
    const QColor before = swatchColor(customSwatch);
    QColor initial = before;
    if (!initial.isValid() && viewModel)
        initial = viewModel->penColor();

    QColorDialog dialog(initial, this);
    dialog.setWindowTitle(tr("选择颜色"));
    connect(&dialog, &QColorDialog::currentColorChanged, customSwatch,
            [this, customSwatch](const QColor& color) { previewSwatchColor(customSwatch, color); });
    if (dialog.exec() == QDialog::Accepted) {
        const QColor chosen = dialog.selectedColor();
        previewSwatchColor(customSwatch, chosen);
        if (chosen.isValid()) {
            if (WhiteboardViewModel* model = whiteboardViewModel())
                model->setPenColor(chosen);
            customSwatch->setChecked(true);
        }
    } else {
        previewSwatchColor(customSwatch, before);
    }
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

    if (rizadadoreToolRail) {
        for (QWidget* widget : rizadadoreToolRail->findChildren<QWidget*>())
            if (widget->property("requiresPreview").toBool())
                widget->setEnabled(state.annotationEnabled);
        const std::pair<const char*, bool> history[] = {
            {"tool_undo", state.undoEnabled}, {"tool_redo", state.redoEnabled}, {"tool_clear", state.clearEnabled}};
        for (const auto& [name, enabled] : history)
            for (const QString& prefix : {QString(), QStringLiteral("compact_")})
                if (auto* button = findChild<QPushButton*>(prefix + QLatin1String(name)))
                    button->setEnabled(enabled);

        const bool busy = s || r || f;
        const QString reason = busy ? tr("录像期间无法旋转画面") : (p ? tr("恢复实时预览后可旋转") : unavailable);
        const bool rotate = p && !busy && !in.frozen;
        for (QPushButton* button : {rizadadoreToolRail->findChild<QPushButton*>(QStringLiteral("tool_rotate")),
                                    findChild<QPushButton*>(QStringLiteral("compact_tool_rotate"))}) {
            if (!button)
                continue;
            button->setEnabled(rotate);
            button->setToolTip(rotate ? tr("顺时针旋转90°") : reason);
        }
    }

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

    rizadadoreToolRail->setVisible(mode != 2);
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

    if (rizadadoreToolRail) {
        for (const QString& prefix : {QString(), QStringLiteral("compact_")}) {
            if (auto* button = rizadadoreToolRail->findChild<QPushButton*>(prefix + QStringLiteral("tool_zoom_out")))
                button->setEnabled(allowed && zoomedIn);
            if (auto* button = rizadadoreToolRail->findChild<QPushButton*>(prefix + QStringLiteral("tool_fit")))
                button->setEnabled(allowed && (zoomedIn || regionZoom));
        }
    }
    if (documentNavigation) {
        const bool enabled = p && !viewModel->isScanning() && zoomedIn;
        for (int index : {1, 2})
            if (auto* button = documentNavigation->findChild<QPushButton*>(QStringLiteral("document_nav_%1").arg(index)))
                button->setEnabled(enabled);
    }
}

// ---------------------------------------------------------------------------------------------
// Placement and rail collapse

void MainWindow::setAnnotationPanelCollapsed(bool collapsed, bool persist)
{
    if (!rizadadoreToolRail || !rizadadoreToolHeader || !rizadadoreToolScroll || !rizadadoreToolCompactScroll
        || !rizadadoreToolExpandedContent || !rizadadoreToolCompactContent || !rizadadoreToolHeaderTitle
        || !toolPanelCollapseButton)
        return;

    rizadadoreToolScroll->hide();
    rizadadoreToolCompactScroll->hide();
    annotationPanelCollapsed = collapsed;
    if (persist) {
        if (ConfigService* config = services.config) {
            config->setValue(QStringLiteral("UI/AnnotationPanelCollapsed"), collapsed);
            config->save();
        }
    }

    rizadadoreToolHeaderTitle->setVisible(!collapsed);
    rizadadoreToolHeader->setFixedHeight(40);
    auto* header = static_cast<QGridLayout*>(rizadadoreToolHeader->layout());
    if (collapsed) {
        const int side = (WorkspaceGeometry::kRailCompactWidth - toolPanelCollapseButton->width()) / 2;
        header->setContentsMargins(side, 0, side, 0);
        header->setHorizontalSpacing(0);
        header->setColumnStretch(0, 0);
    } else {
        header->setContentsMargins(14, 0, 9, 0);
        header->setHorizontalSpacing(8);
        header->setColumnStretch(0, 1);
    }
    rizadadoreToolRail->setFixedWidth(collapsed ? WorkspaceGeometry::kRailCompactWidth
                                                : WorkspaceGeometry::kRailExpandedWidth);
    (collapsed ? rizadadoreToolCompactScroll : rizadadoreToolScroll)->show();
    toolPanelCollapseButton->setToolTip(collapsed ? tr("展开批注面板") : tr("收起批注面板"));
    applyRizadadoreIcons();

    const auto relayout = [this] {
        if (!rizadadoreToolRail)
            return;
        rizadadoreToolRail->layout()->invalidate();
        rizadadoreToolRail->layout()->activate();
        positionRizadadoreOverlays();
    };
    relayout();
    // Once more after the layout pass has settled the sizes; the window is the context, so a
    // window destroyed meanwhile drops the call.
    QTimer::singleShot(0, this, relayout);
}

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

    if (rizadadoreToolRail && rizadadoreToolHeader && rizadadoreToolScroll && rizadadoreToolCompactScroll) {
        rizadadoreToolRail->layout()->invalidate();
        rizadadoreToolRail->layout()->activate();
        const bool collapsed = annotationPanelCollapsed;
        QWidget* content = collapsed ? rizadadoreToolCompactContent : rizadadoreToolExpandedContent;
        QScrollArea* scroll = collapsed ? rizadadoreToolCompactScroll : rizadadoreToolScroll;
        const int contentHeight = content->layout() ? content->layout()->sizeHint().height() : content->sizeHint().height();
        content->setMinimumHeight(contentHeight);
        const int scrollBarWidth = scroll->verticalScrollBar()->sizeHint().width();
        const WorkspaceGeometry::Rail rail =
            WorkspaceGeometry::rail(container, collapsed, contentHeight, rizadadoreToolHeader->height(),
                                    toolPanelCollapseButton ? toolPanelCollapseButton->width() : 30, scrollBarWidth);
        scroll->setVerticalScrollBarPolicy(rail.fits ? Qt::ScrollBarAlwaysOff : Qt::ScrollBarAsNeeded);
        if (collapsed) {
            if (auto* header = rizadadoreToolHeader->layout()) {
                const QMargins margins = header->contentsMargins();
                header->setContentsMargins(rail.headerSideMargin, margins.top(), rail.headerSideMargin, margins.bottom());
            }
            rizadadoreToolCompactContent->layout()->setContentsMargins(rail.compactMargins);
        }
        rizadadoreToolRail->setFixedWidth(rail.geometry.width());
        rizadadoreToolRail->resize(rail.geometry.size());
        rizadadoreToolRail->move(rail.geometry.topLeft());
        rizadadoreToolRail->raise();
    }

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

QString iconResource(const QString& name)
{
    return QStringLiteral(":/icons/rizadadore-%1.svg").arg(name);
}

// The glyph of each rail button; the compact twin uses its expanded button's glyph.
const std::pair<const char*, const char*> kRailIcons[] = {
    {"tool_select", "select"},   {"tool_pencil", "pen"},         {"tool_highlighter", "highlighter"},
    {"tool_line", "line"},       {"tool_arrow", "arrow"},        {"tool_rect", "shape"},
    {"tool_ellipse", "ellipse"}, {"tool_text", "text"},          {"tool_eraser", "eraser"},
    {"tool_undo", "undo"},       {"tool_redo", "redo"},          {"tool_clear", "trash"},
    {"tool_zoom_in", "zoom-in"}, {"tool_zoom_out", "zoom-out"},  {"tool_fit", "fit"},
    {"tool_rotate", "rotate"},
};

// One glyph in three tints: normal (unchecked, any mode but disabled), disabled (checked or not)
// and checked; an invalid checked colour keeps the normal tint for the checked state.
QIcon buildStateIcon(const QString& path, const QColor& normal, const QColor& disabled, const QSize& size,
                     const QColor& checked, qreal ratio)
{
    const QPixmap normalPixmap = ThemeManager::svgPixmap(path, normal, size, QColor(), ratio);
    const QPixmap disabledPixmap = ThemeManager::svgPixmap(path, disabled, size, QColor(), ratio);
    const QPixmap checkedPixmap =
        checked.isValid() ? ThemeManager::svgPixmap(path, checked, size, QColor(), ratio) : normalPixmap;
    QIcon icon;
    for (QIcon::Mode mode : {QIcon::Normal, QIcon::Active, QIcon::Selected}) {
        icon.addPixmap(normalPixmap, mode, QIcon::Off);
        icon.addPixmap(checkedPixmap, mode, QIcon::On);
    }
    icon.addPixmap(disabledPixmap, QIcon::Disabled, QIcon::Off);
    icon.addPixmap(disabledPixmap, QIcon::Disabled, QIcon::On);
    return icon;
}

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
    if (rizadadoreToolHeaderTitle)
        rizadadoreToolHeaderTitle->setText(tr("批注"));
    if (toolPanelCollapseButton)
        toolPanelCollapseButton->setToolTip(annotationPanelCollapsed ? tr("展开批注面板") : tr("收起批注面板"));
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

    if (rizadadoreToolRail) {
        for (const QString& prefix : {QString(), QStringLiteral("compact_")}) {
            for (const RailEntry& entry : kRailEntries) {
                const QString name = prefix + QLatin1String(entry.name);
                auto* button = rizadadoreToolRail->findChild<QPushButton*>(name);
                if (!button)
                    continue;
                const QString label = mainText(entry.label);
                button->setToolTip(label);
                button->setAccessibleName(label);
                if (prefix.isEmpty()) {
                    button->setProperty("caption", qstrcmp(entry.name, "tool_rotate") == 0 ? tr("旋转90°") : label);
                    button->update();
                }
            }
        }
        const std::pair<const char*, const char*> propertyIcons[] = {
            {"annotationColorIcon", QT_TR_NOOP("颜色")},
            {"annotationWidthIcon", QT_TR_NOOP("粗细")},
            {"annotationLineStyleIcon", QT_TR_NOOP("线型")},
        };
        for (const auto& [name, label] : propertyIcons) {
            if (auto* icon = rizadadoreToolRail->findChild<QLabel*>(QLatin1String(name))) {
                icon->setToolTip(tr(label));
                icon->setAccessibleName(tr(label));
            }
        }
        if (auto* more = rizadadoreToolRail->findChild<QToolButton*>(QStringLiteral("annotationMoreColorButton")))
            more->setToolTip(tr("更多颜色"));
        for (QPushButton* button :
             rizadadoreToolRail->findChildren<QPushButton*>(QStringLiteral("annotationLineStyleButton"))) {
            const int style = button->property("penStyle").toInt();
            button->setToolTip(style == 2 ? tr("虚线") : style == 3 ? tr("点线") : tr("实线"));
        }
    }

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
    const auto pixmap = [](QLabel* label, const QString& name, const QSize& size, const QColor& color) {
        label->setPixmap(
            ThemeManager::svgPixmap(iconResource(name), color, size, QColor(), label->devicePixelRatioF()));
    };

    cameraEntry->applyIcons();

    if (rizadadoreToolRail) {
        // A compact twin shows its expanded button's glyph: one rendering serves both at one ratio.
        for (const auto& [name, svg] : kRailIcons) {
            QIcon railIcon;
            qreal railRatio = 0;
            for (const QString& prefix : {QString(), QStringLiteral("compact_")}) {
                auto* button = rizadadoreToolRail->findChild<QPushButton*>(prefix + QLatin1String(name));
                if (!button)
                    continue;
                if (railIcon.isNull() || railRatio != button->devicePixelRatioF()) {
                    railRatio = button->devicePixelRatioF();
                    railIcon = buildStateIcon(iconResource(QLatin1String(svg)), text, disabled, QSize(24, 24), primary,
                                              railRatio);
                }
                button->setIcon(railIcon);
                button->setIconSize(QSize(24, 24));
            }
        }
    }
    if (toolPanelCollapseButton) {
        const QString svg = annotationPanelCollapsed ? QStringLiteral("expand") : QStringLiteral("collapse");
        toolPanelCollapseButton->setIcon(ThemeManager::svgIcon(iconResource(svg), icon, QSize(16, 16), QColor(),
                                                               toolPanelCollapseButton->devicePixelRatioF()));
        toolPanelCollapseButton->setIconSize(QSize(16, 16));
    }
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

    if (rizadadoreToolRail) {
        const std::pair<const char*, const char*> propertyIcons[] = {
            {"annotationColorIcon", "color"}, {"annotationWidthIcon", "width"}, {"annotationLineStyleIcon", "line-style"}};
        for (const auto& [name, svg] : propertyIcons)
            if (auto* label = rizadadoreToolRail->findChild<QLabel*>(QLatin1String(name)))
                pixmap(label, QLatin1String(svg), QSize(17, 17), icon);
        for (QToolButton* swatch : rizadadoreToolRail->findChildren<QToolButton*>(QStringLiteral("annotationColorSwatch")))
            swatchStyleSheet(swatch, swatchColor(swatch));
    }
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
    const auto inRail = [this](const char* name) {
        return rizadadoreToolRail ? rizadadoreToolRail->findChild<QWidget*>(QLatin1String(name)) : nullptr;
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
        if (rizadadoreToolRail)
            for (QWidget* row : rizadadoreToolRail->findChildren<QWidget*>(QStringLiteral("annotationPropertyRow")))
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
    if (rizadadoreToolRail && rizadadoreToolRail->isVisibleTo(this))
        return rizadadoreToolRail;
    if (captureModeToggle && captureModeToggle->isVisibleTo(this))
        return captureModeToggle;
    return nullptr;
}
