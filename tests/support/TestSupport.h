#pragma once
// Small helpers shared by the tests of every subsystem.
#include <QByteArray>
#include <QLocale>
#include <QtGlobal>
#include <clocale>
#include <string>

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

// Switches the C library's numeric locale (what printf and strtod follow)
// for the lifetime of the object. A locale the system lacks is looked for
// in the tests' own locale folder; switched() tells whether it took effect.
class CNumericLocaleGuard
{
public:
    explicit CNumericLocaleGuard(const char* name)
        : m_saved(std::setlocale(LC_NUMERIC, nullptr)), m_savedPath(qgetenv("LOCPATH")),
          m_hadPath(qEnvironmentVariableIsSet("LOCPATH"))
    {
        m_switched = std::setlocale(LC_NUMERIC, name) != nullptr;
#ifdef KORVI_TEST_LOCALE_DIR
        if (!m_switched) {
            qputenv("LOCPATH", KORVI_TEST_LOCALE_DIR);
            m_switched = std::setlocale(LC_NUMERIC, name) != nullptr;
        }
#endif
    }
    ~CNumericLocaleGuard()
    {
        if (m_hadPath)
            qputenv("LOCPATH", m_savedPath);
        else
            qunsetenv("LOCPATH");
        std::setlocale(LC_NUMERIC, m_saved.c_str());
    }
    CNumericLocaleGuard(const CNumericLocaleGuard&) = delete;
    CNumericLocaleGuard& operator=(const CNumericLocaleGuard&) = delete;

    bool switched() const { return m_switched; }

private:
    std::string m_saved;
    QByteArray m_savedPath;
    bool m_hadPath;
    bool m_switched = false;
};

} // namespace testsupport
