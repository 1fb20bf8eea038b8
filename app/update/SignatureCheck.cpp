#include "app/update/SignatureCheck.h"

#include <memory>
#include <openssl/evp.h>

namespace app {

bool SignatureCheck::verify(const QByteArray& data, const QByteArray& signature, const QByteArray& publicKey)
{
    if (signature.size() != SignatureLength || publicKey.size() != PublicKeyLength)
        return false;
    std::unique_ptr<EVP_PKEY, decltype(&EVP_PKEY_free)> key(
        EVP_PKEY_new_raw_public_key(EVP_PKEY_ED25519, nullptr,
                                    reinterpret_cast<const unsigned char*>(publicKey.constData()),
                                    static_cast<size_t>(publicKey.size())),
        &EVP_PKEY_free);
    if (!key)
        return false;
    std::unique_ptr<EVP_MD_CTX, decltype(&EVP_MD_CTX_free)> context(EVP_MD_CTX_new(), &EVP_MD_CTX_free);
    if (!context || EVP_DigestVerifyInit(context.get(), nullptr, nullptr, nullptr, key.get()) != 1)
        return false;
    return EVP_DigestVerify(context.get(), reinterpret_cast<const unsigned char*>(signature.constData()),
                            static_cast<size_t>(signature.size()),
                            reinterpret_cast<const unsigned char*>(data.constData()),
                            static_cast<size_t>(data.size())) == 1;
}

QByteArray SignatureCheck::messageHead(SetupRole role, const QString& fileName, const QString& version)
{
    const QByteArray name = fileName.toUtf8();
    const QByteArray announced = version.toUtf8();
    if (name.contains('\n') || announced.contains('\n'))
        return QByteArray();
    const char* roleLine = role == SetupRole::Program ? "program" : role == SetupRole::Library ? "library" : "both";
    return QByteArray("Korvi-Setup-Signatur 2\n") + roleLine + '\n' + name + '\n' + announced + '\n';
}

QByteArray SignatureCheck::publicKeyFromBase64(const QString& text)
{
    const auto decoded =
        QByteArray::fromBase64Encoding(text.trimmed().toLatin1(), QByteArray::AbortOnBase64DecodingErrors);
    if (!decoded || decoded.decoded.size() != PublicKeyLength)
        return QByteArray();
    return decoded.decoded;
}

} // namespace app
