/*
 * Turns a bundle folder into a tar whose entry order depends on the path bytes, not on the order
 * the file system lists them. One walk checks each entry and collects its path relative to the
 * bundle's parent; the sorted paths go into a temporary list file beside the output, which is
 * handed to the tar creator. A failed check returns false before the tar is begun.
 */
#include "services/update/MacUpdateArchive.h"

#include "services/update/BundleValidation.h"
#include "services/update/TarCreator.h"
#include "services/update/UpdateSettings.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryFile>

#include <sys/stat.h>

#include <algorithm>
#include <vector>

namespace MacUpdateArchive {


bool create(const QString& bundlePath, const QString& outputPath, const std::atomic<bool>* cancel)
{
    const QFileInfo bundle(bundlePath);
    struct stat info{};
    // lstat does not follow links, so even a dangling link at the output path counts as something
    // that exists.
    if (bundle.fileName() != QLatin1String(UpdateSettings::bundleName) || !bundle.isDir()
        || bundle.canonicalFilePath() != bundlePath
        || ::lstat(QFile::encodeName(outputPath).constData(), &info) == 0)
        return false;

    const QString parent = bundle.absolutePath();
    std::vector<QByteArray> entries;
    QDirIterator it(bundlePath, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        if (cancel && cancel->load())
            return false;
        const QString path = it.next();
        const QByteArray native = QFile::encodeName(path);
        if (::lstat(native.constData(), &info) != 0)
            return false;
        // Folders are not listed themselves, so an empty folder does not appear in the list.
        if (S_ISDIR(info.st_mode))
            continue;
        if (!S_ISREG(info.st_mode) && !S_ISLNK(info.st_mode))
            return false;
        if (S_ISREG(info.st_mode) && info.st_size > kMaxFileSize)
            return false;
        if (entries.size() >= size_t(kMaxEntries))
            return false;
        // With parent "/a" (2 characters), "/a/B/c" is cut from index 3 and gives "B/c".
        const QByteArray relative = path.mid(parent.size() + 1).toUtf8();
        // The list holds one path per line, so a line break inside a name would turn one entry
        // into two.
        if (relative != relative.trimmed() || relative.contains('\n') || relative.contains('\r'))
            return false;
        if (S_ISLNK(info.st_mode) && !BundleValidation::linkStaysInside(path, bundlePath))
            return false;
        entries.push_back(relative);
    }
    if (entries.empty())
        return false;
    // QByteArray compares as unsigned bytes, a prefix first.
    std::sort(entries.begin(), entries.end());

    QTemporaryFile list(QFileInfo(outputPath).absolutePath() + QStringLiteral("/.archive-list-XXXXXX"));
    if (!list.open())
        return false;
    for (const QByteArray& entry : entries) {
        if (list.write(entry) != entry.size() || list.write("\n", 1) != 1)
            return false;
    }
    // The list is read by its file name, so the buffered bytes must be written out first.
    if (!list.flush())
        return false;
    return Zorvi::TarCreator::create(outputPath, list.fileName(), parent, QLatin1String(UpdateSettings::bundleName),
                                    cancel);
}

} // namespace MacUpdateArchive
