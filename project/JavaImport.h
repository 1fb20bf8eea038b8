#pragma once
// Reads a Java source of the form the generator writes back into the design:
// the window size, one component per construction line of a known Java
// class, radio-button groups rebuilt from their buttons, and the database
// connection settings. Selection lists, sliders, progress bars, handler
// registrations and the menu bar are not read.
#include <QString>

namespace project {

class DesignModel;

// The location tag under which a failure of AnalyseCode is reported.
extern const QString AnalyseCodeTag;

// Empties the project and imports the text. A failure ends the import,
// is reported through the model, and keeps what was imported before it.
void AnalyseCode(DesignModel& model, const QString& javaText);

} // namespace project
