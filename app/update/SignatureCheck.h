#pragma once
// Checks the publisher's detached Ed25519 signature of a downloaded file:
// 64 raw signature bytes against the trusted public key (32 raw bytes,
// kept base64 in the settings).
//
// A setup's signature covers more than its bytes, so that a setup signed
// once cannot pass under another name or as another version. The signed
// message is, byte for byte:
//   "Korvi-Setup-Signatur 1" LF
//   the setup's file name, UTF-8, LF
//   the announced version, LF
//   the setup's bytes
// (LF is the byte 0x0A). The announced version is the version list's line
// 1 for the program's setup, line 2 for the library's, and line 1, "/",
// line 2 for the setup of both. Neither name nor version may hold a LF.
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
    // The message a setup's signature covers (empty when the name or the
    // version holds a LF).
    static QByteArray setupMessage(const QString& fileName, const QString& version, const QByteArray& setup);
    // True only when the signature verifies over setupMessage(...).
    static bool verifySetup(const QString& fileName, const QString& version, const QByteArray& setup,
                            const QByteArray& signature, const QByteArray& publicKey);
    // The raw key of its base64 text; empty when the text is no key.
    static QByteArray publicKeyFromBase64(const QString& text);
};

} // namespace app
