/*
 * Adds up the widest item text and the room the style takes around it, and raises both size hints
 * to at least that sum. Nothing is cached: the hints measure afresh on each call, while the
 * model's signals and the style and font events merely make the layout ask again.
 */
#include "views/ui/FittingComboBox.h"

#include <QAbstractItemModel>
#include <QEvent>
#include <QFontMetricsF>
#include <QStyle>
#include <QStyleOptionComboBox>

#include <algorithm>
#include <cmath>

FittingComboBox::FittingComboBox(QWidget* parent) : QComboBox(parent)
{
    // Item texts that change (a new language) ask the layout for a new size, whatever the
    // size-adjust policy.
    QAbstractItemModel* items = model();
    connect(items, &QAbstractItemModel::dataChanged, this, &QWidget::updateGeometry);
    connect(items, &QAbstractItemModel::rowsInserted, this, &QWidget::updateGeometry);
    connect(items, &QAbstractItemModel::rowsRemoved, this, &QWidget::updateGeometry);
}

int FittingComboBox::fittingWidth() const
{
    const QFontMetricsF metrics(font());
    qreal widest = 0;
    for (int i = 0; i < count(); ++i) {
        qreal needed = metrics.horizontalAdvance(itemText(i));
        if (!itemIcon(i).isNull())
            needed += iconSize().width() + 4;
        widest = std::max(widest, needed);
    }
    // What the style takes around the edit field, at a trial width, focused and not.
    QStyleOptionComboBox option;
    initStyleOption(&option);
    // Whatever the edit field lacks of this trial width is the style's share: a field of 960
    // leaves 40 to add to the text.
    constexpr int kTrialWidth = 1000;
    option.rect.setWidth(kTrialWidth);
    int field = kTrialWidth;
    for (const bool focused : {false, true}) {
        option.state.setFlag(QStyle::State_HasFocus, focused);
        field = std::min(field, style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, this).width());
    }
    // Rounding up keeps the fraction: 120.3 becomes 121, and 40 around it makes 161. Without items
    // only the style's share remains.
    return int(std::ceil(widest)) + (kTrialWidth - field);
}

QSize FittingComboBox::sizeHint() const
{
    QSize size = QComboBox::sizeHint();
    size.setWidth(std::max(size.width(), fittingWidth()));
    return size;
}

QSize FittingComboBox::minimumSizeHint() const
{
    QSize size = QComboBox::minimumSizeHint();
    size.setWidth(std::max(size.width(), fittingWidth()));
    return size;
}

void FittingComboBox::changeEvent(QEvent* event)
{
    QComboBox::changeEvent(event);
    if (event->type() == QEvent::StyleChange || event->type() == QEvent::FontChange)
        updateGeometry();
}
