#pragma once

#include <QString>

// The test variant of the updater's settings (linked in place of the build's own).
namespace updatetest {

// Scheme, host and port of the update service, normally the local test server.
void setServiceAddress(const QString& address);

} // namespace updatetest
