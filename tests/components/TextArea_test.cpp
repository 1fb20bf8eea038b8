/*
 * Tests the two text-area twins, dZeichenbereich and dZeilenbereich, through their TextArea base.
 * Each parameterised test runs once per twin, and the Twins table holds the only differences
 * between them: class name, type code and Java class. The tests cover the generated Java header,
 * the construction and handler registration, the event stubs, the record's fields, the lower size
 * limit of 600 twips with its grip behaviour, and the preview pixels. Before each case the fixture
 * places a 100 x 60 pixel area named hatBereich1 at (5, 6) on a 400 x 300 canvas.
 */
#include "ComponentTestSupport.h"
#include "components/PreviewInk.h"
#include "components/TextArea.h"
#include "components/dZeichenbereich.h"
#include "components/dZeilenbereich.h"
#include "platform/Bitmaps.h"

#include <QSignalSpy>
#include <QWidget>
#include <functional>
#include <gtest/gtest.h>
#include <utility>
#include <vector>

using namespace components;
using previewtest::recordFields;

namespace {

// The table of differences between the twins.
struct Twin
{
    const char* className;
    const char* typeCode;
    const char* javaClass;
    // Creates a component of the twin as a child of the given widget.
    std::function<TextArea*(QWidget*)> make;
};

// Lets gtest print a twin by its class name.
std::ostream& operator<<(std::ostream& os, const Twin& t) { return os << t.className; }

// The type codes 4 and 5 also appear as the first field of each twin's record.
const Twin Twins[] = {
    {"dZeichenbereich", "4", "Zeichenbereich", [](QWidget* p) { return new dZeichenbereich(p); }},
    {"dZeilenbereich", "5", "Zeilenbereich", [](QWidget* p) { return new dZeilenbereich(p); }},
};

class TextAreaTest : public ::testing::TestWithParam<Twin>
{
protected:
    void SetUp() override
    {
        canvas.resize(400, 300);
        area = GetParam().make(&canvas);
        area->Move(5, 6, 100, 60);
        area->setObjectName(QStringLiteral("hatBereich1"));
    }
    // Sets the four event flags through the property system, by their property names.
    void setFlags(bool changed, bool selection, bool gotFocus, bool lostFocus)
    {
        area->setProperty(QStringLiteral("EventChanged"), changed);
        area->setProperty(QStringLiteral("EventSelectionChanged"), selection);
        area->setProperty(QStringLiteral("EventGotFocus"), gotFocus);
        area->setProperty(QStringLiteral("EventLostFocus"), lostFocus);
    }
    QString java() const { return QString::fromLatin1(GetParam().javaClass); }
    // The expected construction line: the Java class, the position and size given to Move in
    // SetUp, and the caption (passed already escaped) in quotes, ending in CRLF.
    QString construction(const QString& caption) const
    {
        return QStringLiteral("        hatBereich1 = new ") + java() + QStringLiteral("(5, 6, 100, 60, \"") + caption +
               QStringLiteral("\");\r\n");
    }
    static QString registration(const QString& suffix)
    {
        return componenttest::registration(QStringLiteral("hatBereich1"), suffix);
    }
    QWidget canvas;
    TextArea* area = nullptr;
};

} // namespace

TEST_P(TextAreaTest, NamesAndCodesFollowTheTableOfDifferences)
{
    EXPECT_EQ(area->className(), QString::fromLatin1(GetParam().className));
    EXPECT_EQ(area->typeCode(), QString::fromLatin1(GetParam().typeCode).toInt());
    EXPECT_EQ(area->CreateHeaderText(), QStringLiteral("    ") + java() + QStringLiteral(" hatBereich1;\r\n"));
    // The record's first field is the type code as text.
    EXPECT_EQ(recordFields(area->CreateKVIString(5, 6)).value(0), QString::fromLatin1(GetParam().typeCode));
}

TEST_P(TextAreaTest, NewAreaRegistersChangedThenSelectionChanged)
{
    // A new area starts with the changed and selection flags set. It registers InhaltGeaendert and
    // then MarkierungGeaendert, and the event text has one stub for each, in the same order.
    EXPECT_EQ(area->CreateInitText(5, 6), construction(QString()) + registration(QStringLiteral("InhaltGeaendert")) +
                                              registration(QStringLiteral("MarkierungGeaendert")));
    EXPECT_EQ(area->CreateEventText(),
              componenttest::stub(QStringLiteral("hatBereich1"), QStringLiteral("InhaltGeaendert")) +
                  componenttest::stub(QStringLiteral("hatBereich1"), QStringLiteral("MarkierungGeaendert")));
}

