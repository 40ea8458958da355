#pragma once

#include <QStringList>

#include <functional>
#include <optional>

// What the entry point and the application object use of the self-updater.
namespace LocalUpdate {

// Installer-helper mode ("--local-update-helper <staging folder> <parent pid>"): returns the
// process exit code.
int runHelper(const QStringList& arguments);

// Start-up recovery of an interrupted update; a value means "exit with it now".
std::optional<int> prepareStartup(const QStringList& arguments);

// Acknowledges the first start of a freshly installed version to the installer helper.
void acknowledgeStartup(const QStringList& arguments);

// Headless check, preparation and helper start. Ends the event loop with 0 (helper started),
// 21 (no newer version) or 20 (stopped by an error, logged); busy() holding stops it.
void checkAutomatically(const std::function<bool()>& busy);

// Removes the update window and controller after the event loop.
void shutdownWindow();

} // namespace LocalUpdate
