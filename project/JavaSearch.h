#pragma once
// The text searches of the Java import: construction lines of a Java class
// and the arguments of method calls. Positions in the text are 16-bit: a
// match, a bracket or a call end beyond character 32,767 fails with 6 (the
// search then reports under its tag and gives ""). A call whose arguments
// have no ");" after them fails with 5; a call without arguments, "();",
// has the empty argument text. The argument texts come without line breaks:
// each CR and LF in them is given as a blank.
#include <QString>

namespace project {

class DesignModel;

extern const QString GetAllLinesTag;
extern const QString GetValueTag;
extern const QString GetValuesTag;

// One entry per construction line "name = new Class(arguments);" in text
// order: the name, then "," and the argument text when there are
// arguments, then the character 0. Letter case matters; only the first line
// may lack the blank before "=". Double quotes are removed.
QString GetAllLines(DesignModel& model, const QString& text, const QString& javaClass);

// The argument text of the first call "object.method(...)" ("method(...)"
// for an empty object), letter case ignored, double quotes removed; the
// default when there is none.
QString GetValue(DesignModel& model, const QString& text, const QString& object, const QString& method,
                 const QString& defaultValue);

// The argument texts of all such calls in text order, each ended by the
// character 0, double quotes removed.
QString GetValues(DesignModel& model, const QString& text, const QString& object, const QString& method);

} // namespace project
