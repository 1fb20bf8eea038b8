/*
 * Checks the sound component's Java text and record: three lines, the same whatever position is
 * passed, with each backslash doubled in the Java string, while the record keeps the path as
 * written.
 */
#include "components/dMusik.h"

#include <QWidget>
#include <gtest/gtest.h>

using components::dMusik;

namespace {

TEST(dMusikText, ThreeLinesWithoutPositionAndTheBackslashesDoubled)
{
    QWidget canvas;
    auto* sound = new dMusik(&canvas);
    sound->setObjectName(QStringLiteral("hatTon1"));
    sound->setProperty(QStringLiteral("File"), QStringLiteral("C:\\Musik\\a.wav"));
    const QString expected = QStringLiteral("        hatTon1 = new Ton();\r\n"
                                            "        hatTon1.ladeTon(\"C:\\\\Musik\\\\a.wav\");\r\n"
                                            "        //hatTon1.spieleTon();  // <- zum sofortigen Abspielen "
                                            "dekommentieren\r\n");
    EXPECT_EQ(sound->CreateInitText(10, 20), expected);
    // Fractional and out-of-range position arguments give the same text, because no position is
    // written.
    EXPECT_EQ(sound->CreateInitText(-3.5f, 999), expected);
    // The path is the last field of the record and keeps its single backslashes.
    EXPECT_EQ(sound->CreateKVIString(10, 20).split(QChar(0)).last(), QStringLiteral("C:\\Musik\\a.wav\r\n"));
}

TEST(dMusikText, TakesAnyTextAsPath)
{
    // A sound with no parent takes any text as File, even a name with spaces that points at no
    // file.
    dMusik sound;
    sound.setProperty(QStringLiteral("File"), QStringLiteral("gibt es nicht.wav"));
    EXPECT_EQ(sound.File(), QStringLiteral("gibt es nicht.wav"));
}

} // namespace
