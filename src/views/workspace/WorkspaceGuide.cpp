/*
 * Runs the onboarding guide as a small state machine over `guideStep`, where -1 means not running,
 * and `guideInvitationShown`, where 1 means the invitation is on offer. A timer, application state
 * changes and signals from the whiteboard model and the permission service lead to
 * updateGuideAvailability, which decides what may show. startGuide, the card's buttons and
 * hideGuide move the step; showGuide fills the card for it and positionGuide places card and
 * highlights. The annotation panel's state is saved at the start and put back at the end.
 */
#include "views/workspace/WorkspaceGuide.h"

#include "services/ConfigService.h"
#include "services/SettingsKeys.h"
#include "services/SystemPermissionService.h"
#include "viewmodels/modules/WhiteboardViewModel.h"
#include "views/GuideDialog.h"
#include "views/GuideOverlay.h"
#include "views/OnboardingContent.h"
#include "views/ui/ToastWidget.h"

#include <QApplication>
#include <QHash>
#include <QLayout>
#include <QScrollArea>
#include <QTimer>

namespace {

constexpr int kGuideTickMs = 750;
constexpr int kGuideRefusalMs = 3500;
// guideRunning spells out the last index as 9, so the two must change together, along with the
// list from OnboardingContent.
constexpr int kGuideSteps = 10;

} // namespace

WorkspaceGuide::WorkspaceGuide(QWidget* window, QWidget* previewContainer, const WorkspaceServices& guideServices,
                               Hooks guideHooks)
    : QObject(window)
    , window(window)
    , previewContainer(previewContainer)
    , services(guideServices)
    , hooks(std::move(guideHooks))
{
    ConfigService* config = services.config;
    // Without a config service the guide counts as not yet handled, so the invitation is offered.
    guideHandled = config && SettingsKeys::kOnboardingHandled.read(*config);
    guideStep = -1;

    guideOverlay = new GuideOverlay(window);
    guideOverlay->hide();
    guideInvitation = new GuideDialog(previewContainer);
    guideInvitation->setObjectName(QStringLiteral("onboardingInvitation"));
    guideInvitation->hide();

    GuideDialog* card = guideOverlay->guideDialog();
    connect(card, &GuideDialog::nextGuide, this, [this] {
        if (guideStep >= 0 && guideStep < kGuideSteps - 1) {
            ++guideStep;
            showGuide();
        } else if (guideStep == kGuideSteps - 1) {
            // The step is already -1 when hideGuide runs, so there the still visible overlay is
            // what tells it to restore the panel.
            guideHandled = true;
            guideStep = -1;
            hideGuide();
        } else {
            hideGuide();
        }
    });
    connect(card, &GuideDialog::previousGuide, this, [this] {
        // On the first step this changes nothing and the same step is shown again.
        if (guideStep >= 1 && guideStep <= kGuideSteps - 1)
            --guideStep;
        showGuide();
    });
    connect(card, &GuideDialog::stepRequested, this, [this](int index) {
        if (index >= 0 && index < kGuideSteps && guideRunning())
            guideStep = index;
        showGuide();
    });
    connect(card, &GuideDialog::exitGuide, this, &WorkspaceGuide::hideGuide);

    connect(guideInvitation, &GuideDialog::exitGuide, this, &WorkspaceGuide::hideGuide);
    connect(guideInvitation, &GuideDialog::nextGuide, this, &WorkspaceGuide::startGuide);
    connect(guideInvitation, &GuideDialog::geometryChanged, this, &WorkspaceGuide::positionGuide);

    guideTimer = new QTimer(this);
    guideTimer->setInterval(kGuideTickMs);
    connect(guideTimer, &QTimer::timeout, this, &WorkspaceGuide::updateGuideAvailability);
    // A handled guide with nothing on offer leaves the timer stopped; otherwise coming back to the
    // application checks at once instead of waiting for a tick.
    connect(qApp, &QGuiApplication::applicationStateChanged, this, [this] {
        if (guideHandled && !guideRunning() && !guideInvitationShown)
            return;
        guideTimer->start();
        updateGuideAvailability();
    });
    if (!guideHandled)
        guideTimer->start();

    // The hook is called during construction, so it must work by then. The signals are tied to the
    // model it returns now, while the handler asks for the model again each time.
    if (WhiteboardViewModel* viewModel = hooks.whiteboardViewModel()) {
        const auto workflowChanged = [this] {
            const WhiteboardViewModel* model = hooks.whiteboardViewModel();
            if (guideRunning() && model && model->blocksGuide())
                hideGuide();
            updateGuideAvailability();
        };
        connect(viewModel, &WhiteboardViewModel::recordingStateChanged, this, workflowChanged);
        connect(viewModel, &WhiteboardViewModel::microphoneRequestingChanged, this, workflowChanged);
        connect(viewModel, &WhiteboardViewModel::documentStateChanged, this, workflowChanged);
    }
    if (services.permissions) {
        connect(services.permissions, &SystemPermissionService::permissionsChanged, this, [this] {
            hooks.permissionsChanged();
            updateGuideAvailability();
        });
    }
}

