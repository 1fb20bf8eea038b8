/*
 * Checks withFilterExtension, which takes a typed path, a save-dialog filter string and a filter
 * index, and returns the path to save under. Each case builds its typed and expected names inside
 * a fresh temporary directory and compares the two full paths. The cases cover the project, Java
 * and text filters from the command classes, plus three local filter strings. They also cover
 * names that already have an extension, names that end in a dot, and an existing folder.
 */
#include "app/commands/FileSteps.h"

#include "app/commands/ExportCommands.h"
#include "app/commands/FileCommands.h"

#include <QDir>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace app;

namespace {

// A typed name without an extension takes the chosen filter entry's, or the
// first entry's when the chosen one has none; any other name stays as typed.
struct ExtensionCase
{
    const char* name;
    const QString* filter;
    // Going by the cases, 1 picks the filter's first entry and 2 its second.
    int filterIndex;
    const char* typed;
    const char* saved;
};

class FileStepsExtensionTest : public ::testing::TestWithParam<ExtensionCase>
{
};

TEST_P(FileStepsExtensionTest, AddsTheFiltersExtensionToANameWithoutOne)
{
    QTemporaryDir dir;
    // The ExistingFolder case needs a real directory of that name: a name that is an existing
    // folder gets no extension.
    ASSERT_TRUE(QDir().mkdir(dir.filePath(QStringLiteral("ordner"))));
    const ExtensionCase& c = GetParam();
    // Both sides go through dir.filePath, so the comparison covers the whole path, and only the
    // last part of it can differ.
    EXPECT_EQ(withFilterExtension(dir.filePath(QString::fromUtf8(c.typed)), *c.filter, c.filterIndex),
              dir.filePath(QString::fromUtf8(c.saved)));
}

// With an empty filter there is no entry to take an extension from, so "Projekt" comes back
// unchanged.
const QString NoFilter;
const QString OnlyAllFiles = QStringLiteral("Alle Dateien (*.*)|*.*");
const QString TwoPatterns = QStringLiteral("Bilder (*.bmp;*.png)|*.bmp;*.png");

// The name generator returns each case's name field, so failures are reported under names like
// ProjectEndingInADot rather than an index.
INSTANTIATE_TEST_SUITE_P(
    Cases, FileStepsExtensionTest,
    ::testing::Values(
        ExtensionCase{"ProjectNoExtension", &FileCommands::ProjectFilter, 1, "noext", "noext.kvi"},
        ExtensionCase{"ProjectAllFilesChosen", &FileCommands::ProjectFilter, 2, "noext", "noext.kvi"},
        ExtensionCase{"ProjectOwnExtension", &FileCommands::ProjectFilter, 1, "mein.projekt", "mein.projekt"},
        ExtensionCase{"ProjectEndingInADot", &FileCommands::ProjectFilter, 1, "noext.", "noext."},
        ExtensionCase{"ProjectUmlautsAndBlanks", &FileCommands::ProjectFilter, 1, "Übung 3", "Übung 3.kvi"},
        ExtensionCase{"JavaNoExtension", &ExportCommands::JavaFilter, 1, "Test", "Test.java"},
        ExtensionCase{"JavaAllFilesChosen", &ExportCommands::JavaFilter, 2, "Test", "Test.java"},
        ExtensionCase{"JavaTextExtensionStays", &ExportCommands::JavaFilter, 1, "Test.txt", "Test.txt"},
        ExtensionCase{"TextNoExtension", &ExportCommands::TextFilter, 1, "Test", "Test.txt"},
        ExtensionCase{"TextAllFilesChosen", &ExportCommands::TextFilter, 2, "Test", "Test.txt"},
        ExtensionCase{"FirstOfTwoPatterns", &TwoPatterns, 1, "bild", "bild.bmp"},
        ExtensionCase{"FilterWithoutExtension", &OnlyAllFiles, 1, "roh", "roh"},
        ExtensionCase{"NoFilter", &NoFilter, 1, "Projekt", "Projekt"},
        ExtensionCase{"ExistingFolder", &FileCommands::ProjectFilter, 1, "ordner", "ordner"}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
