/*
 * Builds and refreshes the guide card. setWelcome and setStep store what to show, then refresh
 * theme, labels and height, scroll the text to its top and emit geometryChanged. The order
 * matters: rebuildSteps must have made the segments before updateLabels names and checks them, and
 * the height is measured from texts and styles already in place. Clicks leave as signals without
 * touching stepIndex, so the card moves on when its owner calls setStep. The buttons paint
 * themselves from theme colours, which is why a theme change also asks them to repaint.
 */
#include "views/GuideDialog.h"

#include "views/ui/PanelCloseButton.h"
#include "views/ui/ThemeManager.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QEvent>
#include <QFontMetrics>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QPushButton>
#include <QResizeEvent>
#include <QScrollArea>
#include <QScrollBar>
#include <QVBoxLayout>

#include <algorithm>

namespace {

const QString kGuideIcon = QStringLiteral(":/icons/guide.svg");

// Asks the theme at every call and keeps nothing, so each repaint picks up the colours of the
// current theme.
QColor tokenColor(const char* token)
{
    return ThemeManager::instance()->color(QLatin1String(token));
}

// Plain text format shows any markup in a title or summary literally. Word wrap lets
// updateCardHeight ask for the height at a given width, and the zero minimum width lets the card
// shrink on a narrow overlay.
QLabel* makeTextLabel(QWidget* parent, const char* objectName)
{
    auto* label = new QLabel(parent);
    label->setObjectName(QLatin1String(objectName));
    label->setTextFormat(Qt::PlainText);
    label->setWordWrap(true);
    label->setMinimumWidth(0);
    label->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    return label;
}

QFont boldFont(QFont font)
{
    font.setWeight(QFont::Bold);
    return font;
}

} // namespace

// Small painted push button of the card: 0 next (primary), 1 previous (secondary), 2 skip
// (ghost), 3 step segment. Only its own painting shows.
class GuideButton : public QPushButton
{
public:
    enum Kind { Next = 0, Previous = 1, Skip = 2, Segment = 3 };

    GuideButton(int kind, QWidget* parent)
        : QPushButton(parent)
        , kind(kind)
    {
        setCursor(Qt::PointingHandCursor);
        setFocusPolicy(Qt::StrongFocus);
        // Return and Enter press the focused button, as Space does.
        setAutoDefault(true);
        setDefault(false);
        // With this attribute Qt repaints the button when the mouse enters or leaves, which keeps
        // the hover state read in paintEvent current.
        setAttribute(Qt::WA_Hover);
        // A segment's style names its height: a style sheet's minimum height would otherwise
        // take the application's button height (26) and stand out of the 24 px bar.
        setStyleSheet(QStringLiteral("border:none; padding:0; min-width:0; min-height:0; background:transparent;")
                      + (kind == Segment ? QStringLiteral("height:24px;") : QString()));
        setSizePolicy(kind == Segment ? QSizePolicy::Expanding : QSizePolicy::Preferred, QSizePolicy::Fixed);
    }

    QSize sizeHint() const override
    {
        if (kind == Segment)
            return {20, 24};
        const QFontMetrics metrics(font());
        // The 28 leaves room for paintEvent's insets: a text 60 wide gives 88, and taking off 2
        // for the body and 20 for the text margins leaves 66. The height stays 36 until the font
        // is taller than 18; a font height of 20 gives 38.
        return {metrics.horizontalAdvance(text()) + 28, std::max(36, metrics.height() + 18)};
    }

    // A text button may not shrink below its full label, while a segment may go down to 8 px so
    // that many steps still fit in one bar.
    QSize minimumSizeHint() const override { return kind == Segment ? QSize(8, 24) : sizeHint(); }

    // Fixed at construction; the style, the size hints and the painting all branch on it.
    const int kind;

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(Qt::NoPen);
        const bool hovered = underMouse();
        const bool pressed = isDown();
        const QRectF body = QRectF(rect()).adjusted(1, 1, -1, -1);

