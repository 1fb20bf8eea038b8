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
    QImageReader reader(file.filePath());
    const QImage image = reader.read();
    if (image.isNull())
        return image;
    list.push_front(Entry{path, size, modified, image});
    if (list.size() > size_t(Kept))
        list.pop_back();
    return image;
}

void ImageFiles::clear() { entries().clear(); }

} // namespace platform
