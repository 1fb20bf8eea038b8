/*
 * Checks the toolbox's tool table against the bitmaps it registers. Registration runs once for the
 * suite, then each tool index from 0 to ToolCount must find its bitmap under either letter case as
 * the same stored image, 16 by 16, with both magenta pixels and more than ten others. A second
 * test fixes the order of keys and bitmap names and holds every caption equal to its menu caption.
 */
#include "app/window/ToolboxIcons.h"

#include "platform/Bitmaps.h"

#include <gtest/gtest.h>

namespace {

class ToolboxIcon : public testing::TestWithParam<int>
{
protected:
    // Runs once before any parameter, since every case looks its bitmap up in the registry this
    // fills.
    static void SetUpTestSuite() { app::registerToolboxIcons(); }
};

TEST_P(ToolboxIcon, IsSixteenPixelsOnMagentaAndFoundInAnyCase)
{
    const app::ToolboxTool& tool = app::toolboxTools()[GetParam()];
    ASSERT_TRUE(platform::Bitmaps::contains(tool.bitmap.toUpper()));
    const QImage& icon = platform::Bitmaps::get(tool.bitmap);
    // Comparing addresses shows the upper-case name reaches the very same image rather than an
    // equal one.
    EXPECT_EQ(&icon, &platform::Bitmaps::get(tool.bitmap.toUpper()));
    EXPECT_EQ(icon.size(), QSize(16, 16));
    int magenta = 0, other = 0;
    for (int y = 0; y < 16; ++y)
        for (int x = 0; x < 16; ++x)
            (icon.pixelColor(x, y) == QColor(255, 0, 255) ? magenta : other)++;
    EXPECT_GT(magenta, 0) << "the background shows through the colour key";
    EXPECT_GT(other, 10) << "something is drawn";
}

INSTANTIATE_TEST_SUITE_P(Tools, ToolboxIcon, testing::Range(0, app::ToolCount),
                         [](const testing::TestParamInfo<int>& info) {
                             // Test names come from each tool's key, so index 0 is named "label".
                             return app::toolboxTools()[info.param].key.toStdString();
                         });

TEST(ToolboxTools, KeysCaptionsAndBitmapsInToolOrder)
{
    QStringList keys, captions, bitmaps, menu;
    for (const app::ToolboxTool& t : app::toolboxTools()) {
        keys << t.key;
        captions << t.caption;
        bitmaps << t.bitmap;
        menu << t.menuCaption;
    }
    EXPECT_EQ(keys, (QStringList{"label", "button", "textfield", "charfield", "rowfield", "password", "checkbox",
                                 "optiongroup", "combobox", "slider", "progressbar", "table", "picture", "sound",
                                 "movie"}));
    EXPECT_EQ(bitmaps, (QStringList{"label", "button", "text", "field", "rowfield", "password", "check", "option",
                                    "combo", "slider", "progress", "table", "picture", "sound", "movie"}));
    EXPECT_EQ(captions[12], QStringLiteral("Multimedia: Bild"));
    EXPECT_EQ(menu[12], QStringLiteral("Multimedia: Bild"));
    captions[12] = menu[12];
    EXPECT_EQ(captions, menu);
}

} // namespace
