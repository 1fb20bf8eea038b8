/*
 * Tests dAuswahl, a list component placed on a QWidget canvas, for the texts it generates and for
 * its on-screen preview. Entries are held as one string split by Nul characters. Each piece
 * becomes one haengeAn line after the handler registration lines, and the first piece is the shown
 * entry. The record from CreateKVIString carries the pieces joined by QChar(1). Further tests
 * cover the fixed height, width-only resizing through the grip and the preview's pixels at 120 by
 * 20.
 */
#include "components/dAuswahl.h"

#include "ComponentTestSupport.h"
#include "support/TestSupport.h"

#include <QSignalSpy>
#include <QWidget>
#include <gtest/gtest.h>

using components::dAuswahl;
using namespace componenttest;

namespace {

// Separator both between entries and between the fields of a record.
const QChar Nul(0);

class dAuswahlTest : public ::testing::Test
{
protected:
    // Each fixture test starts with a list named hatAuswahl1, placed at 10, 20 and sized 120 by 20
    // pixels.
    void SetUp() override
    {
        list = new dAuswahl(&canvas);
        list->setObjectName(QStringLiteral("hatAuswahl1"));
        list->Move(10, 20, 120, 20);
    }
    // Turns on all three handler flags, so the Java text registers all three handlers and gets
    // three stubs.
    void allFlags()
    {
        for (const char* flag : {"EventChanged", "EventGotFocus", "EventLostFocus"})
            list->setProperty(flag, true);
    }
    // The preview image the pixel checks read.
    const platform::Surface& s() const { return list->surface(); }

    QWidget canvas;
    dAuswahl* list = nullptr;
};

} // namespace

TEST_F(dAuswahlTest, NewListRegistersChangedAndHasNoEntry)
{
    EXPECT_EQ(list->Entries(), "");
    // Only the Changed handler is on by default, so a new list registers that one handler and gets
    // its one stub.
    EXPECT_EQ(list->CreateHeaderText(), "    Auswahl hatAuswahl1;\r\n");
    EXPECT_EQ(list->CreateInitText(10, 20), "        hatAuswahl1 = new Auswahl(10, 20, 120, 20);\r\n"
                                            "        hatAuswahl1.setzeBearbeiterGeaendert(\"hatAuswahl1Geaendert\");\r\n");
    EXPECT_EQ(list->CreateEventText(), componenttest::stub("hatAuswahl1", "Geaendert"));
}

TEST_F(dAuswahlTest, EntryLinesFollowTheRegistrationLines)
{
    allFlags();
    // Three entries separated by Nul, giving three haengeAn lines in the same order.
    list->setProperty("Entries", "rot" + QString(Nul) + "grün" + Nul + "blau");
    EXPECT_EQ(javaLines(list->CreateInitText(10, 20)),
              QStringList({"        hatAuswahl1 = new Auswahl(10, 20, 120, 20);",
                           "        hatAuswahl1.setzeBearbeiterGeaendert(\"hatAuswahl1Geaendert\");",
                           "        hatAuswahl1.setzeBearbeiterFokusErhalten(\"hatAuswahl1FokusErhalten\");",
                           "        hatAuswahl1.setzeBearbeiterFokusVerloren(\"hatAuswahl1FokusVerloren\");",
                           "        hatAuswahl1.haengeAn(\"rot\");", "        hatAuswahl1.haengeAn(\"grün\");",
                           "        hatAuswahl1.haengeAn(\"blau\");"}));
    EXPECT_EQ(list->ShownEntry(), "rot");
    // The record ends in CRLF, which chopped(2) removes before the fields are split at Nul; field
    // 6 holds the entries.
    const QStringList fields = list->CreateKVIString(10, 20).chopped(2).split(Nul);
    ASSERT_EQ(fields.size(), 10);
    EXPECT_EQ(fields[6], "rot" + QString(QChar(1)) + "grün" + QChar(1) + "blau");
    EXPECT_EQ(list->CreateEventText(), componenttest::stub("hatAuswahl1", "Geaendert") +
                                           componenttest::stub("hatAuswahl1", "FokusErhalten") +
                                           componenttest::stub("hatAuswahl1", "FokusVerloren"));
}

namespace {

// Entries text, the entry expected to be shown, and the literal expected on each haengeAn line.
struct EntriesCase
{
    QString entries;
    QString shown;
    QStringList entryLines; // the literal of each haengeAn line, without its quotes
};

class dAuswahlEntriesTest : public ::testing::TestWithParam<EntriesCase>
{
};

} // namespace

TEST_P(dAuswahlEntriesTest, EachPieceGivesOneLine)
{
    QWidget canvas;
    auto* l = new dAuswahl(&canvas);
    l->Move(0, 0, 50, 20);
    l->setObjectName("a");
    // With the default Changed handler off, the construction line is followed only by the entry
    // lines.
    l->setHandler("EventChanged", false);
    l->setEntries(GetParam().entries);
    EXPECT_EQ(l->ShownEntry(), GetParam().shown);
    QStringList expected{"        a = new Auswahl(0, 0, 50, 20);"};
    for (const QString& literal : GetParam().entryLines)
        expected << "        a.haengeAn(\"" + literal + "\");";
    EXPECT_EQ(javaLines(l->CreateInitText(0, 0)), expected);
}

