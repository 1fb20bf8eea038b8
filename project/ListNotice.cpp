/*
 * Joins the heading with at most ListNoticeLinesShown of the lines and counts the rest.
 */
#include "project/ListNotice.h"

#include <algorithm>

namespace project {

QString listNotice(const QString& heading, const QStringList& lines)
{
    QString text = heading;
    const qsizetype shown = std::min<qsizetype>(lines.size(), ListNoticeLinesShown);
    for (qsizetype i = 0; i < shown; ++i)
        text += QStringLiteral("\r\n") + lines[i];
    if (lines.size() > shown)
        text += QStringLiteral("\r\nund %1 weitere").arg(lines.size() - shown);
    return text;
}

} // namespace project
