#pragma once
// A design model on a plain widget standing in for the canvas, with recorded
// notices, and helpers to place components and build menus in it.
#include "components/ComponentList.h"
#include "components/DesignComponent.h"
#include "platform/Notices.h"
#include "project/DesignModel.h"
#include "project/SQLModule.h"
#include "project/cMenu.h"

#include <QByteArray>
#include <QStringList>
#include <QWidget>
#include <gtest/gtest.h>
#include <initializer_list>

namespace testsupport {

class DesignFixture : public ::testing::Test
{
protected:
    DesignFixture() : DesignFixture(&notices) {}
    // A model that reports to other notices. They must exist before this
    // base is built: a derived test holds them in a base listed before it.
    explicit DesignFixture(platform::Notices* modelNotices) : model(&canvas, modelNotices)
    {
        project::InitSQLFunctions(model.Sql);
    }

    // Loads the next element of the type, places it in canvas pixels, names
    // it and shows it, as the designer does for a new component.
    components::DesignComponent* place(int typeCode, const QString& name, double left, double top, double width,
                                       double height)
    {
        components::ComponentList& list = model.list(typeCode);
        components::DesignComponent* c = list.load(list.count());
        c->Move(left, top, width, height);
        c->setObjectName(name);
        c->setVisible(true);
        return c;
    }

    // One component of each of the fifteen types, placed in reverse type
    // order so that the walkers have to sort them, most with properties
    // other than their defaults. The label sits at a half pixel.
    void placeOneOfEachType()
    {
        const auto set = [](components::DesignComponent* c, std::initializer_list<std::pair<const char*, QVariant>> values) {
            for (const auto& [name, value] : values)
                c->setProperty(QString::fromLatin1(name), value);
        };
        const QChar nul(0);
        set(place(15, QStringLiteral("hatFilm1"), 200, 400, 64, 64), {{"File", QStringLiteral("film.avi")}});
        set(place(14, QStringLiteral("hatTon1"), 100, 400, 64, 64), {{"File", QStringLiteral("C:\\Musik\\a.wav")}});
        place(13, QStringLiteral("hatBild1"), 10, 400, 64, 64);
        set(place(12, QStringLiteral("hatTabelle1"), 200, 280, 200, 100),
            {{"Rows", 5},
             {"Columns", QStringLiteral("Name") + nul + QStringLiteral("Vorname|x")},
             {"EventSelectionChanged", false},
             {"EventLostFocus", true}});
        set(place(11, QStringLiteral("hatFortschrittsbalken1"), 10, 280, 150, 20), {{"Max", 200}, {"value", 50}});
        set(place(10, QStringLiteral("hatRegler1"), 140, 230, 200, 40),
            {{"Min", 0}, {"Max", 10}, {"value", 5}, {"EventChanged", false}, {"EventGotFocus", true}});
        set(place(9, QStringLiteral("hatAuswahl1"), 10, 230, 120, 20),
            {{"Entries", QStringLiteral("rot") + nul + QStringLiteral("gr\u00fcn") + nul + QStringLiteral("blau")},
             {"EventLostFocus", true}});
        set(place(8, QStringLiteral("hatRadiogruppe1"), 100, 170, 160, 50),
            {{"OptionButtons", QStringLiteral("hatRadioknopf1|Ja|60|20|8|4|true") + nul +
                                   QStringLiteral("hatRadioknopf2|Nein|60|20|80|4|false")}});
        set(place(7, QStringLiteral("hatSchalter1"), 140, 140, 100, 20),
            {{"Caption", QStringLiteral("Aktiv")}, {"Checked", true}, {"EventClick", false}, {"EventLostFocus", true}});
        set(place(6, QStringLiteral("hatKennwortfeld1"), 10, 140, 120, 20),
            {{"Caption", QStringLiteral("geheim")}, {"PassChar", QStringLiteral("#")}, {"EventValidate", false}});
        set(place(5, QStringLiteral("hatZeilenbereich1"), 220, 70, 100, 60), {});
        set(place(4, QStringLiteral("hatZeichenbereich1"), 10, 70, 200, 60),
            {{"Caption", QStringLiteral("Text")}, {"EventChanged", false}, {"EventGotFocus", true}});
        set(place(3, QStringLiteral("hatTextfeld1"), 10, 40, 150, 20),
            {{"Caption", QStringLiteral("Eingabe")}, {"Align", 1}, {"EventLostFocus", true}});
        set(place(2, QStringLiteral("hatKnopf1"), 120, 10, 80, 25),
            {{"Caption", QStringLiteral("OK")}, {"EventGotFocus", true}});
        set(place(1, QStringLiteral("hatEtikett1"), 12.5, 10, 100, 20),
            {{"Caption", QStringLiteral("Name:")}, {"Align", 2}, {"FontSize", 12}});
    }

    // A top-level menu appended to the menu bar.
    project::cMenu* addMenu(const QString& name, const QString& caption)
    {
        auto menu = std::make_shared<project::cMenu>();
        menu->setName(name);
        menu->setCaption(caption);
        model.Menus.push_back(menu);
        return menu.get();
    }

    // The database settings in the order of the project file's lines:
    // server, user, password, database, table.
    QStringList sqlSettings() const
    {
        const project::SqlSettings& sql = model.Sql;
        return {sql.SqlServer, sql.SqlUser, sql.SqlPassword, sql.SqlDatabase, sql.SqlTable};
    }

    static project::cMenu* addEntry(project::cMenu* parent, const QString& caption, int entryType)
    {
        return parent->AddEntry(caption, entryType, QStringLiteral("-1"));
    }

    QWidget canvas;
    platform::RecordingNotices notices;
    project::DesignModel model;
};

// Lines given as Windows-1252 bytes, joined by CRLF, none after the last.
inline QByteArray crlfJoined(std::initializer_list<const char*> lines)
{
    QByteArray bytes;
    bool first = true;
    for (const char* line : lines) {
        if (!first)
            bytes += "\r\n";
        bytes += line;
        first = false;
    }
    return bytes;
}

} // namespace testsupport
