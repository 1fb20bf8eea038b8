#pragma once
// Helpers for the component tests: comparing a region of a preview with a
// named bitmap, and catching the number of a failure.
#include "platform/Bitmaps.h"
#include "platform/RuntimeError.h"
#include "platform/Surface.h"

#include <QStringList>
#include <functional>

namespace componenttest {

// True when the picture lies on the surface pixel for pixel with its
// top-left corner at (x, y).
inline bool showsBitmap(const platform::Surface& s, const QString& name, int x, int y)
{
    const QImage& img = platform::Bitmaps::get(name);
    for (int py = 0; py < img.height(); ++py)
        for (int px = 0; px < img.width(); ++px)
            if (s.pixel(x + px, y + py) != QColor(img.pixel(px, py)))
                return false;
    return true;
}

// The failure number of the call, 0 when it does not fail.
inline int failureOf(const std::function<void()>& call)
{
    try {
        call();
    } catch (const platform::RuntimeError& e) {
        return e.number();
    }
    return 0;
}

// Splits Java text into its lines (without the CRLF).
inline QStringList javaLines(const QString& text)
{
    QStringList lines = text.split(QStringLiteral("\r\n"));
    if (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast();
    return lines;
}

// The Java text of one handler as the components must write it: the
// registration line and the five-line method stub.
inline QString registration(const QString& name, const QString& suffix)
{
    return QStringLiteral("        ") + name + QStringLiteral(".setzeBearbeiter") + suffix + QStringLiteral("(\"") +
           name + suffix + QStringLiteral("\");\r\n");
}

inline QString stub(const QString& name, const QString& suffix)
{
    return QStringLiteral("    public void ") + name + suffix +
           QStringLiteral("()\r\n    {\r\n        //   Hier wird der Methodeninhalt eingefügt\r\n    }\r\n\r\n");
}

// True when some pixel of the column range x1..x2 (inclusive) in the row
// range differs from the colour.
inline bool anyPixelOtherThan(const platform::Surface& s, int x1, int x2, int y1, int y2, const QColor& colour)
{
    for (int y = y1; y <= y2; ++y)
        for (int x = x1; x <= x2; ++x)
            if (s.pixel(x, y) != colour)
                return true;
    return false;
}

} // namespace componenttest

// Readable failure messages for Qt texts.
#include <ostream>
inline void PrintTo(const QString& text, std::ostream* os)
{
    QString shown = text;
    shown.replace(QChar(0), QStringLiteral("\\0")).replace(QChar(1), QStringLiteral("\\1"));
    shown.replace(QStringLiteral("\r\n"), QStringLiteral("\\r\\n"));
    *os << '"' << shown.toStdString() << '"';
}
