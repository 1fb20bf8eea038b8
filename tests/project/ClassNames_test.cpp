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

// The collection editor asks for one entry while the others stand as typed.
struct RadioEntryCase
{
    const char* name;
    QStringList held;  // the group's buttons before
    QStringList names; // the entries as typed
    int entry;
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
    const QString fault = ClassNames(model).radioButtonFault(*group, c.names, c.entry, fresh);
    if (!c.why)
        EXPECT_TRUE(fault.isEmpty()) << fault.toStdString();
    else
        EXPECT_TRUE(fault.contains(QString::fromUtf8(c.why))) << fault.toStdString();
}

INSTANTIATE_TEST_SUITE_P(
    Cases, RadioButtonEntryTest,
    ::testing::Values(
        RadioEntryCase{"FreeName", {}, {"ja", "nein"}, 1, nullptr},
        RadioEntryCase{"HeldNameStays", {"a b"}, {"a b"}, 0, nullptr},
        RadioEntryCase{"AddedEntry", {}, {"hatRadioKnopf", "hatRadioKnopf"}, 1, nullptr},
        // Both entries of one name are refused, whichever is asked about.
        RadioEntryCase{"SameAsALaterEntry", {}, {"ja", "ja"}, 0, "\u201eja\u201c ist schon vergeben"},
        RadioEntryCase{"HeldOnceTypedTwice", {"ja"}, {"ja", "ja"}, 1, "\u201eja\u201c ist schon vergeben"},
        RadioEntryCase{"OtherComponent", {}, {"hatKnopf1"}, 0, "ist schon vergeben"},
        RadioEntryCase{"OwnGroup", {}, {"hatOptionsgruppe1"}, 0, "ist schon vergeben"},
        RadioEntryCase{"MenuHandler", {}, {"hatMenueXJa"}, 0, "die Methode \u201ehatMenueXJaGeklickt\u201c"},
        RadioEntryCase{"NoJavaName", {}, {"ja", "1a"}, 1, "muss mit einem Buchstaben"},
        RadioEntryCase{"Keyword", {}, {"int"}, 0, "reserviertes Wort"}),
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
