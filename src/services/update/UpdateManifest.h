#pragma once

#include "services/update/UpdateError.h"

#include <QByteArray>
#include <QJsonObject>
#include <QJsonValue>
#include <QString>

#include <atomic>

// One file named by the manifest: its raw SHA-256 and exact length.
struct FileDigest {
    QByteArray sha256;
    qint64 size = 0;
};

// The result of one update check. The delta fields (deltaFrom to baseCdhashX86_64) are filled
// together or not at all.
struct CheckResult {
    UpdateError error = UpdateError::None;
    QString latest;
    FileDigest full;
    QString deltaFrom;
    FileDigest base;
    FileDigest delta;
    QByteArray deltaSignature;
    QString baseCdhashArm64;
    QString baseCdhashX86_64;
    FileDigest tar;
    QString targetCdhashArm64;
    QString targetCdhashX86_64;
    QByteArray manifest; // the envelope exactly as downloaded
};

// The signed update manifest: fetched from the update service, proven against the update
// signing key, and read into a CheckResult.
namespace UpdateManifest {

constexpr qint64 kManifestCap = 65536;
constexpr qint64 kArchiveLimit = 805306368;
constexpr qint64 kDeltaLimit = 268435456;

// Downloads and parses manifest.json (blocks; never on the GUI thread). error is
// ServiceUnavailable for any transport failure, ManifestRejected when it does not parse.
CheckResult fetchManifest(const std::atomic<bool>* cancel);
// Verifies and reads an envelope. On false the record holds a partial state.
bool parseManifest(const QByteArray& envelope, CheckResult& result);
// True when the version is numerically greater than the running one.
bool isNewer(const QString& version);
// Ed25519 check against the update signing key.
bool verifySignature(const QByteArray& message, const QByteArray& signature);
QByteArray base64Value(const QJsonValue& value);
bool parseFileDigest(const QJsonObject& object, FileDigest& digest, qint64 maxSize);

} // namespace UpdateManifest
