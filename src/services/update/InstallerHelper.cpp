/*
 * Installs a staged update from a separate process while the application is closed. runHelper
 * takes the update lock, waits for the parent to end, checks the staged archive against its
 * manifest, unpacks it and exchanges the result with the installed bundle. The journal is written
 * before that exchange and cleared once the outcome is settled, so a journal found later marks an
 * unfinished swap. startGatedChild then starts the new version behind a gate, and runHelper polls
 * for its health file and exchanges the bundles back when the file does not come. The steps must
 * keep this order, as each relies on the one before it.
 */
#include "services/update/InstallerHelper.h"

#include "services/update/BundleValidation.h"
#include "services/update/ProcessIdentity.h"
#include "services/update/UpdateJournal.h"
#include "services/update/UpdateManifest.h"
#include "services/update/UpdatePreparation.h"
#include "services/update/UpdateSettings.h"

#include <QCoreApplication>
#include <QDebug>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QProcess>
#include <QRegularExpression>
#include <QThread>

#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

extern char** environ;

namespace InstallerHelper {

namespace {

constexpr int kParentWaitMs = 15000;
// Time for the new version to write its health file; after it the child is killed and the old
// bundle returns.
constexpr int kHealthWaitMs = 60000;
constexpr int kRoundMs = 100;
// The three long waits add up to 15 + 600 + 60 = 675 seconds, which leaves 1125 of the 1800-second
// deadline for hashing, inflating and the rest.
constexpr int kTarLimitMs = 600000;
// The whole run: the parent's end, unpacking, validation and the health wait fit well inside.
constexpr int kHelperDeadlineSeconds = 1800;

// The shell reads one line; only "start" lets it become the application.
const char kGateScript[] = "IFS= read -r gate && [ \"$gate\" = start ] && exec \"$@\"";

// Names a place, not a version: after the exchange the same call yields the new version's
// executable, and after a roll-back the old one's.
QString executablePath()
{
    return UpdateLocation::bundlePath() + QLatin1String(UpdateSettings::executableSuffix);
}

// hasMatch() accepts a match anywhere in the text, so whether the whole text must fit depends on
// the anchors in versionPattern.
bool isVersion(const QString& text)
{
    return QRegularExpression(QString::fromLatin1(UpdateSettings::versionPattern)).match(text).hasMatch();
}

// Closes the lock whatever way the helper returns.
struct LockGuard {
    UpdateLocation::UpdateLock lock;
    // The relaunch paths have released the lock already when this runs, so release() has to bear a
    // second call.
    ~LockGuard() { lock.release(); }
};

void waitForChild(pid_t pid)
{
    int status = 0;
    // A signal only restarts the wait; another error, such as ECHILD for a child already reaped,
    // ends the loop instead of hanging.
    while (::waitpid(pid, &status, 0) < 0 && errno == EINTR) {
    }
}

// GNU tar with nothing from the environment but the search path and the C locale, so no
// TAR_OPTIONS can change what it does.
bool extract(const QString& archive, const QString& folder)
{
    QProcess tar;
    QProcessEnvironment environment;
    environment.insert(QStringLiteral("PATH"), QStringLiteral("/usr/bin:/bin"));
    environment.insert(QStringLiteral("LC_ALL"), QStringLiteral("C"));
    tar.setProcessEnvironment(environment);
    // tar's messages go straight to the helper's own output, so there is no pipe that could fill
    // up and stall it.
    tar.setProcessChannelMode(QProcess::ForwardedChannels);
    // The files belong to the running user and their modes pass through the umask set in
    // runHelper: 0775 in the archive becomes 0755 on disk.
    tar.start(QStringLiteral("/usr/bin/tar"), {QStringLiteral("-xf"), archive, QStringLiteral("-C"), folder,
                                               QStringLiteral("--no-same-owner"),
                                               QStringLiteral("--no-same-permissions")});
    if (!tar.waitForStarted(30000))
        return false;
    if (!tar.waitForFinished(kTarLimitMs)) {
        // The killed tar is waited for, so that it no longer writes into the folder when the
        // caller removes it.
        tar.kill();
        tar.waitForFinished(30000);
        return false;
    }
    return tar.exitStatus() == QProcess::NormalExit && tar.exitCode() == 0;
}

// Waits for the process to end; ids that cannot exist count as gone.
bool waitForParent(qint64 pid)
{
    // A pidfd stays tied to one process, so an id reused after the parent's end cannot prolong the
    // wait.
    const int pidfd = ProcessIdentity::openPidfd(pid);
    // Relies on openPidfd leaving errno as the failed call set it. A failure other than ESRCH on a
    // valid id counts as still running, and the helper then gives up.
    if (pidfd < 0)
        return errno == ESRCH || !ProcessIdentity::isValidPid(pid);
    const bool gone = ProcessIdentity::waitForExit(pidfd, kParentWaitMs);
    ::close(pidfd);
    return gone;
}

// The six bytes are the word and its newline, without the terminating zero. MSG_NOSIGNAL turns a
// shell that has already ended into an error return; a SIGPIPE would end the helper between the
// swap and the roll-back.
bool sendStart(int fd)
{
    const char line[] = "start\n";
    ssize_t sent = -1;
    do {
        sent = ::send(fd, line, 6, MSG_NOSIGNAL);
    } while (sent < 0 && errno == EINTR);
    return sent == 6;
}

bool hasCloexec(int fd)
{
    const int flags = ::fcntl(fd, F_GETFD);
    // A failed fcntl returns -1, which has every bit set, so the sign is tested before the flag.
    return flags >= 0 && (flags & FD_CLOEXEC);
}

// SIGALRM, which ends the process, once the boot clock reaches the deadline (suspend counts).
bool armDeadline(qint64 deadline)
{
    struct sigevent event{};
    event.sigev_notify = SIGEV_SIGNAL;
    event.sigev_signo = SIGALRM;
    timer_t timer{};
    if (::timer_create(CLOCK_BOOTTIME, &event, &timer) != 0)
        return false;
    struct itimerspec when{};
    // An absolute time on the boot clock: with the clock at 5000 s, the deadline is 6800. The
    // interval stays zero, so the timer fires once, and child processes do not inherit it.
    when.it_value.tv_sec = time_t(deadline);
    return ::timer_settime(timer, TIMER_ABSTIME, &when, nullptr) == 0;
}

// A rename changes the entries of the folder that holds the bundle, so that folder is synced and
// not the bundle itself.
bool syncFolderOf(const QByteArray& path)
{
    return UpdateJournal::syncFolder(QFileInfo(QFile::decodeName(path)).absolutePath());
}

} // namespace

QJsonObject describeBundle(const QString& bundlePath, const QString& version, bool checkFiles)
{
    if (!isVersion(version))
        return {};
    const bool valid = checkFiles ? BundleValidation::validateBundle(bundlePath, version)
                                  : BundleValidation::validateIdentity(bundlePath, version);
    if (!valid)
        return {};
    const QString arm64 = BundleValidation::cdhashOf(QStringLiteral("arm64"), bundlePath);
    const QString x86_64 = BundleValidation::cdhashOf(QStringLiteral("x86_64"), bundlePath);
    // Both digests or nothing: callers test the result with isEmpty(), so a half-filled object
    // must not leave here.
    if (arm64.isEmpty() || x86_64.isEmpty())
        return {};
    return QJsonObject{{QStringLiteral("version"), version},
                       {QStringLiteral("arm64"), arm64},
                       {QStringLiteral("x86_64"), x86_64}};
}

bool swapBundles(const QString& replacementBundle)
{
    const QByteArray installed = QFile::encodeName(UpdateLocation::bundlePath());
    const QByteArray replacement = QFile::encodeName(replacementBundle);
    // RENAME_EXCHANGE needs both paths to exist on one file system. It swaps them in one step, so
    // the installed path is never missing, and a failure leaves both as they were.
    if (installed.isEmpty() || replacement.isEmpty()
        || ::renameat2(AT_FDCWD, installed.constData(), AT_FDCWD, replacement.constData(), RENAME_EXCHANGE) != 0)
        return false;
    // The exchange is done; a failed sync only weakens its durability.
    if (!syncFolderOf(installed) || !syncFolderOf(replacement))
        qWarning() << "Local update: the folders of the swapped bundles could not be synced";
    return true;
}

qint64 startGatedChild(QJsonObject& journal)
{
    int pair[2] = {-1, -1};
    // One end becomes the shell's standard input, the other carries the start line. If the helper
    // ends or closes its end without sending, the shell reads end-of-file and exits without
    // running the application.
    if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, pair) != 0)
        return 0;
    const int helperEnd = pair[0];
    const int childEnd = pair[1];
    pid_t pid = 0;
    bool spawned = false;
    // A pair that landed on descriptors 0 to 2 would collide with the standard streams.
    // Close-on-exec keeps the helper's end out of the child, which would otherwise hold its own
    // gate open and never see end-of-file.
    if (helperEnd > 2 && childEnd > 2 && hasCloexec(helperEnd) && hasCloexec(childEnd)) {
        posix_spawn_file_actions_t actions;
        if (::posix_spawn_file_actions_init(&actions) == 0) {
            // The copy on descriptor 0 does not carry close-on-exec, so it alone survives into the
            // shell.
            if (::posix_spawn_file_actions_adddup2(&actions, childEnd, 0) == 0) {
                const QByteArray executable = QFile::encodeName(executablePath());
                const QByteArray stage = QFile::encodeName(journal.value(QLatin1String("stage")).toString());
                // sh takes the word after the script as $0 and the rest as "$@", so exec runs the
                // executable with the start-up option and the staging folder. exec keeps the
                // process id, so pid names first the shell and then the application.
                const char* argv[] = {"/bin/sh", "-c", kGateScript, "local-update-gate", executable.constData(),
                                      "--local-update-startup", stage.constData(), nullptr};
                spawned = ::posix_spawn(&pid, "/bin/sh", &actions, nullptr, const_cast<char* const*>(argv), environ)
                    == 0;
            }
            ::posix_spawn_file_actions_destroy(&actions);
        }
    }
    ::close(childEnd);
    bool opened = false;
    if (spawned && pid >= 1) {
        const QString identity = ProcessIdentity::startIdentity(pid);
        journal.insert(QStringLiteral("child"), double(pid));
        journal.insert(QStringLiteral("childStart"), identity);
        // The child must find itself named in the journal before it runs.
        opened = !identity.isEmpty() && UpdateJournal::writeJournal(journal) && sendStart(helperEnd);
    }
    ::close(helperEnd);
    if (opened)
        return pid;
    // The gate stayed shut, and closing helperEnd above makes the shell's read fail and the shell
    // exit. Waiting before that close would never return.
    if (spawned && pid >= 1)
        waitForChild(pid);
    return 0;
}

