/*
 * mainWindowTitle builds the main window's title from the project path and a changed flag. A new,
 * unchanged design gets the program's name alone, a changed new design gets "Unbenannt", and a
 * saved project gets its file name without folders, with a star after either when there are
 * changes.
 */
#include "app/window/MainWindowTitle.h"

#include <gtest/gtest.h>

namespace {

struct TitleCase
{
    const char* name;
    const char* projectFile;
    bool changed;
    const char* title;
};

class MainWindowTitleTest : public ::testing::TestWithParam<TitleCase>
{
};

TEST_P(MainWindowTitleTest, ShowsTheFileNameAndMarksChanges)
{
    // Decoded as UTF-8, because the sample path holds a non-ASCII letter.
    EXPECT_EQ(app::mainWindowTitle(QString::fromUtf8(GetParam().projectFile), GetParam().changed),
              QString::fromUtf8(GetParam().title));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, MainWindowTitleTest,
    ::testing::Values(TitleCase{"NewDesign", "", false, "Korvi"},
                      TitleCase{"NewDesignChanged", "", true, "Korvi - Unbenannt*"},
                      TitleCase{"SavedProject", "/home/lea/Übungen/Rechner.kvi", false, "Korvi - Rechner.kvi"},
                      TitleCase{"ChangedProject", "/home/lea/Übungen/Rechner.kvi", true, "Korvi - Rechner.kvi*"}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
