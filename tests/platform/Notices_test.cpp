/*
 * Tests three things. LoadingProgress turns a value and maximum into a percentage text and rejects
 * values outside the range. errorReportText fills a German report template with number,
 * description and function tag, in CRLF lines. RecordingNotices takes answers to message boxes
 * from a queue and records boxes, loading-window calls and error reports for checking.
 */
#include "platform/Notices.h"

#include "FailsWith.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

using platform::LoadingProgress;

namespace {

struct PercentCase
{
    int value;
    const char* text;
};

class LoadingPercentTest : public ::testing::TestWithParam<PercentCase>
{
};

// With maximum 8, 1 is 12.5 and becomes 12, 3 is 37.5 and becomes 38, and 5 is 62.5 and becomes
// 62, so halves go to the even neighbour.
TEST_P(LoadingPercentTest, RoundsHalvesToEvenOfMaximum8)
{
    LoadingProgress p;
    p.setMaximum(8);
    p.setValue(GetParam().value);
    EXPECT_EQ(p.value(), GetParam().value);
    EXPECT_EQ(p.percentText(), QString::fromUtf8(GetParam().text));
}

INSTANTIATE_TEST_SUITE_P(Values, LoadingPercentTest,
                         ::testing::Values(PercentCase{0, "0 %"}, PercentCase{1, "12 %"}, PercentCase{3, "38 %"},
                                           PercentCase{4, "50 %"}, PercentCase{5, "62 %"},
                                           PercentCase{8, "100 %"}),
    testsupport::caseNames([](const auto& c) { return "Value" + testsupport::num(c.value); }));

class LoadingRangeTest : public ::testing::TestWithParam<int>
{
};

TEST_P(LoadingRangeTest, ValueOutsideRangeFails380AndKeepsOldValue)
{
    LoadingProgress p;
    p.setMaximum(8);
    p.setValue(3);
    // Values below 0 or above the maximum fail with 380 and leave both the value and its text as
    // they were.
    EXPECT_TRUE(failsWith(380, [&] { p.setValue(GetParam()); }));
    EXPECT_EQ(p.value(), 3);
    EXPECT_EQ(p.percentText(), QStringLiteral("38 %"));
}

INSTANTIATE_TEST_SUITE_P(Values, LoadingRangeTest, ::testing::Values(-1, 9, 1000),
    testsupport::caseNames([](const auto& c) { return "Value" + testsupport::num(c); }));

TEST(LoadingProgressTest, StartsAtZeroOfHundred)
{
    LoadingProgress p;
    // A fresh progress has maximum 100 and value 0.
    EXPECT_EQ(p.maximum(), 100);
    EXPECT_EQ(p.percentText(), QStringLiteral("0 %"));
}

TEST(LoadingProgressTest, MaximumZeroOrNegative)
{
    LoadingProgress p;
    // A negative maximum fails with 380. A maximum of 0 is accepted, but setting even the value 0
    // then fails with 11.
    EXPECT_TRUE(failsWith(380, [&] { p.setMaximum(-1); }));
    p.setMaximum(0);
    EXPECT_TRUE(failsWith(11, [&] { p.setValue(0); }));
}

// ---------------------------------------------------------------- error report

TEST(ErrorReportText, FillsTemplateLineByLineWithCrLf)
{
    // The expected template is compared byte for byte, including the empty third line and the
    // wording of the fourth.
    EXPECT_EQ(platform::errorReportText(9, QStringLiteral("D"), QStringLiteral("Main.File.KVI.ReadKVIFile")),
              QStringLiteral("Fehlernummer: 9\r\n"
                             "Fehlerbeschreibung: D\r\n"
                             "\r\n"
                             "Aufgetreten ist innerhalb folgender Funktion aufgetreten:\r\n"
                             "Main.File.KVI.ReadKVIFile\r\n"));
}

struct ReportCase
{
    int number;
    const char* description;
    const char* tag;
    const char* numberLine;
    const char* descriptionLine;
    const char* tagLine;
};

class ErrorReportTest : public ::testing::TestWithParam<ReportCase>
{
};

TEST_P(ErrorReportTest, ReplacesInOrder)
{
    const ReportCase& c = GetParam();
    const QString text =
        platform::errorReportText(c.number, QString::fromUtf8(c.description), QString::fromUtf8(c.tag));
    ASSERT_TRUE(text.endsWith(QStringLiteral("\r\n")));
    // Every line feed must belong to a CR/LF pair.
    EXPECT_EQ(text.count(QLatin1Char('\n')), text.count(QStringLiteral("\r\n"))) << "bare line feed";
    // Dropping the final CR/LF before splitting prevents an empty sixth element.
    const QStringList lines = text.chopped(2).split(QStringLiteral("\r\n"));
    ASSERT_EQ(lines.size(), 5) << text.toStdString();
    EXPECT_EQ(lines[0], QString::fromUtf8(c.numberLine));
    EXPECT_EQ(lines[1], QString::fromUtf8(c.descriptionLine));
    EXPECT_EQ(lines[2], QString());
    EXPECT_EQ(lines[3], QStringLiteral("Aufgetreten ist innerhalb folgender Funktion aufgetreten:"));
    EXPECT_EQ(lines[4], QString::fromUtf8(c.tagLine));
}

// An empty tag is written as "|Keine Angaben|". "#func" in the description is replaced by the tag,
// or by that same placeholder when the tag is empty.
INSTANTIATE_TEST_SUITE_P(
    Cases, ErrorReportTest,
    ::testing::Values(
        ReportCase{9, "D", "Main.File.KVI.ReadKVIFile", "Fehlernummer: 9", "Fehlerbeschreibung: D",
                   "Main.File.KVI.ReadKVIFile"},
        ReportCase{53, "Datei nicht gefunden", "", "Fehlernummer: 53", "Fehlerbeschreibung: Datei nicht gefunden",
                   "|Keine Angaben|"},
        ReportCase{5, "in #func", "Main.File.Java.GenerateCode", "Fehlernummer: 5",
                   "Fehlerbeschreibung: in Main.File.Java.GenerateCode", "Main.File.Java.GenerateCode"},
        ReportCase{6, "#func", "", "Fehlernummer: 6", "Fehlerbeschreibung: |Keine Angaben|", "|Keine Angaben|"},
        // "#nr" is replaced first, so a description carrying it stays as it is
        ReportCase{-7, "Wert #nr", "X", "Fehlernummer: -7", "Fehlerbeschreibung: Wert #nr", "X"}),
    testsupport::caseNames([](const auto& c) { return "Error" + testsupport::num(c.number); }));

// ---------------------------------------------------------------- recording notices

TEST(RecordingNoticesTest, AnswersFromQueueThenYes)
{
    using N = platform::Notices;
    // Queued answers are used first. Once the queue is empty, a Yes/No box answers Yes and an Ok
    // box answers Ok.
    platform::RecordingNotices n;
    n.answers = {N::Answer::No};
    EXPECT_EQ(n.messageBox("Frage?", N::Icon::Question, "", N::Buttons::YesNo), N::Answer::No);
    EXPECT_EQ(n.messageBox("Noch?", N::Icon::Question, "", N::Buttons::YesNo), N::Answer::Yes);
    EXPECT_EQ(n.messageBox("Info", N::Icon::Information, "Fehler", N::Buttons::Ok), N::Answer::Ok);
    // Every box is recorded with its title, including the one answered from the default.
    ASSERT_EQ(n.boxes.size(), 3u);
    EXPECT_EQ(n.boxes[2].title, QStringLiteral("Fehler"));
}

TEST(RecordingNoticesTest, RecordsLoadingWindowAndReports)
{
    platform::RecordingNotices n;
    n.loadingShow();
    n.loadingMaximum(8);
    n.loadingValue(3);
    n.loadingProcess(QStringLiteral("Lade Knöpfe"));
    // A value outside 0 to 8 fails with 380 and is not added to the log.
    EXPECT_TRUE(failsWith(380, [&] { n.loadingValue(9); }));
    n.loadingClose();
    EXPECT_EQ(n.loadingLog, QStringList({"show", "max 8", "value 3", "process Lade Knöpfe", "close"}));
    EXPECT_FALSE(n.loadingOpen);
    // The failed value 9 left the progress at 3 of 8.
    EXPECT_EQ(n.progress.percentText(), QStringLiteral("38 %"));

    n.errorReport(platform::RuntimeError::fileNotFound(), QString());
    ASSERT_EQ(n.reports.size(), 1u);
    EXPECT_EQ(n.reports[0].number, 53);
    // An empty function name is recorded as it is, not replaced by a placeholder.
    EXPECT_EQ(n.reports[0].errorFunction, QString());
}

} // namespace
