/*
 * Stacks a title band over a content widget and turns mouse events on the band into window moves
 * and maximise toggles. The constructor builds both; the band's events, and layout requests of its
 * two side boxes, come back through eventFilter, which tracks a press until it becomes a drag, a
 * release or a double click. The native steps wait for the first show: until showEvent has set
 * nativeTitleBarApplied, theme and window state changes leave the native look and the band's
 * visibility alone.
 */
#include "views/ui/FramelessWindow.h"

#include "views/ui/ThemeManager.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QTimer>
#include <QVBoxLayout>

namespace {
constexpr int kSideBoxWidth = 68;
} // namespace

FramelessWindow::FramelessWindow(QWidget* parent)
    : QWidget(parent)
{
    setWindowFlags(Qt::Window);
    setAttribute(Qt::WA_TranslucentBackground, false);
    setMouseTracking(true);
    setupUI();

    // The queued connection runs this after the code that emitted the signal has returned. The
    // look is set at once, on the next pass of the event loop and 100 ms later, so a change made
    // to it in between is overridden. The timers have this window as context and lapse with it.
    connect(
        ThemeManager::instance(), &ThemeManager::themeChanged, this,
        [this](ThemeManager::Mode mode) {
            if (!nativeTitleBarApplied)
                return;
            const bool dark = mode == ThemeManager::Dark;
            applyMacAppearance(dark);
            QTimer::singleShot(0, this, [this, dark] { applyMacAppearance(dark); });
            QTimer::singleShot(100, this, [this, dark] { applyMacAppearance(dark); });
        },
        Qt::QueuedConnection);
}

FramelessWindow::~FramelessWindow()
{
    teardownMacDragMonitor();
}

void FramelessWindow::setupUI()
{
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    setupTitleBar();
    layout->addWidget(titleBar);

    contentWidget = new QWidget(this);
    contentWidget->setObjectName(QStringLiteral("contentWidget"));
    contentWidget->setAttribute(Qt::WA_StyledBackground);
    layout->addWidget(contentWidget, 1);
}

void FramelessWindow::setupTitleBar()
{
    titleBar = new QWidget(this);
    titleBar->setObjectName(QStringLiteral("titleBarMac"));
    titleBar->setFixedHeight(nativeTitleBarHeight());
    titleBar->setAttribute(Qt::WA_MouseTracking);
    titleBar->setAttribute(Qt::WA_StyledBackground);
    titleBar->installEventFilter(this);

    auto* barLayout = new QHBoxLayout(titleBar);
    barLayout->setSpacing(8);
    // The ends keep the workspace panels' 16 px from the window's sides, and room for the
    // guide's ring around the buttons.
    barLayout->setContentsMargins(16, 0, 16, 0);

    // The side boxes hold the subclass's widgets (a menu bar at the left, buttons at the
    // right); both are as wide as the wider one, so the title stays centred.
    titleBarLeadingBox = new QWidget(titleBar);
    titleBarLeadingBox->setFixedWidth(kSideBoxWidth);
    titleBarLeadingBox->installEventFilter(this);
    titleBarLeadingLayout = new QHBoxLayout(titleBarLeadingBox);
    titleBarLeadingLayout->setSpacing(8);
    titleBarLeadingLayout->setContentsMargins(0, 0, 0, 0);
    barLayout->addWidget(titleBarLeadingBox);
    barLayout->addStretch(1);

    titleLabel = new QLabel(windowTitle(), titleBar);
    titleLabel->setObjectName(QStringLiteral("titleLabel"));
    titleLabel->setAlignment(Qt::AlignCenter);
    titleLabel->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    titleLabel->setAttribute(Qt::WA_TransparentForMouseEvents);
    barLayout->addWidget(titleLabel, 0, Qt::AlignVCenter);
    barLayout->addStretch(1);

    titleBarTrailingBox = new QWidget(titleBar);
    titleBarTrailingBox->setFixedWidth(kSideBoxWidth);
    titleBarTrailingBox->installEventFilter(this);
    auto* trailingBox = new QHBoxLayout(titleBarTrailingBox);
    trailingBox->setContentsMargins(0, 0, 0, 0);
    // The stretch comes before the inner layout, so the subclass's widgets gather at the right end
    // of the box.
    trailingBox->addStretch(1);
    titleBarTrailingLayout = new QHBoxLayout();
    titleBarTrailingLayout->setSpacing(8);
    titleBarTrailingLayout->setContentsMargins(0, 0, 0, 0);
    trailingBox->addLayout(titleBarTrailingLayout);
    barLayout->addWidget(titleBarTrailingBox);

    applyTitleLabelColor();
    // The label is the context, so no theme change reaches applyTitleLabelColor() from here once
    // the label is gone.
    connect(ThemeManager::instance(), &ThemeManager::themeChanged, titleLabel, [this] { applyTitleLabelColor(); });
}