        if (kind == Segment) {
            // Checked is tested before hovered, so the current step keeps its colour under the
            // mouse.
            const char* token = isChecked() ? "primary" : hovered ? "primary-hover" : "bg-control";
            // In a segment 24 px high the bar runs from y 10 to y 14, yet the full height takes
            // clicks.
            const QRectF bar(1, height() / 2.0 - 2, width() - 2, 4);
            painter.setBrush(tokenColor(token));
            painter.drawRoundedRect(bar, 2, 2);
        } else {
            // Stays null for an idle skip button, which then gets no background. Pressed is tested
            // before hovered because a button held down is usually under the mouse as well.
            const char* fill = nullptr;
            if (kind == Next)
                fill = pressed ? "primary-pressed" : hovered ? "primary-hover" : "primary";
            else if (pressed)
                fill = "bg-active";
            else if (hovered)
                fill = "bg-hover";
            else if (kind == Previous)
                fill = "bg-control";
            if (fill) {
                painter.setBrush(tokenColor(fill));
                painter.drawRoundedRect(body, 8, 8);
            }
            QFont textFont = font();
            textFont.setWeight(kind == Next ? QFont::Bold : QFont::Normal);
            painter.setFont(textFont);
            const char* textToken = !isEnabled()     ? "text-disabled"
                                    : kind == Next   ? "text-on-primary"
                                    : kind == Previous ? "text"
                                                       : "text-sub";
            painter.setPen(tokenColor(textToken));
            painter.drawText(body.adjusted(10, 0, -10, 0), Qt::AlignCenter, text());
        }

        if (hasFocus()) {
            painter.setBrush(Qt::NoBrush);
            // The next button is filled with the primary colour, so a focus ring in that colour
            // would vanish on it.
            painter.setPen(QPen(tokenColor(kind == Next ? "text-on-primary" : "primary"), 1.5));
            painter.drawRoundedRect(QRectF(rect()).adjusted(3, 3, -3, -3), 6, 6);
        }
    }
};

GuideDialog::GuideDialog(QWidget* parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("onboardingCard"));
    setAttribute(Qt::WA_StyledBackground, false);
    setAttribute(Qt::WA_TranslucentBackground, true);
    setFixedWidth(520);

    progressLabel = makeTextLabel(this, "guideProgress");
    titleLabel = makeTextLabel(this, "guideTitle");
    summaryLabel = makeTextLabel(this, "guideSummary");
    illustration = new QLabel(this);
    illustration->setObjectName(QStringLiteral("guideIllustration"));
    illustration->setFixedSize(56, 56);
    illustration->setAlignment(Qt::AlignCenter);
    nextButton = new GuideButton(GuideButton::Next, this);
    nextButton->setObjectName(QStringLiteral("guideNextButton"));
    previousButton = new GuideButton(GuideButton::Previous, this);
    previousButton->setObjectName(QStringLiteral("guidePreviousButton"));
    skipButton = new GuideButton(GuideButton::Skip, this);
    skipButton->setObjectName(QStringLiteral("guideSkipButton"));
    closeButton = new PanelCloseButton(this);
    closeButton->setObjectName(QStringLiteral("guideCloseButton"));

    auto* mainLayout = new QVBoxLayout(this);
    mainLayout->setContentsMargins(24, 20, 24, 20);
    mainLayout->setSpacing(8);

    headerWidget = new QWidget(this);
    auto* headerLayout = new QHBoxLayout(headerWidget);
    headerLayout->setContentsMargins(0, 0, 0, 0);
    headerLayout->addWidget(closeButton);
    headerLayout->addWidget(progressLabel, 1);

    stepBar = new QWidget(this);
    stepBar->setObjectName(QStringLiteral("guideStepBar"));
    stepBarLayout = new QHBoxLayout(stepBar);
    stepBarLayout->setContentsMargins(0, 0, 0, 0);
    stepBarLayout->setSpacing(4);
    stepGroup = new QButtonGroup(this);
    stepGroup->setExclusive(true);

    contentScroll = new QScrollArea(this);
    contentScroll->setObjectName(QStringLiteral("guideContentScroll"));
    contentScroll->setFrameShape(QFrame::NoFrame);
    // The content takes the viewport's width and scrolls once its minimum height, set in
    // updateCardHeight, exceeds the viewport.
    contentScroll->setWidgetResizable(true);
    contentScroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    contentScroll->setFocusPolicy(Qt::NoFocus);
    contentScroll->viewport()->setAutoFillBackground(false);
    // Created without a parent because setWidget below hands it to the scroll area, which then
    // owns it.
    contentWidget = new QWidget;
    contentWidget->setObjectName(QStringLiteral("onboardingContent"));
    contentLayout = new QVBoxLayout(contentWidget);
    // updateCardHeight counts this right margin of 8 in its width sums, together with the 56 px
    // illustration and the 16 px row spacing. Change them together, or titles are measured at the
    // wrong width.
    contentLayout->setContentsMargins(0, 0, 8, 0);
    contentLayout->setSpacing(12);
    contentLayout->setAlignment(Qt::AlignVCenter);
    titleRow = new QWidget(contentWidget);
    auto* titleRowLayout = new QHBoxLayout(titleRow);
    titleRowLayout->setContentsMargins(0, 0, 0, 0);
    titleRowLayout->setSpacing(16);
    illustration->setParent(titleRow);
    titleLabel->setParent(titleRow);
    titleRowLayout->addWidget(illustration);
    titleRowLayout->addWidget(titleLabel, 1);
    summaryLabel->setParent(contentWidget);
    contentLayout->addWidget(titleRow);
    contentLayout->addWidget(summaryLabel);
    contentScroll->setWidget(contentWidget);

    footerWidget = new QWidget(this);
    auto* footerLayout = new QHBoxLayout(footerWidget);
    footerLayout->setContentsMargins(0, 0, 0, 0);
    footerLayout->setSpacing(8);
    skipButton->setParent(footerWidget);
    previousButton->setParent(footerWidget);
    nextButton->setParent(footerWidget);
    footerLayout->addWidget(skipButton);
    footerLayout->addStretch(1);
    footerLayout->addWidget(previousButton);
    footerLayout->addWidget(nextButton);

    mainLayout->addWidget(headerWidget);
    mainLayout->addWidget(stepBar);
    mainLayout->addWidget(contentScroll, 1);
    mainLayout->addWidget(footerWidget);

    // The clicks are chained straight to the card's signals, so the owner hears the same nextGuide
    // from a click as from the overlay's arrow key.
    connect(nextButton, &QPushButton::clicked, this, &GuideDialog::nextGuide);
    connect(previousButton, &QPushButton::clicked, this, &GuideDialog::previousGuide);
    connect(skipButton, &QPushButton::clicked, this, &GuideDialog::exitGuide);
    connect(closeButton, &QPushButton::clicked, this, &GuideDialog::exitGuide);
    connect(ThemeManager::instance(), &ThemeManager::themeChanged, this, [this] { updateTheme(); });

    // The title font must be set first, since setWelcome measures the title with it. The
    // geometryChanged that setWelcome emits here reaches no owner, which can connect only after
    // construction.
    updateMetrics();
    setWelcome(QString(), QString(), QString());
}

