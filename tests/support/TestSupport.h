#pragma once
// Small helpers shared by the tests of every subsystem.
#include <QByteArray>
#include <QLocale>
#include <QtGlobal>
#include <clocale>
#include <map>
#include <memory>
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

// A readable name for a case of a value-parameterised table, from a text
// that describes it: letters and digits stay, umlauts are spelled out, a
// minus sign becomes "minus", everything else one "_".
inline std::string caseName(const QString& text)
{
    std::string name;
    for (const QChar ch : text) {
        const char16_t u = ch.unicode();
        if ((u >= 'a' && u <= 'z') || (u >= 'A' && u <= 'Z') || (u >= '0' && u <= '9'))
            name += static_cast<char>(u);
        else if (u == u'\u00e4' || u == u'\u00f6' || u == u'\u00fc' || u == u'\u00c4' || u == u'\u00d6' ||
                 u == u'\u00dc') {
            const QString plain = QString(ch).normalized(QString::NormalizationForm_D).left(1);
            name += plain.toStdString() + "e";
        } else if (u == u'\u00df')
            name += "ss";
        else if (u == '-')
            name += name.empty() || name.back() == '_' ? "minus" : "_minus";
        else if (!name.empty() && name.back() != '_')
            name += '_';
    }
    while (!name.empty() && name.back() == '_')
        name.pop_back();
    return name.empty() ? std::string("empty") : name;
}

// The name generator of a table: caseNames([](const auto& c) { return text; }).
// A name that comes again gets its count appended, so names stay unique.
// GoogleTest asks for every case's name once per test of the suite, each
// time through a new generator: the names given so far are kept per table
// (each table's describing lambda has a type of its own), and a case keeps
// the name it got first.
template <typename Describe>
auto caseNames(Describe describe)
{
    return [describe](const auto& info) {
        static std::map<std::size_t, std::string> byIndex;
        static std::map<std::string, int> count;
        auto known = byIndex.find(info.index);
        if (known != byIndex.end())
            return known->second;
        std::string name = caseName(describe(info.param));
        if (const int n = ++count[name]; n > 1)
            name += "_" + std::to_string(n);
        byIndex[info.index] = name;
        return name;
    };
}

// Number texts for case names.
inline QString num(double value) { return QString::number(value); }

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
