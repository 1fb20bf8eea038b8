/*
 * Tests ReadKVIFile, which loads a project file into a DesignModel. Each test builds the file's
 * bytes, either by saving a design with GenerateKVICode or by laying out sections and records by
 * hand, writes them to a temporary directory, and reads them back. A notices object logs message
 * boxes, error reports and each step of the loading window. The tests cover round trips that must
 * give the same bytes again, damaged or foreign files that are refused with the design left as it
 * was, how records, ranges, trailing values, menus and database lines are parsed, focus during
 * loading, error numbers for bad content, name clashes and out-of-range radio fields reported in
 * notices, and ConvertToBoolean's accepted words.
 */
#include "project/KVIReader.h"

#include "DesignFixture.h"
#include "ProjectFileLines.h"
#include "SampleDesign.h"
#include "components/ResizeGrip.h"
#include "platform/Cp1252.h"
#include "platform/NumberText.h"
#include "project/KVIWriter.h"
#include "platform/Notices.h"
#include "project/SavedRecords.h"
#include "support/TestSupport.h"

#include <QByteArrayList>
#include <QCoreApplication>
#include <QEvent>
#include <QTemporaryDir>
#include <algorithm>
#include <cmath>
#include <gtest/gtest.h>

using project::cMenu;
using project::ConvertToBoolean;
using project::GenerateKVICode;
using project::ReadKVIFile;

namespace {

using testsupport::fields;
using testsupport::sha1;

// A whole project file: the window section, the given component, menu and
// database lines, the hash marker and the digest of everything before it.
QByteArray projectFile(const QByteArrayList& records, const QByteArrayList& menuLines = {},
                       const QByteArrayList& sqlLines = {"", "", "", "", "", "0;0;0"},
                       const QByteArrayList& window = {"640", "480", ""})
{
    // The window section holds three lines, width, height and author, as the damage and failure
    // cases change them. The defaults give five empty database settings and a flags line made of
    // three parts.
    QByteArrayList lines{"#Begin.Korvi.Window"};
    lines << window << "#Begin.Korvi.Components" << records << "#Begin.Korvi.Menu" << menuLines
          << "#Begin.Korvi.SQL" << sqlLines << "#Begin.Korvi.Hash";
    // sealed adds the digest line. The damage cases show that lines end in CRLF and that changing
    // any byte before the digest breaks the seal.
    return testsupport::sealed(lines);
}

// Notices that also log the error report, so that its order against the
// loading window shows, and note who has the focus at every progress step.
class LoggingNotices : public platform::RecordingNotices
{
public:
    // The base records the report first. The log entry that follows lets the failure tests check
    // that "close" comes before "report N".
    void errorReport(const platform::RuntimeError& error, const QString& errorFunction,
                     QWidget* owner = nullptr) override
    {
        RecordingNotices::errorReport(error, errorFunction, owner);
        loadingLog << QStringLiteral("report %1").arg(error.number());
    }
    // When a focus source is set, the widget holding its focus is noted at every progress step, so
    // the test can see whether loading moves the focus too early.
    void loadingValue(int value) override
    {
        RecordingNotices::loadingValue(value);
        if (focusSource)
            focusAtStep << focusSource->focusWidget();
    }
    // Null by default, so only the focus test collects focus widgets.
    QWidget* focusSource = nullptr;
    QList<QWidget*> focusAtStep;
};

// Holds the notices in a base listed before the fixture, so that they exist
// before the fixture's model is handed their address.
struct LoggingNoticesHolder
{
    // The one notices object that the fixture's model reports to and that the tests inspect.
    LoggingNotices logged;
};

class KVIReaderTest : protected LoggingNoticesHolder, public testsupport::DesignFixture
{
protected:
    // Passes the notices' address to the fixture. This is valid only because the holder base is
    // constructed first.
    KVIReaderTest() : DesignFixture(&logged) {}

    // Every read uses the same file name inside this test's own temporary directory.
    QString path() const { return dir.filePath(QStringLiteral("projekt.kvi")); }
    // Overwrites the file, then reads it. The return value is ignored here; tests judge the
    // outcome from the notices and the model.
    void read(const QByteArray& bytes)
    {
        platform::writeFileBytes(path(), bytes);
        ReadKVIFile(model, path());
    }
    // In the checks below, components are indexed from 1. count() is one more than visibleCount():
    // a single label gives count 2.
    components::ComponentList& list(int typeCode) { return model.list(typeCode); }
    QString property(int typeCode, int index, const char* name)
    {
        return list(typeCode).at(index)->getProperty(QString::fromLatin1(name)).toString();
    }
    // Adds one failure per report, with its number and description, instead of stopping at the
    // first one.
    void expectNoReport()
    {
        for (const auto& r : logged.reports)
            ADD_FAILURE() << "report " << r.number << " " << r.description.toStdString();
    }