// Gives both boxes the larger of their content widths, at least 68: hints of 120 and 60 make both
// 120, and 40 and 60 leave 68.
void FramelessWindow::equalizeTitleBarSides()
{
    // The leading box gets its event filter before the trailing box exists.
    if (!titleBarLeadingBox || !titleBarTrailingBox)
        return;
    const int width = qMax(kSideBoxWidth, qMax(titleBarLeadingBox->layout()->sizeHint().width(),
                                               titleBarTrailingBox->layout()->sizeHint().width()));
    // A request that changes no width stops here and causes no further layout.
    if (titleBarLeadingBox->width() == width && titleBarTrailingBox->width() == width
        && titleBarLeadingBox->minimumWidth() == width)
        return;
    titleBarLeadingBox->setFixedWidth(width);
    titleBarTrailingBox->setFixedWidth(width);
}

void FramelessWindow::applyTitleLabelColor()
{
    titleLabel->setStyleSheet(
        QStringLiteral("color: %1;").arg(ThemeManager::instance()->colorValue(QStringLiteral("text"))));
}

// After the first show this holds until the next window state change, when changeEvent sets the
// visibility from the full-screen state.
void FramelessWindow::setTitleBarVisible(bool visible)
{
    if (titleBar)
        titleBar->setVisible(visible);
}

// QWidget's function is not virtual, so only calls made through this class update the label too.
void FramelessWindow::setWindowTitle(const QString& title)
{
    QWidget::setWindowTitle(title);
    if (titleLabel)
        titleLabel->setText(title);
}

void FramelessWindow::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    if (!nativeTitleBarApplied) {
        applyMacNativeTitleBar();
        nativeTitleBarApplied = true;
    }
}

void FramelessWindow::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::WindowStateChange && nativeTitleBarApplied && titleBar) {
        const bool full = isFullScreen();
        titleBar->setVisible(!full);
        if (!full) {
            // Unlike the theme handler, these read the theme when they fire, so a switch within
            // the 300 ms is honoured.
            for (int delay : {0, 100, 300}) {
                QTimer::singleShot(delay, this, [this] {
                    applyMacAppearance(ThemeManager::instance()->mode() == ThemeManager::Dark);
                });
            }
        }
    }
    QWidget::changeEvent(event);
}

// Presses reach the band itself only where nothing else takes them: its empty parts, the
// title text and the side boxes (all transparent for the mouse or ignoring presses). Buttons
// of the subclass accept their presses, so they never start a drag.
bool FramelessWindow::eventFilter(QObject* watched, QEvent* event)
{
    // The request is only observed: the filter goes on to return the base result, so the box still
    // lays itself out.
    if ((watched == titleBarLeadingBox || watched == titleBarTrailingBox) && event->type() == QEvent::LayoutRequest)
        equalizeTitleBarSides();
    if (watched != titleBar)
        return QWidget::eventFilter(watched, event);
    switch (event->type()) {
    case QEvent::MouseButtonPress: {
        auto* press = static_cast<QMouseEvent*>(event);
        if (press->button() != Qt::LeftButton)
            break;
        titleBarPressed = true;
        titleBarPressPos = press->globalPosition().toPoint();
        press->accept();
        return true;
    }
    case QEvent::MouseMove: {
        auto* move = static_cast<QMouseEvent*>(event);
        // Mouse tracking also delivers moves without a button, hence the button test. With a start
        // distance of 10, a move of 6 across and 4 down is enough.
        if (titleBarPressed && (move->buttons() & Qt::LeftButton)
            && (move->globalPosition().toPoint() - titleBarPressPos).manhattanLength()
                >= QApplication::startDragDistance()) {
            // Cleared first, since the window manager may take the release, and so that one press
            // starts one drag.
            titleBarPressed = false;
            beginTitleBarDrag();
            move->accept();
            return true;
        }
        break;
    }
    case QEvent::MouseButtonRelease:
        titleBarPressed = false;
        break;
    case QEvent::MouseButtonDblClick:
        if (static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) {
            titleBarPressed = false;
            handleMacTitleBarDoubleClick();
            event->accept();
            return true;
        }
        break;
    default:
        break;
    }
    return QWidget::eventFilter(watched, event);
}
