/*
 * Checks that Qt's German translation, installed on the running application as the program does at
 * start, gives Qt's standard dialog buttons German captions. Each case names a button, the caption
 * it must show and the test's name.
 */
#include "platform/QtTranslation.h"

#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QMessageBox>
#include <QPushButton>
#include <QTranslator>
#include <gtest/gtest.h>

namespace {

// One case: the gtest name, the standard button to create and the expected UTF-8 caption.
struct ButtonCase
{
    const char* name;
    QDialogButtonBox::StandardButton button;
    const char* caption;
};

class QtTranslationTest : public ::testing::TestWithParam<ButtonCase>
{
protected:
    void SetUp() override { translator = platform::installQtGermanTranslation(qApp); }
    // A null translator means the translation was not found. Removal is skipped then, and the
    // delete does nothing.
    void TearDown() override
    {
        if (translator)
            QCoreApplication::removeTranslator(translator);
        delete translator;
    }
    QTranslator* translator = nullptr;
};

// Installed as the program does it at start, Qt's standard buttons read German.
TEST_P(QtTranslationTest, StandardButtonsReadGerman)
{
    // Stops this case at once, because without the translator the English captions would only give
    // a misleading mismatch.
    ASSERT_NE(translator, nullptr) << "Qt's German translation (qtbase_de) is missing";
    QDialogButtonBox box(GetParam().button);
    ASSERT_NE(box.button(GetParam().button), nullptr);
    // The caption is turned from UTF-8 so that "Öffnen" compares correctly.
    EXPECT_EQ(box.button(GetParam().button)->text(), QString::fromUtf8(GetParam().caption));
}

// The lambda uses each case's name as the test name, e.g. Cases/QtTranslationTest.Cancel/Cancel.
INSTANTIATE_TEST_SUITE_P(Cases, QtTranslationTest,
                         ::testing::Values(ButtonCase{"Cancel", QDialogButtonBox::Cancel, "Abbrechen"},
                                           ButtonCase{"Save", QDialogButtonBox::Save, "Speichern"},
                                           ButtonCase{"Open", QDialogButtonBox::Open, "Öffnen"}),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