    // Removed with its files when the fixture is destroyed, so tests never see each other's files.
    QTemporaryDir dir;
};

// ---------------------------------------------------------------- round trip

TEST_F(KVIReaderTest, WriteReadWriteGivesTheSameBytes)
{
    // An image is actually saved, so the picture component's File property names a file that
    // exists.
    const QString picture = dir.filePath(QStringLiteral("bild.bmp"));
    QImage(12, 10, QImage::Format_RGB32).save(picture);
    // Buttons are separated by character 0. Each button's fields are separated by '|': name,
    // caption, width, height, left, top and the checked flag, in the order the held-field notices
    // name them.
    const QString radio = QStringLiteral("hatRadio1|Ja|80|20|8|8|true") + QChar(0) +
                          QStringLiteral("hatRadio2|Nein|80|20|8|30|false");
    // Returns the type codes it could not place. These are only printed, so the round trip still
    // covers every type that can be placed.
    const std::vector<int> missing = testsupport::placeSamples(
        [this](int t, const QString& n, double l, double tp, double w, double h) { return place(t, n, l, tp, w, h); },
        {
            {1, 10, 10, 120, 20, {{"Caption", "Gr\u00f6\u00dfe, Breite"}, {"Align", 1}, {"FontSize", 12}}},
            {1, 10.5, 40, 100, 21, {{"Caption", "Zweites"}}},
            {2, 200, 10, 80, 25, {{"Caption", "OK"}, {"EventGotFocus", true}, {"EventClick", false}}},
            {3, 10, 70, 150, 22, {{"Caption", "Text"}, {"Align", 2}, {"EventValidate", false}}},
            {4, 10, 100, 150, 60, {{"Caption", "Zeichen"}, {"EventSelectionChanged", true}}},
            {5, 170, 100, 150, 60, {{"Caption", "Zeilen"}, {"EventChanged", false}}},
            {6, 10, 170, 150, 22, {{"Caption", "geheim"}, {"EventLostFocus", true}}},
            {7, 10, 200, 150, 22, {{"Caption", "An"}, {"EventClick", false}}},
            {8, 300, 200, 120, 60, {{"OptionButtons", radio}}},
            {9, 220, 170, 120, 21,
             {{"Entries", QStringLiteral("Rot") + QChar(0) + QStringLiteral("Gr\u00fcn")}, {"EventLostFocus", true}}},
            {10, 10, 230, 200, 30, {{"Min", 5}, {"Max", 50}, {"value", 20}, {"EventGotFocus", true}}},
            {11, 10, 270, 200, 20, {{"Max", 300}, {"Min", 150}}},
            {11, 10, 300, 200, 20, {{"Min", -50}, {"Max", -10}}},
            {12, 220, 230, 200, 100,
             {{"Rows", 7}, {"Columns", QStringLiteral("Name|x") + QChar(0) + QString() + QChar(0) + "Ort"},
              {"EventChanged", false}}},
            {13, 400, 10, 12, 10, {{"File", picture}}},
            {14, 400, 40, 32, 32, {{"File", QStringLiteral("C:\\Musik\\lied.wav")}}},
            {15, 400, 80, 32, 32, {{"File", QStringLiteral("C:\\Filme\\film.avi")}}},
        });
    if (!missing.empty())
        std::cout << "[ NOTE ] types not yet available: " << ::testing::PrintToString(missing) << "\n";

    // Window size, author, menus and database settings are filled in so that every section of the
    // file carries content to be read back.
    model.WindowWidth = 800;
    model.WindowHeight = 600;
    model.Author = QStringLiteral("J\u00f6rg M\u00fcller");
    cMenu* file = addMenu(QStringLiteral("hatMenueDatei"), QStringLiteral("Datei"));
    addEntry(file, QStringLiteral("\u00d6ffnen"), cMenu::Item);
    // An entry of type Submenu takes entries of its own, giving the tree a second level.
    cMenu* exportMenu = addEntry(file, QStringLiteral("Export"), cMenu::Submenu);
    addEntry(exportMenu, QStringLiteral("Text"), cMenu::Item);
    addEntry(exportMenu, QString(), cMenu::Separator);
    addEntry(file, QString(), cMenu::Separator);
    addEntry(file, QStringLiteral("Beenden"), cMenu::Item);
    addMenu(QStringLiteral("hatMenueHilfe"), QStringLiteral("Hilfe"));
    model.Sql.SqlServer = QStringLiteral("localhost");
    model.Sql.SqlUser = QStringLiteral("root");
    model.Sql.SqlPassword = QStringLiteral("pw");
    model.Sql.SqlDatabase = QStringLiteral("schule");
    model.Sql.SqlTable = QStringLiteral("schueler");
    // Four flags, of which only indices 1 to 3 are written in the file's flags line, as the
    // database tests show.
    model.Sql.SQLFunctionFlags = {false, true, false, true};

    // The saved text is encoded to Cp1252 bytes, as a file on disk would hold it.
    const QByteArray first = platform::encodeCp1252(GenerateKVICode(model));
    ASSERT_FALSE(first.isEmpty());
    // The database settings are cleared, so only the read can put them back. Components and menus
    // are not cleared, so the read must replace them.
    project::SqlSettings cleared;
    model.Sql = cleared;

    read(first);
    expectNoReport();
    EXPECT_FALSE(logged.loadingOpen);
    // Saving again after the read gives identical bytes, so nothing was lost, added or reordered
    // along the way.
    EXPECT_EQ(platform::encodeCp1252(GenerateKVICode(model)), first);
    EXPECT_EQ(model.Author, QStringLiteral("J\u00f6rg M\u00fcller"));
    EXPECT_EQ(canvas.width(), 800);
    // Every type with a factory came back with at least one visible component.
    for (const auto& type : components::componentTypes())
        if (type.create)
            EXPECT_GT(model.list(type.typeCode).visibleCount(), 0) << type.className.toStdString();
    // Three entries: the two menus added, plus the entry at index 0 that these checks skip.
    ASSERT_EQ(model.Menus.size(), 3u);
    // Menus and children are indexed from 1 here: the second child of Datei's Export submenu is
    // Text.
    EXPECT_EQ(model.Menus[1]->Children()[2]->Children()[1]->Caption(), QStringLiteral("Text"));
}

// The records a file was written with are the lines it is read back with,
// in the same order and with the same digests, each with the component it
// made: the saved state of an open is that of the save.
TEST_F(KVIReaderTest, RecordsReadAreTheRecordsWritten)
{
    placeOneOfEachType();
    project::SavedRecords written;
    const QByteArray bytes = platform::encodeCp1252(GenerateKVICode(model, written));
    ASSERT_EQ(written.entries().size(), 15u);

    platform::writeFileBytes(path(), bytes);
    project::SavedRecords read;
    // This overload fills read with one entry per loaded record and reports success with its
    // return value.
    ASSERT_TRUE(ReadKVIFile(model, path(), read));

    expectNoReport();
    const auto placed = model.visibleComponents();
    ASSERT_EQ(read.entries().size(), placed.size());
    // Entries pair a component with its record's digest. The read entries must name the placed
    // components in design order, and their digests must match the written ones at the same index.
    for (size_t i = 0; i < placed.size(); ++i) {
        EXPECT_EQ(read.entries()[i].first, placed[i]) << i;
        EXPECT_EQ(read.entries()[i].second, written.entries()[i].second) << i;
    }
}

// ---------------------------------------------------------------- refusal

struct Damage
{
    const char* name;
    QByteArray (*apply)(QByteArray);
    const QString* message;
};

class KVIReaderDamageTest : public KVIReaderTest, public ::testing::WithParamInterface<Damage>
{
};

// A design is set up first, with a label, a menu, a width, an author and database settings. The
// refused read must then leave every one of them untouched.
TEST_P(KVIReaderDamageTest, RefusedFileSaysWhyAndLeavesTheDesignAsItWas)
{
    components::DesignComponent* old = place(1, QStringLiteral("hatAlt"), 0, 0, 50, 20);
    addMenu(QStringLiteral("hatMenueAlt"), QStringLiteral("Alt"));
    model.WindowWidth = 700;
    model.Author = QStringLiteral("Vorher");
    model.Sql.SqlServer = QStringLiteral("vorher");
    model.Sql.SqlPassword = QStringLiteral("geheim");
    // A valid file whose contents all differ from the design, so any part of it taken over would
    // show in the checks.
    read(GetParam().apply(projectFile({fields({"1", "10", "10", "100", "20", "hatEtikett1", "Name", "0", "8"})},
                                      {}, {"neu", "", "", "", "", "-1;0;0"}, {"800", "600", "Autor"})));
    // Runs pending deleteLater deletions, so that any component scheduled to go is actually gone
    // before the counts are taken.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

    // A refusal shows exactly one critical box, titled "Fehler" with an Ok button. It makes no
    // error report and opens no loading window.
    ASSERT_EQ(logged.boxes.size(), 1u);
    EXPECT_EQ(logged.boxes[0].text, *GetParam().message);
    EXPECT_EQ(logged.boxes[0].title, QStringLiteral("Fehler"));
    EXPECT_EQ(logged.boxes[0].icon, platform::Notices::Icon::Critical);
    EXPECT_EQ(logged.boxes[0].buttons, platform::Notices::Buttons::Ok);
    EXPECT_TRUE(logged.reports.empty());
    EXPECT_TRUE(logged.loadingLog.isEmpty());
    // Only the old label is visible, and the list still holds its two entries.
    EXPECT_EQ(model.visibleComponents(), std::vector<components::DesignComponent*>{old});
    EXPECT_EQ(model.list(1).count(), 2);
    ASSERT_EQ(model.Menus.size(), 2u);
    EXPECT_EQ(model.Menus[1]->Name(), QStringLiteral("hatMenueAlt"));
    EXPECT_EQ(model.WindowWidth, 700);
    EXPECT_EQ(model.Author, QStringLiteral("Vorher"));
    EXPECT_EQ(model.Sql.SqlServer, QStringLiteral("vorher"));
    EXPECT_EQ(model.Sql.SqlPassword, QStringLiteral("geheim"));
}

// Besides whole-file changes, a single byte change before the digest, a trailing CRLF, or CRLF
// turned to LF is enough to be refused as damaged. An empty file and files that are not project
// files get messages of their own.
INSTANTIATE_TEST_SUITE_P(
    Damages, KVIReaderDamageTest,
    ::testing::Values(
        Damage{"CrlfAfterDigest", [](QByteArray b) { return b + "\r\n"; }, &project::DamagedFileMessage},
        Damage{"ChangedAuthorByte", [](QByteArray b) { return b.replace("Autor", "autor"); },
               &project::DamagedFileMessage},
        Damage{"ChangedRecordByte", [](QByteArray b) { return b.replace("hatEtikett1", "hatEtikett2"); },
               &project::DamagedFileMessage},
        Damage{"LowerCaseDigest",
               [](QByteArray b) {
                   // The digest is the text after the last line feed. Changing only its letter
                   // case is refused, so its letter case is compared too.
                   const qsizetype at = b.lastIndexOf('\n') + 1;
                   return b.left(at) + b.mid(at).toLower();
               },
               &project::DamagedFileMessage},
        Damage{"NoDigestLine", [](QByteArray b) { return b.left(b.lastIndexOf('\n') + 1); },
               &project::DamagedFileMessage},
        Damage{"CutShort", [](QByteArray b) { return b.mid(0, 30) + b.right(40); }, &project::DamagedFileMessage},
        Damage{"LineFeedsOnly", [](QByteArray b) { return b.replace("\r\n", "\n"); }, &project::DamagedFileMessage},
        Damage{"EmptyFile", [](QByteArray) { return QByteArray(); }, &project::EmptyFileMessage},
        Damage{"TextFile", [](QByteArray) { return QByteArray("Einkaufsliste\r\nBrot\r\n"); },
               &project::ForeignFileMessage},
        Damage{"Picture", [](QByteArray) { return QByteArray("\x89PNG\r\n\x1a\n\0\0\0\rIHDR", 16); },
               &project::ForeignFileMessage}),
    [](const auto& info) { return std::string(info.param.name); });

// ---------------------------------------------------------------- records

TEST_F(KVIReaderTest, TypeCodesAreComparedAsText)
{
    read(projectFile({
        fields({"01", "1", "1", "50", "20", "hatNull"}),
        fields({"16", "1", "1", "50", "20", "hatSechzehn"}),
        fields({"1 ", "1", "1", "50", "20", "hatBlank"}),
        fields({"x"}),
        fields({"1", "5", "6", "70", "20", "hatEtikett1", "Da", "0", "8"}),
        fields({"2", "5", "30", "70", "25", "hatKnopf1", "OK", "Wahr", "Falsch", "True"}),
    }));
    expectNoReport();
    ASSERT_EQ(model.visibleComponents().size(), 2u);
    EXPECT_EQ(model.list(1).count(), 2);
    EXPECT_EQ(property(1, 1, "ObjectName"), QStringLiteral("hatEtikett1"));
    EXPECT_EQ(property(2, 1, "ObjectName"), QStringLiteral("hatKnopf1"));
}

// Fields after the name are caption and then the button's three handler flags: click, got focus
// and lost focus. Flags read in any letter case, "-1" counts as true, and the extra field is
// ignored.
TEST_F(KVIReaderTest, RecordPlacesTheComponentAndSetsItsFieldsByName)
{
    read(projectFile({
        fields({"2", "12", "34", "81", "26", "hatKnopf1", "Los, jetzt", "falsch", "WAHR", "-1", "ignoriert"}),
    }));
    expectNoReport();
    components::DesignComponent* c = list(2).at(1);
    EXPECT_TRUE(c->Visible());
    EXPECT_EQ(c->Left(), 12.0f);
    EXPECT_EQ(c->Top(), 34.0f);
    EXPECT_EQ(c->ScaleWidth(), 81.0f);
    EXPECT_EQ(c->ScaleHeight(), 26.0f);
    EXPECT_EQ(property(2, 1, "Caption"), QStringLiteral("Los, jetzt"));
    EXPECT_FALSE(c->handler(QStringLiteral("EventClick")));
    EXPECT_TRUE(c->handler(QStringLiteral("EventGotFocus")));
    EXPECT_TRUE(c->handler(QStringLiteral("EventLostFocus")));
}

// Positions and sizes are read as the program reads any number, whether
// they stand as the writer stores them or in another form.
struct NumberFormCase
{
    const char* name;
    const char* text;
};

class KVIReaderNumberFormTest : public KVIReaderTest, public ::testing::WithParamInterface<NumberFormCase>
{
};

// The expected value comes from the program's own number reading, so the test requires the reader
// to use it. signbit also catches "-0" losing its sign.
TEST_P(KVIReaderNumberFormTest, PlaceReadsAsAnyNumber)
{
    const QByteArray text = GetParam().text;
    read(projectFile({fields({"2", text, text, "81", "26", "hatKnopf1", "OK", "0", "0", "0"})}));
    expectNoReport();
    const float expected = platform::valueToSingle(QString::fromLatin1(text));
    const components::DesignComponent* placed = list(2).at(1);
    for (float read : {placed->Left(), placed->Top()}) {
        EXPECT_EQ(read, expected);
        EXPECT_EQ(std::signbit(read), std::signbit(expected));
    }
}

INSTANTIATE_TEST_SUITE_P(Forms, KVIReaderNumberFormTest,
                         ::testing::Values(NumberFormCase{"Whole", "37"}, NumberFormCase{"Negative", "-5"},
                                           NumberFormCase{"NegativeZero", "-0"}, NumberFormCase{"LeadingZeros", "0012"},
                                           NumberFormCase{"NineDigits", "123456789"},
                                           NumberFormCase{"Fraction", "12.5"}, NumberFormCase{"Blank", " 7"},
                                           NumberFormCase{"Plus", "+3"}, NumberFormCase{"Exponent", "1e2"}),
                         [](const auto& info) { return std::string(info.param.name); });

// A text field's record holds caption, Align, then the flags for changed, got focus, lost focus
// and validate, in that order.
TEST_F(KVIReaderTest, TextFieldTakesAlignAndItsFourFlagsInRecordOrder)
{
    ASSERT_TRUE(components::componentType(3)->create) << "dText has no factory";
    read(projectFile({fields({"3", "0", "0", "100", "20", "hatTextfeld1", "abc", "2", "Falsch", "Wahr", "Falsch",
                              "Wahr"})}));
    expectNoReport();
    components::DesignComponent* c = list(3).at(1);
    EXPECT_EQ(c->getProperty(QStringLiteral("Align")).toInt(), 2);
    EXPECT_FALSE(c->handler(QStringLiteral("EventChanged")));
    EXPECT_TRUE(c->handler(QStringLiteral("EventGotFocus")));
    EXPECT_FALSE(c->handler(QStringLiteral("EventLostFocus")));
    EXPECT_TRUE(c->handler(QStringLiteral("EventValidate")));
}

// Each of the two codes must create its own class, checked by class name.
TEST_F(KVIReaderTest, TypeCodesFourAndFiveAreTheTwoTextAreas)
{
    ASSERT_TRUE(components::componentType(4)->create) << "dZeichenbereich has no factory";
    ASSERT_TRUE(components::componentType(5)->create) << "dZeilenbereich has no factory";
    read(projectFile({
        fields({"4", "0", "0", "100", "60", "hatZeichen", "a", "Wahr", "Wahr", "Wahr", "Wahr"}),
        fields({"5", "0", "0", "100", "60", "hatZeilen", "b", "Wahr", "Wahr", "Wahr", "Wahr"}),
    }));
    expectNoReport();
    EXPECT_EQ(list(4).at(1)->className(), QStringLiteral("dZeichenbereich"));
    EXPECT_EQ(list(5).at(1)->className(), QStringLiteral("dZeilenbereich"));
}

// Stored Min and Max texts of one progress bar record.
struct Range
{
    const char* min;
    const char* max;
};

class KVIReaderRangeTest : public KVIReaderTest, public ::testing::WithParamInterface<Range>
{
};

// In each case Min is below Max, so both bounds come back as the texts stored, whether below zero
// or above 100.
TEST_P(KVIReaderRangeTest, ProgressBarTakesBothStoredBounds)
{
    ASSERT_TRUE(components::componentType(11)->create) << "dFortschritt has no factory";
    read(projectFile({fields({"11", "0", "0", "200", "20", "hatBalken", GetParam().min, GetParam().max})}));
    expectNoReport();
    EXPECT_EQ(property(11, 1, "Min"), QString::fromLatin1(GetParam().min));
    EXPECT_EQ(property(11, 1, "Max"), QString::fromLatin1(GetParam().max));
}

// caseNames builds each test's name from the two bounds, such as Min150_Max300.
INSTANTIATE_TEST_SUITE_P(Ranges, KVIReaderRangeTest,
                         ::testing::Values(Range{"150", "300"}, Range{"-50", "-10"}, Range{"10", "20"},
                                           Range{"100", "101"}, Range{"-300", "-200"}),
    testsupport::caseNames([](const auto& c) { return "Min" + QString::fromLatin1(c.min) + "_Max" + QString::fromLatin1(c.max); }));

// A slider's record sets Min, Max and value in this order: a range in order
// comes back as stored, wherever it lies against the new slider's; one out
// of order opens in order, the later field deciding (a Max below Min takes
// Min down, the value goes to the nearer end). A progress bar keeps Min
// below Max and is read Max first where its stored Min is not below the new
// bar's Max: a range out of order opens with the bound read last as stored
// and the other one beyond it, and the value within that range.
struct RangeRecord
{
    const char* name;
    int typeCode;
    const char *min, *max, *value;
    const char *readMin, *readMax, *readValue;
};

class KVIReaderRangeOrderTest : public KVIReaderTest, public ::testing::WithParamInterface<RangeRecord>
{
};

// Fields are joined with character 0. A slider takes three flags after its value, while a progress
// bar record ends at its value.
TEST_P(KVIReaderRangeOrderTest, OpensWithMinUpToValueUpToMax)
{
    const RangeRecord& r = GetParam();
    QByteArrayList record{QByteArray::number(r.typeCode), "0", "0", "200", "40", "hatBereich", r.min, r.max, r.value};
    if (r.typeCode == 10)
        record << "Wahr" << "Falsch" << "Falsch";
    read(projectFile({record.join('\0')}));
    expectNoReport();
    ASSERT_EQ(list(r.typeCode).visibleCount(), 1);
    EXPECT_EQ(property(r.typeCode, 1, "Min"), QString::fromLatin1(r.readMin));
    EXPECT_EQ(property(r.typeCode, 1, "Max"), QString::fromLatin1(r.readMax));
    EXPECT_EQ(property(r.typeCode, 1, "value"), QString::fromLatin1(r.readValue));
}

// Tracing the progress cases: in 100, 50, 30 the Min is not below the new bar's Max, so Max is
// read first as 50, then Min as 100, which pushes Max to 101; the value 30 goes into range as 100.
// In 60, 50, 30, Min is read first as 60, then Max as 50, which takes Min to 49. For a slider,
// 100, 1, 50 gives Min 100, then Max 1 takes Min down to 1, and the value goes to 1.
INSTANTIATE_TEST_SUITE_P(
    Records, KVIReaderRangeOrderTest,
    ::testing::Values(RangeRecord{"SliderAboveTheNewRange", 10, "200", "300", "250", "200", "300", "250"},
                      RangeRecord{"SliderBelowTheNewRange", 10, "-500", "-300", "-400", "-500", "-300", "-400"},
                      RangeRecord{"SliderOnePoint", 10, "100", "100", "100", "100", "100", "100"},
                      RangeRecord{"SliderMaxBelowValue", 10, "1", "10", "50", "1", "10", "10"},
                      RangeRecord{"SliderValueBelowMin", 10, "1", "100", "0", "1", "100", "1"},
                      RangeRecord{"SliderMinAboveMax", 10, "100", "1", "50", "1", "1", "1"},
                      RangeRecord{"SliderMinAboveMaxAndValue", 10, "200", "100", "150", "100", "100", "100"},
                      RangeRecord{"ProgressMinAboveMax", 11, "100", "50", "30", "100", "101", "100"},
                      RangeRecord{"ProgressMinAboveMaxBelowTheNewMax", 11, "60", "50", "30", "49", "50", "49"},
                      RangeRecord{"ProgressOnePoint", 11, "5", "5", "5", "4", "5", "5"}),
    [](const auto& info) { return std::string(info.param.name); });

// Values a record carries after its last field only when they differ from
// a new component's: the component takes those the record holds, and keeps
// its own for those it lacks.
struct TrailingCase
{
    const char* name;
    QByteArray record;
    int typeCode;
    std::vector<std::pair<const char*, QString>> expected;
};

class KVIReaderTrailingTest : public KVIReaderTest, public ::testing::WithParamInterface<TrailingCase>
{
};

// Only the named properties are checked, so each case lists just the values it is about.
TEST_P(KVIReaderTrailingTest, RecordTakesTheValuesAfterItsLastField)
{
    read(projectFile({GetParam().record}));
    expectNoReport();
    ASSERT_EQ(list(GetParam().typeCode).visibleCount(), 1);
    for (const auto& [property, value] : GetParam().expected)
        EXPECT_EQ(this->property(GetParam().typeCode, 1, property), value) << property;
}

// A password record carries four flags, then an optional mask and Align, which default to "*" and
// "0". A check box carries three flags, then an optional ticked flag. A progress bar carries Min
// and Max, then an optional value, which defaults to 25 in a 0 to 100 range.
INSTANTIATE_TEST_SUITE_P(
    Cases, KVIReaderTrailingTest,
    ::testing::Values(
        TrailingCase{"PasswordWithout",
                     fields({"6", "0", "0", "100", "20", "p", "a", "Wahr", "Falsch", "Falsch", "Wahr"}),
                     6,
                     {{"PassChar", "*"}, {"Align", "0"}, {"Caption", "a"}}},
        TrailingCase{"PasswordWith",
                     fields({"6", "0", "0", "100", "20", "p", "a", "Wahr", "Falsch", "Falsch", "Wahr", "#", "2"}),
                     6,
                     {{"PassChar", "#"}, {"Align", "2"}, {"EventValidate", "true"}}},
        TrailingCase{"PasswordWithMaskOnly",
                     fields({"6", "0", "0", "100", "20", "p", "a", "Wahr", "Falsch", "Falsch", "Wahr", "'"}),
                     6,
                     {{"PassChar", "'"}, {"Align", "0"}}},
        TrailingCase{"CheckBoxWithout", fields({"7", "0", "0", "100", "20", "s", "An", "Wahr", "Falsch", "Falsch"}),
                     7,
                     {{"Checked", "false"}}},
        TrailingCase{"CheckBoxTicked",
                     fields({"7", "0", "0", "100", "20", "s", "An", "Wahr", "Falsch", "Falsch", "Wahr"}),
                     7,
                     {{"Checked", "true"}, {"EventClick", "true"}}},
        TrailingCase{"CheckBoxTickedInEnglish",
                     fields({"7", "0", "0", "100", "20", "s", "An", "True", "False", "False", "True"}),
                     7,
                     {{"Checked", "true"}}},
        TrailingCase{"ProgressBarWithout", fields({"11", "0", "0", "200", "20", "b", "0", "100"}), 11,
                     {{"value", "25"}}},
        // A file without the value (as older versions wrote it) gives the
        // new bar's value its place in the stored range: 150 + round(150 *
        // 25 / 300).
        TrailingCase{"ProgressBarWithoutAboveTheNewRange", fields({"11", "0", "0", "200", "20", "b", "150", "300"}),
                     11,
                     {{"Min", "150"}, {"Max", "300"}, {"value", "162"}}},
        TrailingCase{"ProgressBarValue", fields({"11", "0", "0", "200", "20", "b", "0", "100", "80"}), 11,
                     {{"value", "80"}}},
        // The value is taken within the stored range, not the new bar's.
        TrailingCase{"ProgressBarValueBeyondTheNewRange",
                     fields({"11", "0", "0", "200", "20", "b", "150", "300", "260"}), 11,
                     {{"Min", "150"}, {"Max", "300"}, {"value", "260"}}},
        TrailingCase{"FieldsAfterTheValuesAreIgnored",
                     fields({"11", "0", "0", "200", "20", "b", "0", "100", "0", "mehr"}), 11,
                     {{"value", "0"}}}),
    [](const auto& info) { return std::string(info.param.name); });

// The values that follow the last field come back from a saved design.
struct KeptValueCase
{
    const char* name;
    int typeCode;
    std::vector<std::pair<const char*, QVariant>> values;
};

class KVIReaderKeptValueTest : public KVIReaderTest, public ::testing::WithParamInterface<KeptValueCase>
{
};

// The values are set on a placed component and saved. The design is then reset, the file read
// back, and the values compared as text. Saving again must give the same bytes, so the optional
// trailing fields are written the same way after a read.
TEST_P(KVIReaderKeptValueTest, SavedValueComesBackAndSavesToTheSameBytes)
{
    components::DesignComponent* placed = place(GetParam().typeCode, QStringLiteral("hatA"), 10, 10, 150, 22);
    for (const auto& [property, value] : GetParam().values)
        placed->setProperty(QString::fromLatin1(property), value);
    const QByteArray first = platform::encodeCp1252(GenerateKVICode(model));
    ASSERT_FALSE(first.isEmpty());
    model.newProject();
    read(first);
    expectNoReport();
    ASSERT_EQ(list(GetParam().typeCode).visibleCount(), 1);
    for (const auto& [property, value] : GetParam().values)
        EXPECT_EQ(this->property(GetParam().typeCode, 1, property), value.toString()) << property;
    EXPECT_EQ(platform::encodeCp1252(GenerateKVICode(model)), first);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, KVIReaderKeptValueTest,
    ::testing::Values(KeptValueCase{"CheckBoxTicked", 7, {{"Checked", true}}},
                      KeptValueCase{"PasswordMask", 6, {{"PassChar", QStringLiteral("#")}}},
                      KeptValueCase{"PasswordAlign", 6, {{"Align", 1}}},
                      KeptValueCase{"PasswordBoth", 6, {{"PassChar", QStringLiteral("x")}, {"Align", 2}}},
                      KeptValueCase{"ProgressValue", 11, {{"Min", -10}, {"Max", 10}, {"value", -5}}},
                      KeptValueCase{"ProgressValueAtMin", 11, {{"value", 0}}},
                      // A range typed in the natural order, past the new bar's.
                      KeptValueCase{"ProgressAboveTheNewRange", 11, {{"Min", 200}, {"Max", 300}, {"value", 250}}},
                      KeptValueCase{"ProgressBelowTheNewRange", 11, {{"Max", -300}, {"Min", -500}}},
                      KeptValueCase{"ProgressAtTheTop", 11, {{"Min", 2147483646}, {"Max", 2147483647}}},
                      KeptValueCase{"SliderAboveTheNewRange", 10, {{"Min", 200}, {"Max", 300}, {"value", 250}}},
                      KeptValueCase{"SliderBelowTheNewRange", 10, {{"Max", -300}, {"Min", -500}, {"value", -400}}},
                      KeptValueCase{"SliderOnePoint", 10, {{"Max", 0}, {"Min", 0}, {"value", 0}}}),
    [](const auto& info) { return std::string(info.param.name); });

// While the file is read, the design keeps the focus it had; once it is
// read whole, its components take the focus in turn and the last keeps it.
TEST_F(KVIReaderTest, LoadedComponentsTakeTheFocusOnceTheFileIsRead)
{
    logged.focusSource = &canvas;
    canvas.show();
    components::DesignComponent* old = place(3, QStringLiteral("hatAlt"), 0, 100, 50, 20);
    old->SetFocus();
    read(projectFile({
        fields({"1", "0", "0", "100", "20", "hatEtikett1", "a", "0", "8"}),
        fields({"2", "0", "30", "100", "20", "hatKnopf1", "b", "Wahr", "Falsch", "Falsch"}),
    }));
    expectNoReport();
    ASSERT_GE(logged.focusAtStep.size(), 2);
    EXPECT_EQ(logged.focusAtStep[0], old);
    EXPECT_EQ(logged.focusAtStep[1], old);
    EXPECT_EQ(canvas.focusWidget(), list(2).at(1));
    // Only the component that keeps the selection shows its grip; the
    // others that took the focus in turn have not even made theirs.
    components::DesignComponent* last = list(2).at(1);
    // lResizer exists for both components, but only the last one's is visible. The first label,
    // which took the focus along the way, has no ResizeGrip child.
    components::DesignComponent* first = list(1).at(1);
    ASSERT_TRUE(last && first);
    EXPECT_TRUE(first->findChildren<components::ResizeGrip*>().isEmpty());
    ASSERT_TRUE(last->lResizer() && first->lResizer());
    EXPECT_TRUE(last->lResizer()->isVisibleTo(last));
    EXPECT_FALSE(first->lResizer()->isVisibleTo(first));
}

// Qt merges an event posted to a widget with one already waiting for it by
// looking through every waiting event: what focusing each component leaves
// waiting must run during the pass, or a large design takes the square of
// its size to focus. An event posted at each focus runs a bounded number of
// focuses later.
TEST_F(KVIReaderTest, WhatFocusingLeavesWaitingRunsDuringTheFocusPass)
{
    struct AtFocus : QEvent
    {
        explicit AtFocus(int at) : QEvent(QEvent::User), at(at) {}
        int at;
    };
    // Records the largest gap between the number of focuses taken when an event is delivered and
    // the number taken when it was posted.
    struct Lags : QObject
    {
        int focused = 0;
        int largest = 0;
        bool event(QEvent* e) override
        {
            if (e->type() != QEvent::User)
                return QObject::event(e);
            largest = std::max(largest, focused - static_cast<AtFocus*>(e)->at);
            return true;
        }
    } lags;
    // Each loaded component, once it takes the focus, posts an event stamped with the running
    // focus count.
    QObject::connect(&model, &project::DesignModel::componentLoaded, &lags, [&lags](components::DesignComponent* c) {
        QObject::connect(c, &components::DesignComponent::GotFocus, &lags, [&lags] {
            QCoreApplication::postEvent(&lags, new AtFocus(++lags.focused));
        });
    });
    canvas.show();
    // 800 labels. If every event waited until the pass ended, the first one's gap would be 799.
    constexpr int Count = 800;
    QByteArrayList records;
    for (int i = 1; i <= Count; ++i)
        records << fields({"1", "0", "0", "100", "20", QByteArray("hatEtikett") + QByteArray::number(i), "a", "0", "8"});
    read(projectFile(records));
    expectNoReport();
    // Delivers events still waiting after the read, so that all 800 have been counted.
    QCoreApplication::sendPostedEvents(&lags, QEvent::User);
    ASSERT_EQ(lags.focused, Count);
    // Requires every gap to stay below 400, so waiting events were delivered during the pass.
    EXPECT_LT(lags.largest, Count / 2);
}

// ---------------------------------------------------------------- progress

TEST_F(KVIReaderTest, LoadingWindowStepsThroughEveryLineUpToTheHashMarker)
{
    // Starts with no menus at all, so only the file's menu line fills them.
    model.Menus.clear();
    read(projectFile({fields({"1", "0", "0", "100", "20", "hatEtikett1", "a", "0", "8"})},
                     {fields({"0", "0", "hatMenueDatei", "Datei"})}));
    expectNoReport();
    // 17 lines: window 1-4, components marker 5, record 6, menu marker 7,
    // menu line 8, SQL marker 9, settings 10-15, hash marker 16, digest 17.
    EXPECT_EQ(logged.loadingLog,
              QStringList({"show", "max 15", "process Lade Komponenten . . .", "value 6", "value 7",
                           QStringLiteral("process Lade Men\u00fceintr\u00e4ge . . ."), "value 8", "value 9",
                           "process Lade SQL-Daten . . .", "value 10", "value 11", "value 12", "value 13",
                           "value 14", "value 15", "close"}));
}

// A line break inside a value is stored as a blank: the file still reads
// back whole, every later component, the menus and the database settings.
TEST_F(KVIReaderTest, LineBreaksInValuesAreStoredAsBlanksAndTheFileReadsBackWhole)
{
    place(1, QStringLiteral("hatEtikett1"), 10, 10, 120, 20)
        ->setProperty(QStringLiteral("Caption"), QStringLiteral("zwei\r\nZeilen"));
    place(1, QStringLiteral("hatEtikett2"), 10, 40, 120, 20)->setProperty(QStringLiteral("Caption"), QStringLiteral("b"));
    place(2, QStringLiteral("hatKnopf1"), 10, 70, 80, 25)->setProperty(QStringLiteral("Caption"), QStringLiteral("OK\n"));
    model.Author = QStringLiteral("A\rB");
    cMenu* file = addMenu(QStringLiteral("hatMenueDatei"), QStringLiteral("Da\ntei"));
    addEntry(file, QStringLiteral("x\r\ny"), cMenu::Item);
    model.Sql.SqlServer = QStringLiteral("host");
    model.Sql.SqlPassword = QStringLiteral("p\r\nw");
    model.Sql.SqlDatabase = QStringLiteral("schule");
    model.Sql.SQLFunctionFlags = {false, true, false, true};

    const QByteArray bytes = platform::encodeCp1252(GenerateKVICode(model));
    ASSERT_FALSE(bytes.isEmpty());
    // The saved bytes contain no doubled CR or LF, and no line begins with the caption's second
    // half.
    EXPECT_FALSE(bytes.contains("\r\r") || bytes.contains("\n\n") || bytes.contains("\nZeilen"));
    model.newProject();
    read(bytes);
    expectNoReport();
    // Each CR and each LF becomes its own blank, so CRLF gives two blanks: "zwei  Zeilen".
    EXPECT_EQ(property(1, 1, "Caption"), QStringLiteral("zwei  Zeilen"));
    EXPECT_EQ(property(1, 2, "Caption"), QStringLiteral("b"));
    EXPECT_EQ(property(2, 1, "Caption"), QStringLiteral("OK "));
    EXPECT_EQ(model.Author, QStringLiteral("A B"));
    ASSERT_EQ(model.Menus.size(), 2u);
    EXPECT_EQ(model.Menus[1]->Caption(), QStringLiteral("Da tei"));
    ASSERT_EQ(model.Menus[1]->Children().size(), 2u);
    EXPECT_EQ(model.Menus[1]->Children()[1]->Caption(), QStringLiteral("x  y"));
    // sqlSettings lists server, user, password, database and table, in that order.
    EXPECT_EQ(sqlSettings(), QStringList({"host", "", "p  w", "schule", ""}));
    EXPECT_TRUE(model.Sql.SQLFunctionFlags[1]);
    EXPECT_TRUE(model.Sql.SQLFunctionFlags[3]);
}

// No value can split a record: the character 0 (the field separator), the
// character 1 (the entry separator of a collection) and line breaks are
// stored as blanks. The file reopens with every field in its place, the
// handler flags after the value included, and saves to the same bytes.
struct SeparatorCase
{
    const char* name;
    int typeCode;
    const char* property;
    QString value;
    QString reopened;
};

class KVIReaderSeparatorTest : public KVIReaderTest, public ::testing::WithParamInterface<SeparatorCase>
{
};

// Handlers are set alternately on and off. The flags recorded are the ones the component reports,
// so the comparison uses what was really saved.
TEST_P(KVIReaderSeparatorTest, ValueHoldingASeparatorSavesAndReopensWithItsFieldsInPlace)
{
    const SeparatorCase& c = GetParam();
    components::DesignComponent* placed = place(c.typeCode, QStringLiteral("hatA"), 10, 10, 150, 60);
    placed->setProperty(QString::fromLatin1(c.property), c.value);
    std::vector<bool> flags;
    for (const auto& handler : placed->handlers()) {
        placed->setHandler(handler.flag, flags.size() % 2 == 0);
        flags.push_back(placed->handler(handler.flag));
    }
    // A component placed after the damaged one, so a record split by a separator would shift or
    // break it.
    place(15, QStringLiteral("hatDanach"), 10, 100, 64, 64);

    const QByteArray first = platform::encodeCp1252(GenerateKVICode(model));
    ASSERT_FALSE(first.isEmpty());
    read(first);
    expectNoReport();

    ASSERT_EQ(model.list(c.typeCode).visibleCount(), 1);
    components::DesignComponent* back = model.list(c.typeCode).at(1);
    EXPECT_EQ(back->getProperty(QString::fromLatin1(c.property)).toString(), c.reopened);
    std::vector<bool> flagsBack;
    for (const auto& handler : back->handlers())
        flagsBack.push_back(back->handler(handler.flag));
    EXPECT_EQ(flagsBack, flags);
    ASSERT_EQ(model.list(15).visibleCount(), 1);
    EXPECT_EQ(model.list(15).at(1)->ObjectName(), QStringLiteral("hatDanach"));
    // Saving again gives the same bytes, so the blanks written are stable across a second round.
    EXPECT_EQ(platform::encodeCp1252(GenerateKVICode(model)), first);
}

// Zero separates the entries of a list property, and One appears inside values. Both are used to
// build the cases.
const QChar Zero(0);
const QChar One(1);

// In list properties such as Columns and Entries, Zero between entries stays a separator and only
// One becomes a blank. In single values, Zero, One, CR and LF each become one blank: "a", Zero,
// One, CRLF, "b" reopens as a, four blanks, b.
INSTANTIATE_TEST_SUITE_P(
    Cases, KVIReaderSeparatorTest,
    ::testing::Values(
        SeparatorCase{"LabelCaptionWithZero", 1, "Caption", QStringLiteral("a") + Zero + QStringLiteral("b"),
                      QStringLiteral("a b")},
        SeparatorCase{"ButtonCaptionWithZero", 2, "Caption", QStringLiteral("a") + Zero + QStringLiteral("b"),
                      QStringLiteral("a b")},
        SeparatorCase{"PasswordCaptionWithOne", 6, "Caption", QStringLiteral("a") + One + QStringLiteral("b"),
                      QStringLiteral("a b")},
        SeparatorCase{"TextFieldWithEverySeparator", 3, "Caption",
                      QStringLiteral("a") + Zero + One + QStringLiteral("\r\nb"), QStringLiteral("a    b")},
        SeparatorCase{"NameWithZero", 7, "ObjectName", QStringLiteral("hat") + Zero + QStringLiteral("B"),
                      QStringLiteral("hat B")},
        SeparatorCase{"TableTitleWithOne", 12, "Columns",
                      QStringLiteral("Na") + One + QStringLiteral("me") + Zero + QStringLiteral("Ort"),
                      QStringLiteral("Na me") + Zero + QStringLiteral("Ort")},
        SeparatorCase{"ListEntryWithOne", 9, "Entries",
                      QStringLiteral("rot") + One + Zero + QStringLiteral("blau"),
                      QStringLiteral("rot ") + Zero + QStringLiteral("blau")},
        SeparatorCase{"SoundPathWithZero", 14, "File", QStringLiteral("C:\\a") + Zero + QStringLiteral("b.wav"),
                      QStringLiteral("C:\\a b.wav")}),
    [](const auto& info) { return std::string(info.param.name); });

// ---------------------------------------------------------------- menus and database

// A file keeps the names it was written with, by whatever program: names
// that clash open as they are, and one notice names those to change (of
// two equal names the later one), each as a typed name would be refused.
struct NameClashCase
{
    const char* name;
    QByteArrayList records;
    QByteArrayList menuLines;
    QStringList lines; // the notice's lines after its heading; none: no notice
};

// Lets gtest print a case by its name instead of dumping its byte lists.
std::ostream& operator<<(std::ostream& os, const NameClashCase& c) { return os << c.name; }

class KVIReaderNameClashTest : public KVIReaderTest, public ::testing::WithParamInterface<NameClashCase>
{
};

// Every record opens, even when its name clashes. The clashes are only reported.
TEST_P(KVIReaderNameClashTest, OpensAndOneNoticeNamesTheNamesToChange)
{
    const NameClashCase& c = GetParam();
    read(projectFile(c.records, c.menuLines));
    expectNoReport();
    EXPECT_EQ(model.visibleComponents().size(), static_cast<size_t>(c.records.size()));
    if (c.lines.isEmpty()) {
        // gtest evaluates the streamed message only when the check fails, so boxes[0] is read only
        // when a box exists.
        EXPECT_TRUE(logged.boxes.empty()) << logged.boxes[0].text.toStdString();
        return;
    }
    ASSERT_EQ(logged.boxes.size(), 1u);
    // The notice is one heading line followed by one line per name to change, split on CRLF.
    const QStringList lines = logged.boxes[0].text.split(QStringLiteral("\r\n"));
    EXPECT_EQ(lines.value(0), QStringLiteral("Diese Namen m\u00fcssen ge\u00e4ndert werden, damit der Java-Code "
                                             "\u00fcbersetzt werden kann:"));
    EXPECT_EQ(lines.mid(1), c.lines);
    EXPECT_EQ(logged.boxes[0].icon, platform::Notices::Icon::Exclamation);
    EXPECT_FALSE(logged.loadingOpen);
}

// A password field and a drop-down named so that, with the password's first flag and the
// drop-down's first flag both ticked, their generated methods clash.
const QByteArray PasswordTicked = fields({"6", "5", "5", "80", "20", "hatPasswortfeld1", "", "Wahr", "Falsch", "Falsch",
                                          "Falsch"});
const QByteArray PasswordUnticked = fields({"6", "5", "5", "80", "20", "hatPasswortfeld1", "", "Falsch", "Falsch",
                                            "Falsch", "Falsch"});
const QByteArray DropDownTicked = fields({"9", "5", "30", "80", "20", "hatPasswortfeld1Inhalt", "", "Wahr", "Falsch",
                                          "Falsch"});
const QByteArray DropDownUnticked = fields({"9", "5", "30", "80", "20", "hatPasswortfeld1Inhalt", "", "Falsch", "Falsch",
                                            "Falsch"});
// A button that several cases reuse. Used more than once, it also produces the duplicate-name
// clash.
const QByteArray FirstButton = fields({"2", "5", "60", "80", "25", "hatKnopf1", "A", "Wahr", "Falsch", "Falsch"});

// Clashing radio buttons are named together with their group. An empty menu name is reported as
// not allowed to be empty.
INSTANTIATE_TEST_SUITE_P(
    Cases, KVIReaderNameClashTest,
    ::testing::Values(
        NameClashCase{"NoClash", {FirstButton, PasswordTicked, DropDownUnticked}, {}, {}},
        // Legal while at most one of the two is ticked.
        NameClashCase{"MethodsNotWrittenTwice", {PasswordUnticked, DropDownTicked}, {}, {}},
        NameClashCase{"MethodTwice",
                      {PasswordTicked, DropDownTicked},
                      {},
                      {QStringLiteral("Auswahl: Der Name \u201ehatPasswortfeld1Inhalt\u201c erg\u00e4be die Methode "
                                      "\u201ehatPasswortfeld1InhaltGeaendert\u201c, die es schon gibt.")}},
        NameClashCase{"TwoComponentsOfOneName",
                      {FirstButton, fields({"2", "5", "90", "80", "25", "hatKnopf1", "B", "Falsch", "Falsch", "Falsch"}),
                       fields({"1", "5", "120", "80", "20", "hatKnopf1", "C", "0", "8"})},
                      {},
                      // The label comes first in the design's order.
                      {QStringLiteral("Knopf: Der Name \u201ehatKnopf1\u201c ist schon vergeben."),
                       QStringLiteral("Knopf: Der Name \u201ehatKnopf1\u201c ist schon vergeben.")}},
        NameClashCase{"JavaWord",
                      {fields({"1", "5", "5", "80", "20", "class", "C", "0", "8"})},
                      {},
                      {QStringLiteral("Etikett: Der Name \u201eclass\u201c ist ein reserviertes Wort von Java.")}},
        NameClashCase{"InheritedMethod",
                      {fields({"2", "5", "5", "80", "25", "bearbeite", "A", "Falsch", "Wahr", "Falsch"})},
                      {},
                      {QStringLiteral("Knopf: Der Name \u201ebearbeite\u201c erg\u00e4be die Methode "
                                      "\u201ebearbeiteFokusErhalten\u201c, die die Klasse schon von EBAnwendung "
                                      "erbt.")}},
        NameClashCase{"RadioButtonsOfOneName",
                      {fields({"8", "5", "5", "160", "60", "hatOptionsgruppe1",
                               "ja|Ja|150|20|0|0|False\x01ja|Auch|150|20|0|20|False"})},
                      {},
                      {QStringLiteral("Radioknopf in \u201ehatOptionsgruppe1\u201c: Der Name \u201eja\u201c ist "
                                      "schon vergeben.")}},
        NameClashCase{"MenuOfAComponentsName",
                      {FirstButton},
                      {fields({"0", "0", "hatKnopf1", "Datei"}), fields({"0", "0", "", "Hilfe"})},
                      {QStringLiteral("Men\u00fc \u201eDatei\u201c: Der Name \u201ehatKnopf1\u201c ist schon "
                                      "vergeben."),
                       QStringLiteral("Men\u00fc \u201eHilfe\u201c: Der Name darf nicht leer sein.")}}),
    [](const auto& info) { return std::string(info.param.name); });

// A long list is cut short like the import's.
TEST_F(KVIReaderTest, ManyNamesToChangeAreCounted)
{
    QByteArrayList records;
    for (int i = 0; i < platform::ListNoticeLinesShown + 4; ++i)
        records << FirstButton;
    read(projectFile(records));
    expectNoReport();
    ASSERT_EQ(logged.boxes.size(), 1u);
    const QStringList lines = logged.boxes[0].text.split(QStringLiteral("\r\n"));
    ASSERT_EQ(lines.size(), platform::ListNoticeLinesShown + 2);
    EXPECT_EQ(lines.back(), QStringLiteral("und 3 weitere"));
}

// A menu line holds depth and entry type, then name and caption for a top menu. Type 2 lines give
// items, 1 a submenu and 3 a separator. The depth-1 line before any top menu is dropped without a
// report. The byte 0xD6 comes back as Ö, so captions are read as Cp1252.
TEST_F(KVIReaderTest, MenuLinesRebuildTheTree)
{
    read(projectFile({}, {
                             fields({"1", "2", "Vorher"}),
                             fields({"0", "0", "hatMenueDatei", "Datei"}),
                             fields({"1", "2", "\xd6" "ffnen"}),
                             fields({"1", "1", "Export"}),
                             fields({"2", "2", "Text"}),
                             fields({"1", "3"}),
                             fields({"1", "2", "Beenden"}),
                         }));
    expectNoReport();
    ASSERT_EQ(model.Menus.size(), 2u);
    const cMenu& menu = *model.Menus[1];
    EXPECT_EQ(menu.Name(), QStringLiteral("hatMenueDatei"));
    EXPECT_EQ(menu.Caption(), QStringLiteral("Datei"));
    ASSERT_EQ(menu.Children().size(), 5u);
    EXPECT_EQ(menu.Children()[1]->Caption(), QStringLiteral("\u00d6ffnen"));
    EXPECT_EQ(menu.Children()[2]->EntryType(), cMenu::Submenu);
    ASSERT_EQ(menu.Children()[2]->Children().size(), 2u);
    EXPECT_EQ(menu.Children()[2]->Children()[1]->Caption(), QStringLiteral("Text"));
    EXPECT_EQ(menu.Children()[3]->EntryType(), cMenu::Separator);
    EXPECT_EQ(menu.Children()[4]->Caption(), QStringLiteral("Beenden"));
}

// The flags line "-1;0;-1" sets flags 1 to 3 in order, and flag 0 is not written. The line after
// the six settings is ignored.
TEST_F(KVIReaderTest, DatabaseLinesAndFlags)
{
    model.Sql.SQLFunctionFlags = {false, false, true, false};
    read(projectFile({}, {}, {"server", "user", "pw", "db", "tabelle", "-1;0;-1", "mehr"}));
    expectNoReport();
    EXPECT_EQ(sqlSettings(), QStringList({"server", "user", "pw", "db", "tabelle"}));
    EXPECT_TRUE(model.Sql.SQLFunctionFlags[1]);
    EXPECT_FALSE(model.Sql.SQLFunctionFlags[2]);
    EXPECT_TRUE(model.Sql.SQLFunctionFlags[3]);
}

// A project starts without database settings: nothing of the project open
// before, its password least of all, moves into the one opened.
TEST_F(KVIReaderTest, DatabaseSettingsTheFileLacksAreEmpty)
{
    model.Sql.SqlUser = QStringLiteral("alt");
    model.Sql.SqlPassword = QStringLiteral("geheim");
    model.Sql.SqlTable = QStringLiteral("alt");
    model.Sql.SQLFunctionFlags = {false, true, true, true};
    read(projectFile({}, {}, {"server", "", "", "db"}));
    expectNoReport();
    EXPECT_EQ(sqlSettings(), QStringList({"server", "", "", "db", ""}));
    EXPECT_EQ(model.Sql.SQLFunctionFlags, (std::array<bool, 4>{}));
    EXPECT_FALSE(model.Sql.SQLFunctionCode[1].isEmpty());
}

// ---------------------------------------------------------------- failures

struct Failure
{
    const char* name;
    QByteArray file;
    int number;
};

class KVIReaderFailureTest : public KVIReaderTest, public ::testing::WithParamInterface<Failure>
{
};

// A design is set up first. The failed read must then close its loading window before reporting,
// make exactly one report tagged with ReadKVIFile's name, show no box, and leave every part of the
// design untouched.
TEST_P(KVIReaderFailureTest, FailureClosesTheLoadingWindowThenReportsAndLeavesTheDesignAsItWas)
{
    components::DesignComponent* old = place(1, QStringLiteral("hatAlt"), 0, 0, 50, 20);
    addMenu(QStringLiteral("hatMenueAlt"), QStringLiteral("Alt"));
    model.WindowHeight = 500;
    model.Sql.SqlServer = QStringLiteral("vorher");
    model.Sql.SQLFunctionFlags = {false, false, true, false};
    read(GetParam().file);
    // Runs pending deleteLater deletions, so that components built by the failed read and
    // scheduled to go are gone before the counts.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    ASSERT_EQ(logged.reports.size(), 1u);
    EXPECT_EQ(logged.reports[0].number, GetParam().number);
    EXPECT_EQ(logged.reports[0].errorFunction, QStringLiteral("Main.File.KVI.ReadKVIFile"));
    EXPECT_EQ(model.ErrorFunction, QString());
    EXPECT_FALSE(logged.loadingOpen);
    const qsizetype shown = logged.loadingLog.indexOf(QStringLiteral("show"));
    // The order is checked only when the loading window was shown: "close", then the report, as
    // the last two log entries.
    if (shown >= 0)
        EXPECT_EQ(logged.loadingLog.mid(logged.loadingLog.size() - 2),
                  QStringList({"close", QStringLiteral("report %1").arg(GetParam().number)}));
    EXPECT_TRUE(logged.boxes.empty());
    EXPECT_EQ(model.visibleComponents(), std::vector<components::DesignComponent*>{old});
    // Type 1 holds the old label plus its extra entry. Every other type holds only its extra
    // entry.
    for (int type = 1; type <= 15; ++type)
        EXPECT_EQ(model.list(type).count(), type == 1 ? 2 : 1) << "type " << type;
    ASSERT_EQ(model.Menus.size(), 2u);
    EXPECT_EQ(model.Menus[1]->Children().size(), 1u);
    EXPECT_EQ(model.WindowHeight, 500);
    EXPECT_EQ(model.Sql.SqlServer, QStringLiteral("vorher"));
    EXPECT_EQ(model.Sql.SQLFunctionFlags, (std::array<bool, 4>{false, false, true, false}));
}

// Two valid labels, used as the good records around a failing one.
const QByteArray Label1 = fields({"1", "0", "0", "100", "20", "hatEtikett1", "a", "0", "8"});
const QByteArray Label2 = fields({"1", "0", "30", "100", "20", "hatEtikett2", "b", "0", "8"});

// Cuts off the digest line, removes the marker line, then seals again with a fresh digest. The
// file is therefore intact, and only the missing section marker is wrong.
QByteArray withoutMarker(const QByteArray& marker)
{
    QByteArray body = projectFile({Label1});
    body = body.left(body.lastIndexOf('\n') + 1).replace(marker + "\r\n", "");
    return body + sha1(body);
}

// A menu whose submenu lines at depth 2 each go into the one before.
QByteArrayList nestedSubmenus(int count)
{
    QByteArrayList lines{fields({"0", "0", "hatMenue", "Menue"}), fields({"1", "1", "Unter"})};
    for (int i = 0; i < count; ++i)
        lines << fields({"2", "1", "Tiefer"});
    return lines;
}

// A blank line or a short record gives 9, a non-number gives 13, and a number out of range gives
// 6. 2147483647 as a single rounds up to 2^31 and is refused. Runaway submenu nesting gives 28,
// and a missing hash marker gives 380.
INSTANTIATE_TEST_SUITE_P(
    Failures, KVIReaderFailureTest,
    ::testing::Values(
        Failure{"BlankLineBetweenRecords", projectFile({Label1, "", Label2}), 9},
        Failure{"RecordWithTooFewFields", projectFile({Label1, fields({"1", "0", "0", "100", "20", "x", "c"})}), 9},
        Failure{"PositionNoNumber", projectFile({fields({"1", "a", "0", "100", "20", "x", "c", "0", "8"})}), 13},
        Failure{"PositionBeyond32Bits",
                projectFile({Label1, fields({"1", "2147483648", "0", "100", "20", "x", "c", "0", "8"})}), 6},
        Failure{"PositionRoundsBeyond32Bits",
                projectFile({Label1, fields({"1", "0", "2147483647", "100", "20", "x", "c", "0", "8"})}), 6},
        Failure{"PositionBelow32Bits",
                projectFile({Label1, fields({"1", "-3000000000", "0", "100", "20", "x", "c", "0", "8"})}), 6},
        Failure{"AlignNoNumber", projectFile({Label1, fields({"1", "0", "0", "100", "20", "x", "c", "links", "8"})}),
                13},
        Failure{"WindowSizeNoNumber", projectFile({Label1}, {}, {"", "", "", "", "", "0;0;0"}, {"breit", "480", ""}),
                13},
        Failure{"WindowSizeTooLarge", projectFile({Label1}, {}, {"", "", "", "", "", "0;0;0"}, {"32768", "480", ""}),
                6},
        Failure{"MenuDepthNoNumber", projectFile({Label1}, {fields({"x", "0", "a", "b"})}), 13},
        Failure{"MenuLineTooShort", projectFile({Label1}, {fields({"0", "0", "hatMenue"})}), 9},
        Failure{"FlagsWithFourParts", projectFile({Label1}, {}, {"", "", "", "", "", "0;0;0;0"}), 9},
        Failure{"FlagNoNumber", projectFile({Label1}, {}, {"", "", "", "", "", "0;ja;0"}), 13},
        Failure{"NoMenuMarker", withoutMarker("#Begin.Korvi.Menu"), 9},
        Failure{"SubmenusNestedWithoutEnd", projectFile({Label1}, nestedSubmenus(30000)), 28},
        Failure{"NoHashMarker", withoutMarker("#Begin.Korvi.Hash"), 380},
        Failure{"PasswordAlignNoNumber",
                projectFile({Label1, fields({"6", "0", "0", "100", "20", "p", "a", "0", "0", "0", "0", "#", "rechts"})}),
                13},
        Failure{"PasswordAlignBeyond16Bits",
                projectFile({Label1, fields({"6", "0", "0", "100", "20", "p", "a", "0", "0", "0", "0", "#", "40000"})}),
                6},
        Failure{"ProgressValueNoNumber",
                projectFile({Label1, fields({"11", "0", "0", "200", "20", "b", "0", "100", "halb"})}), 13},
        Failure{"ProgressValueBeyond32Bits",
                projectFile({Label1, fields({"11", "0", "0", "200", "20", "b", "0", "100", "3000000000"})}), 6}),
    [](const auto& info) { return std::string(info.param.name); });

// What the reader takes, the writer can store again.
TEST_F(KVIReaderTest, FarthestPositionsLoadAndSaveAgain)
{
    read(projectFile({fields({"1", "2147483520", "-2147483648", "100", "20", "x", "c", "0", "8"})}));
    expectNoReport();
    ASSERT_EQ(model.list(1).visibleCount(), 1);
    const QString saved = GenerateKVICode(model);
    EXPECT_TRUE(saved.contains(QStringLiteral("1") + QChar(0) + QStringLiteral("2147483520") + QChar(0) +
                               QStringLiteral("-2147483648") + QChar(0)));
    expectNoReport();
}

// Reading a missing file returns false and reports 53 before any loading window appears.
TEST_F(KVIReaderTest, MissingFileIsReportedWithoutLoadingWindowAndLeavesTheDesign)
{
    components::DesignComponent* old = place(1, QStringLiteral("hatAlt"), 0, 0, 50, 20);
    EXPECT_FALSE(ReadKVIFile(model, dir.filePath(QStringLiteral("fehlt.kvi"))));
    ASSERT_EQ(logged.reports.size(), 1u);
    EXPECT_EQ(logged.reports[0].number, 53);
    EXPECT_TRUE(logged.loadingLog.filter(QStringLiteral("show")).isEmpty());
    EXPECT_EQ(model.visibleComponents(), std::vector<components::DesignComponent*>{old});
}

// The fourth part makes the line fail, and the flags set by the first three are not kept either,
// so all parts are read before any flag is set.
TEST_F(KVIReaderTest, FlagsLineFailingAtItsFourthPartLeavesTheFlagsAsTheyWere)
{
    model.Sql.SQLFunctionFlags = {false, false, true, false};
    read(projectFile({}, {}, {"", "", "", "", "", "-1;-1;-1;0"}));
    EXPECT_EQ(logged.reports.size(), 1u);
    EXPECT_EQ(model.Sql.SQLFunctionFlags, (std::array<bool, 4>{false, false, true, false}));
}

// A file is as long as the design: the reader walks lines beyond the 16-bit
// range as any other.
TEST_F(KVIReaderTest, HashMarkerFarBeyondLine32768Reads)
{
    // 5 window lines, the records, menu and SQL markers, 6 SQL lines, hash.
    const auto fileWithHashAt = [](int hashLine) {
        QByteArrayList records;
        for (int i = 0; i < hashLine - 15; ++i)
            records << "x";
        records << Label1;
        return projectFile(records, {}, {"server", "", "", "", "", "-1;0;0"});
    };
    for (int hashLine : {32768, 32769, 65537, 70000}) {
        model.newProject();
        read(fileWithHashAt(hashLine));
        expectNoReport();
        EXPECT_EQ(list(1).visibleCount(), 1) << hashLine;
        EXPECT_EQ(model.Sql.SqlServer, QStringLiteral("server")) << hashLine;
        EXPECT_TRUE(model.Sql.SQLFunctionFlags[1]) << hashLine;
    }
}

// A design of more lines than a 16-bit count holds saves and opens again.
TEST_F(KVIReaderTest, DesignOfMoreThan32768LinesOpensAgain)
{
    place(1, QStringLiteral("hatEtikett1"), 10, 10, 100, 20);
    constexpr int Entries = 16500;
    for (const char* name : {"hatMenueA", "hatMenueB"}) {
        cMenu* menu = addMenu(QString::fromLatin1(name), QStringLiteral("Men\u00fc"));
        for (int i = 0; i < Entries; ++i)
            addEntry(menu, QStringLiteral("Eintrag %1").arg(i), cMenu::Item);
    }
    model.Sql.SqlDatabase = QStringLiteral("schule");
    const QByteArray first = platform::encodeCp1252(GenerateKVICode(model));
    ASSERT_GT(first.count('\n'), 32768);
    model.newProject();
    read(first);
    expectNoReport();
    ASSERT_EQ(model.Menus.size(), 3u);
    EXPECT_EQ(model.Menus[2]->Children().size(), size_t(Entries) + 1);
    EXPECT_EQ(model.Sql.SqlDatabase, QStringLiteral("schule"));
    EXPECT_EQ(platform::encodeCp1252(GenerateKVICode(model)), first);
}

// The database settings are lines of their own: one that reads as a section
// marker is stored as it stands and comes back as it was, and so do the
// settings after it.
TEST_F(KVIReaderTest, DatabaseSettingsThatReadAsMarkersComeBackAsTheyWere)
{
    const QStringList settings{QStringLiteral("#Begin.Korvi.Hash"), QStringLiteral("#Begin.Korvi.SQL"),
                               QStringLiteral("#Begin.Korvi.Hash"), QStringLiteral("#Begin.Korvi.Menu"),
                               QStringLiteral("#Begin.Korvi.Hash")};
    model.Sql.SqlServer = settings[0];
    model.Sql.SqlUser = settings[1];
    model.Sql.SqlPassword = settings[2];
    model.Sql.SqlDatabase = settings[3];
    model.Sql.SqlTable = settings[4];
    model.Sql.SQLFunctionFlags = {false, true, false, true};
    const QByteArray first = platform::encodeCp1252(GenerateKVICode(model));
    // The saved bytes hold the settings as lines of their own, exactly as they stand, followed by
    // the flags line and the real hash marker.
    ASSERT_TRUE(first.contains("\r\n#Begin.Korvi.SQL\r\n#Begin.Korvi.Hash\r\n#Begin.Korvi.SQL\r\n"
                               "#Begin.Korvi.Hash\r\n#Begin.Korvi.Menu\r\n#Begin.Korvi.Hash\r\n-1;0;-1\r\n"
                               "#Begin.Korvi.Hash\r\n"));
    model.Sql = project::SqlSettings();
    read(first);
    expectNoReport();
    EXPECT_EQ(sqlSettings(), settings);
    EXPECT_TRUE(model.Sql.SQLFunctionFlags[1]);
    EXPECT_FALSE(model.Sql.SQLFunctionFlags[2]);
    EXPECT_TRUE(model.Sql.SQLFunctionFlags[3]);
    EXPECT_EQ(platform::encodeCp1252(GenerateKVICode(model)), first);
}

// ---------------------------------------------------------------- ConvertToBoolean

struct Word
{
    const char* text;
    bool value;
};

// Needs no fixture, since ConvertToBoolean takes only a string.
class ConvertToBooleanTest : public ::testing::TestWithParam<Word>
{
};

TEST_P(ConvertToBooleanTest, ReadsTheStoredWords)
{
    EXPECT_EQ(ConvertToBoolean(QString::fromUtf8(GetParam().text)), GetParam().value);
}

// "Wahr" and "true" are accepted in any letter case, and "-1" only exactly. Blanks around a word,
// "1" and "-1.0" read as false.
INSTANTIATE_TEST_SUITE_P(Words, ConvertToBooleanTest,
                         ::testing::Values(Word{"Wahr", true}, Word{"WAHR", true}, Word{"TRUE", true},
                                           Word{"true", true}, Word{"-1", true}, Word{"Falsch", false},
                                           Word{"False", false}, Word{"0", false}, Word{"1", false}, Word{"", false},
                                           Word{" true", false}, Word{"true ", false}, Word{"-1.0", false}),
    testsupport::caseNames([](const auto& c) { return "Word" + QString::fromLatin1(c.text); }));

} // namespace

