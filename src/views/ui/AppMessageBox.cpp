#include "views/ui/AppMessageBox.h"

#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>

namespace {
constexpr int kWidth = 360;
constexpr int kMinimumHeight = 180;
} // namespace

AppMessageBox::AppMessageBox(QWidget* parent, const QString& title, const QString& text, bool withCancel)
    : ModalPanel(parent)
{
    setTitle(title);
    setFixedSize(kWidth, kMinimumHeight);

    auto* layout = new QVBoxLayout(contentWidget());
    layout->setContentsMargins(24, 20, 24, 12);
    auto* label = new QLabel(text, contentWidget());
    label->setWordWrap(true);
    layout->addWidget(label);
    layout->addStretch();

    addFooterStretch();
    if (withCancel)
        connect(addFooterButton(tr("取消"), false), &QPushButton::clicked, this, &ModalPanel::reject);
    connect(addFooterButton(tr("确定"), true), &QPushButton::clicked, this, &ModalPanel::accept);

    // 180 holds one line of text. A text that wraps onto more lines makes the box as tall as
    // the lines need, so nothing is cut off. The label measures with the font the style sheet
    // gives it.
    label->ensurePolished();
    const QMargins margins = layout->contentsMargins();
    const int ring = 2 * 20;
    const int labelWidth = kWidth - ring - margins.left() - margins.right();
    const int needed = label->heightForWidth(labelWidth);
    if (needed > label->fontMetrics().height()) {
        const int chrome = ring + 40 + 50 + margins.top() + margins.bottom();
        setFixedHeight(std::max(kMinimumHeight, chrome + needed));
    }
}

namespace {

// Runs a box and discards it. The box lives on the heap under a guard: when its parent goes
// away while it runs, the box goes with it and must not be destroyed a second time.
int runBox(QWidget* parent, const QString& title, const QString& text, bool withCancel)
{
    QPointer<AppMessageBox> box = new AppMessageBox(parent, title, text, withCancel);
    const int result = box->exec();
    delete box.data();
    return result;
}

} // namespace

void AppMessageBox::information(QWidget* parent, const QString& title, const QString& text)
{
    runBox(parent, title, text, false);
}

void AppMessageBox::warning(QWidget* parent, const QString& title, const QString& text)
{
    runBox(parent, title, text, false);
}

bool AppMessageBox::question(QWidget* parent, const QString& title, const QString& text)
{
    return runBox(parent, title, text, true) == 1;
}
