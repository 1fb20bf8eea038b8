#pragma once
// Verifies a detached Ed25519 signature with libcrypto.
#include <QByteArray>

namespace app {

// True only when the key is a well-formed raw Ed25519 key (32 bytes) and
// the 64-byte signature verifies over exactly these bytes.
bool verifyEd25519(const QByteArray& data, const QByteArray& signature, const QByteArray& publicKey);

} // namespace app
