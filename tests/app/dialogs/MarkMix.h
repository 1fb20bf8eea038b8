#pragma once
// Random texts made of the colouring's search words, end marks and line
// breaks (CR LF, lone CR, lone LF), for the tests that hold for any text.
#include <QRandomGenerator>
#include <QString>
#include <QStringList>

namespace testsupport {

// Between 1 and maxPieces - 1 pieces, each drawn from the marks.
inline QString mixOfMarks(QRandomGenerator& random, int maxPieces)
{
    static const QStringList pieces = {"\"", "//", "\r\n", "\r", "\n", "this", ".", "super", "(", "public",
                                       "private", " ", "int ", "class ", "x", "\"\"", "void"};
    QString text;
    const int count = random.bounded(1, maxPieces);
    for (int i = 0; i < count; ++i)
        text += pieces[random.bounded(static_cast<int>(pieces.size()))];
    return text;
}

} // namespace testsupport
