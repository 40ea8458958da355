/*
 * Decides at start whether the application goes on, exits or gives way to the restored old
 * version. prepareStartup checks that this process runs from the installed bundle, recoverOrStart
 * takes the update lock, and recoverWithLock compares the journal with the bundles on disk. When
 * the old bundle is installed or the new one has reported healthy, only the journal is cleared;
 * otherwise a proven swap is undone and the old executable replaces this process.
 * acknowledgeStartup later writes the health report that a recovery reads. An empty optional lets
 * the start continue.
 */
#include "services/update/StartupRecovery.h"

#include "services/update/BundleValidation.h"
#include "services/update/InstallerHelper.h"
#include "services/update/ProcessIdentity.h"
#include "services/update/UpdateJournal.h"
#include "services/update/UpdateLocation.h"
#include "services/update/UpdateManifest.h"
#include "services/update/UpdateSettings.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDir>
#include <QDebug>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QMessageBox>
#include <QRegularExpression>
#include <QThread>
#include <QTimer>
#include <QVersionNumber>

#include <cerrno>
#include <csignal>
#include <unistd.h>

namespace StartupRecovery {

namespace {

constexpr int kKillWaitMs = 5000;
constexpr int kKillPollMs = 50;
constexpr int kAcknowledgeDelayMs = 500;
const char kStartupOption[] = "--local-update-startup";

QString executablePath()
{
    return UpdateLocation::bundlePath() + QLatin1String(UpdateSettings::executableSuffix);
}

// Recovery cannot go on and nothing was touched: the user is told which file stands in the way.
std::optional<int> refuse(const QString& blocking)
{
    qCritical().noquote() << "Local update recovery could not verify the transaction; retained bundles were not"
                             " overwritten. Removing" << blocking << "lets the application start";
    // A message box needs a QApplication; under a plain QCoreApplication the log line has to do.
    if (qobject_cast<QApplication*>(QCoreApplication::instance())) {
        QMessageBox::critical(nullptr, QCoreApplication::translate("StartupRecovery", "无法启动"),
                              QCoreApplication::translate("StartupRecovery",
                                                          "上次软件更新未能完成，且无法自动恢复。"
                                                          "请删除文件 %1 后再打开程序。")
                                  .arg(QDir::toNativeSeparators(blocking)));
    }
    return 8;
}

// A journal that cannot be finished is dropped when the installed bundle is whole for the
// version that is running; no helper is alive while the lock is ours.
std::optional<int> clearOrRefuse()
{
    const QString version = UpdateSettings::current().version;
    const QString journal = UpdateLocation::journalPath();
    // The order matters: the journal is deleted only after the bundle has proved whole. ENOENT
    // counts as success because the aim, no journal, is already met.
    if (BundleValidation::validateBundle(UpdateLocation::bundlePath(), version)
        && (::unlink(QFile::encodeName(journal).constData()) == 0 || errno == ENOENT)) {
        UpdateJournal::syncFolder(UpdateLocation::stateDir());
        qWarning().noquote() << "Local update: dropped an update journal that could not be finished; the installed"
                             << version << "is intact";
        return std::nullopt;
    }
    return refuse(journal);
}

// A helper still holding the lock after the time it gave itself is ended, so that this start
// can recover. False when the holder is not such a helper or did not end.
bool endOverdueHelper()
{
    const UpdateLocation::LockHolder holder = UpdateLocation::readLockHolder();
    if (holder.pid < 2 || !holder.isOverdue())
        return false;
    // The pidfd is opened before the identity is compared. It stays tied to one process, so once
    // the identity matches, the signal cannot hit a later process that took over the id.
    const int pidfd = ProcessIdentity::openPidfd(holder.pid);
    if (pidfd < 0)
        return false;
    bool gone = false;
    // ESRCH means the holder ended by itself in the meantime, which is as good as having ended it.
    if (ProcessIdentity::startIdentity(holder.pid) == holder.identity
        && (ProcessIdentity::sendSignal(pidfd, SIGKILL) || errno == ESRCH))
        gone = ProcessIdentity::waitForExit(pidfd, kKillWaitMs);
    ::close(pidfd);
    if (gone)
        qWarning() << "Local update: ended the installer helper" << holder.pid << "past its deadline";
    return gone;
}

// The journal names this very process as the gated new version.
bool journalNamesThisProcess(const QJsonObject& journal, const QString& stageArgument)
{
    const QString stage = journal.value(QLatin1String("stage")).toString();
    const QString identity = journal.value(QLatin1String("childStart")).toString();
    // A missing child reads as -1 and never equals our id; the empty checks keep a missing stage
    // or identity from matching another empty value.
    return !stage.isEmpty() && UpdateLocation::samePath(stageArgument, stage)
        && journal.value(QLatin1String("child")).toInteger(-1) == QCoreApplication::applicationPid()
        && !identity.isEmpty() && identity == ProcessIdentity::startIdentity(QCoreApplication::applicationPid());
}

// The recorded child must be gone before the old bundle goes back; a process that merely
// reuses its id is left alone.
bool ensureChildGone(const QJsonObject& journal)
{
    const qint64 child = journal.value(QLatin1String("child")).toInteger(0);
    // A missing child reads as 0, so there is nothing to end. Our own id is passed over because
    // this process must not kill itself.
    if (child <= 1 || child == QCoreApplication::applicationPid())
        return true;
    if (!ProcessIdentity::isValidPid(child))
        return true;
    const int pidfd = ProcessIdentity::openPidfd(child);
    // No such process is the wanted outcome; after another error the child may still be running,
    // so the caller must not go on.
    if (pidfd < 0)
        return errno == ESRCH;
    const QString expected = journal.value(QLatin1String("childStart")).toString();
    // Empty for another user's process (or one gone meanwhile); the identity also tells a
    // process of another boot or started before the recorded one.
    const QString current = ProcessIdentity::startIdentity(child);
    bool gone = false;
    if (current.isEmpty()) {
        gone = true;
    } else if (expected.isEmpty()) {
        // Without a recorded identity nothing proves that this process is the child, so it is not
        // signalled, only asked whether it has already ended.
        gone = ProcessIdentity::waitForExit(pidfd, 0);
    } else if (expected != current) {
        // For example "b:100" recorded and "b:250" found: the child is gone and its id belongs to
        // another process.
        gone = true;
    } else if (ProcessIdentity::sendSignal(pidfd, SIGKILL) || errno == ESRCH) {
        gone = ProcessIdentity::waitForExit(pidfd, kKillWaitMs);
    }
    ::close(pidfd);
    return gone;
}

std::optional<int> recoverWithLock(const QStringList& arguments, UpdateLocation::UpdateLock& lock)
{
    using UpdateLocation::UpdateLock;
    // The new version started during an install meets a held lock too. It is let through when its
    // arguments, id and start time fit the journal; another start exits with 0 unless the holder
    // is overdue and could be ended.
    if (lock.state == UpdateLock::Busy) {
        const QJsonObject journal = UpdateJournal::readJournal();
        const QString stage = journal.value(QLatin1String("stage")).toString();
        if (arguments.value(1) == QLatin1String(kStartupOption) && UpdateLocation::validateStagingDir(stage)
            && journalNamesThisProcess(journal, arguments.value(2)))
            return std::nullopt;
        if (!endOverdueHelper())
            return 0;
        // The first attempt left this object in the busy state, so the lock is taken afresh. Busy
        // again means that someone else was faster, and this start ends quietly.
        lock.release();
        lock = UpdateLocation::acquireUpdateLock();
        if (lock.state == UpdateLock::Busy)
            return 0;
    }
    // Neither held elsewhere nor acquired: without the lock the journal must not be acted on, so
    // the lock file is named as the obstacle.
    if (lock.state != UpdateLock::Acquired)
        return refuse(UpdateLocation::stateDir() + QStringLiteral("/.update.lock"));
    if (!UpdateJournal::entryExists(UpdateLocation::journalPath()))
        return std::nullopt;

    const QJsonObject journal = UpdateJournal::readJournal();
    const QString stage = journal.value(QLatin1String("stage")).toString();
    const QJsonObject old = journal.value(QLatin1String("old")).toObject();
    const QJsonObject target = journal.value(QLatin1String("target")).toObject();
    const QString oldVersion = old.value(QLatin1String("version")).toString();
    const QString targetVersion = target.value(QLatin1String("version")).toString();
    CheckResult check;
    // The staging folder is validated before the manifest is read from it, and that manifest must
    // confirm the journal's target version and both hashes. Versions compare number by number, so
    // 1.9.0 counts as older than 1.10.0, which a text comparison would reverse. A journal without
    // a schema reads as 0 and fails.
    if (journal.value(QLatin1String("schema")).toInt(0) != 1 || !UpdateLocation::validateStagingDir(stage)
        || old.isEmpty() || target.isEmpty()
        || !UpdateManifest::parseManifest(
            UpdateLocation::readSmallFile(stage + QStringLiteral("/manifest.json"), UpdateManifest::kManifestCap),
            check)
        || check.latest != targetVersion
        || target.value(QLatin1String("arm64")) != QJsonValue(check.targetCdhashArm64)
        || target.value(QLatin1String("x86_64")) != QJsonValue(check.targetCdhashX86_64)
        || !QRegularExpression(QString::fromLatin1(UpdateSettings::versionPattern)).match(oldVersion).hasMatch()
        || !(QVersionNumber::fromString(oldVersion) < QVersionNumber::fromString(targetVersion)))
        return clearOrRefuse();

    const QString bundle = UpdateLocation::bundlePath();
    // The installed bundle matches the old record, so the swap did not happen or was already
    // undone; only the journal is left to clear.
    if (InstallerHelper::describeBundle(bundle, oldVersion, false) == old) {
        if (UpdateJournal::clearJournal(stage, "recovered-old:" + oldVersion.toUtf8()))
            return std::nullopt;
        return clearOrRefuse();
    }
    const QString replacement = stage + QStringLiteral("/replacement/") + QLatin1String(UpdateSettings::bundleName);
    // Past this point one state is accepted: the new version installed and the old one waiting in
    // the replacement folder. Rolling back from another state could install a bundle that the
    // journal does not describe.
    if (InstallerHelper::describeBundle(bundle, targetVersion, true) != target
        || InstallerHelper::describeBundle(replacement, oldVersion, false) != old)
        return clearOrRefuse();

    // Only the exact version text counts: with target 2.1.0, a file holding "2.0.0" still leads to
    // the roll-back.
    if (UpdateLocation::readSmallFile(stage + QStringLiteral("/healthy"), 128) == targetVersion.toUtf8()) {
        if (UpdateJournal::clearJournal(stage, "applied:" + targetVersion.toUtf8()))
            return std::nullopt;
        return clearOrRefuse();
    }
    // The new version never reported healthy, so it must not stay by a dropped journal: a child
    // that cannot be ended or an old bundle that cannot go back leaves everything as it is.
    if (!ensureChildGone(journal) || !InstallerHelper::swapBundles(replacement)
        || !UpdateJournal::clearJournal(stage, "recovered-rollback:" + oldVersion.toUtf8()))
        return refuse(UpdateLocation::journalPath());

    qInfo().noquote() << "Recovered interrupted local update; starting" << oldVersion;
    // A successful execv does not return, so the release in recoverOrStart would not be reached.
    // The old version goes through this startup itself and needs the lock free.
    lock.release();
    // Kept in a named variable because argv points into its buffer. Only the program name is
    // passed on, so the arguments of this start are dropped.
    const QByteArray executable = QFile::encodeName(executablePath());
    char* const argv[] = {const_cast<char*>(executable.constData()), nullptr};
    ::execv(executable.constData(), argv);
    // Reached only when execv failed; the old bundle is back in place by then and the journal is
    // cleared.
    qCritical() << "Local update recovery: could not start the installed app" << errno;
    return 9;
}

} // namespace

std::optional<int> prepareStartup(const QStringList& arguments)
{
    if (!UpdateLocation::locateInstallation() || !UpdateLocation::validateStateDir())
        return std::nullopt;
    // A copy run from elsewhere, such as a build folder, starts normally and leaves the installed
    // application's journal alone.
    if (!UpdateLocation::samePath(QFileInfo(QCoreApplication::applicationFilePath()).canonicalFilePath(),
                                  executablePath()))
        return std::nullopt;
    return recoverOrStart(arguments);
}

std::optional<int> recoverOrStart(const QStringList& arguments)
{
    UpdateLocation::UpdateLock lock = UpdateLocation::acquireUpdateLock();
    // The lock goes in by reference because the recovery may replace it with a newly acquired one.
    const std::optional<int> result = recoverWithLock(arguments, lock);
    // Not held while the application runs, so a later install can take it.
    lock.release();
    return result;
}

void acknowledgeStartup(const QStringList& arguments)
{
    const QString stage = arguments.value(2);
    // Index 0 is the program, 1 the option and 2 the staging folder; value() gives an empty string
    // for a missing argument, so a normal start returns here.
    if (arguments.value(1) != QLatin1String(kStartupOption) || !UpdateLocation::validateStagingDir(stage))
        return;
    if (!journalNamesThisProcess(UpdateJournal::readJournal(), stage))
        return;
    // The timer fires only from a running event loop, so a version that crashes or hangs before
    // that leaves no health file. The folder is captured by value because this function has
    // returned by then, and with qApp as context the call is dropped once the application object
    // is gone.
    QTimer::singleShot(kAcknowledgeDelayMs, qApp, [stage] {
        UpdateJournal::saveFile(stage + QStringLiteral("/healthy"),
                                QCoreApplication::applicationVersion().toUtf8());
    });
}

} // namespace StartupRecovery