bool WorkspaceGuide::guideRunning() const
{
    // The cast turns -1 into a huge unsigned value, so one comparison rejects both negative steps
    // and those past 9.
    return unsigned(guideStep) <= 9u;
}

bool WorkspaceGuide::guideInvitationVisible() const
{
    return guideInvitation && guideInvitation->isVisible();
}

void WorkspaceGuide::startGuide()
{
    if (!guideOverlay)
        return;
    // The start runs once the click that asked for it has finished.
    QTimer::singleShot(0, this, [this] {
        if (!guideOverlay)
            return;
        // Must come before the check below, which counts an open popup of the window as a reason
        // to refuse.
        hooks.hidePopups();
        if (guideOperationBlocked()) {
            ToastWidget::show(window, tr("请在录像或权限处理结束后再查看新手引导"), ToastWidget::Info, kGuideRefusalMs);
            return;
        }
        // hideGuide stops the timer, so a guide started again later needs it running to keep its
        // highlights in place.
        guideTimer->start();
        // Saved only when no guide is running: on a restart the panel may have been expanded by a
        // step, and that would replace the user's own state.
        if (!guideRunning())
            guidePanelCollapsedBefore = hooks.panelCollapsed();
        guideInvitationShown = 0;
        guideInvitation->hide();
        guideHandled = true;
        guideStep = 0;
        // Stored at the start, so a guide abandoned midway is not offered again.
        persistGuideHandled();
        showGuide();
    });
}

void WorkspaceGuide::persistGuideHandled()
{
    if (!services.config)
        return;
    services.config->setValue(SettingsKeys::kOnboardingHandled.key(), guideHandled);
    services.config->save();
}

void WorkspaceGuide::hideGuide()
{
    if (!guideOverlay || !guideInvitation)
        return;
    // Read before the step is reset. Closing just the invitation gives false, which leaves the
    // panel alone and avoids applying a saved value that was never taken.
    const bool restore = guideRunning() || !guideOverlay->isHidden();
    guideHandled = true;
    guideStep = -1;
    persistGuideHandled();
    guideInvitationShown = 0;
    guideOverlay->hide();
    guideInvitation->hide();
    // With the guide handled there is nothing left to offer; startGuide starts the timer again.
    guideTimer->stop();
    if (restore)
        hooks.setPanelCollapsed(guidePanelCollapsedBefore);
}

