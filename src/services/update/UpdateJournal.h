#pragma once

#include <QByteArray>
#include <QJsonObject>
#include <QString>

#include <sys/types.h>

// The files that make an install recoverable: the journal in the state folder, the result file
// in the staging folder and the result notification for the update window. Every write goes
// through a save-and-rename file and is made durable with its folder.
namespace UpdateJournal {

// Writes the whole file and syncs it and its folder. A symbolic link (or anything but a regular
// file) at the path fails the write and leaves it as it is.
// True only when the file reads back as written.
bool saveFile(const QString& path, const QByteArray& bytes);
// For tests: the write(2) that saveFile uses (null puts the real one back).
using WriteFunction = ssize_t (*)(int, const void*, size_t);
void setWriteFunction(WriteFunction write);
// True when anything, a dangling link included, sits at the path.
bool entryExists(const QString& path);
// fsync of a folder, so that the entries renamed or written into it survive a power loss.
bool syncFolder(const QString& folder);

bool writeJournal(const QJsonObject& journal);
// Empty for a missing, linked, oversized or malformed journal.
QJsonObject readJournal();
// Ends a transaction: result file, notification for applied and rolled-back results, then the
// journal and the staging folder go. False (and the transaction stays open) when the result
// file or the journal removal fails.
bool clearJournal(const QString& stage, const QByteArray& result);

} // namespace UpdateJournal
