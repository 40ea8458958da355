// The update window's relation to the window it is anchored to. The window system keeps a
// transient window above its parent (set by the controller), so there is no native child-window
// relation to make here.
#include "services/update/LocalUpdate.h"

#include <QDebug>
#include <QWidget>

namespace LocalUpdate {

void setNativeWindowOwner(QWidget* child, QWidget* owner)
{
    Q_UNUSED(child);
    Q_UNUSED(owner);
}

bool isNativeWindowAbove(QWidget* child, QWidget* owner)
{
    Q_UNUSED(child);
    Q_UNUSED(owner);
    // The stacking order of other clients' windows is not known here.
    qWarning() << "Window Server order (index, level) updater" << -1 << 0 << "owner" << -1 << 0;
    return false;
}

} // namespace LocalUpdate
