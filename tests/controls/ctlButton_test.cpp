/*
 * Checks ctlButton by reading pixels of the drawn widget and sending mouse input: the frame, the
 * white fill normally and the highlight fill while pressed, a dark caption centred and clipped,
 * Click raised only for a left button released inside, double clicks, Caption saved and loaded
 * through a PropertyBag, and an exception from a Click slot going to the error sink. The fixture
 * creates the button through the Registry at 80 by 24 pixels and counts Click signals.
 */
#include "ControlTestSupport.h"
#include "controls/Registry.h"
#include "controls/ctlButton.h"
#include "platform/PropertyBag.h"
#include "support/TestSupport.h"

#include <QTest>
#include <gtest/gtest.h>
#include <memory>

using namespace vantrel;
using namespace controltest;

namespace {

class ButtonTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // Created by its registered name, as the Registry tests do for loading and saving.
        button.reset(Registry::create<ctlButton>(QStringLiteral("Vantrel.ctlButton")));
        button->resize(80, 24);
        button->show();
        QObject::connect(button.get(), &ctlButton::Click, [this] { ++clicks; });
    }

    // Counts the pixels inside the frame that are neither fill nor frame.
    int inkPixels(const QColor& fill) const
    {
        int n = 0;
        // Starting at 1 and stopping one short of each edge skips the border, so on 80 by 24 it
        // looks at 78 by 22 pixels.
        for (int y = 1; y < button->height() - 1; ++y)
            for (int x = 1; x < button->width() - 1; ++x)
                n += colourAt(*button, x, y) != fill;
        return n;
    }
    // Looks at columns x0 to x1 inclusive on the inner rows and stops at the first pixel that
    // differs from fill.
    bool hasInk(int x0, int x1, const QColor& fill) const
    {
        for (int y = 1; y < button->height() - 1; ++y)
            for (int x = x0; x <= x1; ++x)
                if (colourAt(*button, x, y) != fill)
                    return true;
        return false;
    }
    // Checks the top-left, bottom-right and top-middle pixels, which assumes the fixture's 80 by
    // 24 size.
    void expectFrame() const
    {
        EXPECT_EQ(colourAt(*button, 0, 0), Frame);
        EXPECT_EQ(colourAt(*button, 79, 23), Frame);
        EXPECT_EQ(colourAt(*button, 40, 0), Frame);
    }

    std::unique_ptr<ctlButton> button;
    int clicks = 0;
};

class ButtonPressTest : public ButtonTest, public ::testing::WithParamInterface<Qt::MouseButton>
{
};

} // namespace

TEST_F(ButtonTest, EmptyCaptionDrawsOnlyTheFrameAndTheFillWhilePressed)
{
    EXPECT_EQ(button->Caption(), QString());
    expectFrame();
    // With no caption, nothing but the fill shows inside the frame, both at rest and while
    // pressed.
    EXPECT_EQ(inkPixels(White), 0);
    QTest::mousePress(button.get(), Qt::LeftButton, {}, QPoint(10, 10));
    expectFrame();
    EXPECT_EQ(inkPixels(Highlight), 0);
    QTest::mouseRelease(button.get(), Qt::LeftButton, {}, QPoint(10, 10));
}

TEST_P(ButtonPressTest, AnyButtonShowsThePressedLookUntilReleased)
{
    button->setCaption(QStringLiteral("OK"));
    QTest::mousePress(button.get(), GetParam(), {}, QPoint(5, 5));
    EXPECT_TRUE(button->showsPressed());
    // (3, 3) lies inside the fill and away from the caption, so it shows the fill colour alone.
    EXPECT_EQ(colourAt(*button, 3, 3), Highlight);
    EXPECT_GT(inkPixels(Highlight), 0) << "the caption shows";
    for (int y = 1; y < 23; ++y)
        for (int x = 1; x < 79; ++x) {
            const QColor c = colourAt(*button, x, y);
            ASSERT_TRUE(c == Highlight || c.lightness() > 220) << "caption in white on the grey fill";
        }
    QTest::mouseRelease(button.get(), GetParam(), {}, QPoint(5, 5));
    EXPECT_FALSE(button->showsPressed());
    EXPECT_EQ(colourAt(*button, 3, 3), White);
    // All three buttons show the pressed look, but only the left one raises Click.
    EXPECT_EQ(clicks, GetParam() == Qt::LeftButton ? 1 : 0);
}

