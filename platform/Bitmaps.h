#pragma once
// Named bitmap resources, looked up without regard to case. A bitmap is
// either registered as an image or made on first use by a factory (the
// pictures are drawn in code from their descriptions).
#include <QImage>
#include <QString>
#include <functional>

namespace platform {

class Bitmaps
{
public:
    using Factory = std::function<QImage()>;

    static void add(const QString& name, const QImage& image);
    static void addFactory(const QString& name, Factory factory);
    static bool contains(const QString& name);
    // Fails with RuntimeError 326 when no bitmap has that name.
    static const QImage& get(const QString& name);
};

// Registers a group of bitmaps once; use from a static object in the unit
// that draws them, or call ensure() before use.
class BitmapGroup
{
public:
    explicit BitmapGroup(std::function<void()> registerAll) : m_register(std::move(registerAll)) {}
    void ensure();

private:
    std::function<void()> m_register;
    bool m_done = false;
};

} // namespace platform
