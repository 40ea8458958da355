#include "views/GuideDialog.h"

#include "views/ui/PanelCloseButton.h"

#include <QPushButton>

// Small painted push button of the card: 0 next, 1 previous, 2 skip, 3 step segment.
class GuideButton : public QPushButton
{
public:
    GuideButton(int kind, QWidget* parent)
        : QPushButton(parent)
        , kind(kind)
    {
    }

    const int kind;
};

GuideDialog::GuideDialog(QWidget* parent)
    : QWidget(parent)
{
}

GuideDialog::~GuideDialog() = default;

void GuideDialog::setWelcome(const QString&, const QString&, const QString&) {}

void GuideDialog::setStep(int, int, const QString&, const QString&, const QString&) {}

void GuideDialog::setStepTitles(const QList<QString>&) {}

void GuideDialog::setAvailableHeight(int) {}

bool GuideDialog::event(QEvent* event)
{
    return QWidget::event(event);
}

void GuideDialog::paintEvent(QPaintEvent*) {}

void GuideDialog::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
}

void GuideDialog::changeEvent(QEvent* event)
{
    QWidget::changeEvent(event);
}

void GuideDialog::updateMetrics() {}
void GuideDialog::updateTheme() {}
void GuideDialog::updateLabels() {}
void GuideDialog::updateCardHeight() {}
void GuideDialog::rebuildSteps() {}
void GuideDialog::showContentTop() {}