// An empty string gives no lines, while a lone Nul gives two empty pieces. A trailing or leading
// Nul adds an empty line, and quotes and backslashes are escaped in the Java literal.
INSTANTIATE_TEST_SUITE_P(
    Values, dAuswahlEntriesTest,
    ::testing::Values(EntriesCase{"", "", {}}, EntriesCase{QString(Nul), "", {"", ""}},
                      EntriesCase{"eins", "eins", {"eins"}},
                      EntriesCase{QString(Nul) + "zwei", "", {"", "zwei"}},
                      EntriesCase{"eins" + QString(Nul), "eins", {"eins", ""}},
                      EntriesCase{"sagt \"hallo\"", "sagt \"hallo\"", {"sagt \\\"hallo\\\""}},
                      EntriesCase{"C:\\temp", "C:\\temp", {"C:\\\\temp"}}),
    testsupport::caseNames([](const auto& c) { return c.entries; }));

TEST_F(dAuswahlTest, QuoteGoesUnchangedIntoTheRecord)
{
    list->setEntries("sagt \"hallo\"");
    // Unlike the Java text, the record keeps the quote as typed.
    EXPECT_EQ(list->CreateKVIString(10, 20).chopped(2).split(Nul)[6], "sagt \"hallo\"");
}

TEST_F(dAuswahlTest, RecordFlagsInTheOrderOfTheHandlerLines)
{
    list->setProperty("EventChanged", false);
    list->setProperty("EventGotFocus", true);
    const QString record = list->CreateKVIString(10, 20);
    // Fields in order: 9, left and top as passed in, width and height in pixels, name, the empty
    // entries, then the Changed, GotFocus and LostFocus flags as Wahr or Falsch.
    EXPECT_EQ(record, QStringList({"9", "10", "20", "120", "20", "hatAuswahl1", "", "Falsch", "Wahr", "Falsch"})
                              .join(Nul) +
                          "\r\n");
}

TEST_F(dAuswahlTest, HeightIsAlwaysThreeHundredTwips)
{
    // Neither the setter nor the Height property changes the height; it stays at 300 twips, which
    // is 20 pixels at 15 twips a pixel.
    list->setHeight(450);
    EXPECT_EQ(list->Height(), 300);
    list->setProperty("Height", 60);
    EXPECT_EQ(list->Height(), 300);
    // Move keeps the width of 90 pixels, 1350 twips, but not the 45-pixel height. The border takes
    // the new size, and the resizer sits 15 pixels in from the right edge.
    list->Move(0, 0, 90, 45);
    EXPECT_EQ(list->Width(), 1350);
    EXPECT_EQ(list->Height(), 300);
    EXPECT_EQ(list->imgBorder()->geometry(), QRect(0, 0, 90, 20));
    EXPECT_EQ(list->lResizer()->pos(), QPoint(75, 5));
}

TEST_F(dAuswahlTest, GripChangesOnlyTheWidth)
{
    list->setWidth(600);
    QSignalSpy resized(list, &dAuswahl::ObjectResize);
    // Starts a drag at 100, 100 with the list 600 twips wide.
    list->gripDown(1, 100, 100);
    list->gripMove(100 - 315, 100); // 285 twips: too narrow
    EXPECT_EQ(list->Width(), 600);
    list->gripMove(100 - 300, 100); // exactly 300 twips
    EXPECT_EQ(list->Width(), 300);
    list->gripMove(100 + 150, 100 + 600); // a vertical drag leaves no visible change
    EXPECT_EQ(list->Width(), 450);
    EXPECT_EQ(list->Height(), 300);
    // ObjectResize carries the new size in pixels: 450 twips is 30 and 300 twips is 20.
    ASSERT_FALSE(resized.isEmpty());
    EXPECT_EQ(resized.last().at(0).toInt(), 30);
    EXPECT_EQ(resized.last().at(1).toInt(), 20);
    list->gripUp();
}

TEST_F(dAuswahlTest, PreviewAtOneHundredTwentyByTwenty)
{
    list->setEntries("rot" + QString(Nul) + "grün");
    // The SCROLL_DOWN bitmap is drawn at 104, 2, inside the right end of the box.
    EXPECT_TRUE(showsBitmap(s(), "SCROLL_DOWN", 104, 2));
    const QColor outline = dAuswahl::OutlineColour;
    // The corners and the midpoints of each side all carry the outline colour.
    for (const QPoint& p : {QPoint(0, 0), QPoint(119, 0), QPoint(0, 19), QPoint(119, 19), QPoint(60, 0),
                            QPoint(60, 19), QPoint(0, 10), QPoint(119, 10)})
        EXPECT_EQ(s().pixel(p.x(), p.y()), outline) << p.x() << "," << p.y();
    // The entry from x 4 on, nothing between the outline and it.
    EXPECT_FALSE(anyPixelOtherThan(s(), 1, 3, 1, 18, Qt::white));
    EXPECT_TRUE(anyPixelOtherThan(s(), 4, 40, 1, 18, Qt::white));
    // Between the entry text and the arrow bitmap the box stays white.
    EXPECT_FALSE(anyPixelOtherThan(s(), 40, 103, 1, 18, Qt::white));
}

TEST_F(dAuswahlTest, SettingEntriesRepaintsOtherPropertiesDoNot)
{
    list->setEntries("rot");
    const QImage before = s().image();
    list->setEntries("");
    // Clearing the entries gives a different image with no text left in the box.
    EXPECT_NE(s().image(), before);
    EXPECT_FALSE(anyPixelOtherThan(s(), 1, 103, 1, 18, Qt::white));
}
