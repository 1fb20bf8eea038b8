#pragma once
// The keys of the program's questions: their Yes and No buttons read "&Ja"
// and "&Nein", so that Alt+J and Alt+N answer them as a click does. Every
// message box that asks yes or no gets its captions here.
class QMessageBox;

namespace platform {

// Captions the box's standard Yes and No buttons, where it has them.
void setYesNoKeys(QMessageBox& box);

} // namespace platform
