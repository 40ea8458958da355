/*
 * Drives the update window and its entry buttons as a state machine: phase and error hold the
 * state, and refresh() derives the whole display from them. beginCheck and action start work on
 * the thread pool, and the future watchers bring the results back to onCheckFinished and
 * onPrepareFinished. The pool tasks share just the Work object, with its cancel flag and progress,
 * with the controller. Before the application object goes, endWork has to raise that flag and wait
 * for both tasks.
 */
#include "services/update/LocalUpdateController.h"

#include "services/update/LocalUpdate.h"
#include "services/update/LocalUpdatePanel.h"
#include "services/update/UpdateError.h"
#include "services/update/UpdateLocation.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDebug>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QLayout>
#include <QProgressBar>
#include <QPushButton>
#include <QScreen>
#include <QWindow>
#include <QtConcurrent/QtConcurrentRun>

namespace {

// Turns null when the controller is deleted, by shutdownWindow or by the application object that
// is its parent.
QPointer<LocalUpdateController> s_controller;

// An empty hint or action hides its widget in refresh(); entry is the text of the bound buttons.
struct PhaseTexts {
    QString entry;
    QString status;
    QString hint;
    QString action;
};

// Every text of the update window and of its entry buttons shares one translation context.
class LocalUpdateWindow
{
    Q_DECLARE_TR_FUNCTIONS(LocalUpdateWindow)

public:
    static PhaseTexts textsFor(int phase, int error, int progress, const QString& version)
    {
        switch (phase) {
        case LocalUpdateController::Idle: return {tr("检查更新"), {}, {}, {}};
        case LocalUpdateController::Checking: return {tr("检查中…"), tr("正在检查更新…"), {}, {}};
        case LocalUpdateController::Available: return {tr("发现新版"), tr("有可用更新"), {}, tr("下载更新")};
        case LocalUpdateController::Downloading:
            // The second percent sign has no digit after it, so arg() leaves it alone: 42 gives
            // "42%" in the text.
            return {tr("下载中 %1%").arg(progress), tr("正在下载更新"), tr("关闭此窗口后下载仍会继续。"), {}};
        case LocalUpdateController::Ready: return {tr("待安装"), tr("更新已就绪"), {}, tr("重启并安装")};
        case LocalUpdateController::Installing: return {tr("安装中…"), tr("正在重启以安装更新…"), {}, {}};
        case LocalUpdateController::UpToDate: return {tr("已是最新版"), tr("当前已是最新版本"), {}, tr("重新检查")};
        case LocalUpdateController::CheckFailed:
            // A running capture is no failed check, so it gets texts of its own within the same
            // phase.
            if (error == int(UpdateError::WorkspaceBusy))
                return {tr("检查更新"), tr("采集正在进行"), {}, tr("重新检查")};
            return {tr("检查失败"), tr("无法检查更新"), {}, tr("重新检查")};
        case LocalUpdateController::UpdateFailed: return {tr("更新失败"), tr("下载或校验失败"), {}, tr("重试")};
        case LocalUpdateController::RolledBack:
            return {tr("已恢复旧版"), tr("已恢复到 %1").arg(version), tr("新版未能启动，已重新打开原版本。"),
                    tr("重新检查")};
        case LocalUpdateController::Updated: return {tr("更新完成"), tr("已更新到 %1").arg(version), {}, tr("重新检查")};
        default: return {};
        }
    }

    // Values 4 and 5 share one text.
    static QString errorHint(int error)
    {
        // The cases are the integer values of UpdateError that fail() receives, so a renumbered
        // enum has to be followed here.
        switch (error) {
        case 1: return tr("请将应用放在可写的 ~/Applications/ZorviRizadadore.app 文件夹中，或手动用新版本替换该文件夹。");
        case 2: return tr("无法连接更新服务，请稍后重试。");
        case 3: return tr("更新信息未通过校验，未安装任何更新。");
        case 4:
        case 5: return tr("无法写入更新文件，请检查目录权限和可用空间。");
        case 6: return tr("下载中断，当前版本未更改。请重试。");
        case 7: return tr("更新文件未通过校验，当前版本未更改。请重新下载。");
        case 8: return tr("安装程序未能启动。当前版本未更改，请重试。");
        case 9: return tr("请结束正在进行的拍照、扫描或录像，再继续更新。");
        default: return {};
        }
    }
};

// The height in Available and Ready without a hint; the other displays get at least kMinimumHeight
// and grow with their layout.
constexpr int kFixedHeight = 192;
constexpr int kMinimumHeight = 230;
constexpr int kResultPollTicks = 25;

} // namespace

