#pragma once
// Makes the designer a program of the user's desktop, without root: a
// desktop entry that starts it and opens ".kvi" files, the program's icon
// in the user's icon theme folder and the file type of project files. All
// goes below the user's data folder (~/.local/share).
#include <QString>

namespace app {

class DesktopEntry
{
public:
    // The file type of project files.
    static const QString MimeType;
    // Sizes of the icon pictures written.
    static constexpr int IconSizes[] = {32, 48, 64, 128, 256};

    // The desktop entry for the program at this absolute path.
    static QString entryText(const QString& program);
    // The shared-mime-info description of ".kvi" files.
    static QString mimeText();

    // Writes applications/korvi.desktop, icons/hicolor/<n>x<n>/apps/korvi.png
    // and mime/packages/korvi.xml below dataHome. An empty text when all was
    // written, else a German message naming the file that failed.
    static QString install(const QString& dataHome, const QString& program);
};

} // namespace app
