/*
 * Tests dEtikett, a text label, for the Java lines, declaration and record it generates and for
 * its preview. The construction line always carries the escaped caption. A setzeAusrichtung line
 * follows only for an alignment other than 0, and a setzeSchriftgroesse line only for a font size
 * other than 8, in that order. The preview tests find the inked columns to check left, centred and
 * right placement, and look for the grey text colour.
 */
#include "components/dEtikett.h"

#include <QWidget>
#include <gtest/gtest.h>

using namespace components;

namespace {

struct LabelCase
{
    const char* name;
    int align;
    int fontSize;
    const char* caption;
    const char* javaTail; // everything after the construction line
    // Null when the caption needs no escaping, so the expected literal is then the caption itself.
    const char* literal = nullptr; // the caption as its literal holds it, where that differs
};

class LabelJava : public ::testing::TestWithParam<LabelCase>
{
};

} // namespace

TEST_P(LabelJava, ExtraLinesOnlyForNonDefaults)
{
    const LabelCase& c = GetParam();
    QWidget canvas;
    dEtikett label(&canvas);
    label.Move(0, 0, 100, 20);
    label.setObjectName("hatEtikett1");
    label.setCaption(c.caption);
    label.setAlign(c.align);
    label.setFontSize(c.fontSize);
    // The position 10, 20 comes from the arguments to CreateInitText, not from the Move to 0, 0.
    QString expected = QStringLiteral("        hatEtikett1 = new Etikett(10, 20, 100, 20, \"") +
                       QString::fromUtf8(c.literal ? c.literal : c.caption) + QStringLiteral("\");\r\n") +
                       QString::fromUtf8(c.javaTail);
    EXPECT_EQ(label.CreateInitText(10, 20), expected);
}

INSTANTIATE_TEST_SUITE_P(
    Lines, LabelJava,
    ::testing::Values(
        LabelCase{"Defaults", 0, 8, "Name:", ""},
        LabelCase{"EmptyCaption", 0, 8, "", ""},
        LabelCase{"QuoteEscaped", 0, 8, "Sag \"Hallo\"", "", "Sag \\\"Hallo\\\""},
        LabelCase{"BackslashDoubled", 0, 8, "C:\\temp\\u0041", "", "C:\\\\temp\\\\u0041"},
        LabelCase{"CentreAsNumber", 1, 8, "x", "        hatEtikett1.setzeAusrichtung(1);\r\n"},
        LabelCase{"AnyAlignWritten", 5, 8, "x", "        hatEtikett1.setzeAusrichtung(5);\r\n"},
        LabelCase{"FontSize", 0, 12, "x", "        hatEtikett1.setzeSchriftgroesse(12);\r\n"},
        LabelCase{"Both", 2, 20, "x",
                  "        hatEtikett1.setzeAusrichtung(2);\r\n        hatEtikett1.setzeSchriftgroesse(20);\r\n"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(dEtikett, FontSizeIsClamped)
{
    QWidget canvas;
    dEtikett label(&canvas);
    // Sizes below 6 become 6 and sizes above 28 become 28; both ends themselves are kept.
    for (auto [given, stored] : {std::pair{40, 28}, {3, 6}, {6, 6}, {28, 28}, {-5, 6}}) {
        label.setFontSize(given);
        EXPECT_EQ(label.FontSize(), stored) << given;
    }
}

TEST(dEtikett, DeclarationEventsAndRecord)
{
    QWidget canvas;
    dEtikett label(&canvas);
    label.Move(0, 0, 100, 20);
    label.setObjectName("hatEtikett1");
    label.setCaption("Name:");
    label.setAlign(1);
    label.setFontSize(12);
    EXPECT_EQ(label.CreateHeaderText(), QStringLiteral("    Etikett hatEtikett1;\r\n"));
    // A label registers no handlers, so it has no event stubs.
    EXPECT_EQ(label.CreateEventText(), QString());
    const QChar z(0);
    // Record fields: 1, left, top, width, height, name, caption, alignment and font size.
    EXPECT_EQ(label.CreateKVIString(10, 20),
              QStringLiteral("1") + z + "10" + z + "20" + z + "100" + z + "20" + z + "hatEtikett1" + z + "Name:" + z +
                  "1" + z + "12\r\n");
}

namespace {

// Leftmost and rightmost columns holding text colour.
std::pair<int, int> inkColumns(const platform::Surface& s)
{
    // The inner loop stops at the first non-white pixel of a column; -1 for both means nothing was
    // drawn.
    int first = -1, last = -1;
    for (int x = 0; x < s.width(); ++x)
        for (int y = 0; y < s.height(); ++y)
            if (s.pixel(x, y) != QColor(Qt::white)) {
                if (first < 0)
                    first = x;
                last = x;
                break;
            }
    return {first, last};
}

} // namespace

TEST(dEtikett, PreviewFollowsAlignment)
{
    QWidget canvas;
    dEtikett label(&canvas);
    label.Move(0, 0, 200, 30);
    label.setCaption("III");
    auto [l0, r0] = inkColumns(label.surface());
    // Left-aligned text starts 2 to 4 pixels in from the left edge.
    EXPECT_GE(l0, 2);
    EXPECT_LE(l0, 4);
    label.setAlign(7); // anything but 0 and 1 is right-aligned
    auto [l2, r2] = inkColumns(label.surface());
    // Right-aligned text ends within 2 to 5 pixels of the right edge.
    EXPECT_GE(r2, 200 - 2 - 3);
    EXPECT_LE(r2, 200 - 2);
    label.setAlign(1);
    auto [l1, r1] = inkColumns(label.surface());
    EXPECT_NEAR((l1 + r1) / 2.0, 100, 3);
    EXPECT_EQ(label.surface().pixel(l1, 15).isValid(), true);
}

TEST(dEtikett, PreviewTextColour)
{
    QWidget canvas;
    dEtikett label(&canvas);
    label.Move(0, 0, 100, 30);
    label.setFontSize(20);
    label.setCaption("W");
    bool found = false;
    // The search stops at the first pixel in the text grey 119, 119, 119.
    for (int x = 0; x < 100 && !found; ++x)
        for (int y = 0; y < 30 && !found; ++y)
            found = label.surface().pixel(x, y) == QColor(119, 119, 119);
    EXPECT_TRUE(found);
}
