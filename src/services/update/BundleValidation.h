#pragma once

#include <QByteArray>
#include <QMap>
#include <QString>

#include <atomic>

// Proves an application bundle before the updater trusts it: canonical location, Info.plist
// naming this application, version and edition, and an intact seal
// (Contents/_CodeSignature/seal.json, signed with the code-seal key) listing every file and
// link with its size, SHA-256, owner-execute bit or target.
namespace BundleValidation {

constexpr int kMaxEntries = 16384;

// A raised cancel flag ends the walk and the hashing early (false).
bool validateBundle(const QString& bundlePath, const QString& expectedVersion,
                    const std::atomic<bool>* cancel = nullptr);
// The same checks without comparing the files with the seal: Info.plist (identifier, version,
// edition) and a seal signed for this team and identifier. Names an installed bundle that the
// user may have changed.
bool validateIdentity(const QString& bundlePath, const QString& expectedVersion);
// A link whose target resolves inside the bundle and, written out, stays inside the link's own
// folder in at most 100 bytes: the links the bundle tar can hold.
bool linkStaysInside(const QString& linkPath, const QString& bundlePath);
// 40 lower-case hex digits tying the sealed bundle to a manifest, for "arm64" or "x86_64";
// empty for another label or a seal that does not verify.
QString cdhashOf(const QString& architecture, const QString& bundlePath);
// The string values of the top-level dictionary of an XML property list (trimmed); false for
// a file over 1 MiB, a DTD with an internal subset, malformed XML or a duplicate key.
bool readInfoPlist(const QString& path, QMap<QString, QString>* values);
// The seal's payload bytes when its signature, team and identifier hold (entries unchecked).
QByteArray sealPayload(const QString& bundlePath);
// The signed payload matches the bundle's files and links exactly, with no set-id or sticky
// bits, nothing world-writable, no folder without a sealed entry, no hard link and no link
// leaving its folder.

bool verifySealedTree(const QString& bundlePath, const QByteArray& payload,
                      const std::atomic<bool>* cancel = nullptr);

} // namespace BundleValidation
