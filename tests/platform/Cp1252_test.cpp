/*
 * Tests the CP1252 codec and the file helpers built on it. The codec tests check that the 256
 * bytes decode to 256 distinct characters and encode back, that chosen characters map both ways,
 * and that characters outside the code page encode as '?'. The file tests share a fixture with a
 * temporary folder and check that byte and text files round-trip unchanged and that missing files
 * and folders fail with their numbers. The write-failure tests restrict the process around one
 * write (a file-size limit, or no new files). They then check the RuntimeError number, that the
 * German description names the target, and that the old file survives with nothing else left in
 * the folder.
 */
#include "platform/Cp1252.h"

#include "FailsWith.h"
#include "support/ResourceLimits.h"
#include "support/TestSupport.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSet>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <functional>

namespace {

// Byte values run from 0 to 255 in order, so each index equals its byte, and the same array serves
// as input and as expected output.
QByteArray allBytes()
{
    QByteArray bytes;
    for (int b = 0; b < 256; ++b)
        bytes.append(static_cast<char>(b));
    return bytes;
}

TEST(Cp1252Codec, EveryByteDecodesToADistinctCharacter)
{
    // A size of 256 shows one character per byte, with none dropped or merged. The set below then
    // shows that no two bytes share a character, which is what lets the round trip in the next
    // test succeed.
    QString text = platform::decodeCp1252(allBytes());
    ASSERT_EQ(text.size(), 256);
    QSet<QChar> seen;
    for (QChar c : text)
        seen.insert(c);
    EXPECT_EQ(seen.size(), 256);
}

// Encoding the decoded 256 bytes must give the identical array, so no character falls back to '?'.
TEST(Cp1252Codec, DecodeThenEncodeGivesSameBytes)
{
    EXPECT_EQ(platform::encodeCp1252(platform::decodeCp1252(allBytes())), allBytes());
}

struct CharCase
{
    char16_t unicode;
    unsigned char byte;
};

class Cp1252CharTest : public ::testing::TestWithParam<CharCase>
{
};

TEST_P(Cp1252CharTest, MapsBothWays)
{
    // Each case is checked in both directions: the character encodes to its byte, and that byte
    // alone decodes to a string of exactly that one character.
    const CharCase& c = GetParam();
    EXPECT_EQ(platform::cp1252Byte(QChar(c.unicode)), c.byte);
    EXPECT_EQ(platform::decodeCp1252(QByteArray(1, static_cast<char>(c.byte))), QString(QChar(c.unicode)));
}

// The cases span ASCII, NUL and CR, the Latin-1 range from 0xA0, the punctuation and letters that
// occupy 0x80 to 0x9F, and two unassigned bytes that decode to the C1 control of the same value.
INSTANTIATE_TEST_SUITE_P(Characters, Cp1252CharTest,
                         ::testing::Values(CharCase{u'€', 0x80}, CharCase{u'ä', 0xE4}, CharCase{u'Ö', 0xD6},
                                           CharCase{u'ß', 0xDF}, CharCase{u'Š', 0x8A}, CharCase{u'™', 0x99},
                                           CharCase{u'Ÿ', 0x9F}, CharCase{u'„', 0x84}, CharCase{u'A', 0x41},
                                           CharCase{u'\0', 0x00}, CharCase{u'\r', 0x0D},
                                           CharCase{u'\u00A0', 0xA0}, CharCase{u'ÿ', 0xFF},
                                           // unassigned bytes keep their own value
                                           CharCase{u'\u0081', 0x81}, CharCase{u'\u009D', 0x9D}),
    testsupport::caseNames([](const auto& c) { return "U" + QString::number(c.unicode, 16).toUpper(); }));

class Cp1252OutsideTest : public ::testing::TestWithParam<char16_t>
{
};

TEST_P(Cp1252OutsideTest, BecomesQuestionMark)
{
    // Any character with no byte of its own must come out as '?', never as its low eight bits.
    EXPECT_EQ(platform::cp1252Byte(QChar(GetParam())), '?');
}

// U+0080 and U+009F are C1 controls whose bytes carry other characters.
INSTANTIATE_TEST_SUITE_P(Characters, Cp1252OutsideTest,
                         ::testing::Values(u'\u0080', u'\u009F', u'Ω', u'中', u'\u2603', u'\u0100'),
    testsupport::caseNames([](const auto& c) { return "U" + QString::number(c, 16).toUpper(); }));

TEST(Cp1252Codec, EncodesTextWithOutsideCharacterAsQuestionMark)
{
    // 'Ω' becomes '?' and '€' becomes 0x80. The literal is split after "\x80" so that the 'b' is
    // not read as a further hex digit.
    EXPECT_EQ(platform::encodeCp1252(QStringLiteral("aΩ€b")), QByteArray("a?\x80" "b"));
}

class Cp1252FileTest : public ::testing::Test
{
protected:
    // Failing here stops the test before any path is built inside a folder that was never created.
    void SetUp() override { ASSERT_TRUE(dir.isValid()); }
    QString path(const QString& name) const { return dir.filePath(name); }

