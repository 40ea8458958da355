/*
 * Decides whether an application bundle on disk is the expected one and matches its signed seal.
 * The cheap checks run first: canonical paths, the property list's identifier, version and
 * edition, then the seal's signature and the names inside it. The payload bytes returned by that
 * stage are what the tree check works from, comparing kinds, sizes and modes before it hashes file
 * contents. Failure at a stage gives false or an empty value, so a cancelled check looks the same
 * as a mismatch.
 */
#include "services/update/BundleValidation.h"

#include "services/update/UpdateCrypto.h"
#include "services/update/UpdateLocation.h"
#include "services/update/UpdateSettings.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSet>
#include <QXmlStreamReader>

#include <sys/stat.h>
#include <unistd.h>

#include <map>

namespace BundleValidation {

namespace {

const char kSealPath[] = "Contents/_CodeSignature/seal.json";

struct Entry {
    bool link = false;
    qint64 size = 0;
    bool exec = false;
    QByteArray target;
    QByteArray sha256;
};

QByteArray readLink(const QByteArray& path)
{
    QByteArray target(4096, Qt::Uninitialized);
    const ssize_t length = ::readlink(path.constData(), target.data(), size_t(target.size()));
    // A result that fills the whole buffer may have been cut short, since readlink gives no sign
    // of truncation, so it counts as a failure.
    if (length < 0 || length >= target.size())
        return {};
    target.truncate(qsizetype(length));
    return target;
}

// The implied folders of a relative path: "a/b/c" gives "a" and "a/b".
void addFolders(const QByteArray& relative, QSet<QByteArray>* folders)
{
    for (qsizetype slash = relative.indexOf('/'); slash > 0; slash = relative.indexOf('/', slash + 1))
        folders->insert(relative.left(slash));
}

bool isCanonical(const QString& path)
{
    // canonicalFilePath resolves links and is empty for a missing file, so equality shows that the
    // path exists and has no link, ".." or doubled slash in it.
    return !path.isEmpty() && QFileInfo(path).canonicalFilePath() == path;
}

} // namespace

bool linkStaysInside(const QString& linkPath, const QString& bundlePath)
{
    // bundlePath must be canonical itself, or the prefix cannot match. The added slash keeps
    // /a/B.app from accepting /a/B.app2/x, and a dangling link resolves to an empty string.
    const QString resolved = QFileInfo(linkPath).canonicalFilePath();
    if (resolved.isEmpty() || !resolved.startsWith(bundlePath + QLatin1Char('/')))
        return false;
    const QByteArray target = readLink(QFile::encodeName(linkPath));
    if (target.isEmpty())
        return false;
    const QString folder = QFileInfo(linkPath).absolutePath();
    QString cleaned = QFile::decodeName(target);
    if (!cleaned.startsWith(QLatin1Char('/')))
        cleaned = folder + QLatin1Char('/') + cleaned;
    // Beyond staying in the bundle, the written target must lead below the link's own folder: in
    // /b/F the target ../G/x becomes /b/G/x and is refused, while V/x becomes /b/F/V/x and passes.
    cleaned = QDir::cleanPath(cleaned);
    if (!cleaned.startsWith(folder + QLatin1Char('/')))
        return false;
    // The limit counts UTF-8 bytes, not characters: sixty two-byte letters make 120 and fail.
    return cleaned.mid(folder.size() + 1).toUtf8().size() <= 100;
}

// Fills values with the string entries of the top-level dict, skipping those nested deeper. Some
// pairs may already be stored when it returns false, so the map is meaningful just after true.
bool readInfoPlist(const QString& path, QMap<QString, QString>* values)
{
    const QByteArray bytes = UpdateLocation::readSmallFile(path, 1 << 20);
    if (bytes.isEmpty())
        return false;
    QXmlStreamReader xml(bytes);
    int depth = 0;
    QString key;
    bool haveKey = false;
    QSet<QString> keys;
    while (!xml.atEnd()) {
        const QXmlStreamReader::TokenType token = xml.readNext();
        // A DOCTYPE that merely names an external DTD passes; an internal subset, where entities
        // could be declared, does not.
        if (token == QXmlStreamReader::DTD && xml.text().contains(QLatin1Char('[')))
            return false;
        if (token == QXmlStreamReader::StartElement) {
            ++depth;
            // depth 1 plist, 2 dict, 3 key and values of the top-level dict
            if (depth == 3 && xml.name() == QLatin1String("key")) {
                key = xml.readElementText(QXmlStreamReader::ErrorOnUnexpectedElement);
                // readElementText has consumed the end tag, so the EndElement branch will not see
                // it and the depth is lowered here.
                --depth;
                if (keys.contains(key))
                    return false;
                keys.insert(key);
                haveKey = true;
            } else if (depth == 3) {
                if (haveKey && xml.name() == QLatin1String("string")) {
                    values->insert(key, xml.readElementText(QXmlStreamReader::ErrorOnUnexpectedElement).trimmed());
                    --depth;
                }
                // Whatever follows a key uses it up, so a string after a key's array or number is
                // not taken as that key's value.
                haveKey = false;
            } else if (depth == 2 && xml.name() != QLatin1String("dict")) {
                return false;
            }
        } else if (token == QXmlStreamReader::EndElement) {
            --depth;
        }
    }
    return !xml.hasError();
}

QByteArray sealPayload(const QString& bundlePath)
{
    const QJsonObject envelope = QJsonDocument::fromJson(
        UpdateLocation::readSmallFile(bundlePath + QLatin1Char('/') + QLatin1String(kSealPath), 16 << 20)).object();
    const QByteArray payload = UpdateCrypto::decodeBase64(envelope.value(QLatin1String("payload")).toString().toLatin1());
    const QByteArray signature
        = UpdateCrypto::decodeBase64(envelope.value(QLatin1String("signature")).toString().toLatin1());
    const UpdateSettings& settings = UpdateSettings::current();
    if (!UpdateCrypto::verify(payload, signature, settings.sealKey()))
        return {};
    const QJsonObject seal = QJsonDocument::fromJson(payload).object();
    if (seal.value(QLatin1String("format")) != QJsonValue(QStringLiteral("zorvi-seal-1"))
        || seal.value(QLatin1String("identifier")) != QJsonValue(settings.bundleIdentifier)
        || seal.value(QLatin1String("team")) != QJsonValue(settings.teamIdentifier))
        return {};
    return payload;
}

bool verifySealedTree(const QString& bundlePath, const QByteArray& payload, const std::atomic<bool>* cancel)
{
    const auto cancelled = [cancel] { return cancel && cancel->load(); };
    const QJsonArray listed = QJsonDocument::fromJson(payload).object().value(QLatin1String("entries")).toArray();
    if (listed.size() > kMaxEntries)
        return false;
    std::map<QByteArray, Entry> expected;
    QSet<QByteArray> folders;
    // The seal file is not among its own entries, so its folders, Contents and
    // Contents/_CodeSignature, are admitted here.
    addFolders(kSealPath, &folders);
    for (const QJsonValue& value : listed) {
        const QJsonObject object = value.toObject();
        Entry entry;
        const QString type = object.value(QLatin1String("type")).toString();
        entry.link = type == QLatin1String("link");
        if (!entry.link && type != QLatin1String("file"))
            return false;
        if (entry.link) {
            entry.target = object.value(QLatin1String("target")).toString().toUtf8();
        } else {
            // A missing size becomes -1 and is refused; a fraction such as 1.5 truncates to 1 and
            // fails the comparison back.
            const double size = object.value(QLatin1String("size")).toDouble(-1);
            entry.size = qint64(size);
            if (size < 0 || double(entry.size) != size)
                return false;
            entry.exec = object.value(QLatin1String("exec")).toBool();
            entry.sha256 = QByteArray::fromHex(object.value(QLatin1String("sha256")).toString().toLatin1());
        }
        const QByteArray path = object.value(QLatin1String("path")).toString().toUtf8();
        if (!expected.emplace(path, entry).second)
            return false;
        addFolders(path, &folders);
    }

    // The walk compares everything but contents first, so a changed tree fails before hashing.
    const QByteArray root = QFile::encodeName(bundlePath) + '/';
    QDirIterator it(bundlePath, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    std::vector<std::pair<QString, qint64>> files;
    size_t seen = 0;
    while (it.hasNext()) {
        if (cancelled())
            return false;
        const QString path = it.next();
        const QByteArray native = QFile::encodeName(path);
        const QByteArray relative = native.mid(root.size());
        // lstat describes a link itself, so a link to a folder is compared as a link and not taken
        // for a folder.
        struct stat info{};
        if (::lstat(native.constData(), &info) != 0)
            return false;
        // Nothing the seal cannot show: no set-id or sticky bits, nothing anyone may write, no
        // folder that holds no sealed entry, no second name of a file.
        if ((info.st_mode & (S_ISUID | S_ISGID | S_ISVTX)) != 0 || (!S_ISLNK(info.st_mode) && (info.st_mode & S_IWOTH)))
            return false;
        if (S_ISDIR(info.st_mode)) {
            if (!folders.contains(relative))
                return false;
            continue;
        }
        if (S_ISREG(info.st_mode) && info.st_nlink != 1)
            return false;
        // The seal cannot hold its own digest, so it stays out of the match and the count; a seal
        // listing itself would end one short and fail.
        if (relative == kSealPath)
            continue;
        const auto found = expected.find(relative);
        if (found == expected.end() || ++seen > expected.size())
            return false;
        const Entry& entry = found->second;
        if (S_ISLNK(info.st_mode)) {
            if (!entry.link || readLink(native) != entry.target || !linkStaysInside(path, bundlePath))
                return false;
        } else if (S_ISREG(info.st_mode)) {
            if (entry.link || info.st_size != entry.size || bool(info.st_mode & S_IXUSR) != entry.exec)
                return false;
            files.emplace_back(path, entry.size);
        } else {
            return false;
        }
    }
    // Extra paths were refused during the walk; a smaller count here means a sealed entry is
    // absent from disk.
    if (seen != expected.size())
        return false;
    for (const auto& [path, size] : files) {
        qint64 hashed = 0;
        const QByteArray digest = UpdateCrypto::sha256OfFile(path, &hashed, cancel);
        const auto found = expected.find(QFile::encodeName(path).mid(root.size()));
        // An empty digest is refused on its own, or an entry without a sha256 would equal a failed
        // hash. The byte count is compared again because the file may have changed since the walk.
        if (digest.isEmpty() || hashed != size || digest != found->second.sha256)
            return false;
    }
    return true;
}

namespace {

// The seal's payload when the bundle names this application, the version and edition and its
// seal holds for this team and identifier; empty otherwise. Files are not compared.
QByteArray identityPayload(const QString& bundlePath, const QString& expectedVersion)
{
    if (!isCanonical(bundlePath) || !isCanonical(bundlePath + QLatin1String(UpdateSettings::executableSuffix)))
        return {};
    QMap<QString, QString> plist;
    if (!readInfoPlist(bundlePath + QStringLiteral("/Contents/Info.plist"), &plist))
        return {};
    const UpdateSettings& settings = UpdateSettings::current();
    const auto has = [&](const char* key, const QString& value) {
        const auto found = plist.constFind(QLatin1String(key));
        return found != plist.constEnd() && *found == value;
    };
    if (!has("CFBundleIdentifier", settings.bundleIdentifier) || !has("CFBundleShortVersionString", expectedVersion)
        || !has("ZorviUpdateEdition", settings.edition()))
        return {};
    return sealPayload(bundlePath);
}

} // namespace

// Stops at the signed names, so true says nothing about whether the files match the seal;
// validateBundle adds that.
bool validateIdentity(const QString& bundlePath, const QString& expectedVersion)
{
    return !identityPayload(bundlePath, expectedVersion).isEmpty();
}

bool validateBundle(const QString& bundlePath, const QString& expectedVersion, const std::atomic<bool>* cancel)
{
    const QByteArray payload = identityPayload(bundlePath, expectedVersion);
    return !payload.isEmpty() && verifySealedTree(bundlePath, payload, cancel);
}

QString cdhashOf(const QString& architecture, const QString& bundlePath)
{
    if (architecture != QLatin1String("arm64") && architecture != QLatin1String("x86_64"))
        return {};
    const QByteArray payload = sealPayload(bundlePath);
    if (payload.isEmpty())
        return {};
    // The hash covers the payload bytes exactly as signed. Zero bytes keep the parts apart, so the
    // architecture's end and the payload's start stay distinct in the message.
    QByteArray message("ZORVI-CDHASH-1");
    message += '\0';
    message += architecture.toLatin1();
    message += '\0';
    message += payload;
    // Twenty of the digest's 32 bytes are kept, which gives 40 hex digits.
    return QString::fromLatin1(UpdateCrypto::sha256(message).left(20).toHex());
}

} // namespace BundleValidation
