/*
 * Checks the password field component: its Java text builds a Kennwortfeld with a one-character
 * mask, adds a setzeInhalt line only when the caption is not empty, and registers one handler for
 * each event flag that is set. The record adds the mask and alignment only once they differ from
 * the defaults and lists its flags in an order of its own. The preview paints a frame and shadow,
 * then the caption masked character by character and placed by the alignment. The fixture builds
 * each field on a canvas at 0,0 with 100 by 30 pixels, named hatKennwortfeld1.
 */
#include "ComponentTestSupport.h"
#include "components/PreviewInk.h"
#include "components/dPassword.h"
#include "support/TestSupport.h"

#include <QSignalSpy>
#include <QWidget>
#include <gtest/gtest.h>

using namespace components;
using previewtest::recordFields;

namespace {

class PasswordTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        field = new dPassword(&canvas);
        field->Move(0, 0, 100, 30);
        field->setObjectName(QStringLiteral("hatKennwortfeld1"));
    }
    // Sets the four event flags by property name; the Changed and Validate flags are already set
    // on a new field.
    void setFlags(bool changed, bool validate, bool gotFocus, bool lostFocus)
    {
        field->setProperty(QStringLiteral("EventChanged"), changed);
        field->setProperty(QStringLiteral("EventValidate"), validate);
        field->setProperty(QStringLiteral("EventGotFocus"), gotFocus);
        field->setProperty(QStringLiteral("EventLostFocus"), lostFocus);
    }
    static QString registration(const QString& suffix)
    {
        return componenttest::registration(QStringLiteral("hatKennwortfeld1"), suffix);
    }
    // The field sits at 0,0, yet the expected line reads 7,8: this component writes the position
    // given to CreateInitText.
    static QString construction(const QString& passChar)
    {
        return QStringLiteral("        hatKennwortfeld1 = new Kennwortfeld(7, 8, 100, 30, '") + passChar +
               QStringLiteral("');\r\n");
    }
    // Finds the ink inside the two-pixel frame and shadow, so only the painted text is measured.
    QRect textInk() const
    {
        const platform::Surface& s = field->surface();
        return previewtest::inkExtent(s.image(), QRect(2, 2, s.width() - 4, s.height() - 4));
    }
    QWidget canvas;
    dPassword* field = nullptr;
};

} // namespace

TEST_F(PasswordTest, NewFieldHasStarMaskNoContentLineAndChangedThenValidate)
{
    EXPECT_EQ(field->CreateHeaderText(), QStringLiteral("    Kennwortfeld hatKennwortfeld1;\r\n"));
    // A new field has '*' as its mask, writes no content line because the caption is empty, and
    // registers Changed before Validate.
    EXPECT_EQ(field->CreateInitText(7, 8), construction(QStringLiteral("*")) +
                                               registration(QStringLiteral("InhaltGeaendert")) +
                                               registration(QStringLiteral("EingabeBestaetigt")));
}

TEST_F(PasswordTest, CaptionGoesUnmaskedIntoTheContentLineRightAfterConstruction)
{
    // The double quote in the caption is escaped in the Java string, and the caption goes in
    // unmasked.
    field->setProperty(QStringLiteral("Caption"), QStringLiteral("a\"c"));
    field->setProperty(QStringLiteral("PassChar"), QStringLiteral("#"));
    setFlags(true, true, true, true);
    QString expected = construction(QStringLiteral("#")) +
                       QStringLiteral("        hatKennwortfeld1.setzeInhalt(\"a\\\"c\");\r\n");
    QString stubs;
    // Registrations and stubs come in the order changed, validated, focus got, focus lost.
    for (const char* s : {"InhaltGeaendert", "EingabeBestaetigt", "FokusErhalten", "FokusVerloren"}) {
        expected += registration(QString::fromLatin1(s));
        stubs += componenttest::stub(QStringLiteral("hatKennwortfeld1"), QString::fromLatin1(s));
    }
    EXPECT_EQ(field->CreateInitText(7, 8), expected);
    EXPECT_EQ(field->CreateEventText(), stubs);
}

