#pragma once
// Small helpers shared by the tests of every subsystem.
#include <QLocale>

namespace testsupport {

// Pins the program's default locale for the lifetime of the object.
class LocaleGuard
{
public:
    explicit LocaleGuard(const QLocale& locale) : m_saved(QLocale()) { QLocale::setDefault(locale); }
    ~LocaleGuard() { QLocale::setDefault(m_saved); }
    LocaleGuard(const LocaleGuard&) = delete;
    LocaleGuard& operator=(const LocaleGuard&) = delete;

private:
    QLocale m_saved;
};

} // namespace testsupport
