/*
 * Builds the application's paths on two bases: settings, logs, crashes and caches lie below the
 * data root, captures and recordings below the documents folder. The path getters only compute
 * strings. Folders are created by the ensure methods and by revealInFolder, so code that writes a
 * file must have run one of them first.
 */
#include "utils/AppPaths.h"

#include <QDesktopServices>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>
#include <QUrl>

namespace {

QString documentsBase()
{
    const QString docs = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    return docs.isEmpty() ? QDir::homePath() + QStringLiteral("/Documents") : docs;
}

} // namespace

QString AppPaths::rootPath()
{
    QString base = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
    if (base.isEmpty())
        base = QDir::homePath() + QStringLiteral("/.local/share");
    return QDir::cleanPath(base + QStringLiteral("/Zorvi/ZorviRizadadore"));
}

QString AppPaths::configPath() { return rootPath() + QStringLiteral("/config"); }
QString AppPaths::configFile() { return rootPath() + QStringLiteral("/config/settings.json"); }
QString AppPaths::logPath() { return rootPath() + QStringLiteral("/log"); }
QString AppPaths::crashPath() { return rootPath() + QStringLiteral("/crashes"); }
QString AppPaths::cachePath() { return rootPath() + QStringLiteral("/cache"); }
QString AppPaths::thumbnailCachePath() { return rootPath() + QStringLiteral("/cache/thumbnails"); }
QString AppPaths::dataPath() { return documentsBase() + QStringLiteral("/ZorviRizadadore/Capture"); }
QString AppPaths::recordingPath() { return documentsBase() + QStringLiteral("/ZorviRizadadore/Movies"); }

QString AppPaths::storedFolder(const QString& stored)
{
    // Empty has to return early, because filePath("") would yield the documents folder itself.
    // With documents in /home/u/Documents, "Shots" becomes /home/u/Documents/Shots.
    if (stored.isEmpty() || QDir::isAbsolutePath(stored))
        return stored;
    return QDir(documentsBase()).filePath(stored);
}

void AppPaths::ensureLogPathExists()
{
    // mkpath creates missing parents and succeeds on an existing folder, so repeated calls do no
    // harm.
    QDir().mkpath(logPath());
}

void AppPaths::ensureAllPathsExist()
{
    QDir dir;
    dir.mkpath(configPath());
    ensureLogPathExists();
    dir.mkpath(crashPath());
    dir.mkpath(cachePath());
    dir.mkpath(dataPath());
    dir.mkpath(recordingPath());
    dir.mkpath(thumbnailCachePath());
}

void AppPaths::revealInFolder(const QString& folder, const QString& filePath)
{
    Q_UNUSED(filePath);
    QString target = folder.isEmpty() ? dataPath() : folder;
    const QFileInfo info(target);
    // Handing a file to the desktop's opener would launch it; open the folder that holds it.
    if (info.exists() && !info.isDir())
        target = info.absolutePath();
    // A path that does not exist passes the check above, counts as a folder and is created here.
    QDir().mkpath(target);
    QDesktopServices::openUrl(QUrl::fromLocalFile(target));
}