LocalUpdateController* LocalUpdateController::existing()
{
    return s_controller.data();
}

LocalUpdateController* LocalUpdateController::instance()
{
    if (!s_controller)
        s_controller = new LocalUpdateController();
    return s_controller.data();
}

LocalUpdateController::LocalUpdateController()
    : QObject(QCoreApplication::instance())
{
    connect(qApp, &QCoreApplication::aboutToQuit, this, [this] { endWork(); });
    // The watchers belong to this object's thread, so their handlers run there and phase and error
    // need no lock.
    connect(&checkWatcher, &QFutureWatcherBase::finished, this, [this] { onCheckFinished(); });
    connect(&prepareWatcher, &QFutureWatcherBase::finished, this, [this] { onPrepareFinished(); });
    // While a download runs, refresh() reads the atomic progress every 100 ms; the pool thread
    // never touches a widget.
    progressTimer.setInterval(100);
    connect(&progressTimer, &QTimer::timeout, this, [this] { refresh(); });
    resultPollTimer.setInterval(200);
    // Looks for the result file 25 times at 200 ms, about five seconds, and stops early once the
    // phase leaves Idle, where a notification no longer counts.
    connect(&resultPollTimer, &QTimer::timeout, this, [this] {
        readResultNotification();
        if (++resultPollTicks >= kResultPollTicks || phase != Idle)
            resultPollTimer.stop();
    });
    resultPollTimer.start();
}

LocalUpdateController::~LocalUpdateController()
{
    // Destroyed with the application object the pool threads no longer receive timer events,
    // so a download would never see the flag: the work has ended before (at aboutToQuit).
    if (QCoreApplication::instance())
        endWork();
    else
        work->cancel = true;
    progressTimer.stop();
    resultPollTimer.stop();
    // A finished event still queued must not reach handlers of an object being destroyed.
    checkWatcher.disconnect(this);
    prepareWatcher.disconnect(this);
    if (window) {
        LocalUpdate::setNativeWindowOwner(window, nullptr);
        delete window;
        window = nullptr;
    }
    prepared.stage.reset();
}

void LocalUpdateController::bindEntry(QPushButton* button)
{
    // Read first, so that the button's first text can already tell the outcome of an update.
    readResultNotification();
    // The buttons belong to others; a deleted one turns null here and refresh() drops it.
    entries.append(QPointer<QPushButton>(button));
    // An entry's text follows the language too, also while the window was never opened.
    if (button)
        button->installEventFilter(this);
    refresh();
}

bool LocalUpdateController::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::LanguageChange && qobject_cast<QPushButton*>(watched))
        refresh();
    return QObject::eventFilter(watched, event);
}

void LocalUpdateController::open(QWidget* anchorWidget, const std::function<bool()>& busyPredicate)
{
    // Replaced at each opening; later checks and button presses ask the latest predicate.
    busy = busyPredicate;
    readResultNotification();
    if (!window) {
        window = new LocalUpdatePanel();
        connect(window->actionButton, &QPushButton::clicked, this, [this] { action(); });
        window->onLanguageChanged = [this] { refresh(); };
    }
    // An active modal dialog takes precedence as anchor, so that the update window stays above it.
    QWidget* modal = QApplication::activeModalWidget();
    setAnchor(modal ? modal : anchorWidget);
    // Only Idle starts a check, so reopening the window leaves a download or a ready update as it
    // is.
    if (phase == Idle)
        beginCheck();
    refresh();
    positionPanel();
    window->show();
    window->raise();
    window->activateWindow();
    // Set again after show(), because setAnchor returns early when the anchor has not changed.
    LocalUpdate::setNativeWindowOwner(window, anchor.data());
}

void LocalUpdateController::releaseAnchor(QWidget* from, QWidget* to)
{
    // Acts when the anchor is the given widget, or when both are null because the anchor was
    // deleted already; another anchor stays.
    if (!window || !(anchor.data() == from || (!anchor && !from)))
        return;
    setAnchor(to);
    if (window->isVisible()) {
        positionPanel();
        LocalUpdate::setNativeWindowOwner(window, anchor.data());
    }
}

void LocalUpdateController::beginCheck()
{
    if (UpdateLocation::bundlePath().isEmpty()) {
        fail(int(UpdateError::UnsupportedLocation), CheckFailed);
        return;
    }
    if (isBusy()) {
        fail(int(UpdateError::WorkspaceBusy), CheckFailed);
        return;
    }
    phase = Checking;
    error = 0;
    refresh();
    // The task holds its own reference, so the cancel flag outlives the controller if need be.
    const std::shared_ptr<Work> shared = work;
    checkWatcher.setFuture(QtConcurrent::run([shared] { return UpdateManifest::fetchManifest(&shared->cancel); }));
}

