/*
 * Covers the host with a dimming layer, places the guide card on it and takes over the window's
 * keys while visible. Showing installs an application-wide event filter and hiding removes it; a
 * separate filter on the host stays in place to follow its size. Resizes, new highlights and the
 * card's geometryChanged all lead to refreshLayout, which sizes the card before centring it. Guide
 * keys are turned into the card's own signals, so the receiver need not tell them from clicks.
 */
#include "views/GuideOverlay.h"

#include "views/GuideDialog.h"
#include "views/ui/ThemeManager.h"

#include <QApplication>
#include <QKeyEvent>
#include <QPainter>
#include <QPainterPath>
#include <QPushButton>

#include <algorithm>

GuideOverlay::GuideOverlay(QWidget* host)
    : QWidget(host)
    , card(new GuideDialog(this))
{
    setObjectName(QStringLiteral("onboardingOverlay"));
    setAttribute(Qt::WA_StyledBackground, false);
    setAttribute(Qt::WA_TranslucentBackground, true);
    setFocusPolicy(Qt::StrongFocus);
    // This filter stays on while the overlay is hidden, so the overlay already has the right size
    // when shown.
    if (host) {
        host->installEventFilter(this);
        setGeometry(0, 0, host->width(), host->height());
    }
    connect(card, &GuideDialog::geometryChanged, this, &GuideOverlay::refreshLayout);
    connect(ThemeManager::instance(), &ThemeManager::themeChanged, this, [this] { update(); });
    // Without an explicit hide the overlay would appear together with its host.
    hide();
}

GuideOverlay::~GuideOverlay()
{
    // Destroying a visible overlay does not reach this class's hideEvent, so the filter is taken
    // off here as well.
    qApp->removeEventFilter(this);
}

void GuideOverlay::setHighlights(const QList<QRect>& rects)
{
    highlightRects.clear();
    for (const QRect& rect : rects) {
        // QRect's right is left + width - 1, so a rectangle 1 px wide passes with right equal to
        // left, and an empty one fails.
        if (rect.right() >= rect.left() && rect.bottom() >= rect.top())
            highlightRects.append(rect);
    }
    refreshLayout();
    update();
}

void GuideOverlay::refreshLayout()
{
    // The card is resized below and its geometryChanged leads back here, so the flag stops a
    // nested pass.
    if (layingOut || width() <= 0 || height() <= 0)
        return;
    layingOut = true;

    const int w = width();
    const int h = height();
    // A shorter side of 192 or more gives 16; one of 120 gives 10.
    const int margin = std::min(16, std::min(w, h) / 12);
    const int cardWidth = std::min(520, std::max(1, w - 2 * margin));
    // The width is set first because the card measures its wrapped texts by it; the height is read
    // only after the limit has been applied.
    card->setFixedWidth(cardWidth);
    card->setAvailableHeight(std::max(1, h - 2 * margin));
    const int cardHeight = card->height();

    // Centred in the overlay inset by the margin; the top-left margin wins when it does not fit.
    int x = (w - 1) / 2 - cardWidth / 2;
    x = std::max(std::min(x, w - margin - cardWidth), margin);
    int y = (h - 1) / 2 - cardHeight / 2;
    // With h 300 and a card 268 high, centring gives 15, the lower limit is 16, and the margin
    // lifts y to 16.
    y = std::max(std::min(y, h - margin - cardHeight), margin);
    card->move(x, y);
    card->raise();

    layingOut = false;
}

bool GuideOverlay::belongsToHost(QObject* object) const
{
    auto* widget = qobject_cast<QWidget*>(object);
    return widget && widget->window() == window();
}

