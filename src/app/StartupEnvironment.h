#pragma once

#include <QByteArray>
#include <QList>
#include <QPair>
#include <QProcessEnvironment>

// The environment variables the entry point sets before the application object exists.
namespace StartupEnvironment {

using Change = QPair<QByteArray, QByteArray>;

// What to set for the given environment, in order: on a Wayland session that also offers an
// X display (DISPLAY), and when no platform plugin was chosen, Qt runs on xcb with GLX, where
// the preview's OpenGL path is known to work. A Wayland-only session is left alone.
QList<Change> changesFor(const QProcessEnvironment& environment);

// Applies changesFor(the process environment) with qputenv.
void apply();

} // namespace StartupEnvironment
