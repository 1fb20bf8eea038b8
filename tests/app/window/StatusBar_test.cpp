/*
 * Checks the status bar's three panels: numbers 1 to 3 are valid, panels 2 and 3 start 75 and 125
 * pixels wide, each panel keeps its own text, and 0, 4 and -1 throw a runtime error numbered 9
 * from both the setter and the getter.
 */
#include "app/window/StatusBar.h"

#include "platform/RuntimeError.h"

#include <gtest/gtest.h>

namespace {

TEST(StatusBar, ThreePanelsNumberedFromOne)
{
    app::StatusBar bar;
    EXPECT_EQ(bar.panelWidth(2), 75);
    EXPECT_EQ(bar.panelWidth(3), 125);
    bar.setPanelText(2, QStringLiteral("12, 34"));
    bar.setPanelText(3, QStringLiteral("100 x 20"));
    EXPECT_EQ(bar.panelText(1), QString());
    EXPECT_EQ(bar.panelText(2), QStringLiteral("12, 34"));
    EXPECT_EQ(bar.panelText(3), QStringLiteral("100 x 20"));
    bar.setPanelWidth(1, -10);   // a bar narrower than 200 pixels
    EXPECT_EQ(bar.panelWidth(1), -10);
    bar.resize(150, 20);
    EXPECT_NO_THROW(bar.grab());
}

TEST(StatusBar, OtherPanelNumbersFail)
{
    app::StatusBar bar;
    for (int panel : {0, 4, -1}) {
        try {
            bar.setPanelText(panel, QStringLiteral("x"));
            // Reached only when setPanelText did not throw; the panel number is printed so the
            // failing case is named.
            ADD_FAILURE() << panel;
        } catch (const platform::RuntimeError& e) {
            EXPECT_EQ(e.number(), 9);
        }
        EXPECT_THROW(bar.panelText(panel), platform::RuntimeError);
    }
}

} // namespace
