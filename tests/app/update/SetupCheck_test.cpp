#include "UpdateTestSupport.h"
#include "app/update/SetupCheck.h"

#include <QSignalSpy>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <functional>
#include <memory>
#include <new>
#include <stdexcept>

namespace {

using testsupport::waitFor;

// A private folder whose read fails as a read of a large setup does when
// the memory for its buffer cannot be had.
class FailingFolder : public app::PrivateFolder
{
public:
    FailingFolder(const QString& path, std::function<void()> fail) : PrivateFolder(path), m_fail(std::move(fail)) {}

    std::optional<QByteArray> readFile(const QString&, qint64, const QByteArray&,
                                       const std::atomic<bool>*) const override
    {
        m_fail();
        return QByteArray("unreachable");
    }

private:
    std::function<void()> m_fail;
};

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
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    app::SetupCheck check;
    QSignalSpy finished(&check, &app::SetupCheck::finished);
    app::SetupCheck::Input input;
    input.folder = std::make_shared<FailingFolder>(dir.filePath("update"), GetParam().fail);
    input.fileName = QStringLiteral("setup_program.bin");
    input.head = "head\n";
    input.maxBytes = 256LL * 1024 * 1024;
    check.start(std::move(input));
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
