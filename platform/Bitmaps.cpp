#include "platform/Bitmaps.h"

#include "platform/RuntimeError.h"

#include <QHash>

namespace platform {

namespace {
struct Entry
{
    QImage image;
    Bitmaps::Factory factory;
};

QHash<QString, Entry>& registry()
{
    static QHash<QString, Entry> r;
    return r;
}
} // namespace

void Bitmaps::add(const QString& name, const QImage& image) { registry()[name.toLower()] = Entry{image, {}}; }

void Bitmaps::addFactory(const QString& name, Factory factory)
{
    registry()[name.toLower()] = Entry{QImage(), std::move(factory)};
}

bool Bitmaps::contains(const QString& name) { return registry().contains(name.toLower()); }

const QImage& Bitmaps::get(const QString& name)
{
    auto it = registry().find(name.toLower());
    if (it == registry().end())
        throw RuntimeError::resourceNotFound(name);
    if (it->image.isNull() && it->factory)
        it->image = it->factory();
    return it->image;
}

void BitmapGroup::ensure()
{
    if (m_done)
        return;
    m_done = true;
    m_register();
}

} // namespace platform
