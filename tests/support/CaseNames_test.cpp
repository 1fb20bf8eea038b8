// Every case of a value-parameterised table has a readable name, so that a
// failure says which case failed instead of a number and the case's bytes.
#include <QStringList>
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <string>

TEST(CaseNames, EveryTableCaseHasAReadableName)
{
    const ::testing::UnitTest& unit = *::testing::UnitTest::GetInstance();
    QStringList numbered;
    for (int s = 0; s < unit.total_test_suite_count(); ++s) {
        const ::testing::TestSuite& suite = *unit.GetTestSuite(s);
        for (int t = 0; t < suite.total_test_count(); ++t) {
            const ::testing::TestInfo& test = *suite.GetTestInfo(t);
            if (!test.value_param())
                continue;
            const std::string name = test.name();
            const std::string caseName = name.substr(name.rfind('/') + 1);
            if (std::all_of(caseName.begin(), caseName.end(), [](unsigned char c) { return std::isdigit(c); }))
                numbered << QString::fromStdString(std::string(suite.name()) + "." + name);
        }
    }
    EXPECT_TRUE(numbered.isEmpty()) << numbered.join(QStringLiteral("\n")).toStdString();
}