GuideDialog::~GuideDialog() = default;

// stepIndex and stepCount keep their last values; welcome mode hides the step bar and the previous
// button instead of resetting them.
void GuideDialog::setWelcome(const QString& title, const QString& summary, const QString& startText)
{
    welcome = true;
    iconPath = kGuideIcon;
    this->startText = startText;
    titleLabel->setText(title);
    summaryLabel->setText(summary);
    // Renders iconPath, so the path has to be stored before this call.
    updateTheme();
    updateLabels();
    updateCardHeight();
    showContentTop();
    emit geometryChanged();
}

void GuideDialog::setStep(int index, int count, const QString& title, const QString& summary,
                          const QString& iconPath)
{
    welcome = false;
    stepCount = count < 2 ? 1 : count;
    // A count of at least 1 keeps the upper bound from going negative, which std::clamp requires.
    // Index 7 of 5 steps gives 4; index 3 with count 0 gives step 0 of 1.
    stepIndex = std::clamp(index, 0, stepCount - 1);
    this->iconPath = iconPath.isEmpty() ? kGuideIcon : iconPath;
    titleLabel->setText(title);
    summaryLabel->setText(summary);
    rebuildSteps();
    updateTheme();
    updateLabels();
    updateCardHeight();
    showContentTop();
    emit geometryChanged();
}

// Works before or after setStep. The titles go only into tooltips and accessible names, so the
// height is not measured again and geometryChanged is not emitted.
void GuideDialog::setStepTitles(const QList<QString>& titles)
{
    stepTitles = titles;
    rebuildSteps();
    updateLabels();
}

// Applies the limit at once, so the overlay can read the card's height right after the call. It
// emits no geometryChanged, because the overlay calls it while already placing the card.
void GuideDialog::setAvailableHeight(int height)
{
    availableHeight = height < 2 ? 1 : height;
    updateCardHeight();
}

bool GuideDialog::event(QEvent* event)
{
    const bool handled = QWidget::event(event);
    // Moved to another screen: the illustration is rendered again for its pixel ratio.
    if (event->type() == QEvent::ScreenChangeInternal)
        updateTheme();
    return handled;
}

void GuideDialog::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(tokenColor("border"), 1));
    painter.setBrush(tokenColor("bg-card"));
    // The half-pixel inset puts the 1 px border on whole pixels; without it half of the line would
    // fall outside the widget.
    painter.drawRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), 14, 14);
}

void GuideDialog::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    // Only a new width changes how the texts wrap. A height change usually comes from
    // updateCardHeight itself and needs no second pass.
    if (event->size().width() != event->oldSize().width())
        updateCardHeight();
}

