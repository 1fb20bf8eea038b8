#include "PropertyGridTestSupport.h"
#include "WindowInput.h"
#include "controls/CollectionExchange.h"
#include "controls/CollectionFormat.h"
#include "controls/PropertyValueText.h"
#include "controls/frmCollection.h"
#include "platform/Cp1252Text.h"
#include "support/TestSupport.h"

#include <QApplication>
#include <QAbstractButton>
#include <QListWidget>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>
#include <gtest/gtest.h>
#include <qpa/qwindowsysteminterface.h>
#include <memory>
#include <optional>

using namespace vantrel;
using namespace gridtest;

namespace {

const QChar Nul(0);
const QString Columns = QStringLiteral("Spalte|Titel|tString|Neu|Breite|tNumber|50|Sichtbar|tBoolean|False|Fest|tBoolean|False");
const QString Items = QStringLiteral("Listeneintrag|Beschriftung|tString|");

QString entries(const QStringList& list) { return list.join(Nul); }

// The editor as the grid opens it, driven without a modal loop.
class CollectionEditorTest : public ::testing::Test
{
protected:
    void open(const QString& templ, const QString& value)
    {
        CollectionTemplate() = templ;
        CollectionValue() = value;
        dialog = std::make_unique<frmCollection>(nullptr, check);
        // No test may block on the question before changes are dropped.
        dialog->setDropQuestion([this](QWidget*) {
            ++asked;
            return dropAnswer;
        });
        dialog->Load();
        dialog->show();
    }

    QStringList rows() const
    {
        QStringList r;
        for (int i = 0; i < dialog->lstEntries()->count(); ++i)
            r << dialog->lstEntries()->item(i)->text();
        return r;
    }

    void click(ctlButton* button) { QTest::mouseClick(button, Qt::LeftButton, {}, QPoint(5, 5)); }

    // Presses field k's row in the embedded grid (row 1 is the category).
    void pressField(int k) { pressRow(*dialog->propList(), k + 1); }

    QString accepted()
    {
        click(dialog->cmdAccept());
        return CollectionValue();
    }

    std::unique_ptr<frmCollection> dialog;
    // The host's check the dialog opens with.
    CollectionCheck check;
    int asked = 0;
    bool dropAnswer = true;
};

} // namespace

TEST_F(CollectionEditorTest, EmptyValueOpensAnEmptyListAndAcceptsAsEmpty)
{
    open(Columns, "");
    EXPECT_TRUE(rows().isEmpty());
    EXPECT_EQ(dialog->propList()->RowKeys(), (QStringList{"", "#general"}));
    EXPECT_EQ(accepted(), "");
}

TEST_F(CollectionEditorTest, UnchangedValueComesBackTheSameAlsoWithAnEmptyLastEntry)
{
    const QString value = entries({"a|1|true|false", "b|2|false|true", ""});
    open(Columns, value);
    EXPECT_EQ(rows(), (QStringList{"Spalte 1", "Spalte 2", "Spalte 3"}));
    EXPECT_EQ(dialog->lstEntries()->currentRow(), -1);
    EXPECT_EQ(accepted(), value);
}

TEST_F(CollectionEditorTest, SelectingAnEntryShowsItsFieldsByPosition)
{
    open(Columns, entries({"a|12|TRUE|x"}));
    dialog->selectRow(0);
    const auto category = dialog->propList()->Category("general");
    const auto& props = *category->Properties();
    ASSERT_EQ(props.Count(), 4);
    EXPECT_EQ(props.GetProperty(1)->Value(), QVariant(QStringLiteral("a")));
    EXPECT_EQ(props.GetProperty(2)->PropType(), tNumber);
    EXPECT_EQ(props.GetProperty(2)->Value(), QVariant(QStringLiteral("12")));
    EXPECT_EQ(props.GetProperty(3)->Value(), QVariant(true));
    EXPECT_EQ(props.GetProperty(4)->Value(), QVariant(false));
}

TEST_F(CollectionEditorTest, DeletingRowTwoMovesTheThirdUpAndNewAddsSpalteThree)
{
    open(Columns, entries({"a|1|true|true", "b|2|true|true", "c|3|true|true"}));
    dialog->selectRow(1);
    click(dialog->cmdDelete());
    EXPECT_EQ(rows(), (QStringList{"Spalte 1", "Spalte 2"}));
    EXPECT_EQ(dialog->lstEntries()->currentRow(), 1);
    EXPECT_EQ(dialog->propList()->Category("general")->Properties()->GetProperty(1)->Value().toString(), "c");

    click(dialog->cmdNew());
    EXPECT_EQ(rows(), (QStringList{"Spalte 1", "Spalte 2", "Spalte 3"}));
    EXPECT_EQ(dialog->lstEntries()->currentRow(), 2);
    EXPECT_EQ(accepted(), entries({"a|1|true|true", "c|3|true|true", "Neu|50|False|False"}));
}

