#pragma once
// Helpers for the tests of the text-like components: the fields of a
// record and the extent of dark pixels (printed text) on a preview.
#include <QColor>
#include <QImage>
#include <QRect>
#include <QString>
#include <QStringList>
#include <vector>

namespace previewtest {

// The fields of a record without its CRLF (empty list when it does not end
// with CRLF).
inline QStringList recordFields(const QString& record)
{
    if (!record.endsWith(QLatin1String("\r\n")))
        return {};
    return record.chopped(2).split(QChar(0));
}

inline bool isInk(const QColor& c) { return qGray(c.rgb()) < 160; }

// Bounding box of the dark pixels inside the area; null when there are none.
inline QRect inkExtent(const QImage& image, const QRect& area)
{
    QRect found;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            if (isInk(QColor(image.pixel(x, y))))
                found |= QRect(x, y, 1, 1);
    return found;
}

// Index of the first occurrence of each needle, in the order given; -1 for
// one that is missing.
inline std::vector<qsizetype> positions(const QString& text, const QStringList& needles)
{
    std::vector<qsizetype> at;
    for (const auto& n : needles)
        at.push_back(text.indexOf(n));
    return at;
}

inline bool ascending(const std::vector<qsizetype>& at)
{
    for (size_t i = 0; i < at.size(); ++i)
        if (at[i] < 0 || (i > 0 && at[i] <= at[i - 1]))
            return false;
    return true;
}

} // namespace previewtest
