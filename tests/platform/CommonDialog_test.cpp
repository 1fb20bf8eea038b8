/*
 * Drives platform::CommonDialog against a recording backend that ScopedCommonDialogBackend
 * installs for the test's lifetime. Each Show call is logged as a request holding the dialog's
 * settings, and the dialog's result comes from the next queued answer. With no answer queued, the
 * call acts as cancelled. Other tests check how the '|'-separated filter text becomes Qt name
 * filters, including inside a real non-native QFileDialog.
 */
#include "platform/CommonDialog.h"
#include "platform/RuntimeError.h"

#include <QDir>
#include <QFileDialog>
#include <QFileSystemModel>
#include <gtest/gtest.h>

using namespace platform;

class CommonDialogTest : public ::testing::Test
{
protected:
    // Members are built in order: the backend, then the scope installing it, then the dialog. The
    // dialog is also destroyed before the scope, so it only ever sees the recording backend.
    std::shared_ptr<RecordingCommonDialogBackend> backend = std::make_shared<RecordingCommonDialogBackend>();
    ScopedCommonDialogBackend scope{backend};
    CommonDialog dialog;
};

TEST_F(CommonDialogTest, OpenHandsTheSettingsOverAndTakesThePathBack)
{
    // The filter alternates description and pattern, separated by '|'.
    dialog.setFilter("kvi - Dateien (*.kvi)|*.kvi|Alle Dateien (*.*)|*.*");
    dialog.setFlags(CommonDialog::FileMustExist);
    dialog.setFilename("alt.kvi");
    // The queued answer holds the chosen path and filter index 2, which ShowOpen copies into
    // Filename and FilterIndex.
    backend->answers.push_back(CommonDialogAnswer::file("/home/lea/projekt.kvi", 2));
    dialog.ShowOpen("/home/lea/");

    ASSERT_EQ(backend->requests.size(), 1u);
    const auto& r = backend->requests[0];
    EXPECT_EQ(r.kind, CommonDialogRequest::Kind::Open);
    EXPECT_EQ(r.filter, dialog.Filter());
    // FileMustExist reaches the backend as its numeric value, 4096.
    EXPECT_EQ(r.flags, 4096);
    EXPECT_EQ(r.initialFolder, "/home/lea/");
    EXPECT_EQ(r.filename, "alt.kvi");
    EXPECT_EQ(dialog.Filename(), "/home/lea/projekt.kvi");
    // FileTitle is the name part of the chosen path, without its folder.
    EXPECT_EQ(dialog.FileTitle(), "projekt.kvi");
    EXPECT_EQ(dialog.FilterIndex(), 2);
}

TEST_F(CommonDialogTest, CancelEmptiesTheFilenameAndFailsOnlyWithCancelError)
{
    dialog.setFilename("x");
    // No answer is queued, so ShowSave is cancelled: Filename is emptied, and since cancelError is
    // off, nothing is thrown.
    dialog.ShowSave();
    EXPECT_EQ(dialog.Filename(), "");
    EXPECT_EQ(backend->requests.at(0).kind, CommonDialogRequest::Kind::Save);

    // With cancelError on, the same cancel throws a RuntimeError carrying CancelErrorNumber.
    dialog.setCancelError(true);
    try {
        dialog.ShowOpen();
        FAIL();
    } catch (const RuntimeError& e) {
        EXPECT_EQ(e.number(), CommonDialog::CancelErrorNumber);
    }
}

TEST_F(CommonDialogTest, ColourKeepsItsValueOnCancel)
{
    dialog.setColor(0x123456);
    // The cancelled choice leaves 0x123456 in place; only the queued answer below changes Color,
    // to 0xFF.
    dialog.ShowColor();
    EXPECT_EQ(dialog.Color(), 0x123456u);
    backend->answers.push_back(CommonDialogAnswer::colourChosen(0xFF));
    dialog.ShowColor();
    EXPECT_EQ(dialog.Color(), 0xFFu);
}

struct NameFilterCase
{
    const char* name;
    const char* filter;
    QStringList expected;
};

class CommonDialogNameFilterTest : public ::testing::TestWithParam<NameFilterCase>
{
};

// The patterns are shown once, also when the description names them.
TEST_P(CommonDialogNameFilterTest, FiltersBecomeQtNameFilters)
{
    EXPECT_EQ(CommonDialog::qtNameFilters(QString::fromUtf8(GetParam().filter)), GetParam().expected);
}

// "*.*" becomes "*" and ';' becomes a space. A description that already brackets its patterns is
// kept as it is, while "Texte (alt)" gets " (*.txt)" appended. An empty filter gives no name
// filters.
INSTANTIATE_TEST_SUITE_P(
    Cases, CommonDialogNameFilterTest,
    ::testing::Values(
        NameFilterCase{"ProjectFiles", "kvi - Dateien (*.kvi)|*.kvi|Alle Dateien (*.*)|*.*",
                       {"kvi - Dateien (*.kvi)", "Alle Dateien (*)"}},
        NameFilterCase{"SeveralPatterns", "Alle Dateien (*.*)|*.*|Bilder|*.png;*.jpg",
                       {"Alle Dateien (*)", "Bilder (*.png *.jpg)"}},
        NameFilterCase{"NamedPatternsInBrackets", "Bilder (*.png;*.jpg)|*.png;*.jpg", {"Bilder (*.png *.jpg)"}},
        NameFilterCase{"OtherTextInBrackets", "Texte (alt)|*.txt", {"Texte (alt) (*.txt)"}},
        NameFilterCase{"ExactName", "SuMAnwendung.java|SuMAnwendung.java", {"SuMAnwendung.java (SuMAnwendung.java)"}},
        NameFilterCase{"NoExtension", "Programm|bluej;*.*", {"Programm (bluej *)"}},
        NameFilterCase{"Empty", "", {}}),
    [](const auto& info) { return std::string(info.param.name); });

// "*.*" means every file: on Linux also the launcher "bluej", which has no
// extension.
TEST(CommonDialog, AllFilesFilterShowsFilesWithoutAnExtension)
{
    QFileDialog dialog;
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setNameFilters(CommonDialog::qtNameFilters("kvi - Dateien (*.kvi)|*.kvi|Alle Dateien (*.*)|*.*"));
    // Index 1 is "Alle Dateien (*)", so the plain "*" must also match names without a dot.
    dialog.selectNameFilter(dialog.nameFilters().at(1));
    // The non-native dialog keeps its QFileSystemModel as a child, whose nameFilters show the
    // patterns actually applied.
    const auto* files = dialog.findChild<QFileSystemModel*>();
    ASSERT_NE(files, nullptr);
    const QStringList patterns = files->nameFilters();
    EXPECT_TRUE(QDir::match(patterns, QStringLiteral("bluej")));
    EXPECT_TRUE(QDir::match(patterns, QStringLiteral("projekt.kvi")));
}
