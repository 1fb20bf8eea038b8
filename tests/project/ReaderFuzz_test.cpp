// Damaged project files and Java texts of every kind: each read must come
// back without a crash, a hang or an escaping exception. What goes wrong is
// reported through the notices, and the loading window is closed again.
#include "project/JavaImport.h"
#include "project/KVIReader.h"

#include "DesignFixture.h"
#include "platform/Cp1252.h"
#include "project/HashFunction.h"
#include "project/JavaGenerator.h"
#include "project/KVIWriter.h"

#include <QCoreApplication>
#include <QEvent>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <random>

namespace {

const QString Crlf = QStringLiteral("\r\n");

// Random damage to a text, one kind at a time, from a seeded generator so
// that every run sees the same cases.
class Mutator
{
public:
    explicit Mutator(unsigned seed) : m_rng(seed) {}

    int below(int n) { return n <= 0 ? 0 : std::uniform_int_distribution<int>(0, n - 1)(m_rng); }
    bool chance(int percent) { return below(100) < percent; }

    // One to the given number of damages.
    QString mutate(QString text, int most)
    {
        const int rounds = 1 + below(most);
        for (int i = 0; i < rounds; ++i)
            text = mutateOnce(text);
        return text;
    }

private:
    QChar anyCharacter() { return platform::decodeCp1252(QByteArray(1, char(below(256)))).at(0); }

    QString mutateOnce(const QString& text)
    {
        QStringList lines = text.split(Crlf);
        const int line = below(int(lines.size()));
        switch (below(10)) {
        case 0: // cut short
            return text.left(below(int(text.size()) + 1));
        case 1: { // change characters
            QString t = text;
            for (int n = 1 + below(4); n > 0 && !t.isEmpty(); --n)
                t[below(int(t.size()))] = anyCharacter();
            return t;
        }
        case 2: // lose a line
            lines.removeAt(line);
            break;
        case 3: // a line twice, or many times
            for (int n = chance(10) ? 200 : 1; n > 0; --n)
                lines.insert(line, lines.value(line));
            break;
        case 4: // lose a field of a record or an argument of a call
            lines[line] = dropField(lines[line]);
            break;
        case 5: { // the characters 0 and 1 in the middle of things
            QString t = text;
            return t.insert(below(int(t.size()) + 1), QChar(below(2)));
        }
        case 6: // a number that no field expects
            lines[line] = replaceNumber(lines[line], hugeNumber());
            break;
        case 7: // a negative size or position
            lines[line] = replaceNumber(lines[line], QStringLiteral("-%1").arg(1 + below(40000)));
            break;
        case 8: // an empty line
            lines.insert(line, QString());
            break;
        default: // a line of another section
            lines.insert(line, lines.value(below(int(lines.size()))));
            break;
        }
        return lines.join(Crlf);
    }

    QString hugeNumber()
    {
        static const QStringList numbers{QStringLiteral("32767"),      QStringLiteral("32768"),
                                         QStringLiteral("-32769"),     QStringLiteral("65536"),
                                         QStringLiteral("2147483648"), QStringLiteral("99999999999999999999"),
                                         QStringLiteral("1E+308"),     QStringLiteral("1E309"),
                                         QStringLiteral("5000"),       QStringLiteral("20000"),
                                         QStringLiteral("0"),          QStringLiteral("&HFFFF")};
        return numbers[below(int(numbers.size()))];
    }

    QString dropField(const QString& line)
    {
        for (QChar separator : {QChar(0), QChar(',')}) {
            QStringList fields = line.split(separator);
            if (fields.size() > 1) {
                fields.removeAt(below(int(fields.size())));
                return fields.join(separator);
            }
        }
        return line;
    }

    // Replaces one run of digits (with its sign) by the given text.
    QString replaceNumber(const QString& line, const QString& number)
    {
        std::vector<std::pair<int, int>> runs;
        for (int i = 0; i < line.size();) {
            if (!line[i].isDigit()) {
                ++i;
                continue;
            }
            int start = i;
            if (start > 0 && line[start - 1] == QLatin1Char('-'))
                --start;
            while (i < line.size() && line[i].isDigit())
                ++i;
            runs.emplace_back(start, i - start);
        }
        if (runs.empty())
            return line;
        const auto [start, length] = runs[below(int(runs.size()))];
        return QString(line).replace(start, length, number);
    }

