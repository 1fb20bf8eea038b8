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

TEST(SignatureCheckTest, SetupMessageLayout)
{
    EXPECT_EQ(SignatureCheck::setupMessage(QString::fromUtf8("setup_\u00e4.bin"), "1.3.0/1.2.0.7", "BYTES"),
              QByteArray("Korvi-Setup-Signatur 1\nsetup_\xc3\xa4.bin\n1.3.0/1.2.0.7\nBYTES"));
    EXPECT_EQ(SignatureCheck::setupMessage("a\nb", "1.3.0", "x"), QByteArray());
    EXPECT_EQ(SignatureCheck::setupMessage("a", "1.3.0\n", "x"), QByteArray());
}

struct SetupCase
{
    const char* name;
    const char* fileName; // as checked
    const char* version;  // as checked
    bool accepted;
};

class SetupSignatureTest : public ::testing::TestWithParam<SetupCase>
{
};

// The publisher signed setup.bin as version 1.3.0.
TEST_P(SetupSignatureTest, BindsNameAndVersion)
{
    testsupport::TestSigner publisher;
    const QByteArray signature = publisher.signSetup("setup.bin", "1.3.0", SetupBytes);
    EXPECT_EQ(SignatureCheck::verifySetup(GetParam().fileName, GetParam().version, SetupBytes, signature,
                                          publisher.publicKey()),
              GetParam().accepted);
}

INSTANTIATE_TEST_SUITE_P(Cases, SetupSignatureTest,
                         ::testing::Values(SetupCase{"AsSigned", "setup.bin", "1.3.0", true},
                                           SetupCase{"AsANewerVersion", "setup.bin", "1.4.0", false},
                                           SetupCase{"UnderAnotherName", "setup_both.bin", "1.3.0", false},
                                           SetupCase{"NameAndVersionShifted", "setup.bin\n1.3", "0", false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(SignatureCheckTest, ASignatureOfTheBareBytesIsNotASetupSignature)
{
    testsupport::TestSigner publisher;
    EXPECT_FALSE(SignatureCheck::verifySetup("setup.bin", "1.3.0", SetupBytes, publisher.sign(SetupBytes),
                                             publisher.publicKey()));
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
