/*
 * Checks the radio group component, whose OptionButtons property holds entries separated by
 * character 0, each a pipe-separated list of name, caption, width, height, left, top and a
 * selected word. The Java text declares the group and each button, places each button at the
 * group's position plus its own, registers a click handler and adds the button to the group; the
 * record carries all entries as one field. The preview draws a bullet bitmap and a caption for
 * each entry. A value it cannot read is stored anyway and the failure's error code passes on,
 * which failureOf returns and the bad-value table checks.
 */
#include "components/dOptionsgruppe.h"

#include "ComponentTestSupport.h"
#include "components/ResizeGrip.h"
#include "platform/RuntimeError.h"
#include "support/TestSupport.h"

#include <QTest>
#include <QWidget>
#include <gtest/gtest.h>

using components::dOptionsgruppe;
using namespace componenttest;

namespace {

// Character 0 separates entries inside OptionButtons.
const QChar Nul(0);
// Read against the Java text below: name, caption, width 150, height 20, left 8, top 8, selected.
const QString Entry1 = QStringLiteral("hatRadioKnopf1|Ja|150|20|8|8|true");
const QString Entry2 = QStringLiteral("hatRadioKnopf2|Nein|150|20|8|30|false");

class dOptionsgruppeTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The canvas owns the group; Move places it at 100,50 with a size of 200 by 100 pixels.
        group = new dOptionsgruppe(&canvas);
        group->setObjectName(QStringLiteral("hatRadiogruppe1"));
        group->Move(100, 50, 200, 100);
    }
    const platform::Surface& s() const { return group->surface(); }

    QWidget canvas;
    dOptionsgruppe* group = nullptr;
};

} // namespace

TEST_F(dOptionsgruppeTest, NewGroupWritesOnlyTheGroup)
{
    EXPECT_EQ(group->OptionButtons(), "");
    EXPECT_EQ(group->CreateHeaderText(), "    Radiogruppe hatRadiogruppe1;\r\n");
    EXPECT_EQ(group->CreateInitText(100, 50), "        hatRadiogruppe1 = new Radiogruppe();\r\n");
    EXPECT_EQ(group->CreateEventText(), "");
    // Only the name and the entry list are exposed as properties.
    EXPECT_EQ(group->propertyNames(), QStringList({"ObjectName", "OptionButtons"}));
    // A group without entries paints nothing but white over its whole 200 by 100 surface.
    EXPECT_FALSE(anyPixelOtherThan(s(), 0, 199, 0, 99, Qt::white));
}

TEST_F(dOptionsgruppeTest, EntryIsPlacedAtTheGroupsPosition)
{
    group->setProperty(QStringLiteral("OptionButtons"), Entry1);
    // 108 and 58 are the group's 100,50 plus the entry's left and top of 8.
    EXPECT_EQ(javaLines(group->CreateInitText(100, 50)),
              QStringList({"        hatRadiogruppe1 = new Radiogruppe();",
                           "        hatRadioKnopf1 = new Radioknopf(108, 58, 150, 20, \"Ja\");",
                           "        hatRadioKnopf1.setzeBearbeiterGeklickt(\"hatRadioKnopf1Geklickt\");",
                           "        hatRadiogruppe1.fuegeEin(hatRadioKnopf1);"}));
}

TEST_F(dOptionsgruppeTest, PositionComesFromTheComponentNotTheArguments)
{
    group->setOptionButtons(Entry1);
    // The arguments 0,0 change nothing, so the group's own position is the one added.
    EXPECT_TRUE(group->CreateInitText(0, 0).contains("new Radioknopf(108, 58, "));
}

namespace {

struct PlaceCase
{
    // groupLeft is added to left; the group's top is always 10.
    double groupLeft;
    QString left;
    QString width;
    // With the default top of 5 the second number in the argument list is always 15 unless top is
    // given.
    QString expected; // the argument list up to the caption
    QString top = QStringLiteral("5");     // the group's top is 10
    QString height = QStringLiteral("20");
};

class dOptionsgruppePlaceTest : public ::testing::TestWithParam<PlaceCase>
{
};

} // namespace

