#pragma once
// Qt's own texts in German: the buttons of message boxes, the file and
// colour dialogs. The program installs the translation once at start.
class QTranslator;
class QObject;

namespace platform {

// Loads "qtbase_de" from Qt's translations folder and installs it in the
// application; the translator belongs to owner. Null when the translation
// is not there (then Qt's texts stay English).
QTranslator* installQtGermanTranslation(QObject* owner);

} // namespace platform
