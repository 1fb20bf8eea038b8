// Every value the grid, the collection editor or opening a file takes is
// one the project file writes, reads back to the same record and writes
// again byte for byte; what the reader would refuse is refused when it is
// typed. The grid is driven through its binding, the collection editor is
// the real dialog opened from the grid's "..." button, the file is written
// by the writer and read by the reader.
#include "app/canvas/PropertyBinding.h"

#include "BindingFixture.h"
#include "app/canvas/PropertyRowTable.h"
#include "components/ComponentList.h"
#include "components/ComponentTypes.h"
#include "components/DesignComponent.h"
#include "controls/CollectionExchange.h"
#include "controls/CollectionFormat.h"
#include "controls/NumberCommit.h"
#include "controls/PropertyGridTestSupport.h"
#include "controls/PropertyRows.h"
#include "controls/ctlPropertyList.h"
#include "controls/frmCollection.h"
#include "platform/Cp1252.h"
#include "platform/Notices.h"
#include "platform/RuntimeError.h"
#include "project/DesignModel.h"
#include "project/HashFunction.h"
#include "project/KVIReader.h"
#include "project/KVIWriter.h"
#include "support/TestSupport.h"

#include <QApplication>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using components::DesignComponent;
using vantrel::PropertyType;

namespace {

const QChar Nul(0);

// The edge values of a row or field, by its grid type. Numbers: each bound
// of the reader (16 bits, the single-precision place of 32 bits, 32 bits,
// the widest widget) and one beyond, fractions with comma and point,
// negatives. Texts: the longest a text box holds, the field separator, line
// breaks, a character outside Windows-1252, the empty text.
QStringList edgeValues(PropertyType type)
{
    switch (type) {
    case vantrel::tNumber:
        return {"0", "-1", "1.5", "1,5", "-2,5", "9,5", "120,5", "32743", "32744", "32767", "32768", "-32752",
                "-32753", "-32768", "-32769", "65535", "16777216", "2147483520", "2147483647",
                "2147483648", "-2147483648", "-2147483649", "99999999999", "abc"};
    case vantrel::tString:
        return {"", "Hallo Welt", "a|b", "|", "Zeile 1\r\nZeile 2", "a\nb", "\u20acuro \u00e4\u00f6\u00fc\u00df",
                "A\u03a9B", QString(32767, QLatin1Char('x')), "hatName2", "int"};
    case vantrel::tBoolean:
        return {"true", "false"};
    case vantrel::tEnum:
        return {"0", "1", "2"};
    case vantrel::tFile:
        return {"", "C:\\Bilder\\gibt es nicht.bmp", "a|b.wav"};
    default:
        return {};
    }
}

// The value the grid hands over for a typed text, by the row's type.
QVariant delivered(PropertyType type, const QString& typed)
{
    if (type == vantrel::tNumber)
        return vantrel::NumberCommit::committedText(typed);
    if (type == vantrel::tBoolean)
        return typed == QLatin1String("true");
    return typed;
}

struct RowCase
{
    int typeCode;
    QString className;
    QString key;
};

std::ostream& operator<<(std::ostream& os, const RowCase& c)
{
    return os << c.className.toStdString() << " " << c.key.toStdString();
}

// Every row of every component type that the grid edits itself (false) or
// through the collection editor (true).
std::vector<RowCase> allRows(bool collections)
{
    std::vector<RowCase> cases;
    for (const components::ComponentType& type : components::componentTypes())
        for (const app::ShownRow& shown : app::PropertyRowTable::rowsOf(type.className))
            if ((shown.row->type == vantrel::tCollection) == collections)
                cases.push_back({type.typeCode, type.className, shown.row->key});
    return cases;
}

class RoundTrip : public bindingtest::BindingFixture
{
public:
    RoundTrip()
    {
        grid.resize(240, 800);
        grid.show();
        platform::setErrorSink([this](const platform::RuntimeError& e) { editorRefusals << e.description(); });
    }
    ~RoundTrip() { platform::setErrorSink({}); }

    // A new component of the type, selected.
    DesignComponent* place(int typeCode)
    {
        DesignComponent* c = BindingFixture::place(typeCode);
        select(c);
        return c;
    }

    QString fileText() { return project::GenerateKVICode(model); }

