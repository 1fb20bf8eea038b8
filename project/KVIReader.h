#pragma once
// Reads a project file (".kvi") back into the design: checks the digest,
// then takes over the window size and author, the component records, the
// menu lines and the database settings, showing its progress in the
// loading window.
#include <QString>

namespace project {

class DesignModel;

// The location tag under which a failure of ReadKVIFile is reported.
extern const QString ReadKVIFileTag;
// The message shown (title "Fehler") for a file whose digest disagrees.
extern const QString DamagedFileMessage;

// Replaces the design by the one stored in the file. The design is emptied
// first; a file whose digest disagrees is refused with a message box and
// leaves it empty. A failure on the way closes the loading window, is
// reported through the model, and keeps what was loaded before it.
void ReadKVIFile(DesignModel& model, const QString& path);

// A stored handler flag: "wahr", "true" and "-1" in any letter case are
// true, every other text false.
bool ConvertToBoolean(const QString& text);

} // namespace project
