#pragma once

#include <QString>

#include <atomic>

// The deterministic tar of an installed bundle, the source of a delta update.
namespace MacUpdateArchive {

constexpr int kMaxEntries = 16384;
// Larger files cannot be a valid bundle's and would overflow the tar size field.
constexpr qint64 kMaxFileSize = 805306368;

// Collects the bundle's files and links (checked: regular files and links only, links staying
// in their folder and the bundle, at most 16,384 entries), sorts them by bytes and writes the
// tar to a path where nothing exists yet. The bundle path must be canonical.
// A raised cancel flag stops it between files.
bool create(const QString& bundlePath, const QString& outputPath, const std::atomic<bool>* cancel = nullptr);

} // namespace MacUpdateArchive
