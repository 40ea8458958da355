/*
 * Works out the variables from the environment passed in without changing anything; apply() is the
 * step that writes to the process. A variable that is set but empty counts as unset.
 */
#include "app/StartupEnvironment.h"

namespace StartupEnvironment {

QList<Change> changesFor(const QProcessEnvironment& environment)
{
    QList<Change> changes;
#if defined(Q_OS_MACOS)
    changes.append(Change("QT_MEDIA_BACKEND", "darwin"));
#endif
    const bool platformChosen = !environment.value(QStringLiteral("QT_QPA_PLATFORM")).isEmpty();
    const bool wayland = !environment.value(QStringLiteral("WAYLAND_DISPLAY")).isEmpty();
    const bool x11 = !environment.value(QStringLiteral("DISPLAY")).isEmpty();
    // With WAYLAND_DISPLAY=wayland-0, DISPLAY=:0 and no QT_QPA_PLATFORM both entries are added;
    // without DISPLAY, neither.
    if (!platformChosen && wayland && x11) {
        changes.append(Change("QT_QPA_PLATFORM", "xcb"));
        changes.append(Change("QT_XCB_GL_INTEGRATION", "xcb_glx"));
    }
    return changes;
}

void apply()
{
    for (const Change& change : changesFor(QProcessEnvironment::systemEnvironment()))
        qputenv(change.first.constData(), change.second);
}

} // namespace StartupEnvironment
