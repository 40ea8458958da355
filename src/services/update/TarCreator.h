#pragma once

#include <QString>

#include <atomic>

namespace Zorvi {

// Writes an old-GNU tar from a list of paths (one per line, relative to a base folder) whose
// bytes depend only on the list, the contents, the owner-execute bits and the link targets:
// owner 0, mtime 2000-01-01, no directory entries, 10,240-byte granularity.
class TarCreator
{
public:
    // True when the list could be read and the output written in full; missing or unreadable
    // entries are skipped (and logged). Entries under another root than rootName are written
    // under it. A raised cancel flag stops it between files (false, the output left partial).
    static bool create(const QString& output, const QString& listPath, const QString& baseDir,
                       const QString& rootName, const std::atomic<bool>* cancel = nullptr);
    // 0755 when the path (not following a final link) has its owner-execute bit, else 0644.
    static int tarModeOf(const QString& path);
};

} // namespace Zorvi