    std::mt19937 m_rng;
};

class ReaderFuzzTest : public testsupport::DesignFixture
{
protected:
    void SetUp() override
    {
        placeOneOfEachType();
        project::cMenu* file = addMenu(QStringLiteral("hatMenueDatei"), QStringLiteral("Datei"));
        addEntry(file, QStringLiteral("\u00d6ffnen"), project::cMenu::Item);
        project::cMenu* sub = addEntry(file, QStringLiteral("Export"), project::cMenu::Submenu);
        addEntry(sub, QStringLiteral("Text"), project::cMenu::Item);
        addEntry(file, QString(), project::cMenu::Separator);
        model.Sql.SqlServer = QStringLiteral("localhost");
        model.Sql.SqlUser = QStringLiteral("root");
        model.Sql.SqlDatabase = QStringLiteral("schule");
        kvi = project::GenerateKVICode(model);
        java = project::GenerateCode(model, true, true);
        ASSERT_FALSE(kvi.isEmpty());
        ASSERT_FALSE(java.isEmpty());
        ASSERT_TRUE(notices.reports.empty());
    }

    QString path() const { return dir.filePath(QStringLiteral("projekt.kvi")); }

    // Runs one read and checks that it came back in order: nothing thrown,
    // the loading window closed, no tag left behind, and the deleted
    // components really gone before the next case.
    template <typename Read>
    void survive(const char* what, int index, Read&& read)
    {
        notices.reports.clear();
        notices.boxes.clear();
        notices.loadingLog.clear();
        EXPECT_NO_THROW(read()) << what << " case " << index;
        EXPECT_FALSE(notices.loadingOpen) << what << " case " << index;
        EXPECT_EQ(model.ErrorFunction, QString()) << what << " case " << index;
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        if (!notices.reports.empty())
            ++reported;
        else if (notices.boxes.empty())
            ++loaded;
    }

    void readFile(const QByteArray& bytes)
    {
        platform::writeFileBytes(path(), bytes);
        project::ReadKVIFile(model, path());
    }

    QTemporaryDir dir;
    int loaded = 0;   // cases read through without a notice
    int reported = 0; // cases that ended in the error report
    QString kvi;
    QString java;
};

TEST_F(ReaderFuzzTest, DamagedProjectFilesAreRefusedOrReported)
{
    const QString digest = kvi.mid(kvi.lastIndexOf(Crlf) + 2);
    const QString body = kvi.left(kvi.size() - digest.size());
    Mutator mutator(20240611);
    for (int i = 0; i < 300; ++i) {
        const QString damaged = mutator.mutate(body, 3);
        // Most cases are sealed again, so that the reader goes past the
        // digest check and meets the damage itself.
        const QString file = damaged + (mutator.chance(85) ? project::ComputeSha1(damaged) : digest);
        survive("kvi", i, [&] { readFile(platform::encodeCp1252(file)); });
    }
    // The damage reaches past the digest check both ways.
    EXPECT_GT(loaded, 0);
    EXPECT_GT(reported, 0);
}

TEST_F(ReaderFuzzTest, DamagedJavaTextsAreImportedOrReported)
{
    Mutator mutator(1776);
    for (int i = 0; i < 400; ++i) {
        const QString damaged = mutator.mutate(java, 6);
        survive("java", i, [&] { project::AnalyseCode(model, damaged); });
    }
    EXPECT_GT(loaded, 0);
    EXPECT_GT(reported, 0);
}

TEST_F(ReaderFuzzTest, FilesThatAreNoProjectFiles)
{
    std::mt19937 rng(7);
    QByteArray noise(3 * 1024 * 1024, '\0');
    for (char& c : noise)
        c = char(rng() & 0xFF);

    survive("missing", 0, [&] { project::ReadKVIFile(model, dir.filePath(QStringLiteral("fehlt.kvi"))); });
    EXPECT_EQ(notices.reports.size(), 1u);
    survive("directory", 0, [&] { project::ReadKVIFile(model, dir.path()); });
    EXPECT_EQ(notices.reports.size(), 1u);
    survive("empty", 0, [&] { readFile(QByteArray()); });
    EXPECT_EQ(notices.boxes.size(), 1u);
    survive("noise", 0, [&] { readFile(noise); });
    EXPECT_EQ(notices.boxes.size(), 1u);
    const QString sealed = platform::decodeCp1252(noise) + Crlf;
    survive("sealed noise", 0, [&] { readFile(platform::encodeCp1252(sealed + project::ComputeSha1(sealed))); });
    EXPECT_EQ(notices.reports.size(), 1u);
    survive("noise as java", 0, [&] { project::AnalyseCode(model, platform::decodeCp1252(noise)); });
}

} // namespace
