#include "views/MainWindow.h"

#include "modules/ModuleManager.h"
#include "modules/WhiteboardModule.h"
#include "services/ConfigService.h"
#include "services/SystemPermissionService.h"
#include "utils/AppPaths.h"
#include "utils/DisplayGeometry.h"
#include "viewmodels/modules/WhiteboardTypes.h"
#include "viewmodels/modules/WhiteboardViewModel.h"
#include "viewmodels/shared/ImageListViewModel.h"
#include "viewmodels/shared/SharedCameraViewModel.h"
#include "views/DeviceStatusText.h"
#include "views/LineStyleButton.h"
#include "views/RizadadoreChromeState.h"
#include "views/SmoothRoundedButton.h"
#include "views/SmoothRoundedPanel.h"
#include "views/WorkspaceGeometry.h"
#include "views/shared/CameraPropertiesDialog.h"
#include "views/shared/SharedPreviewWidget.h"
#include "views/ui/AppMessageBox.h"
#include "views/ui/PopupPanel.h"
#include "views/ui/ThemeManager.h"
#include "views/ui/ToastWidget.h"
#include "views/whiteboard/DocumentOverlay.h"
#include "views/whiteboard/WhiteboardView.h"
#include "views/workspace/AvailableScreenArea.h"
#include "views/workspace/RecentMaterialsCard.h"
#include "views/workspace/WorkspaceActionDock.h"
#include "views/workspace/WorkspaceGuide.h"
#include "views/workspace/WorkspaceLook.h"
#include "views/workspace/WorkspaceMenus.h"
#include "views/workspace/WorkspaceSettingsEntry.h"