void GuideOverlay::moveFocus(bool forward)
{
    QList<QPushButton*> candidates;
    const QList<QPushButton*> buttons = card->findChildren<QPushButton*>();
    for (QPushButton* button : buttons) {
        // Step segments other than the current one take focus by click only, so they drop out
        // here, as do the hidden buttons of welcome mode and a disabled previous button.
        if (button->isVisible() && button->isEnabled() && (button->focusPolicy() & Qt::TabFocus))
            candidates.append(button);
    }
    // Reading order: top to bottom, then left to right on one row.
    std::stable_sort(candidates.begin(), candidates.end(), [this](QPushButton* a, QPushButton* b) {
        // The buttons sit in different parent widgets, so their positions compare only after
        // mapping to the card.
        const QPoint pa = a->mapTo(card, QPoint(0, 0));
        const QPoint pb = b->mapTo(card, QPoint(0, 0));
        return pa.y() != pb.y() ? pa.y() < pb.y() : pa.x() < pb.x();
    });

    if (candidates.isEmpty()) {
        // Keeps the focus on the overlay when no button can take it.
        setFocus(forward ? Qt::TabFocusReason : Qt::BacktabFocusReason);
        return;
    }
    const int n = int(candidates.size());
    const int current = int(candidates.indexOf(qobject_cast<QPushButton*>(QApplication::focusWidget())));
    int next = 0;
    // Focus outside the candidates gives -1 and starts at the first or last button. Going back
    // from 0 of 4 gives (0 + 4 - 1) % 4 = 3; adding n avoids a negative remainder.
    if (current < 0)
        next = forward ? 0 : n - 1;
    else
        next = forward ? (current + 1) % n : (current + n - 1) % n;
    candidates.at(next)->setFocus(forward ? Qt::TabFocusReason : Qt::BacktabFocusReason);
}

bool GuideOverlay::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == parentWidget() && event->type() == QEvent::Resize) {
        const QWidget* host = parentWidget();
        setGeometry(0, 0, host->width(), host->height());
    }

    // The application filter sees events of other windows too; this test leaves their keys alone.
    if (isVisible() && belongsToHost(watched)) {
        if (event->type() == QEvent::ShortcutOverride) {
            // No shortcut of this window fires; the key arrives as an ordinary key press.
            event->accept();
            return true;
        }
        if (event->type() == QEvent::KeyPress) {
            auto* key = static_cast<QKeyEvent*>(event);
            switch (key->key()) {
            case Qt::Key_Escape:
                emit card->exitGuide();
                return true;
            case Qt::Key_Tab:
                moveFocus(!(key->modifiers() & Qt::ShiftModifier));
                return true;
            case Qt::Key_Backtab:
                moveFocus(false);
                return true;
            // Emitted on the first step and in welcome mode as well, where the card's previous
            // button cannot be clicked, so the receiver decides what it means there.
            case Qt::Key_Left:
                emit card->previousGuide();
                return true;
            case Qt::Key_Right:
                emit card->nextGuide();
                return true;
            default: {
                // The card's own buttons still take Space and Return; the workspace gets nothing.
                auto* target = static_cast<QWidget*>(watched);
                // The cast holds because belongsToHost has established that this is a widget. True
                // swallows the key, false delivers it.
                return target != this && !isAncestorOf(target);
            }
            }
        }
    }
    return QWidget::eventFilter(watched, event);
}

void GuideOverlay::keyPressEvent(QKeyEvent* event)
{
    // An ignored key press would travel on to the host, so it ends here.
    event->accept();
}

void GuideOverlay::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);

    QPainterPath cutOut;
    for (const QRect& rect : std::as_const(highlightRects)) {
        QPainterPath rounded;
        rounded.addRoundedRect(QRectF(rect.adjusted(-6, -6, 6, 6)), 12, 12);
        // Uniting the shapes gives overlapping highlights one common outline. Each grows by 6 px
        // per side, so 100 x 40 becomes 112 x 52.
        cutOut = cutOut.united(rounded);
    }
    QPainterPath dimmed;
    dimmed.addRect(QRectF(rect()));
    dimmed = dimmed.subtracted(cutOut);

    const int alpha = ThemeManager::instance()->mode() == ThemeManager::Dark ? 166 : 125;
    painter.fillPath(dimmed, QColor(9, 13, 16, alpha));
    if (!cutOut.isEmpty())
        painter.strokePath(cutOut, QPen(ThemeManager::instance()->color(QStringLiteral("primary")), 2));
}

void GuideOverlay::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    refreshLayout();
}

void GuideOverlay::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    // Keys go to the focused widget, which may lie in the host, so a filter on the overlay alone
    // would miss them.
    qApp->installEventFilter(this);
    refreshLayout();
    raise();
    // Found by the object name set in GuideDialog's constructor; if the names differ, focus stays
    // where it was.
    if (auto* next = card->findChild<QPushButton*>(QStringLiteral("guideNextButton")))
        next->setFocus(Qt::OtherFocusReason);
}

void GuideOverlay::hideEvent(QHideEvent* event)
{
    // Gives the host its keys and shortcuts back.
    qApp->removeEventFilter(this);
    QWidget::hideEvent(event);
}
