#pragma once
// The project file (".kvi") of the current design: the window section, one
// record per visible component, the menu lines, the database settings and
// the SHA-1 digest of everything before it.
#include <QString>

namespace components {
class DesignComponent;
}

namespace project {

class DesignModel;
class SavedRecords;

// The location tag under which a failure of GenerateKVICode is reported.
extern const QString GenerateKVICodeTag;

// The five section markers, in file order.
extern const QString KviWindowMarker;
extern const QString KviComponentsMarker;
extern const QString KviMenuMarker;
extern const QString KviSqlMarker;
extern const QString KviHashMarker;

// The whole file text: CRLF after every line but the last, the digest. The
// caller writes it as Windows-1252 bytes. A failure is reported through the
// model and gives the empty text.
QString GenerateKVICode(DesignModel& model);
// The same; each component's record goes to `records` too, as it is built,
// for the saved state once the text is written. Without a text the records
// stay as they were.
QString GenerateKVICode(DesignModel& model, SavedRecords& records);

// A component's record as the file holds it: its line of the component
// section, at its place in whole pixels.
QString KviComponentRecord(const components::DesignComponent& component);
// The file's text without the component records and the digest: the window
// size, the author, the menu lines and the database settings between the
// section markers, as the file holds them.
QString KviSettingsText(const DesignModel& model);

} // namespace project