TEST_F(CollectionEditorTest, DeletingTheLastRowSelectsTheNewLastRow)
{
    open(Items, entries({"a", "b"}));
    dialog->selectRow(1);
    click(dialog->cmdDelete());
    EXPECT_EQ(dialog->lstEntries()->currentRow(), 0);
    EXPECT_EQ(accepted(), "a");
}

TEST_F(CollectionEditorTest, DeletingTheOnlyEntryLeavesTheEmptyCategory)
{
    open(Items, "nur");
    dialog->selectRow(0);
    click(dialog->cmdDelete());
    EXPECT_TRUE(rows().isEmpty());
    EXPECT_EQ(dialog->propList()->RowKeys(), (QStringList{"", "#general"}));
    EXPECT_EQ(accepted(), "");
}

TEST_F(CollectionEditorTest, DeleteWithoutASelectionDoesNothing)
{
    open(Items, entries({"a", "b"}));
    click(dialog->cmdDelete());
    EXPECT_EQ(rows().size(), 2);
}

TEST_F(CollectionEditorTest, NewEntryOfAOneFieldTemplateIsEmpty)
{
    open(Items, "");
    click(dialog->cmdNew());
    EXPECT_EQ(rows(), QStringList{"Listeneintrag 1"});
    click(dialog->cmdNew());
    EXPECT_EQ(accepted(), entries({"", ""}));
}

TEST_F(CollectionEditorTest, OneFieldEntryWithAPipeStaysWhole)
{
    open(Items, entries({"rot|grün"}));
    dialog->selectRow(0);
    EXPECT_EQ(dialog->propList()->Category("general")->Properties()->GetProperty(1)->Value().toString(), "rot|grün");
    pressField(1);
    enterText(*dialog->propList(), "blau|gelb");
    EXPECT_EQ(accepted(), "blau|gelb");
}

TEST_F(CollectionEditorTest, ChoosingNeinRewritesEveryBooleanFieldInLowerCase)
{
    open(Columns, entries({"a|1|True|False"}));
    dialog->selectRow(0);
    pressField(3);
    chooseItem(*dialog->propList()->cmbEnum(), 2);
    EXPECT_EQ(dialog->EntryValues().at(0), "a|1|false|false");
}

TEST_F(CollectionEditorTest, NumberFieldIsStoredWithAPointUnderACommaLocale)
{
    testsupport::LocaleGuard guard{QLocale(QLocale::German)};
    open(Columns, entries({"a|1|true|true"}));
    dialog->selectRow(0);
    pressField(2);
    ASSERT_TRUE(dialog->propList()->txtText()->isVisible());
    dialog->propList()->txtText()->setText(QString());
    QTest::keyClicks(dialog->propList()->txtText()->txtText(), "1,5");
    QTest::keyClick(dialog->propList()->txtText()->txtText(), Qt::Key_Return);
    EXPECT_EQ(accepted(), "a|1.5|true|true");
}

// A "|" in a field of a multi-field entry would be read back as a field
// separator and shift every later field: the edit is refused.
TEST_F(CollectionEditorTest, PipeInAMultiFieldEntryIsRefused)
{
    open(Columns, entries({"a|1|true|true"}));
    dialog->selectRow(0);
    pressField(1);
    enterText(*dialog->propList(), "x|y");
    EXPECT_EQ(dialog->propList()->Category("general")->Properties()->GetProperty(1)->Value().toString(), "a");
    pressField(1);
    enterText(*dialog->propList(), "b");
    EXPECT_EQ(accepted(), "b|1|true|true");
}

struct StorableCase
{
    const char* name;
    const QString* templ;
    int field;          // the field typed into
    QString typed;
    QString entry;      // the entry afterwards
    std::optional<char32_t> refused;
};

std::ostream& operator<<(std::ostream& os, const StorableCase& c) { return os << c.name; }

class CollectionEditorTextTest : public CollectionEditorTest, public ::testing::WithParamInterface<StorableCase>
{
};

