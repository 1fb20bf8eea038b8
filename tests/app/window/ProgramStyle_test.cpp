#include "app/window/ProgramStyle.h"

#include <QImage>
#include <QPixmap>
#include <QStyleFactory>
#include <gtest/gtest.h>

namespace {

// The box around the pixels with ink.
QRect inked(const QImage& image)
{
    QRect box;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (qAlpha(image.pixel(x, y)) > 128)
                box |= QRect(x, y, 1, 1);
    return box;
}

// The overflow arrows come from the style itself: drawn, and the vertical
// one is the horizontal one turned a quarter.
TEST(ProgramStyle, DrawsTheOverflowArrows)
{
    app::ProgramStyle style(QStringLiteral("Fusion"));
    const QImage across = style.standardIcon(QStyle::SP_ToolBarHorizontalExtensionButton).pixmap(16).toImage();
    const QImage down = style.standardIcon(QStyle::SP_ToolBarVerticalExtensionButton).pixmap(16).toImage();
    ASSERT_EQ(across.size(), QSize(16, 16));
    const QRect a = inked(across), d = inked(down);
    ASSERT_FALSE(a.isEmpty());
    EXPECT_EQ(d.size(), a.size().transposed());
    EXPECT_EQ(across, app::drawOverflowArrow(16, false).convertToFormat(across.format()));
}

TEST(ProgramStyle, LeavesTheOtherIconsToTheStyleBelow)
{
    app::ProgramStyle style(QStringLiteral("Fusion"));
    std::unique_ptr<QStyle> fusion(QStyleFactory::create(QStringLiteral("Fusion")));
    const QImage own = style.standardIcon(QStyle::SP_DialogOkButton).pixmap(16).toImage();
    EXPECT_EQ(own, fusion->standardIcon(QStyle::SP_DialogOkButton).pixmap(16).toImage());
}

} // namespace
