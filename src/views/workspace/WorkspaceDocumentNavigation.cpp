/*
 * Builds a column of four picture buttons and turns their clicks into calls on the window's hooks.
 * A button's position in the list is its identity: the click switch, the labels, the icons and
 * refreshZoom all index by it, so a reorder must touch them all. The constructor leaves the panel
 * hidden and without texts or icons until the refresh, apply and place methods are called.
 */
#include "views/workspace/WorkspaceDocumentNavigation.h"

#include "views/ui/ThemeManager.h"
#include "views/workspace/SmoothRoundedButton.h"
#include "views/workspace/SmoothRoundedPanel.h"
#include "views/workspace/WorkspaceGeometry.h"
#include "views/workspace/WorkspaceLook.h"

#include <QFrame>
#include <QVBoxLayout>

namespace {

// Marked for the MainWindow context, the one this class's tr() looks in; under another context the
// lookup in applyTexts would miss them.
const char* const kNavigationLabels[] = {
    QT_TRANSLATE_NOOP("MainWindow", "放大"),
    QT_TRANSLATE_NOOP("MainWindow", "缩小"),
    QT_TRANSLATE_NOOP("MainWindow", "适应画面"),
    QT_TRANSLATE_NOOP("MainWindow", "顺时针旋转90°"),
};

} // namespace

WorkspaceDocumentNavigation::WorkspaceDocumentNavigation(QWidget* window, QWidget* container, Hooks navigationHooks)
    : hooks(std::move(navigationHooks))
{
    documentNavigation = new SmoothRoundedPanel(container, 12);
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
        buttons << button;
        // The lambda keeps `this`, which is no QObject, so this object must stay at its address
        // for as long as `window` can deliver clicks.
        QObject::connect(button, &QPushButton::clicked, window, [this, action] {
            switch (action) {
            case 0:
                // The two zoom factors are reciprocals, 1.25 * 0.8 = 1, so one step in and one
                // step out restore the scale unless the hook limits it.
                hooks.zoomPreview(1.25f);
                break;
            case 1:
                hooks.zoomPreview(0.8f);
                break;
            case 2:
                hooks.fitPreview();
                break;
            default:
                hooks.rotatePreview();
                break;
            }
        });
    }
    documentNavigation->hide();
}

// Sets all four buttons, zoom out and fit included, so a narrower state from refreshZoom has to be
// applied after this call.
void WorkspaceDocumentNavigation::refreshCaptureMode(bool visible, bool enabled)
{
    documentNavigation->setVisible(visible);
    for (QPushButton* button : buttons)
        button->setEnabled(enabled);
}

void WorkspaceDocumentNavigation::refreshZoom(bool enabled)
{
    for (int index : {1, 2})
        buttons.at(index)->setEnabled(enabled);
}

void WorkspaceDocumentNavigation::applyTexts()
{
    for (int i = 0; i < buttons.size(); ++i) {
        buttons.at(i)->setToolTip(tr(kNavigationLabels[i]));
        buttons.at(i)->setAccessibleName(tr(kNavigationLabels[i]));
    }
}

void WorkspaceDocumentNavigation::applyIcons()
{
    const ThemeManager* theme = ThemeManager::instance();
    const QColor text = theme->color(QStringLiteral("text"));
    const QColor disabled = theme->color(QStringLiteral("text-disabled"));
    const char* const navigation[] = {"zoom-in", "zoom-out", "fit", "rotate"};
    for (int i = 0; i < buttons.size(); ++i)
        stateIcon(buttons.at(i), QLatin1String(navigation[i]), QSize(28, 28), text, disabled, QColor());
}

// The size is settled first because the position is computed from it.
void WorkspaceDocumentNavigation::place(const QSize& container)
{
    documentNavigation->adjustSize();
    documentNavigation->move(WorkspaceGeometry::sidePanelPosition(container, documentNavigation->size()));
    documentNavigation->raise();
}
