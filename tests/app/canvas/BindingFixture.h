#pragma once
// The property grid bound to a design on a plain canvas, as the designer
// window binds them, for the tests that edit through the grid.
#include "app/canvas/PropertyBinding.h"
#include "app/state/CanvasState.h"
#include "components/DesignComponent.h"
#include "controls/clsCategories.h"
#include "controls/ctlButton.h"
#include "controls/ctlPropertyList.h"
#include "platform/Notices.h"
#include "project/DesignModel.h"
#include "project/cMenu.h"

#include <QStringList>
#include <QTest>
#include <gtest/gtest.h>
#include <QWidget>
#include <memory>

namespace bindingtest {

using components::DesignComponent;

// A model on a plain canvas, the grid, the shared selection and the binding.
class BindingFixture
{
public:
    BindingFixture() { grid.resize(220, 400); }

    DesignComponent* place(int typeCode)
    {
        auto& list = model.list(typeCode);
        DesignComponent* c = list.load(list.count());
        c->Move(10, 20, 100, 40);
        c->setObjectName(QStringLiteral("hatKomponente"));
        c->setVisible(true);
        return c;
    }
    // A menu with one item, whose handler is a method of the class; none
    // for an empty name.
    void addMenu(const char* name, const char* item)
    {
        if (!*name)
            return;
        auto menu = std::make_shared<project::cMenu>();
        menu->setName(QString::fromLatin1(name));
        menu->AddEntry(QString::fromLatin1(item), project::cMenu::Item, QStringLiteral("-1"));
        model.Menus.push_back(menu);
    }
    void select(DesignComponent* c)
    {
        state.SelectedComponent = c;
        binding.LoadProperties();
    }
    void edit(const char* key, const QVariant& value)
    {
        QString k = QString::fromLatin1(key);
        QVariant v = value;
        emit grid.PropertyChanged(k, v);
    }

    // The grid's model, one line per category ("#key Caption") and per row
    // ("key Caption").
    QStringList gridLines() const
    {
        QStringList lines;
        vantrel::clsCategories& categories = grid.Categories();
        for (int i = 1; i <= categories.Count(); ++i) {
            const auto category = categories.GetCategory(i);
            lines << QStringLiteral("#%1 %2").arg(category->Key(), category->Caption());
            const auto& properties = category->Properties();
            for (int j = 1; j <= properties->Count(); ++j) {
                const auto p = properties->GetProperty(j);
                lines << QStringLiteral("%1 %2").arg(p->Key(), p->Caption());
            }
        }
        return lines;
    }
    std::shared_ptr<vantrel::clsProperty> row(const char* category, const char* key) const
    {
        const auto c = grid.Category(QString::fromLatin1(category));
        return c ? c->Properties()->GetProperty(QString::fromLatin1(key)) : nullptr;
    }

    // Presses the selected component's collection row and its "..." button,
    // as a user opens the collection editor; false when it has none.
    bool openTheCollectionEditor()
    {
        grid.show();
        const auto specific = grid.Category(QStringLiteral("specific"));
        for (int r = 1; specific && r < grid.RowKeys().size(); ++r) {
            const auto p = specific->Properties()->GetProperty(grid.RowKeys()[r].mid(1));
            if (!p || p->PropType() != vantrel::tCollection)
                continue;
            QTest::mouseClick(&grid, Qt::LeftButton, {}, QPoint(150, (r - 1) * 19 + 9));
            if (!grid.cmdBrowse()->isVisible())
                return false;
            QTest::mouseClick(grid.cmdBrowse(), Qt::LeftButton);
            return true;
        }
        return false;
    }
    // The check that the grid hands the collection editor it opens.
    vantrel::CollectionCheck checkHandedToTheEditor()
    {
        vantrel::CollectionCheck handed;
        grid.setCollectionEditorOpener(
            [&handed](QWidget*, const vantrel::CollectionCheck& check) { handed = check; });
        EXPECT_TRUE(openTheCollectionEditor());
        return handed;
    }

    QWidget canvas;
    platform::RecordingNotices notices;
    project::DesignModel model{&canvas, &notices};
    vantrel::ctlPropertyList grid;
    app::CanvasState state;
    app::PropertyBinding binding{grid, model, state};
};

} // namespace bindingtest
