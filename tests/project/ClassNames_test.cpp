#include "project/ClassNames.h"

#include "DesignFixture.h"
#include "components/DesignComponent.h"

#include <gtest/gtest.h>

#include <QStringList>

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

// Handlers are named across the whole bar: the same start in two menus, in
// a submenu, or after a number another item took, is numbered on.
TEST(ClassNamesHandlerTest, NumbersAcrossTheBarAndAwayFromTheGivenMethods)
{
    project::MenuList menus = project::newMenuList();
    for (const char* name : {"hatMenueA", "hatMenue"}) {
        auto menu = std::make_shared<cMenu>();
        menu->setName(QString::fromLatin1(name));
        menus.push_back(menu);
    }
    const cMenu* first = menus[1]->AddEntry(QStringLiteral("B"), cMenu::Item, QStringLiteral("-1"));
    const cMenu* taken = menus[1]->AddEntry(QStringLiteral("C"), cMenu::Item, QStringLiteral("-1"));
    cMenu* submenu = menus[2]->AddEntry(QStringLiteral("S"), cMenu::Submenu, QStringLiteral("-1"));
    const cMenu* second = submenu->AddEntry(QStringLiteral("AB"), cMenu::Item, QStringLiteral("-1"));
    const cMenu* third = menus[2]->AddEntry(QStringLiteral("AB2"), cMenu::Item, QStringLiteral("-1"));

    const cMenu::HandlerNames names = ClassNames::handlerNames(menus, {QStringLiteral("hatMenueAC")});
    EXPECT_EQ(names.at(first), QStringLiteral("hatMenueAB"));
    EXPECT_EQ(names.at(taken), QStringLiteral("hatMenueAC2"));
    EXPECT_EQ(names.at(second), QStringLiteral("hatMenueAB2"));
    EXPECT_EQ(names.at(third), QStringLiteral("hatMenueAB22"));
}

} // namespace