#include <QApplication>
#include <QButtonGroup>
#include <QCloseEvent>
#include <QColorDialog>
#include <QComboBox>
#include <QDebug>
#include <QFileInfo>
#include <QFrame>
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
             for (QWidget* popup : {static_cast<QWidget*>(cameraControlPopover),
                                    static_cast<QWidget*>(recentMaterials->popover()), dock->picker()})
                 if (popup)
                     popup->hide();
         },
         [this] {
             return (cameraControlPopover && cameraControlPopover->isVisible())
                 || (recentMaterials->popover() && recentMaterials->popover()->isVisible());
         },
         [this] { return annotationPanelCollapsed; },
         [this](bool collapsed) { setAnnotationPanelCollapsed(collapsed, false); },
         [this](int index) { return guideTargets(index); }, [this] { return guideFallbackTarget(); },
         [this] { refreshDeviceStatusLabel(); }});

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
    if (SharedCameraViewModel* camera = cameraViewModel())
        camera->disconnect(this);

    // The canvas lives in the preview's tree but belongs to the whiteboard module: it leaves
    // the tree before the preview is deleted, so either owner may go first.
    if (QGraphicsView* overlay = moduleOverlay.data()) {
        if (auto* canvas = qobject_cast<WhiteboardView*>(overlay))
            canvas->syncWithPreview(nullptr);
        overlay->hide();
        overlay->setParent(nullptr);
    }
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
    setupDevicePopover();

    // Tab walks the workspace in reading order: the title bar, the camera entry, the rail (or the
    // document navigation in its place), the empty state's button, the mode picker above the
    // dock, the dock from left to right, then the recent materials at the bottom. Qt skips what
    // is hidden.
    QList<QWidget*> order{titleGuideBtn, titleSettingsBtn, cameraEntryButton, toolPanelCollapseButton};
    for (QWidget* panel : {rizadadoreToolExpandedContent, rizadadoreToolCompactContent, documentNavigation})
        for (QWidget* child : panel->findChildren<QWidget*>())
            if (child->focusPolicy() & Qt::TabFocus)
                order << child;
    order << emptyStateDiagnosticsButton;
    order << dock->tabOrder();
    order << rizadadoreRecentMaterials;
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

    for (QWidget* widget : {static_cast<QWidget*>(cameraEntryButton), static_cast<QWidget*>(rizadadoreRecentMaterials),
                            rizadadoreToolRail, dock ? dock->widget() : nullptr})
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
    deviceStatus = 1;

    // 2. Empty state and the diagnostics button.
    rizadadoreEmptyState = new QWidget(previewContainer);
    rizadadoreEmptyState->setObjectName(QStringLiteral("rizadadoreEmptyState"));
    rizadadoreEmptyState->setAttribute(Qt::WA_TransparentForMouseEvents);
    auto* emptyLayout = new QVBoxLayout(rizadadoreEmptyState);
    emptyLayout->setContentsMargins(30, 30, 30, 30);
    emptyLayout->setSpacing(0);
    emptyLayout->setAlignment(Qt::AlignCenter);
    auto* emptyContent = new QWidget(rizadadoreEmptyState);
    emptyContent->setObjectName(QStringLiteral("rizadadoreEmptyContent"));
    emptyContent->setFixedWidth(370);
    auto* contentLayout = new QVBoxLayout(emptyContent);
    contentLayout->setContentsMargins(0, 0, 0, 0);
    contentLayout->setSpacing(10);
    contentLayout->setAlignment(Qt::AlignHCenter);
    emptyLayout->addWidget(emptyContent, 0, Qt::AlignCenter);

    rizadadoreEmptyIcon = new QLabel(emptyContent);
    rizadadoreEmptyIcon->setObjectName(QStringLiteral("rizadadoreEmptyIcon"));
    rizadadoreEmptyIcon->setFixedSize(370, 56);
    rizadadoreEmptyIcon->setAlignment(Qt::AlignCenter);
    rizadadoreEmptyIcon->setScaledContents(false);
    contentLayout->addWidget(rizadadoreEmptyIcon, 0, Qt::AlignHCenter);

    deviceStatusLabel = new QLabel(emptyContent);
    deviceStatusLabel->setObjectName(QStringLiteral("deviceStatusLabel"));
    deviceStatusLabel->setFixedWidth(370);
    deviceStatusLabel->setAlignment(Qt::AlignCenter);
    deviceStatusLabel->setWordWrap(true);
    deviceStatusLabel->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Preferred);
    contentLayout->addWidget(deviceStatusLabel, 0, Qt::AlignHCenter);

    deviceStatusDetailLabel = new QLabel(emptyContent);
    deviceStatusDetailLabel->setObjectName(QStringLiteral("deviceStatusDetailLabel"));
    deviceStatusDetailLabel->setFixedWidth(370);
    deviceStatusDetailLabel->setAlignment(Qt::AlignTop | Qt::AlignHCenter);
    deviceStatusDetailLabel->setWordWrap(true);
    deviceStatusDetailLabel->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Preferred);
    contentLayout->addWidget(deviceStatusDetailLabel, 0, Qt::AlignHCenter);

    emptyStateDiagnosticsButton = new SmoothRoundedButton(tr("打开设备诊断"), previewContainer, 3, 8);
    emptyStateDiagnosticsButton->setObjectName(QStringLiteral("emptyStateDiagnosticsButton"));
    emptyStateDiagnosticsButton->setMinimumHeight(36);
    emptyStateDiagnosticsButton->setCursor(Qt::PointingHandCursor);
    connect(emptyStateDiagnosticsButton, &QPushButton::clicked, this, [this] { settingsEntry->openSettings(true); });
    refreshDeviceStatusLabel();

    // 3. Camera entry and recent materials.
    cameraEntryButton = new SmoothRoundedButton(previewContainer, 3, 10);
    cameraEntryButton->setObjectName(QStringLiteral("cameraEntryButton"));
    cameraEntryButton->setFixedSize(72, 64);
    cameraEntryButton->move(16, 16);
    cameraEntryButton->setToolTip(tr("设备"));
    cameraEntryButton->setAccessibleName(tr("设备"));
    cameraEntryButton->setCursor(Qt::PointingHandCursor);
    auto* entryLayout = new QHBoxLayout(cameraEntryButton);
    entryLayout->setContentsMargins(0, 0, 0, 0);
    entryLayout->setSpacing(0);
    auto* indicator = new QWidget(cameraEntryButton);
    indicator->setObjectName(QStringLiteral("cameraEntryIndicator"));
    indicator->setFixedSize(58, 48);
    indicator->setAttribute(Qt::WA_TransparentForMouseEvents);
    entryLayout->addWidget(indicator, 0, Qt::AlignCenter);
    cameraEntryIconLabel = new QLabel(indicator);
    cameraEntryIconLabel->setGeometry(0, 2, 44, 44);
    cameraEntryIconLabel->setAlignment(Qt::AlignCenter);
    cameraEntryIconLabel->setAttribute(Qt::WA_TransparentForMouseEvents);
    cameraStatusDot = new QLabel(indicator);
    cameraStatusDot->setObjectName(QStringLiteral("cameraStatusDot"));
    cameraStatusDot->setGeometry(50, 2, 8, 8);
    cameraStatusDot->setAttribute(Qt::WA_TransparentForMouseEvents);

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
    dock = std::make_unique<WorkspaceActionDock>(this, previewContainer,
                                                 WorkspaceActionDock::Hooks{[this] { return whiteboardViewModel(); },
                                                                            [this] { updateRizadadoreChromeState(); },
                                                                            [this] { applyRizadadoreIcons(); },
                                                                            [this] { positionRizadadoreOverlays(); }});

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

    // The camera choices live in the device popover, which re-parents them; until it exists
    // they are kept hidden on the window.
    deviceLabel = new QLabel(tr("设备选择"), this);
    deviceLabel->hide();
    deviceCombo = new QComboBox(this);
    deviceCombo->setObjectName(QStringLiteral("deviceCombo"));
    deviceCombo->hide();
    resolutionLabel = new QLabel(tr("分辨率"), this);
    resolutionLabel->hide();
    resolutionCombo = new QComboBox(this);
    resolutionCombo->setObjectName(QStringLiteral("resolutionCombo"));
    resolutionCombo->hide();
    cameraSettingsBtn = new QPushButton(tr("更多图像参数"), this);
    cameraSettingsBtn->setObjectName(QStringLiteral("cameraSettingsBtn"));
    cameraSettingsBtn->setEnabled(false);
    cameraSettingsBtn->hide();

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
        if (dock)
            dock->hidePicker();
        applyRizadadoreIcons();
        if (cameraControlPopover)
            cameraControlPopover->hide();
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
        // An open device popover closes on this very press when it lands on the camera entry;
        // the entry's click must then not open it again.
        if (cameraEntryButton && watched == cameraEntryButton)
            cameraEntryPressFoundPopoverOpen =
                cameraPopoverJustHidden || (cameraControlPopover && cameraControlPopover->isVisible());
        if (dock)
            dock->closePickerOnPressOutside(watched);
        break;
    case QEvent::Hide:
        if (cameraControlPopover && watched == cameraControlPopover) {
            cameraPopoverJustHidden = true;
            QTimer::singleShot(0, this, [this] { cameraPopoverJustHidden = false; });
        }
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
    connect(deviceCombo, qOverload<int>(&QComboBox::currentIndexChanged), this, &MainWindow::onDeviceChanged);
    connect(resolutionCombo, qOverload<int>(&QComboBox::currentIndexChanged), this, &MainWindow::onResolutionChanged);
    connect(cameraSettingsBtn, &QPushButton::clicked, this, &MainWindow::onCameraSettingsClicked);

    SharedCameraViewModel* camera = cameraViewModel();
    if (camera) {
        connect(camera, &SharedCameraViewModel::deviceListChanged, this, &MainWindow::updateDeviceList);
        connect(camera, &SharedCameraViewModel::previewStateChanged, this, [this] {
            SharedCameraViewModel* model = cameraViewModel();
            if (model && model->isPreviewRunning())
                onPreviewStarted();
            else
                onPreviewStopped();
        });
        connect(camera, &BaseViewModel::errorOccurred, this, [this] {
            SharedCameraViewModel* model = cameraViewModel();
            if (model && !model->isPreviewRunning() && !model->isPreviewStarting())
                onPreviewStopped();
        });
        connect(camera, &SharedCameraViewModel::previewSizeChanged, this, [this] {
            SharedCameraViewModel* model = cameraViewModel();
            if (!model)
                return;
            const int row = resolutionCombo->findData(model->previewSize());
            if (row >= 0) {
                const QSignalBlocker blocker(resolutionCombo);
                resolutionCombo->setCurrentIndex(row);
            }
            if (auto* canvas = qobject_cast<WhiteboardView*>(moduleOverlay.data()))
                canvas->syncWithPreview(previewWidget);
            updateCameraEntry();
        });
        connect(camera, &SharedCameraViewModel::currentDeviceConnected, this,
                [this] { ToastWidget::show(this, tr("设备连接成功"), ToastWidget::Success, kToastResultMs); });
        connect(camera, &SharedCameraViewModel::currentDeviceDisconnected, this, [this] {
            deviceStatus = 3;
            refreshDeviceStatusLabel();
            if (rizadadoreEmptyState)
                rizadadoreEmptyState->show();
            updateCameraEntry();
            updateRizadadoreChromeState();
            ToastWidget::show(this, tr("设备已断开"), ToastWidget::Warning, kToastErrorMs);
        });
    }

    connectWhiteboardModuleSignals();
    updateDeviceList();
    if (camera)
        camera->refreshDevices();
}