// Sizes far beyond any canvas load with their exact values, but each
// component's picture covers only what the canvas shows.
TEST_F(KVIReaderTest, HugeSizesKeepTheirValuesAndPicturesOnlyOfWhatTheCanvasShows)
{
    place(11, QStringLiteral("hatFortschrittsbalken1"), 10, 10, 150, 3276820);
    for (int i = 0; i < 5; ++i)
        place(12, QStringLiteral("hatTabelle%1").arg(i + 1), 0, 40 + 50 * i, 1000000, 40);
    for (int i = 0; i < 20; ++i)
        place(1, QStringLiteral("hatEtikett%1").arg(i + 1), 20, 20, 5000, 5000);
    const QString text = project::GenerateKVICode(model);
    ASSERT_FALSE(text.isEmpty());
    read(platform::encodeCp1252(text));
    expectNoReport();
    // One bar, five tables and twenty labels, 26 in all, each still visible.
    ASSERT_EQ(model.visibleComponents().size(), 26u);
    EXPECT_EQ(model.WindowWidth, 640);
    EXPECT_EQ(model.WindowHeight, 480);

    components::DesignComponent* bar = list(11).at(1);
    EXPECT_EQ(bar->CanvasHeight(), 3276820.0f);
    EXPECT_EQ(QSize(bar->surface().width(), bar->surface().height()), QSize(150, 470));
    for (int i = 1; i <= 5; ++i) {
        components::DesignComponent* table = list(12).at(i);
        EXPECT_EQ(table->CanvasWidth(), 1000000.0f);
        // The table's own rule makes it taller than 40.
        EXPECT_EQ(QSize(table->surface().width(), table->surface().height()), QSize(640, table->height()));
    }
    for (int i = 1; i <= 20; ++i)
        EXPECT_EQ(QSize(list(1).at(i)->surface().width(), list(1).at(i)->surface().height()), QSize(620, 460));
    // Saved again, the file is the same.
    EXPECT_EQ(project::GenerateKVICode(model), text);
}