    QTemporaryDir dir;
};

TEST_F(Cp1252FileTest, BinaryRoundTripKeepsCrLfAndNulBytes)
{
    // The explicit length 21 is needed because the literal holds a NUL, and QByteArray would
    // otherwise stop there. Appending all 256 bytes then covers every byte value after the CR/LF
    // mix.
    QByteArray bytes("Zeile 1\r\nZeile\0 2\r\n\n\r", 21);
    bytes += allBytes();
    platform::writeFileBytes(path("a.kvi"), bytes);
    EXPECT_EQ(platform::readFileBytes(path("a.kvi")), bytes);

    // Reading through QFile, not through the helper, catches a writer and reader that would agree
    // with each other while both translating line ends.
    QFile raw(path("a.kvi"));
    ASSERT_TRUE(raw.open(QIODevice::ReadOnly));
    EXPECT_EQ(raw.readAll(), bytes) << "file on disk differs from what was written";
}

TEST_F(Cp1252FileTest, TextRoundTripWritesOneBytePerCharacter)
{
    const QString text = QStringLiteral("Größe: 5 €\r\nÄnderung") + QChar(0) + QStringLiteral("Ende");
    platform::writeTextFile(path("t.java"), text);
    // The file size must equal the character count: 'ö', 'ß', '€', 'Ä' and NUL each take one byte,
    // not a multi-byte UTF-8 sequence.
    EXPECT_EQ(QFileInfo(path("t.java")).size(), text.size());
    EXPECT_EQ(platform::readTextFile(path("t.java")), text);
}

TEST_F(Cp1252FileTest, WriteReplacesLongerEarlierContent)
{
    platform::writeFileBytes(path("b.txt"), QByteArray("ein langer alter Inhalt"));
    // The second, shorter write must truncate; otherwise the tail of the earlier 23 bytes would
    // follow "kurz".
    platform::writeFileBytes(path("b.txt"), QByteArray("kurz"));
    EXPECT_EQ(platform::readFileBytes(path("b.txt")), QByteArray("kurz"));
}

TEST_F(Cp1252FileTest, EmptyFileRoundTrip)
{
    platform::writeFileBytes(path("leer"), QByteArray());
    EXPECT_TRUE(platform::readFileBytes(path("leer")).isEmpty());
}

TEST_F(Cp1252FileTest, MissingFileFails53)
{
    // Both the byte reader and the text reader report a missing file as 53.
    EXPECT_TRUE(failsWith(53, [&] { platform::readFileBytes(path("fehlt.kvi")); }));
    EXPECT_TRUE(failsWith(53, [&] { platform::readTextFile(path("fehlt.kvi")); }));
}

TEST_F(Cp1252FileTest, ReadingAFolderFails75)
{
    ASSERT_TRUE(QDir(dir.path()).mkdir(QStringLiteral("ordner")));
    // A name that exists but is a folder is reported as 75, not as a missing file.
    EXPECT_TRUE(failsWith(75, [&] { platform::readFileBytes(path("ordner")); }));
}

// --- Writes that fail ---

// The failure of one write, or number 0 when it succeeded.
platform::RuntimeError failureOf(const std::function<void()>& write)
{
    // The caught error is returned by value. Number 0 with an empty description means the write
    // succeeded, so callers can compare numbers in every case.
    try {
        write();
    } catch (const platform::RuntimeError& e) {
        return e;
    }
    return platform::RuntimeError(0, QString());
}

struct CutShortCase
{
    const char* name;
    bool oldFile;   // a file of that name exists before
    int size;       // of the new content
    rlim_t limit;   // the largest file the process may write
};

class Cp1252CutShortTest : public Cp1252FileTest, public ::testing::WithParamInterface<CutShortCase>
{
};

// A full disk or a quota stops the write partway (here the file-size limit
// does), and the failure says why. Small texts are the telling case: a
// buffered writer holds them until its final flush.
TEST_P(Cp1252CutShortTest, LeavesTheOldFileAsItWasAndNothingHalfWritten)
{
    const CutShortCase& c = GetParam();
    const QString target = path(QStringLiteral("projekt.kvi"));
    // The old content is written before the limit is set, so it exists in full when the limited
    // write starts.
    const QByteArray old = c.oldFile ? QByteArray("alter Inhalt\r\n") + QByteArray(300, 'a') : QByteArray();
    if (c.oldFile)
        platform::writeFileBytes(target, old);
    // Each new text exceeds its limit: 4000 bytes against 1000, 2000 bytes against 0 so that not
    // one byte fits, and 200000 against 70000.
    const QByteArray text(c.size, 'n');

    platform::RuntimeError failure(0, QString());
    {
        // The block ends the limit object's lifetime before the checks below, which read and list
        // files.
        testsupport::FileSizeLimit limit(c.limit);
        // If the limit cannot be applied, the test fails instead of passing without it.
        ASSERT_TRUE(limit.active());
        failure = failureOf([&] { platform::writeFileBytes(target, text); });
    }

    EXPECT_EQ(failure.number(), 75);
    EXPECT_TRUE(failure.description().contains(QDir::toNativeSeparators(target)))
        << failure.description().toStdString();
    EXPECT_TRUE(failure.description().contains(QStringLiteral(
        "konnte nicht vollständig geschrieben werden. Die Datei wäre größer, als das System erlaubt.")))
        << failure.description().toStdString();
    // The target exists afterwards exactly when it existed before, so a failed new file leaves no
    // stub behind.
    EXPECT_EQ(QFileInfo::exists(target), c.oldFile);
    if (c.oldFile)
        EXPECT_EQ(platform::readFileBytes(target), old);
    // Listing hidden entries as well catches any temporary or partial file left beside the target.
    const QStringList left = QDir(dir.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
    EXPECT_EQ(left, c.oldFile ? QStringList{QStringLiteral("projekt.kvi")} : QStringList());
}

INSTANTIATE_TEST_SUITE_P(
    Cases, Cp1252CutShortTest,
    ::testing::Values(CutShortCase{"SmallTextOverAnOldFile", true, 4000, 1000},
                      CutShortCase{"SmallTextAsANewFile", false, 4000, 1000},
                      CutShortCase{"NothingFits", true, 2000, 0},
                      CutShortCase{"LargeTextOverAnOldFile", true, 200000, 70000}),
    [](const auto& info) { return std::string(info.param.name); });

struct RefusedCase
{
    const char* name;
    const char* target;  // in the test folder
    int number;
};

class Cp1252RefusedTest : public Cp1252FileTest, public ::testing::WithParamInterface<RefusedCase>
{
};

// A path whose folder is missing is 76; a target that is there but cannot
// be written is an access failure, 75. Both name the target.
TEST_P(Cp1252RefusedTest, FailsWithTheRightNumberAndNamesTheTarget)
{
    // The folder "ordner" and the empty file "datei" let the cases use a folder as the target and
    // a file in place of a folder.
    ASSERT_TRUE(QDir(dir.path()).mkdir(QStringLiteral("ordner")));
    QFile plain(path(QStringLiteral("datei")));
    ASSERT_TRUE(plain.open(QIODevice::WriteOnly));
    plain.close();
    const QString target = path(QString::fromUtf8(GetParam().target));

    const platform::RuntimeError failure = failureOf([&] { platform::writeFileBytes(target, QByteArray("neu")); });

    EXPECT_EQ(failure.number(), GetParam().number);
    EXPECT_TRUE(failure.description().contains(QDir::toNativeSeparators(target)))
        << failure.description().toStdString();
    // The failed write must neither replace the folder nor put bytes into the empty file.
    EXPECT_TRUE(QFileInfo(path(QStringLiteral("ordner"))).isDir());
    EXPECT_EQ(QFileInfo(path(QStringLiteral("datei"))).size(), 0);
}

INSTANTIATE_TEST_SUITE_P(Cases, Cp1252RefusedTest,
                         ::testing::Values(RefusedCase{"MissingFolder", "fehlt/x.txt", 76},
                                           RefusedCase{"FileInPlaceOfTheFolder", "datei/x.txt", 76},
                                           RefusedCase{"FolderAsTarget", "ordner", 75}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(Cp1252FileTest, TargetThatCannotBeOpenedIsAnAccessFailure)
{
    const QString target = path(QStringLiteral("alt.kvi"));
    // The old content is written before the restriction, so only the replacing write meets it.
    platform::writeFileBytes(target, QByteArray("alt"));

    platform::RuntimeError failure(0, QString());
    {
        testsupport::NoNewFiles noFiles;
        // The restriction must be in force, or the test fails instead of passing without it.
        ASSERT_TRUE(noFiles.active());
        failure = failureOf([&] { platform::writeFileBytes(target, QByteArray("neu")); });
    }

    EXPECT_EQ(failure.number(), 75) << failure.description().toStdString();
    EXPECT_TRUE(failure.description().contains(QDir::toNativeSeparators(target)));
    // The description must end with the sentence saying that too many files are open, after the
    // text naming the target.
    EXPECT_TRUE(failure.description().endsWith(
        QStringLiteral("kann nicht geschrieben werden. Es sind zu viele Dateien geöffnet.")))
        << failure.description().toStdString();
    // The old content must survive a write that could not even open its output.
    EXPECT_EQ(platform::readFileBytes(target), QByteArray("alt"));
}

} // namespace
