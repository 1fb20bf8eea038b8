#pragma once
// The four files that every BlueJ project folder gets besides the Java
// source. They are resources of the program, stored as single-byte text with
// their own line ends, and written out unchanged; they do not depend on the
// design.
#include <QByteArray>
#include <QString>
#include <vector>

namespace app {

struct BlueJTemplate
{
    QString resourceName; // "BLUEJ.PKG"; found without regard to case
    QString fileName;     // "bluej.pkg", the name in the exported folder
};

// In the order they are written.
const std::vector<BlueJTemplate>& blueJTemplates();

// The bytes of the template of that name, matched without regard to case;
// fails with 326 when there is none.
QByteArray blueJTemplateBytes(const QString& resourceName);

} // namespace app
