/*
 * Splits on the separator and keeps empty pieces. Empty text gives no pieces rather than one empty
 * piece.
 */
#include "project/SplitText.h"

namespace project {

QStringList splitPieces(const QString& text, const QString& separator)
{
    if (text.isEmpty())
        return {};
    return text.split(separator, Qt::KeepEmptyParts);
}

} // namespace project
