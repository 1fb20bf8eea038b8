/*
 * Binds the shared TextArea behaviour to the Zeilenbereich kind, type code 5.
 */
#include "components/dZeilenbereich.h"

namespace components {

dZeilenbereich::dZeilenbereich(QWidget* parent)
    : TextArea(TextAreaKind{5, QStringLiteral("dZeilenbereich"), QStringLiteral("Zeilenbereich")}, parent)
{
}

} // namespace components