void LocalUpdateController::endWork()
{
    // A download polls the flag on its own thread's timer, so both end within a moment while
    // the application still runs; its destructor would otherwise wait for the pool for ever.
    work->cancel = true;
    checkWatcher.waitForFinished();
    prepareWatcher.waitForFinished();
}

void LocalUpdateController::onCheckFinished()
{
    // The flag is raised only when the controller's work ends, so there is no display left to
    // update.
    if (work->cancel)
        return;
    check = checkWatcher.result();
    if (check.error != UpdateError::None) {
        // A capture may have started while the check ran.
        fail(int(check.error), CheckFailed);
    } else if (isBusy()) {
        fail(int(UpdateError::WorkspaceBusy), CheckFailed);
    } else {
        phase = UpdateManifest::isNewer(check.latest) ? Available : UpToDate;
        error = 0;
        refresh();
    }
}

void LocalUpdateController::action()
{
    switch (phase) {
    case UpToDate:
    case CheckFailed:
    case RolledBack:
    case Updated:
        beginCheck();
        break;
    case Available:
    case UpdateFailed: {
        if (isBusy()) {
            // Passing the current phase keeps the same button, so the user can press it again
            // after the capture.
            fail(int(UpdateError::WorkspaceBusy), phase);
            break;
        }
        // A retry would otherwise begin with the last percentage of the failed attempt.
        work->progress = 0;
        phase = Downloading;
        error = 0;
        refresh();
        progressTimer.start();
        const std::shared_ptr<Work> shared = work;
        // A copy, so that the pool thread never reads the member.
        const CheckResult checked = check;
        prepareWatcher.setFuture(QtConcurrent::run([shared, checked] {
            return UpdatePreparation::prepareUpdate(
                checked, [shared](int value) { shared->progress = value; }, &shared->cancel);
        }));
        break;
    }
    case Ready:
        if (isBusy()) {
            fail(int(UpdateError::WorkspaceBusy), Ready);
            break;
        }
        phase = Installing;
        error = 0;
        refresh();
        // A failed launch returns to Ready, as the prepared stage is still held and can be
        // launched again.
        if (!UpdatePreparation::launchHelper(prepared.stage))
            fail(int(UpdateError::HelperStartFailed), Ready);
        break;
    // Idle, Checking, Downloading and Installing show no action button, so there is nothing to do.
    default:
        break;
    }
}

void LocalUpdateController::onPrepareFinished()
{
    // Stopped before the cancel test, so the timer ends on either path.
    progressTimer.stop();
    if (work->cancel)
        return;
    prepared = prepareWatcher.result();
    if (prepared.error != 0) {
        fail(prepared.error, UpdateFailed);
        return;
    }
    phase = Ready;
    error = 0;
    refresh();
}

// The target phase is the caller's choice and need not be a failure phase: a busy workspace in
// Ready stays Ready and only gains an error hint.
void LocalUpdateController::fail(int errorValue, int phaseValue)
{
    error = errorValue;
    phase = phaseValue;
    qWarning().noquote() << updateErrorText(errorValue);
    refresh();
}

