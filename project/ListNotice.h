#pragma once
// A notice that lists things, one line each, under a heading: the import's
// list of what it left out, the names a design must change. A long list is
// cut short, so that the message box still fits on the screen.
#include <QString>
#include <QStringList>

namespace project {

// At most this many lines of a list notice name a thing; the rest is
// counted in a last line "und N weitere".
constexpr int ListNoticeLinesShown = 20;

// The heading, a line per thing up to ListNoticeLinesShown, and the count
// of the rest; lines end with CRLF, none after the last.
QString listNotice(const QString& heading, const QStringList& lines);

} // namespace project
