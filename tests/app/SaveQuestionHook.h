#pragma once
// Answers the save question ("Die Änderungen am Projekt speichern?")
// through the modal runner by clicking one of its buttons, found by its
// caption, and notes each time it was asked. Other dialogs are closed with
// the given result.
#include "app/commands/SaveChangesQuestion.h"
#include "app/state/ModalRunner.h"

#include <QAbstractButton>
#include <QMessageBox>
#include <QStringList>

namespace apptest {

class SaveQuestionHook
{
public:
    // caption: "&Ja", "&Nein" or "Abbrechen".
    void install(app::ModalRunner& modal, const QString& caption, int otherResult = 0)
    {
        modal.setHook([this, caption, otherResult](QDialog& dialog) {
            auto* box = qobject_cast<QMessageBox*>(&dialog);
            if (!box || box->text() != app::SaveChangesQuestion::Text)
                return otherResult;
            ++asked;
            icon = box->icon();
            title = box->windowTitle();
            captions.clear();
            QAbstractButton* chosen = nullptr;
            for (QAbstractButton* b : box->buttons()) {
                captions << b->text();
                if (b->text() == caption)
                    chosen = b;
            }
            captions.sort();
            if (!chosen)
                return -1;
            box->show();
            chosen->click();
            return box->result();
        });
    }

    int asked = 0;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    QString title;
    QStringList captions; // sorted
};

} // namespace apptest
