/*
 * Checks which signed update manifests are accepted, which are refused as a whole, and which
 * merely lose their delta. The field rows change one member of a valid payload and sign the result
 * again, so a refusal comes from the field rule and not from a stale signature. The signature and
 * Base64 rows build payload, text and signature separately in order to break just one of them.
 * parse() runs the rows and inspects the result only for accepted manifests. The other tests cover
 * integer sizes, version order, signature verification and the error texts.
 */
#include "RzTestEnv.h"
#include "UpdateFixture.h"

#include "services/update/UpdateCrypto.h"
#include "services/update/UpdateError.h"
#include "services/update/UpdateManifest.h"

#include <QJsonArray>
#include <QJsonDocument>

using namespace updatetest;

namespace {

// Sets (or, with an undefined value, removes) the member at a path of nested objects.
QJsonObject edited(QJsonObject object, const QStringList& path, const QJsonValue& value)
{
    // The path must hold at least one key, as first() has nothing to return otherwise. The object
    // arrives by value, so the caller's payload stays unchanged.
    const QString key = path.first();
    if (path.size() == 1) {
        if (value.isUndefined())
            object.remove(key);
        else
            object.insert(key, value);
        return object;
    }
    // toObject() gives a copy, so the changed child has to be inserted again at each level. For
    // self_update, full, size the new value goes into "full", that into "self_update", and that
    // into the payload. A missing or non-object member reads as an empty object and is created on
    // the way.
    object.insert(key, edited(object.value(key).toObject(), path.mid(1), value));
    return object;
}

// The compact bytes are what gets signed, so text, signature and flipped copies in a row must all
// derive from the same result.
QByteArray payloadBytes(const QJsonObject& payload)
{
    return QJsonDocument(payload).toJson(QJsonDocument::Compact);
}

// A valid payload with an extra member grown until its Base64 has "=" padding and a "+" or
// "/", so the alphabet and padding rules can be broken on it.
QByteArray paddedPayload()
{
    for (int n = 1; n < 64; ++n) {
        QJsonObject payload = validManifestPayload();
        payload.insert("a", QString(n, QLatin1Char('?')));
        const QByteArray bytes = payloadBytes(payload);
        const QByteArray text = bytes.toBase64();
        if (text.endsWith('=') && (text.contains('+') || text.contains('/')))
            return bytes;
    }
    qFatal("no padded payload");
}

// Signs the raw payload but sends whatever text the caller gives for it. The signature thus stays
// right for the intended bytes, and a refusal has to come from the way the text is encoded.
QByteArray envelopeWithPayloadText(const QByteArray& payload, const QByteArray& payloadText)
{
    QJsonObject object;
    object.insert("payload", QString::fromLatin1(payloadText));
    object.insert("signature", QString::fromLatin1(sign(Key::UpdateSigning, payload).toBase64()));
    return QJsonDocument(object).toJson(QJsonDocument::Compact);
}

} // namespace

