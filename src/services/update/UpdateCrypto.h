#pragma once

#include <QByteArray>
#include <QString>

#include <atomic>

// Hashing, signatures and strict Base64 of the self-updater (libcrypto and libsodium).
class UpdateCrypto
{
public:
    // Ed25519 check of a detached 64-byte signature; false for an empty message or a key that
    // is not 32 bytes.
    static bool verify(const QByteArray& message, const QByteArray& signature, const QByteArray& key);
    // Standard alphabet, padding only as trailing "=" of a text whose length is a multiple of
    // four, no white space; empty on any other text.
    static QByteArray decodeBase64(const QByteArray& text);
    static QByteArray sha256(const QByteArray& data);
    // SHA-256 of a whole regular file, streamed; empty when it cannot be read, is no regular
    // file or the cancel flag was raised. size receives the number of bytes hashed.
    static QByteArray sha256OfFile(const QString& path, qint64* size = nullptr,
                                   const std::atomic<bool>* cancel = nullptr);
};