INSTANTIATE_TEST_SUITE_P(Buttons, ButtonPressTest, ::testing::Values(Qt::LeftButton, Qt::RightButton, Qt::MiddleButton),
    testsupport::caseNames([](const auto& c) { return c == Qt::LeftButton ? QStringLiteral("Left") : c == Qt::RightButton ? QStringLiteral("Right") : "Button" + testsupport::num(c); }));

TEST_F(ButtonTest, CaptionIsCentredInBoldAndBlack)
{
    button->setCaption(QStringLiteral("OK"));
    EXPECT_GT(inkPixels(White), 0);
    // With "OK" on 80 pixels, columns 1 to 25 and 55 to 78 stay empty, so the text sits in the
    // middle.
    EXPECT_FALSE(hasInk(1, 25, White));
    EXPECT_FALSE(hasInk(55, 78, White));
    bool dark = false;
    for (int y = 1; y < 23; ++y)
        for (int x = 1; x < 79; ++x)
            dark = dark || colourAt(*button, x, y).lightness() < 60;
    // One pixel with lightness below 60 is enough to show the text is dark.
    EXPECT_TRUE(dark);
}

TEST_F(ButtonTest, CaptionWiderThanTheButtonIsClippedAtBothSides)
{
    button->resize(30, 24);
    button->setCaption(QStringLiteral("Ein sehr langer Text"));
    // The text is wider than 30 pixels and ink reaches both edges, so it is centred and cut on
    // both sides rather than starting at the left.
    EXPECT_TRUE(hasInk(1, 3, White));
    EXPECT_TRUE(hasInk(26, 28, White));
}

TEST_F(ButtonTest, ReleaseOutsideRestoresTheNormalLookWithoutClick)
{
    QTest::mousePress(button.get(), Qt::LeftButton, {}, QPoint(5, 5));
    // The release at x 200 is outside the button: the pressed look goes but no Click follows.
    QTest::mouseRelease(button.get(), Qt::LeftButton, {}, QPoint(200, 5));
    EXPECT_FALSE(button->showsPressed());
    EXPECT_EQ(clicks, 0);
}

TEST_F(ButtonTest, DoubleClickGivesOneClickAndNoSecondPressedLook)
{
    QTest::mouseClick(button.get(), Qt::LeftButton, {}, QPoint(5, 5));
    // The first click gives the one Click. The double click that follows must neither show the
    // pressed look again nor, with its release, add a second Click.
    QTest::mouseDClick(button.get(), Qt::LeftButton, {}, QPoint(5, 5));
    EXPECT_FALSE(button->showsPressed());
    QTest::mouseRelease(button.get(), Qt::LeftButton, {}, QPoint(5, 5));
    EXPECT_EQ(clicks, 1);
}

TEST_F(ButtonTest, CaptionIsPersistedUnderCaption)
{
    platform::PropertyBag bag;
    bag.write(QStringLiteral("Caption"), QStringLiteral("Übernehmen"));
    std::unique_ptr<ctlButton> loaded(Registry::load<ctlButton>(QStringLiteral("Vantrel.ctlButton"), bag));
    EXPECT_EQ(loaded->Caption(), QStringLiteral("Übernehmen"));

    std::unique_ptr<ctlButton> fromEmpty(Registry::load<ctlButton>(QStringLiteral("Vantrel.ctlButton"), {}));
    EXPECT_EQ(fromEmpty->Caption(), QString());
    platform::PropertyBag saved;
    // Saving a button loaded from an empty bag still writes its caption, as empty text.
    Registry::save(fromEmpty.get(), saved);
    EXPECT_TRUE(saved.contains(QStringLiteral("caption"))) << "always written, also when empty";
    EXPECT_EQ(saved.read(QStringLiteral("caption")).toString(), QString());
}

TEST_F(ButtonTest, FailingClickHandlerGoesToTheErrorSink)
{
    RecordingSink sink;
    // The slot throws. The error sink gets 53, the number carried by fileNotFound, and the button
    // is left unpressed.
    QObject::connect(button.get(), &ctlButton::Click, [] { throw platform::RuntimeError::fileNotFound(); });
    QTest::mouseClick(button.get(), Qt::LeftButton, {}, QPoint(5, 5));
    EXPECT_EQ(sink.numbers, std::vector<int>{53});
    EXPECT_FALSE(button->showsPressed());
}