class tst_UpdateManifest : public QObject
{
    Q_OBJECT

private slots:
    void parse_data()
    {
        QTest::addColumn<QByteArray>("envelope");
        QTest::addColumn<bool>("accepted");
        QTest::addColumn<bool>("withDelta");

        const QJsonObject valid = validManifestPayload();
        // Captures by reference, which is fine because the rows are built before parse_data()
        // returns; edited() works on a copy, so one row's change never reaches the next.
        const auto with = [&](const QStringList& path, const QJsonValue& value) {
            return signedEnvelope(edited(valid, path, value));
        };
        const QStringList full{"self_update", "full"};
        const QStringList delta{"self_update", "delta"};

        QTest::newRow("valid") << signedEnvelope(valid) << true << true;
        QTest::newRow("no delta") << with(delta, QJsonValue::Undefined) << true << false;

        const QByteArray payload = payloadBytes(valid);
        const QByteArray signature = sign(Key::UpdateSigning, payload);
        // The signature still belongs to the unflipped payload, so one changed bit must be enough
        // for a refusal.
        QByteArray flipped = payload;
        flipped[10] = char(flipped[10] ^ 0x01);
        QTest::newRow("payload bit flipped") << envelope(flipped, signature) << false << false;
        QTest::newRow("signature 63 bytes") << envelope(payload, signature.left(63)) << false << false;
        QTest::newRow("signature 65 bytes") << envelope(payload, signature + 'x') << false << false;
        // The signature here is made over the empty message itself, so the row shows that an empty
        // payload is refused even when it is properly signed.
        QTest::newRow("empty payload") << envelope(QByteArray(), sign(Key::UpdateSigning, QByteArray()))
                                       << false << false;
        QTest::newRow("wrong key") << signedEnvelope(valid, Key::CodeSeal) << false << false;
        QTest::newRow("not an object") << QByteArray("[1,2]") << false << false;

        const QByteArray padded = paddedPayload();
        const QByteArray text = padded.toBase64();
        // The control for the Base64 rows below: the extra member does no harm, so those rows are
        // refused only for their text.
        QTest::newRow("padded base64") << envelopeWithPayloadText(padded, text) << true << true;
        QByteArray broken = text;
        // Qt's default Base64 decoder skips characters outside the alphabet and would still return
        // the signed bytes. The refusal therefore needs a strict check of the text before or
        // during decoding.
        broken.insert(8, "\n");
        QTest::newRow("line break in base64") << envelopeWithPayloadText(padded, broken) << false << false;
        QByteArray unpadded = text;
        while (unpadded.endsWith('='))
            unpadded.chop(1);
        QTest::newRow("unpadded base64") << envelopeWithPayloadText(padded, unpadded) << false << false;
        // This alphabet replaces "+" and "/" by "-" and "_". Without one of them in the text the
        // row would equal the accepted one, which is why paddedPayload() insists on it.
        QTest::newRow("url alphabet") << envelopeWithPayloadText(padded, padded.toBase64(QByteArray::Base64UrlEncoding))
                                      << false << false;
        QTest::newRow("text after padding") << envelopeWithPayloadText(padded, text + "QUJD") << false << false;

        // JSON has no separate integer type, so 1.0 counts as the version 1, while a fraction or a
        // string does not.
        QTest::newRow("manifest_version 1.0") << with({"manifest_version"}, 1.0) << true << true;
        QTest::newRow("manifest_version 1.5") << with({"manifest_version"}, 1.5) << false << false;
        QTest::newRow("manifest_version string") << with({"manifest_version"}, "1") << false << false;
        QTest::newRow("other product") << with({"product"}, "ZorviVisualizer") << false << false;
        QTest::newRow("mac platform") << with({"platform"}, "macos-universal-cn") << false << false;
        QTest::newRow("platform number") << with({"platform"}, 1) << false << false;
        QTest::newRow("two-part latest") << with({"latest_version"}, "2.1") << false << false;
        QTest::newRow("wrong format") << with({"self_update", "format"}, "tar-xz-v1") << false << false;
        QTest::newRow("upper-case target cdhash")
            << with({"self_update", "target_cdhash", "arm64"}, hex40('A')) << false << false;

        // Accepted, but without the delta: the fixture's delta of 400 bytes is not smaller than a
        // full archive of 12 bytes.
        QTest::newRow("full size 12.0") << with(full + QStringList{"size"}, 12.0) << true << false;
        QTest::newRow("full size 12.5") << with(full + QStringList{"size"}, 12.5) << false << false;
        QTest::newRow("full size 0") << with(full + QStringList{"size"}, 0) << false << false;
        QTest::newRow("full size negative") << with(full + QStringList{"size"}, -5) << false << false;
        QTest::newRow("full size string") << with(full + QStringList{"size"}, "1000") << false << false;
        // 805306368 is 768 * 1024 * 1024. The limit itself is allowed and one byte more is
        // refused.
        QTest::newRow("full at limit") << with(full + QStringList{"size"}, 805306368.0) << true << true;
        QTest::newRow("full over limit") << with(full + QStringList{"size"}, 805306369.0) << false << false;
        QTest::newRow("upper-case full digest") << with(full + QStringList{"sha256"}, hex64('F')) << false << false;
        QTest::newRow("upper-case tar digest")
            << with({"self_update", "tar", "sha256"}, hex64('A')) << false << false;
        QTest::newRow("short tar digest")
            << with({"self_update", "tar", "sha256"}, QString(63, 'a')) << false << false;

        // A delta that cannot be used only drops the delta.
        QTest::newRow("upper-case base digest") << with(delta + QStringList{"base", "sha256"}, hex64('B')) << true << false;
        QTest::newRow("upper-case delta digest") << with(delta + QStringList{"sha256"}, hex64('D')) << true << false;
        // The full archive has 1000 bytes too. A delta must be strictly smaller to be kept.
        QTest::newRow("delta as large as full") << with(delta + QStringList{"size"}, 1000) << true << false;
        QTest::newRow("delta over its limit") << with(delta + QStringList{"size"}, 268435457.0) << true << false;
        QTest::newRow("from equals latest") << with(delta + QStringList{"from"}, "2.1.0") << true << false;
        QTest::newRow("from two parts") << with(delta + QStringList{"from"}, "2.0") << true << false;
        QTest::newRow("bad base cdhash") << with(delta + QStringList{"base_cdhash", "x86_64"}, "1234") << true << false;
        QTest::newRow("delta not an object") << with(delta, "yes") << true << false;
    }

