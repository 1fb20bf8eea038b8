/*
 * Tests the checkbox component: its Java declaration, constructor, switch-on and handler lines,
 * its event stubs, its NUL-separated record, its size limits, and where the preview draws the box,
 * caption and the two registered pictures. Each fixture test starts from a 100 x 20 box named
 * hatSchalter1 on its own canvas, changes properties or size, then compares generated text against
 * strings built with the componenttest helpers, or reads surface pixels. The parameterized suites
 * reuse the fixture and only change the height.
 */
#include "ComponentTestSupport.h"
#include "components/CheckBoxBitmaps.h"
#include "components/PreviewInk.h"
#include "components/dSchalter.h"
#include "platform/Bitmaps.h"
#include "support/TestSupport.h"

#include <QSignalSpy>
#include <QWidget>
#include <gtest/gtest.h>

using namespace components;
using previewtest::recordFields;

namespace {

// Colour of the box's outer border, checked both in the painted preview and in the registered 13 x
// 13 pictures.
const QColor BoxBorder(28, 81, 128);

class CheckBoxTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        box = new dSchalter(&canvas);
        box->Move(0, 0, 100, 20);
        box->setObjectName(QStringLiteral("hatSchalter1"));
    }
    // Builds the expected handler line from the suffix alone, using the fixture's fixed object
    // name.
    static QString registration(const QString& suffix)
    {
        return componenttest::registration(QStringLiteral("hatSchalter1"), suffix);
    }
    QWidget canvas;
    dSchalter* box = nullptr;
};

} // namespace

// With the defaults only the click handler is registered and stubbed, and an empty caption appears
// as "" in the constructor call.
TEST_F(CheckBoxTest, NewCheckBoxRegistersOnlyClick)
{
    EXPECT_EQ(box->CreateHeaderText(), QStringLiteral("    Schalter hatSchalter1;\r\n"));
    EXPECT_EQ(box->CreateInitText(1, 2), QStringLiteral("        hatSchalter1 = new Schalter(1, 2, 100, 20, \"\");\r\n") +
                                             registration(QStringLiteral("Geklickt")));
    EXPECT_EQ(box->CreateEventText(), componenttest::stub("hatSchalter1", "Geklickt"));
}

// The record is taken before Checked is set, so the later comparison shows that Checked only
// appends one field after the flag fields.
TEST_F(CheckBoxTest, CheckedAddsSwitchOnLineBeforeTheRegistrationsAndATickAfterTheRecordsFlags)
{
    box->setCaption(QStringLiteral("Ja"));
    box->setProperty(QStringLiteral("EventGotFocus"), true);
    box->setProperty(QStringLiteral("EventLostFocus"), true);
    const QString record = box->CreateKVIString(1, 2);
    box->setProperty(QStringLiteral("Checked"), true);
    EXPECT_TRUE(box->getProperty(QStringLiteral("Checked")).toBool());
    // The switch-on line sits between the constructor and the registrations, which follow the
    // order click, got focus, lost focus.
    EXPECT_EQ(box->CreateInitText(1, 2), QStringLiteral("        hatSchalter1 = new Schalter(1, 2, 100, 20, \"Ja\");\r\n") +
                                             QStringLiteral("        hatSchalter1.schalteAn();\r\n") +
                                             registration(QStringLiteral("Geklickt")) +
                                             registration(QStringLiteral("FokusErhalten")) +
                                             registration(QStringLiteral("FokusVerloren")));
    // chopped(2) drops the trailing "\r\n" so the extra NUL-separated "Wahr" can be appended
    // before it is restored.
    EXPECT_EQ(box->CreateKVIString(1, 2), record.chopped(2) + QChar(0) + QStringLiteral("Wahr\r\n"));
}

// Fields 8 to 10 are the click, got-focus and lost-focus flags in that order: click turned off,
// got focus left at its default, lost focus turned on.
TEST_F(CheckBoxTest, RecordHasTenFieldsWithFlagsClickGotLost)
{
    box->setCaption(QStringLiteral("Ja"));
    box->setProperty(QStringLiteral("EventClick"), false);
    box->setProperty(QStringLiteral("EventLostFocus"), true);
    EXPECT_EQ(recordFields(box->CreateKVIString(1, 2)),
              (QStringList{QStringLiteral("7"), QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("100"),
                           QStringLiteral("20"), QStringLiteral("hatSchalter1"), QStringLiteral("Ja"),
                           QStringLiteral("Falsch"), QStringLiteral("Falsch"), QStringLiteral("Wahr")}));
}

// The height rule: at least 20 pixels, whoever sets the size.
struct HeightCase
{
    double height;
    int expected;
};

class CheckBoxHeight : public CheckBoxTest, public ::testing::WithParamInterface<HeightCase>
{
};

