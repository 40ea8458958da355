#include "UpdateFixture.h"

#include "services/update/UpdateSettings.h"

#include <QFile>
#include <QJsonDocument>

#include <sodium.h>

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
    QByteArray body;
    for (const QByteArray& line : file.readAll().split('\n')) {
        if (!line.startsWith("-----"))
            body += line.trimmed();
    }
    const QByteArray seed = QByteArray::fromBase64(body).right(32);
    QByteArray publicKey(crypto_sign_PUBLICKEYBYTES, 0);
    QByteArray secret(crypto_sign_SECRETKEYBYTES, 0);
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
    const QByteArray bytes = QJsonDocument(payload).toJson(QJsonDocument::Compact);
    return envelope(bytes, sign(key, bytes));
}

QString hex64(char c)
{
    return QString(64, QLatin1Char(c));
}

QString hex40(char c)
{
    return QString(40, QLatin1Char(c));
}

QJsonObject validManifestPayload()
{
    const auto entry = [](char c, qint64 size) {
        return QJsonObject{{"sha256", hex64(c)}, {"size", double(size)}};
    };
    QJsonObject delta = entry('d', 400);
    delta.insert("from", "2.0.1");
    delta.insert("base_cdhash", QJsonObject{{"arm64", hex40('1')}, {"x86_64", hex40('2')}});
    delta.insert("base_tree_sha256", hex64('e'));
    delta.insert("base", entry('b', 5000));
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

} // namespace updatetest
