#pragma once
// The steps that the file commands and the exports share: a file operation
// whose failure goes to the error dialog without a location tag, the
// overwrite question, and saving a generated text under a chosen name.
#include <QString>
#include <functional>

namespace platform {
class CommonDialog;
class Notices;
}

namespace project {
class DesignModel;
}

namespace app {

// Runs one file operation. A failure is reported with an empty location tag
// (the dialog shows "|Keine Angaben|"); false then, and the command ends.
bool fileStep(project::DesignModel& model, const std::function<void()>& step);

// When something of that name exists, asks "Die Datei existiert bereits!
// Überschreiben?"; false when the user answers No.
bool confirmOverwrite(platform::Notices& notices, const QString& path);

// The notice that refuses a folder chosen as the file to save to.
QString folderAsTargetMessage(const QString& path);

// The name a save writes to: a typed file name without an extension (no "."
// in it) takes that of the chosen filter entry, or of the first entry when
// the chosen one names none ("*.*"), as a file dialog with a default suffix
// does. A name with an extension, an existing folder, and a filter without
// an extension leave the name as typed.
QString withFilterExtension(const QString& path, const QString& filter, int filterIndex);

// Shows the save dialog with this filter and these flags; then, for a chosen
// name (with the filter's extension added as above, which the dialog then
// keeps as its file name): a folder of that name is refused with a notice
// (title "Fehler"), before any question; the overwrite question, the text,
// the write. An empty text means the generator failed and has reported it:
// nothing is written. The write replaces the file in one step, so a failed
// write (a full disk, a quota) leaves an old file as it was and no partial
// file, and is reported with the file's name; an old file is never deleted
// first. True when the file was written.
bool saveGeneratedText(project::DesignModel& model, platform::CommonDialog& dialog, const QString& filter,
                       int flags, const std::function<QString()>& generate);
// The text, then the write to path, without a dialog or a question; true
// when the file was written.
bool writeGeneratedText(project::DesignModel& model, const QString& path, const std::function<QString()>& generate);

} // namespace app
