/*
 * Binds the shared TextArea behaviour to the Zeichenbereich kind, type code 4.
 */
#include "components/dZeichenbereich.h"

namespace components {

dZeichenbereich::dZeichenbereich(QWidget* parent)
    : TextArea(TextAreaKind{4, QStringLiteral("dZeichenbereich"), QStringLiteral("Zeichenbereich")}, parent)
{
}

} // namespace components