    // The file written now, read into a second design and written again:
    // both texts are the same, and the reader reports nothing.
    void expectTheFileReadsBackWhole(const std::string& what)
    {
        const QString written = fileText();
        ASSERT_FALSE(written.isEmpty()) << what;
        const QByteArray bytes = platform::encodeCp1252(written);
        const QString path = dir.filePath(QStringLiteral("runde.kvi"));
        platform::writeFileBytes(path, bytes);
        QWidget otherCanvas;
        platform::RecordingNotices otherNotices;
        project::DesignModel other(&otherCanvas, &otherNotices);
        EXPECT_TRUE(project::ReadKVIFile(other, path)) << what;
        for (const auto& r : otherNotices.reports)
            ADD_FAILURE() << what << ": the reader reports " << r.number << " " << r.description.toStdString();
        for (const auto& b : otherNotices.boxes)
            ADD_FAILURE() << what << ": the reader tells " << b.text.toStdString();
        EXPECT_TRUE(platform::encodeCp1252(project::GenerateKVICode(other)) == bytes) << what << ": written again, differs";
    }

    // Index of a row of the main grid by its key.
    int gridRow(const QString& key) const
    {
        const QStringList keys = grid.RowKeys();
        for (int r = 0; r < keys.size(); ++r)
            if (vantrel::PropertyRows::isPropertyRow(keys[r]) && vantrel::PropertyRows::itemKey(keys[r]) == key)
                return r;
        return -1;
    }

    // Opens the collection editor of the row from its "..." button, types
    // the value into field k (from 1) of the first entry and presses
    // "Übernehmen"; the grid hands the result to the binding.
    void editCollectionField(const QString& key, int k, PropertyType fieldType, const QString& typed)
    {
        grid.setCollectionEditorOpener([&](QWidget* owner, const vantrel::CollectionCheck& check) {
            vantrel::frmCollection dialog(owner, check);
            dialog.setDropQuestion([](QWidget*) { return true; });
            dialog.Load();
            dialog.show();
            dialog.selectRow(0);
            vantrel::ctlPropertyList& fields = *dialog.propList();
            gridtest::pressRow(fields, k + 1);
            if (fieldType == vantrel::tBoolean) {
                gridtest::chooseItem(*fields.cmbEnum(), typed == QLatin1String("true") ? 1 : 2);
            } else {
                ASSERT_TRUE(fields.txtText()->isVisible());
                gridtest::enterText(fields, typed);
            }
            // A refusal is told once the event is over.
            QCoreApplication::processEvents();
            QTest::mouseClick(dialog.cmdAccept(), Qt::LeftButton, {}, QPoint(5, 5));
            QCoreApplication::processEvents();
            if (dialog.isVisible())
                dialog.done(QDialog::Rejected);
        });
        gridtest::pressRow(grid, gridRow(key));
        QTest::mouseClick(grid.cmdBrowse(), Qt::LeftButton);
        QCoreApplication::processEvents();
    }

