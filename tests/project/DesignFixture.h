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
#include <QWidget>
#include <gtest/gtest.h>
#include <initializer_list>

namespace testsupport {

class DesignFixture : public ::testing::Test
{
protected:
    DesignFixture() : model(&canvas, &notices) { project::InitSQLFunctions(model.Sql); }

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

    // A top-level menu appended to the menu bar.
    project::cMenu* addMenu(const QString& name, const QString& caption)
    {
        auto menu = std::make_shared<project::cMenu>();
        menu->setName(name);
        menu->setCaption(caption);
        model.Menus.push_back(menu);
        return menu.get();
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
