#include "services/update/LocalUpdate.h"

namespace LocalUpdate {

// No update can be staged yet: the helper has nothing to install and start-up has nothing to
// recover or acknowledge.

int runHelper(const QStringList& arguments)
{
    Q_UNUSED(arguments);
    return 2;
}

std::optional<int> prepareStartup(const QStringList& arguments)
{
    Q_UNUSED(arguments);
    return std::nullopt;
}

void acknowledgeStartup(const QStringList& arguments)
{
    Q_UNUSED(arguments);
}

void shutdownWindow()
{
}

} // namespace LocalUpdate
