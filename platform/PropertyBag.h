#pragma once
// The host's store of a control's persisted settings: named values read with
// a default and written back when the host window is saved. Names are
// matched without regard to case.
#include <QHash>
#include <QString>
#include <QStringList>
#include <QVariant>

namespace platform {

class PropertyBag
{
public:
    // The stored value, or defaultValue when the bag holds no such name.
    QVariant read(const QString& name, const QVariant& defaultValue = QVariant()) const
    {
        auto it = m_values.constFind(name.toLower());
        return it == m_values.constEnd() ? defaultValue : it.value();
    }
    void write(const QString& name, const QVariant& value) { m_values.insert(name.toLower(), value); }
    bool contains(const QString& name) const { return m_values.contains(name.toLower()); }
    // The stored names, lower-cased.
    QStringList names() const { return m_values.keys(); }

private:
    QHash<QString, QVariant> m_values;
};

} // namespace platform
