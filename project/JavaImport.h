#pragma once
// Reads a Java source of the form the generator writes back into the design:
// the window size, one component per construction line of a known Java
// class, radio-button groups rebuilt from their buttons, and the database
// connection settings. Selection lists, sliders, progress bars, handler
// registrations, the menu bar, the database table and the predefined
// database methods are not read.
#include "platform/Notices.h"

#include <QString>
#include <QStringList>

namespace project {

class DesignModel;

// The location tag under which a failure of AnalyseCode is reported.
extern const QString AnalyseCodeTag;
// The refusals (title "Fehler") of an empty text and of one in which no
// component can be imported.
extern const QString EmptyJavaMessage;
extern const QString NoComponentMessage;
// The first line of the notice on what an import left out.
extern const QString LeftOutHeading;
// At most this many lines of the notice name what was left out; the rest
// is counted in a last line "und N weitere".
constexpr int LeftOutLinesShown = platform::ListNoticeLinesShown;

// The notice on what an import left out: the heading, a line per left-out
// thing (name and kind) up to LeftOutLinesShown, and the count of the rest.
QString leftOutNotice(const QStringList& leftOut);

// Imports the text into a new design, which takes the place of the current
// one when the whole text has been read and at least one component was
// found; returns whether it did. The new design starts without menus and
// database settings. An empty text or one without a component is refused
// with a message box; a failure ends the import and is reported through
// the model. Either way the current design stays as it was. After an
// import that left something of the text out, one notice lists it: first
// the menus of a menu bar, the table of the start-up query and the
// predefined database methods, then the components and places (selection
// lists, sliders, progress bars, radio buttons without group, groups without
// buttons, the places of sounds and films). The same notice names the names
// the imported design must change before its Java compiles (two components
// of one name, a word of Java, a method twice).
bool AnalyseCode(DesignModel& model, const QString& javaText);

} // namespace project
