#pragma once
// The question asked before a changed design is dropped: "Die Änderungen am
// Projekt speichern?" with Ja, Nein and Abbrechen, shown through the modal
// runner. Escape or the close box count as Abbrechen.
#include <QString>

class QWidget;

namespace app {

class ModalRunner;

class SaveChangesQuestion
{
public:
    enum class Answer { Save, Drop, Cancel };

    static const QString Text;

    static Answer ask(const ModalRunner& modal, QWidget* owner);
};

} // namespace app
