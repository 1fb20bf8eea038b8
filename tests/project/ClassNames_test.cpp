#include "project/ClassNames.h"

#include "DesignFixture.h"
#include "components/DesignComponent.h"
#include "platform/Cp1252.h"
#include "project/JavaImport.h"
#include "project/KVIReader.h"
#include "project/KVIWriter.h"

#include <gtest/gtest.h>

#include <QStringList>
#include <QTemporaryDir>
#include <functional>

using project::ClassNames;
using project::cMenu;

namespace {

const QString fresh = QStringLiteral("hatRadioKnopf");

// A design holding the button hatKnopf1, the menu hatMenueX with the item
// "Ja Geklickt" (handler hatMenueXJaGeklickt) and the radio group
// hatOptionsgruppe1 with the buttons it holds.
class ClassNamesTest : public testsupport::DesignFixture
{
protected:
    components::DesignComponent* design(const QStringList& held)
    {
        place(2, QStringLiteral("hatKnopf1"), 10, 10, 80, 25);
        addEntry(addMenu(QStringLiteral("hatMenueX"), QStringLiteral("X")), QStringLiteral("Ja Geklickt"),
                 cMenu::Item);
        components::DesignComponent* group = place(8, QStringLiteral("hatOptionsgruppe1"), 10, 50, 100, 50);
        QStringList entries;
        for (const QString& name : held)
            entries << name + QStringLiteral("|x|150|20|0|0|False");
        group->setProperty(QStringLiteral("OptionButtons"), entries.join(QChar(0)));
        return group;
    }
};

// A radio button as the collection editor holds it: its name, and which of
// the group's buttons it was when the editor opened (-1: added since).
struct EditorButton
{
    const char* name;
    int opened;
};

// The collection editor asks for one entry while the others stand as typed.
struct RadioEntryCase
{
    const char* name;
    QStringList held;                   // the group's buttons before
    std::vector<EditorButton> editing;  // the entries in the editor
    int entry;
    const char* typed;
    const char* why; // a piece of the reason; nullptr when the name may stay
};

std::ostream& operator<<(std::ostream& os, const RadioEntryCase& c) { return os << c.name; }

class RadioButtonEntryTest : public ClassNamesTest, public ::testing::WithParamInterface<RadioEntryCase>
{
};

TEST_P(RadioButtonEntryTest, AnswersForTheOneEntry)
{
    const RadioEntryCase& c = GetParam();
    components::DesignComponent* group = design(c.held);
    std::vector<ClassNames::RadioButtonEntry> entries;
    for (const EditorButton& b : c.editing)
        entries.push_back({QString::fromUtf8(b.name) + QStringLiteral("|x|150|20|0|0|False"), b.opened});
    const QString fault = ClassNames(model).radioButtonFault(*group, entries, c.entry, QString::fromUtf8(c.typed), fresh);
    if (!c.why)
        EXPECT_TRUE(fault.isEmpty()) << fault.toStdString();
    else
        EXPECT_TRUE(fault.contains(QString::fromUtf8(c.why))) << fault.toStdString();
}

INSTANTIATE_TEST_SUITE_P(
    Cases, RadioButtonEntryTest,
    ::testing::Values(
        RadioEntryCase{"FreeName", {}, {{"ja", -1}, {"nein", -1}}, 1, "nein", nullptr},
        RadioEntryCase{"HeldNameStays", {"a b"}, {{"a b", 0}}, 0, "a b", nullptr},
        RadioEntryCase{"AddedEntry", {}, {{"hatRadioKnopf", -1}, {"hatRadioKnopf", -1}}, 1, "hatRadioKnopf", nullptr},
        // A name the group holds belongs to the button that holds it, not
        // to a position: the other entry may not take it, in either order.
        RadioEntryCase{"NameOfTheNextEntry", {"a", "ja"}, {{"a", 0}, {"ja", 1}}, 0, "ja",
                       "\u201eja\u201c ist schon vergeben"},
        RadioEntryCase{"NameOfTheEntryBefore", {"ja", "a"}, {{"ja", 0}, {"a", 1}}, 1, "ja",
                       "\u201eja\u201c ist schon vergeben"},
        RadioEntryCase{"HeldByADeletedEntry", {"ja", "a"}, {{"a", 1}, {"hatRadioKnopf", -1}}, 1, "ja", nullptr},
        RadioEntryCase{"HeldByAnotherThatWasRenamed", {"a", "ja"}, {{"a", 0}, {"x", 1}}, 0, "ja", nullptr},
        // Taking its own name back after another entry took it.
        RadioEntryCase{"OwnNameTakenMeanwhile", {"a", "ja"}, {{"c", 0}, {"a", 1}}, 0, "a",
                       "\u201ea\u201c ist schon vergeben"},
        RadioEntryCase{"HeldTwiceKeptTwice", {"ja", "ja"}, {{"ja", 0}, {"ja", 1}}, 1, "ja", nullptr},
        RadioEntryCase{"HeldOnceTypedTwice", {"ja"}, {{"ja", 0}, {"hatRadioKnopf", -1}}, 1, "ja",
                       "\u201eja\u201c ist schon vergeben"},
        RadioEntryCase{"SameAsALaterEntry", {}, {{"ja", -1}, {"ja", -1}}, 0, "ja", "\u201eja\u201c ist schon vergeben"},
        RadioEntryCase{"OtherComponent", {}, {{"hatRadioKnopf", -1}}, 0, "hatKnopf1", "ist schon vergeben"},
        RadioEntryCase{"OwnGroup", {}, {{"hatRadioKnopf", -1}}, 0, "hatOptionsgruppe1", "ist schon vergeben"},
        RadioEntryCase{"MenuHandler", {}, {{"hatRadioKnopf", -1}}, 0, "hatMenueXJa",
                       "die Methode \u201ehatMenueXJaGeklickt\u201c"},
        RadioEntryCase{"NoJavaName", {}, {{"ja", -1}, {"hatRadioKnopf", -1}}, 1, "1a", "muss mit einem Buchstaben"},
        RadioEntryCase{"Keyword", {}, {{"hatRadioKnopf", -1}}, 0, "int", "reserviertes Wort"}),
    [](const auto& info) { return std::string(info.param.name); });

// The menu editor's offer is numbered from 2 when a variable has it.
struct MenuOfferCase
{
    const char* name;
    const char* offered;
    const char* given;
};

std::ostream& operator<<(std::ostream& os, const MenuOfferCase& c) { return os << c.name; }

class MenuOfferTest : public ClassNamesTest, public ::testing::WithParamInterface<MenuOfferCase>
{
};

TEST_P(MenuOfferTest, IsNumberedWhenTaken)
{
    design({QStringLiteral("hatMenueJa")});
    addMenu(QStringLiteral("hatMenueX2"), QStringLiteral("X"));
    EXPECT_EQ(ClassNames(model).freeMenuName(QString::fromLatin1(GetParam().offered)),
              QString::fromLatin1(GetParam().given));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, MenuOfferTest,
    ::testing::Values(MenuOfferCase{"Free", "hatMenueDatei", "hatMenueDatei"},
                      MenuOfferCase{"OtherMenuAndItsNumber", "hatMenueX", "hatMenueX3"},
                      MenuOfferCase{"RadioButton", "hatMenueJa", "hatMenueJa2"},
                      MenuOfferCase{"SubmenuVariable", "hatMenueTemp", "hatMenueTemp2"}),
    [](const auto& info) { return std::string(info.param.name); });

// The design's names are kept between questions: after each kind of change
// the next question sees it. Each case asks once before the change, so that
// the names are kept, and once after.
class KeptNamesTest;
struct KeptNamesCase
{
    const char* name;
    std::function<void(KeptNamesTest&)> change;
    std::function<QString(KeptNamesTest&)> ask;
    const char* before; // a piece of the answer before the change ("" for an empty answer)
    const char* after;
};

std::ostream& operator<<(std::ostream& os, const KeptNamesCase& c) { return os << c.name; }

// The design every case starts from: the button hatKnopf1 (Geklickt ticked),
// the drop-down hatPasswortfeld1Inhalt (Geaendert not ticked), the password
// field hatPasswortfeld1 (InhaltGeaendert not ticked) and the menu Anzahl
// with the item "Der Tabellen".
class KeptNamesTest : public testsupport::DesignFixture, public ::testing::WithParamInterface<KeptNamesCase>
{
public:
    using DesignFixture::addEntry;
    using DesignFixture::addMenu;
    using DesignFixture::place;
    project::DesignModel& design() { return model; }

