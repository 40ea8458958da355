#pragma once

#include <QStringList>

class QPushButton;
class QWidget;

#include <atomic>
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
// 21 (no newer version) or 20 (stopped by an error, logged); busy() holding stops it, and so
// does the cancel flag (checked within about 100 ms while it downloads).
void checkAutomatically(const std::function<bool()>& busy, const std::atomic<bool>* cancel = nullptr);

// The update window, anchored to the given widget (or the active modal dialog); busy() tells
// whether a capture or recording runs, which holds checks, downloads and the installation.
void openWindow(QWidget* anchor, const std::function<bool()>& busy);
// The button's text follows the update's state from now on.
void bindEntry(QPushButton* button);
// Moves the window's anchor from one widget to another (when a dialog it was anchored to goes).
void releaseWindowAnchor(QWidget* from, QWidget* to);
// Removes the update window and controller after the event loop.
void shutdownWindow();

// Keeps the child window above its owner (no owner: detaches it).
void setNativeWindowOwner(QWidget* child, QWidget* owner);
// For diagnosis: whether the child window is stacked above its owner.
bool isNativeWindowAbove(QWidget* child, QWidget* owner);

} // namespace LocalUpdate