void MainWindow::updateDeviceList()
{
    SharedCameraViewModel* camera = cameraViewModel();
    if (!camera || !deviceCombo)
        return;

    const QString selectedId = deviceCombo->currentIndex() >= 0 ? deviceCombo->currentData().toString() : QString();
    const QList<DeviceInfo> devices = camera->deviceList();
    int selection = -1;
    {
        const QSignalBlocker blocker(deviceCombo);
        deviceCombo->clear();
        for (int i = 0; i < devices.size(); ++i) {
            const DeviceInfo& device = devices.at(i);
            deviceCombo->addItem(device.name.isEmpty() ? device.id : device.name, device.id);
            if (!selectedId.isEmpty() && device.id == selectedId)
                selection = i;
        }
        if (!devices.isEmpty()) {
            if (selection < 0)
                selection = qBound(0, camera->currentDeviceIndex(), int(devices.size()) - 1);
            deviceCombo->setCurrentIndex(selection);
        }
    }

    if (devices.isEmpty()) {
        deviceStatus = 2;
        resolutionCombo->clear();
        rizadadoreEmptyState->show();
    } else if (camera->isPreviewStarting()) {
        updateResolutionList(selection);
        deviceStatus = 1;
        rizadadoreEmptyState->show();
    } else if (camera->currentDeviceIndex() == selection) {
        updateResolutionList(selection);
        if (camera->isPreviewRunning()) {
            deviceStatus = 0;
            rizadadoreEmptyState->hide();
        } else {
            onPreviewStopped();
        }
    } else {
        onDeviceChanged(selection);
    }

    refreshDeviceStatusLabel();
    updateCameraEntry();
    updateRizadadoreChromeState();
}