    components::DesignComponent* component(int type) { return model.list(type).visibleElements().front(); }
    // A name typed for the password field.
    QString typed(const char* name)
    {
        return ClassNames(model).componentNameFault(QString::fromLatin1(name), *component(6));
    }
    QString freeNumber(const char* prefix, int from)
    {
        return QString::number(ClassNames(model).freeComponentNumber(QString::fromLatin1(prefix), from, {}));
    }

protected:
    void SetUp() override
    {
        place(2, QStringLiteral("hatKnopf1"), 10, 10, 80, 25);
        components::DesignComponent* dropDown = place(9, QStringLiteral("hatPasswortfeld1Inhalt"), 10, 40, 80, 20);
        model.setComponentProperty(dropDown, QStringLiteral("EventChanged"), false);
        components::DesignComponent* password = place(6, QStringLiteral("hatPasswortfeld1"), 10, 70, 80, 20);
        model.setComponentProperty(password, QStringLiteral("EventChanged"), false);
        addEntry(addMenu(QStringLiteral("Anzahl"), QStringLiteral("A")), QStringLiteral("Der Tabellen"), cMenu::Item);
    }
};

TEST_P(KeptNamesTest, NextQuestionSeesTheChange)
{
    const KeptNamesCase& c = GetParam();
    const auto expect = [&](const char* piece) {
        const QString answer = c.ask(*this);
        if (*piece)
            EXPECT_TRUE(answer.contains(QString::fromUtf8(piece))) << answer.toStdString();
        else
            EXPECT_TRUE(answer.isEmpty()) << answer.toStdString();
    };
    expect(c.before);
    c.change(*this);
    expect(c.after);
    // The kept names give the handlers the generator writes.
    const auto visible = model.visibleComponents();
    EXPECT_EQ(ClassNames(model).menuHandlers(true),
              ClassNames::handlersBeside(model.Menus, {visible.begin(), visible.end()}, &model.Sql));
}

// Opens a project file of one button hatKnopf7 and the menu hatMenueB.
void openFile(KeptNamesTest& f)
{
    QWidget canvas;
    platform::RecordingNotices notices;
    project::DesignModel source(&canvas, &notices);
    components::ComponentList& buttons = source.list(2);
    components::DesignComponent* button = buttons.load(buttons.count());
    button->setObjectName(QStringLiteral("hatKnopf7"));
    button->setVisible(true);
    auto menu = std::make_shared<cMenu>();
    menu->setName(QStringLiteral("hatMenueB"));
    source.Menus.push_back(menu);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("p.kvi"));
    platform::writeFileBytes(path, platform::encodeCp1252(project::GenerateKVICode(source)));
    ASSERT_TRUE(project::ReadKVIFile(f.design(), path));
}