    void parse()
    {
        QFETCH(QByteArray, envelope);
        QFETCH(bool, accepted);
        QFETCH(bool, withDelta);
        CheckResult result;
        QCOMPARE(UpdateManifest::parseManifest(envelope, result), accepted);
        // After a refusal nothing is promised about the contents of result, so they are not looked
        // at.
        if (!accepted)
            return;
        QCOMPARE(result.latest, QString("2.1.0"));
        QCOMPARE(result.tar.size, qint64(6000));
        // File digests are decoded from hex to 32 raw bytes, whereas the cdhash values below stay
        // hex text.
        QCOMPARE(result.tar.sha256, QByteArray(32, char(0xaa)));
        QCOMPARE(result.targetCdhashArm64, hex40('3'));
        QCOMPARE(result.targetCdhashX86_64, hex40('4'));
        // The delta fields come together or not at all.
        QCOMPARE(!result.deltaFrom.isEmpty(), withDelta);
        // A size of 0 stands for "no delta". A half-filled delta would make one of these six
        // comparisons fail.
        QCOMPARE(result.delta.size != 0, withDelta);
        QCOMPARE(!result.base.sha256.isEmpty(), withDelta);
        QCOMPARE(!result.deltaSignature.isEmpty(), withDelta);
        QCOMPARE(!result.baseCdhashArm64.isEmpty(), withDelta);
        QCOMPARE(!result.baseCdhashX86_64.isEmpty(), withDelta);
        if (withDelta) {
            QCOMPARE(result.deltaFrom, QString("2.0.1"));
            QCOMPARE(result.base.size, qint64(5000));
            QCOMPARE(result.delta.size, qint64(400));
            // The delta's signature covers the raw digest of the delta, not the delta file and not
            // the hex text.
            QVERIFY(UpdateManifest::verifySignature(result.delta.sha256, result.deltaSignature));
        }
    }

    // parse() does not compare full.size, so the conversion of an accepted 12.0 to the integer 12
    // is checked here.
    void fullSizeIsTakenAsInteger()
    {
        CheckResult result;
        QVERIFY(UpdateManifest::parseManifest(
            signedEnvelope(edited(validManifestPayload(), {"self_update", "full", "size"}, 12.0)), result));
        QCOMPARE(result.full.size, qint64(12));
    }

    void isNewer_data()
    {
        QTest::addColumn<QString>("version");
        QTest::addColumn<bool>("newer");
        QTest::newRow("same") << "2.0.1" << false;
        QTest::newRow("older") << "2.0.0" << false;
        QTest::newRow("patch") << "2.0.2" << true;
        QTest::newRow("numeric segments") << "2.0.10" << true;
        // As text "10.0.0" would sort before "2.0.1", because "1" comes before "2". Only a numeric
        // comparison of the segments calls it newer.
        QTest::newRow("major") << "10.0.0" << true;
    }

    void isNewer()
    {
        QFETCH(QString, version);
        QFETCH(bool, newer);
        QCOMPARE(UpdateManifest::isNewer(version), newer);
    }

    void signatureNeedsMessageAndKeyLengths()
    {
        const QByteArray message("digest");
        const QByteArray signature = sign(Key::UpdateSigning, message);
        QVERIFY(UpdateManifest::verifySignature(message, signature));
        // One case changes the message and the next the key, while the signature format stays
        // valid in both.
        QVERIFY(!UpdateManifest::verifySignature(message + 'x', signature));
        QVERIFY(!UpdateManifest::verifySignature(message, sign(Key::CodeSeal, message)));
        // A channel without a key (the build's default) proves nothing.
        QVERIFY(!UpdateCrypto::verify(message, signature, QByteArray()));
    }

    void errorTexts()
    {
        QCOMPARE(updateErrorText(0), QString());
        QCOMPARE(updateErrorText(3), QString("Update manifest verification failed."));
        QCOMPARE(updateErrorText(9), QString("Finish capturing or recording first."));
        // Codes outside the known range, above or below, give an empty text just like 0, so a
        // caller cannot tell them from "no error" by the text.
        QCOMPARE(updateErrorText(10), QString());
        QCOMPARE(updateErrorText(-1), QString());
    }
};

// The class with Q_OBJECT is defined in this .cpp, so its generated moc code is included here,
// after the full class definition.
RZ_TEST_CORE_MAIN(tst_UpdateManifest)
#include "tst_UpdateManifest.moc"
