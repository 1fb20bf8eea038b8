/*
 * Gives a message box's standard Yes and No buttons German captions; the ampersand marks the
 * access key.
 */
#include "platform/QuestionKeys.h"

#include <QAbstractButton>
#include <QMessageBox>

namespace platform {

void setYesNoKeys(QMessageBox& box)
{
    if (QAbstractButton* yes = box.button(QMessageBox::Yes))
        yes->setText(QStringLiteral("&Ja"));
    if (QAbstractButton* no = box.button(QMessageBox::No))
        no->setText(QStringLiteral("&Nein"));
}

} // namespace platform