// Left and top are summed as numbers; width and height are copied as text,
// but for a decimal comma: Java takes only a point (the tests run German).
// A whole number beyond the range of int, which Java would refuse as an int
// literal, is written as a double.
TEST_P(dOptionsgruppePlaceTest, PlaceIsSummedSizeIsCopied)
{
    QWidget canvas;
    auto* g = new dOptionsgruppe(&canvas);
    // Top is 10 in every case, so a top of 5 is written as 15.
    g->Move(GetParam().groupLeft, 10, 200, 100);
    // The preview cannot draw a button of every size, but the value stays.
    platform::ignoreFailure(
        [&] {
            g->setOptionButtons("r|c|" + GetParam().width + "|" + GetParam().height + "|" + GetParam().left + "|" +
                                GetParam().top + "|false");
        });
    EXPECT_TRUE(g->CreateInitText(0, 0).contains("new Radioknopf(" + GetParam().expected + ", \"c\");"))
        << g->CreateInitText(0, 0).toStdString();
}

// Cases: "08" as left sums to 108 while "0150" as width is copied unchanged; "8,5" becomes 108.5;
// 99999999999 + 100 exceeds int and is written as 100000000099.0; a top of 2147483637 plus 10 is
// exactly the int maximum, so it stays 2147483647 without ".0"; -2147483649 as width is one below
// the int minimum and gets ".0".
INSTANTIATE_TEST_SUITE_P(Numbers, dOptionsgruppePlaceTest,
                         ::testing::Values(PlaceCase{100, "8", "150", "108, 15, 150, 20"},
                                           PlaceCase{100, "8,5", "150", "108.5, 15, 150, 20"},
                                           PlaceCase{0, "-5", "150", "-5, 15, 150, 20"},
                                           PlaceCase{100, "08", "0150", "108, 15, 0150, 20"},
                                           PlaceCase{10, "8", "1,5", "18, 15, 1.5, 20"},
                                           PlaceCase{100, "8", "99999999999", "108, 15, 99999999999.0, 20"},
                                           PlaceCase{100, "99999999999", "150", "100000000099.0, 15, 150, 20"},
                                           PlaceCase{0, "-2147483648", "2147483647", "-2147483648, 15, 2147483647, 20"},
                                           PlaceCase{0, "8", "-2147483649", "8, 15, -2147483649.0, 20"},
                                           PlaceCase{0, "8", "150", "8, 100000000009.0, 150, 20", "99999999999"},
                                           PlaceCase{0, "8", "150", "8, 2147483647, 150, 20", "2147483637"},
                                           PlaceCase{0, "8", "150", "8, 15, 150, 99999999999.0", "5", "99999999999"},
                                           PlaceCase{0, "8", "150", "8, 15, 150, -2147483649.0", "5", "-2147483649"},
                                           PlaceCase{0, "8", "150", "8, 15, 150, 2147483647", "5", "2147483647"}),
    testsupport::caseNames([](const auto& c) {
        return "Left" + c.left + "_Top" + c.top + "_Width" + c.width + "_Height" + c.height;
    }));

TEST_F(dOptionsgruppeTest, TwoEntriesInEntryOrder)
{
    // Character 0 between the two entries; the Java text keeps the order in which they are given.
    group->setOptionButtons(Entry1 + Nul + Entry2);
    EXPECT_EQ(group->CreateHeaderText(), "    Radiogruppe hatRadiogruppe1;\r\n"
                                         "    Radioknopf hatRadioKnopf1;\r\n"
                                         "    Radioknopf hatRadioKnopf2;\r\n");
    const QStringList init = javaLines(group->CreateInitText(100, 50));
    // One line for the group and three for each button.
    ASSERT_EQ(init.size(), 7);
    EXPECT_TRUE(init[1].startsWith("        hatRadioKnopf1 = new Radioknopf(108, 58,"));
    // 80 is the group top 50 plus the second entry's top 30.
    EXPECT_TRUE(init[4].startsWith("        hatRadioKnopf2 = new Radioknopf(108, 80,"));
    EXPECT_EQ(init[6], "        hatRadiogruppe1.fuegeEin(hatRadioKnopf2);");
    EXPECT_EQ(group->CreateEventText(), componenttest::stub("hatRadioKnopf1", "Geklickt") +
                                            componenttest::stub("hatRadioKnopf2", "Geklickt"));
}

