#pragma once
// Reads a project file (".kvi") back into the design: checks the digest,
// then takes over the window size and author, the component records, the
// menu lines and the database settings, showing its progress in the
// loading window.
#include "platform/Notices.h"
#include <QString>

namespace project {

class DesignModel;
class SavedRecords;

// The location tag under which a failure of ReadKVIFile is reported.
extern const QString ReadKVIFileTag;
// The messages shown (title "Fehler") for a file whose digest disagrees:
// an empty file, one that does not start as a project file, and a damaged
// or hand-edited project file.
extern const QString DamagedFileMessage;
extern const QString EmptyFileMessage;
extern const QString ForeignFileMessage;
// The first line of the notice on radio-button fields that a file held
// outside the range the group holds (written by older versions); each field
// was brought to the nearest number the group holds. At most
// HeldFieldsLinesShown lines name group, button and field.
extern const QString HeldFieldsHeading;
constexpr int HeldFieldsLinesShown = platform::ListNoticeLinesShown;

// Replaces the design by the one stored in the file, once the whole file
// has been read; returns whether it did. A radio-button field outside the
// range the group holds is brought into it, and one notice after the load
// names each such field. A file whose digest disagrees is
// refused with a message box. A failure on the way (a file that cannot be
// read, a record or line the reader cannot take) closes the loading window
// and is reported through the model. A refused or failed file leaves the
// design, its menus, database settings, window size and author as they were.
// A file whose names clash (two components of one name, a word of Java, a
// method twice) opens as it is, and one notice then names the names to
// change.
bool ReadKVIFile(DesignModel& model, const QString& path);
// The same; when the file replaced the design, `records` holds each
// component's record line as read, for the saved state.
bool ReadKVIFile(DesignModel& model, const QString& path, SavedRecords& records);

// A stored handler flag: "wahr", "true" and "-1" in any letter case are
// true, every other text false.
bool ConvertToBoolean(const QString& text);

} // namespace project