using Fixture = KeptNamesTest;

INSTANTIATE_TEST_SUITE_P(
    Cases, KeptNamesTest,
    ::testing::Values(
        KeptNamesCase{"Rename",
                      [](Fixture& f) {
                          f.design().setComponentProperty(f.component(2), QStringLiteral("ObjectName"),
                                                       QStringLiteral("hatKnopf2"));
                      },
                      [](Fixture& f) { return f.typed("hatKnopf2"); }, "", "ist schon vergeben"},
        KeptNamesCase{"RenameFreesTheOldName",
                      [](Fixture& f) {
                          f.design().setComponentProperty(f.component(2), QStringLiteral("ObjectName"),
                                                       QStringLiteral("hatKnopf2"));
                      },
                      [](Fixture& f) { return f.typed("hatKnopf1"); }, "ist schon vergeben", ""},
        KeptNamesCase{"Tick",
                      [](Fixture& f) {
                          f.design().setComponentProperty(f.component(9), QStringLiteral("EventChanged"), true);
                      },
                      [](Fixture& f) { return ClassNames(f.design()).flagFault(*f.component(6), "EventChanged"); },
                      "", "\u201ehatPasswortfeld1InhaltGeaendert\u201c, die es schon gibt"},
        KeptNamesCase{"RadioButtons",
                      [](Fixture& f) {
                          components::DesignComponent* group = f.place(8, QStringLiteral("hatGruppe"), 10, 100, 90, 40);
                          f.design().setComponentProperty(group, QStringLiteral("OptionButtons"),
                                                       QStringLiteral("hatJa|Ja|80|20|0|0|False"));
                      },
                      [](Fixture& f) { return f.typed("hatJa"); }, "", "ist schon vergeben"},
        KeptNamesCase{"Menu", [](Fixture& f) { f.addMenu(QStringLiteral("hatMenueC"), QStringLiteral("C")); },
                      [](Fixture& f) { return ClassNames(f.design()).menuNameFault(QStringLiteral("hatMenueC")); }, "",
                      "ist schon vergeben"},
        KeptNamesCase{"MenuItem",
                      [](Fixture& f) {
                          Fixture::addEntry(f.design().Menus[1].get(), QStringLiteral("Bb Fokus Erhalten"), cMenu::Item);
                      },
                      [](Fixture& f) { return f.typed("AnzahlBb"); }, "",
                      "die Methode \u201eAnzahlBbFokusErhalten\u201c, die es schon gibt"},
        KeptNamesCase{"DatabaseSettings",
                      [](Fixture& f) { f.design().Sql.SQLFunctionFlags = {false, true, false, false}; },
                      [](Fixture& f) { return ClassNames(f.design()).menuHandlers(true).begin()->second; },
                      "AnzahlDerTabellen", "AnzahlDerTabellen2"},
        KeptNamesCase{"Deletion", [](Fixture& f) { f.component(2)->setVisible(false); },
                      [](Fixture& f) { return f.typed("hatKnopf1"); }, "ist schon vergeben", ""},
        KeptNamesCase{"Placing", [](Fixture& f) { f.place(1, QStringLiteral("hatEtikett1"), 10, 130, 80, 20); },
                      [](Fixture& f) { return f.freeNumber("hatEtikett", 1); },
                      "1", "2"},
        KeptNamesCase{"Open", openFile, [](Fixture& f) { return ClassNames(f.design()).menuNameFault("hatMenueB"); }, "",
                      "ist schon vergeben"},
        KeptNamesCase{"OpenLeavesTheFormerNames", openFile,
                      [](Fixture& f) { return f.freeNumber("hatKnopf", 1); },
                      "2", "1"},
        KeptNamesCase{"Import",
                      [](Fixture& f) {
                          ASSERT_TRUE(project::AnalyseCode(
                              f.design(), QStringLiteral("        hatKnopf5 = new Knopf(1, 2, 80, 25, \"OK\");\r\n")));
                      },
                      [](Fixture& f) { return f.freeNumber("hatKnopf", 5); },
                      "5", "6"},
        KeptNamesCase{"NewProject", [](Fixture& f) { f.design().newProject(); },
                      [](Fixture& f) { return f.freeNumber("hatKnopf", 1); },
                      "2", "1"}),
    [](const auto& info) { return std::string(info.param.name); });