struct PassCharCase
{
    // given is the text assigned; stored is what PassChar reads back: the first character only, or
    // a space for empty text.
    const char* given;
    const char* stored;
    const char* literal; // between the single quotes of the Java text
};

class PasswordPassChar : public PasswordTest, public ::testing::WithParamInterface<PassCharCase>
{
};

TEST_P(PasswordPassChar, KeepsOneCharacterAndWritesItAsACharacterLiteral)
{
    field->setProperty(QStringLiteral("PassChar"), QString::fromUtf8(GetParam().given));
    const QString stored = QString::fromUtf8(GetParam().stored);
    EXPECT_EQ(field->getProperty(QStringLiteral("PassChar")).toString(), stored);
    EXPECT_TRUE(field->CreateInitText(7, 8).startsWith(construction(QString::fromUtf8(GetParam().literal))));
}

INSTANTIATE_TEST_SUITE_P(Values, PasswordPassChar,
                         ::testing::Values(PassCharCase{"abc", "a", "a"}, PassCharCase{"", " ", " "},
                                           PassCharCase{"'", "'", "\\'"}, PassCharCase{"\\", "\\", "\\\\"},
                                           PassCharCase{"\"", "\"", "\\\""}, PassCharCase{"#", "#", "#"}),
    testsupport::caseNames([](const auto& c) { return QString::fromUtf8(c.given); }));

TEST_F(PasswordTest, RecordAddsMaskAndAlignOnlyWhenChangedAndOrdersFlagsItsOwnWay)
{
    field->setCaption(QStringLiteral("geheim"));
    // The plain record is taken with the default mask and alignment and has eleven fields.
    const QString plain = field->CreateKVIString(7, 8);
    field->setPassChar(QStringLiteral("#"));
    field->setAlign(1);
    // Changing the mask and alignment appends exactly two fields, "#" and "1", before the CRLF.
    EXPECT_EQ(field->CreateKVIString(7, 8), plain.chopped(2) + QChar(0) + QStringLiteral("#") + QChar(0) +
                                                QStringLiteral("1\r\n"));
    // The alignment appears only in the record; the Java text has no line for it.
    EXPECT_FALSE(field->CreateInitText(7, 8).contains(QStringLiteral("Ausrichtung")));

    const QStringList fields = recordFields(plain);
    ASSERT_EQ(fields.size(), 11);
    // The record starts with 6, and the caption is the seventh field.
    EXPECT_EQ(fields[0], QStringLiteral("6"));
    EXPECT_EQ(fields[6], QStringLiteral("geheim"));

    // Changed, got focus, lost focus, validate: one flag at a time.
    const char* order[] = {"EventChanged", "EventGotFocus", "EventLostFocus", "EventValidate"};
    for (int k = 0; k < 4; ++k) {
        setFlags(false, false, false, false);
        field->setProperty(QString::fromLatin1(order[k]), true);
        const QStringList f = recordFields(field->CreateKVIString(7, 8));
        for (int i = 0; i < 4; ++i)
            EXPECT_EQ(f[7 + i], i == k ? QStringLiteral("Wahr") : QStringLiteral("Falsch")) << order[k];
    }
}

TEST_F(PasswordTest, EmptyCaptionPaintsTheFrameAlone)
{
    field->setCaption(QString());
    const platform::Surface& s = field->surface();
    for (int x = 0; x < 100; ++x) {
        // The outer ring of pixels is the frame colour on all four sides.
        EXPECT_EQ(s.pixel(x, 0), dPassword::FrameColour) << x;
        EXPECT_EQ(s.pixel(x, 29), dPassword::FrameColour) << x;
    }
    for (int y = 0; y < 30; ++y) {
        EXPECT_EQ(s.pixel(0, y), dPassword::FrameColour) << y;
        EXPECT_EQ(s.pixel(99, y), dPassword::FrameColour) << y;
    }
    // The shadow runs down the second column and along the second row, then white fills the rest
    // inside the frame.
    for (int y = 1; y <= 27; ++y)
        EXPECT_EQ(s.pixel(1, y), dPassword::ShadowColour) << y;
    for (int x = 1; x <= 97; ++x)
        EXPECT_EQ(s.pixel(x, 1), dPassword::ShadowColour) << x;
    for (int y = 2; y <= 28; ++y)
        for (int x = 2; x <= 98; ++x)
            ASSERT_EQ(s.pixel(x, y), QColor(Qt::white)) << x << "," << y;
    EXPECT_FALSE(field->CreateInitText(7, 8).contains(QStringLiteral("setzeInhalt")));
}

