/*
 * Checks the dText design component: the header, init and event text it generates for a text
 * field, its NUL-separated record, and how its preview label, border and resize grip follow the
 * field's size. The fixture places one field at 10,20, sized 100 by 30, on a 400 by 300 canvas and
 * names it hatTextfeld1, so every expected string below is built from that name and geometry.
 * Parameterised suites set one event flag or one Align value at a time and compare the record, the
 * generated text and the label's drawn pixels.
 */
#include "ComponentTestSupport.h"
#include "components/ComponentTypes.h"
#include "components/dText.h"
#include "components/PreviewInk.h"
#include "support/TestSupport.h"

#include <QLabel>
#include <QSignalSpy>
#include <QWidget>
#include <gtest/gtest.h>
#include <memory>

using namespace components;
using previewtest::recordFields;

namespace {

const QString Q = QStringLiteral("\"");

// The canvas is the field's Qt parent, so the field is deleted with the fixture and needs no
// delete of its own.
class TextFieldTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        canvas.resize(400, 300);
        field = new dText(&canvas);
        // These four numbers come back as the first four constructor arguments, and as record
        // fields 2 to 5, in the expected strings below.
        field->Move(10, 20, 100, 30);
        field->setObjectName(QStringLiteral("hatTextfeld1"));
    }
    // Sets all four event properties by name, so a test that checks exact output does not depend
    // on the flags a new field starts with.
    void setFlags(bool changed, bool validate, bool gotFocus, bool lostFocus)
    {
        field->setProperty(QStringLiteral("EventChanged"), changed);
        field->setProperty(QStringLiteral("EventValidate"), validate);
        field->setProperty(QStringLiteral("EventGotFocus"), gotFocus);
        field->setProperty(QStringLiteral("EventLostFocus"), lostFocus);
    }
    QWidget canvas;
    dText* field = nullptr;
};

// Expected registration line for this fixture's field name; its exact text comes from the shared
// component test helper.
QString registration(const QString& suffix)
{
    return componenttest::registration(QStringLiteral("hatTextfeld1"), suffix);
}

} // namespace

// With the flags a new field starts with, the init text is the constructor line followed by the
// InhaltGeaendert and then the EingabeBestaetigt registration, so only the changed and validate
// events start on.
TEST_F(TextFieldTest, NewFieldKeepsItsLabelCaptionAndRegistersChangedThenValidate)
{
    EXPECT_EQ(field->getProperty(QStringLiteral("Caption")).toString(), QStringLiteral("Text1"));
    EXPECT_EQ(field->lDummy()->text(), QStringLiteral("Text1"));
    // The header line is indented four spaces and ends in CRLF, like every generated line here.
    EXPECT_EQ(field->CreateHeaderText(), QStringLiteral("    Textfeld hatTextfeld1;\r\n"));
    EXPECT_EQ(field->CreateInitText(10, 20),
              QStringLiteral("        hatTextfeld1 = new Textfeld(10, 20, 100, 30, \"Text1\");\r\n") +
                  registration(QStringLiteral("InhaltGeaendert")) + registration(QStringLiteral("EingabeBestaetigt")));
}

// The caption a"b\c must come out with a backslash before the quote and before the backslash, so
// the literal reproduces it. A null caption still gives an empty literal rather than dropping the
// argument.
TEST_F(TextFieldTest, CaptionIsInsertedAsALiteralAndEmptyCaptionGivesTwoQuotes)
{
    field->setProperty(QStringLiteral("Caption"), QStringLiteral("a\"b\\c"));
    EXPECT_TRUE(field->CreateInitText(10, 20).startsWith(
        QStringLiteral("        hatTextfeld1 = new Textfeld(10, 20, 100, 30, \"a\\\"b\\\\c\");\r\n")));
    field->setCaption(QString());
    EXPECT_TRUE(field->CreateInitText(10, 20).startsWith(
        QStringLiteral("        hatTextfeld1 = new Textfeld(10, 20, 100, 30, \"\");\r\n")));
}

// With every flag set, the registrations and the event stubs both follow the order
// InhaltGeaendert, EingabeBestaetigt, FokusErhalten, FokusVerloren.
TEST_F(TextFieldTest, AllFlagsFollowTheJavaOrderInLinesAndStubs)
{
    setFlags(true, true, true, true);
    const QStringList order = {QStringLiteral("InhaltGeaendert"), QStringLiteral("EingabeBestaetigt"),
                               QStringLiteral("FokusErhalten"), QStringLiteral("FokusVerloren")};
    QString lines = QStringLiteral("        hatTextfeld1 = new Textfeld(10, 20, 100, 30, \"Text1\");\r\n");
    QString stubs;
    for (const auto& suffix : order) {
        lines += registration(suffix);
        stubs += componenttest::stub(QStringLiteral("hatTextfeld1"), suffix);
    }
    EXPECT_EQ(field->CreateInitText(10, 20), lines);
    EXPECT_EQ(field->CreateEventText(), stubs);
}