// Heights below 20 pixels, including 0, become 20, and 25 stays 25.
TEST_P(CheckBoxHeight, IsRaisedTo20PixelsBeforeTheSharedSteps)
{
    box->Move(0, 0, 100, GetParam().height);
    EXPECT_FLOAT_EQ(box->CanvasHeight(), GetParam().expected);
    // The grip sits 15 pixels in from the corner: x 100 - 15 = 85 and y height - 15.
    EXPECT_EQ(box->ScaleHeight(), GetParam().expected);
    // Grip, mouse surface and painting work with the corrected height.
    EXPECT_EQ(box->lResizer()->pos(), QPoint(85, GetParam().expected - 15));
    EXPECT_EQ(box->imgBorder()->size(), QSize(100, GetParam().expected));
    EXPECT_EQ(box->surface().height(), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(Values, CheckBoxHeight,
                         ::testing::Values(HeightCase{15, 20}, HeightCase{19, 20}, HeightCase{0, 20},
                                           HeightCase{20, 20}, HeightCase{25, 25}),
    testsupport::caseNames([](const auto& c) { return "Height" + testsupport::num(c.height); }));

// Move accepts a width of 10 pixels, but the grip refuses a width of exactly 300 twips and accepts
// 301.
TEST_F(CheckBoxTest, HostMayMakeItNarrowButTheGripKeepsMoreThan300Twips)
{
    box->Move(0, 0, 10, 20);
    EXPECT_FLOAT_EQ(box->CanvasWidth(), 10);

    box->Move(0, 0, 100, 30);
    box->gripDown(1, 0, 0);
    // At 100 pixels the box is 1500 twips wide, so an offset of -1200 asks for exactly 300 twips
    // and is refused.
    box->gripMove(300 - 1500, 0);
    EXPECT_DOUBLE_EQ(box->Width(), 1500);
    box->gripMove(301 - 1500, 0);
    EXPECT_DOUBLE_EQ(box->Width(), 301);
    box->gripUp();
}

// The box is centred over 14 rows: (H - 14) / 2, halves to even.
struct BoxRowCase
{
    int height;
    int top;
};

class CheckBoxPreview : public CheckBoxTest, public ::testing::WithParamInterface<BoxRowCase>
{
};

// The 13 x 13 box spans x 4 to 16 and rows top to top + 12. For example, height 21 gives (21 - 14)
// / 2 = 3.5, which rounds to 4, and height 32 gives 9.
TEST_P(CheckBoxPreview, BoxTopRowAndCaptionStart)
{
    box->Move(0, 0, 120, GetParam().height);
    box->setCaption(QStringLiteral("Wahl"));
    const platform::Surface& s = box->surface();
    const int top = GetParam().top;
    EXPECT_EQ(s.pixel(4, top - 1), QColor(Qt::white));
    EXPECT_EQ(s.pixel(3, top), QColor(Qt::white));
    EXPECT_EQ(s.pixel(4, top), BoxBorder);
    EXPECT_EQ(s.pixel(16, top + 12), BoxBorder);
    EXPECT_EQ(s.pixel(17, top + 12), QColor(Qt::white));
    EXPECT_EQ(s.pixel(16, top + 13), QColor(Qt::white));

    // Nothing between the box and the caption; the caption starts at 20 and
    // is centred vertically.
    const QRect gap = previewtest::inkExtent(s.image(), QRect(17, 0, 3, s.height()));
    EXPECT_TRUE(gap.isNull());
    const QRect ink = previewtest::inkExtent(s.image(), QRect(17, 0, 100, s.height()));
    ASSERT_FALSE(ink.isNull());
    EXPECT_GE(ink.left(), 20);
    EXPECT_LE(ink.left(), 22);
    // The expected caption cell is centred using the surface's text height, and the ink may stray
    // by one pixel above or below it.
    const double cellTop = (GetParam().height - s.textHeight(QStringLiteral("Wahl"))) / 2;
    EXPECT_GE(ink.top(), cellTop - 1);
    EXPECT_LE(ink.bottom(), cellTop + s.textHeight(QStringLiteral("Wahl")) + 1);
}

INSTANTIATE_TEST_SUITE_P(Heights, CheckBoxPreview,
                         ::testing::Values(BoxRowCase{20, 3}, BoxRowCase{21, 4}, BoxRowCase{30, 8},
                                           BoxRowCase{32, 9}),
    testsupport::caseNames([](const auto& c) { return "Height" + testsupport::num(c.height); }));

// The picture is read from (4, 3), the box position at the fixture's 20-pixel height, and both
// setChecked and the Checked property switch it.
TEST_F(CheckBoxTest, CheckedShowsTheTickedPicture)
{
    const QImage& checked = platform::Bitmaps::get(QStringLiteral("CHECKBOX_CHECKED"));
    const QImage& unchecked = platform::Bitmaps::get(QStringLiteral("CHECKBOX_UNCHECKED"));
    auto shown = [this] { return box->surface().image().copy(4, 3, 13, 13); };
    EXPECT_EQ(shown(), unchecked.convertToFormat(QImage::Format_RGB32));
    box->setChecked(true);
    EXPECT_EQ(shown(), checked.convertToFormat(QImage::Format_RGB32));
    box->setProperty(QStringLiteral("Checked"), false);
    EXPECT_EQ(shown(), unchecked.convertToFormat(QImage::Format_RGB32));
}

// This test uses no fixture, so it registers the pictures before reading them.
TEST(CheckBoxPictures, BorderShadingAndTick)
{
    registerCheckBoxBitmaps();
    const QImage& unchecked = platform::Bitmaps::get(QStringLiteral("CHECKBOX_UNCHECKED"));
    const QImage& checked = platform::Bitmaps::get(QStringLiteral("CHECKBOX_CHECKED"));
    ASSERT_EQ(unchecked.size(), QSize(13, 13));
    ASSERT_EQ(checked.size(), QSize(13, 13));
    for (int i = 0; i < 13; ++i) {
        EXPECT_EQ(QColor(unchecked.pixel(i, 0)), BoxBorder);
        EXPECT_EQ(QColor(unchecked.pixel(12, i)), BoxBorder);
    }
    EXPECT_EQ(QColor(unchecked.pixel(1, 1)), QColor(220, 220, 215));
    EXPECT_EQ(QColor(unchecked.pixel(11, 11)), QColor(255, 255, 255));
    // Counts green pixels in the 11 x 11 interior inside the border; more than 10 is taken as a
    // drawn tick.
    int tick = 0;
    for (int y = 1; y < 12; ++y)
        for (int x = 1; x < 12; ++x)
            tick += QColor(checked.pixel(x, y)) == QColor(33, 161, 33);
    EXPECT_GT(tick, 10);
}