TEST_F(PasswordTest, ThreeCharactersPaintThreeMaskCharactersFromFourFour)
{
    field->setCaption(QStringLiteral("abc"));
    field->setPassChar(QStringLiteral("#"));
    // The mask character is repeated once for each character of the caption.
    EXPECT_EQ(field->maskedText(), QStringLiteral("###"));
    const QRect ink = textInk();
    ASSERT_FALSE(ink.isNull());
    // Allows up to two pixels of side bearing around the text's start at 4,4.
    EXPECT_GE(ink.left(), 4);
    EXPECT_LE(ink.left(), 6);
    EXPECT_GE(ink.top(), 4);
    // The ink spans the width of the masked text, not of the caption.
    EXPECT_NEAR(ink.width(), field->surface().textWidth(QStringLiteral("###")), 3);
}

struct AlignCase
{
    int align;
    enum { Left, Centre, Right } where;
};

class PasswordAlign : public PasswordTest, public ::testing::WithParamInterface<AlignCase>
{
};

TEST_P(PasswordAlign, PlacesTheMaskedText)
{
    field->setCaption(QStringLiteral("abcd"));
    field->setPassChar(QStringLiteral("#"));
    // Align 7 is kept as set and places the text like 2, on the right.
    field->setProperty(QStringLiteral("Align"), GetParam().align);
    EXPECT_EQ(field->getProperty(QStringLiteral("Align")).toInt(), GetParam().align);
    const QRect ink = textInk();
    ASSERT_FALSE(ink.isNull());
    const double w = field->surface().textWidth(QStringLiteral("####"));
    switch (GetParam().where) {
    case AlignCase::Left:
        EXPECT_NEAR(ink.left(), 4, 2);
        break;
    case AlignCase::Centre:
        // Centred on the full 100 pixel width.
        EXPECT_NEAR(ink.left(), (100 - w) / 2, 2);
        break;
    case AlignCase::Right:
        // The advance of the text ends 4 pixels from the right edge.
        EXPECT_NEAR(ink.right() + 1, 96, 2);
        EXPECT_NEAR(ink.left(), 96 - w, 2);
        break;
    }
}

INSTANTIATE_TEST_SUITE_P(Values, PasswordAlign,
                         ::testing::Values(AlignCase{0, AlignCase::Left}, AlignCase{1, AlignCase::Centre},
                                           AlignCase{2, AlignCase::Right}, AlignCase{7, AlignCase::Right}),
    testsupport::caseNames([](const auto& c) { return "Align" + testsupport::num(c.align); }));

TEST_F(PasswordTest, GripRefusesExactly300TwipsAndRepaintsAt301)
{
    field->gripDown(1, 0, 0);
    // 1500 - 1200 = 300 lands exactly on 300, which this component refuses, so the width stays
    // 1500.
    field->gripMove(300 - 1500, 0);
    EXPECT_DOUBLE_EQ(field->Width(), 1500);
    // 301 is taken as given, a width less than the 1500 the field started with.
    field->gripMove(301 - 1500, 0);
    EXPECT_DOUBLE_EQ(field->Width(), 301);
    field->gripUp();
    const platform::Surface& s = field->surface();
    // 301 / 15 is 20.07, so the surface is repainted 20 pixels wide with its right frame side at x
    // 19.
    ASSERT_EQ(s.width(), 20);
    EXPECT_EQ(s.pixel(19, 15), dPassword::FrameColour);
    // The grip sits 15 pixels in from the corner: 20 - 15 = 5 and 30 - 15 = 15.
    EXPECT_EQ(field->lResizer()->pos(), QPoint(5, 15));
}
