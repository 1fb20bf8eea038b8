#pragma once
// Checks the publisher's detached Ed25519 signature of a downloaded file:
// 64 raw signature bytes over the whole file, against the trusted public
// key (32 raw bytes, kept base64 in the settings).
#include <QByteArray>
#include <QString>

namespace app {

class SignatureCheck
{
public:
    static constexpr int SignatureLength = 64;
    static constexpr int PublicKeyLength = 32;

    // True only when the key is a well-formed Ed25519 key and the
    // signature verifies over exactly these bytes.
    static bool verify(const QByteArray& data, const QByteArray& signature, const QByteArray& publicKey);
    // The same over a file's whole content; false when it cannot be read.
    static bool verifyFile(const QString& path, const QByteArray& signature, const QByteArray& publicKey);
    // The raw key of its base64 text; empty when the text is no key.
    static QByteArray publicKeyFromBase64(const QString& text);
};

} // namespace app
