/*
 * Writes the Java line that creates a Film from the component's file path, under the object name
 * DUMMY_FILM.
 */
#include "components/dVideo.h"

namespace components {

dVideo::dVideo(QWidget* parent) : MediaComponent(parent, QStringLiteral("DUMMY_FILM")) {}

QString dVideo::CreateInitText(float, float) const
{
    // The position is ignored: the line is eight spaces, the object name, " = new Film(", the path
    // as a Java string literal, ");" and CRLF.
    return QStringLiteral("        ") + ObjectName() + QStringLiteral(" = new Film(") + JavaText::stringLiteral(File()) +
           QStringLiteral(");") + CRLF;
}

} // namespace components
