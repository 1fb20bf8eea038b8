#pragma once
// Pictures read from files, decoded once: a design that shows the same file
// in many components reads and decodes it once. A file is read again when
// its size or modification time changes.
#include <QFileInfo>
#include <QImage>

namespace platform {

class ImageFiles
{
public:
    // The picture in the file (a null picture when the file holds none).
    static QImage read(const QFileInfo& file);
    // Forgets every decoded picture.
    static void clear();

    // How many decoded pictures are kept at most; the one used longest ago
    // goes first.
    static constexpr int Kept = 32;
};

} // namespace platform
