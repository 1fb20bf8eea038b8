/*
 * Checks project::ComputeSha1 against a table of texts and their expected digests, with one gtest
 * run per row. Each run compares the digest with its row and then checks the digest's form on its
 * own. The rows cover the empty text, a very long text, lengths on either side of a block
 * boundary, NUL and control characters, and characters that map to a single code-page byte or to
 * none.
 */
#include "project/HashFunction.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

#include <QRegularExpression>

namespace {

// One row of the table; label only names the case in test output and plays no part in the hashing.
struct DigestCase
{
    const char* label;
    QString text;
    // The expected digest as forty uppercase hexadecimal characters, compared with the QString
    // result through QLatin1String.
    const char* digest;
};

// Makes gtest print a failing row by its label instead of its raw bytes, which matters for the
// million-character text.
void PrintTo(const DigestCase& c, std::ostream* os) { *os << c.label; }

class ComputeSha1Test : public ::testing::TestWithParam<DigestCase>
{
};

TEST_P(ComputeSha1Test, GivesTheDigestOfTheCodePageBytes)
{
    const QString digest = project::ComputeSha1(GetParam().text);
    EXPECT_EQ(digest, QLatin1String(GetParam().digest));
    // The form check, forty uppercase hex digits and nothing else, prints the digest itself when
    // it fails.
    EXPECT_TRUE(QRegularExpression(QStringLiteral("^[0-9A-F]{40}$")).match(digest).hasMatch()) << digest.toStdString();
}

// Each test takes its name from the row's label through the shared caseNames helper.
INSTANTIATE_TEST_SUITE_P(
    Vectors, ComputeSha1Test,
    ::testing::Values(
        DigestCase{"empty", QString(), "DA39A3EE5E6B4B0D3255BFEF95601890AFD80709"},
        DigestCase{"abc", QStringLiteral("abc"), "A9993E364706816ABA3E25717850C26C9CD0D89D"},
        DigestCase{"448 bits", QStringLiteral("abcdbcdecdefdefgefghfghighijhijkijkljklmklmnlmnomnopnopq"),
                   "84983E441C3BD26EBAAE4AA1F95129E5E54670F1"},
        DigestCase{"one million a", QString(1000000, QLatin1Char('a')), "34AA973CD4C4DAA4F61EEB2BDBAD27316534016F"},
        // 55 bytes still fit one padded block, 56 need a second one.
        DigestCase{"55 bytes", QString(55, QLatin1Char('a')), "C1C8BBDC22796E28C0E15163D20899B65621D65A"},
        DigestCase{"56 bytes", QString(56, QLatin1Char('a')), "C2DB330F6083854C99D4B5BFB6E8F29F201BE699"},
        DigestCase{"byte 0", QString(QChar(0)), "5BA93C9DB0CFF93F52B521D7420E43F6EDA2784F"},
        DigestCase{"byte 1", QString(QChar(1)), "BF8B4530D8D246DD74AC53A13471BBA17941DFF7"},
        DigestCase{"a umlaut is 0xE4", QStringLiteral("\u00e4"), "7E5C0F7ABA32CF3E22FD30C4513A21E6D1C3AEFF"},
        DigestCase{"separators inside text", QStringLiteral("K\u00e4se") + QChar(0) + QStringLiteral("x") + QChar(1) +
                                                 QStringLiteral("y"),
                   "8CC62E134330BB1819F3B43861929031899B0658"},
        // The euro sign is byte 0x80 in the code page, not its UTF-8 bytes.
        DigestCase{"umlauts, sharp s and euro", QStringLiteral("Gr\u00fc\u00dfe \u20ac"),
                   "91575DB7834F4AC1BC7DBC036B6DDC4F0286441C"},
        // A character the code page lacks counts as a question mark.
        DigestCase{"outside the code page", QStringLiteral("\u4e2d"), "5BAB61EB53176449E25C2C82F172B82CB13FFB9D"}),
    testsupport::caseNames([](const auto& c) { return QString::fromLatin1(c.label); }));

} // namespace
