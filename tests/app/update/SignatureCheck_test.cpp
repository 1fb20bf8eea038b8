/*
 * Checks how setup signatures are verified. verify asks the given network services for an Ed25519
 * check of the whole byte string against a 64-byte signature and a public key. messageHead builds
 * the text block put before the setup bytes, naming the role, file name and version, so a
 * signature holds only for the setup as it was signed. publicKeyFromBase64 turns key text into raw
 * key bytes.
 */
#include "TestSigner.h"
#include "app/update/SignatureCheck.h"
#include "app/update/network/QtNetworkServices.h"

#include <gtest/gtest.h>

namespace {

using app::SignatureCheck;

// The program's own Ed25519 check.
const app::NetworkServices& Network = app::QtNetworkServices::standard();

// The setup is over 5000 bytes, so the tests can change a byte well inside it as well as one at
// either end.
const QByteArray SetupBytes = QByteArray("#!/bin/sh\necho setup\n") + QByteArray(5000, 'x');

TEST(SignatureCheckTest, VerifiesTheWholeFileAgainstTheTrustedKey)
{
    testsupport::TestSigner publisher;
    testsupport::TestSigner stranger;
    const QByteArray signature = publisher.sign(SetupBytes);
    ASSERT_EQ(signature.size(), 64);

    EXPECT_TRUE(SignatureCheck::verify(Network, SetupBytes, signature, publisher.publicKey()));

    // Any changed, added or missing byte fails the check, as do a signature from another key and
    // another public key.
    QByteArray changed = SetupBytes;
    changed[100] = 'y';
    EXPECT_FALSE(SignatureCheck::verify(Network, changed, signature, publisher.publicKey()));
    EXPECT_FALSE(SignatureCheck::verify(Network, SetupBytes + "z", signature, publisher.publicKey()));
    EXPECT_FALSE(SignatureCheck::verify(Network, SetupBytes.left(SetupBytes.size() - 1), signature, publisher.publicKey()));
    EXPECT_FALSE(SignatureCheck::verify(Network, SetupBytes, stranger.sign(SetupBytes), publisher.publicKey()));
    EXPECT_FALSE(SignatureCheck::verify(Network, SetupBytes, signature, stranger.publicKey()));

    // Flipping one bit of the signature fails, as do cutting it to 63 bytes, leaving it empty or
    // passing an empty key.
    QByteArray flipped = signature;
    flipped[10] = char(flipped[10] ^ 1);
    EXPECT_FALSE(SignatureCheck::verify(Network, SetupBytes, flipped, publisher.publicKey()));
    EXPECT_FALSE(SignatureCheck::verify(Network, SetupBytes, signature.left(63), publisher.publicKey()));
    EXPECT_FALSE(SignatureCheck::verify(Network, SetupBytes, QByteArray(), publisher.publicKey()));
    EXPECT_FALSE(SignatureCheck::verify(Network, SetupBytes, signature, QByteArray()));
    EXPECT_FALSE(SignatureCheck::verify(Network, SetupBytes, QByteArray(64, '\0'), QByteArray(32, '\0')));
}

TEST(SignatureCheckTest, MessageHeadLayout)
{
    EXPECT_EQ(SignatureCheck::messageHead(app::SetupRole::Both, QString::fromUtf8("setup_\u00e4.bin"), "1.3.0/1.2.0.7"),
              QByteArray("Korvi-Setup-Signatur 2\nboth\nsetup_\xc3\xa4.bin\n1.3.0/1.2.0.7\n"));
    EXPECT_EQ(SignatureCheck::messageHead(app::SetupRole::Program, "a", "1"),
              QByteArray("Korvi-Setup-Signatur 2\nprogram\na\n1\n"));
    EXPECT_EQ(SignatureCheck::messageHead(app::SetupRole::Library, "a", "1"),
              QByteArray("Korvi-Setup-Signatur 2\nlibrary\na\n1\n"));
    // A newline in the name or the version gives an empty head, since it would let one field run
    // into the next.
    EXPECT_EQ(SignatureCheck::messageHead(app::SetupRole::Program, "a\nb", "1.3.0"), QByteArray());
    EXPECT_EQ(SignatureCheck::messageHead(app::SetupRole::Program, "a", "1.3.0\n"), QByteArray());
}

// role, fileName and version are what the check is told; accepted says whether a signature made
// for program, setup.bin and 1.3.0 holds for them.
struct SetupCase
{
    const char* name;
    app::SetupRole role;  // as checked
    const char* fileName; // as checked
    const char* version;  // as checked
    bool accepted;
};

class SetupSignatureTest : public ::testing::TestWithParam<SetupCase>
{
};

// The publisher signed setup.bin as the program's setup of version 1.3.0.
TEST_P(SetupSignatureTest, BindsRoleNameAndVersion)
{
    testsupport::TestSigner publisher;
    const QByteArray signature = publisher.signSetup("program", "setup.bin", "1.3.0", SetupBytes);
    const QByteArray head = SignatureCheck::messageHead(GetParam().role, GetParam().fileName, GetParam().version);
    // An empty head counts as a refusal, so the NameAndVersionShifted case fails in messageHead
    // before any signature check.
    EXPECT_EQ(!head.isEmpty() && SignatureCheck::verify(Network, head + SetupBytes, signature, publisher.publicKey()),
              GetParam().accepted);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, SetupSignatureTest,
    ::testing::Values(SetupCase{"AsSigned", app::SetupRole::Program, "setup.bin", "1.3.0", true},
                      SetupCase{"AsANewerVersion", app::SetupRole::Program, "setup.bin", "1.4.0", false},
                      SetupCase{"UnderAnotherName", app::SetupRole::Program, "setup_both.bin", "1.3.0", false},
                      SetupCase{"NameAndVersionShifted", app::SetupRole::Program, "setup.bin\n1.3", "0", false},
                      SetupCase{"AsTheLibrarysSetup", app::SetupRole::Library, "setup.bin", "1.3.0", false},
                      SetupCase{"AsTheSetupOfBoth", app::SetupRole::Both, "setup.bin", "1.3.0", false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(SignatureCheckTest, ASignatureInTheEarlierFormatOrOfTheBareBytesIsNotASetupSignature)
{
    testsupport::TestSigner publisher;
    const QByteArray head = SignatureCheck::messageHead(app::SetupRole::Program, "setup.bin", "1.3.0");
    // Neither a signature over the bare setup bytes nor one over a format 1 head without a role
    // line verifies against the format 2 head.
    EXPECT_FALSE(SignatureCheck::verify(Network, head + SetupBytes, publisher.sign(SetupBytes), publisher.publicKey()));
    EXPECT_FALSE(SignatureCheck::verify(Network, head + SetupBytes,
                                        publisher.sign("Korvi-Setup-Signatur 1\nsetup.bin\n1.3.0\n" + SetupBytes),
                                        publisher.publicKey()));
}

TEST(SignatureCheckTest, KeyText)
{
    testsupport::TestSigner publisher;
    EXPECT_EQ(SignatureCheck::publicKeyFromBase64(publisher.publicKeyBase64()), publisher.publicKey());
    EXPECT_EQ(SignatureCheck::publicKeyFromBase64(""), QByteArray());
    EXPECT_EQ(SignatureCheck::publicKeyFromBase64("not base64 !!"), QByteArray());
    // Base64 that decodes to 31 bytes is refused, since an Ed25519 public key is 32 bytes. Empty
    // or invalid text also gives an empty array.
    EXPECT_EQ(SignatureCheck::publicKeyFromBase64(QString::fromLatin1(QByteArray(31, 'k').toBase64())), QByteArray());
}

} // namespace