    QStringList editorRefusals;
    QTemporaryDir dir;
};

class GridRowRoundTrip : public ::testing::TestWithParam<RowCase>, public RoundTrip
{
};

// Each edge value typed into the row: taken, it is what the file holds and
// reads back; refused, the design and its file stay as they were.
TEST_P(GridRowRoundTrip, WhatTheGridTakesTheFileReadsBack)
{
    const RowCase& c = GetParam();
    const app::PropertyRow& row = *app::PropertyRowTable::row(c.key);
    for (const QString& typed : edgeValues(row.type)) {
        model.newProject();
        notices.reports.clear();
        DesignComponent* component = place(c.typeCode);
        const QString before = fileText();
        QString key = c.key;
        QVariant value = delivered(row.type, typed);
        emit grid.PropertyChanged(key, value);
        QCoreApplication::processEvents();
        const std::string what = c.className.toStdString() + " " + c.key.toStdString() + " = " +
                                 typed.left(40).toStdString();
        if (!notices.reports.empty())
            EXPECT_TRUE(fileText() == before) << what << ": refused, yet changed";
        else
            // The grid shows what the component holds.
            EXPECT_EQ(grid.Category(row.category)->Properties()->GetProperty(c.key)->Value().toString(),
                      component->getProperty(row.property).toString())
                << what;
        expectTheFileReadsBackWhole(what);
    }
}

INSTANTIATE_TEST_SUITE_P(EveryRow, GridRowRoundTrip, ::testing::ValuesIn(allRows(false)),
                         [](const auto& info) {
                             return (info.param.className + QLatin1Char('_') + info.param.key).toStdString();
                         });

// ---------------------------------------------------------------- collections

// The one entry a collection holds before the edit.
QString firstEntry(int typeCode)
{
    return typeCode == 8 ? QStringLiteral("hatRadioKnopf1|Ja|150|20|0|0|false") : QStringLiteral("rot");
}

class CollectionFieldRoundTrip : public ::testing::TestWithParam<RowCase>, public RoundTrip
{
};

// Each edge value typed into each field of the collection editor: what the
// editor takes reaches the component and its file reads back; what it
// refuses is told and changes nothing.
TEST_P(CollectionFieldRoundTrip, WhatTheEditorTakesTheFileReadsBack)
{
    const RowCase& c = GetParam();
    std::optional<QString> templ;
    for (const app::ShownRow& shown : app::PropertyRowTable::rowsOf(c.className))
        if (shown.row->key == c.key)
            templ = shown.parameter->text;
    ASSERT_TRUE(templ);
    const QList<vantrel::CollectionField> fields = vantrel::CollectionFormat::fields(*templ);
    ASSERT_FALSE(fields.isEmpty());
    for (int k = 1; k <= fields.size(); ++k) {
        for (const QString& typed : edgeValues(fields[k - 1].type)) {
            model.newProject();
            notices.reports.clear();
            editorRefusals.clear();
            DesignComponent* component = place(c.typeCode);
            component->setProperty(app::PropertyRowTable::row(c.key)->property, firstEntry(c.typeCode));
            binding.LoadProperties();
            const QString before = fileText();
            const std::string what = c.className.toStdString() + " " + fields[k - 1].caption.toStdString() +
                                     " = " + typed.left(40).toStdString();
            editCollectionField(c.key, k, fields[k - 1].type, typed);
            if (!editorRefusals.isEmpty() || !notices.reports.empty())
                EXPECT_TRUE(fileText() == before) << what << ": refused, yet changed";
            // Nothing the editor took is refused by the grid afterwards.
            if (editorRefusals.isEmpty())
                for (const auto& r : notices.reports)
                    ADD_FAILURE() << what << ": taken by the editor, refused by the grid: "
                                  << r.description.toStdString();
            expectTheFileReadsBackWhole(what);
        }
    }
}

INSTANTIATE_TEST_SUITE_P(EveryCollection, CollectionFieldRoundTrip, ::testing::ValuesIn(allRows(true)),
                         [](const auto& info) {
                             return (info.param.className + QLatin1Char('_') + info.param.key).toStdString();
                         });

// The editor shows a field as the entry stores it: a radio button's left
// typed with a fraction is the whole number the file and the Java text hold.
TEST(CollectionEditorShowsTheStoredField, ARadioButtonsPlaceIsShownWhole)
{
    testsupport::LocaleGuard german{QLocale(QLocale::German)};
    RoundTrip trip;
    DesignComponent* group = trip.place(8);
    QString shown;
    trip.grid.setCollectionEditorOpener([&](QWidget* owner, const vantrel::CollectionCheck& check) {
        vantrel::frmCollection dialog(owner, check);
        dialog.Load();
        dialog.show();
        QTest::mouseClick(dialog.cmdNew(), Qt::LeftButton, {}, QPoint(5, 5));
        vantrel::ctlPropertyList& fields = *dialog.propList();
        gridtest::pressRow(fields, 5 + 1); // "Links"
        fields.txtText()->setText(QString());
        QTest::keyClicks(fields.txtText()->txtText(), "9,5");
        QTest::keyClick(fields.txtText()->txtText(), Qt::Key_Return);
        shown = fields.Category(QStringLiteral("general"))->Properties()->GetProperty(5)->Value().toString();
        QTest::mouseClick(dialog.cmdAccept(), Qt::LeftButton, {}, QPoint(5, 5));
    });
    gridtest::pressRow(trip.grid, trip.gridRow(QStringLiteral("optionbuttons")));
    QTest::mouseClick(trip.grid.cmdBrowse(), Qt::LeftButton);
    EXPECT_EQ(shown, QStringLiteral("10"));
    EXPECT_EQ(group->getProperty(QStringLiteral("OptionButtons")).toString(),
              QStringLiteral("hatRadioKnopf1||150|20|10|0|false"));
}

// ---------------------------------------------------------------- files

class FileFieldRoundTrip : public ::testing::TestWithParam<int>, public RoundTrip
{
public:
    // Reads the file text into the design; whether it took the file.
    bool open(const QString& text, platform::RecordingNotices& told, project::DesignModel& into)
    {
        const QString path = dir.filePath(QStringLiteral("alt.kvi"));
        platform::writeFileBytes(path, platform::encodeCp1252(text));
        return project::ReadKVIFile(into, path) && told.reports.empty();
    }
};

// Each field of a record as a file may hold it, every edge value that the
// file can carry in its place (an older version wrote what its grid took):
// what opening the file takes is written, read back without a word and
// written again alike.
TEST_P(FileFieldRoundTrip, WhatOpeningAFileTakesIsWrittenAgainAlike)
{
    const int typeCode = GetParam();
    place(typeCode);
    if (typeCode == 8 || typeCode == 9 || typeCode == 12)
        model.list(typeCode).at(1)->setProperty(
            typeCode == 8 ? QStringLiteral("OptionButtons") : typeCode == 9 ? QStringLiteral("Entries")
                                                                           : QStringLiteral("Columns"),
            firstEntry(typeCode));
    const QString written = fileText();
    const QString body = written.left(written.size() - 40);
    QStringList lines = body.split(QStringLiteral("\r\n"));
    const int recordLine = 5;
    const QStringList record = lines[recordLine].split(Nul);

    QStringList values;
    for (PropertyType type : {vantrel::tNumber, vantrel::tString, vantrel::tBoolean})
        for (const QString& v : edgeValues(type))
            if (!v.contains(QLatin1Char('\r')) && !v.contains(QLatin1Char('\n')) && !v.contains(QChar(0x3a9)))
                values << v;
    values << QStringLiteral("Wahr") << QStringLiteral("Falsch");

    // The record with one field, or one field of the first entry of its
    // collection, in the value's place.
    std::vector<std::pair<std::string, QString>> records;
    for (int f = 1; f < record.size(); ++f) {
        const bool entries = typeCode == 8 && f == 6;
        const int entryFields = entries ? 7 : 1;
        for (int e = 0; e < entryFields; ++e)
            for (const QString& v : values) {
                QStringList changed = record;
                if (entries) {
                    QStringList fields = changed[f].split(QLatin1Char('|'));
                    fields[e] = v;
                    changed[f] = fields.join(QLatin1Char('|'));
                } else {
                    changed[f] = v;
                }
                records.push_back({"field " + std::to_string(f + 1) + (entries ? "." + std::to_string(e + 1) : "") +
                                       " = " + v.left(40).toStdString(),
                                   changed.join(Nul)});
            }
    }
    size_t opened = 0;
    for (const auto& [what, changed] : records) {
        lines[recordLine] = changed;
        const QString oldBody = lines.join(QStringLiteral("\r\n"));
        QWidget firstCanvas;
        platform::RecordingNotices firstNotices;
        project::DesignModel first(&firstCanvas, &firstNotices);
        if (!open(oldBody + project::ComputeSha1(oldBody), firstNotices, first))
            continue;
        ++opened;
        const QString once = project::GenerateKVICode(first);
        ASSERT_FALSE(once.isEmpty()) << what;
        QWidget againCanvas;
        platform::RecordingNotices againNotices;
        project::DesignModel again(&againCanvas, &againNotices);
        EXPECT_TRUE(open(once, againNotices, again)) << what << ": written, not read again";
        // Written once, the file holds every field as the group holds it;
        // only the names the first opening told to change may be told again.
        QStringList firstTold;
        for (const auto& b : firstNotices.boxes)
            firstTold << b.text;
        for (const auto& b : againNotices.boxes)
            if (b.text.startsWith(project::HeldFieldsHeading) || !firstTold.contains(b.text))
                ADD_FAILURE() << what << ": read again, the reader tells " << b.text.toStdString();
        EXPECT_TRUE(project::GenerateKVICode(again) == once) << what << ": written again, differs";
    }
    // Most changed records open; the rest fail as the reader's own rules say.
    EXPECT_GT(opened, records.size() / 2);
}

INSTANTIATE_TEST_SUITE_P(EveryType, FileFieldRoundTrip, ::testing::Range(1, 16),
                         [](const auto& info) { return "Type" + std::to_string(info.param); });

} // namespace
