#include "app/state/SettingsStore.h"

#include "platform/FailureReason.h"
#include "platform/FolderPath.h"
#include "platform/RuntimeError.h"

#include <QFileInfo>
#include <QSettings>

#include <cerrno>

namespace app {

namespace {
QString upToNul(const QString& text)
{
    const int nul = text.indexOf(QChar(0));
    return nul < 0 ? text : text.left(nul);
}
} // namespace

IniSettingsStore::IniSettingsStore()
    : m_open([] {
          return std::make_unique<QSettings>(QSettings::IniFormat, QSettings::UserScope, QStringLiteral("Korvi"),
                                             QStringLiteral("Korvi"));
      }),
      m_settings(m_open())
{
}

IniSettingsStore::IniSettingsStore(const QString& fileName)
    : m_open([fileName] { return std::make_unique<QSettings>(fileName, QSettings::IniFormat); }),
      m_settings(m_open())
{
}

IniSettingsStore::~IniSettingsStore() = default;

QString IniSettingsStore::GetRegistryString(const QString& name, const QString& defaultValue) const
{
    const QVariant v = m_settings->value(name);
    if (!v.isValid())
        return defaultValue;
    return upToNul(v.toString());
}

void IniSettingsStore::SaveRegistryString(const QString& name, const QString& value) { write(name, value); }

int32_t IniSettingsStore::GetRegistryLong(const QString& name, int32_t defaultValue) const
{
    const QVariant v = m_settings->value(name);
    if (!v.isValid())
        return defaultValue;
    bool ok = false;
    const int32_t n = v.toString().trimmed().toInt(&ok);
    return ok ? n : defaultValue;
}

void IniSettingsStore::SaveRegistryLong(const QString& name, int32_t value)
{
    write(name, QString::number(value));
}

void IniSettingsStore::write(const QString& name, const QString& value)
{
    m_unwritten.insert(name, value);
    m_settings->setValue(name, value);
    m_settings->sync();
    if (m_settings->status() != QSettings::NoError) {
        // The status keeps the first error for the object's lifetime: a
        // write that failed before, or a format error of the file as it was
        // read. A fresh object, given every value not yet written, tells by
        // its own write whether this one succeeded; it takes the old one's
        // place, so that the values read back meanwhile.
        m_settings.reset();
        m_settings = m_open();
        for (auto it = m_unwritten.cbegin(); it != m_unwritten.cend(); ++it)
            m_settings->setValue(it.key(), it.value());
        errno = 0;
        m_settings->sync();
        if (m_settings->status() != QSettings::NoError) {
            // The settings make their folder first and keep quiet on why
            // that failed (errno is then that of a later step): the folder
            // is asked for itself.
            int error = errno;
            if (const int folderError = platform::makeFolderPath(QFileInfo(m_settings->fileName()).absolutePath()))
                error = folderError;
            throw platform::RuntimeError::fileAccess(
                m_settings->fileName(), platform::withReason(QStringLiteral("kann nicht geschrieben werden."),
                                                             platform::failureReason(error)));
        }
    }
    m_unwritten.clear();
}

QString MemorySettingsStore::GetRegistryString(const QString& name, const QString& defaultValue) const
{
    const auto it = values.constFind(name);
    if (it == values.constEnd() || it->typeId() != QMetaType::QString)
        return defaultValue;
    return upToNul(it->toString());
}

void MemorySettingsStore::SaveRegistryString(const QString& name, const QString& value)
{
    values[name] = value;
    writes << name;
}

int32_t MemorySettingsStore::GetRegistryLong(const QString& name, int32_t defaultValue) const
{
    const auto it = values.constFind(name);
    if (it == values.constEnd() || it->typeId() != QMetaType::Int)
        return defaultValue;
    return it->toInt();
}

void MemorySettingsStore::SaveRegistryLong(const QString& name, int32_t value)
{
    values[name] = QVariant::fromValue<qint32>(value);
    writes << name;
}

} // namespace app
