#pragma once
// The program's user settings under "Software\Korvi": strings and 32-bit
// numbers by name. The program keeps them in an INI file of the user's
// configuration folder; tests use the in-memory store, which also records
// every write in order. A value that cannot be written to the store's file
// fails with 75 and the file's name; the value still reads back until the
// program ends.
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QMap>
#include <cstdint>
#include <functional>
#include <memory>

class QSettings;

namespace app {

class SettingsStore
{
public:
    virtual ~SettingsStore() = default;
    // The stored text up to its first NUL, or the default when there is none.
    virtual QString GetRegistryString(const QString& name, const QString& defaultValue = QString()) const = 0;
    virtual void SaveRegistryString(const QString& name, const QString& value) = 0;
    // The stored whole 32-bit number, or the default when there is none or
    // the stored value is no such number.
    virtual int32_t GetRegistryLong(const QString& name, int32_t defaultValue = 0) const = 0;
    virtual void SaveRegistryLong(const QString& name, int32_t value) = 0;
};

// QSettings in INI format, organisation and application "Korvi".
class IniSettingsStore : public SettingsStore
{
public:
    IniSettingsStore();
    // A store on the given INI file (tests point it at a temporary folder).
    explicit IniSettingsStore(const QString& fileName);
    ~IniSettingsStore() override;

    QString GetRegistryString(const QString& name, const QString& defaultValue = QString()) const override;
    void SaveRegistryString(const QString& name, const QString& value) override;
    int32_t GetRegistryLong(const QString& name, int32_t defaultValue = 0) const override;
    void SaveRegistryLong(const QString& name, int32_t value) override;

private:
    // Sets the value and writes the file now, with every value of this run
    // not yet written; fails (75) when this write could not be written (an
    // earlier failed write or a format error of the file as it was read
    // does not count).
    void write(const QString& name, const QString& value);

    // Makes the QSettings on the store's file, as the store was made.
    std::function<std::unique_ptr<QSettings>()> m_open;
    std::unique_ptr<QSettings> m_settings;
    // The values set since the last write that succeeded, as written.
    QMap<QString, QString> m_unwritten;
};

// Typed values in memory. A value of the wrong type reads as the default.
class MemorySettingsStore : public SettingsStore
{
public:
    QString GetRegistryString(const QString& name, const QString& defaultValue = QString()) const override;
    void SaveRegistryString(const QString& name, const QString& value) override;
    int32_t GetRegistryLong(const QString& name, int32_t defaultValue = 0) const override;
    void SaveRegistryLong(const QString& name, int32_t value) override;

    QMap<QString, QVariant> values;  // QString or qint32
    QStringList writes;              // the names written, in order
};

} // namespace app
