#pragma once
// The canvas's collaborators without the main window: a window holding a
// canvas and the property grid, the design model on that canvas, the band,
// the shared canvas state, the three status panels and the concern classes
// wired as the main window wires them.
#include "app/state/AppState.h"
#include "app/canvas/BandShape.h"
#include "app/canvas/CanvasGestures.h"
#include "app/state/CanvasState.h"
#include "app/canvas/ComponentHandlers.h"
#include "app/canvas/DeleteCommand.h"
#include "app/canvas/GridDrawing.h"
#include "app/canvas/PropertyBinding.h"
#include "components/DesignComponent.h"
#include "controls/clsCategories.h"
#include "controls/ctlPropertyList.h"
#include "platform/Notices.h"
#include "project/DesignModel.h"

#include <QTest>
#include <array>
#include <gtest/gtest.h>

namespace canvastest {

class CanvasFixture
{
public:
    CanvasFixture()
    {
        window.resize(900, 600);
        canvas->setGeometry(0, 0, 640, 480);
        canvas->setFocusPolicy(Qt::ClickFocus);
        grid->setGeometry(650, 0, 220, 500);
        QObject::connect(&model, &project::DesignModel::componentLoaded, &handlers, &app::ComponentHandlers::wire);
        QObject::connect(&model, &project::DesignModel::selectionCleared, &gestures,
                         &app::CanvasGestures::selectionCleared);
    }

    // Shows the window and makes it active, without which offscreen focus
    // events do not arrive.
    void activate()
    {
        window.show();
        window.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&window, 30000));
    }

    components::DesignComponent* place(int typeCode, double left, double top, double width, double height)
    {
        auto& list = model.list(typeCode);
        components::DesignComponent* c = list.load(list.count());
        c->Move(left, top, width, height);
        c->setObjectName(QStringLiteral("hatTeil%1").arg(list.count() - 1));
        c->setVisible(true);
        return c;
    }

    // A release of a band drawn from (x1, y1) to (x2, y2) with the left
    // button.
    void drawBand(float x1, float y1, float x2, float y2)
    {
        gestures.picContainer_MouseDown(1, 0, x1, y1);
        gestures.picContainer_MouseMove(1, 0, x2, y2);
        gestures.picContainer_MouseUp(1, 0, x2, y2);
    }

    QStringList gridCategories() const
    {
        QStringList captions;
        for (int i = 1; i <= grid->Categories().Count(); ++i)
            captions << grid->Categories().GetCategory(i)->Caption();
        return captions;
    }

    bool snapping = true;
    int loads = 0;
    std::array<QString, 4> panels;

    QWidget window;
    QWidget* canvas = new QWidget(&window);
    vantrel::ctlPropertyList* grid = new vantrel::ctlPropertyList(&window);
    platform::RecordingNotices notices;
    project::DesignModel model{canvas, &notices};
    app::AppState appState;
    app::CanvasState state;
    app::BandShape* band = new app::BandShape(canvas);
    app::PropertyBinding binding{*grid, model, state};
    app::CanvasServices services{[this](float& v) { return app::SnapToGrid(v, snapping); },
                                 [this](int panel, const QString& text) { panels.at(panel) = text; },
                                 [this] {
                                     ++loads;
                                     binding.LoadProperties();
                                 }};
    app::CanvasGestures gestures{state, services, model, appState, *band};
    app::ComponentHandlers handlers{state, services};
    app::DeleteCommand deleteCommand{state, services, model, &window, canvas};
};

} // namespace canvastest