TEST_F(dOptionsgruppeTest, RecordCarriesTheEntriesAsOneField)
{
    group->setOptionButtons(Entry1 + Nul + Entry2);
    const QString record = group->CreateKVIString(100, 50);
    ASSERT_TRUE(record.endsWith("\r\n"));
    // Dropping the CRLF leaves seven fields: a leading 8, the pixel position and size, the name
    // and the entry list.
    const QStringList fields = record.chopped(2).split(Nul);
    ASSERT_EQ(fields.size(), 7);
    EXPECT_EQ(fields.mid(0, 6), QStringList({"8", "100", "50", "200", "100", "hatRadiogruppe1"}));
    // Inside the record the entries are joined by character 1, because character 0 already
    // separates the record's fields.
    EXPECT_EQ(fields[6], Entry1 + QChar(1) + Entry2);
}

TEST_F(dOptionsgruppeTest, PreviewShowsBulletAndCaption)
{
    group->setOptionButtons(Entry1);
    // The bullet goes 4 pixels right of the entry's left and (height - 16) / 2 below its top: 8 +
    // 4 = 12 and 8 + 2 = 10.
    EXPECT_TRUE(showsBitmap(s(), "OPTION_ACTIVE", 12, 10));
    // The caption from x 32, centred on the entry's height.
    platform::Surface expected(200, 100, Qt::white);
    expected.drawBitmap("OPTION_ACTIVE", 12, 10);
    // The caption starts 24 pixels right of the entry's left, at 32, and is centred on the entry's
    // height of 20.
    expected.print(32, 8 + (20 - expected.textHeight("Ja")) / 2, "Ja");
    EXPECT_EQ(s().image(), expected.image());
    ASSERT_EQ(group->RadioButtons().size(), 1u);
    // The selected word "true" marks the parsed button as activated.
    EXPECT_TRUE(group->RadioButtons()[0].Activated());
}

namespace {

struct SelectedCase
{
    // field is the seventh, selected word; bitmap is the bullet the preview must draw for it.
    QString field;
    const char* bitmap;
};

class dOptionsgruppeSelectedTest : public ::testing::TestWithParam<SelectedCase>
{
};

} // namespace

TEST_P(dOptionsgruppeSelectedTest, SelectedFieldChangesOnlyThePreview)
{
    QWidget canvas;
    auto* g = new dOptionsgruppe(&canvas);
    g->Move(100, 50, 200, 100);
    // The word is read case-insensitively as "true"; any other word, "yes" or empty, draws the
    // inactive bullet.
    g->setOptionButtons(QStringLiteral("hatRadioKnopf1|Ja|150|20|8|8|") + GetParam().field);
    EXPECT_TRUE(showsBitmap(g->surface(), GetParam().bitmap, 12, 10));
    // Without the seventh field the repaint fails, yet the stored six fields still produce Java
    // text to compare against.
    failureOf([&] { g->setOptionButtons(QStringLiteral("hatRadioKnopf1|Ja|150|20|8|8")); });
    const QString withoutSelected = g->CreateInitText(100, 50);
    g->setOptionButtons(QStringLiteral("hatRadioKnopf1|Ja|150|20|8|8|") + GetParam().field);
    EXPECT_EQ(g->CreateInitText(100, 50), withoutSelected);
}

INSTANTIATE_TEST_SUITE_P(Words, dOptionsgruppeSelectedTest,
                         ::testing::Values(SelectedCase{"true", "OPTION_ACTIVE"},
                                           SelectedCase{"TRUE", "OPTION_ACTIVE"},
                                           SelectedCase{"yes", "OPTION_INACTIVE"},
                                           SelectedCase{"", "OPTION_INACTIVE"}),
    testsupport::caseNames([](const auto& c) { return c.field; }));