void WorkspaceGuide::showGuide()
{
    if (!guideOverlay || !guideRunning())
        return;
    const QList<OnboardingStep> steps = OnboardingContent::steps();
    if (guideStep >= steps.size())
        return;
    const OnboardingStep& step = steps.at(guideStep);
    // The drawing and view steps need the full rail; the others keep what the user had.
    const bool needsRail = step.index >= 1 && step.index <= 4;
    // Done before positionGuide, because expanding or collapsing the panel changes where the
    // targets lie and whether they are visible.
    hooks.setPanelCollapsed(needsRail ? false : guidePanelCollapsedBefore);

    QList<QString> titles;
    for (const OnboardingStep& each : steps)
        titles << each.title;
    GuideDialog* card = guideOverlay->guideDialog();
    card->setStepTitles(titles);
    card->setStep(guideStep, kGuideSteps, step.title, step.summary, step.iconPath);
    guideOverlay->show();
    positionGuide();
}

void WorkspaceGuide::positionGuide()
{
    if (!previewContainer)
        return;
    // isHidden() tests the card's own hide flag, so the card is laid out even while a parent is
    // not on screen.
    if (guideInvitation && !guideInvitation->isHidden()) {
        const int width = previewContainer->width();
        const int height = previewContainer->height();
        // A container 600 high allows 450; one 200 high would leave 50 and gets the minimum of
        // 120.
        guideInvitation->setAvailableHeight(qMax(120, height - 150));
        guideInvitation->adjustSize();
        guideInvitation->move(qMax(16, (width - guideInvitation->width()) / 2), 20);
        guideInvitation->raise();
    }
    if (!guideOverlay || !guideRunning())
        return;
    guideOverlay->setGeometry(0, 0, window->width(), window->height());

    const QList<OnboardingStep> steps = OnboardingContent::steps();
    const int index = guideStep < steps.size() ? steps.at(guideStep).index : -1;
    const QList<QWidget*> targets = hooks.targets(index);

    const auto rectOf = [this](QWidget* widget) {
        return QRect(widget->mapTo(window, QPoint(0, 0)), widget->size());
    };
    QList<QWidget*> shown;
    for (QWidget* widget : std::as_const(targets))
        if (widget && widget->isVisibleTo(window))
            shown << widget;
    // Scrolling moves the widgets, so it has to happen before their rectangles are measured.
    revealTargets(shown);
    QList<QRect> rects;
    for (QWidget* widget : std::as_const(shown)) {
        // Within a scrolling panel only the part in its viewport is ringed.
        QRect rect = rectOf(widget);
        if (const QScrollArea* area = scrollAreaOf(widget))
            rect &= QRect(area->viewport()->mapTo(window, QPoint(0, 0)), area->viewport()->size());
        if (!rect.isEmpty())
            rects << rect;
    }
    // Also reached when targets exist but lie wholly outside their viewport, since their clipped
    // rectangles are empty and were dropped.
    if (rects.isEmpty())
        if (QWidget* fallback = hooks.fallbackTarget())
            rects << rectOf(fallback);
    guideOverlay->setHighlights(rects);
    if (!guideOverlay->isHidden())
        guideOverlay->raise();
}

// Returns the nearest such area and looks no further than the widget's own window. The content
// test leaves out an area's scroll bars and the content widget itself, as isAncestorOf() does not
// count a widget as its own ancestor.
QScrollArea* WorkspaceGuide::scrollAreaOf(QWidget* widget)
{
    for (QWidget* up = widget->parentWidget(); up && !up->isWindow(); up = up->parentWidget())
        if (auto* area = qobject_cast<QScrollArea*>(up); area && area->widget() && area->widget()->isAncestorOf(widget))
            return area;
    return nullptr;
}