// With no flag set, the init text is only the constructor line and the event text is empty.
TEST_F(TextFieldTest, NoFlagGivesNoHandlerText)
{
    setFlags(false, false, false, false);
    EXPECT_EQ(field->CreateInitText(10, 20),
              QStringLiteral("        hatTextfeld1 = new Textfeld(10, 20, 100, 30, \"Text1\");\r\n"));
    EXPECT_EQ(field->CreateEventText(), QString());
}

// Twelve fields joined by a NUL character and ended by CRLF: type code 3, left, top, width,
// height, name, caption, Align 0, then the four flags in record order. With the starting flags,
// changed (field 9) and validate (field 12) are Wahr, and the two focus flags are Falsch.
TEST_F(TextFieldTest, RecordOfNewFieldNamedWithCaptionName)
{
    field->setCaption(QStringLiteral("Name"));
    const QString expected = QStringList{QStringLiteral("3"), QStringLiteral("10"), QStringLiteral("20"),
                                         QStringLiteral("100"), QStringLiteral("30"), QStringLiteral("hatTextfeld1"),
                                         QStringLiteral("Name"), QStringLiteral("0"), QStringLiteral("Wahr"),
                                         QStringLiteral("Falsch"), QStringLiteral("Falsch"), QStringLiteral("Wahr")}
                                 .join(QChar(0)) +
                             QStringLiteral("\r\n");
    EXPECT_EQ(field->CreateKVIString(10, 20), expected);
}

// The record keeps the flags as changed, got focus, lost focus, validate.
struct RecordFlagCase
{
    const char* flag;
    // Counted from 1, so the check below reads fields[field - 1].
    int field; // 1-based
};

class TextFieldRecordFlag : public TextFieldTest, public ::testing::WithParamInterface<RecordFlagCase>
{
};

// All flags are cleared first, so exactly one of record fields 9 to 12 should read Wahr. The size
// assertion guards the indexing.
TEST_P(TextFieldRecordFlag, OnlyTheFlagsOwnFieldIsTrue)
{
    setFlags(false, false, false, false);
    field->setProperty(QString::fromLatin1(GetParam().flag), true);
    const QStringList fields = recordFields(field->CreateKVIString(10, 20));
    ASSERT_EQ(fields.size(), 12);
    for (int i = 9; i <= 12; ++i)
        EXPECT_EQ(fields[i - 1], i == GetParam().field ? QStringLiteral("Wahr") : QStringLiteral("Falsch"))
            << "field " << i;
}

// EventValidate is last in the record but second in the init text, so record order and
// registration order differ.
INSTANTIATE_TEST_SUITE_P(Flags, TextFieldRecordFlag,
                         ::testing::Values(RecordFlagCase{"EventChanged", 9}, RecordFlagCase{"EventGotFocus", 10},
                                           RecordFlagCase{"EventLostFocus", 11},
                                           RecordFlagCase{"EventValidate", 12}),
    testsupport::caseNames([](const auto& c) { return QString::fromLatin1(c.flag); }));

// Align: the preview label follows it, the record carries it, the Java never.
struct AlignCase
{
    int align;
    // Only the horizontal part of the label's alignment is compared.
    Qt::Alignment horizontal;
};

class TextFieldAlign : public TextFieldTest, public ::testing::WithParamInterface<AlignCase>
{
};