TEST_F(dOptionsgruppeTest, BulletIsCentredOnTheEntryHeight)
{
    // Height 10 puts the bullet 3 pixels above the entry's top; a half pixel
    // (height 21: top + 2.5) goes to the even neighbour.
    group->setOptionButtons("a|A|50|10|8|40|false" + QString(Nul) + "b|B|50|21|100|8|true");
    EXPECT_TRUE(showsBitmap(s(), "OPTION_INACTIVE", 12, 37));
    EXPECT_TRUE(showsBitmap(s(), "OPTION_ACTIVE", 104, 10));
}

TEST_F(dOptionsgruppeTest, CaptionRunsPastTheEntryWidth)
{
    group->setOptionButtons(QStringLiteral("a|Eine sehr lange Beschriftung|10|20|0|0|false"));
    // The caption is drawn in full even though the entry is only 10 pixels wide, so ink shows past
    // x 60.
    EXPECT_TRUE(anyPixelOtherThan(s(), 60, 199, 0, 19, Qt::white));
}

namespace {

struct BadValueCase
{
    QString value;
    // The error code failureOf must return: 9 for a missing field, 13 for text where a number
    // belongs, 6 for a number beyond 16 bits, as the cases show.
    int error;
    int listed;  // entries read into RadioButtons before the failure
    bool painted; // the first entry's bullet shows
};

class dOptionsgruppeBadValueTest : public ::testing::TestWithParam<BadValueCase>
{
};

} // namespace

// The setter stores the value and then passes the failure of the repaint
// on; what was painted before the failing entry stays.
TEST_P(dOptionsgruppeBadValueTest, SetterStoresThenFails)
{
    QWidget canvas;
    auto* g = new dOptionsgruppe(&canvas);
    g->Move(0, 0, 200, 100);
    // failureOf returns 0 when nothing fails.
    EXPECT_EQ(failureOf([&] { g->setProperty("OptionButtons", GetParam().value); }), GetParam().error);
    EXPECT_EQ(g->getProperty("OptionButtons").toString(), GetParam().value);
    EXPECT_EQ(int(g->RadioButtons().size()), GetParam().listed);
    // The first entry sits at 0,0 with height 20, so its bullet would be at 4 and 2.
    EXPECT_EQ(showsBitmap(g->surface(), "OPTION_ACTIVE", 4, 2), GetParam().painted);
}

// With a trailing character 0 the first entry is listed and painted before the empty second one
// fails with 9.
INSTANTIATE_TEST_SUITE_P(
    Values, dOptionsgruppeBadValueTest,
    ::testing::Values(BadValueCase{"a|A|50|20|0|0", 9, 0, false}, BadValueCase{"a|A|x|20|0|0|true", 13, 0, false},
                      BadValueCase{"a|A|50|20|0|40000|true", 6, 0, false},
                      BadValueCase{"a|A|50|20|0|0|true" + QString(Nul), 9, 1, true},
                      // Height - 16 and Left + 24 are 16-bit sums as well.
                      BadValueCase{"a|A|50|20|0|0|true" + QString(Nul) + "b|B|50|-32768|0|0|true", 6, 2, true},
                      BadValueCase{"a|A|50|20|0|0|true" + QString(Nul) + "b|B|50|20|32760|0|true", 6, 2, true}),
    testsupport::caseNames([](const auto& c) { return c.value; }));

