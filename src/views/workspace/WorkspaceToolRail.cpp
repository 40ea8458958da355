/*
 * Builds the annotation rail that lies over the preview and keeps it in step with the whiteboard
 * view model. The constructor makes an expanded and a compact content, each in its own scroll
 * area, and setAnnotationPanelCollapsed shows one of them. Later methods find the buttons again by
 * object name, with "compact_" in front for the compact twin, and by dynamic properties such as
 * "annotationTool" and "requiresPreview"; a changed name or property silently drops a button from
 * wiring, enabling or theming. Tools and actions respond only after connectWhiteboard, and place
 * fits the rail into its container.
 */
#include "views/workspace/WorkspaceToolRail.h"

#include "services/ConfigService.h"
#include "services/SettingsKeys.h"
#include "viewmodels/modules/WhiteboardTypes.h"
#include "viewmodels/modules/WhiteboardViewModel.h"
#include "views/ui/ThemeManager.h"
#include "views/whiteboard/WhiteboardView.h"
#include "views/workspace/LineStyleButton.h"
#include "views/workspace/RizadadoreChromeState.h"
#include "views/workspace/SmoothRoundedButton.h"
#include "views/workspace/SmoothRoundedPanel.h"
#include "views/workspace/WorkspaceGeometry.h"
#include "views/workspace/WorkspaceLook.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QColorDialog>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QSlider>
#include <QStyle>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

// One tool or action of the rail: object name of the expanded button (the compact twin adds
// "compact_"), its tool (-1 for actions) and its label.
struct RailEntry
{
    const char* name;
    int tool;
    // Only marked for translation here; it goes through tr() each time it is shown, so it follows
    // the language in use.
    const char* label;
};

// Both contents take labels and tool numbers from this table, and applyTexts walks it after a
// language change. A new entry also needs a button in the constructor, a glyph in kRailIcons and,
// if it is an action, a handler in connectWhiteboard.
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

// Finds an entry by the text of its name, not by pointer. A name that is not in the table is a
// programming error: Q_UNREACHABLE makes it undefined behaviour in a release build, so add the
// entry before using its name.
const RailEntry& railEntry(const char* name)
{
    for (const RailEntry& entry : kRailEntries)
        if (qstrcmp(entry.name, name) == 0)
            return entry;
    Q_UNREACHABLE();
    return kRailEntries[0];
}

// The sixth colour is only the starting value of the custom slot, which the colour dialog can
// replace. The constructor's loop counts to 6, so the two change together.
const char* const kSwatchColors[] = {"#F04444", "#F0A12B", "#FFD338", "#25B76B", "#19BDB5", "#2F80ED"};

void createDivider(QBoxLayout* layout, QWidget* parent)
{
    auto* divider = new QWidget(parent);
    divider->setObjectName(QStringLiteral("rizadadoreToolDivider"));
    divider->setFixedHeight(1);
    layout->addWidget(divider, 0);
}

bool isCompactName(const char* name)
{
    // 8 is the length of "compact_": "compact_tool_undo" passes, "tool_undo" does not.
    return qstrncmp(name, "compact_", 8) == 0;
}

// Makes a checkable tool button in the form its name asks for. The tool number is stored as a
// property, which the click handler and syncToolButtonChecks read back; "requiresPreview" puts the
// button under refresh's control.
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
        // The Ignored policy and zero minimum width let the grid share out the width evenly,
        // whatever the length of the caption in the current language.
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

// Makes a button that acts once per click. It is not checkable and carries no "annotationTool"
// property, which is how the tool wiring and the check marks pass it over. The height of 48 is a
// default; compact twins and the zoom buttons get their own size from the constructor.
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
    // The disabled rule paints over the swatch's own colour with two theme colours. They are fixed
    // in the text of the sheet, so applyIcons sets it again after a theme change.
    swatch->setStyleSheet(QStringLiteral("QToolButton { background-color: %1; }"
                                         "QToolButton:disabled { background-color: %2; border: 2px solid %3; }")
                              .arg(color.name(), theme->color(QStringLiteral("bg-control")).name(),
                                   theme->color(QStringLiteral("bg-card")).name()));
}

// The property is the one record of a swatch's colour. A missing or unreadable value gives an
// invalid QColor, which callers have to check for.
QColor swatchColor(const QWidget* swatch)
{
    return QColor::fromString(swatch->property("annotationColor").toString());
}