void MainWindow::onDeviceChanged(int index)
{
    SharedCameraViewModel* camera = cameraViewModel();
    if (!camera || index < 0 || index >= camera->deviceList().size())
        return;

    deviceStatus = 1;
    refreshDeviceStatusLabel();
    rizadadoreEmptyState->show();
    deviceCombo->setEnabled(false);
    resolutionCombo->setEnabled(false);
    camera->setCurrentDeviceIndex(index);

    // A refused switch reopens the camera that was open before without announcing a change:
    // the choices then show the camera that is actually open.
    int shown = index;
    const int open = camera->currentDeviceIndex();
    if (open != index && open >= 0 && open < deviceCombo->count()) {
        const QSignalBlocker blocker(deviceCombo);
        deviceCombo->setCurrentIndex(open);
        shown = open;
    }
    updateResolutionList(shown);
    camera->startPreview();
    if (camera->isPreviewRunning()) {
        deviceStatus = 0;
        rizadadoreEmptyState->hide();
    }
    refreshDeviceStatusLabel();
    updateCameraEntry();
    updateRizadadoreChromeState();
}

void MainWindow::updateResolutionList(int deviceComboIndex)
{
    SharedCameraViewModel* camera = cameraViewModel();
    if (!camera || !camera->cameraService())
        return;

    bool applyFirst = false;
    {
        const QSignalBlocker blocker(resolutionCombo);
        resolutionCombo->clear();
        const QString id = deviceCombo->itemData(deviceComboIndex).toString();
        const QList<DeviceInfo> devices = camera->deviceList();
        const auto device = std::find_if(devices.cbegin(), devices.cend(),
                                         [&id](const DeviceInfo& info) { return info.id == id; });
        if (device == devices.cend() || device->resolutions.isEmpty())
            return;
        for (const QSize& size : device->resolutions)
            resolutionCombo->addItem(QStringLiteral("%1 x %2").arg(size.width()).arg(size.height()), size);
        const int row = resolutionCombo->findData(camera->previewSize());
        resolutionCombo->setCurrentIndex(row >= 0 ? row : 0);
        applyFirst = row < 0 && !camera->isPreviewStarting();
    }
    if (applyFirst)
        onResolutionChanged(0);
}

