/*
 * Hands the calls of the entry point and the application object on to the installer helper, the
 * start-up recovery and the window controller. Its one flow of its own is checkAutomatically,
 * which checks, prepares and launches in sequence on the calling thread and ends the event loop
 * with a code when it stops.
 */
#include "services/update/LocalUpdate.h"

#include "services/update/InstallerHelper.h"
#include "services/update/LocalUpdateController.h"
#include "services/update/StartupRecovery.h"
#include "services/update/UpdateLocation.h"
#include "services/update/UpdateManifest.h"
#include "services/update/UpdatePreparation.h"

#include <QCoreApplication>
#include <QDebug>

namespace LocalUpdate {

int runHelper(const QStringList& arguments)
{
    return InstallerHelper::runHelper(arguments);
}

std::optional<int> prepareStartup(const QStringList& arguments)
{
    return StartupRecovery::prepareStartup(arguments);
}

void acknowledgeStartup(const QStringList& arguments)
{
    StartupRecovery::acknowledgeStartup(arguments);
}

void checkAutomatically(const std::function<bool()>& busy, const std::atomic<bool>* cancel)
{
    // exit() has an effect only while the event loop runs, so the function must be called from
    // within it.
    const auto stop = [](UpdateError error) {
        qWarning() << "Local update:" << qPrintable(updateErrorText(int(error)));
        QCoreApplication::exit(20);
    };
    // An empty predicate counts as not busy.
    const auto isBusy = [&] { return busy && busy(); };
    if (UpdateLocation::bundlePath().isEmpty())
        return stop(UpdateError::UnsupportedLocation);
    if (isBusy())
        return stop(UpdateError::WorkspaceBusy);
    const CheckResult check = UpdateManifest::fetchManifest(cancel);
    if (check.error != UpdateError::None)
        return stop(check.error);
    if (!UpdateManifest::isNewer(check.latest)) {
        qInfo() << "Local update: no update available";
        QCoreApplication::exit(21);
        return;
    }
    if (isBusy())
        return stop(UpdateError::WorkspaceBusy);
    PreparedUpdate prepared = UpdatePreparation::prepareUpdate(check, {}, cancel);
    if (prepared.error != 0)
        return stop(UpdateError(prepared.error));
    // Asked again because a capture may have begun during the download.
    if (isBusy())
        return stop(UpdateError::WorkspaceBusy);
    if (!UpdatePreparation::launchHelper(prepared.stage))
        return stop(UpdateError::HelperStartFailed);
}

void bindEntry(QPushButton* button)
{
    LocalUpdateController::instance()->bindEntry(button);
}

void openWindow(QWidget* anchor, const std::function<bool()>& busy)
{
    LocalUpdateController::instance()->open(anchor, busy);
}

void releaseWindowAnchor(QWidget* from, QWidget* to)
{
    // existing() rather than instance(), so that releasing an anchor does not create a controller.
    if (LocalUpdateController* controller = LocalUpdateController::existing())
        controller->releaseAnchor(from, to);
}

void shutdownWindow()
{
    // Deleting null does nothing; otherwise the destructor ends running work and removes the
    // window.
    delete LocalUpdateController::existing();
}

} // namespace LocalUpdate
