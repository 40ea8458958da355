/*
 * Swaps Xlib's I/O error handler for one that logs and leaves through _exit(), which skips atexit
 * handlers and static destructors.
 */
#include "app/DisplayLoss.h"

#include <QDebug>

#include <X11/Xlib.h>
#include <unistd.h>

namespace DisplayLoss {

namespace {
int endAtOnce(Display*)
{
    qWarning("The connection to the X server broke; ending the process");
    _exit(1);
}
} // namespace

void install()
{
    XSetIOErrorHandler(&endAtOnce);
}

} // namespace DisplayLoss