void MainWindow::onResolutionChanged(int index)
{
    SharedCameraViewModel* camera = cameraViewModel();
    if (!camera || index < 0)
        return;
    const QList<DeviceInfo> devices = camera->deviceList();
    const int row = deviceCombo->currentIndex();
    if (row < 0 || row >= devices.size() || index >= devices.at(row).resolutions.size())
        return;
    const QSize size = devices.at(row).resolutions.at(index);
    camera->setPreviewSize(size);
    qInfo() << "Resolution changed to:" << size;
}

void MainWindow::onPreviewStarted()
{
    deviceStatus = 0;
    refreshDeviceStatusLabel();
    rizadadoreEmptyState->hide();
    cameraSettingsBtn->setEnabled(true);
    deviceCombo->setEnabled(true);
    resolutionCombo->setEnabled(true);
    dock->widget()->show();
    rizadadoreToolRail->show();
    updateRizadadoreChromeState();
}

void MainWindow::onPreviewStopped()
{
    SharedCameraViewModel* camera = cameraViewModel();
    bool combosEnabled = true;
    if (!camera) {
        if (deviceStatus == 0)
            deviceStatus = 1;
    } else if (camera->isPreviewStarting()) {
        deviceStatus = 1;
        combosEnabled = false;
    } else if (!camera->errorMessage().isEmpty() && deviceStatus != 2 && deviceStatus != 3) {
        deviceStatus = 4;
    } else if (deviceStatus == 0) {
        deviceStatus = 1;
    }
    refreshDeviceStatusLabel();
    cameraSettingsBtn->setEnabled(false);
    deviceCombo->setEnabled(combosEnabled);
    resolutionCombo->setEnabled(combosEnabled);
    dock->widget()->show();
    rizadadoreToolRail->show();
    updateRizadadoreChromeState();
}

