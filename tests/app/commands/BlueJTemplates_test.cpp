/*
 * Checks that each of the four BlueJ templates is found by its resource name and by its
 * lower-cased file name, and that an unknown name raises error 326.
 */
#include "app/commands/BlueJTemplates.h"

#include "platform/RuntimeError.h"

#include <gtest/gtest.h>

using namespace app;

TEST(BlueJTemplates, EveryTemplateIsFoundWithoutRegardToCase)
{
    for (const BlueJTemplate& t : blueJTemplates()) {
        EXPECT_FALSE(blueJTemplateBytes(t.resourceName).isEmpty()) << t.resourceName.toStdString();
        // The lower-cased file name must yield the same bytes as the resource name.
        EXPECT_EQ(blueJTemplateBytes(t.fileName.toLower()), blueJTemplateBytes(t.resourceName));
    }
    EXPECT_EQ(blueJTemplates().size(), 4u);
}

TEST(BlueJTemplates, UnknownTemplateFails)
{
    try {
        blueJTemplateBytes(QStringLiteral("BLUEJ.XYZ"));
        ADD_FAILURE() << "an unknown template must fail";
    } catch (const platform::RuntimeError& e) {
        EXPECT_EQ(e.number(), 326);
    }
}
