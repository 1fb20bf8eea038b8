#pragma once
// Checks the publisher's detached Ed25519 signature of a downloaded file:
// 64 raw signature bytes against the trusted public key (32 raw bytes,
// kept base64 in the settings).
//
// A setup's signature covers more than its bytes, so that a setup signed
// once cannot pass under another name, as another version or in another
// role. The signed message is, byte for byte:
//   "Korvi-Setup-Signatur 2" LF
//   the setup's role: "program", "library" or "both", LF
//   the setup's file name, UTF-8, LF
//   the announced version, LF
//   the setup's bytes
// (LF is the byte 0x0A). The announced version is the version list's line
// 1 for the program's setup, line 2 for the library's, and line 1, "/",
// line 2 for the setup of both. Neither name nor version may hold a LF.
#include <QByteArray>
#include <QString>

namespace app {

class NetworkServices;

// Which part of Korvi a setup updates: the setups of the version list's
// lines 3, 4 and 5.
enum class SetupRole { Program, Library, Both };

class SignatureCheck
{
public:
    static constexpr int SignatureLength = 64;
    static constexpr int PublicKeyLength = 32;
    // Most bytes a signature file may have; anything longer is no signature
    // and is refused before its body is fetched.
    static constexpr int MaxSignatureFileBytes = 1024;

    // True only when the key is a well-formed Ed25519 key and the
    // signature verifies over exactly these bytes, by the Ed25519 check of
    // the network services given.
    static bool verify(const NetworkServices& network, const QByteArray& data, const QByteArray& signature,
                       const QByteArray& publicKey);
    // The lines of a setup's signed message before the setup's bytes (empty
    // when the name or the version holds a LF).
    static QByteArray messageHead(SetupRole role, const QString& fileName, const QString& version);
    // The raw key of its base64 text; empty when the text is no key.
    static QByteArray publicKeyFromBase64(const QString& text);
};

} // namespace app