void MainWindow::onRefreshDevicesClicked()
{
    if (SharedCameraViewModel* camera = cameraViewModel())
        camera->refreshDevices();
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

    // 16-17. The dock: capture buttons, freeze, microphone, document choices and the clock.
    dock->connectWhiteboard(vm);

    // 18-19. Recording and the rest of the state.
    connect(vm, &WhiteboardViewModel::recordingStateChanged, this, [this] {
        updateRizadadoreChromeState();
        applyRizadadoreIcons();
    });
    connect(vm, &WhiteboardViewModel::previewAvailabilityChanged, this, &MainWindow::updateRizadadoreChromeState);
    connect(vm, &WhiteboardViewModel::undoStateChanged, this, &MainWindow::updateRizadadoreChromeState);
    connect(vm, &WhiteboardViewModel::annotationsChanged, this, &MainWindow::updateRizadadoreChromeState);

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
    if (rizadadoreEmptyState)
        rizadadoreEmptyState->setVisible(state.emptyStateVisible);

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

    if (dock)
        dock->refresh(state, in, viewModel);

    applyRizadadoreIcons();
    updateCameraEntry();
    updateCaptureModeChrome();
    positionRizadadoreOverlays();
}

void MainWindow::updateCaptureModeChrome()
{
    WhiteboardViewModel* viewModel = whiteboardViewModel();
    if (!viewModel || !dock)
        return;
    const int mode = int(viewModel->captureMode());
    const bool p = viewModel->previewAvailable();
    const bool scanning = viewModel->isScanning();

    dock->refreshCaptureMode(viewModel);
    const bool manual = viewModel->documentSelectionMode() == DocumentSelectionMode::Manual;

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
    const int w = container.width();
    const int h = container.height();

    if (dock)
        dock->place(container);
    if (documentOverlay && previewWidget) {
        documentOverlay->setGeometry(0, 0, previewWidget->width(), previewWidget->height());
        documentOverlay->raise();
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

    if (cameraEntryButton && cameraEntryButton->parentWidget() == previewContainer) {
        cameraEntryButton->move(WorkspaceGeometry::kEdgeMargin, WorkspaceGeometry::kEdgeMargin);
        cameraEntryButton->raise();
    }
    if (rizadadoreRecentMaterials) {
        rizadadoreRecentMaterials->adjustSize();
        rizadadoreRecentMaterials->move(WorkspaceGeometry::recentMaterialsPosition(container, rizadadoreRecentMaterials->size()));
        rizadadoreRecentMaterials->raise();
    }
    if (rizadadoreEmptyState) {
        rizadadoreEmptyState->setGeometry(0, 0, w, h);
        rizadadoreEmptyState->raise();
    }
    if (emptyStateDiagnosticsButton) {
        const bool visible = rizadadoreEmptyState && !rizadadoreEmptyState->isHidden();
        emptyStateDiagnosticsButton->setVisible(visible);
        if (visible) {
            emptyStateDiagnosticsButton->adjustSize();
            int detailBottom = 0;
            if (deviceStatusDetailLabel)
                detailBottom = deviceStatusDetailLabel->mapTo(previewContainer, QPoint(0, deviceStatusDetailLabel->height())).y();
            emptyStateDiagnosticsButton->move(
                WorkspaceGeometry::diagnosticsButtonPosition(container, emptyStateDiagnosticsButton->size(), detailBottom));
            emptyStateDiagnosticsButton->raise();
        }
    }
    if (guide)
        guide->positionGuide();
}

// ---------------------------------------------------------------------------------------------
// Capture-mode texts

void MainWindow::retranslateCaptureModes()
{
    if (dock)
        dock->retranslateCaptureModes();
    if (documentNavigation) {
        for (int i = 0; i < 4; ++i) {
            if (auto* button = documentNavigation->findChild<QPushButton*>(QStringLiteral("document_nav_%1").arg(i))) {
                button->setToolTip(mainText(kNavigationLabels[i]));
                button->setAccessibleName(mainText(kNavigationLabels[i]));
            }
        }
    }
}

// ---------------------------------------------------------------------------------------------
// Camera entry, device popover and the empty state's texts

namespace {

// The camera entry's device glyph: its own two greys rather than a theme token.
QColor deviceGlyphColor()
{
    return ThemeManager::instance()->mode() == ThemeManager::Dark ? QColor(QStringLiteral("#B8C6CB"))
                                                                  : QColor(QStringLiteral("#34444C"));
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

} // namespace


void MainWindow::setupDevicePopover()
{
    if (!cameraEntryButton)
        return;

    cameraControlPopover = new PopupPanel(this);
    cameraControlPopover->setObjectName(QStringLiteral("cameraControlPopover"));
    cameraControlPopover->setFixedWidth(292);
    auto* layout = new QVBoxLayout(cameraControlPopover);
    layout->setContentsMargins(18, 18, 18, 18);
    layout->setSpacing(8);

    auto* title = new QLabel(tr("设备"), cameraControlPopover);
    title->setObjectName(QStringLiteral("cameraPopoverTitle"));
    layout->addWidget(title);
    auto* hint = new QLabel(tr("选择设备、分辨率并调整图像参数"), cameraControlPopover);
    hint->setObjectName(QStringLiteral("cameraPopoverHint"));
    hint->setWordWrap(true);
    layout->addWidget(hint);
    layout->addSpacing(6);

    if (!deviceLabel)
        deviceLabel = new QLabel(tr("设备选择"));
    if (!deviceCombo) {
        deviceCombo = new QComboBox;
        deviceCombo->setObjectName(QStringLiteral("deviceCombo"));
    }
    if (!resolutionLabel)
        resolutionLabel = new QLabel(tr("分辨率"));
    if (!resolutionCombo) {
        resolutionCombo = new QComboBox;
        resolutionCombo->setObjectName(QStringLiteral("resolutionCombo"));
    }
    if (!cameraSettingsBtn) {
        cameraSettingsBtn = new QPushButton(tr("更多图像参数"));
        cameraSettingsBtn->setObjectName(QStringLiteral("cameraSettingsBtn"));
        cameraSettingsBtn->setEnabled(false);
    }
    for (QWidget* widget : std::initializer_list<QWidget*>{deviceLabel, deviceCombo, resolutionLabel, resolutionCombo}) {
        widget->setParent(cameraControlPopover);
        layout->addWidget(widget);
        widget->show();
    }
    layout->addSpacing(6);
    cameraSettingsBtn->setParent(cameraControlPopover);
    layout->addWidget(cameraSettingsBtn);
    cameraSettingsBtn->show();

    connect(cameraEntryButton, &QPushButton::clicked, this, [this] {
        if (!cameraControlPopover)
            return;
        // The press on the entry already closed an open popover (it closes on any press outside
        // itself): the click then only keeps it closed.
        const bool wasOpen = cameraEntryPressFoundPopoverOpen || cameraControlPopover->isVisible();
        cameraEntryPressFoundPopoverOpen = false;
        if (wasOpen) {
            cameraControlPopover->hide();
            return;
        }
        positionCameraPopover();
        cameraControlPopover->show();
        cameraControlPopover->raise();
        cameraControlPopover->activateWindow();
    });
}

void MainWindow::refreshDeviceStatusLabel()
{
    if (!deviceStatusLabel)
        return;
    QList<SystemPermissionInfo> permissions;
    if (deviceStatus != 0)
        if (SystemPermissionService* service = services.permissions)
            permissions = service->permissions();
    const DeviceStatusText texts = deviceStatusText(deviceStatus, permissions);
    if (texts.status)
        deviceStatusLabel->setText(*texts.status);
    if (texts.detail && deviceStatusDetailLabel)
        deviceStatusDetailLabel->setText(*texts.detail);

    // The detail label's height decides where the diagnostics button goes.
    QTimer::singleShot(0, this, &MainWindow::positionRizadadoreOverlays);
}

void MainWindow::updateCameraEntry()
{
    if (!cameraEntryButton)
        return;
    const bool online = deviceStatus == 0;
    if (cameraStatusDot) {
        cameraStatusDot->setProperty("online", online);
        repolish(cameraStatusDot);
    }
    cameraEntryButton->setProperty("deviceOnline", online);
    repolish(cameraEntryButton);
    cameraEntryButton->setFixedSize(72, 64);
    if (cameraEntryIconLabel)
        cameraEntryIconLabel->setPixmap(ThemeManager::svgPixmap(QStringLiteral(":/icons/rizadadore-device.svg"),
                                                                deviceGlyphColor(), QSize(28, 28), QColor(),
                                                                cameraEntryIconLabel->devicePixelRatioF()));
    if (cameraControlPopover && cameraControlPopover->isVisible())
        positionCameraPopover();
}

void MainWindow::positionCameraPopover()
{
    if (!cameraControlPopover || !cameraEntryButton)
        return;
    cameraControlPopover->adjustSize();
    const QPoint entry = cameraEntryButton->mapToGlobal(QPoint(0, 0));
    cameraControlPopover->move(WorkspaceGeometry::cameraPopoverPosition(
        entry, cameraEntryButton->height(), cameraControlPopover->size(), availableScreenArea(entry)));
}

void MainWindow::onCameraSettingsClicked()
{
    SharedCameraViewModel* camera = SharedCameraViewModel::instance();
    if (!camera || !camera->isPreviewRunning())
        return;
    // Frames keep arriving while the dialog runs its own loop; a window closed meanwhile
    // takes the dialog with it, which the pointer notices.
    QPointer<CameraPropertiesDialog> dialog = new CameraPropertiesDialog(camera->cameraService(), this);
    dialog->exec();
    delete dialog.data();
}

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
    if (cameraEntryButton) {
        cameraEntryButton->setToolTip(tr("设备"));
        cameraEntryButton->setAccessibleName(tr("设备"));
    }
    if (rizadadoreToolHeaderTitle)
        rizadadoreToolHeaderTitle->setText(tr("批注"));
    if (toolPanelCollapseButton)
        toolPanelCollapseButton->setToolTip(annotationPanelCollapsed ? tr("展开批注面板") : tr("收起批注面板"));
    recentMaterials->refreshRecentMaterialsCount();

    if (cameraControlPopover) {
        if (auto* title = cameraControlPopover->findChild<QLabel*>(QStringLiteral("cameraPopoverTitle")))
            title->setText(tr("设备"));
        if (auto* hint = cameraControlPopover->findChild<QLabel*>(QStringLiteral("cameraPopoverHint")))
            hint->setText(tr("选择设备、分辨率并调整图像参数"));
    }
    if (deviceLabel)
        deviceLabel->setText(tr("设备选择"));
    if (resolutionLabel)
        resolutionLabel->setText(tr("分辨率"));
    if (cameraSettingsBtn)
        cameraSettingsBtn->setText(tr("更多图像参数"));

    if (dock)
        dock->applyTexts();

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
    if (emptyStateDiagnosticsButton)
        emptyStateDiagnosticsButton->setText(tr("打开设备诊断"));
    if (guide) {
        guide->refreshGuidePrompt();
        if (guide->guideRunning())
            guide->showGuide();
    }
    menus->setupMenuBar(titleBarLeadingLayout);
    refreshDeviceStatusLabel();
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
    const QColor none;
    const auto pixmap = [](QLabel* label, const QString& name, const QSize& size, const QColor& color) {
        label->setPixmap(
            ThemeManager::svgPixmap(iconResource(name), color, size, QColor(), label->devicePixelRatioF()));
    };

    if (rizadadoreEmptyIcon) {
        rizadadoreEmptyIcon->setFixedSize(370, 56);
        rizadadoreEmptyIcon->setAlignment(Qt::AlignCenter);
        pixmap(rizadadoreEmptyIcon, QStringLiteral("empty-device"), QSize(56, 56), primary);
    }
    if (cameraEntryIconLabel)
        pixmap(cameraEntryIconLabel, QStringLiteral("device"), QSize(44, 44), deviceGlyphColor());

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
    if (dock)
        dock->applyIcons();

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
        targets << cameraEntryButton;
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
        targets << dock->widget();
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
    if (dock && dock->modeToggle()->isVisibleTo(this))
        return dock->modeToggle();
    return nullptr;
}
