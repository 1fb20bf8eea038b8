#include "platform/ImageFiles.h"

#include <QDateTime>
#include <QImageReader>
#include <list>

namespace platform {

namespace {

struct Entry
{
    QString path;
    qint64 size;
    QDateTime modified;
    QImage image;
};

// Most recently used first.
std::list<Entry>& entries()
{
    static std::list<Entry> list;
    return list;
}

// Decodes first by the format the name's suffix names: a reader that
// detects the format from the contents asks every image plugin, and so
// loads all of them, before it falls back to the built-in formats. Only
// when that fails (the suffix names another format, or none) are the
// contents asked.
QImage decode(const QString& path)
{
    QImageReader bySuffix(path, QFileInfo(path).suffix().toLower().toLatin1());
    bySuffix.setAutoDetectImageFormat(false);
    QImage image = bySuffix.read();
    if (image.isNull()) {
        QImageReader byContents(path);
        image = byContents.read();
    }
    return image;
}

} // namespace

QImage ImageFiles::read(const QFileInfo& file)
{
    const QString path = file.absoluteFilePath();
    const qint64 size = file.size();
    const QDateTime modified = file.lastModified();
    auto& list = entries();
    for (auto it = list.begin(); it != list.end(); ++it) {
        if (it->path != path)
            continue;
        if (it->size == size && it->modified == modified) {
            list.splice(list.begin(), list, it);
            return list.front().image;
        }
        list.erase(it);
        break;
    }
    const QImage image = decode(file.filePath());
    if (image.isNull())
        return image;
    list.push_front(Entry{path, size, modified, image});
    if (list.size() > size_t(Kept))
        list.pop_back();
    return image;
}

void ImageFiles::clear() { entries().clear(); }

} // namespace platform
