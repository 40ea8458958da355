#pragma once

#include "services/update/UpdateManifest.h"

#include <QTemporaryDir>

#include <atomic>
#include <functional>
#include <memory>

// The result of preparing an update: the staging folder is set only when error is 0; dropping
// the last reference deletes the folder unless the helper took it over.
struct PreparedUpdate {
    int error = 0;
    std::shared_ptr<QTemporaryDir> stage;
};

// Brings a verified update into a private staging folder beside the installation: the manifest,
// then either target.tar (delta applied to the installed bundle's tar) or full.tar.gz, and the
// transport name. Blocks its pool thread; never on the GUI thread.
namespace UpdatePreparation {

PreparedUpdate prepareUpdate(const CheckResult& check, const std::function<void(int)>& progress,
                             const std::atomic<bool>* cancel);
bool verifyFileDigest(const QString& path, const FileDigest& digest, const std::atomic<bool>* cancel = nullptr);
// Unpacks a gzip archive into a new file at target; false (the partial file left for the
// caller) when the output would exceed `size` bytes or is shorter, or gzip fails.
bool inflateArchive(const QString& archive, const QString& target, qint64 size);
// Starts the installer helper detached; on success the helper owns the folder and the event
// loop ends with 0. GUI thread only.
bool launchHelper(const std::shared_ptr<QTemporaryDir>& stage);

} // namespace UpdatePreparation
