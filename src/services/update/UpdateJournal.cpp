/*
 * Saves the records of an install durably and closes a finished transaction. Everything written
 * goes through saveFile, which replaces the file, syncs its folder and compares what it reads
 * back. The journal marks a transaction as open, so clearJournal stores the outcome first and
 * removes the journal only then; the staging folder goes last.
 */
#include "services/update/UpdateJournal.h"

#include "services/update/UpdateLocation.h"
#include "services/update/UpdateSettings.h"
#include "utils/CheckedFileSave.h"

#include <QDebug>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QRegularExpression>

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace UpdateJournal {

namespace {

// In bytes; readJournal treats a larger file as if there were no journal.
constexpr qint64 kJournalCap = 8192;

} // namespace

bool syncFolder(const QString& folder)
{
    const int fd = ::open(QFile::encodeName(folder).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0)
        return false;
    const bool ok = ::fsync(fd) == 0;
    ::close(fd);
    return ok;
}

bool entryExists(const QString& path)
{
    struct stat info{};
    return !path.isEmpty() && ::lstat(QFile::encodeName(path).constData(), &info) == 0;
}

bool saveFile(const QString& path, const QByteArray& bytes)
{
    // Written unbuffered through a new file beside it and read back before it takes the file's
    // place: every failed write (a full disk included) is seen. Read back once more before
    // anyone acts on it.
    struct stat info{};
    if (path.isEmpty())
        return false;
    // Only a regular file or a free name may be written to. An error other than ENOENT leaves it
    // unknown what sits there, so the save is refused.
    if (::lstat(QFile::encodeName(path).constData(), &info) == 0) {
        if (!S_ISREG(info.st_mode))
            return false;
    } else if (errno != ENOENT) {
        return false;
    }
    if (!CheckedFileSave::write(path, bytes, nullptr, 0600))
        return false;
    if (!syncFolder(QFileInfo(path).absolutePath()))
        return false;
    return UpdateLocation::readSmallFile(path, bytes.size()) == bytes;
}

void setWriteFunction(WriteFunction write)
{
    CheckedFileSave::setWriteFunctionForTesting(write);
}

bool writeJournal(const QJsonObject& journal)
{
    return saveFile(UpdateLocation::journalPath(), QJsonDocument(journal).toJson(QJsonDocument::Compact));
}

QJsonObject readJournal()
{
    const QString path = UpdateLocation::journalPath();
    // The canonical path is empty for a missing file and differs when a link lies on the way, so
    // both end here.
    if (path.isEmpty() || !UpdateLocation::samePath(path, QFileInfo(path).canonicalFilePath()))
        return {};
    return QJsonDocument::fromJson(UpdateLocation::readSmallFile(path, kJournalCap)).object();
}

// The order matters. A failure or crash before the unlink leaves the journal in place, so the
// transaction can still be found.
bool clearJournal(const QString& stage, const QByteArray& result)
{
    if (!saveFile(stage + QStringLiteral("/result"), result))
        return false;
    const bool applied = result.startsWith("applied:");
    const bool rolledBack = result == "rolled-back" || result.startsWith("recovered-rollback:");
    if (applied || rolledBack) {
        // "applied:1.2.3" carries the new version after its 8-character prefix. A rollback takes
        // the old version from the journal, which therefore must still exist here.
        const QString version = applied
            ? QString::fromUtf8(result.mid(8))
            : readJournal().value(QLatin1String("old")).toObject().value(QLatin1String("version")).toString();
        if (QRegularExpression(QString::fromLatin1(UpdateSettings::versionPattern)).match(version).hasMatch()) {
            const QJsonObject notification{{QStringLiteral("version"), version},
                                           {QStringLiteral("rollback"), rolledBack}};
            // A lost notification is only logged, as it must not keep the transaction open.
            if (!saveFile(UpdateLocation::resultNotificationPath(),
                          QJsonDocument(notification).toJson(QJsonDocument::Compact)))
                qWarning() << "Local update: could not save the result notification";
        }
    }
    const QByteArray journal = QFile::encodeName(UpdateLocation::journalPath());
    if (journal.isEmpty() || ::unlink(journal.constData()) != 0)
        return false;
    syncFolder(UpdateLocation::stateDir());
    // Deletion is recursive, so the folder has to pass the staging checks first. Leftovers do not
    // change the result, because the transaction has already ended with the journal.
    if (UpdateLocation::validateStagingDir(stage))
        UpdateLocation::removeRemains(stage);
    return true;
}

} // namespace UpdateJournal
