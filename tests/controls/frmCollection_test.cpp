#include "PropertyGridTestSupport.h"
#include "controls/CollectionExchange.h"
#include "controls/CollectionFormat.h"
#include "controls/PropertyValueText.h"
#include "controls/frmCollection.h"
#include "platform/Cp1252Text.h"
#include "support/TestSupport.h"

#include <QApplication>
#include <QListWidget>
#include <gtest/gtest.h>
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
        dialog = std::make_unique<frmCollection>();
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
    grid.setCollectionEditorOpener([](QWidget* owner) {
        frmCollection dialog(owner);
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
// unchanged. In an open field editor the first Escape closes only the editor.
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