void WorkspaceGuide::revealTargets(const QList<QWidget*>& targets)
{
    // The ring is drawn around the target; it stays inside the viewport too.
    constexpr int kRingMargin = 8;
    QHash<QScrollArea*, QList<QWidget*>> byArea;
    for (QWidget* target : targets)
        if (QScrollArea* area = scrollAreaOf(target))
            byArea[area] << target;
    for (auto it = byArea.cbegin(); it != byArea.cend(); ++it) {
        QScrollArea* area = it.key();
        // A panel just expanded may still have a layout pass pending; activating it now makes the
        // target positions below current.
        if (QLayout* layout = area->widget()->layout())
            layout->activate();
        QRect together;
        for (QWidget* target : it.value())
            together |= QRect(target->mapTo(area->widget(), QPoint(0, 0)), target->size());
        // Two targets spanning y 100 to 190 are 90 high together and 106 with the ring margins.
        together.adjust(-kRingMargin, -kRingMargin, kRingMargin, kRingMargin);
        // All of the step's targets when they fit the viewport, else the first of them.
        if (together.height() > area->viewport()->height())
            together = QRect(it.value().first()->mapTo(area->widget(), QPoint(0, 0)), it.value().first()->size())
                           .adjusted(-kRingMargin, -kRingMargin, kRingMargin, kRingMargin);
        // ensureVisible takes a point and the margins to keep around it, so the centre with half
        // the size on each side asks for the whole rectangle.
        area->ensureVisible(together.center().x(), together.center().y(), together.width() / 2, together.height() / 2);
    }
}

// Shared by starting the guide, placing its highlights and offering the invitation, so a new
// condition here affects all three.
bool WorkspaceGuide::guideOperationBlocked() const
{
    if (QApplication::activeModalWidget() || QApplication::activePopupWidget())
        return true;
    if (hooks.popupOpen())
        return true;
    if (const WhiteboardViewModel* viewModel = hooks.whiteboardViewModel()) {
        if (viewModel->blocksGuide())
            return true;
    }
    if (services.permissions) {
        const QList<SystemPermissionInfo> permissions = services.permissions->permissions();
        for (const SystemPermissionInfo& info : permissions)
            if (info.pending)
                return true;
    }
    return false;
}

void WorkspaceGuide::updateGuideAvailability()
{
    if (!guideOverlay || !guideInvitation)
        return;
    // The window must be the active one in an active application, so the invitation does not
    // appear while the user works elsewhere.
    const bool eligible = window->isVisible() && !window->isMinimized() && window->isActiveWindow()
        && QGuiApplication::applicationState() == Qt::ApplicationActive;
    bool blocked = guideOperationBlocked();
    // A running guide stays shown while blocked and only its placement pauses. Otherwise each tick
    // places it again, so the highlights follow layout changes.
    if (guideRunning()) {
        guideOverlay->show();
        if (eligible && !blocked)
            positionGuide();
        return;
    }
    // Visible toasts hold back the invitation but not a running guide, which has already returned
    // above.
    if (!blocked) {
        for (ToastWidget* toast : window->findChildren<ToastWidget*>()) {
            if (toast->isVisible()) {
                blocked = true;
                break;
            }
        }
    }
    if (!blocked && QGuiApplication::mouseButtons() != Qt::NoButton)
        blocked = true;

    // The offer is made once: the flag stays at 1 while the card is hidden below, so the card
    // comes back when the conditions clear, until startGuide or hideGuide resets it.
    if (guideInvitationShown == 0 && !guideHandled && eligible && !blocked) {
        guideInvitationShown = 1;
        refreshGuidePrompt();
    }
    if (eligible && !blocked) {
        guideInvitation->setVisible(guideInvitationShown == 1);
        // Placed after being made visible, because positionGuide skips a hidden invitation.
        if (guideInvitationShown == 1)
            positionGuide();
    } else {
        guideInvitation->hide();
    }
}

// Sets the texts through tr() at call time, so calling it again after a language change renews
// them. With no invitation on offer it leaves the texts alone.
void WorkspaceGuide::refreshGuidePrompt()
{
    if (!guideInvitation)
        return;
    if (guideInvitationShown == 1)
        guideInvitation->setWelcome(tr("认识你的工作台"),
                                    tr("每次只看一个小技巧，无需连接设备。随时可以跳过，也能从标题栏重新打开。"), QString());
    positionGuide();
}