void LocalUpdateController::refresh()
{
    const QString version = QCoreApplication::applicationVersion();
    const PhaseTexts texts = LocalUpdateWindow::textsFor(phase, error, work->progress.load(), version);
    for (auto it = entries.begin(); it != entries.end();) {
        // erase() returns the next element, so the iterator must not advance as well.
        if (!*it) {
            it = entries.erase(it);
            continue;
        }
        // refresh() runs ten times a second during a download; unchanged texts are left alone.
        if ((*it)->text() != texts.entry)
            (*it)->setText(texts.entry);
        ++it;
    }
    if (!window)
        return;
    const QSize before = window->size();
    window->setTitle(LocalUpdateWindow::tr("更新 ZorviRizadadore"));
    const bool showVersions = phase == Available || phase == Downloading || phase == Ready || phase == Installing
        || phase == UpdateFailed;
    window->versionLabel->setVisible(showVersions);
    if (showVersions)
        window->versionLabel->setText(
            LocalUpdateWindow::tr("当前版本 %1  →  可用版本 %2").arg(version, check.latest));
    window->statusLabel->setText(texts.status);
    window->statusLabel->setAccessibleDescription(updateErrorText(error));
    // An error's hint takes the place of the phase's own; a code without a text hides the label.
    const QString hint = error != 0 ? LocalUpdateWindow::errorHint(error) : texts.hint;
    window->hintLabel->setText(hint);
    window->hintLabel->setVisible(!hint.isEmpty());
    window->progressBar->setVisible(phase == Downloading);
    window->progressBar->setValue(work->progress.load());
    window->actionButton->setText(texts.action);
    window->actionButton->setVisible(!texts.action.isEmpty());
    window->installing = phase == Installing;
    if (auto* close = window->findChild<QPushButton*>(QStringLiteral("modalCloseBtn")))
        close->setEnabled(phase != Installing);
    if (!hint.isEmpty() || (phase != Available && phase != Ready)) {
        // setFixedHeight pinned both limits, and resize() could not go past them, so they are
        // lifted first.
        if (window->minimumHeight() == kFixedHeight && window->maximumHeight() == kFixedHeight) {
            window->setMinimumHeight(0);
            window->setMaximumHeight(QWIDGETSIZE_MAX);
        }
        // A layout needing 210 gives 230, one needing 260 gives 260.
        window->resize(window->width(), qMax(kMinimumHeight, window->layout()->minimumSize().height()));
    } else {
        window->setFixedHeight(kFixedHeight);
    }
    // Moves the window only when its size changed, so a window the user has dragged is not pulled
    // back at every progress tick.
    if (window->isVisible() && window->size() != before)
        positionPanel();
}

void LocalUpdateController::positionPanel()
{
    if (!anchor || !window)
        return;
    const QRect anchorFrame = anchor->frameGeometry();
    const QRect frame = window->frameGeometry();
    // For an anchor of 800 by 600 at (100, 50) the centre is (500, 350), and a frame of 400 by 230
    // goes to (300, 235).
    const QPoint centre = anchorFrame.topLeft() + QPoint(anchorFrame.width() / 2, anchorFrame.height() / 2);
    QPoint position = centre - QPoint(frame.width() / 2, frame.height() / 2);
    QScreen* screen = QGuiApplication::screenAt(centre);
    // The anchor's centre can lie outside every screen, for instance when the anchor is dragged
    // partly off.
    if (!screen)
        screen = anchor->screen();
    if (screen) {
        const QRect area = screen->availableGeometry();
        // right() is the last pixel inside, hence the + 1: an area from 0 to 1919 and a frame of
        // 400 allow x up to 1520. The outer qMax wins when the frame is larger than the area,
        // which keeps its top left corner visible.
        position.setX(qMax(area.left(), qMin(position.x(), area.right() - frame.width() + 1)));
        position.setY(qMax(area.top(), qMin(position.y(), area.bottom() - frame.height() + 1)));
    }
    window->move(position);
}

void LocalUpdateController::setAnchor(QWidget* widget)
{
    if (!window)
        return;
    // Without a native window the first call goes on even for an unchanged or null anchor, because
    // the handle is still to be created.
    if ((widget == anchor.data() || (!widget && !anchor)) && window->windowHandle())
        return;
    LocalUpdate::setNativeWindowOwner(window, nullptr);
    anchor = widget;
    // winId() forces the native window into being; windowHandle() below would be null without it.
    window->winId();
    QWindow* parent = nullptr;
    if (widget) {
        // The top-level window of the anchor; a child widget never becomes a native window.
        QWidget* top = widget->window();
        top->winId();
        parent = top->windowHandle();
    }
    window->windowHandle()->setTransientParent(parent);
}

void LocalUpdateController::readResultNotification()
{
    // Outside Idle a check or update is under way or has ended, and an old result must not replace
    // its display.
    if (phase != Idle || UpdateLocation::bundlePath().isEmpty() || !UpdateLocation::validateStateDir())
        return;
    const QString path = UpdateLocation::resultNotificationPath();
    const QJsonObject notification
        = QJsonDocument::fromJson(UpdateLocation::readSmallFile(path, 1024)).object();
    // A missing or unreadable file gives an empty object. A notification for another version is
    // left in place.
    if (notification.isEmpty()
        || notification.value(QLatin1String("version")).toString() != QCoreApplication::applicationVersion()
        || !notification.value(QLatin1String("version")).isString())
        return;
    // Removed once accepted, so the next start does not announce the same result again.
    QFile::remove(path);
    // A missing rollback value reads as false and therefore as Updated.
    phase = notification.value(QLatin1String("rollback")).toBool() ? RolledBack : Updated;
    error = 0;
    refresh();
}