TEST_F(dOptionsgruppeTest, TextOperationsFailOnEntriesTheyCannotRead)
{
    // A character 0 at the end leaves an empty entry without a name.
    componenttest::failureOf([&] { group->setOptionButtons(Entry1 + Nul); });
    // The header, event and init text all need the empty entry's name and fail with 9, while the
    // record copies the raw value and does not fail.
    EXPECT_EQ(failureOf([&] { group->CreateHeaderText(); }), 9);
    EXPECT_EQ(failureOf([&] { group->CreateEventText(); }), 9);
    EXPECT_EQ(failureOf([&] { group->CreateInitText(100, 50); }), 9);
    EXPECT_EQ(failureOf([&] { group->CreateKVIString(100, 50); }), 0);

    // Six fields are enough for the Java text, five are not.
    EXPECT_EQ(failureOf([&] { group->setOptionButtons("a|A|50|20|1|2"); }), 9);
    EXPECT_EQ(failureOf([&] { group->CreateInitText(100, 50); }), 0);
    failureOf([&] { group->setOptionButtons("a|A|50|20|1"); });
    EXPECT_EQ(failureOf([&] { group->CreateInitText(100, 50); }), 9);
    // Five fields still serve the header, which needs only the name.
    EXPECT_EQ(failureOf([&] { group->CreateHeaderText(); }), 0);
    failureOf([&] { group->setOptionButtons("a|A|50|20|links|2|true"); });
    // "links" where the left number belongs gives 13 in the Java text as well.
    EXPECT_EQ(failureOf([&] { group->CreateInitText(100, 50); }), 13);
}

TEST_F(dOptionsgruppeTest, ResizeWithAnUnreadableValueGoesOn)
{
    componenttest::failureOf([&] { group->setOptionButtons(Entry1 + Nul + "kaputt"); });
    // After a value that cannot be read, Move neither fails nor loses what was already painted:
    // 300 pixels reads as 4500 and the first bullet is still shown.
    EXPECT_EQ(failureOf([&] { group->Move(100, 50, 300, 120); }), 0);
    EXPECT_EQ(group->Width(), 4500);
    EXPECT_EQ(group->ScaleHeight(), 120);
    EXPECT_TRUE(showsBitmap(s(), "OPTION_ACTIVE", 12, 10));
    EXPECT_EQ(failureOf([&] { group->setProperty("Height", 90); }), 0);

    // The grip the same, through its own mouse events.
    int reported = 0;
    // Failures raised inside the grip's own event handling go to this sink rather than to
    // failureOf, so they are counted here.
    platform::setErrorSink([&](const platform::RuntimeError&) { ++reported; });
    QWidget* grip = group->lResizer();
    group->SetFocus();
    // The press at 5,5 and the move to 25,15 drag the grip 20 pixels right, taking the width from
    // 300 to 320.
    QTest::mousePress(grip, Qt::LeftButton, {}, QPoint(5, 5));
    QMouseEvent move(QEvent::MouseMove, QPointF(25, 15), grip->mapToGlobal(QPointF(25, 15)), Qt::NoButton,
                     Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(grip, &move);
    QTest::mouseRelease(grip, Qt::LeftButton, {}, QPoint(25, 15));
    // Clears the sink so later tests report failures the usual way.
    platform::setErrorSink({});
    EXPECT_EQ(reported, 0);
    EXPECT_EQ(group->ScaleWidth(), 320);
    EXPECT_EQ(group->ScaleHeight(), 100);
}

TEST_F(dOptionsgruppeTest, GripHoldsToTheMinimumButTheHostDoesNot)
{
    // Move takes a size below the minimum as given: 10 by 5 pixels reads back as 150 by 75.
    group->Move(0, 0, 10, 5);
    EXPECT_EQ(group->Width(), 150);
    EXPECT_EQ(group->Height(), 75);

    group->Move(0, 0, 50, 30);
    group->gripDown(1, 0, 0);
    // 50 by 30 pixels is 750 by 450, and minus 150 each way gives exactly 600 by 300.
    group->gripMove(-150, -150); // 600 x 300 twips: exactly the minimum
    EXPECT_EQ(group->Width(), 600);
    EXPECT_EQ(group->Height(), 300);
    // 750 - 165 = 585 is below 600, so the grip refuses it and the width stays 600.
    group->gripMove(-165, 0);
    EXPECT_EQ(group->Width(), 600);
}
