#pragma once
// SHA-1 digest of a text, used to seal the project file.
#include <QString>

namespace project {

// SHA-1 over the Windows-1252 bytes of the text (one byte per character, "?"
// for characters the code page lacks), as 40 upper-case hexadecimal digits.
QString ComputeSha1(const QString& text);

} // namespace project
