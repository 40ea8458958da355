#pragma once

#include <QByteArray>
#include <QJsonObject>
#include <QString>
#include <QStringList>

class QProcess;

// Signed test material for the updater: the repository's test keys sign manifests and seals.
namespace updatetest {

enum class Key { UpdateSigning, CodeSeal };

// Ed25519 signature (64 bytes) with one of the test keys.
QByteArray sign(Key key, const QByteArray& message);
// {"payload": Base64(payload), "signature": Base64(signature)} as compact JSON.
QByteArray envelope(const QByteArray& payload, const QByteArray& signature);
QByteArray signedEnvelope(const QJsonObject& payload, Key key = Key::UpdateSigning);
// A payload every check accepts: latest 2.1.0 with a usable delta from 2.0.1.
QJsonObject validManifestPayload();
QString hex64(char c);
// Writes Contents/_CodeSignature/seal.json over the bundle's present files and links; returns
// the signed payload bytes.
QByteArray sealBundle(const QString& bundle, Key key = Key::CodeSeal, const QString& identifier = QString(),
                      const QString& team = QString());
// Writes a file (creating its folder) with the given mode.
void writeFile(const QString& path, const QByteArray& content, int mode = 0644);
// Contents/Info.plist with the given identifier, version and edition.
void writeInfoPlist(const QString& bundle, const QString& identifier, const QString& version,
                    const QString& edition);
QString hex40(char c);

// Starts update_server.py on 127.0.0.1 with the extra arguments; returns its port, or 0 when it
// did not come up (its error output is logged).
int startUpdateServer(QProcess& server, const QStringList& arguments = {});
// Extra arguments that make the server speak TLS with the test certificate for 127.0.0.1.
QStringList updateServerTlsArguments();
// Adds the test certificate authority to the default TLS configuration, or puts the original
// configuration back.
void trustTestAuthority(bool trusted);

} // namespace updatetest
