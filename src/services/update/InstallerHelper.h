#pragma once

#include "services/update/UpdateLocation.h"

#include <QJsonObject>
#include <QString>
#include <QStringList>

// The second run of the application's own executable that installs a prepared update while the
// application is gone: it proves the staged archive again, unpacks and validates the new
// bundle, journals, swaps the bundles atomically, lets the new version through a start gate and
// waits for its health file, putting the old bundle back when it does not come.
namespace InstallerHelper {

// Arguments: program, "--local-update-helper", staging folder, parent's process id. Exit codes:
// 0 installed, 2 refused arguments or location, 3 archive or bundle refused, 4 parent still
// running, 5 nothing installed, 6 rolled back (or the roll-back failed), 7 lock busy or a
// journal exists.
int runHelper(const QStringList& arguments);

// {version, arm64, x86_64} of a bundle for that version; empty when it does not hold. With
// checkFiles the files must match the seal (a bundle about to be installed); without, the seal's
// signature, team and identifier and Info.plist name the bundle (the installed one, which the
// user may have changed).
QJsonObject describeBundle(const QString& bundlePath, const QString& version, bool checkFiles);

// Exchanges the installed bundle and the given one in one rename and syncs both folders. Swaps
// back when called again.
bool swapBundles(const QString& replacementBundle);

// Starts the installed executable behind a shell that waits for "start" on its standard input;
// records the child and its start identity in the journal before opening the gate. The child's
// id, or 0 when the gate was not opened.
qint64 startGatedChild(QJsonObject& journal);

// Lets go of the lock and starts the installed application again, without waiting for it.
void releaseLockAndRelaunch(UpdateLocation::UpdateLock& lock);

} // namespace InstallerHelper
