#pragma once
// Makes the designer a program of the user's desktop, without root, and
// takes it out again: a desktop entry that starts it and opens ".kvi" files,
// the program's icon in the user's icon theme folder, the file type of
// project files (all below the user's data folder, ~/.local/share), and the
// line in the user's mimeapps.list (~/.config) that makes the entry the
// default for that type. After either change the desktop's file-type and
// entry databases are refreshed.
#include <QString>
#include <QStringList>
#include <functional>
#include <optional>

namespace app {

class DesktopEntry
{
public:
    // The file type of project files.
    static const QString MimeType;
    // The entry's file name, as mimeapps.list names it.
    static const QString EntryName;
    // Sizes of the icon pictures written.
    static constexpr int IconSizes[] = {32, 48, 64, 128, 256};

    // The user's data and configuration folders.
    struct Places
    {
        QString dataHome;
        QString configHome;
    };
    // From the environment (XDG_DATA_HOME, XDG_CONFIG_HOME, else below HOME).
    static Places userPlaces();

    // Runs a database tool of the desktop on a folder: none when it ran
    // (or is not installed), else the tool's own line on what went wrong
    // ("" when it said nothing).
    using Refresh = std::function<std::optional<QString>(const QString& tool, const QString& folder)>;
    // Runs the tool where it is installed, its output kept from the
    // terminal; skips it where it is not.
    static std::optional<QString> runTool(const QString& tool, const QString& folder);

    // The desktop entry for the program at this absolute path; it names the
    // folders the install made (relative to the data folder: those below it,
    // the data folder and its parents, the configuration folder and its
    // parents), which the removal takes out again where they are empty.
    static QString entryText(const QString& program, const QStringList& madeFolders = {});
    // The shared-mime-info description of ".kvi" files.
    static QString mimeText();
    // mimeapps.list's text with the entry as the default for project files
    // (a default the user set for them stays as it is instead), and with
    // every mention of the entry for that type taken out (a group left empty
    // by that goes too); the rest stays as it was.
    static QString withDefault(const QString& mimeapps);
    static QString withoutDefault(const QString& mimeapps);

    // Every file the install writes, below the places.
    static QStringList installedFiles(const Places& places);

    // Writes applications/korvi.desktop, icons/hicolor/<n>x<n>/apps/korvi.png
    // and mime/packages/korvi.xml below the data folder and the default in
    // mimeapps.list, in that order, then refreshes the databases. An empty
    // text when all was written, else a German message naming the file that
    // failed: the entry, which records the folders made, comes first, so
    // that a failure after it leaves an install the removal takes out (the
    // databases are refreshed for it and the message says it is partial);
    // when the entry fails, nothing is installed. A mimeapps.list that is
    // there but cannot be read is left as it is and named, and nothing is
    // installed.
    static QString install(const Places& places, const QString& program, const Refresh& refresh = runTool);
    // Removes what install wrote (the folders it made, as the entry names
    // them, where they are left empty) and the entry's line of
    // mimeapps.list (a file left empty goes, a link stays and its target is
    // written), then refreshes the databases; a database folder the install
    // made that holds nothing but the database goes instead. An empty text
    // when all is gone, else a German message naming the file that stayed
    // or, for a mimeapps.list that cannot be read and is left as it is,
    // that file, and each database that could not be refreshed.
    static QString uninstall(const Places& places, const Refresh& refresh = runTool);
};

} // namespace app
