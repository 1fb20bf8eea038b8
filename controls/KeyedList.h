#pragma once
// The ordered, 1-based item list behind clsCategories and clsProperties.
//
// A lookup key that is numeric (a number, or a text that reads as a number)
// is a position: rounded to the nearest whole number, halves to the even
// neighbour, so 0.6 and 1.4 both mean 1, 2.5 means 2 and 3.5 means 4.
// Position 0 yields no item; a position outside 0..Count fails with 9, one
// outside the 16-bit range with 6. Any other key is compared exactly with
// the items' keys, and the first equal item wins.
//
// Items are shared: a removed item that a caller still holds stays usable.
#include "controls/VantrelExport.h"
#include "platform/RuntimeError.h"

#include <QString>
#include <QVariant>
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

namespace vantrel {

// The position a numeric key stands for, or nothing for a key that is
// compared as a text. Fails with 6 when the number leaves the 16-bit range.
VANTREL_EXPORT std::optional<int16_t> numericKeyPosition(const QVariant& key);

template <class T>
class KeyedList
{
public:
    using Ptr = std::shared_ptr<T>;
    static constexpr int MaxCount = 32767;

    int16_t count() const { return static_cast<int16_t>(m_items.size()); }
    const std::vector<Ptr>& items() const { return m_items; }

    // Appends an item; a full list fails with 6 and stays unchanged.
    void append(Ptr item)
    {
        if (m_items.size() >= static_cast<size_t>(MaxCount))
            throw platform::RuntimeError::overflow();
        m_items.push_back(std::move(item));
    }

    // Removes the first item with exactly this key; false when none has it.
    bool removeFirst(const QString& key)
    {
        for (auto it = m_items.begin(); it != m_items.end(); ++it) {
            if ((*it)->Key() == key) {
                m_items.erase(it);
                return true;
            }
        }
        return false;
    }

    Ptr find(const QVariant& key) const
    {
        if (std::optional<int16_t> position = numericKeyPosition(key)) {
            if (*position < 0 || *position > count())
                throw platform::RuntimeError::subscriptOutOfRange();
            if (*position == 0)
                return nullptr;
            return m_items[static_cast<size_t>(*position - 1)];
        }
        const QString text = key.toString();
        for (const Ptr& item : m_items) {
            if (item->Key() == text)
                return item;
        }
        return nullptr;
    }

    void clear() { m_items.clear(); }

private:
    std::vector<Ptr> m_items;
};

} // namespace vantrel
