#pragma once
// Stands in for the modal loop of the program's dialogs: notes each dialog
// shown and its owner, and runs the given code on a dialog of the given
// type, shown without blocking.
#include "app/state/ModalRunner.h"

#include <QDialog>
#include <QList>
#include <QStringList>
#include <functional>

namespace apptest {

class DialogHook
{
public:
    template <typename Dialog>
    void install(app::ModalRunner& modal, std::function<void(Dialog&)> act)
    {
        modal.setHook([this, act](QDialog& dialog) {
            shown << QString::fromLatin1(dialog.metaObject()->className());
            owners << dialog.parentWidget();
            if (auto* typed = qobject_cast<Dialog*>(&dialog); typed && act) {
                dialog.show();
                act(*typed);
            }
            return dialog.result();
        });
    }

    QStringList shown;
    QList<QWidget*> owners;
};

} // namespace apptest