TEST_P(TextAreaTest, AllFlagsInJavaOrderAndRecordInItsOwnOrder)
{
    setFlags(true, true, true, true);
    area->setCaption(QStringLiteral("Er sagte \"ja\""));
    const QStringList javaOrder = {QStringLiteral("InhaltGeaendert"), QStringLiteral("MarkierungGeaendert"),
                                   QStringLiteral("FokusErhalten"), QStringLiteral("FokusVerloren")};
    // The quotes of the caption are escaped with a backslash in the Java text but stay plain in
    // the record.
    QString lines = construction(QStringLiteral("Er sagte \\\"ja\\\""));
    QString stubs;
    for (const auto& s : javaOrder) {
        lines += registration(s);
        stubs += componenttest::stub(QStringLiteral("hatBereich1"), s);
    }
    EXPECT_EQ(area->CreateInitText(5, 6), lines);
    EXPECT_EQ(area->CreateEventText(), stubs);

    const QStringList fields = recordFields(area->CreateKVIString(5, 6));
    // The record has eleven fields; fields 1 to 6 are the place, the size as given to Move, the
    // name and the unescaped caption.
    ASSERT_EQ(fields.size(), 11);
    EXPECT_EQ(fields.mid(1, 6), (QStringList{QStringLiteral("5"), QStringLiteral("6"), QStringLiteral("100"),
                                            QStringLiteral("60"), QStringLiteral("hatBereich1"),
                                            QStringLiteral("Er sagte \"ja\"")}));
}

TEST_P(TextAreaTest, RecordKeepsFlagsAsChangedGotLostSelection)
{
    // One flag at a time, so each lands in a field of its own.
    const std::vector<std::pair<QString, int>> cases = {{QStringLiteral("EventChanged"), 8},
                                                        {QStringLiteral("EventGotFocus"), 9},
                                                        {QStringLiteral("EventLostFocus"), 10},
                                                        {QStringLiteral("EventSelectionChanged"), 11}};
    for (const auto& [flag, field] : cases) {
        setFlags(false, false, false, false);
        area->setProperty(flag, true);
        const QStringList fields = recordFields(area->CreateKVIString(5, 6));
        ASSERT_EQ(fields.size(), 11);
        // Every other flag field must read Falsch, so a flag written into the wrong field fails
        // the test.
        for (int i = 8; i <= 11; ++i)
            EXPECT_EQ(fields[i - 1], i == field ? QStringLiteral("Wahr") : QStringLiteral("Falsch"))
                << flag.toStdString() << " field " << i;
    }
}

TEST_P(TextAreaTest, NoFlagGivesConstructionAloneAndNoStubs)
{
    setFlags(false, false, false, false);
    // With every flag cleared, only the construction line remains and there are no stubs.
    EXPECT_EQ(area->CreateInitText(5, 6), construction(QString()));
    EXPECT_EQ(area->CreateEventText(), QString());
}

// The 600-twip limit, whatever sets the size.
TEST_P(TextAreaTest, SizesBelowTheLimitAreRaisedSeparately)
{
    struct Case
    {
        double w, h, expectW, expectH;
    };
    // Pairs of requested and expected sizes in twips. Each side below 600 is raised to 600 on its
    // own, 0 x 15 becomes 600 x 600, and 601 is kept. Move takes pixels, so each value is divided
    // by 15.
    const Case cases[] = {{300, 900, 600, 900}, {900, 300, 900, 600}, {0, 15, 600, 600},
                          {600, 600, 600, 600}, {601, 599, 601, 600}, {1500, 900, 1500, 900}};
    for (const Case& c : cases) {
        area->Move(0, 0, c.w / 15.0, c.h / 15.0);
        EXPECT_DOUBLE_EQ(area->Width(), c.expectW) << c.w << " x " << c.h;
        EXPECT_DOUBLE_EQ(area->Height(), c.expectH) << c.w << " x " << c.h;
        // The grip sits 15 pixels in from the bottom-right corner of the raised size, and the
        // border image takes that whole size. For example, 600 x 900 twips is 40 x 60 pixels, with
        // the grip at (25, 45).
        EXPECT_EQ(area->lResizer()->pos(), QPoint(int(c.expectW / 15) - 15, int(c.expectH / 15) - 15));
        EXPECT_EQ(area->imgBorder()->size(), QSize(int(c.expectW / 15), int(c.expectH / 15)));
    }
    // setHeight is held to the same limit: 100 twips becomes 600.
    area->setHeight(100);
    EXPECT_DOUBLE_EQ(area->Height(), 600);
}

