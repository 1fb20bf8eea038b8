/*
 * Checks two behaviours of dVideo. Its init text is a single Film constructor line that holds only
 * the file path, with each backslash doubled. It keeps a fixed size whatever width and height the
 * host sets.
 */
#include "components/dVideo.h"

#include <QWidget>
#include <gtest/gtest.h>

using components::dVideo;

namespace {

TEST(dVideoText, OneLineWithThePathOnly)
{
    QWidget canvas;
    auto* film = new dVideo(&canvas);
    film->setObjectName(QStringLiteral("hatFilm1"));
    EXPECT_EQ(film->CreateInitText(10, 20), QStringLiteral("        hatFilm1 = new Film(\"\");\r\n"));
    film->setProperty(QStringLiteral("File"), QStringLiteral("D:\\Filme\\b.avi"));
    EXPECT_EQ(film->CreateInitText(10, 20),
              QStringLiteral("        hatFilm1 = new Film(\"D:\\\\Filme\\\\b.avi\");\r\n"));
}

// 960 twips is 64 pixels at 15 twips a pixel, so both host sizes are overridden by the same fixed
// square.
TEST(dVideoSize, AHostSizeOf1200By600TwipsGivesBack960By960)
{
    QWidget canvas;
    auto* film = new dVideo(&canvas);
    film->setWidth(1200);
    film->setHeight(600);
    EXPECT_DOUBLE_EQ(film->Width(), 960);
    EXPECT_DOUBLE_EQ(film->Height(), 960);
    EXPECT_EQ(film->size(), QSize(64, 64));
}

} // namespace