TEST_P(TextFieldAlign, MovesThePreviewTextAndStaysOutOfTheJava)
{
    // The canvas is shown and the field widened to 200 so that the label can be grabbed as an
    // image, and WWW has room to sit visibly left, centred or right.
    canvas.show();
    field->setVisible(true);
    field->Move(10, 20, 200, 30);
    field->setCaption(QStringLiteral("WWW"));
    field->setProperty(QStringLiteral("Align"), GetParam().align);

    EXPECT_EQ(field->getProperty(QStringLiteral("Align")).toInt(), GetParam().align);
    EXPECT_EQ(field->lDummy()->alignment() & Qt::AlignHorizontal_Mask, GetParam().horizontal);
    // Index 7 is the eighth record field, the Align slot that reads 0 in the plain record test.
    EXPECT_EQ(recordFields(field->CreateKVIString(10, 20)).value(7), QString::number(GetParam().align));
    EXPECT_FALSE(field->CreateInitText(10, 20).contains(QStringLiteral("Ausrichtung")));
    // Three CRLFs are the constructor line plus the two default registrations, so Align adds no
    // line.
    EXPECT_EQ(field->CreateInitText(10, 20).count(QStringLiteral("\r\n")), 3);

    // Where the text lands inside the label's frame.
    const QImage shot = field->lDummy()->grab().toImage();
    // The ink search leaves out a two-pixel margin on each side so that the label's frame is not
    // counted as text.
    const QRect ink = previewtest::inkExtent(shot, QRect(2, 2, shot.width() - 4, shot.height() - 4));
    ASSERT_FALSE(ink.isNull());
    // On the 200 pixel label, left-aligned text must start before x 20, right-aligned text must
    // end after x 180, and centred text must have its middle within 3 of x 100.
    const int centre = (ink.left() + ink.right()) / 2;
    if (GetParam().horizontal == Qt::AlignLeft)
        EXPECT_LT(ink.left(), 20);
    else if (GetParam().horizontal == Qt::AlignRight)
        EXPECT_GT(ink.right(), 180);
    else
        EXPECT_NEAR(centre, 100, 3);
}

// Align 7 is outside 0 to 2 and is expected to show right-aligned.
INSTANTIATE_TEST_SUITE_P(Values, TextFieldAlign,
                         ::testing::Values(AlignCase{0, Qt::AlignLeft}, AlignCase{1, Qt::AlignHCenter},
                                           AlignCase{2, Qt::AlignRight}, AlignCase{7, Qt::AlignRight}),
    testsupport::caseNames([](const auto& c) { return "Align" + testsupport::num(c.align); }));

// The label covers the whole field and follows resizing. childAt finding no child at 50,10 shows
// that the label lets mouse events through to the field.
TEST_F(TextFieldTest, PreviewLabelFillsTheFieldAndLiesBeneathTheMouseSurface)
{
    EXPECT_EQ(field->lDummy()->geometry(), QRect(0, 0, 100, 30));
    // The label does not take the mouse from the mouse surface.
    EXPECT_EQ(field->childAt(QPoint(50, 10)), nullptr);
    // The grip sits 15 pixels in from the right and bottom edges: 100 - 15 = 85 and 30 - 15 = 15,
    // then 60 - 15 = 45 and 25 - 15 = 10 after the resize.
    EXPECT_EQ(field->lResizer()->pos(), QPoint(85, 15));
    field->Move(0, 0, 60, 25);
    EXPECT_EQ(field->lDummy()->geometry(), QRect(0, 0, 60, 25));
    EXPECT_EQ(field->imgBorder()->geometry(), QRect(0, 0, 60, 25));
    EXPECT_EQ(field->lResizer()->pos(), QPoint(45, 10));
}

TEST_F(TextFieldTest, HostMayMakeTheFieldSmallerThanTheGripAllows)
{
    // Move skips the grip's lower limit, so a host can set 10 by 8 and both canvas sizes report it
    // unchanged.
    field->Move(0, 0, 10, 8);
    EXPECT_FLOAT_EQ(field->CanvasWidth(), 10);
    EXPECT_FLOAT_EQ(field->CanvasHeight(), 8);
}

// Widths are in twips, 1500 for the 100 pixel field, so 15 to a pixel. A grip move that would
// leave exactly 300 is refused. 301 is taken and gives a 20 pixel label. The spy expects exactly
// two ObjectResize emissions over down, both moves and up.
TEST_F(TextFieldTest, GripRefusesExactly300TwipsAndTakes301)
{
    QSignalSpy resized(field, &DesignComponent::ObjectResize);
    field->gripDown(1, 0, 0);
    field->gripMove(300 - 1500, 0);
    EXPECT_DOUBLE_EQ(field->Width(), 1500);
    field->gripMove(301 - 1500, 0);
    EXPECT_DOUBLE_EQ(field->Width(), 301);
    EXPECT_EQ(field->lDummy()->width(), 20);
    field->gripUp();
    EXPECT_EQ(resized.count(), 2);
}

// Each type code from 3 to 7 must have a create function. The created component must report the
// table entry's code, class name and Java class. The unique_ptr deletes each component before the
// next one is made.
TEST(TextComponentTypes, TypeTableCreatesEachClass)
{
    QWidget canvas;
    for (int code = 3; code <= 7; ++code) {
        const ComponentType* type = componentType(code);
        ASSERT_NE(type, nullptr);
        ASSERT_TRUE(type->create);
        std::unique_ptr<DesignComponent> c(type->create(&canvas));
        EXPECT_EQ(c->typeCode(), code);
        EXPECT_EQ(c->className(), type->className);
        EXPECT_EQ(c->javaClass(), type->javaClass);
    }
}
