#include "platform/Bitmaps.h"

#include "platform/RuntimeError.h"

#include <map>

namespace platform {

namespace {
struct Entry
{
    QImage image;
    Bitmaps::Factory factory;
};

// A map, not a hash: get() hands out references that must stay valid while
// more bitmaps are added.
std::map<QString, Entry>& registry()
{
    static std::map<QString, Entry> r;
    return r;
}
} // namespace

void Bitmaps::add(const QString& name, const QImage& image) { registry()[name.toLower()] = Entry{image, {}}; }

void Bitmaps::addFactory(const QString& name, Factory factory)
{
    registry()[name.toLower()] = Entry{QImage(), std::move(factory)};
}

bool Bitmaps::contains(const QString& name) { return registry().count(name.toLower()) > 0; }

const QImage& Bitmaps::get(const QString& name)
{
    auto it = registry().find(name.toLower());
    if (it == registry().end())
        throw RuntimeError::resourceNotFound(name);
    if (it->second.image.isNull() && it->second.factory)
        it->second.image = it->second.factory();
    return it->second.image;
}

void BitmapGroup::ensure()
{
    if (m_done)
        return;
    m_done = true;
    m_register();
}

} // namespace platform
