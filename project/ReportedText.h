#pragma once
// The failure convention of the operations that build a whole text from the
// design (the Java source, the project file): a run-time failure anywhere
// abandons the text, is reported under the operation's location tag, and the
// caller gets the empty text. Nothing partial ever reaches the caller.
#include <QString>
#include <functional>

namespace project {

class DesignModel;

QString reportedText(DesignModel& model, const QString& tag, const std::function<QString()>& build);

} // namespace project
