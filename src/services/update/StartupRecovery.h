#pragma once

#include <QJsonObject>
#include <QStringList>

#include <optional>

// What every start does about an install in progress or cut off: the gated new version passes,
// another start during an install ends quietly, and a journal left behind is finished from the
// state found on disk. A freshly installed version reports itself healthy once it is up.
namespace StartupRecovery {

// A value means "exit with it now": 0 an install is running, 8 the transaction cannot be
// proven (nothing is touched), 9 the old version could not be started after a roll-back.
std::optional<int> prepareStartup(const QStringList& arguments);
// Its part after the location checks: takes the lock and finishes what the journal records.
std::optional<int> recoverOrStart(const QStringList& arguments);

// Writes the health file 500 ms after the main window is up, when this process is the gated
// new version the journal names.
void acknowledgeStartup(const QStringList& arguments);

} // namespace StartupRecovery