namespace {
// Logs the size at every repaint.
template <class Base>
class LoggingArea : public Base
{
public:
    using Base::Base;
    void Refresh() override
    {
        // Records the scale size before painting, so each entry is the size that repaint used.
        painted.push_back(QSize(int(this->ScaleWidth()), int(this->ScaleHeight())));
        Base::Refresh();
    }
    std::vector<QSize> painted;
};
} // namespace

TEST(TextAreaResize, CorrectionRunsTheHandlingAgainBeforeTheRest)
{
    QWidget canvas;
    LoggingArea<dZeichenbereich> area(&canvas);
    area.Move(0, 0, 100, 60);
    area.painted.clear();
    // A width of 10 pixels is raised to 40 (600 twips), and both repaints see 40 x 60.
    area.Move(0, 0, 10, 60);
    // The corrected size is handled first, then the outer handling ends; no
    // paint ever sees the size below the limit.
    EXPECT_EQ(area.painted, (std::vector<QSize>{QSize(40, 60), QSize(40, 60)}));
    area.painted.clear();
    // With both sides too small, there are three repaints, all at 40 x 40.
    area.Move(0, 0, 10, 10);
    EXPECT_EQ(area.painted, (std::vector<QSize>{QSize(40, 40), QSize(40, 40), QSize(40, 40)}));
}

TEST_P(TextAreaTest, GripRefusesExactly600TwipsAndTakes601)
{
    area->Move(0, 0, 60, 60); // 900 x 900 twips
    area->gripDown(1, 0, 0);
    // Grip moves are offsets from the point given to gripDown and count in twips. A move of -300
    // would leave exactly 600 and is refused, so the width stays 900; a move of -299 leaves 601
    // and is taken.
    area->gripMove(-300, 0);
    EXPECT_DOUBLE_EQ(area->Width(), 900);
    area->gripMove(-299, 0);
    EXPECT_DOUBLE_EQ(area->Width(), 601);
    area->gripUp();
}

TEST_P(TextAreaTest, GripAtTheLimitMovingLeftAndUpRaisesNoResize)
{
    area->Move(0, 0, 40, 40);
    QSignalSpy resize(area, &DesignComponent::ObjectResize);
    QSignalSpy released(area, &DesignComponent::ObjectResized);
    area->gripDown(1, 100, 100);
    area->gripMove(100, 100);
    // Starting at the limit, the first move is no offset at all, and the second would shrink both
    // sides below 600. Neither changes the size, and no ObjectResize is sent.
    area->gripMove(40, 70);
    EXPECT_EQ(resize.count(), 0);
    EXPECT_DOUBLE_EQ(area->Width(), 600);
    EXPECT_DOUBLE_EQ(area->Height(), 600);
    area->gripMove(130, 100); // 630 twips wide: applied and reported
    EXPECT_EQ(resize.count(), 1);
    EXPECT_DOUBLE_EQ(area->Width(), 630);
    area->gripUp();
    // Releasing the grip sends ObjectResized once.
    EXPECT_EQ(released.count(), 1);
}

