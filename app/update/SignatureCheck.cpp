/*
 * Builds the parts of a setup's signature check. The message head binds role, file name and
 * version, the base64 text yields the raw public key, and the Ed25519 check itself is left to the
 * network services.
 */
#include "app/update/SignatureCheck.h"

#include "app/update/NetworkServices.h"

namespace app {

bool SignatureCheck::verify(const NetworkServices& network, const QByteArray& data, const QByteArray& signature,
                            const QByteArray& publicKey)
{
    return network.verifyEd25519(data, signature, publicKey);
}

QByteArray SignatureCheck::messageHead(SetupRole role, const QString& fileName, const QString& version)
{
    const QByteArray name = fileName.toUtf8();
    const QByteArray announced = version.toUtf8();
    // With a LF inside the name or version, the line boundaries of the head would no longer be
    // unique. An empty head marks the refusal.
    if (name.contains('\n') || announced.contains('\n'))
        return QByteArray();
    const char* roleLine = role == SetupRole::Program ? "program" : role == SetupRole::Library ? "library" : "both";
    return QByteArray("Korvi-Setup-Signatur 2\n") + roleLine + '\n' + name + '\n' + announced + '\n';
}

QByteArray SignatureCheck::publicKeyFromBase64(const QString& text)
{
    const auto decoded =
        QByteArray::fromBase64Encoding(text.trimmed().toLatin1(), QByteArray::AbortOnBase64DecodingErrors);
    // With AbortOnBase64DecodingErrors any invalid character fails. Any decoded length other than
    // 32 also gives empty.
    if (!decoded || decoded.decoded.size() != PublicKeyLength)
        return QByteArray();
    return decoded.decoded;
}

} // namespace app
