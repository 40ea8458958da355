#pragma once

#include <QString>

// Where the application keeps its files. Every call computes its path afresh from Qt's standard
// locations, so nothing has to be initialised first; any thread may call it.
class AppPaths
{
public:
    // The data root: the generic data location (else ~/.local/share) + "/Zorvi/ZorviRizadadore",
    // cleaned. The folders below only append to it.
    static QString rootPath();
    static QString configPath();
    static QString configFile();
    static QString logPath();
    static QString crashPath();
    static QString cachePath();
    static QString thumbnailCachePath();
    // Default folders of captured images and recordings in the user's documents (not cleaned).
    static QString dataPath();
    static QString recordingPath();
    // A folder as the settings name it: an absolute one as it is, a relative one taken below the
    // user's documents folder (never the working folder); empty stays empty.
    static QString storedFolder(const QString& stored);

    static void ensureLogPathExists();
    // Creates every folder above; failures are ignored (the application starts anyway).
    static void ensureAllPathsExist();

    // Opens `folder` (the Capture folder when empty, created when missing) in the file browser.
    // Only a directory is ever opened: a path naming a file opens the folder holding it. The
    // file path is accepted for the callers' sake; the file is not selected.
    static void revealInFolder(const QString& folder, const QString& filePath = QString());
};
