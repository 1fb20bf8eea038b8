/*
 * Checks that SetupCheck, when the read callback it is given throws, still emits finished exactly
 * once with false and leaves no message to take.
 */
#include "UpdateTestSupport.h"
#include "app/update/SetupCheck.h"

#include <QSignalSpy>
#include <gtest/gtest.h>
#include <functional>
#include <memory>
#include <new>
#include <stdexcept>

namespace {

using testsupport::waitFor;

struct ReadFailureCase
{
    const char* name;
    std::function<void()> fail;
};

class SetupCheckReadFailureTest : public ::testing::TestWithParam<ReadFailureCase>
{
};

TEST_P(SetupCheckReadFailureTest, AReadThatFailsLeavesTheSetupUnverified)
{
    app::SetupCheck check;
    QSignalSpy finished(&check, &app::SetupCheck::finished);
    app::SetupCheck::Input input;
    // A read that fails as a read of a large setup does when the memory for
    // its buffer cannot be had.
    input.read = [fail = GetParam().fail](const QByteArray&, const std::atomic<bool>&) -> std::optional<QByteArray> {
        // The callback throws before it returns, so its return value is never used. A bad_alloc
        // and any other exception are both expected to end the check the same way.
        fail();
        return QByteArray("unreachable");
    };
    input.head = "head\n";
    check.start(std::move(input));
    // The check reports only through its finished signal, so the test polls until the spy has seen
    // it; the signal's first argument is the verdict.
    ASSERT_TRUE(waitFor([&] { return finished.count() > 0; }));
    EXPECT_EQ(finished.count(), 1);
    EXPECT_FALSE(finished.at(0).at(0).toBool());
    EXPECT_TRUE(check.takeMessage().isEmpty());
}

INSTANTIATE_TEST_SUITE_P(
    Cases, SetupCheckReadFailureTest,
    ::testing::Values(ReadFailureCase{"NoMemoryForTheBuffer", [] { throw std::bad_alloc(); }},
                      ReadFailureCase{"AnyOtherFailure", [] { throw std::runtime_error("read"); }}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
