/*
 * Builds toast cards and keeps a separate stack of them for each parent. Both public entry points
 * hand a new card to present(), which sizes it, adds it to the parent's list, has relayout() place
 * the whole stack and starts the lifetime timer. The timer leads to fadeOut(), which closes the
 * card when it ends, and closing deletes it. The handler on its destruction then takes it off the
 * list and queues another relayout(), so the remaining cards close the gap.
 */
#include "views/ui/ToastWidget.h"

#include <QGraphicsDropShadowEffect>
#include <QHBoxLayout>
#include <QHash>
#include <QLabel>
#include <QPainter>
#include <QPropertyAnimation>
#include <QPushButton>
#include <QStyleOption>
#include <QTimer>

namespace {

// Each parent's live toasts in the order they were shown, oldest first. An entry exists only
// while its list is non-empty.
QHash<QWidget*, QList<ToastWidget*>>& toastStacks()
{
    // Holds raw pointers: the destroyed handler set up in present() takes each toast out, so
    // relayout() can use those it finds here.
    static QHash<QWidget*, QList<ToastWidget*>> stacks;
    return stacks;
}

struct LevelLook
{
    const char* name;
    QChar glyph;
};

LevelLook levelLook(int level)
{
    // The level arrives as a plain int, so Info and any value outside the enum share the default
    // look.
    switch (level) {
    case ToastWidget::Success:
        return {"success", QChar(0x2713)};
    case ToastWidget::Warning:
        return {"warning", QChar(0x26A0)};
    case ToastWidget::Error:
        return {"error", QChar(0x2717)};
    default:
        return {"info", QChar(0x2139)};
    }
}

QWidget* findVisibleActionDock(QWidget* parent)
{
    auto* dock = parent->findChild<QWidget*>(QStringLiteral("rizadadoreActionDock"), Qt::FindChildrenRecursively);
    // isVisible() is also false while an ancestor is hidden, so a dock on a hidden page reserves
    // no room.
    return dock && dock->isVisible() ? dock : nullptr;
}

// Pixels left below each card, the last one included.
constexpr int kSpacing = 8;
constexpr int kSlideDistance = 30;

} // namespace

ToastWidget::ToastWidget(QWidget* parent, const QString& text, int level, const QString& actionText,
                         std::function<void()> action)
    : QWidget(parent)
{
    const LevelLook look = levelLook(level);
    setObjectName(QStringLiteral("toastWidget"));
    setProperty("level", QString::fromLatin1(look.name));
    setMinimumWidth(200);

    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(18, 12, 24, 12);
    layout->setSpacing(10);

    auto* iconLabel = new QLabel(QString(look.glyph), this);
    iconLabel->setObjectName(QStringLiteral("toastIcon"));
    iconLabel->setProperty("level", QString::fromLatin1(look.name));
    iconLabel->setFixedWidth(22);
    iconLabel->setAlignment(Qt::AlignCenter);
    layout->addWidget(iconLabel);

    auto* textLabel = new QLabel(text, this);
    textLabel->setObjectName(QStringLiteral("toastText"));
    textLabel->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    // Starts on one line so that present() can measure the full width; it turns wrapping on if the
    // label ends up too narrow.
    textLabel->setWordWrap(false);
    layout->addWidget(textLabel);

    // With an empty label there is no button, and an action passed along with it is never run.
    if (!actionText.isEmpty()) {
        auto* button = new QPushButton(actionText, this);
        button->setObjectName(QStringLiteral("toastAction"));
        layout->addWidget(button);
        connect(button, &QPushButton::clicked, this, [this, action] {
            // The action may delete the toast (or its parent), or run a nested event loop in
            // which the toast fades out and is deleted.
            QPointer<ToastWidget> self(this);
            // The local copy keeps the function alive for the whole call, whatever happens to the
            // toast and its connection meanwhile.
            const std::function<void()> run = action;
            if (run)
                run();
            if (self)
                self->close();
        });
    }

    auto* shadow = new QGraphicsDropShadowEffect(this);
    shadow->setBlurRadius(32);
    shadow->setOffset(0, 8);
    shadow->setColor(QColor(0, 0, 0, 30));
    setGraphicsEffect(shadow);
}

// A QWidget subclass gets its style-sheet background and border only if it draws PE_Widget itself.
void ToastWidget::paintEvent(QPaintEvent*)
{
    QStyleOption option;
    option.initFrom(this);
    QPainter painter(this);
    style()->drawPrimitive(QStyle::PE_Widget, &option, &painter, this);
}

void ToastWidget::show(QWidget* parent, const QString& text, ToastWidget::Level level, int durationMs)
{
    if (!parent)
        return;
    present(new ToastWidget(parent, text, level, QString(), {}), parent, true, durationMs);
}

void ToastWidget::showAction(QWidget* parent, const QString& text, const QString& actionText,
                             std::function<void()> action, ToastWidget::Level level, int durationMs)
{
    if (!parent)
        return;
    auto* toast = new ToastWidget(parent, text, level, actionText, std::move(action));
    // Keeps the card from taking activation from the window the user is working in.
    toast->setAttribute(Qt::WA_ShowWithoutActivating);
    present(toast, parent, false, durationMs);
}

