#pragma once

#include <QString>
#include <QStringList>
#include <QtGlobal>

// Writes plain ZIP archives: stored (uncompressed) entries with UTF-8 names, no ZIP64.
// Each file is streamed twice in 1 MiB blocks (CRC and size first, then the bytes), so
// the archive is written strictly forwards and no file is held in memory. The archive
// goes through CheckedFileSave: a failed write never leaves a partial archive.
class ZipCreator
{
public:
    static constexpr int kMaxEntries = 65535;
    static constexpr qint64 kBlockSize = 1024 * 1024;

    // Packs `files` in list order. An entry is named by its path below `baseDir` (only
    // when the path lies inside that folder), else by its file name. Returns false and
    // leaves `zipPath` untouched on any failure; `errorMessage` (optional) says why.
    static bool createFromFiles(const QString& zipPath, const QStringList& files,
                                const QString& baseDir, QString* errorMessage = nullptr);

    // Packs every regular file below `dirPath` (subfolders included, symbolic links
    // neither packed nor followed). False when the folder holds no file.
    static bool createFromDirectory(const QString& zipPath, const QString& dirPath,
                                    QString* errorMessage = nullptr);

    // The entry name a path gets inside the archive; empty when no safe name exists
    // (absolute, "." or ".." parts are never produced).
    static QString entryName(const QString& filePath, const QString& baseDir);

    // CRC-32 as ZIP uses it (reflected 0xEDB88320, initial 0xFFFFFFFF, final complement);
    // pass the previous result to continue over several blocks.
    static quint32 crc32(const char* data, qint64 length, quint32 previous = 0);
};