// Searches all levels below `root`. A null QString as the name matches every T, which
// connectWhiteboard uses to collect the push buttons; a null root gives an empty list.
template <typename T>
QList<T*> namedChildren(const QWidget* root, const QString& name)
{
    return root ? root->findChildren<T*>(name) : QList<T*>();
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

// Creates both contents once; collapsing later only hides one and shows the other. Only the
// collapse button is connected here. The rail's width is still open at the end: restoreCollapsed
// sets it through setAnnotationPanelCollapsed.
WorkspaceToolRail::WorkspaceToolRail(QWidget* window, QWidget* previewContainer, ConfigService* config, Hooks railHooks)
    : window(window)
    , config(config)
    , hooks(std::move(railHooks))
{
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

    // Wraps a content in a scroll area styled for the rail. The contents are created without a
    // parent because setWidget takes ownership of them.
    const auto makeScroll = [this](QWidget* content) {
        auto* scroll = new QScrollArea(rizadadoreToolRail);
        scroll->setObjectName(QStringLiteral("rizadadoreToolScroll"));
        // The area made its scroll bars before it had its name: they take the rail's scroll bar
        // look (a visible handle) only when styled again.
        for (QScrollBar* bar : {scroll->verticalScrollBar(), scroll->horizontalScrollBar()}) {
            bar->style()->unpolish(bar);
            bar->style()->polish(bar);
        }
        scroll->setFrameShape(QFrame::NoFrame);
        // The content follows the width of the viewport but is never made lower than its minimum
        // height. place sets that minimum, and so makes the content scroll instead of shrinking
        // its rows.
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
    // Looks up label and tool number by name, so the grids below only decide positions.
    const auto tool = [ex](const char* name) {
        const RailEntry& entry = railEntry(name);
        return createToolButton(ex, name, tr(entry.label), entry.tool);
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

    // Starts a property row with its icon and returns the row with its layout, so that the caller
    // can add the controls. applyTexts and applyIcons find the icon again by `iconName`.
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
        // Reached by Tab but not focused by a click, so choosing a colour with the mouse leaves
        // the keyboard focus where it was.
        swatch->setFocusPolicy(Qt::TabFocus);
        // Stored in the form name() gives, so "#F04444" is kept as "#f04444"; swatchColor parses
        // it back.
        swatch->setProperty("annotationColor", color.name());
        // Only the last slot may be recoloured; connectWhiteboard looks for this mark.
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
    // A fixed width keeps the slider from changing length when the number goes from one digit to
    // two.
    widthValue->setFixedSize(32, 24);
    widthValue->setAlignment(Qt::AlignCenter);
    widthLayout->addWidget(widthValue);
    expanded->addWidget(widthRow);

    auto [styleRow, styleLayout] = propertyRow("annotationLineStyleIcon", tr("线型"), 8);
    auto* styleGroup = new QButtonGroup(styleRow);
    styleGroup->setExclusive(true);
    const char* const styleTips[] = {QT_TR_NOOP("实线"), QT_TR_NOOP("虚线"), QT_TR_NOOP("点线")};
    // The numbers are those of Qt::PenStyle: 1 solid, 2 dashed, 3 dotted. The tips start at index
    // 0, hence `style - 1`; applyTexts repeats the same mapping.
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
        auto* button = createActionButton(ex, name, tr(railEntry(name).label));
        button->setMinimumWidth(0);
        button->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
        historyRow->addWidget(button, 1);
    }
    expanded->addLayout(historyRow);
    createDivider(expanded, ex);

    auto* zoomGrid = new QGridLayout;
    zoomGrid->setContentsMargins(0, 0, 0, 0);
    zoomGrid->setSpacing(8);
    // Fills two columns row by row: 0 goes to (0, 0), 1 to (0, 1), 2 to (1, 0) and 3 to (1, 1).
    int placed = 0;
    for (const char* name : {"tool_zoom_in", "tool_zoom_out", "tool_fit", "tool_rotate"}) {
        auto* button = createActionButton(ex, name, tr(railEntry(name).label));
        // Replaces the height and the stacked caption that createActionButton gave.
        button->setFixedHeight(44);
        button->setProperty("captionLayout", QStringLiteral("inline"));
        button->setMinimumWidth(0);
        button->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
        // A shorter caption fits the narrow button, while the tool tip keeps the full label.
        // applyTexts makes the same exception; without it a language change would bring the long
        // caption back.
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
    // The short name is extended twice: "pencil" becomes "tool_pencil" for the table and
    // "compact_tool_pencil" for the button. The temporary byte array lives to the end of the call,
    // and the button keeps its own copy of the name.
    for (const char* name : {"select", "pencil", "highlighter", "line", "arrow", "rect", "ellipse", "text", "eraser"}) {
        const QByteArray expandedName = QByteArray("tool_") + name;
        const RailEntry& entry = railEntry(expandedName.constData());
        compact->addWidget(createToolButton(cc, ("compact_" + expandedName).constData(), tr(entry.label), entry.tool));
    }
    createDivider(compact, cc);
    for (const char* name : {"tool_undo", "tool_redo", "tool_clear"}) {
        auto* button = createActionButton(cc, (QByteArray("compact_") + name).constData(), tr(railEntry(name).label));
        // Overrides the height of 48 from createActionButton, so that actions are as large as the
        // compact tools.
        button->setFixedSize(34, 34);
        compact->addWidget(button);
    }
    createDivider(compact, cc);
    for (const char* name : {"tool_zoom_in", "tool_zoom_out", "tool_fit", "tool_rotate"}) {
        auto* button = createActionButton(cc, (QByteArray("compact_") + name).constData(), tr(railEntry(name).label));
        button->setFixedSize(34, 34);
        compact->addWidget(button);
    }
    rizadadoreToolCompactScroll = makeScroll(rizadadoreToolCompactContent);
    rizadadoreToolCompactScroll->hide();
    railLayout->addWidget(rizadadoreToolCompactScroll, 1);
    // A click is the user's choice, so it is stored; restoreCollapsed passes false instead.
    QObject::connect(toolPanelCollapseButton, &QPushButton::clicked, window,
            [this] { setAnnotationPanelCollapsed(!annotationPanelCollapsed, true); });
}

// Applies the stored state, or the default when there is no config, without writing it back. This
// also gives the rail its first width and margins.
void WorkspaceToolRail::restoreCollapsed()
{
    bool collapsed = SettingsKeys::kAnnotationPanelCollapsed.defaultValue;
    if (config)
        collapsed = SettingsKeys::kAnnotationPanelCollapsed.read(*config);
    setAnnotationPanelCollapsed(collapsed, false);
}

// Wires the rail to `vm`, which must not be null, and copies its present tool, width, colour and
// line style into the controls. Most handlers ask the hook for the view model when they run and do
// nothing if it returns null. Call it once per rail: a second call would connect the buttons
// again, and one click on undo would then undo twice.
void WorkspaceToolRail::connectWhiteboard(WhiteboardViewModel* vm)
{
    // Tools.
    const QList<QPushButton*> railButtons = namedChildren<QPushButton>(rizadadoreToolRail, QString());
    for (QPushButton* button : railButtons) {
        // The list holds all push buttons of both contents and the header; only tools have this
        // property.
        if (!button->property("annotationTool").isValid())
            continue;
        QObject::connect(button, &QPushButton::clicked, window, [this, button] {
            WhiteboardViewModel* model = hooks.whiteboardViewModel();
            if (!model)
                return;
            if (WhiteboardView* canvas = hooks.canvas())
                canvas->setRegionZoomActive(false);
            const int tool = button->property("annotationTool").toInt();
            model->setCurrentTool(tool);
            // The click has already toggled the button, so clicking the tool in use would leave it
            // unchecked. Setting the mark from the model restores it, and clears it if the model
            // did not take the tool.
            button->setChecked(model->currentTool() == tool);
        });
    }
    QObject::connect(vm, &WhiteboardViewModel::currentToolChanged, window, [this] {
        if (WhiteboardViewModel* model = hooks.whiteboardViewModel())
            syncToolButtonChecks(rizadadoreToolRail, model->currentTool());
    });
    syncToolButtonChecks(rizadadoreToolRail, vm->currentTool());

    // Width.
    auto* slider = rizadadoreToolRail->findChild<QSlider*>(QStringLiteral("annotationWidthSlider"));
    auto* widthValue = rizadadoreToolRail->findChild<QLabel*>(QStringLiteral("annotationWidthValue"));
    if (slider) {
        // Set before the connections are made, so a width that the slider clamps to its range of 1
        // to 50 is not written back to the model.
        slider->setValue(vm->penWidth());
        QObject::connect(slider, &QSlider::valueChanged, vm, &WhiteboardViewModel::setPenWidth);
        if (widthValue)
            QObject::connect(slider, &QSlider::valueChanged, widthValue, qOverload<int>(&QLabel::setNum));
    }
    // The slider's first value came before the label was connected, so the label is filled by
    // hand.
    if (widthValue)
        widthValue->setText(QString::number(vm->penWidth()));

    // Colours, and the custom colour from the colour dialog.
    const QList<QToolButton*> swatches = namedChildren<QToolButton>(rizadadoreToolRail, QStringLiteral("annotationColorSwatch"));
    for (QToolButton* swatch : swatches) {
        QObject::connect(swatch, &QToolButton::clicked, window, [this, swatch] {
            const QColor color = swatchColor(swatch);
            WhiteboardViewModel* model = hooks.whiteboardViewModel();
            if (model && color.isValid())
                model->setPenColor(color);
        });
    }
    // The list is copied into the lambda, but its swatches belong to the rail: they must not be
    // replaced after this point.
    QObject::connect(vm, &WhiteboardViewModel::penColorChanged, window, [this, swatches] {
        if (WhiteboardViewModel* model = hooks.whiteboardViewModel())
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
        QObject::connect(moreColors, &QToolButton::clicked, window, [this, customSwatch] { showColorDialog(customSwatch); });

    // Line styles.
    const QList<QPushButton*> styleButtons =
        namedChildren<QPushButton>(rizadadoreToolRail, QStringLiteral("annotationLineStyleButton"));
    for (QPushButton* button : styleButtons) {
        const int style = button->property("penStyle").toInt();
        // The handler holds `vm` itself, so `vm` is also the context: the connection ends with it.
        QObject::connect(button, &QPushButton::clicked, vm, [vm, style] { vm->setPenStyle(style); });
    }
    // Checks the button whose style matches the model. In an exclusive group the checked button
    // ignores setChecked(false); it is checking the match that releases the old one.
    const auto syncStyles = [this, styleButtons] {
        WhiteboardViewModel* model = hooks.whiteboardViewModel();
        if (!model)
            return;
        for (QPushButton* button : styleButtons)
            button->setChecked(button->property("penStyle").toInt() == model->penStyle());
    };
    QObject::connect(vm, &WhiteboardViewModel::penStyleChanged, window, syncStyles);
    syncStyles();

    // Rail actions, both copies.
    const auto wireAction = [this](const QString& name, auto handler) {
        // Connects one handler to the expanded button and its twin, so that both do the same; a
        // name that finds no button is skipped.
        for (const QString& prefix : {QString(), QStringLiteral("compact_")})
            if (auto* button = rizadadoreToolRail->findChild<QPushButton*>(prefix + name))
                QObject::connect(button, &QPushButton::clicked, window, handler);
    };
    wireAction(QStringLiteral("tool_clear"), [this] {
        if (WhiteboardViewModel* model = hooks.whiteboardViewModel())
            model->clearAnnotations();
    });
    wireAction(QStringLiteral("tool_undo"), [this] {
        if (WhiteboardViewModel* model = hooks.whiteboardViewModel())
            model->undo();
    });
    wireAction(QStringLiteral("tool_redo"), [this] {
        if (WhiteboardViewModel* model = hooks.whiteboardViewModel())
            model->redo();
    });
    wireAction(QStringLiteral("tool_zoom_in"), [this] {
        leaveRegionZoom();
        // As factors, 1.25 here and 0.8 below are reciprocal (1.25 × 0.8 = 1), so one step out
        // undoes one step in.
        hooks.zoomPreview(1.25f);
    });
    wireAction(QStringLiteral("tool_zoom_out"), [this] {
        leaveRegionZoom();
        hooks.zoomPreview(0.8f);
    });
    wireAction(QStringLiteral("tool_fit"), [this] {
        leaveRegionZoom();
        hooks.fitPreview();
    });
    wireAction(QStringLiteral("tool_rotate"), [this] { hooks.rotatePreview(); });
}

// Marks the buttons of `tool` in the expanded and the compact content alike, so the hidden one is
// already right when the panel is switched. Buttons without a tool number are left alone.
void WorkspaceToolRail::syncToolButtonChecks(QWidget* container, int tool)
{
    if (!container)
        return;
    for (QPushButton* button : container->findChildren<QPushButton*>()) {
        const QVariant value = button->property("annotationTool");
        if (!value.isValid())
            continue;
        // Keeps setChecked from emitting toggled: the mark only mirrors the model here.
        const QSignalBlocker blocker(button);
        button->setChecked(value.toInt() == tool);
    }
}

void WorkspaceToolRail::syncColorSwatchChecks(const QList<QToolButton*>& swatches, WhiteboardViewModel* viewModel)
{
    if (!viewModel)
        return;
    // rgb() leaves the alpha out, so a half-transparent pen in #f04444 still marks the opaque
    // swatch of that colour.
    const QRgb pen = viewModel->penColor().rgb();
    for (QToolButton* swatch : swatches) {
        const QColor color = swatchColor(swatch);
        swatch->setChecked(color.isValid() && color.rgb() == pen);
    }
}

void WorkspaceToolRail::leaveRegionZoom()
{
    if (WhiteboardView* canvas = hooks.canvas())
        canvas->setRegionZoomActive(false);
}

// Changes the swatch alone: its stored colour, texts and background. The pen stays as it is, which
// lets showColorDialog use this for the live preview and for taking it back. An invalid colour
// changes nothing.
void WorkspaceToolRail::previewSwatchColor(QToolButton* swatch, const QColor& color)
{
    if (!color.isValid())
        return;
    swatch->setProperty("annotationColor", color.name());
    swatch->setToolTip(color.name());
    swatch->setAccessibleName(color.name());
    swatchStyleSheet(swatch, color);
}

// Lets the user recolour the custom slot. The swatch follows each colour picked while the dialog
// is open; only accepting sets the pen, and cancelling puts back the colour remembered in
// `before`.
void WorkspaceToolRail::showColorDialog(QToolButton* customSwatch)
{
    WhiteboardViewModel* viewModel = hooks.whiteboardViewModel();
    const QColor before = swatchColor(customSwatch);
    QColor initial = before;
    // A slot without a readable colour starts the dialog at the present pen colour.
    if (!initial.isValid() && viewModel)
        initial = viewModel->penColor();

    QColorDialog dialog(initial, window);
    dialog.setWindowTitle(tr("选择颜色"));
    QObject::connect(&dialog, &QColorDialog::currentColorChanged, customSwatch,
            [this, customSwatch](const QColor& color) { previewSwatchColor(customSwatch, color); });
    if (dialog.exec() == QDialog::Accepted) {
        const QColor chosen = dialog.selectedColor();
        // Stored before the pen is set: setPenColor can lead to syncColorSwatchChecks, which
        // compares the pen with the colours stored in the swatches.
        previewSwatchColor(customSwatch, chosen);
        if (chosen.isValid()) {
            // Asked for again, because the modal loop has run since the first call and the earlier
            // pointer may be out of date.
            if (WhiteboardViewModel* model = hooks.whiteboardViewModel())
                model->setPenColor(chosen);
            // The pen may already have had this colour, in which case no change signal need come
            // to move the mark; and a fixed swatch of the same colour could hold it.
            customSwatch->setChecked(true);
        }
    } else {
        previewSwatchColor(customSwatch, before);
    }
}

// Switches the rail between its two contents: hides both, adapts header and width, shows the
// chosen one, then renews the icons and the overlay positions. `persist` writes the state to the
// config and saves it at once. It also runs when the state is unchanged, which restoreCollapsed
// relies on to set the first layout.
void WorkspaceToolRail::setAnnotationPanelCollapsed(bool collapsed, bool persist)
{
    if (!rizadadoreToolRail || !rizadadoreToolHeader || !rizadadoreToolScroll || !rizadadoreToolCompactScroll
        || !rizadadoreToolExpandedContent || !rizadadoreToolCompactContent || !rizadadoreToolHeaderTitle
        || !toolPanelCollapseButton)
        return;

    // Both are hidden first, so neither content takes part in the layout while the header and the
    // width change.
    rizadadoreToolScroll->hide();
    rizadadoreToolCompactScroll->hide();
    annotationPanelCollapsed = collapsed;
    if (persist) {
        if (config) {
            config->setValue(SettingsKeys::kAnnotationPanelCollapsed.key(), collapsed);
            config->save();
        }
    }

    rizadadoreToolHeaderTitle->setVisible(!collapsed);
    rizadadoreToolHeader->setFixedHeight(40);
    // The cast relies on the constructor having given the header a QGridLayout.
    auto* header = static_cast<QGridLayout*>(rizadadoreToolHeader->layout());
    if (collapsed) {
        // Centres the collapse button: in a rail 48 wide, a button of 30 leaves (48 - 30) / 2 = 9
        // on each side. place may replace this margin later.
        const int side = (WorkspaceGeometry::kRailCompactWidth - toolPanelCollapseButton->width()) / 2;
        header->setContentsMargins(side, 0, side, 0);
        header->setHorizontalSpacing(0);
        header->setColumnStretch(0, 0);
    } else {
        header->setContentsMargins(14, 0, 9, 0);
        header->setHorizontalSpacing(8);
        // The title column takes all the spare width and so pushes the collapse button to the
        // right edge. The compact branch sets the stretch back to 0, since the title is hidden
        // there.
        header->setColumnStretch(0, 1);
    }
    rizadadoreToolRail->setFixedWidth(collapsed ? WorkspaceGeometry::kRailCompactWidth
                                                : WorkspaceGeometry::kRailExpandedWidth);
    (collapsed ? rizadadoreToolCompactScroll : rizadadoreToolScroll)->show();
    toolPanelCollapseButton->setToolTip(collapsed ? tr("展开批注面板") : tr("收起批注面板"));
    // The collapse button's glyph depends on annotationPanelCollapsed, so the icons are renewed
    // after the flag has been set.
    hooks.applyIcons();

    // Drops the cached size hints and lays the rail out at once, so that the overlays are placed
    // by the new sizes and not the old ones.
    const auto relayout = [this] {
        if (!rizadadoreToolRail)
            return;
        rizadadoreToolRail->layout()->invalidate();
        rizadadoreToolRail->layout()->activate();
        hooks.placeOverlays();
    };
    relayout();
    // Once more after the layout pass has settled the sizes; the window is the context, so a
    // window destroyed meanwhile drops the call.
    QTimer::singleShot(0, window, relayout);
}

// Sizes and positions the rail for a container of the given size. It measures the visible content,
// lets WorkspaceGeometry::rail work out the rectangle and margins, and applies them; when the
// content does not fit, the height is cut back to whole rows.
void WorkspaceToolRail::place(const QSize& container)
{
    if (rizadadoreToolRail && rizadadoreToolHeader && rizadadoreToolScroll && rizadadoreToolCompactScroll) {
        // Brings the layout up to date first, because the header height and the size hints are
        // read below.
        rizadadoreToolRail->layout()->invalidate();
        rizadadoreToolRail->layout()->activate();
        const bool collapsed = annotationPanelCollapsed;
        QWidget* content = collapsed ? rizadadoreToolCompactContent : rizadadoreToolExpandedContent;
        QScrollArea* scroll = collapsed ? rizadadoreToolCompactScroll : rizadadoreToolScroll;
        const int contentHeight = content->layout() ? content->layout()->sizeHint().height() : content->sizeHint().height();
        // Keeps the resizable scroll area from squeezing the content: with less room than this it
        // scrolls.
        content->setMinimumHeight(contentHeight);
        const int scrollBarWidth = scroll->verticalScrollBar()->sizeHint().width();
        const WorkspaceGeometry::Rail rail =
            WorkspaceGeometry::rail(container, collapsed, contentHeight, rizadadoreToolHeader->height(),
                                    toolPanelCollapseButton ? toolPanelCollapseButton->width() : 30, scrollBarWidth);
        // Content that fits needs no bar, so it is switched off outright and cannot take width
        // from the buttons.
        scroll->setVerticalScrollBarPolicy(rail.fits ? Qt::ScrollBarAlwaysOff : Qt::ScrollBarAsNeeded);
        if (collapsed) {
            if (auto* header = rizadadoreToolHeader->layout()) {
                // Only the side margins come from the geometry; top and bottom stay as they were
                // set.
                const QMargins margins = header->contentsMargins();
                header->setContentsMargins(rail.headerSideMargin, margins.top(), rail.headerSideMargin, margins.bottom());
            }
            rizadadoreToolCompactContent->layout()->setContentsMargins(rail.compactMargins);
        }
        QSize size = rail.geometry.size();
        if (!rail.fits)
            size.setHeight(rizadadoreToolHeader->height() + wholeRowsHeight(content, size.height() - rizadadoreToolHeader->height()));
        // setAnnotationPanelCollapsed has fixed the width, and resize cannot go past a fixed
        // width, so the new one is set first.
        rizadadoreToolRail->setFixedWidth(size.width());
        rizadadoreToolRail->resize(size);
        rizadadoreToolRail->move(rail.geometry.topLeft());
        // Keeps the rail above its siblings in the preview container.
        rizadadoreToolRail->raise();
    }
}

// Lowers `room` until its lower edge cuts through no button. With room 100, a button from 90 to
// 123 brings it down to 90; if its neighbour spans 80 to 113, the next test brings it to 80. One
// that ends at 99 fits, since QRect::bottom() is the last row inside.
int WorkspaceToolRail::wholeRowsHeight(QWidget* content, int room)
{
    // The content's layout has placed its buttons for the content's minimum height.
    content->resize(content->width(), std::max(content->height(), content->minimumHeight()));
    // Applies pending layout changes now; the positions read below would otherwise be stale.
    if (QLayout* layout = content->layout())
        layout->activate();
    int height = room;
    bool moved = true;
    // A lower edge may cut a button that was tested before, so the search repeats until a whole
    // pass changes nothing. It ends because the height can only fall.
    while (moved && height > 0) {
        moved = false;
        for (QAbstractButton* button : content->findChildren<QAbstractButton*>()) {
            // Asks whether the button would show if the content did, so the result does not depend
            // on the rail being visible yet.
            if (!button->isVisibleTo(content))
                continue;
            // Swatches and line style buttons sit inside property rows, so their own coordinates
            // count from the row; mapTo makes all positions comparable.
            const QRect placed(button->mapTo(content, QPoint(0, 0)), button->size());
            if (placed.top() < height && placed.bottom() >= height) {
                height = placed.top();
                moved = true;
            }
        }
    }
    // Nothing is left only if a cut button starts at the very top or there was no room at all. The
    // room is then returned uncut, so that part of a row still shows.
    return height > 0 ? height : room;
}

// Enables the rail's controls from the chrome state, in order from general to special: the first
// pass sets every "requiresPreview" widget alike, then undo, redo, clear and rotate get their own
// conditions. Zoom out and fit are set by that first pass too, so refreshNavigation has to run
// after this method to have the last word on them.
void WorkspaceToolRail::refresh(const RizadadoreChromeState& state, const RizadadoreChromeInputs& in)
{
    const bool p = in.previewAvailable;
    const bool s = in.recordingStarting;
    const bool r = in.recording;
    const bool f = in.finalizing;
    const QString unavailable = tr("连接设备后可用");

    if (rizadadoreToolRail) {
        for (QWidget* widget : rizadadoreToolRail->findChildren<QWidget*>())
            if (widget->property("requiresPreview").toBool())
                widget->setEnabled(state.annotationEnabled);
        // These buttons carry "requiresPreview" as well, so this has to follow the general pass,
        // which would otherwise enable an undo with nothing to undo.
        const std::pair<const char*, bool> history[] = {
            {"tool_undo", state.undoEnabled}, {"tool_redo", state.redoEnabled}, {"tool_clear", state.clearEnabled}};
        for (const auto& [name, enabled] : history)
            for (const QString& prefix : {QString(), QStringLiteral("compact_")})
                if (auto* button = rizadadoreToolRail->findChild<QPushButton*>(prefix + QLatin1String(name)))
                    button->setEnabled(enabled);

        const bool busy = s || r || f;
        // The reasons are ranked: recording work comes first, then a preview that is present,
        // where only the freeze can still block rotation, and last a missing preview. While
        // recording on a frozen picture, the tip therefore speaks of the recording.
        const QString reason = busy ? tr("录像期间无法旋转画面") : (p ? tr("恢复实时预览后可旋转") : unavailable);
        const bool rotate = p && !busy && !in.frozen;
        for (QPushButton* button : {rizadadoreToolRail->findChild<QPushButton*>(QStringLiteral("tool_rotate")),
                                    rizadadoreToolRail->findChild<QPushButton*>(QStringLiteral("compact_tool_rotate"))}) {
            if (!button)
                continue;
            button->setEnabled(rotate);
            // Set on each refresh in both directions, so the reason goes away once rotation is
            // possible again.
            button->setToolTip(rotate ? tr("顺时针旋转90°") : reason);
        }
    }
}

// Narrows down two navigation buttons in both contents. Zooming out needs a picture that is zoomed
// in; fitting is also offered in region zoom, because its handler ends that mode. Zoom in is not
// touched and keeps what refresh gave it.
void WorkspaceToolRail::refreshNavigation(bool allowed, bool zoomedIn, bool regionZoom)
{
    if (rizadadoreToolRail) {
        for (const QString& prefix : {QString(), QStringLiteral("compact_")}) {
            if (auto* button = rizadadoreToolRail->findChild<QPushButton*>(prefix + QStringLiteral("tool_zoom_out")))
                button->setEnabled(allowed && zoomedIn);
            if (auto* button = rizadadoreToolRail->findChild<QPushButton*>(prefix + QStringLiteral("tool_fit")))
                button->setEnabled(allowed && (zoomedIn || regionZoom));
        }
    }
}

// Sets the rail's texts again from the current translation, on the existing buttons, so that
// connections, checks and enabled states survive a language change. The rotate button gets its
// plain label here even while it is blocked; the next refresh puts the reason back.
void WorkspaceToolRail::applyTexts()
{
    if (rizadadoreToolHeaderTitle)
        rizadadoreToolHeaderTitle->setText(tr("批注"));
    if (toolPanelCollapseButton)
        toolPanelCollapseButton->setToolTip(annotationPanelCollapsed ? tr("展开批注面板") : tr("收起批注面板"));

    if (rizadadoreToolRail) {
        for (const QString& prefix : {QString(), QStringLiteral("compact_")}) {
            for (const RailEntry& entry : kRailEntries) {
                const QString name = prefix + QLatin1String(entry.name);
                auto* button = rizadadoreToolRail->findChild<QPushButton*>(name);
                if (!button)
                    continue;
                const QString label = tr(entry.label);
                button->setToolTip(label);
                button->setAccessibleName(label);
                // Only the expanded buttons carry a caption; the compact twins show the glyph
                // alone.
                if (prefix.isEmpty()) {
                    button->setProperty("caption", qstrcmp(entry.name, "tool_rotate") == 0 ? tr("旋转90°") : label);
                    // A changed dynamic property does not by itself cause a repaint, so the new
                    // caption needs this call.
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
            // The same mapping as in the constructor: 2 dashed, 3 dotted, anything else solid.
            button->setToolTip(style == 2 ? tr("虚线") : style == 3 ? tr("点线") : tr("实线"));
        }
    }
}

// Renders the rail's glyphs in the current theme colours. The colours are drawn into the pixmaps,
// so this has to run again after a theme change, and after collapsing because of the arrow glyph.
void WorkspaceToolRail::applyIcons()
{
    const ThemeManager* theme = ThemeManager::instance();
    const QColor text = theme->color(QStringLiteral("text"));
    const QColor disabled = theme->color(QStringLiteral("text-disabled"));
    const QColor primary = theme->color(QStringLiteral("primary"));
    const QColor icon = theme->color(QStringLiteral("icon"));

    if (rizadadoreToolRail) {
        // A compact twin shows its expanded button's glyph: one rendering serves both at one ratio.
        for (const auto& [name, svg] : kRailIcons) {
            QIcon railIcon;
            qreal railRatio = 0;
            for (const QString& prefix : {QString(), QStringLiteral("compact_")}) {
                auto* button = rizadadoreToolRail->findChild<QPushButton*>(prefix + QLatin1String(name));
                if (!button)
                    continue;
                // With both buttons at ratio 2 the glyph is rendered once; at 1 and 2 it is
                // rendered for each.
                if (railIcon.isNull() || railRatio != button->devicePixelRatioF()) {
                    railRatio = button->devicePixelRatioF();
                    // The primary colour is the checked tint, so it marks the tool in use; action
                    // buttons are never checked and stay in the text colour.
                    railIcon = buildStateIcon(iconResource(QLatin1String(svg)), text, disabled, QSize(24, 24), primary,
                                              railRatio);
                }
                button->setIcon(railIcon);
                button->setIconSize(QSize(24, 24));
            }
        }
    }
    if (toolPanelCollapseButton) {
        // The glyph shows what the next click will do, not the present state.
        const QString svg = annotationPanelCollapsed ? QStringLiteral("expand") : QStringLiteral("collapse");
        toolPanelCollapseButton->setIcon(ThemeManager::svgIcon(iconResource(svg), icon, QSize(16, 16), QColor(),
                                                               toolPanelCollapseButton->devicePixelRatioF()));
        toolPanelCollapseButton->setIconSize(QSize(16, 16));
    }
    if (rizadadoreToolRail) {
        const std::pair<const char*, const char*> propertyIcons[] = {
            {"annotationColorIcon", "color"}, {"annotationWidthIcon", "width"}, {"annotationLineStyleIcon", "line-style"}};
        for (const auto& [name, svg] : propertyIcons)
            if (auto* label = rizadadoreToolRail->findChild<QLabel*>(QLatin1String(name)))
                label->setPixmap(ThemeManager::svgPixmap(iconResource(QLatin1String(svg)), icon, QSize(17, 17), QColor(),
                                                         label->devicePixelRatioF()));
        // The colour itself stays; the sheet is rebuilt for the theme colours in its disabled
        // rule.
        for (QToolButton* swatch : rizadadoreToolRail->findChildren<QToolButton*>(QStringLiteral("annotationColorSwatch")))
            swatchStyleSheet(swatch, swatchColor(swatch));
    }
}
