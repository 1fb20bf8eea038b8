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
    std::shared_ptr<RecordingCommonDialogBackend> backend = std::make_shared<RecordingCommonDialogBackend>();
    ScopedCommonDialogBackend scope{backend};
    CommonDialog dialog;
};

TEST_F(CommonDialogTest, OpenHandsTheSettingsOverAndTakesThePathBack)
{
    dialog.setFilter("kvi - Dateien (*.kvi)|*.kvi|Alle Dateien (*.*)|*.*");
    dialog.setFlags(CommonDialog::FileMustExist);
    dialog.setFilename("alt.kvi");
    backend->answers.push_back(CommonDialogAnswer::file("/home/lea/projekt.kvi", 2));
    dialog.ShowOpen("/home/lea/");

    ASSERT_EQ(backend->requests.size(), 1u);
    const auto& r = backend->requests[0];
    EXPECT_EQ(r.kind, CommonDialogRequest::Kind::Open);
    EXPECT_EQ(r.filter, dialog.Filter());
    EXPECT_EQ(r.flags, 4096);
    EXPECT_EQ(r.initialFolder, "/home/lea/");
    EXPECT_EQ(r.filename, "alt.kvi");
    EXPECT_EQ(dialog.Filename(), "/home/lea/projekt.kvi");
    EXPECT_EQ(dialog.FileTitle(), "projekt.kvi");
    EXPECT_EQ(dialog.FilterIndex(), 2);
}

TEST_F(CommonDialogTest, CancelEmptiesTheFilenameAndFailsOnlyWithCancelError)
{
    dialog.setFilename("x");
    dialog.ShowSave();
    EXPECT_EQ(dialog.Filename(), "");
    EXPECT_EQ(backend->requests.at(0).kind, CommonDialogRequest::Kind::Save);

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
    dialog.ShowColor();
    EXPECT_EQ(dialog.Color(), 0x123456u);
    backend->answers.push_back(CommonDialogAnswer::colourChosen(0xFF));
    dialog.ShowColor();
    EXPECT_EQ(dialog.Color(), 0xFFu);
}

TEST(CommonDialog, FiltersBecomeQtNameFilters)
{
    EXPECT_EQ(CommonDialog::qtNameFilters("Alle Dateien (*.*)|*.*|Bilder|*.png;*.jpg"),
              (QStringList{"Alle Dateien (*.*) (*)", "Bilder (*.png *.jpg)"}));
    EXPECT_EQ(CommonDialog::qtNameFilters("Programm|bluej;*.*"), QStringList{"Programm (bluej *)"});
    EXPECT_TRUE(CommonDialog::qtNameFilters("").isEmpty());
}

// "*.*" means every file: on Linux also the launcher "bluej", which has no
// extension.
TEST(CommonDialog, AllFilesFilterShowsFilesWithoutAnExtension)
{
    QFileDialog dialog;
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setNameFilters(CommonDialog::qtNameFilters("kvi - Dateien (*.kvi)|*.kvi|Alle Dateien (*.*)|*.*"));
    dialog.selectNameFilter(dialog.nameFilters().at(1));
    const auto* files = dialog.findChild<QFileSystemModel*>();
    ASSERT_NE(files, nullptr);
    const QStringList patterns = files->nameFilters();
    EXPECT_TRUE(QDir::match(patterns, QStringLiteral("bluej")));
    EXPECT_TRUE(QDir::match(patterns, QStringLiteral("projekt.kvi")));
}
