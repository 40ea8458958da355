#include "views/GuideOverlay.h"

#include "views/GuideDialog.h"

#include <QKeyEvent>

GuideOverlay::GuideOverlay(QWidget* host)
    : QWidget(host)
    , card(new GuideDialog(this))
{
    setObjectName(QStringLiteral("onboardingOverlay"));
    hide();
}

GuideOverlay::~GuideOverlay() = default;

void GuideOverlay::setHighlights(const QList<QRect>& rects)
{
    highlightRects.clear();
    for (const QRect& rect : rects) {
        if (rect.right() >= rect.left() && rect.bottom() >= rect.top())
            highlightRects.append(rect);
    }
    update();
}

void GuideOverlay::refreshLayout() {}

bool GuideOverlay::belongsToHost(QObject*) const
{
    return false;
}

void GuideOverlay::moveFocus(bool) {}

bool GuideOverlay::eventFilter(QObject* watched, QEvent* event)
{
    return QWidget::eventFilter(watched, event);
}

void GuideOverlay::keyPressEvent(QKeyEvent* event)
{
    event->accept();
}

void GuideOverlay::paintEvent(QPaintEvent*) {}

void GuideOverlay::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
}

void GuideOverlay::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
}

void GuideOverlay::hideEvent(QHideEvent* event)
{
    QWidget::hideEvent(event);
}
