/*
 * Builds signed test material for the updater and starts the local server it talks to. Manifests
 * and bundle seals take the same path: JSON is serialised to compact bytes, those bytes are signed
 * with a key read from a PEM file, and envelope packs both as Base64. The file and plist writers
 * lay out a bundle on disk; sealBundle then walks what it finds there, so it has to run after the
 * last change to the bundle.
 */
#include "UpdateFixture.h"

#include "services/update/UpdateSettings.h"

#include <QCryptographicHash>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QProcess>
#include <QSslCertificate>
#include <QSslConfiguration>

#include <sys/stat.h>

#include <map>

#include <sodium.h>
#include <unistd.h>

namespace updatetest {

namespace {

// The last 32 bytes of an Ed25519 PKCS#8 key are its seed.
QByteArray secretKey(Key key)
{
    const QString name = key == Key::UpdateSigning ? QStringLiteral("update_signing_test.pem")
                                                   : QStringLiteral("code_seal_test.pem");
    QFile file(QStringLiteral(RZ_UPDATE_TEST_KEYS "/") + name);
    if (!file.open(QIODevice::ReadOnly))
        qFatal("test key missing: %s", qPrintable(file.fileName()));
    // Drops the PEM header and footer and joins the remaining lines, so that only the Base64 body
    // is decoded.
    QByteArray body;
    for (const QByteArray& line : file.readAll().split('\n')) {
        if (!line.startsWith("-----"))
            body += line.trimmed();
    }
    const QByteArray seed = QByteArray::fromBase64(body).right(32);
    QByteArray publicKey(crypto_sign_PUBLICKEYBYTES, 0);
    QByteArray secret(crypto_sign_SECRETKEYBYTES, 0);
    // sodium_init returns 1 when the library is already initialised, which happens from the second
    // call on, so only a negative result is a failure. The public key has to be given room, though
    // only the secret key is returned.
    if (sodium_init() < 0
        || crypto_sign_seed_keypair(reinterpret_cast<unsigned char*>(publicKey.data()),
                                    reinterpret_cast<unsigned char*>(secret.data()),
                                    reinterpret_cast<const unsigned char*>(seed.constData()))
            != 0)
        qFatal("test key unusable");
    return secret;
}

} // namespace

QByteArray sign(Key key, const QByteArray& message)
{
    const QByteArray secret = secretKey(key);
    QByteArray signature(crypto_sign_BYTES, 0);
    // The length pointer may be null because a detached Ed25519 signature has a fixed size. The
    // same key and message give the same signature each time.
    crypto_sign_detached(reinterpret_cast<unsigned char*>(signature.data()), nullptr,
                         reinterpret_cast<const unsigned char*>(message.constData()), size_t(message.size()),
                         reinterpret_cast<const unsigned char*>(secret.constData()));
    return signature;
}

QByteArray envelope(const QByteArray& payload, const QByteArray& signature)
{
    QJsonObject object;
    object.insert(QStringLiteral("payload"), QString::fromLatin1(payload.toBase64()));
    object.insert(QStringLiteral("signature"), QString::fromLatin1(signature.toBase64()));
    return QJsonDocument(object).toJson(QJsonDocument::Compact);
}

QByteArray signedEnvelope(const QJsonObject& payload, Key key)
{
    // Serialised once: the signature covers these exact bytes, so the envelope has to carry them
    // and not a second rendering of the object.
    const QByteArray bytes = QJsonDocument(payload).toJson(QJsonDocument::Compact);
    return envelope(bytes, sign(key, bytes));
}

// With a hex digit this has the shape of a SHA-256: 64 digits, or 32 bytes once decoded.
QString hex64(char c)
{
    return QString(64, QLatin1Char(c));
}

// As hex64, but 40 digits, or 20 bytes; the cdhash fields use it.
QString hex40(char c)
{
    return QString(40, QLatin1Char(c));
}

// The digests and sizes are made up and belong to no real files. Only the platform comes from the
// current settings, so the payload fits the system the test runs on.
QJsonObject validManifestPayload()
{
    const auto entry = [](char c, qint64 size) {
        // The size becomes a JSON number by way of double, which holds whole numbers exactly up to
        // 2^53.
        return QJsonObject{{"sha256", hex64(c)}, {"size", double(size)}};
    };
    QJsonObject delta = entry('d', 400);
    delta.insert("from", "2.0.1");
    delta.insert("base_cdhash", QJsonObject{{"arm64", hex40('1')}, {"x86_64", hex40('2')}});
    delta.insert("base_tree_sha256", hex64('e'));
    delta.insert("base", entry('b', 5000));
    // The delta's signature covers the raw digest, not its hex text: 64 times 'd' decodes to 32
    // bytes of 0xdd. The digit has to match the one given to entry for the delta above, or
    // signature and sha256 no longer belong together.
    const QByteArray digest = QByteArray::fromHex(hex64('d').toLatin1());
    delta.insert("signature", QString::fromLatin1(sign(Key::UpdateSigning, digest).toBase64()));
    QJsonObject update{
        {"target_cdhash", QJsonObject{{"arm64", hex40('3')}, {"x86_64", hex40('4')}}},
        {"format", "tar-gzip-v1"},
        {"full", entry('f', 1000)},
        {"tar", entry('a', 6000)},
        {"delta", delta},
    };
    return QJsonObject{
        {"manifest_version", 1},
        {"product", "ZorviRizadadore"},
        {"platform", UpdateSettings::current().platform()},
        {"latest_version", "2.1.0"},
        {"self_update", update},
    };
}

// Collects one entry for each file and link, signs the list and writes it into the bundle. An
// existing seal is replaced. A null identifier or team takes the value from the settings, while an
// empty but non-null string is used as given.
QByteArray sealBundle(const QString& bundle, Key key, const QString& identifier, const QString& team)
{
    const UpdateSettings& settings = UpdateSettings::current();
    // Keyed by the raw path bytes, so the entries come out in byte order whatever order the
    // directory walk has, and an unchanged bundle gives the same payload again.
    std::map<QByteArray, QJsonObject> entries;
    // Hidden brings in dot files, and System brings in links whose target is missing. Links to
    // folders are listed but not entered.
    QDirIterator it(bundle, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    const QByteArray seal = "Contents/_CodeSignature/seal.json";
    while (it.hasNext()) {
        const QString path = it.next();
        const QFileInfo info(path);
        // Cuts off the bundle path and the slash after it: for "/t/A.app", the file
        // "/t/A.app/Contents/x" becomes "Contents/x". This assumes that bundle has no trailing
        // slash.
        const QByteArray relative = QFile::encodeName(path).mid(QFile::encodeName(bundle).size() + 1);
        // The seal cannot list itself, since its content depends on the list. Plain folders get no
        // entry; the extra link test is there because isDir follows links, and a link to a folder
        // must be recorded.
        if (relative == seal || (info.isDir() && !info.isSymLink()))
            continue;
        QJsonObject entry{{"path", QString::fromUtf8(relative)}};
        if (info.isSymLink()) {
            entry.insert("type", "link");
            char raw[4096];
            // Reads the target as it is stored in the link, relative or not, where QFileInfo would
            // resolve it to an absolute path. readlink adds no terminator, hence the explicit
            // length below.
            const ssize_t length = ::readlink(QFile::encodeName(path).constData(), raw, sizeof raw);
            entry.insert("target", QString::fromUtf8(QByteArray(raw, int(length))));
        } else {
            QFile file(path);
            file.open(QIODevice::ReadOnly);
            QCryptographicHash hash(QCryptographicHash::Sha256);
            hash.addData(&file);
            struct stat st{};
            ::lstat(QFile::encodeName(path).constData(), &st);
            entry.insert("type", "file");
            entry.insert("size", double(info.size()));
            entry.insert("sha256", QString::fromLatin1(hash.result().toHex()));
            // Only the owner's execute bit counts: 0755 gives true, 0644 gives false.
            entry.insert("exec", bool(st.st_mode & S_IXUSR));
        }
        entries.emplace(relative, entry);
    }
    QJsonArray list;
    for (const auto& [path, entry] : entries)
        list.append(entry);
    const QJsonObject payload{
        {"format", "zorvi-seal-1"},
        {"identifier", identifier.isNull() ? settings.bundleIdentifier : identifier},
        {"team", team.isNull() ? settings.teamIdentifier : team},
        {"entries", list},
    };
    const QByteArray bytes = QJsonDocument(payload).toJson(QJsonDocument::Compact);
    QDir().mkpath(bundle + "/Contents/_CodeSignature");
    QFile out(bundle + "/" + QString::fromLatin1(seal));
    out.open(QIODevice::WriteOnly | QIODevice::Truncate);
    out.write(envelope(bytes, sign(key, bytes)));
    return bytes;
}

void writeFile(const QString& path, const QByteArray& content, int mode)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        qFatal("cannot write %s", qPrintable(path));
    file.write(content);
    // The mode is set after the content is written, so a read-only mode such as 0444 does not
    // hinder the write, and the umask has no influence on the result.
    file.close();
    ::chmod(QFile::encodeName(path).constData(), mode_t(mode));
}

void writeInfoPlist(const QString& bundle, const QString& identifier, const QString& version, const QString& edition)
{
    QDir().mkpath(bundle + "/Contents");
    QFile file(bundle + "/Contents/Info.plist");
    file.open(QIODevice::WriteOnly | QIODevice::Truncate);
    // The three values go in without XML escaping, so they must not contain characters such as '&'
    // or '<'. Passing them in a single arg call keeps a '%' in one value from being taken for a
    // placeholder.
    file.write(QString("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<plist version=\"1.0\">\n<dict>\n"
                       "\t<key>CFBundleIdentifier</key>\n\t<string>%1</string>\n"
                       "\t<key>CFBundleShortVersionString</key>\n\t<string>%2</string>\n"
                       "\t<key>ZorviUpdateEdition</key>\n\t<string>%3</string>\n</dict>\n</plist>\n")
                   .arg(identifier, version, edition)
                   .toUtf8());
}

int startUpdateServer(QProcess& server, const QStringList& arguments)
{
    // With -u Python does not buffer its output, so the line with the port arrives at once
    // although stdout is a pipe.
    server.start("/usr/bin/python3", QStringList{"-u", RZ_UPDATE_TEST_TOOLS "/update_server.py"} + arguments);
    if (!server.waitForStarted(30000))
        return 0;
    // Waits for a whole line, as the output may come in pieces. The 30 seconds apply to each
    // piece, not to the whole wait.
    while (!server.canReadLine()) {
        if (!server.waitForReadyRead(30000)) {
            qWarning("update server: %s", server.readAllStandardError().constData());
            return 0;
        }
    }
    const QByteArray line = server.readLine().trimmed();
    // "PORT 40123" gives 40123; another first line, or text that is no number, gives 0.
    return line.startsWith("PORT ") ? line.mid(5).toInt() : 0;
}

QStringList updateServerTlsArguments()
{
    return {"--cert", RZ_UPDATE_TEST_TOOLS "/tls_test_server.pem", "--key", RZ_UPDATE_TEST_TOOLS "/tls_test_server_key.pem"};
}

void trustTestAuthority(bool trusted)
{
    // Captured on the first call, before this function changes anything. Each call starts again
    // from this copy, so repeated calls do not pile up certificates and false brings back exactly
    // this state.
    static const QSslConfiguration original = QSslConfiguration::defaultConfiguration();
    QSslConfiguration configuration = original;
    if (trusted) {
        const QList<QSslCertificate> authority = QSslCertificate::fromPath(RZ_UPDATE_TEST_TOOLS "/tls_test_ca.pem");
        // fromPath returns an empty list for a file it cannot find, so the count also catches a
        // wrong path.
        if (authority.size() != 1)
            qFatal("test certificate authority missing");
        configuration.addCaCertificates(authority);
    }
    QSslConfiguration::setDefaultConfiguration(configuration);
}

} // namespace updatetest
