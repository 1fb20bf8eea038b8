/*
 * Checks reportedText, which runs a text-building function. On success it returns that text. On an
 * exception it records one report under the given tag and returns the empty text.
 */
#include "project/ReportedText.h"

#include "DesignFixture.h"
#include "platform/RuntimeError.h"

#include <gtest/gtest.h>

#include <stdexcept>

using project::reportedText;

namespace {

class ReportedTextTest : public testsupport::DesignFixture
{
};

TEST_F(ReportedTextTest, SuccessGivesTheTextAndReportsNothing)
{
    EXPECT_EQ(reportedText(model, QStringLiteral("Tag"), [] { return QStringLiteral("fertig"); }),
              QStringLiteral("fertig"));
    EXPECT_TRUE(notices.reports.empty());
}

TEST_F(ReportedTextTest, FailureIsReportedUnderTheTagAndGivesTheEmptyText)
{
    QString seenDuringBuild;
    const QString text = reportedText(model, QStringLiteral("Main.File.Java.GenerateCode"), [&]() -> QString {
        // The tag is not put into model.ErrorFunction while the function runs. It appears only in
        // the report, and ErrorFunction is still empty afterwards.
        seenDuringBuild = model.ErrorFunction;
        throw platform::RuntimeError::typeMismatch();
    });
    EXPECT_EQ(text, QString());
    EXPECT_EQ(seenDuringBuild, QString());
    ASSERT_EQ(notices.reports.size(), 1u);
    EXPECT_EQ(notices.reports[0].number, 13);
    EXPECT_EQ(notices.reports[0].description, platform::RuntimeError::typeMismatch().description());
    EXPECT_EQ(notices.reports[0].errorFunction, QStringLiteral("Main.File.Java.GenerateCode"));
    EXPECT_EQ(model.ErrorFunction, QString());
}

TEST_F(ReportedTextTest, OtherExceptionsAreReportedAsInternalFailure)
{
    // An exception that is no RuntimeError is reported with number 51, and its what() text appears
    // in the description.
    EXPECT_EQ(reportedText(model, QStringLiteral("Tag"), []() -> QString { throw std::logic_error("kaputt"); }),
              QString());
    ASSERT_EQ(notices.reports.size(), 1u);
    EXPECT_EQ(notices.reports[0].number, 51);
    EXPECT_TRUE(notices.reports[0].description.contains(QStringLiteral("kaputt")));
}

} // namespace
