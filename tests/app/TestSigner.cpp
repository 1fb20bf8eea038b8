/*
 * Makes a fresh Ed25519 key with OpenSSL in the constructor, holds it in m_key until the
 * destructor frees it, and uses it to export the raw public key and to make signatures. Each
 * OpenSSL context is held in a unique_ptr with its free function, so it is released on every path,
 * including the throws.
 */
#include "TestSigner.h"

#include <memory>
#include <openssl/evp.h>
#include <stdexcept>

namespace testsupport {

TestSigner::TestSigner()
{
    std::unique_ptr<EVP_PKEY_CTX, decltype(&EVP_PKEY_CTX_free)> context(
        EVP_PKEY_CTX_new_id(EVP_PKEY_ED25519, nullptr), &EVP_PKEY_CTX_free);
    if (!context || EVP_PKEY_keygen_init(context.get()) != 1 || EVP_PKEY_keygen(context.get(), &m_key) != 1)
        throw std::runtime_error("no Ed25519 key");
}

TestSigner::~TestSigner() { EVP_PKEY_free(m_key); }

QByteArray TestSigner::publicKey() const
{
    QByteArray raw(32, '\0');
    size_t length = 32;
    EVP_PKEY_get_raw_public_key(m_key, reinterpret_cast<unsigned char*>(raw.data()), &length);
    // Keeps only as many bytes as OpenSSL reports it wrote.
    return raw.left(static_cast<int>(length));
}

QString TestSigner::publicKeyBase64() const { return QString::fromLatin1(publicKey().toBase64()); }

QByteArray TestSigner::sign(const QByteArray& data) const
{
    std::unique_ptr<EVP_MD_CTX, decltype(&EVP_MD_CTX_free)> context(EVP_MD_CTX_new(), &EVP_MD_CTX_free);
    QByteArray signature(64, '\0');
    size_t length = 64;
    // Ed25519 takes no digest (the null arguments) and signs in one call to EVP_DigestSign rather
    // than through update and final steps.
    if (EVP_DigestSignInit(context.get(), nullptr, nullptr, nullptr, m_key) != 1 ||
        EVP_DigestSign(context.get(), reinterpret_cast<unsigned char*>(signature.data()), &length,
                       reinterpret_cast<const unsigned char*>(data.constData()), static_cast<size_t>(data.size())) != 1)
        throw std::runtime_error("signing failed");
    return signature;
}

} // namespace testsupport
