/*
 * Provides the sound design component. Its Java text constructs a Ton, loads the stored file, and
 * adds the play call commented out; the position arguments are ignored.
 */
#include "components/dMusik.h"

namespace components {

dMusik::dMusik(QWidget* parent) : MediaComponent(parent, QStringLiteral("DUMMY_TON")) {}

QString dMusik::CreateInitText(float, float) const
{
    const QString& name = ObjectName();
    return QStringLiteral("        ") + name + QStringLiteral(" = new Ton();") + CRLF +
           JavaText::callLine(name, QStringLiteral("ladeTon"), JavaText::stringLiteral(File())) +
           QStringLiteral("        //") + name + QStringLiteral(".spieleTon();  // <- zum sofortigen Abspielen dekommentieren") + CRLF;
}

} // namespace components