// The collection value is saved in Windows-1252: a field text is composed,
// and one that still holds another character is refused by name and the
// field keeps its text. The text is set into the field as a paste leaves it.
TEST_P(CollectionEditorTextTest, FieldTextIsComposedOrRefusedByName)
{
    const StorableCase& c = GetParam();
    controltest::RecordingSink sink;
    const int fieldCount = CollectionFormat::fieldCount(*c.templ);
    const QString before = fieldCount == 1 ? QStringLiteral("alt") : QStringLiteral("alt|7|true|false");
    open(*c.templ, before);
    dialog->selectRow(0);
    pressField(c.field);
    enterText(*dialog->propList(), c.typed);

    EXPECT_EQ(dialog->EntryValues().at(0), c.entry);
    if (!c.refused) {
        EXPECT_TRUE(sink.numbers.empty());
        return;
    }
    ASSERT_EQ(sink.numbers, std::vector<int>{380});
    EXPECT_EQ(sink.descriptions.value(0), platform::outsideCp1252Message(*c.refused));
    const auto shown = dialog->propList()->Category("general")->Properties()->GetProperty(c.field)->Value();
    EXPECT_EQ(PropertyValueText::asText(shown), CollectionFormat::splitEntry(before, fieldCount).value(c.field - 1));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, CollectionEditorTextTest,
    ::testing::Values(
        StorableCase{"ListEntryCjk", &Items, 1, QStringLiteral("漢字"), QStringLiteral("alt"), U'\u6F22'},
        StorableCase{"ListEntryEmoji", &Items, 1, QStringLiteral("a \U0001F600"), QStringLiteral("alt"),
                     U'\U0001F600'},
        StorableCase{"ColumnTitleLatinExtended", &Columns, 1, QStringLiteral("Ā"), QStringLiteral("alt|7|true|false"),
                     U'\u0100'},
        StorableCase{"ColumnTitleMarkWithoutComposedForm", &Columns, 1, QStringLiteral("q\u0301"),
                     QStringLiteral("alt|7|true|false"), U'\u0301'},
        StorableCase{"ListEntryComposed", &Items, 1, QStringLiteral("Cafe\u0301"), QStringLiteral("Café"), {}},
        StorableCase{"ColumnTitleComposed", &Columns, 1, QStringLiteral("U\u0308bung „1“"),
                     QStringLiteral("Übung „1“|7|true|false"), {}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(CollectionEditorTest, CancelAfterAddingAndDeletingKeepsTheOpeningValue)
{
    const QString value = entries({"a", "b"});
    open(Items, value);
    click(dialog->cmdNew());
    dialog->selectRow(0);
    click(dialog->cmdDelete());
    click(dialog->cmdCancel());
    EXPECT_EQ(CollectionValue(), value);
    EXPECT_FALSE(dialog->isVisible());
}

TEST_F(CollectionEditorTest, AnEmptyTemplateKeepsTheLastEntryName)
{
    open(Columns, "");
    open("", "x");
    EXPECT_EQ(rows(), QStringList{"Spalte 1"});
}

// The whole round trip as the designer uses it: the grid's "..." button
// opens the editor, the user adds an entry and accepts.
TEST(CollectionEditorFromTheGrid, AcceptedEntriesBecomeThePropertysValue)
{
    ctlPropertyList grid;
    grid.resize(220, 200);
    grid.show();
    const auto property = grid.AddCategory("g", "G")->AddProperty("Entries", "Einträge", tCollection, QStringLiteral("rot"));
    property->SetParameter(pColEntrys, Items);
    grid.Refresh();
    ChangeLog log(grid);
    grid.setCollectionEditorOpener([](QWidget* owner, const CollectionCheck& check) {
        frmCollection dialog(owner, check);
        dialog.Load();
        QTest::mouseClick(dialog.cmdNew(), Qt::LeftButton, {}, QPoint(5, 5));
        QTest::mouseClick(dialog.cmdAccept(), Qt::LeftButton, {}, QPoint(5, 5));
    });
    pressRow(grid, 2);
    QTest::mouseClick(grid.cmdBrowse(), Qt::LeftButton);
    ASSERT_EQ(log.changes.size(), 1u);
    EXPECT_EQ(log.changes[0].value.toString(), QStringLiteral("rot") + Nul);
    EXPECT_EQ(property->Value().toString(), QStringLiteral("rot") + Nul);
}

enum class EscapeTarget { TextField, NumberField, EntryList, Dialog };

struct EscapeCase
{
    const char* name;
    EscapeTarget target;
};

class EscapeInTheCollectionEditor : public CollectionEditorTest, public ::testing::WithParamInterface<EscapeCase>
{};

// Escape cancels as "Abbrechen" does: the value handed over comes back
// unchanged, once the question whether to drop the new entry is answered
// "Ja". In an open field editor the first Escape closes only the editor.
TEST_P(EscapeInTheCollectionEditor, CancelsTheDialog)
{
    const QString value = entries({"a|1|true|false"});
    open(Columns, value);
    dialog->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(dialog.get()));
    click(dialog->cmdNew());
    QWidget* target = dialog.get();
    switch (GetParam().target) {
    case EscapeTarget::TextField:
    case EscapeTarget::NumberField:
        pressField(GetParam().target == EscapeTarget::TextField ? 1 : 2);
        dialog->propList()->txtText()->SetFocus();
        target = dialog->propList()->txtText()->txtText();
        break;
    case EscapeTarget::EntryList:
        dialog->lstEntries()->setFocus();
        target = dialog->lstEntries();
        break;
    case EscapeTarget::Dialog:
        break;
    }
    if (dialog->propList()->editorShown()) {
        QTest::keyClick(target, Qt::Key_Escape);
        ASSERT_TRUE(dialog->isVisible());
        EXPECT_FALSE(dialog->propList()->editorShown());
        target = QApplication::focusWidget();
        ASSERT_NE(target, nullptr);
    }
    QTest::keyClick(target, Qt::Key_Escape);
    QCoreApplication::processEvents();
    EXPECT_EQ(asked, 1);
    EXPECT_FALSE(dialog->isVisible());
    EXPECT_EQ(dialog->result(), QDialog::Rejected);
    EXPECT_EQ(CollectionValue(), value);
}

INSTANTIATE_TEST_SUITE_P(Cases, EscapeInTheCollectionEditor,
                         ::testing::Values(EscapeCase{"TextField", EscapeTarget::TextField},
                                           EscapeCase{"NumberField", EscapeTarget::NumberField},
                                           EscapeCase{"EntryList", EscapeTarget::EntryList},
                                           EscapeCase{"Dialog", EscapeTarget::Dialog}),
                         [](const auto& info) { return std::string(info.param.name); });

namespace {

const QString RadioButtons =
    QStringLiteral("Radioknopf|Name|tString|hatRadioKnopf|Beschriftung|tString||Breite|tNumber|150");

struct Report
{
    int number;
    QString description;
    bool insideAnEvent;
};

// The editor shown and active, its events sent through its window as a
// user's are; what reaches the error sink is recorded.
class ShownCollectionEditor : public CollectionEditorTest
{
protected:
    // Opens the editor on that value (with the host's check as set) and
    // makes it the active window.
    void openShown(const QString& templ = RadioButtons, const QString& value = entries({"knopf1|Ja|150"}))
    {
        open(templ, value);
        dialog->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(dialog.get()));
        input = std::make_unique<controltest::WindowInput>(*dialog);
        platform::setErrorSink([this](const platform::RuntimeError& e) {
            reports.push_back({e.number(), e.description(), input->delivering()});
        });
    }
    void TearDown() override
    {
        platform::setErrorSink({});
        while (QWidget* popup = QApplication::activePopupWidget())
            popup->close();
    }

    void clickButton(ctlButton* button) { input->click(*button, QPoint(5, 5)); }
    // The close box or Alt+F4: one close event of the window system, and
    // nothing it queued run yet.
    void closeWindow()
    {
        input->deliverOnly([&] {
            QWindowSystemInterface::handleCloseEvent<QWindowSystemInterface::SynchronousDelivery>(input->window());
        });
    }
    // The middle of list row `row` in the list's viewport.
    QPoint listRow(int row) const
    {
        return dialog->lstEntries()->visualItemRect(dialog->lstEntries()->item(row)).center();
    }
    void clickListRow(int row) { input->click(*dialog->lstEntries()->viewport(), listRow(row)); }
    // Opens field k's text box of the selected entry with a click.
    void clickField(int k)
    {
        ctlPropertyList& grid = *dialog->propList();
        input->click(grid, QPoint(150, rowY(k + 1)));
        ASSERT_TRUE(grid.txtText()->isVisible());
    }
    // Puts the text into the open text box as a paste does, over what it
    // holds, without Enter.
    void pasteOver(const QString& text)
    {
        input->keyClick(Qt::Key_A, Qt::ControlModifier);
        input->paste(text);
        ASSERT_EQ(dialog->propList()->txtText()->Text(), text);
    }
    // Selects the entry at `row` and puts the text into its field k.
    void typeIntoField(int k, const QString& text, int row = 0)
    {
        clickListRow(row);
        ASSERT_EQ(dialog->lstEntries()->currentRow(), row);
        clickField(k);
        pasteOver(text);
    }
    // The same, stored with Enter.
    void enterIntoField(int k, const QString& text, int row = 0)
    {
        typeIntoField(k, text, row);
        input->keyClick(Qt::Key_Return, {}, QStringLiteral("\r"));
    }

    std::unique_ptr<controltest::WindowInput> input;
    std::vector<Report> reports;
};

struct FieldRefusalCase
{
    const char* name;
    int field;
    QString typed;
    QString message; // "" for a text that is taken
};

std::ostream& operator<<(std::ostream& os, const FieldRefusalCase& c) { return os << c.name; }

class FieldLeftForUebernehmen : public ShownCollectionEditor, public ::testing::WithParamInterface<FieldRefusalCase>
{};

// A typed field is taken by "Übernehmen" as Enter takes it. One that cannot
// be stored, or that the host refuses, stops the press: the dialog stays
// open with the entry as it was, the message comes after the press, and the
// text box opens again with the typed text.
TEST_P(FieldLeftForUebernehmen, TakesTheFieldOrStopsThePress)
{
    const FieldRefusalCase& c = GetParam();
    check = [](const CollectionEntries& entries, int row, int field, const QString& text) {
        EXPECT_EQ(entries.size(), 1);
        EXPECT_EQ(entries.value(0).id, 0);
        EXPECT_EQ(row, 0);
        return field == 1 && text == QLatin1String("vergeben") ? QStringLiteral("Der Name ist vergeben.") : QString();
    };
    openShown();
    const QString before = CollectionValue();
    typeIntoField(c.field, c.typed);
    clickButton(dialog->cmdAccept());
    QCoreApplication::processEvents();

    if (c.message.isEmpty()) {
        EXPECT_TRUE(reports.empty());
        EXPECT_EQ(dialog->result(), QDialog::Accepted);
        QStringList fields{"knopf1", "Ja", "150"};
        fields[c.field - 1] = c.typed;
        EXPECT_EQ(CollectionValue(), fields.join('|'));
        return;
    }
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_EQ(reports[0].number, 380);
    EXPECT_EQ(reports[0].description, c.message);
    EXPECT_FALSE(reports[0].insideAnEvent);
    EXPECT_TRUE(dialog->isVisible());
    EXPECT_NE(dialog->result(), QDialog::Accepted);
    EXPECT_EQ(CollectionValue(), before);
    EXPECT_EQ(dialog->EntryValues(), QStringList{"knopf1|Ja|150"});
    ctlPropertyList& grid = *dialog->propList();
    ASSERT_TRUE(grid.txtText()->isVisible());
    EXPECT_EQ(grid.txtText()->Text(), c.typed);
    EXPECT_EQ(grid.SelectedIndex(), c.field + 1);
    EXPECT_EQ(QApplication::focusWidget(), grid.txtText()->txtText());
}

INSTANTIATE_TEST_SUITE_P(
    Cases, FieldLeftForUebernehmen,
    ::testing::Values(
        FieldRefusalCase{"TakenCaption", 2, QStringLiteral("Hallo"), QString()},
        FieldRefusalCase{"TakenName", 1, QStringLiteral("frei"), QString()},
        FieldRefusalCase{"EmojiInTheCaption", 2, QStringLiteral("Hallo \U0001F600"),
                         platform::outsideCp1252Message(U'\U0001F600')},
        FieldRefusalCase{"PipeInTheCaption", 2, QStringLiteral("a|b"),
                         QStringLiteral("Das Zeichen „|“ trennt die Felder eines Eintrags und kann in keinem Feld "
                                        "stehen.")},
        FieldRefusalCase{"NameTheHostRefuses", 1, QStringLiteral("vergeben"), QStringLiteral("Der Name ist vergeben.")}),
    [](const auto& info) { return std::string(info.param.name); });

enum class Leave { EscapeKey, CloseBox };

struct DropCase
{
    const char* name;
    bool changed; // a new entry was added
    Leave how;
    bool answer;  // to the question
    int asked;
    bool closes;
};

std::ostream& operator<<(std::ostream& os, const DropCase& c) { return os << c.name; }

class LeavingTheCollectionEditor : public ShownCollectionEditor, public ::testing::WithParamInterface<DropCase>
{};

// Escape and the close box leave at once while the entries are unchanged;
// with changes they ask first (after the key or the close, not inside it),
// and only "Ja" drops them.
TEST_P(LeavingTheCollectionEditor, AsksBeforeDroppingChangedEntries)
{
    const DropCase& c = GetParam();
    openShown();
    const QString before = CollectionValue();
    bool askedInsideAnEvent = false;
    dialog->setDropQuestion([&](QWidget* owner) {
        EXPECT_EQ(owner, dialog.get());
        askedInsideAnEvent = askedInsideAnEvent || input->delivering();
        ++asked;
        return c.answer;
    });
    if (c.changed)
        clickButton(dialog->cmdNew());
    ASSERT_EQ(dialog->EntryValues().size(), c.changed ? 2 : 1);
    if (c.how == Leave::EscapeKey)
        input->keyClick(Qt::Key_Escape, {}, QString(QChar(27)));
    else
        closeWindow();
    QCoreApplication::processEvents();

    EXPECT_EQ(asked, c.asked);
    EXPECT_FALSE(askedInsideAnEvent);
    EXPECT_EQ(dialog->isVisible(), !c.closes);
    EXPECT_EQ(CollectionValue(), before);
    if (c.closes)
        EXPECT_EQ(dialog->result(), QDialog::Rejected);
    else
        EXPECT_EQ(dialog->EntryValues().size(), 2);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, LeavingTheCollectionEditor,
    ::testing::Values(DropCase{"UnchangedEscape", false, Leave::EscapeKey, false, 0, true},
                      DropCase{"UnchangedCloseBox", false, Leave::CloseBox, false, 0, true},
                      DropCase{"ChangedEscapeJa", true, Leave::EscapeKey, true, 1, true},
                      DropCase{"ChangedEscapeNein", true, Leave::EscapeKey, false, 1, false},
                      DropCase{"ChangedCloseBoxJa", true, Leave::CloseBox, true, 1, true},
                      DropCase{"ChangedCloseBoxNein", true, Leave::CloseBox, false, 1, false}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace

namespace {

const QString RadioTemplate = QStringLiteral(
    "Radioknopf|Name|tString|hatRadioKnopf|Beschriftung|tString||Breite|tNumber|150|H\u00f6he|tNumber|20|Links|tNumber|"
    "0|Oben|tNumber|0|Aktiviert|tBoolean|False");

// ---- the close box and Alt+F4 (one close event of the window system)

struct CloseCase
{
    const char* name;
    QString typed;
    bool answer;       // to the question
    QString message;   // "" for a text that is taken
};

std::ostream& operator<<(std::ostream& os, const CloseCase& c) { return os << c.name; }

class ClosingWithATypedField : public ShownCollectionEditor, public ::testing::WithParamInterface<CloseCase>
{};

// A caption typed without Return is stored when the window is closed, and
// the stored change asks before it is dropped; a refused one keeps the
// dialog open, its message comes after the close, and the text box opens
// again with it.
TEST_P(ClosingWithATypedField, StoresOrRefusesItBeforeTheDialogCloses)
{
    const CloseCase& c = GetParam();
    openShown();
    const QString before = CollectionValue();
    dropAnswer = c.answer;
    typeIntoField(2, c.typed);
    closeWindow();
    QCoreApplication::processEvents();

    EXPECT_EQ(CollectionValue(), before);
    if (c.message.isEmpty()) {
        EXPECT_TRUE(reports.empty());
        EXPECT_EQ(asked, 1);
        EXPECT_EQ(dialog->isVisible(), !c.answer);
        if (!c.answer)
            EXPECT_EQ(dialog->EntryValues(), QStringList{"knopf1|" + c.typed + "|150"});
        return;
    }
    EXPECT_EQ(asked, 0);
    EXPECT_TRUE(dialog->isVisible());
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_EQ(reports[0].description, c.message);
    EXPECT_FALSE(reports[0].insideAnEvent);
    EXPECT_EQ(dialog->EntryValues(), QStringList{"knopf1|Ja|150"});
    ASSERT_TRUE(dialog->propList()->txtText()->isVisible());
    EXPECT_EQ(dialog->propList()->txtText()->Text(), c.typed);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ClosingWithATypedField,
    ::testing::Values(CloseCase{"TakenKeptOnNein", QStringLiteral("Gut"), false, QString()},
                      CloseCase{"TakenDroppedOnJa", QStringLiteral("Gut"), true, QString()},
                      CloseCase{"Refused", QStringLiteral("A\u03a9B"), true, platform::outsideCp1252Message(U'\u03a9')}),
    [](const auto& info) { return std::string(info.param.name); });

// ---- a refused field returns to its own entry

enum class Meanwhile { EarlierEntryDeleted, EntryAddedAndEarlierDeleted, EntryAdded, OwnEntryDeleted };

struct ReturnCase
{
    const char* name;
    Meanwhile meanwhile;
    QStringList after; // the entries once the correction is stored; empty: the entry is gone
};

std::ostream& operator<<(std::ostream& os, const ReturnCase& c) { return os << c.name; }

class RefusedFieldReturns : public ShownCollectionEditor, public ::testing::WithParamInterface<ReturnCase>
{};

// A caption of entry 2 refused as Tab leaves its text box (a focus change,
// which goes on): before the refusal comes back, the list changes. The
// typed text opens again on entry 2 wherever it stands, and the correction
// is stored there; where entry 2 is gone, the message only names it.
TEST_P(RefusedFieldReturns, ToTheEntryItWasTypedFor)
{
    const ReturnCase& c = GetParam();
    openShown(RadioButtons, entries({"a|A|150", "b|B|150", "c|C|150"}));
    typeIntoField(2, QStringLiteral("x|y"), 1);
    input->deliverOnly([&] { qt_handleKeyEvent(input->window(), QEvent::KeyPress, Qt::Key_Tab, {}, "\t"); });
    ASSERT_FALSE(dialog->propList()->txtText()->isVisible()) << "Tab did not leave the text box";
    switch (c.meanwhile) {
    case Meanwhile::EntryAddedAndEarlierDeleted:
        input->clickOnly(*dialog->cmdNew(), QPoint(5, 5));
        [[fallthrough]];
    case Meanwhile::EarlierEntryDeleted:
        input->clickOnly(*dialog->lstEntries()->viewport(), listRow(0));
        input->clickOnly(*dialog->cmdDelete(), QPoint(5, 5));
        break;
    case Meanwhile::EntryAdded:
        input->clickOnly(*dialog->cmdNew(), QPoint(5, 5));
        break;
    case Meanwhile::OwnEntryDeleted:
        input->clickOnly(*dialog->cmdDelete(), QPoint(5, 5));
        break;
    }
    ASSERT_TRUE(reports.empty());
    QCoreApplication::processEvents();
    input->key(QEvent::KeyRelease, Qt::Key_Tab, {}, "\t");

    ASSERT_EQ(reports.size(), 1u);
    EXPECT_FALSE(reports[0].insideAnEvent);
    const QString why = QStringLiteral("Das Zeichen „|“ trennt die Felder eines Eintrags und kann in keinem Feld stehen.");
    ctlPropertyList& grid = *dialog->propList();
    if (c.after.isEmpty()) {
        EXPECT_EQ(reports[0].description, QStringLiteral("Radioknopf 2, Beschriftung: ") + why);
        EXPECT_FALSE(grid.txtText()->isVisible());
        EXPECT_EQ(dialog->EntryValues(), (QStringList{"a|A|150", "c|C|150"}));
        return;
    }
    EXPECT_EQ(reports[0].description, why);
    ASSERT_TRUE(grid.txtText()->isVisible());
    EXPECT_EQ(grid.txtText()->Text(), QStringLiteral("x|y"));
    EXPECT_EQ(dialog->EntryValues().value(dialog->lstEntries()->currentRow()), QStringLiteral("b|B|150"));
    pasteOver(QStringLiteral("Gut"));
    input->keyClick(Qt::Key_Return, {}, QStringLiteral("\r"));
    EXPECT_EQ(dialog->EntryValues(), c.after);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, RefusedFieldReturns,
    ::testing::Values(
        ReturnCase{"EarlierEntryDeleted", Meanwhile::EarlierEntryDeleted, {"b|Gut|150", "c|C|150"}},
        ReturnCase{"EntryAddedAndEarlierDeleted", Meanwhile::EntryAddedAndEarlierDeleted,
                   {"b|Gut|150", "c|C|150", "hatRadioKnopf||150"}},
        ReturnCase{"EntryAdded", Meanwhile::EntryAdded, {"a|A|150", "b|Gut|150", "c|C|150", "hatRadioKnopf||150"}},
        ReturnCase{"OwnEntryDeleted", Meanwhile::OwnEntryDeleted, {}}),
    [](const auto& info) { return std::string(info.param.name); });

// The host's check learns which entry each one is: an entry it opened with
// by its position then, an added one by a number below 0 of its own.
TEST_F(ShownCollectionEditor, TheCheckSeesWhichEntryEachIs)
{
    std::vector<CollectionEntries> seen;
    check = [&](const CollectionEntries& entries, int, int, const QString&) {
        seen.push_back(entries);
        return QString();
    };
    openShown(RadioButtons, entries({"a|A|150", "b|B|150"}));
    clickButton(dialog->cmdNew());
    clickButton(dialog->cmdNew());
    clickListRow(0);
    clickButton(dialog->cmdDelete());
    enterIntoField(1, QStringLiteral("neu"), 2);
    ASSERT_FALSE(seen.empty());
    const CollectionEntries& last = seen.back();
    ASSERT_EQ(last.size(), 3);
    EXPECT_EQ(last[0].text, "b|B|150");
    EXPECT_EQ(last[0].id, 1);
    EXPECT_LT(last[1].id, 0);
    EXPECT_LT(last[2].id, 0);
    EXPECT_NE(last[1].id, last[2].id);
}

// ---- "Übernehmen" asks about every entry before the dialog closes

// The host refuses a name that another entry has too. The dialog opened
// with two of one name: "Übernehmen" keeps it open on the first of them,
// with its name row selected and the caption typed for the other still
// there; the message comes after the press.
TEST_F(ShownCollectionEditor, UebernehmenRefusesInsideTheDialog)
{
    check = [](const CollectionEntries& entries, int row, int field, const QString& text) {
        if (field != 1)
            return QString();
        for (int i = 0; i < entries.size(); ++i)
            if (i != row && entries[i].text.section('|', 0, 0) == text)
                return QStringLiteral("Der Name „%1“ ist schon vergeben.").arg(text);
        return QString();
    };
    openShown(RadioButtons, entries({"gleich|A|150", "gleich|B|150"}));
    const QString before = CollectionValue();
    enterIntoField(2, QStringLiteral("Zwei"), 1);
    clickButton(dialog->cmdAccept());

    EXPECT_TRUE(dialog->isVisible());
    EXPECT_NE(dialog->result(), QDialog::Accepted);
    EXPECT_EQ(CollectionValue(), before);
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_EQ(reports[0].number, 380);
    EXPECT_EQ(reports[0].description, QStringLiteral("Radioknopf 1, Name: Der Name „gleich“ ist schon vergeben."));
    EXPECT_FALSE(reports[0].insideAnEvent);
    EXPECT_EQ(dialog->lstEntries()->currentRow(), 0);
    EXPECT_EQ(dialog->propList()->SelectedIndex(), 2);
    EXPECT_EQ(dialog->EntryValues(), (QStringList{"gleich|A|150", "gleich|Zwei|150"}));

    enterIntoField(1, QStringLiteral("eins"), 0);
    clickButton(dialog->cmdAccept());
    EXPECT_EQ(dialog->result(), QDialog::Accepted);
    EXPECT_EQ(CollectionValue(), entries({"eins|A|150", "gleich|Zwei|150"}));
}

// ---- the drop question

// A change and its undo leave the entries as the reader reads them: the
// entry opened as "…|False" reads the same as "…|false", and Escape leaves
// without a question.
TEST_F(ShownCollectionEditor, AChangeAndItsUndoAskNothing)
{
    openShown(RadioTemplate, entries({"knopf1|Ja|150|20|0|0|False", "knopf2|Nein|150|20|0|20|True"}));
    enterIntoField(2, QStringLiteral("Doch"), 1);
    enterIntoField(2, QStringLiteral("Nein"), 1);
    ASSERT_EQ(dialog->EntryValues().value(1), QStringLiteral("knopf2|Nein|150|20|0|20|true"));
    clickListRow(0);
    input->keyClick(Qt::Key_Escape, {}, QString(QChar(27)));

    EXPECT_EQ(asked, 0);
    EXPECT_FALSE(dialog->isVisible());
    EXPECT_EQ(dialog->result(), QDialog::Rejected);
}

// Counts the message boxes shown, and answers each with Escape through its
// window, once it is up.
class BoxAnswer : public QObject
{
public:
    explicit BoxAnswer(std::function<void(QMessageBox&)> look) : m_look(std::move(look))
    {
        qApp->installEventFilter(this);
    }
    ~BoxAnswer() override { qApp->removeEventFilter(this); }
    int shown = 0;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        auto* box = qobject_cast<QMessageBox*>(watched);
        if (box && event->type() == QEvent::Show) {
            ++shown;
            QTimer::singleShot(0, box, [this, box] {
                m_look(*box);
                for (QEvent::Type type : {QEvent::KeyPress, QEvent::KeyRelease})
                    qt_handleKeyEvent(box->windowHandle(), type, Qt::Key_Escape, {}, QString(QChar(27)));
            });
        }
        return false;
    }

private:
    std::function<void(QMessageBox&)> m_look;
};

// The question itself: a message box over the editor with the program's
// keys "&Ja" and "&Nein" and its question icon, "&Nein" the default. A
// second Escape on the editor before it is up asks no second time, and
// Escape on the box answers "Nein": the entries stay.
TEST(CollectionEditorDropQuestion, AsksOnceWithTheProgramsKeys)
{
    CollectionTemplate() = Items;
    CollectionValue() = QStringLiteral("eins");
    frmCollection dialog;
    dialog.Load();
    dialog.show();
    dialog.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&dialog));
    controltest::WindowInput input(dialog);
    input.click(*dialog.cmdNew(), QPoint(5, 5));
    input.click(*dialog.lstEntries()->viewport(), QPoint(20, 8));

    QString text, defaultButton;
    QStringList captions;
    QWidget* parent = nullptr;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    BoxAnswer answer([&](QMessageBox& box) {
        text = box.text();
        parent = box.parentWidget();
        icon = box.icon();
        for (QAbstractButton* b : box.buttons())
            captions << b->text();
        defaultButton = box.defaultButton() ? box.defaultButton()->text() : QString();
    });
    input.keyPressOnly(Qt::Key_Escape, {});
    input.keyPressOnly(Qt::Key_Escape, {});
    QCoreApplication::processEvents();

    EXPECT_EQ(answer.shown, 1);
    EXPECT_EQ(text, frmCollection::DropQuestionText);
    EXPECT_EQ(text, QStringLiteral("Die Änderungen an den Einträgen verwerfen?"));
    captions.sort();
    EXPECT_EQ(captions, (QStringList{"&Ja", "&Nein"}));
    EXPECT_EQ(defaultButton, "&Nein");
    EXPECT_EQ(icon, QMessageBox::Question);
    EXPECT_EQ(parent, &dialog);
    EXPECT_TRUE(dialog.isVisible());
    EXPECT_EQ(dialog.EntryValues().size(), 2);
    CollectionValue().clear();
}

} // namespace
