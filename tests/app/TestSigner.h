#pragma once
// An Ed25519 key pair made for one test run, standing in for the publisher.
#include <QByteArray>
#include <QString>

typedef struct evp_pkey_st EVP_PKEY;

namespace testsupport {

class TestSigner
{
public:
    TestSigner();
    ~TestSigner();
    TestSigner(const TestSigner&) = delete;
    TestSigner& operator=(const TestSigner&) = delete;

    QByteArray publicKey() const;       // 32 raw bytes
    QString publicKeyBase64() const;
    QByteArray sign(const QByteArray& data) const; // 64 raw bytes
    // A setup's signature as a publisher makes it: over the marker line,
    // the role line ("program", "library" or "both"), the file name line,
    // the announced version line and the bytes.
    QByteArray signSetup(const QByteArray& role, const QByteArray& fileName, const QByteArray& version,
                         const QByteArray& setup) const
    {
        return sign("Korvi-Setup-Signatur 2\n" + role + "\n" + fileName + "\n" + version + "\n" + setup);
    }

private:
    EVP_PKEY* m_key = nullptr;
};

} // namespace testsupport
