#pragma once

#include "services/update/UpdateManifest.h"
#include "services/update/UpdatePreparation.h"

#include <QFutureWatcher>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QTimer>

#include <atomic>
#include <functional>
#include <memory>

class LocalUpdatePanel;
class QPushButton;
class QWidget;

// The updater in the running application: one per process, it owns the update window, runs the
// check and the preparation on the global thread pool and walks the window and every bound
// entry button through the phases. GUI thread only; the pool tasks share only `Work`.
class LocalUpdateController : public QObject
{
public:
    enum Phase {
        Idle = 0,
        Checking = 1,
        Available = 2,
        Downloading = 3,
        Ready = 4,
        Installing = 5,
        UpToDate = 6,
        CheckFailed = 7,
        UpdateFailed = 8,
        RolledBack = 9,
        Updated = 10,
    };

    // Shared with the pool tasks, which may outlive the controller.
    struct Work {
        std::atomic<bool> cancel{false};
        std::atomic<int> progress{0};
    };

    // Creates the controller on first use (parent: the application object).
    static LocalUpdateController* instance();
    // The controller if it exists.
    static LocalUpdateController* existing();
    ~LocalUpdateController() override;

    void open(QWidget* anchorWidget, const std::function<bool()>& busyPredicate);
    void bindEntry(QPushButton* button);
    void releaseAnchor(QWidget* from, QWidget* to);
    void beginCheck();
    void action();
    void fail(int errorValue, int phaseValue);
    void refresh();
    void positionPanel();
    void setAnchor(QWidget* widget);
    void readResultNotification();
    void onCheckFinished();
    void onPrepareFinished();
    // Cancels the check and the preparation and waits until both have ended.
    void endWork();

    int phase = Idle;
    int error = 0;
    CheckResult check;
    PreparedUpdate prepared;
    std::shared_ptr<Work> work = std::make_shared<Work>();
    std::function<bool()> busy;
    QList<QPointer<QPushButton>> entries;
    QPointer<QWidget> anchor;
    LocalUpdatePanel* window = nullptr;
    QFutureWatcher<CheckResult> checkWatcher;
    QFutureWatcher<PreparedUpdate> prepareWatcher;
    QTimer progressTimer;
    QTimer resultPollTimer;
    int resultPollTicks = 0;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    LocalUpdateController();
    bool isBusy() const { return busy && busy(); }
};