void GuideDialog::changeEvent(QEvent* event)
{
    QWidget::changeEvent(event);
    const QEvent::Type type = event->type();
    if (type == QEvent::FontChange)
        updateMetrics();
    // Labels are refreshed before the height is measured, since both events can change text sizes.
    // Title and summary stay as the owner passed them, so translating those takes a new setWelcome
    // or setStep.
    if (type == QEvent::FontChange || type == QEvent::LanguageChange) {
        updateLabels();
        updateCardHeight();
        emit geometryChanged();
    }
}

void GuideDialog::updateMetrics()
{
    const QFont cardFont = font();
    // pointSize is -1 for a font set in pixels, so that case is worked out in pixels: 10 pt gives
    // 14pt, 14 px gives 20px, and 10 px gives the floor of 18px.
    const QString size = cardFont.pointSize() > 0
                             ? QStringLiteral("%1pt").arg(cardFont.pointSize() + 4)
                             : QStringLiteral("%1px").arg(std::max(18, cardFont.pixelSize() + 6));
    titleLabel->setStyleSheet(QStringLiteral("font-size:%1;font-weight:600;").arg(size));
    nextButton->setFont(boldFont(cardFont));
}

void GuideDialog::updateTheme()
{
    const ThemeManager* theme = ThemeManager::instance();
    // One sheet on the card styles its children too. The selectors match object names set in the
    // constructor, so renaming a widget there silently drops its rule.
    setStyleSheet(
        QStringLiteral("QWidget#onboardingCard,QWidget#onboardingContent {background:transparent;}"
                       "QLabel {background:transparent;border:none;color:%1;padding:0;}"
                       "QLabel#guideSummary {color:%2;}"
                       "QLabel#guideProgress {color:%3;font-weight:600;}"
                       "QLabel#guideIllustration {background:%4;border-radius:12px;}"
                       "QScrollArea {background:transparent;border:none;}"
                       "QScrollBar:vertical {background:transparent;width:6px;}"
                       "QScrollBar::handle:vertical {background:%5;min-height:24px;border-radius:3px;}"
                       "QScrollBar::add-line:vertical,QScrollBar::sub-line:vertical {height:0;}")
            .arg(theme->colorValue(QStringLiteral("text")), theme->colorValue(QStringLiteral("text-sub")),
                 theme->colorValue(QStringLiteral("primary")), theme->colorValue(QStringLiteral("primary-light")),
                 theme->colorValue(QStringLiteral("scrollbar"))));
    // The 32 px icon leaves 12 px on each side of its 56 px box. Passing the label's pixel ratio
    // keeps it sharp on scaled screens.
    illustration->setPixmap(ThemeManager::svgPixmap(iconPath, tokenColor("primary"), QSize(32, 32), QColor(),
                                                    illustration->devicePixelRatioF()));
    // The sheet has no rule for push buttons, and GuideButton reads its colours only while
    // painting, so the buttons need their own repaint.
    const QList<QPushButton*> buttons = findChildren<QPushButton*>();
    for (QPushButton* button : buttons)
        button->update();
    update();
}

// Derives texts and button states from welcome, stepIndex and stepCount, so it has to run after
// these change and after rebuildSteps.
void GuideDialog::updateLabels()
{
    progressLabel->setText(welcome ? tr("新手引导") : tr("第 %1 / %2 步").arg(stepIndex + 1).arg(stepCount));
    closeButton->setToolTip(tr("关闭引导"));
    closeButton->setAccessibleName(tr("关闭引导"));
    skipButton->setText(tr("跳过"));
    previousButton->setText(tr("上一步"));
    previousButton->setVisible(!welcome);
    previousButton->setEnabled(stepIndex > 0);

    // The last step is the one where stepIndex + 1 equals stepCount, so a guide of a single step
    // shows the finishing label straight away.
    if (welcome)
        nextButton->setText(startText.isEmpty() ? tr("开始引导") : startText);
    else
        nextButton->setText(stepIndex + 1 == stepCount ? tr("开始使用") : tr("下一步"));

    // One width for the whole guide: the widest of the texts the button can show.
    const QFontMetrics metrics(boldFont(font()));
    // Measured in bold because the button paints in bold. A widest text of 100 gives a width of
    // 128 and one of 70 gives the floor of 112, so the button keeps its width from step to step.
    int widest = 0;
    for (const QString& text : {tr("下一步"), tr("开始使用"), tr("开始引导"), startText})
        widest = std::max(widest, metrics.horizontalAdvance(text));
    nextButton->setFixedWidth(std::max(112, widest + 28));

    stepBar->setVisible(!welcome);

    const QList<QAbstractButton*> segments = stepGroup->buttons();
    for (QAbstractButton* segment : segments) {
        const int index = stepGroup->id(segment);
        const QString stepTitle = index < stepTitles.size() ? stepTitles.at(index) : QString();
        // The title is filled in last, so a percent sign in it is not taken for a placeholder. A
        // step beyond the end of stepTitles gets an empty title.
        const QString name = tr("转到第 %1 步：%2").arg(index + 1).arg(stepTitle);
        segment->setToolTip(name);
        segment->setAccessibleName(name);
        {
            // Blocking keeps this update from emitting stepRequested as if the user had clicked.
            // Going from step 0 to 2, unchecking 0 is ignored by the exclusive group; checking 2
            // then unchecks 0, whose toggled(false) the handler skips.
            const QSignalBlocker blocker(segment);
            segment->setChecked(index == stepIndex);
        }
        // Only the current segment is reached by Tab.
        segment->setFocusPolicy(index == stepIndex ? Qt::StrongFocus : Qt::ClickFocus);
    }

    setAccessibleName(titleLabel->text());
}