// Handlers are named across the whole bar: the same start in two menus, in
// a submenu, or after a number another item took, is numbered on, and so is
// one a component's event method has. The design's names give the handlers
// the generator writes.
TEST_F(ClassNamesTest, HandlersAreNumberedAcrossTheBarAndAwayFromTheComponentsMethods)
{
    const components::DesignComponent* button = place(2, QStringLiteral("hatMenueA"), 10, 10, 80, 25);
    cMenu* a = addMenu(QStringLiteral("hatMenueA"), QStringLiteral("A"));
    cMenu* plain = addMenu(QStringLiteral("hatMenue"), QStringLiteral("M"));
    const cMenu* first = addEntry(a, QStringLiteral("B"), cMenu::Item);
    const cMenu* taken = addEntry(a, QStringLiteral("Geklickt"), cMenu::Item);
    cMenu* submenu = addEntry(plain, QStringLiteral("S"), cMenu::Submenu);
    const cMenu* second = addEntry(submenu, QStringLiteral("AB"), cMenu::Item);
    const cMenu* third = addEntry(plain, QStringLiteral("AB2"), cMenu::Item);

    const cMenu::HandlerNames names = ClassNames::handlersBeside(model.Menus, {button}, nullptr);
    EXPECT_EQ(names.at(first), QStringLiteral("hatMenueAB"));
    EXPECT_EQ(names.at(taken), QStringLiteral("hatMenueAGeklickt2"));
    EXPECT_EQ(names.at(second), QStringLiteral("hatMenueAB2"));
    EXPECT_EQ(names.at(third), QStringLiteral("hatMenueAB22"));
    EXPECT_EQ(ClassNames(model).menuHandlers(false), names);
}

} // namespace
