/*
 * Shows a Yes/No/Cancel question box titled "Korvi" through the modal runner and maps the button
 * pressed to Save, Drop or Cancel.
 */
#include "app/commands/SaveChangesQuestion.h"

#include "app/state/ModalRunner.h"
#include "platform/QuestionKeys.h"

#include <QMessageBox>
#include <QPushButton>

namespace app {

const QString SaveChangesQuestion::Text = QStringLiteral("Die Änderungen am Projekt speichern?");

SaveChangesQuestion::Answer SaveChangesQuestion::ask(const ModalRunner& modal, QWidget* owner)
{
    QMessageBox box(QMessageBox::Question, QStringLiteral("Korvi"), Text,
                    QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel, owner);
    platform::setYesNoKeys(box);
    box.button(QMessageBox::Cancel)->setText(QStringLiteral("Abbrechen"));
    // Enter picks Yes, while Escape and the close box give Cancel. The default branch turns that,
    // and any other result, into Answer::Cancel.
    box.setDefaultButton(QMessageBox::Yes);
    box.setEscapeButton(QMessageBox::Cancel);
    switch (modal.run(box)) {
    case QMessageBox::Yes: return Answer::Save;
    case QMessageBox::No: return Answer::Drop;
    default: return Answer::Cancel;
    }
}

} // namespace app