void GuideDialog::updateCardHeight()
{
    // The sizes set below can deliver a resize event at once, and resizeEvent calls back into this
    // method.
    if (updatingHeight)
        return;
    updatingHeight = true;

    QLayout* mainLayout = layout();
    const QMargins margins = mainLayout->contentsMargins();
    // At the full width of 520 this gives 472, so the title is measured at 392 and the summary at
    // 464.
    const int innerWidth = width() - margins.left() - margins.right();

    // The illustration, the row spacing and the content's right margin take 80.
    titleLabel->ensurePolished();
    const int titleHeight = std::max(0, titleLabel->heightForWidth(std::max(1, innerWidth - 80)));
    titleLabel->setMinimumHeight(titleHeight);
    titleRow->setMinimumHeight(std::max(56, titleHeight));
    summaryLabel->ensurePolished();
    summaryLabel->setMinimumHeight(std::max(0, summaryLabel->heightForWidth(std::max(1, innerWidth - 8))));

    // Long texts scroll inside the content area instead of growing the card.
    contentLayout->invalidate();
    // For a title 40 high and a summary 60 high this is 56 + 12 + 60 = 128.
    contentWidget->setMinimumHeight(contentLayout->minimumSize().height());

    // Adds up the fixed rows, three gaps, 24 for the step bar and 80 for the scroll area; the
    // length of the text does not count. With a header of 30 and a footer of 36 a step gives 234,
    // which the floor below raises to 320.
    int wanted = margins.top() + margins.bottom() + headerWidget->sizeHint().height()
                 + footerWidget->sizeHint().height() + 3 * mainLayout->spacing() + (welcome ? 0 : 24) + 80;
    wanted = std::max(wanted, welcome ? 260 : 320);
    // The available height wins over the floor, and the scroll area, the only stretching row,
    // gives up the space.
    setFixedHeight(std::min(wanted, availableHeight));
    // Lays the rows out now, so positions are current when the caller goes on.
    mainLayout->activate();

    updatingHeight = false;
}

void GuideDialog::rebuildSteps()
{
    // Keeping the segments for an equal count also means that a setStep answering stepRequested
    // does not delete the button that is still emitting.
    if (stepGroup->buttons().size() == stepCount)
        return;
    // A deleted button leaves stepGroup by itself, so the group is empty before the new ids are
    // given out.
    while (QLayoutItem* item = stepBarLayout->takeAt(0)) {
        delete item->widget();
        delete item;
    }
    for (int i = 0; i < stepCount; ++i) {
        auto* segment = new GuideButton(GuideButton::Segment, stepBar);
        segment->setObjectName(QStringLiteral("guideStepButton_%1").arg(i));
        segment->setCheckable(true);
        segment->setProperty("stepIndex", i);
        segment->setFixedHeight(24);
        // The id is the step's position, which updateLabels reads back to find its title and
        // checked state.
        stepGroup->addButton(segment, i);
        stepBarLayout->addWidget(segment, 1);
        // Only the segment being checked reports; the one that loses its check toggles too and
        // would otherwise request the old step.
        connect(segment, &QAbstractButton::toggled, this, [this, i](bool checked) {
            if (checked)
                emit stepRequested(i);
        });
    }
}

void GuideDialog::showContentTop()
{
    // Otherwise a new step would open at the scroll position left by the previous text.
    contentScroll->verticalScrollBar()->setValue(0);
}