void releaseLockAndRelaunch(UpdateLocation::UpdateLock& lock)
{
    // Released before the spawn, so that the starting application does not find the lock held by
    // this helper.
    lock.release();
    const QByteArray executable = QFile::encodeName(executablePath());
    const char* argv[] = {executable.constData(), nullptr};
    pid_t pid = 0;
    ::posix_spawn(&pid, executable.constData(), nullptr, nullptr, const_cast<char* const*>(argv), environ);
}

int runHelper(const QStringList& arguments)
{
    // Folders the archive does not list are created with the process mask; the installed
    // bundle must not be writable by the group.
    ::umask(022);
    if (!UpdateLocation::locateInstallation())
        return 2;
    // value() gives an empty string for a missing argument, which the checks below refuse.
    const QString stage = arguments.value(2);
    const QString parentText = arguments.value(3);
    bool parsed = false;
    const qint64 parent = parentText.toLongLong(&parsed);
    // The pattern refuses a sign such as "+5", which toLongLong would take; parsed catches
    // 19-digit numbers above the 64-bit range, and id 1 is never a parent to wait for.
    if (!QRegularExpression(QStringLiteral("^[0-9]{1,19}$")).match(parentText).hasMatch() || !parsed || parent <= 1
        || !UpdateLocation::validateStagingDir(stage))
        return 2;
    const QString executable = executablePath();
    // Only the installed executable may act as the helper; a copy run from another place is
    // refused.
    if (!UpdateLocation::samePath(QFileInfo(QCoreApplication::applicationFilePath()).canonicalFilePath(), executable))
        return 2;

    LockGuard guard{UpdateLocation::acquireUpdateLock()};
    // An existing journal belongs to a swap not yet settled, and a new run would overwrite the
    // record needed to settle it.
    if (guard.lock.state != UpdateLocation::UpdateLock::Acquired
        || UpdateJournal::entryExists(UpdateLocation::journalPath()))
        return 7;
    // A helper that hangs (on a file that never opens, say) ends by itself at its deadline; a
    // start that finds the lock still held after the recorded deadline ends it. Both count on
    // the boot clock, which a date set forward or back leaves alone.
    const qint64 pid = QCoreApplication::applicationPid();
    const qint64 now = ProcessIdentity::bootClockSeconds();
    const UpdateLocation::LockHolder holder{pid, ProcessIdentity::startIdentity(pid), ProcessIdentity::bootId(),
                                            now + kHelperDeadlineSeconds};
    // The holder is recorded only once the timer runs, because its deadline is a boot-clock time;
    // the fallback alarm has no such time to record.
    if (now < 0 || !armDeadline(holder.deadline)) {
        qWarning() << "Local update: the boot clock cannot time the helper; it ends after" << kHelperDeadlineSeconds
                   << "s of running time";
        ::alarm(kHelperDeadlineSeconds);
    } else if (!UpdateLocation::writeLockHolder(holder)) {
        qWarning() << "Local update: could not record the helper beside the lock";
    }

    const QByteArray transport = UpdateLocation::readSmallFile(stage + QStringLiteral("/transport"), 16);
    // Any text other than "delta" selects the full file names here, but only "full" itself passes
    // the check further down.
    const bool delta = transport == "delta";
    const QString archive = stage + (delta ? QStringLiteral("/target.tar") : QStringLiteral("/full.tar.gz"));
    // Both routes unpack the plain tar that the manifest names by size and digest.
    const QString tarPath = stage + QStringLiteral("/target.tar");

    if (!waitForParent(parent))
        return 4;

    CheckResult check;
    const QByteArray manifest = UpdateLocation::readSmallFile(stage + QStringLiteral("/manifest.json"),
                                                              UpdateManifest::kManifestCap);
    // The order matters: parseManifest fills check, which the later terms read. The full route
    // checks the compressed file before inflating it and the tar afterwards, while in the delta
    // route the staged tar is itself the archive.
    const bool archiveTrusted = UpdateManifest::parseManifest(manifest, check)
        && (transport == "delta" || transport == "full") && UpdateManifest::isNewer(check.latest)
        && UpdatePreparation::verifyFileDigest(archive, delta ? check.tar : check.full)
        && (delta
            || (UpdatePreparation::inflateArchive(archive, tarPath, check.tar.size)
                && UpdatePreparation::verifyFileDigest(tarPath, check.tar)));
    const QString replacement = stage + QStringLiteral("/replacement");
    const QString replacementBundle = replacement + QLatin1Char('/') + QLatin1String(UpdateSettings::bundleName);
    bool extracted = false;
    // mkdir fails when the folder exists, so tar never unpacks over the remains of an earlier run.
    if (archiveTrusted && ::mkdir(QFile::encodeName(replacement).constData(), 0755) == 0)
        extracted = extract(tarPath, replacement);
    const bool replacementValid = BundleValidation::validateBundle(replacementBundle, check.latest);
    // In the full route the tar was made here from the archive; in the delta route it is the
    // staged archive itself and stays.
    if (!delta)
        QFile::remove(tarPath);
    if (!archiveTrusted || !extracted || !replacementValid) {
        // What was unpacked goes now; the staging folder itself goes with the next preparation.
        UpdateLocation::removeRemains(replacement);
        const QJsonObject verification{{QStringLiteral("archiveTrusted"), archiveTrusted},
                                       {QStringLiteral("extracted"), extracted},
                                       {QStringLiteral("replacementValid"), replacementValid}};
        UpdateJournal::saveFile(stage + QStringLiteral("/verification.json"),
                                QJsonDocument(verification).toJson(QJsonDocument::Compact));
        qWarning() << "Local update: replacement verification failed";
        UpdateJournal::saveFile(stage + QStringLiteral("/result"), "rejected");
        releaseLockAndRelaunch(guard.lock);
        return 3;
    }

    // This process runs the installed executable, so current() still gives the old version.
    const QJsonObject old = describeBundle(UpdateLocation::bundlePath(), UpdateSettings::current().version, false);
    const QJsonObject target = describeBundle(replacementBundle, check.latest, true);
    QJsonObject journal{{QStringLiteral("schema"), 1},
                        {QStringLiteral("stage"), stage},
                        {QStringLiteral("old"), old},
                        {QStringLiteral("target"), target}};
    if (old.isEmpty() || target.isEmpty()) {
        releaseLockAndRelaunch(guard.lock);
        return 5;
    }
    // A valid seal is not enough: the digests must also be those of the manifest. The journal has
    // to be stored before the swap, so that an interruption in between leaves a record of both
    // bundles.
    if (target.value(QLatin1String("arm64")) != QJsonValue(check.targetCdhashArm64)
        || target.value(QLatin1String("x86_64")) != QJsonValue(check.targetCdhashX86_64)
        || !UpdateJournal::writeJournal(journal)) {
        releaseLockAndRelaunch(guard.lock);
        return 5;
    }
    if (!swapBundles(replacementBundle)) {
        UpdateJournal::clearJournal(stage, "swap-failed");
        releaseLockAndRelaunch(guard.lock);
        return 5;
    }

    const qint64 child = startGatedChild(journal);
    QElapsedTimer timer;
    timer.start();
    const QByteArray healthy = check.latest.toUtf8();
    // A child of 0 skips the loop and goes straight to the roll-back.
    while (child >= 1) {
        if (timer.elapsed() > kHealthWaitMs - 1) {
            ::kill(pid_t(child), SIGKILL);
            // The child must be gone before the bundle it runs from is exchanged again.
            waitForChild(pid_t(child));
            break;
        }
        // Looked at before waitpid, so a child that wrote the file and ended at once still counts
        // as a good start.
        if (UpdateLocation::readSmallFile(stage + QStringLiteral("/healthy"), 128) == healthy) {
            qInfo().noquote() << "Local update applied and restarted" << check.latest;
            UpdateJournal::clearJournal(stage, "applied:" + healthy);
            return 0;
        }
        int status = 0;
        const pid_t done = ::waitpid(pid_t(child), &status, WNOHANG);
        // The child ended without a health file, or there is nothing left to wait for; 0 means it
        // still runs.
        if (done == pid_t(child) || (done < 0 && errno == ECHILD))
            break;
        QThread::msleep(kRoundMs);
    }

    // The first swap moved the old bundle to the replacement path, so the same exchange brings it
    // back.
    if (swapBundles(replacementBundle)) {
        UpdateJournal::clearJournal(stage, "rolled-back");
        releaseLockAndRelaunch(guard.lock);
        return 6;
    }
    // The journal stays and nothing is relaunched here; the old bundle still lies at the
    // replacement path.
    qCritical().noquote() << "Local update: previous bundle could not be restored; backup:" << replacementBundle;
    return 6;
}

} // namespace InstallerHelper
