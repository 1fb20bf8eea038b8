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
        dialog = std::make_unique<frmCollection>();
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
    void SetUp() override
    {
        open(RadioButtons, entries({"knopf1|Ja|150"}));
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
        CollectionFieldCheck() = nullptr;
        while (QWidget* popup = QApplication::activePopupWidget())
            popup->close();
    }

    void clickButton(ctlButton* button) { input->click(*button, QPoint(5, 5)); }
    // Selects the first entry and puts the text into field k as a paste
    // does, without Enter.
    void typeIntoField(int k, const QString& text)
    {
        input->click(*dialog->lstEntries()->viewport(), QPoint(20, 8));
        ASSERT_EQ(dialog->lstEntries()->currentRow(), 0);
        ctlPropertyList& grid = *dialog->propList();
        input->click(grid, QPoint(150, rowY(k + 1)));
        ASSERT_TRUE(grid.txtText()->isVisible());
        input->keyClick(Qt::Key_A, Qt::ControlModifier);
        input->paste(text);
        ASSERT_EQ(grid.txtText()->Text(), text);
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
    const QString before = CollectionValue();
    CollectionFieldCheck() = [](const QStringList& entries, int row, int field, const QString& text) {
        EXPECT_EQ(entries, QStringList{"knopf1|Ja|150"});
        EXPECT_EQ(row, 0);
        return field == 1 && text == QLatin1String("vergeben") ? QStringLiteral("Der Name ist vergeben.") : QString();
    };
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
        input->deliverOnly([&] {
            QWindowSystemInterface::handleCloseEvent<QWindowSystemInterface::SynchronousDelivery>(input->window());
        });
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

// The question itself: a message box over the editor with "Ja" and "Nein",
// where "Nein" is the default. It is answered here by a click on "Nein".
TEST(CollectionEditorDropQuestion, AsksWithJaAndNeinAndKeepsTheEntriesOnNein)
{
    CollectionTemplate() = Items;
    CollectionValue() = QStringLiteral("eins");
    frmCollection dialog;
    dialog.Load();
    dialog.show();
    QTest::mouseClick(dialog.cmdNew(), Qt::LeftButton, {}, QPoint(5, 5));
    QTest::keyClick(&dialog, Qt::Key_Escape);

    QString text, defaultButton;
    QStringList captions;
    QWidget* parent = nullptr;
    int tries = 0;
    QTimer answer;
    answer.setInterval(0);
    QObject::connect(&answer, &QTimer::timeout, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box) {
            // A bound only against a hang: the box is shown before its loop.
            if (++tries > 1000)
                answer.stop();
            return;
        }
        answer.stop();
        text = box->text();
        parent = box->parentWidget();
        for (QAbstractButton* b : box->buttons())
            captions << b->text();
        defaultButton = box->defaultButton() ? box->defaultButton()->text() : QString();
        for (QAbstractButton* b : box->buttons())
            if (b->text() == QLatin1String("Nein"))
                b->click();
    });
    answer.start();
    QCoreApplication::processEvents();
    answer.stop();

    EXPECT_EQ(text, frmCollection::DropQuestionText);
    EXPECT_EQ(text, QStringLiteral("Die Änderungen an den Einträgen verwerfen?"));
    captions.sort();
    EXPECT_EQ(captions, (QStringList{"Ja", "Nein"}));
    EXPECT_EQ(defaultButton, "Nein");
    EXPECT_EQ(parent, &dialog);
    EXPECT_TRUE(dialog.isVisible());
    EXPECT_EQ(dialog.EntryValues().size(), 2);
    CollectionValue().clear();
}