// The preview of a 100 x 60 pixel area.
TEST_P(TextAreaTest, PreviewPixelsAt100x60)
{
    area->setCaption(QStringLiteral("Hallo Welt"));
    const platform::Surface& s = area->surface();
    ASSERT_EQ(s.width(), 100);
    ASSERT_EQ(s.height(), 60);
    const QColor frame = TextArea::FrameColour, shadow = TextArea::ShadowColour, white(Qt::white);
    const QImage& up = platform::Bitmaps::get(QStringLiteral("SCROLL_UP"));
    const QImage& down = platform::Bitmaps::get(QStringLiteral("SCROLL_DOWN"));
    ASSERT_EQ(up.size(), QSize(15, 16));

    // The scroll pictures, but for their first column, which the frame covers.
    for (int y = 0; y < 16; ++y)
        for (int x = 1; x < 15; ++x) {
            // The up picture is drawn at (84, 2) and the down one at (84, 43), so the down picture
            // ends at row 58; column 84 of each belongs to the frame.
            EXPECT_EQ(s.pixel(84 + x, 2 + y), QColor(up.pixel(x, y))) << "up " << x << "," << y;
            EXPECT_EQ(s.pixel(84 + x, 43 + y), QColor(down.pixel(x, y))) << "down " << x << "," << y;
        }
    // Outer frame (0,0)-(84,59).
    for (int x = 0; x <= 84; ++x) {
        EXPECT_EQ(s.pixel(x, 0), frame) << x;
        EXPECT_EQ(s.pixel(x, 59), frame) << x;
    }
    for (int y = 0; y <= 59; ++y) {
        EXPECT_EQ(s.pixel(0, y), frame) << y;
        EXPECT_EQ(s.pixel(84, y), frame) << y;
        // The last column, 99, is white from top to bottom.
        EXPECT_EQ(s.pixel(99, y), white) << y;
    }
    // Shadow lines from (1,1) down to (1,58) and across to (83,1); their
    // last pixel is not drawn.
    for (int y = 1; y <= 57; ++y)
        EXPECT_EQ(s.pixel(1, y), shadow) << y;
    for (int x = 1; x <= 82; ++x)
        EXPECT_EQ(s.pixel(x, 1), shadow) << x;
    // Between the pictures nothing is painted.
    for (int y = 18; y <= 42; ++y)
        for (int x = 85; x <= 99; ++x)
            ASSERT_EQ(s.pixel(x, y), white) << x << "," << y;
    // The caption starts at (4, 4).
    const QRect ink = previewtest::inkExtent(s.image(), QRect(2, 2, 82, 56));
    ASSERT_FALSE(ink.isNull());
    EXPECT_GE(ink.left(), 4);
    EXPECT_LE(ink.left(), 6);
    EXPECT_GE(ink.top(), 4);
    EXPECT_LE(ink.top(), 10);
}

TEST_P(TextAreaTest, OnlyTheCaptionRepaints)
{
    platform::Surface& s = area->surface();
    // A red marker pixel shows whether a property change repaints. Changing the name or an event
    // flag leaves it red; setting the caption, even to an empty one, repaints and covers it with
    // white.
    s.setPixel(50, 30, Qt::red);
    area->setProperty(QStringLiteral("ObjectName"), QStringLiteral("x"));
    area->setProperty(QStringLiteral("EventGotFocus"), true);
    EXPECT_EQ(s.pixel(50, 30), QColor(Qt::red));
    area->setProperty(QStringLiteral("Caption"), QStringLiteral(""));
    EXPECT_EQ(s.pixel(50, 30), QColor(Qt::white));
}

// Each case is named by the twin's class name.
INSTANTIATE_TEST_SUITE_P(Twins, TextAreaTest, ::testing::ValuesIn(Twins),
                         [](const auto& info) { return std::string(info.param.className); });

TEST(TextAreaTwins, SameTextButForTheTableOfDifferences)
{
    QWidget canvas;
    dZeichenbereich zeichen(&canvas);
    dZeilenbereich zeilen(&canvas);
    for (TextArea* a : {static_cast<TextArea*>(&zeichen), static_cast<TextArea*>(&zeilen)}) {
        a->Move(3, 4, 120, 80);
        a->setObjectName(QStringLiteral("hatBereich"));
        a->setCaption(QStringLiteral("Zeile"));
        a->setProperty(QStringLiteral("EventLostFocus"), true);
    }
    // Replaces the first twin's Java class name with the second's, so the header and init texts
    // must differ by that name alone.
    auto asZeilen = [](QString text) { return text.replace(QStringLiteral("Zeichenbereich"), QStringLiteral("Zeilenbereich")); };
    EXPECT_EQ(asZeilen(zeichen.CreateHeaderText()), zeilen.CreateHeaderText());
    EXPECT_EQ(asZeilen(zeichen.CreateInitText(3, 4)), zeilen.CreateInitText(3, 4));
    EXPECT_EQ(zeichen.CreateEventText(), zeilen.CreateEventText());
    // mid(1) drops the record's first character, the type code, which is a single digit for both
    // twins.
    EXPECT_EQ(zeichen.CreateKVIString(3, 4).mid(1), zeilen.CreateKVIString(3, 4).mid(1));
    // Apart from the table of differences, the previews must be identical.
    EXPECT_EQ(zeichen.surface().image(), zeilen.surface().image());
}
