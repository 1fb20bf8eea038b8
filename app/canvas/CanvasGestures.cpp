#include "app/canvas/CanvasGestures.h"

#include "app/state/AppState.h"
#include "app/canvas/BandShape.h"
#include "app/canvas/CreationTable.h"
#include "components/DesignComponent.h"
#include "platform/NumberText.h"
#include "project/ClassNames.h"
#include "project/DesignModel.h"

namespace app {

namespace {
// Element numbers are 16-bit: a list holds at most this many placed ones.
constexpr int MaxElement = 32767;
// A band must be larger than this in both directions to place anything.
constexpr float MinBand = 25;
// The button code of the left button, alone at a release, one bit of the
// held buttons at a move.
constexpr int16_t LeftButton = 1;

QString sizeText(double width, double height)
{
    return QStringLiteral("B = ") + platform::singleText(width) + QStringLiteral(" / H = ") +
           platform::singleText(height);
}
} // namespace

CanvasGestures::CanvasGestures(CanvasState& state, CanvasServices services, project::DesignModel& model,
                               AppState& appState, BandShape& shpBorder)
    : m_state(state), m_services(std::move(services)), m_model(model), m_appState(appState), m_band(shpBorder)
{
}

void CanvasGestures::picContainer_GotFocus()
{
    m_state.SelectedComponent = nullptr;
    m_services.loadProperties();
}

void CanvasGestures::selectionCleared()
{
    m_state.SelectedComponent = nullptr;
    m_state.IsMoving = false;
    m_services.loadProperties();
}

void CanvasGestures::picContainer_MouseDown(int16_t button, int16_t, float x, float y)
{
    if (button != 1)
        return;
    m_state.IsDrawing = true;
    m_state.StartX = x;
    m_state.StartY = y;
    m_band.setGeometryPx(BandGeometry{x, y, 1, 1});
}

void CanvasGestures::picContainer_MouseMove(int16_t button, int16_t, float x, float y)
{
    m_services.setPanelText(2, platform::singleText(x) + QStringLiteral(" / ") + platform::singleText(y));
    if (!m_state.IsDrawing)
        return;
    if (!(button & LeftButton)) {
        // The left button went up where the canvas did not hear it (another
        // window took the release): the band is over, and places nothing.
        endBand();
        return;
    }
    const BandGeometry band = placeBand(m_band.geometryPx(), m_state.StartX, m_state.StartY, x, y);
    m_band.setGeometryPx(band);
    m_services.setPanelText(3, sizeText(band.Width, band.Height));
    if (m_band.isHidden())
        m_band.showOnTop();
}

void CanvasGestures::endBand()
{
    m_state.IsDrawing = false;
    m_band.hide();
    m_services.setPanelText(3, QString());
}

void CanvasGestures::picContainer_MouseUp(int16_t button, int16_t, float, float)
{
    const bool drawing = m_state.IsDrawing;
    endBand();
    if (button != LeftButton || !drawing)
        return;
    BandGeometry band = m_band.geometryPx();
    if (band.Width <= MinBand || band.Height <= MinBand)
        return;
    band.Left = m_services.snapToGrid(band.Left);
    band.Top = m_services.snapToGrid(band.Top);
    band.Height = m_services.snapToGrid(band.Height);
    band.Width = m_services.snapToGrid(band.Width);
    m_band.setGeometryPx(band);
    create(m_appState.SelectedTool);
    band.Width = 1;
    band.Height = 1;
    m_band.setGeometryPx(band);
}

components::DesignComponent* CanvasGestures::create(int tool)
{
    const CreationRow* row = creationRow(tool);
    if (!row)
        return nullptr;
    components::ComponentList& list = m_model.list(row->className);
    const int n = list.count();
    if (n > MaxElement)
        return nullptr;
    components::DesignComponent* c = list.load(n);
    // The name takes the first number from n upward that no other name of
    // the design has (a gap, a rename or an import may have taken n), and
    // whose event methods no other method of the class has.
    const int number = project::ClassNames(m_model).freeComponentNumber(row->namePrefix, n,
                                                                         project::ClassNames::eventEndings(*c));
    const BandGeometry& band = m_band.geometryPx();
    if (row->fixedSize)
        c->Move(band.Left, band.Top, FixedSize, FixedSize);
    else
        c->Move(band.Left, band.Top, band.Width, band.Height);
    if (!row->initialProperty.isEmpty())
        c->setProperty(row->initialProperty, row->initialValue(number));
    c->setObjectName(row->objectName(number));
    c->setVisible(true);
    // Its focus handler makes it the selection.
    c->SetFocus();
    return c;
}

} // namespace app
