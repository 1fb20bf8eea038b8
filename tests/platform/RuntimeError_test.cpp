/*
 * Tests platform::RuntimeError and the error sink. guarded runs a body and hands a thrown
 * RuntimeError to the sink installed with setErrorSink instead of letting it escape. Any other
 * exception must become error 51, whose description contains the exception's message.
 * ignoreFailure swallows a failure without reporting it. The factory table checks that each named
 * error carries its number and a non-empty description that what() repeats.
 */
#include "platform/RuntimeError.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

#include <vector>

using platform::RuntimeError;

namespace {

// Collects what reaches the error sink and restores the silent sink after.
class SinkTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The sink stores a copy of each error it is handed, so the tests can check number and
        // description after guarded returns.
        platform::setErrorSink([this](const RuntimeError& e) { received.push_back(e); });
    }
    // The sink captures this, so it must be cleared before the fixture is destroyed. Otherwise a
    // later error would write into a dead vector.
    void TearDown() override { platform::setErrorSink(nullptr); }

    std::vector<RuntimeError> received;
};

TEST_F(SinkTest, GuardedHandsRuntimeErrorToSinkWithoutRethrowing)
{
    EXPECT_NO_THROW(platform::guarded([] { throw RuntimeError::subscriptOutOfRange(); }));
    ASSERT_EQ(received.size(), 1u);
    EXPECT_EQ(received[0].number(), 9);
    // The reported description must be the factory's own, not a rewording.
    EXPECT_EQ(received[0].description(), RuntimeError::subscriptOutOfRange().description());
}

TEST_F(SinkTest, GuardedTurnsOtherExceptionsIntoInternalFailure)
{
    EXPECT_NO_THROW(platform::guarded([] { throw std::logic_error("kaputt"); }));
    ASSERT_EQ(received.size(), 1u);
    EXPECT_EQ(received[0].number(), 51);
    // A non-RuntimeError exception must arrive as number 51, with the text of what() kept in its
    // description.
    EXPECT_TRUE(received[0].description().contains(QStringLiteral("kaputt")));
}

TEST_F(SinkTest, GuardedRunsBodyAndReportsNothingWhenItSucceeds)
{
    int runs = 0;
    platform::guarded([&] { ++runs; });
    EXPECT_EQ(runs, 1);
    EXPECT_TRUE(received.empty());
}

TEST_F(SinkTest, IgnoreFailureSwallowsWithoutReporting)
{
    EXPECT_NO_THROW(platform::ignoreFailure([] { throw RuntimeError::overflow(); }));
    // The sink is installed, so the empty vector shows that ignoreFailure did not report the error
    // at all.
    EXPECT_TRUE(received.empty());
}

TEST(RuntimeErrorTest, GuardedWithoutSinkDoesNotThrow)
{
    platform::setErrorSink(nullptr);
    // Even with no sink installed, the error must not leave guarded.
    EXPECT_NO_THROW(platform::guarded([] { throw RuntimeError::typeMismatch(); }));
}

struct FactoryCase
{
    // Pointer to a static factory, so the table can list each error kind next to its expected
    // number.
    RuntimeError (*make)();
    int number;
};

class FactoryNumberTest : public ::testing::TestWithParam<FactoryCase>
{
};

TEST_P(FactoryNumberTest, CarriesStandardNumberAndGermanDescription)
{
    RuntimeError e = GetParam().make();
    EXPECT_EQ(e.number(), GetParam().number);
    EXPECT_FALSE(e.description().isEmpty());
    // QString::fromStdString reads UTF-8, so what() must hold the description encoded as UTF-8.
    EXPECT_EQ(QString::fromStdString(e.what()), e.description());
}

INSTANTIATE_TEST_SUITE_P(Factories, FactoryNumberTest,
                         ::testing::Values(FactoryCase{&RuntimeError::invalidArgument, 5},
                                           FactoryCase{&RuntimeError::overflow, 6},
                                           FactoryCase{&RuntimeError::subscriptOutOfRange, 9},
                                           FactoryCase{&RuntimeError::divisionByZero, 11},
                                           FactoryCase{&RuntimeError::typeMismatch, 13},
                                           FactoryCase{&RuntimeError::fileNotFound, 53},
                                           FactoryCase{&RuntimeError::fileAccess, 75},
                                           FactoryCase{&RuntimeError::pathNotFound, 76},
                                           FactoryCase{&RuntimeError::objectNotSet, 91},
                                           FactoryCase{&RuntimeError::invalidPropertyValue, 380}),
    testsupport::caseNames([](const auto& c) { return "Error" + testsupport::num(c.number); }));

TEST(RuntimeErrorTest, ResourceNotFoundNamesTheResource)
{
    // Unlike the other factories, this one takes the missing resource's name, and the description
    // must include it.
    RuntimeError e = RuntimeError::resourceNotFound(QStringLiteral("Knopf_s"));
    EXPECT_EQ(e.number(), 326);
    EXPECT_TRUE(e.description().contains(QStringLiteral("Knopf_s")));
}

} // namespace
