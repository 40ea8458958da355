/*
 * Checks signatures, decodes Base64 and computes SHA-256 digests, with libsodium for the first two
 * and libcrypto for the hashing. Failure shows as false or as an empty array, so callers must test
 * for emptiness before they use a result. The libsodium functions share one initialisation that
 * runs on first use; the hashing does not depend on it.
 */
#include "services/update/UpdateCrypto.h"

#include "utils/RegularFile.h"

#include <QFile>

#include <openssl/evp.h>
#include <sodium.h>

#include <unistd.h>

#include <memory>

namespace {

// The static makes the initialisation run once, even with several threads calling. A failure is
// remembered too and makes each later verify and decodeBase64 fail.
bool sodiumReady()
{
    static const bool ready = sodium_init() >= 0;
    return ready;
}

struct MdContextFree {
    void operator()(EVP_MD_CTX* context) const { EVP_MD_CTX_free(context); }
};
using MdContext = std::unique_ptr<EVP_MD_CTX, MdContextFree>;

} // namespace

bool UpdateCrypto::verify(const QByteArray& message, const QByteArray& signature, const QByteArray& key)
{
    // The library reads fixed lengths from the signature and key pointers, so both sizes must be
    // exact before the call or it would read past the arrays.
    if (message.isEmpty() || signature.size() != int(crypto_sign_BYTES)
        || key.size() != int(crypto_sign_PUBLICKEYBYTES) || !sodiumReady())
        return false;
    return crypto_sign_verify_detached(reinterpret_cast<const unsigned char*>(signature.constData()),
                                       reinterpret_cast<const unsigned char*>(message.constData()),
                                       size_t(message.size()),
                                       reinterpret_cast<const unsigned char*>(key.constData()))
        == 0;
}

QByteArray UpdateCrypto::decodeBase64(const QByteArray& text)
{
    // libsodium stops at the first character outside the alphabet and reports where; the
    // whole text must have been consumed, and its length must be a multiple of four (the
    // decoder itself also takes unpadded text).
    if (text.isEmpty() || text.size() % 4 != 0 || !sodiumReady())
        return {};
    // Four characters give at most three bytes, so this is an upper bound. "QUI=" reserves 3 bytes
    // but decodes to 2, and the truncation below removes the unused one.
    QByteArray out(text.size() / 4 * 3, Qt::Uninitialized);
    size_t length = 0;
    const char* end = nullptr;
    if (sodium_base642bin(reinterpret_cast<unsigned char*>(out.data()), size_t(out.size()), text.constData(),
                          size_t(text.size()), nullptr, &length, &end, sodium_base64_VARIANT_ORIGINAL)
            != 0
        || end != text.constData() + text.size())
        return {};
    out.truncate(qsizetype(length));
    return out;
}

// Empty data is valid input and gives the 32-byte digest of nothing; an empty result means that
// hashing failed.
QByteArray UpdateCrypto::sha256(const QByteArray& data)
{
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned int length = 0;
    if (EVP_Digest(data.constData(), size_t(data.size()), digest, &length, EVP_sha256(), nullptr) != 1)
        return {};
    return QByteArray(reinterpret_cast<const char*>(digest), int(length));
}

QByteArray UpdateCrypto::sha256OfFile(const QString& path, qint64* size, const std::atomic<bool>* cancel)
{
    // Cleared at the start and set only after the digest is complete, so a failed or cancelled run
    // reports 0 and not a partial count.
    if (size)
        *size = 0;
    const int fd = openRegularFile(path);
    if (fd < 0)
        return {};
    MdContext context(EVP_MD_CTX_new());
    bool ok = context && EVP_DigestInit_ex(context.get(), EVP_sha256(), nullptr) == 1;
#ifdef POSIX_FADV_SEQUENTIAL
    ::posix_fadvise(fd, 0, 0, POSIX_FADV_SEQUENTIAL);
#endif
    static constexpr size_t kChunk = 1 << 20;
    std::unique_ptr<char[]> buffer(new char[kChunk]);
    qint64 total = 0;
    while (ok) {
        // Looked at before each read of up to 1 MiB, so a raised flag takes effect after the
        // current chunk. Leaving through ok still closes the descriptor and discards the partial
        // hash.
        if (cancel && cancel->load()) {
            ok = false;
            break;
        }
        const ssize_t got = ::read(fd, buffer.get(), kChunk);
        if (got < 0 && errno == EINTR)
            continue;
        if (got < 0) {
            ok = false;
            break;
        }
        if (got == 0)
            break;
        ok = EVP_DigestUpdate(context.get(), buffer.get(), size_t(got)) == 1;
        total += got;
    }
    ::close(fd);
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned int length = 0;
    if (!ok || EVP_DigestFinal_ex(context.get(), digest, &length) != 1)
        return {};
    if (size)
        *size = total;
    return QByteArray(reinterpret_cast<const char*>(digest), int(length));
}
