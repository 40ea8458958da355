/*
 * Fetches manifest.json and fills a CheckResult from it, reading nothing of the payload until its
 * signature holds. The envelope carries payload and signature as base64, and the decoded payload
 * is itself JSON, read one group of fields at a time. A bad required field ends the parse with
 * false, whereas a bad delta block is only dropped. The signature check also serves the
 * preparation code, which applies it to the delta's digest.
 */
#include "services/update/UpdateManifest.h"

#include "services/update/UpdateCrypto.h"
#include "services/update/UpdateDownload.h"
#include "services/update/UpdateSettings.h"

#include <QBuffer>
#include <QJsonDocument>
#include <QRegularExpression>
#include <QVersionNumber>

#include <cmath>

namespace UpdateManifest {

namespace {

// Searches anywhere in the text, so a pattern has to bring its own ^ and $ to bind the whole
// value.
bool matches(const char* pattern, const QString& text)
{
    return QRegularExpression(QString::fromLatin1(pattern)).match(text).hasMatch();
}

bool isCdhash(const QString& text)
{
    return matches("^[0-9a-f]{40}$", text);
}

bool isVersion(const QString& text)
{
    return matches(UpdateSettings::versionPattern, text);
}

// Malformed JSON, or a top level that is an array, gives an empty object. Lookups in it come back
// undefined and fail the callers' checks, so no separate parse error is needed.
QJsonObject objectOf(const QByteArray& json)
{
    return QJsonDocument::fromJson(json).object();
}

} // namespace

bool verifySignature(const QByteArray& message, const QByteArray& signature)
{
    return UpdateCrypto::verify(message, signature, UpdateSettings::current().signingKey());
}

QByteArray base64Value(const QJsonValue& value)
{
    return UpdateCrypto::decodeBase64(value.toString().toLatin1());
}

// The digest is assigned only after both fields pass, so a false return leaves the caller's record
// as it was.
bool parseFileDigest(const QJsonObject& object, FileDigest& digest, qint64 maxSize)
{
    const QString hex = object.value(QLatin1String("sha256")).toString();
    // JSON numbers arrive as doubles. A missing or non-numeric size becomes 0 and is refused by
    // the range check.
    const double size = object.value(QLatin1String("size")).toDouble(0);
    if (!matches("^[0-9a-f]{64}$", hex) || !(size > 0) || size > double(maxSize))
        return false;
    // The cast comes after the range check, so the value fits. A fraction is refused here: 10.5
    // becomes 10, which no longer equals 10.5.
    const qint64 whole = qint64(size);
    if (double(whole) != size)
        return false;
    digest.sha256 = QByteArray::fromHex(hex.toLatin1());
    digest.size = whole;
    return true;
}

// Compares number by number, not as text: 1.10.0 is newer than 1.9.0, although it sorts before it
// as a string.
bool isNewer(const QString& version)
{
    return QVersionNumber::fromString(version) > QVersionNumber::fromString(UpdateSettings::current().version);
}

bool parseManifest(const QByteArray& envelope, CheckResult& result)
{
    const QJsonObject outer = objectOf(envelope);
    const QByteArray payload = base64Value(outer.value(QLatin1String("payload")));
    const QByteArray signature = base64Value(outer.value(QLatin1String("signature")));
    // Nothing of the payload is read before its signature holds.
    if (!verifySignature(payload, signature))
        return false;

    const QJsonObject manifest = objectOf(payload);
    const QJsonValue version = manifest.value(QLatin1String("manifest_version"));
    if (!version.isDouble() || version.toDouble() != 1.0)
        return false;
    // A valid signature is not enough: a manifest signed for another product or platform is
    // refused here.
    if (manifest.value(QLatin1String("product")) != QJsonValue(QStringLiteral("ZorviRizadadore"))
        || manifest.value(QLatin1String("platform")) != QJsonValue(UpdateSettings::current().platform()))
        return false;

    // Fields go straight into result before they are checked, which is why a false return can
    // leave it half filled.
    result.latest = manifest.value(QLatin1String("latest_version")).toString();
    const QJsonObject update = manifest.value(QLatin1String("self_update")).toObject();
    const QJsonObject target = update.value(QLatin1String("target_cdhash")).toObject();
    result.targetCdhashArm64 = target.value(QLatin1String("arm64")).toString();
    result.targetCdhashX86_64 = target.value(QLatin1String("x86_64")).toString();
    if (update.value(QLatin1String("format")) != QJsonValue(QStringLiteral("tar-gzip-v1"))
        || !isVersion(result.latest) || !isCdhash(result.targetCdhashArm64) || !isCdhash(result.targetCdhashX86_64))
        return false;
    // Both are required on either route: full.size also limits the delta below, and tar describes
    // the archive a delta must produce.
    if (!parseFileDigest(update.value(QLatin1String("full")).toObject(), result.full, kArchiveLimit)
        || !parseFileDigest(update.value(QLatin1String("tar")).toObject(), result.tar, kArchiveLimit))
        return false;

    // A missing or unusable delta leaves the update to the full archive.
    const QJsonObject delta = update.value(QLatin1String("delta")).toObject();
    const QString from = delta.value(QLatin1String("from")).toString();
    const QJsonObject baseCdhash = delta.value(QLatin1String("base_cdhash")).toObject();
    const QString baseArm64 = baseCdhash.value(QLatin1String("arm64")).toString();
    const QString baseX86_64 = baseCdhash.value(QLatin1String("x86_64")).toString();
    FileDigest base;
    FileDigest deltaFile;
    // A delta must lead upwards, for example from 1.9.0 to 1.10.0, and be smaller than the full
    // archive. The size comparison comes last because parseFileDigest has to fill deltaFile first.
    const bool usable = isCdhash(baseArm64) && isCdhash(baseX86_64) && isVersion(from)
        && QVersionNumber::fromString(from) < QVersionNumber::fromString(result.latest)
        && parseFileDigest(delta.value(QLatin1String("base")).toObject(), base, kArchiveLimit)
        && parseFileDigest(delta, deltaFile, kDeltaLimit) && deltaFile.size < result.full.size;
    if (usable) {
        result.deltaFrom = from;
        result.base = base;
        result.delta = deltaFile;
        result.deltaSignature = base64Value(delta.value(QLatin1String("signature")));
        result.baseCdhashArm64 = baseArm64;
        result.baseCdhashX86_64 = baseX86_64;
    } else {
        // Clears the whole group, so a record that the caller had filled before keeps no old
        // delta. An empty deltaFrom is what sends the preparation to the full archive.
        result.deltaFrom.clear();
        result.base = FileDigest();
        result.delta = FileDigest();
        result.deltaSignature.clear();
        result.baseCdhashArm64.clear();
        result.baseCdhashX86_64.clear();
    }
    return true;
}

CheckResult fetchManifest(const std::atomic<bool>* cancel)
{
    CheckResult result;
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    const bool ok = UpdateDownload::download(UpdateSettings::current().baseUrl() + QStringLiteral("manifest.json"),
                                             kManifestCap, &buffer, nullptr, {}, cancel);
    buffer.close();
    if (!ok) {
        result.error = UpdateError::ServiceUnavailable;
        return result;
    }
    result.manifest = bytes;
    if (!parseManifest(bytes, result)) {
        // Starts from a fresh record so that no field of a rejected manifest reaches the caller;
        // only the error and the raw bytes are passed on.
        CheckResult rejected;
        rejected.error = UpdateError::ManifestRejected;
        rejected.manifest = bytes;
        return rejected;
    }
    return result;
}

} // namespace UpdateManifest
