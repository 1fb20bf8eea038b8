#include "TestSigner.h"
#include "app/update/SignatureCheck.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

using app::SignatureCheck;

const QByteArray SetupBytes = QByteArray("#!/bin/sh\necho setup\n") + QByteArray(5000, 'x');

TEST(SignatureCheckTest, VerifiesTheWholeFileAgainstTheTrustedKey)
{
    testsupport::TestSigner publisher;
    testsupport::TestSigner stranger;
    const QByteArray signature = publisher.sign(SetupBytes);
    ASSERT_EQ(signature.size(), 64);

    EXPECT_TRUE(SignatureCheck::verify(SetupBytes, signature, publisher.publicKey()));

    QByteArray changed = SetupBytes;
    changed[100] = 'y';
    EXPECT_FALSE(SignatureCheck::verify(changed, signature, publisher.publicKey()));
    EXPECT_FALSE(SignatureCheck::verify(SetupBytes + "z", signature, publisher.publicKey()));
    EXPECT_FALSE(SignatureCheck::verify(SetupBytes.left(SetupBytes.size() - 1), signature, publisher.publicKey()));
    EXPECT_FALSE(SignatureCheck::verify(SetupBytes, stranger.sign(SetupBytes), publisher.publicKey()));
    EXPECT_FALSE(SignatureCheck::verify(SetupBytes, signature, stranger.publicKey()));

    QByteArray flipped = signature;
    flipped[10] = char(flipped[10] ^ 1);
    EXPECT_FALSE(SignatureCheck::verify(SetupBytes, flipped, publisher.publicKey()));
    EXPECT_FALSE(SignatureCheck::verify(SetupBytes, signature.left(63), publisher.publicKey()));
    EXPECT_FALSE(SignatureCheck::verify(SetupBytes, QByteArray(), publisher.publicKey()));
    EXPECT_FALSE(SignatureCheck::verify(SetupBytes, signature, QByteArray()));
    EXPECT_FALSE(SignatureCheck::verify(SetupBytes, QByteArray(64, '\0'), QByteArray(32, '\0')));
}

TEST(SignatureCheckTest, FileAndKeyText)
{
    testsupport::TestSigner publisher;
    QTemporaryDir dir;
    const QString path = dir.filePath("setup.bin");
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(SetupBytes);
    f.close();
    const QByteArray key = SignatureCheck::publicKeyFromBase64(publisher.publicKeyBase64());
    EXPECT_EQ(key, publisher.publicKey());
    EXPECT_TRUE(SignatureCheck::verifyFile(path, publisher.sign(SetupBytes), key));
    EXPECT_FALSE(SignatureCheck::verifyFile(dir.filePath("missing"), publisher.sign(SetupBytes), key));

    EXPECT_EQ(SignatureCheck::publicKeyFromBase64(""), QByteArray());
    EXPECT_EQ(SignatureCheck::publicKeyFromBase64("not base64 !!"), QByteArray());
    EXPECT_EQ(SignatureCheck::publicKeyFromBase64(QString::fromLatin1(QByteArray(31, 'k').toBase64())), QByteArray());
}

} // namespace
