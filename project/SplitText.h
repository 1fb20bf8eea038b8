#pragma once
// Splitting the texts of project files and Java sources into pieces. The
// empty text has no pieces at all, so that reading its first piece fails
// like reading past the last one.
#include <QString>
#include <QStringList>

namespace project {

// The pieces of the text between the separators, empty pieces kept;
// "" gives none.
QStringList splitPieces(const QString& text, const QString& separator);

} // namespace project
