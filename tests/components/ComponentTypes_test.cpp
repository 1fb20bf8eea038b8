// The table of the fifteen component types: every class is created through
// it and lists its properties in its own declaration order (the order the
// property grid and the readers see).
#include "components/ComponentTypes.h"
#include "components/DesignComponent.h"

#include <QWidget>
#include <gtest/gtest.h>
#include <memory>
#include <ostream>

using namespace components;

namespace {

// One row of the type table: the code passed to componentType, the class name the created
// component must report, and its property names exactly as propertyNames must return them, order
// included.
struct DeclarationCase
{
    int typeCode;
    const char* className;
    QStringList names;
};

// Found by argument-dependent lookup, so gtest prints a failing case by its class name instead of
// as raw bytes.
void PrintTo(const DeclarationCase& c, std::ostream* os) { *os << c.className; }

class DeclarationOrder : public ::testing::TestWithParam<DeclarationCase>
{
};

} // namespace

TEST_P(DeclarationOrder, PropertyNamesFollowTheClassDeclaration)
{
    const DeclarationCase& c = GetParam();
    // A null entry or an empty create stops the case with an assertion before anything is
    // dereferenced.
    const ComponentType* type = componentType(c.typeCode);
    ASSERT_NE(type, nullptr);
    ASSERT_TRUE(type->create);
    QWidget canvas;
    // Declared after the canvas, the component is destroyed first and so leaves the canvas's
    // children before the canvas would delete it.
    std::unique_ptr<DesignComponent> component(type->create(&canvas));
    EXPECT_EQ(component->className(), QString::fromLatin1(c.className));
    // QStringList equality goes element by element, so a property in the wrong place fails just as
    // a missing one does; dEtikett, for example, lists Align before ObjectName while dText lists
    // it after.
    EXPECT_EQ(component->propertyNames(), c.names);
}

// The codes run from 1 to 15 without gaps. Each case is named after its class name, and these
// names must be unique within the suite for gtest to accept them.
INSTANTIATE_TEST_SUITE_P(
    AllTypes, DeclarationOrder,
    ::testing::Values(
        DeclarationCase{1, "dEtikett", {"Caption", "Align", "FontSize", "ObjectName"}},
        DeclarationCase{2, "dButton", {"Caption", "ObjectName", "EventGotFocus", "EventLostFocus", "EventClick"}},
        DeclarationCase{3,
                        "dText",
                        {"Caption", "ObjectName", "Align", "EventGotFocus", "EventLostFocus", "EventChanged",
                         "EventValidate"}},
        DeclarationCase{4,
                        "dZeichenbereich",
                        {"Caption", "ObjectName", "EventGotFocus", "EventLostFocus", "EventChanged",
                         "EventSelectionChanged"}},
        DeclarationCase{5,
                        "dZeilenbereich",
                        {"Caption", "ObjectName", "EventGotFocus", "EventLostFocus", "EventChanged",
                         "EventSelectionChanged"}},
        DeclarationCase{6,
                        "dPassword",
                        {"Caption", "PassChar", "ObjectName", "Align", "EventGotFocus", "EventLostFocus",
                         "EventChanged", "EventValidate"}},
        DeclarationCase{7,
                        "dSchalter",
                        {"Caption", "Checked", "ObjectName", "EventGotFocus", "EventLostFocus", "EventClick"}},
        DeclarationCase{8, "dOptionsgruppe", {"ObjectName", "OptionButtons"}},
        DeclarationCase{9,
                        "dAuswahl",
                        {"Entries", "ObjectName", "EventGotFocus", "EventLostFocus", "EventChanged"}},
        DeclarationCase{10,
                        "dRegler",
                        {"ObjectName", "Max", "Min", "value", "EventGotFocus", "EventLostFocus", "EventChanged"}},
        DeclarationCase{11, "dFortschritt", {"ObjectName", "Max", "Min", "value"}},
        DeclarationCase{12,
                        "dTabelle",
                        {"ObjectName", "Rows", "Columns", "EventGotFocus", "EventLostFocus", "EventChanged",
                         "EventSelectionChanged"}},
        DeclarationCase{13, "dBild", {"ObjectName", "File"}},
        DeclarationCase{14, "dMusik", {"ObjectName", "File"}},
        DeclarationCase{15, "dVideo", {"ObjectName", "File"}}),
    [](const auto& info) { return std::string(info.param.className); });
