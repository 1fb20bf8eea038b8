#pragma once
// The project file (".kvi") of the current design: the window section, one
// record per visible component, the menu lines, the database settings and
// the SHA-1 digest of everything before it.
#include <QString>

namespace project {

class DesignModel;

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

} // namespace project