void ToastWidget::present(ToastWidget* toast, QWidget* parent, bool slide, int durationMs)
{
    // fadeOut() and the action button only call close(); this attribute turns that into deletion,
    // which in turn updates the stack.
    toast->setAttribute(Qt::WA_DeleteOnClose);
    toast->setProperty("durationMs", std::max(0, durationMs)); // how long it stays, for tests
    // Makes the card a window of its own while the parent still owns it. That is why relayout()
    // works in global coordinates and fadeOut() can animate windowOpacity.
    toast->setWindowFlags(Qt::ToolTip | Qt::FramelessWindowHint);
    toast->setAttribute(Qt::WA_TranslucentBackground);
    toast->adjustSize();
    // A line too long for the screen (a window is at most two thirds of its width) wraps.
    auto* text = toast->findChild<QLabel*>(QStringLiteral("toastText"));
    if (text && text->width() < text->sizeHint().width()) {
        text->setWordWrap(true);
        // The height has to be final before relayout() reads it.
        toast->adjustSize();
    }

    // Appended before the layout so that the new card is counted and gets the lowest slot, moving
    // the older ones up.
    toastStacks()[parent].append(toast);
    relayout(parent);

    if (slide) {
        // relayout() has just put the card on its slot.
        const QPoint target = toast->pos();
        const QPoint start = target - QPoint(0, kSlideDistance);
        toast->move(start);
        // Qualified because the static show() of this class hides the inherited one.
        toast->QWidget::show();
        toast->raise();

        auto* animation = new QPropertyAnimation(toast, "pos", toast);
        animation->setDuration(200);
        animation->setStartValue(start);
        animation->setEndValue(target);
        animation->setEasingCurve(QEasingCurve::OutCubic);
        // Stored only after the relayout() above, which had to move the card directly; later calls
        // find the running slide here. The animation deletes itself when it stops, and the
        // QPointer then becomes null.
        toast->slideAnimation = animation;
        animation->start(QAbstractAnimation::DeleteWhenStopped);
    } else {
        toast->QWidget::show();
        toast->raise();
    }

    // By the time this runs the toast is only a bare QObject, so its pointer is compared and never
    // dereferenced.
    QObject::connect(toast, &QObject::destroyed, parent, [parent, toast] {
        auto& stacks = toastStacks();
        auto it = stacks.find(parent);
        if (it == stacks.end())
            return;
        it->removeAll(toast);
        if (it->isEmpty()) {
            stacks.erase(it);
            return;
        }
        // Waits for the event loop, so the toast's destruction is over before the others move.
        // With parent as context the call is dropped if the parent goes first.
        QTimer::singleShot(0, parent, [parent] { relayout(parent); });
    });

    // The slide counts towards the duration: with 3000 ms the fade starts after 3000 ms and the
    // card closes about 300 ms later. A toast deleted earlier takes its timer with it.
    QTimer::singleShot(std::max(0, durationMs), toast, &ToastWidget::fadeOut);
}

// Places the parent's whole stack, centred horizontally and built upwards from the bottom edge.
// Sizes are read afresh on each call, so it can be repeated at any time.
void ToastWidget::relayout(QWidget* parent)
{
    auto& stacks = toastStacks();
    const auto it = stacks.constFind(parent);
    // A queued call can arrive after the last toast has removed the entry.
    if (it == stacks.cend())
        return;
    // Iterating over a copy keeps the loops independent of changes to the hash while cards are
    // moved and raised.
    const QList<ToastWidget*> toasts = *it;

    const QRect globalRect = parent->rect().translated(parent->mapToGlobal(QPoint(0, 0)));
    const int bottom = globalRect.bottom();

    int total = 0;
    for (const ToastWidget* toast : toasts)
        total += toast->height() + kSpacing;

    int offset = 28;
    if (QWidget* dock = findVisibleActionDock(parent)) {
        const int gap = bottom - dock->mapToGlobal(QPoint(0, 0)).y();
        // A dock whose top is 60 pixels above the bottom gives 72. One less than 16 above it
        // counts as 16, which gives the same 28 as no dock.
        offset = std::max(gap, 16) + 12;
    }

    // With bottom 799, no dock and two cards 40 high, total is 96 and y starts at 675; the cards
    // go to 675 and 723, oldest first.
    int y = bottom - offset - total;
    for (ToastWidget* toast : toasts) {
        const QPoint target(globalRect.center().x() - toast->width() / 2, y);
        QPropertyAnimation* slide = toast->slideAnimation.data();
        if (slide && slide->state() == QAbstractAnimation::Running) {
            // Moving the card alone would be undone by the next animation step, leaving it on
            // its old slot on top of a newer toast: the slide goes to the new slot instead.
            slide->setStartValue(target - QPoint(0, kSlideDistance));
            slide->setEndValue(target);
        } else {
            toast->move(target);
        }
        toast->raise();
        y += toast->height() + kSpacing;
    }
}

void ToastWidget::fadeOut()
{
    // The pointer is never reset, so a second call cannot restart the fade. The card keeps its
    // slot in the stack until it is deleted.
    if (fadeAnimation)
        return;
    fadeAnimation = new QPropertyAnimation(this, "windowOpacity", this);
    fadeAnimation->setDuration(300);
    fadeAnimation->setStartValue(1.0);
    fadeAnimation->setEndValue(0.0);
    fadeAnimation->setEasingCurve(QEasingCurve::Linear);
    connect(fadeAnimation, &QPropertyAnimation::finished, this, &QWidget::close);
    fadeAnimation->start();
}
