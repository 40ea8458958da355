/*
 * Fills a private staging folder with a verified archive and then starts the helper that takes the
 * folder over. Preparation first clears old remains, then tries the delta, and on failure falls
 * back to the full archive unless it was cancelled. Both decoders, xdelta3 and gzip, run through
 * one routine that limits their output and time. The staging folder belongs to a shared
 * QTemporaryDir, so an early return deletes it, and only a started helper switches that off. A cut
 * full download lies outside that folder and survives for the next attempt.
 */
#include "services/update/UpdatePreparation.h"

#include "services/update/BundleValidation.h"
#include "services/update/MacUpdateArchive.h"
#include "services/update/UpdateCrypto.h"
#include "services/update/UpdateDownload.h"
#include "services/update/UpdateJournal.h"
#include "services/update/UpdateLocation.h"
#include "services/update/UpdateSettings.h"

#include <QCoreApplication>
#include <QDebug>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QSaveFile>
#include <QTimer>

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace UpdatePreparation {

namespace {

// Ten minutes in milliseconds. inflateArchive is bound by it too, since it runs through
// decodeToFile.
constexpr int kDeltaDeadlineMs = 600000;

// The full archive arrives in the state folder under a name made of its digest, so that a
// download that was cut resumes with the next preparation of the same release.
QString partialArchivePath(const FileDigest& digest)
{
    return UpdateLocation::stateDir() + QStringLiteral("/.partial-") + QString::fromLatin1(digest.sha256.toHex())
        + QStringLiteral(".tar.gz");
}

// Staging folders of earlier failed installs and partial archives of other releases: removed
// only while this process holds the lock and no install is recorded in a journal.
void removeStaleRemains(const QString& keptPartial)
{
    UpdateLocation::UpdateLock lock = UpdateLocation::acquireUpdateLock();
    struct stat info{};
    // Only a journal that is certainly absent permits the removal. Any other lstat error counts as
    // a possible install in progress and keeps everything.
    if (lock.state == UpdateLocation::UpdateLock::Acquired
        && ::lstat(QFile::encodeName(UpdateLocation::journalPath()).constData(), &info) != 0 && errno == ENOENT) {
        const QDir state(UpdateLocation::stateDir());
        // The pattern needs a hyphen after "update", so the lock file .update.lock held at this
        // moment does not match.
        for (const QString& name : state.entryList({".update-*"}, QDir::Dirs | QDir::Hidden | QDir::NoSymLinks)) {
            const QString path = state.filePath(name);
            if (UpdateLocation::validateStagingDir(path))
                UpdateLocation::removeRemains(path);
        }
        // System is included so that broken links and special files under this prefix are listed
        // too, not just plain files and folders.
        for (const QString& name : state.entryList({".partial-*"}, QDir::AllEntries | QDir::Hidden | QDir::System)) {
            if (state.filePath(name) != keptPartial)
                UpdateLocation::removeRemains(state.filePath(name));
        }
    }
    lock.release();
}

// Downloads the full archive into its partial file, resuming what an earlier preparation left,
// and moves it whole into the staging folder. None, or why it stopped.
UpdateError fetchFullArchive(const CheckResult& check, const QString& fullPath,
                             const std::function<void(int)>& progress, const std::atomic<bool>* cancel)
{
    const QString partialPath = partialArchivePath(check.full);
    const QByteArray partial = QFile::encodeName(partialPath);
    struct stat info{};
    // A link or folder under this name is removed before the open, which would otherwise follow
    // the link or fail on the folder.
    if (::lstat(partial.constData(), &info) == 0 && !S_ISREG(info.st_mode))
        UpdateLocation::removeRemains(partialPath);
    // Unbuffered, so a full disk shows at the write that hit it.
    QFile file(partialPath);
    const auto storageFailed = [&file](const QString& reason) {
        qWarning() << "Local update storage:" << (reason.isEmpty() ? file.errorString() : reason);
        return UpdateError::StorageFailed;
    };
    // ReadWrite keeps the bytes already there; opening with WriteOnly alone would truncate them
    // and lose the resume point.
    if (!file.open(QIODevice::ReadWrite | QIODevice::Unbuffered))
        return storageFailed({});
    // A file as long as the archive, or longer, was never cut by a download: start again.
    if (file.size() >= check.full.size && !file.resize(0))
        return storageFailed({});
    // Read after the possible reset. For an archive of 1000 bytes, a file of 400 resumes at 400,
    // while one of 1000 or more was emptied and starts at 0.
    const qint64 resumeFrom = file.size();
    if (!file.seek(resumeFrom))
        return storageFailed({});
    if (resumeFrom > 0)
        qInfo() << "Local update: resuming the full archive after" << resumeFrom << "bytes";
    bool writeFailed = false;
    const bool downloaded = UpdateDownload::download(
        UpdateSettings::current().baseUrl() + QStringLiteral("full/") + check.latest + QStringLiteral(".tar.gz"),
        check.full.size, &file, &writeFailed, progress, cancel, UpdateDownload::ProgressLimits(), resumeFrom);
    // Decided before the storage check so that a network failure is not reported as a disk
    // failure. The partial file stays where it is for the next preparation.
    if (!downloaded && !writeFailed)
        return UpdateError::DownloadFailed;
    // The data is flushed before the rename, so the name in the staging folder does not get ahead
    // of the contents on disk.
    if (writeFailed || ::fsync(file.handle()) != 0)
        return storageFailed({});
    file.close();
    // Moving the file before its digest is checked means that a wrong archive is deleted with the
    // staging folder and is not resumed next time.
    if (::rename(partial.constData(), QFile::encodeName(fullPath).constData()) != 0
        || !UpdateJournal::syncFolder(UpdateLocation::stateDir()))
        return storageFailed(QStringLiteral("the full archive could not be moved into the staging folder"));
    return UpdateError::None;
}

// A decoder's standard output streams into a new target file sized once; the decoder is
// stopped when it writes past that size, on cancel or after 10 minutes.
bool decodeToFile(const QString& program, const QStringList& arguments, const QString& target, qint64 size,
                  const std::atomic<bool>* cancel)
{
    const QByteArray native = QFile::encodeName(target);
    // O_EXCL demands a new file and refuses an existing one, links included. O_CLOEXEC keeps the
    // descriptor out of the decoder process.
    const int fd = ::open(native.constData(), O_RDWR | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
    if (fd < 0)
        return false;
    // Reserves the full length up front, so a lack of space shows before the decoder starts. The
    // file has its final length from here on, so only the written counter tells how much output
    // really arrived.
    bool ok = ::posix_fallocate(fd, 0, size) == 0;
    QProcess decoder;
    QProcessEnvironment environment;
    // The decoder gets this small environment instead of the application's own.
    environment.insert(QStringLiteral("PATH"), QStringLiteral("/usr/bin:/bin"));
    environment.insert(QStringLiteral("LC_ALL"), QStringLiteral("C"));
    decoder.setProcessEnvironment(environment);
    decoder.setProcessChannelMode(QProcess::SeparateChannels);
    decoder.setStandardErrorFile(QProcess::nullDevice());
    if (ok) {
        decoder.start(program, arguments);
        ok = decoder.waitForStarted(30000);
    }
    qint64 written = 0;
    const QDeadlineTimer deadline(kDeltaDeadlineMs);
    while (ok) {
        // The state is taken before the read. If the decoder ends during the wait, running is
        // still true and another round follows, so its last output is drained before the loop can
        // stop.
        const bool running = decoder.state() != QProcess::NotRunning;
        // The wait is short so that cancel and the deadline are looked at even while the decoder
        // stays silent.
        if (running)
            decoder.waitForReadyRead(100);
        const QByteArray chunk = decoder.readAllStandardOutput();
        // Checked before anything of the chunk is written: with size 100 and 90 written, a chunk
        // of 11 bytes stops the decoding.
        if (written + chunk.size() > size) {
            ok = false;
            break;
        }
        qint64 done = 0;
        while (done < chunk.size()) {
            // Writes at an explicit offset, so a short write continues at the first missing byte
            // and an interrupted one is simply repeated.
            const ssize_t n = ::pwrite(fd, chunk.constData() + done, size_t(chunk.size() - done), written + done);
            if (n < 0 && errno == EINTR)
                continue;
            if (n <= 0) {
                ok = false;
                break;
            }
            done += n;
        }
        written += done;
        if (!running && chunk.isEmpty())
            break;
        if ((cancel && cancel->load()) || deadline.hasExpired())
            ok = false;
    }
    if (decoder.state() != QProcess::NotRunning) {
        decoder.kill();
        decoder.waitForFinished(30000);
    }
    // A clean exit alone does not suffice: output that ended early would leave the reserved tail
    // as zeros, so written must equal size.
    ok = ok && decoder.exitStatus() == QProcess::NormalExit && decoder.exitCode() == 0 && written == size
        && ::fsync(fd) == 0;
    ::close(fd);
    return ok;
}

// xdelta3 decodes the delta against the base tar.
bool applyDelta(const QString& base, const QString& delta, const QString& target, qint64 size,
                const std::atomic<bool>* cancel)
{
    // -d decodes, -c writes to standard output and -s names the source. -D and -R turn off
    // external decompression and recompression, so xdelta3 starts no further programs and the
    // output is the plain tar.
    return decodeToFile(QStringLiteral("/usr/bin/xdelta3"), {"-d", "-c", "-D", "-R", "-s", base, delta}, target,
                        size, cancel);
}

// Every failure in here is just false, and the caller then tries the full archive. On success only
// target.tar has been added to the stage.
bool deltaRoute(const CheckResult& check, const QString& stage, const std::function<void(int)>& progress,
                const std::atomic<bool>* cancel)
{
    const UpdateSettings& settings = UpdateSettings::current();
    const QString bundle = UpdateLocation::bundlePath();
    // The installed bundle must be the very build the delta was made from. The cheap version
    // comparison comes first, then the validation, then the code hashes of both architectures.
    if (check.deltaFrom.isEmpty() || check.deltaFrom != settings.version
        || !BundleValidation::validateBundle(bundle, check.deltaFrom, cancel)
        || BundleValidation::cdhashOf(QStringLiteral("arm64"), bundle) != check.baseCdhashArm64
        || BundleValidation::cdhashOf(QStringLiteral("x86_64"), bundle) != check.baseCdhashX86_64)
        return false;
    const QString target = stage + QStringLiteral("/target.tar");
    const QString base = target + QStringLiteral(".base");
    const QString delta = target + QStringLiteral(".delta");
    // A delta only fits a byte-identical source, so the tar rebuilt from the bundle must match the
    // base digest. The signature covers the delta's raw SHA-256 and is checked before the
    // download, which is later compared with that same digest.
    bool ok = MacUpdateArchive::create(bundle, base, cancel) && verifyFileDigest(base, check.base, cancel)
        && UpdateManifest::verifySignature(check.delta.sha256, check.deltaSignature);
    if (ok) {
        QSaveFile file(delta);
        ok = file.open(QIODevice::WriteOnly)
            && UpdateDownload::download(settings.baseUrl() + QStringLiteral("delta/") + check.deltaFrom
                                            + QLatin1Char('-') + check.latest + QStringLiteral(".vcdiff"),
                                        check.delta.size, &file, nullptr, progress, cancel)
            && file.commit() && verifyFileDigest(delta, check.delta, cancel);
    }
    ok = ok && applyDelta(base, delta, target, check.tar.size, cancel) && verifyFileDigest(target, check.tar, cancel);
    // The inputs go in either case, and a failed target goes too, so the full route finds no
    // leftovers of the delta.
    QFile::remove(base);
    QFile::remove(delta);
    if (!ok)
        QFile::remove(target);
    return ok;
}

PreparedUpdate failed(UpdateError error)
{
    PreparedUpdate result;
    result.error = int(error);
    return result;
}

} // namespace

bool verifyFileDigest(const QString& path, const FileDigest& digest, const std::atomic<bool>* cancel)
{
    qint64 size = 0;
    const QByteArray sha256 = UpdateCrypto::sha256OfFile(path, &size, cancel);
    // An empty hash means failure and is tested on its own, or it would equal the empty sha256 of
    // a default FileDigest of size 0.
    return !sha256.isEmpty() && size == digest.size && sha256 == digest.sha256;
}

bool inflateArchive(const QString& archive, const QString& target, qint64 size)
{
    // The limit is applied here because decodeToFile reserves the whole size before the first byte
    // is decoded.
    if (size < 0 || size > UpdateManifest::kArchiveLimit)
        return false;
    // The -- ends gzip's options, so a path beginning with a hyphen is still read as a file.
    // Without a cancel flag, only the deadline cuts this short.
    return decodeToFile(QStringLiteral("/usr/bin/gzip"), {"-d", "-c", "--", archive}, target, size, nullptr);
}

PreparedUpdate prepareUpdate(const CheckResult& check, const std::function<void(int)>& progress,
                             const std::atomic<bool>* cancel)
{
    const QString stateDir = UpdateLocation::stateDir();
    // The path is empty until locateInstallation has accepted the installation, so that call has
    // to come first.
    if (stateDir.isEmpty())
        return failed(UpdateError::StorageFailed);
    // mkdir creates just the last folder of the path. One that already exists is accepted here and
    // judged by validateStateDir.
    if (::mkdir(QFile::encodeName(stateDir).constData(), 0700) != 0 && errno != EEXIST)
        return failed(UpdateError::StorageFailed);
    if (!UpdateLocation::validateStateDir())
        return failed(UpdateError::StorageFailed);
    // Has to run before the new staging folder is made, because that folder's name matches the
    // .update-* pattern being cleared.
    removeStaleRemains(partialArchivePath(check.full));

    auto stage = std::make_shared<QTemporaryDir>(stateDir + QStringLiteral("/.update-XXXXXX"));
    if (!stage->isValid())
        return failed(UpdateError::StagingUnavailable);
    const QString folder = stage->path();
    // Stores the envelope as downloaded, signature included, so it can be verified again from the
    // folder.
    if (!UpdateJournal::saveFile(folder + QStringLiteral("/manifest.json"), check.manifest))
        return failed(UpdateError::StagingUnavailable);

    QByteArray transport;
    if (deltaRoute(check, folder, progress, cancel)) {
        // Repeats deltaRoute's last check without the cancel flag. A mismatch now rejects the
        // update and does not fall back to the full archive.
        if (!verifyFileDigest(folder + QStringLiteral("/target.tar"), check.tar))
            return failed(UpdateError::ArchiveRejected);
        transport = "delta";
    } else {
        // A cancelled delta also returns false, so without this test a cancel would go on to the
        // full download.
        if (cancel && cancel->load())
            return failed(UpdateError::DownloadFailed);
        // The delta download may already have reported progress, so the count starts again for the
        // full archive.
        if (progress)
            progress(0);
        const QString fullPath = folder + QStringLiteral("/full.tar.gz");
        const UpdateError fetched = fetchFullArchive(check, fullPath, progress, cancel);
        if (fetched != UpdateError::None)
            return failed(fetched);
        // Over the whole file, the part an earlier preparation left included.
        if (!verifyFileDigest(fullPath, check.full))
            return failed(UpdateError::ArchiveRejected);
        transport = "full";
    }
    // Written last, after the archive has passed its digest, so a folder with a transport name
    // holds a checked archive.
    if (!UpdateJournal::saveFile(folder + QStringLiteral("/transport"), transport))
        return failed(UpdateError::StorageFailed);
    PreparedUpdate result;
    result.stage = stage;
    return result;
}

bool launchHelper(const std::shared_ptr<QTemporaryDir>& stage)
{
    if (!stage || !UpdateLocation::validateStagingDir(stage->path()))
        return false;
    QProcess helper;
    // The helper is the installed application's own executable, put into its other role by the
    // first argument.
    helper.setProgram(UpdateLocation::bundlePath() + QLatin1String(UpdateSettings::executableSuffix));
    helper.setArguments({QStringLiteral("--local-update-helper"), stage->path(),
                         QString::number(QCoreApplication::applicationPid())});
    // Both streams append to one log, emptied first.
    const QString log = stage->path() + QStringLiteral("/helper.log");
    // The log is emptied here because both streams open it in append mode, which would keep old
    // text.
    QFile truncate(log);
    if (!truncate.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return false;
    truncate.close();
    helper.setStandardOutputFile(log, QIODevice::Append);
    helper.setStandardErrorFile(log, QIODevice::Append);
    if (!helper.startDetached())
        return false;
    // Ownership changes only once the helper runs: if the start fails, the folder is still deleted
    // with its last reference; after it, that deletion would take the files away from the helper.
    stage->setAutoRemove(false);
    // Queued instead of called directly, so this function can return true to its caller before the
    // event loop ends.
    QTimer::singleShot(0, qApp, [] { QCoreApplication::exit(0); });
    return true;
}

} // namespace UpdatePreparation