namespace {

// ---------------------------------------------------------------- radio fields out of range

struct HeldFieldCase
{
    const char* name;
    const char* stored;   // the buttons as an older version stored them
    const char* held;     // the buttons as the group holds them after opening
    QStringList notice;   // the lines after the heading; empty: no notice
};

// Lets gtest print a case by its name.
std::ostream& operator<<(std::ostream& os, const HeldFieldCase& c) { return os << c.name; }

class KVIReaderHeldFieldTest : public KVIReaderTest, public ::testing::WithParamInterface<HeldFieldCase>
{
};

// Older versions stored what the collection editor took without a check:
// such a file opens, each field out of range brought to the nearest number
// the group holds, and one notice names group, button and field of each.
TEST_P(KVIReaderHeldFieldTest, OpensWithTheFieldBroughtIntoRangeAndOneNotice)
{
    const HeldFieldCase& c = GetParam();
    read(projectFile({
        fields({"1", "5", "5", "100", "20", "hatEtikett1", "vorher", "0", "12"}),
        fields({"8", "100", "50", "200", "100", "hatRadiogruppe1", c.stored}),
        fields({"12", "5", "200", "200", "100", "hatTabelle1", "3", "A", "Wahr", "Wahr", "Falsch", "Falsch"}),
    }));
    expectNoReport();
    ASSERT_EQ(list(8).visibleCount(), 1);
    EXPECT_EQ(list(12).visibleCount(), 1);
    // The file separates buttons with character 1, while the held property separates them with
    // character 0.
    EXPECT_EQ(property(8, 1, "OptionButtons"), QString::fromLatin1(c.held).replace(QChar(1), QChar(0)));
    if (c.notice.isEmpty()) {
        EXPECT_TRUE(logged.boxes.empty());
        return;
    }
    ASSERT_EQ(logged.boxes.size(), 1u);
    // The notice is the shared heading followed by one line per changed field, joined with CRLF
    // and shown with the information icon.
    EXPECT_EQ(logged.boxes[0].text, (QStringList{project::HeldFieldsHeading} + c.notice).join(QStringLiteral("\r\n")));
    EXPECT_EQ(logged.boxes[0].icon, platform::Notices::Icon::Information);
    // After the load: the loading window is closed by then.
    EXPECT_FALSE(logged.loadingOpen);
}

// Each notice line names the group, the button's number and name, the field, and the old and new
// values. The lines follow the record's field order: width, height, left, top.
INSTANTIATE_TEST_SUITE_P(
    Cases, KVIReaderHeldFieldTest,
    ::testing::Values(
        HeldFieldCase{"InRangeUnchanged", "a|Ja|150|20|32743|-32768|false\1b|Nein|32767|-32752|-32768|32767|true",
                      "a|Ja|150|20|32743|-32768|false\1b|Nein|32767|-32752|-32768|32767|true", {}},
        HeldFieldCase{"LeftBeyondTheCaptionsSum", "hatRadioKnopf1||150|20|32768|0|false",
                      "hatRadioKnopf1||150|20|32743|0|false",
                      {"hatRadiogruppe1, Radioknopf 1 (hatRadioKnopf1), Links: 32768 wurde zu 32743"}},
        HeldFieldCase{"LeftAtTheTopOfSixteenBits", "a|x|150|20|32767|0|false", "a|x|150|20|32743|0|false",
                      {"hatRadiogruppe1, Radioknopf 1 (a), Links: 32767 wurde zu 32743"}},
        HeldFieldCase{"EveryFieldOfTheSecondButton", "a|x|150|20|0|0|false\1b|y|65535|-32769|-32769|99999999999|true",
                      "a|x|150|20|0|0|false\1b|y|32767|-32752|-32768|32767|true",
                      {"hatRadiogruppe1, Radioknopf 2 (b), Breite: 65535 wurde zu 32767",
                       "hatRadiogruppe1, Radioknopf 2 (b), H\u00f6he: -32769 wurde zu -32752",
                       "hatRadiogruppe1, Radioknopf 2 (b), Links: -32769 wurde zu -32768",
                       "hatRadiogruppe1, Radioknopf 2 (b), Oben: 99999999999 wurde zu 32767"}},
        // 32743.5 reads as 32744, the even neighbour
        HeldFieldCase{"HalfPastTheBound", "a|x|150|20|32743.5|2147483647|false", "a|x|150|20|32743|32767|false",
                      {"hatRadiogruppe1, Radioknopf 1 (a), Links: 32743.5 wurde zu 32743",
                       "hatRadiogruppe1, Radioknopf 1 (a), Oben: 2147483647 wurde zu 32767"}}),
    [](const auto& info) { return std::string(info.param.name); });

// Opened and saved again, the file holds the adjusted field; a file whose
// fields are in range saves byte for byte as it was read.
TEST_F(KVIReaderTest, AFileWithAFieldOutOfRangeSavesTheHeldField)
{
    const QByteArray old = projectFile({fields({"8", "100", "50", "200", "100", "g", "k|x|150|20|32768|0|false"})});
    read(old);
    const QByteArray saved = platform::encodeCp1252(GenerateKVICode(model));
    EXPECT_TRUE(saved.contains("k|x|150|20|32743|0|false"));
    model.newProject();
    // Clears the first read's notice, so the check after the second read sees only its own boxes.
    logged.boxes.clear();
    read(saved);
    expectNoReport();
    EXPECT_TRUE(logged.boxes.empty());
    EXPECT_EQ(platform::encodeCp1252(GenerateKVICode(model)), saved);
}

} // namespace
