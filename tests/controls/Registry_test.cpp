/*
 * Checks Registry, which creates, loads and saves controls by class identifier. Identifiers match
 * in any case, and create attaches the new widget to the given parent. An unknown identifier
 * raises RuntimeError 429, and the typed create raises 13 when the identifier names another class.
 * Hosts can register their own factory with add, and saving a widget with no settings writes
 * nothing.
 */
#include "controls/Registry.h"
#include "controls/ctlButton.h"
#include "controls/ctlComboBox.h"
#include "controls/ctlScrollH.h"
#include "controls/ctlScrollV.h"
#include "controls/ctlTextBox.h"
#include "platform/PropertyBag.h"
#include "platform/RuntimeError.h"

#include <QWidget>
#include <gtest/gtest.h>
#include <memory>

using namespace vantrel;

namespace {

struct ClassCase
{
    const char* classId;
    std::function<bool(QWidget*)> isExpectedClass;
};

// Tests the widget's class with dynamic_cast, so a subclass of T also passes.
template <class T>
bool is(QWidget* w)
{
    return dynamic_cast<T*>(w) != nullptr;
}

class RegistryClassTest : public ::testing::TestWithParam<ClassCase>
{
};

// Returns the number of the RuntimeError thrown by body, or 0 if body returns. Other exceptions
// are not caught.
int failureNumber(const std::function<void()>& body)
{
    try {
        body();
    } catch (const platform::RuntimeError& e) {
        return e.number();
    }
    return 0;
}

} // namespace

TEST_P(RegistryClassTest, CreatesItsClassByIdentifierInAnyCase)
{
    const QString id = QString::fromLatin1(GetParam().classId);
    EXPECT_TRUE(Registry::contains(id));
    EXPECT_TRUE(Registry::classIds().contains(id));
    QWidget parent;
    QWidget* w = Registry::create(id, &parent);
    ASSERT_NE(w, nullptr);
    // The parented widget belongs to parent and is deleted with it. The two below are held in
    // unique_ptrs instead.
    EXPECT_EQ(w->parentWidget(), &parent);
    EXPECT_TRUE(GetParam().isExpectedClass(w));
    // The same identifier in lower case and, for load, in upper case must give the same class.
    std::unique_ptr<QWidget> lower(Registry::create(id.toLower()));
    EXPECT_TRUE(GetParam().isExpectedClass(lower.get()));
    std::unique_ptr<QWidget> loaded(Registry::load(id.toUpper(), platform::PropertyBag()));
    EXPECT_TRUE(GetParam().isExpectedClass(loaded.get()));
}

// substr(8) drops the eight characters of Vantrel. to name each case.
INSTANTIATE_TEST_SUITE_P(Classes, RegistryClassTest,
                         ::testing::Values(ClassCase{"Vantrel.ctlScrollV", is<ctlScrollV>},
                                           ClassCase{"Vantrel.ctlScrollH", is<ctlScrollH>},
                                           ClassCase{"Vantrel.ctlTextBox", is<ctlTextBox>},
                                           ClassCase{"Vantrel.ctlButton", is<ctlButton>},
                                           ClassCase{"Vantrel.ctlComboBox", is<ctlComboBox>}),
                         [](const auto& info) { return std::string(info.param.classId).substr(8); });

TEST(Registry, UnknownIdentifierFailsWith429)
{
    EXPECT_FALSE(Registry::contains(QStringLiteral("Vantrel.ctlNothing")));
    // The create call runs inside the lambda so its exception is caught by failureNumber.
    EXPECT_EQ(failureNumber([] { Registry::create(QStringLiteral("Vantrel.ctlNothing")); }), 429);
}

TEST(Registry, TypedCreationOfAnotherClassFailsWithTypeMismatch)
{
    EXPECT_EQ(failureNumber([] { Registry::create<ctlButton>(QStringLiteral("Vantrel.ctlTextBox")); }), 13);
}

TEST(Registry, HostsMayAddClasses)
{
    // The factory receives the parent that create is given.
    Registry::add(QStringLiteral("Test.Plain"), [](QWidget* parent) { return new QWidget(parent); });
    std::unique_ptr<QWidget> w(Registry::create(QStringLiteral("test.plain")));
    EXPECT_NE(w, nullptr);
    // A control without settings writes nothing.
    platform::PropertyBag bag;
    // A plain QWidget has no settings to save, so the bag stays empty.
    Registry::save(w.get(), bag);
    EXPECT_TRUE(bag.names().isEmpty());
}
