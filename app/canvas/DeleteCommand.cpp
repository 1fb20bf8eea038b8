#include "app/canvas/DeleteCommand.h"

#include "components/DesignComponent.h"
#include "controls/ctlPropertyList.h"
#include "platform/RuntimeError.h"
#include "project/DesignModel.h"

#include <QAbstractSpinBox>
#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTextEdit>

namespace app {

DeleteCommand::DeleteCommand(CanvasState& state, CanvasServices services, project::DesignModel& model,
                             QWidget* window, QWidget* canvas)
    : m_state(state), m_services(std::move(services)), m_model(model), m_window(window), m_canvas(canvas)
{
    qApp->installEventFilter(this);
}

DeleteCommand::~DeleteCommand()
{
    if (qApp)
        qApp->removeEventFilter(this);
}

bool editsText(const QWidget* w)
{
    return qobject_cast<const QLineEdit*>(w) || qobject_cast<const QTextEdit*>(w) ||
           qobject_cast<const QPlainTextEdit*>(w) || qobject_cast<const QAbstractSpinBox*>(w);
}

bool DeleteCommand::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() != QEvent::KeyPress || !watched->isWidgetType())
        return false;
    auto* widget = static_cast<QWidget*>(watched);
    if (!m_window || widget->window() != m_window)
        return false;
    // A key travels from the focused widget up to the window as long as no
    // one takes it; preview it once, where it starts.
    QWidget* focus = QApplication::focusWidget();
    const bool start = focus ? widget == focus : widget == m_window;
    if (!start || !onDesign(focus) || editsText(focus))
        return false;
    auto* key = static_cast<QKeyEvent*>(event);
    if (key->key() == Qt::Key_Delete && gridEditorShown())
        return false;
    platform::guarded([&] { Form_KeyDown(key->key(), static_cast<int>(key->modifiers())); });
    return false;
}

namespace {
// Whether a property grid under `parent` shows its editor. The design
// canvas holds no grid: its components are not searched.
bool editorShownUnder(const QObject* parent, const QObject* canvas)
{
    for (const QObject* child : parent->children()) {
        if (child == canvas)
            continue;
        const auto* grid = qobject_cast<const vantrel::ctlPropertyList*>(child);
        if ((grid && grid->editorShown()) || editorShownUnder(child, canvas))
            return true;
    }
    return false;
}
} // namespace

bool DeleteCommand::onDesign(const QWidget* focus) const
{
    return focus && m_canvas && (focus == m_canvas || m_canvas->isAncestorOf(focus));
}

bool DeleteCommand::gridEditorShown() const { return editorShownUnder(m_window, m_canvas); }

void DeleteCommand::Form_KeyDown(int keyCode, int)
{
    components::DesignComponent* c = m_state.SelectedComponent.data();
    if (!c || keyCode != Qt::Key_Delete)
        return;
    // The canvas takes the focus first: hiding the focused component would
    // hand it to a sibling, which would select itself.
    if (m_canvas)
        m_canvas->setFocus(Qt::OtherFocusReason);
    c->setVisible(false);
    components::ComponentList& list = m_model.list(c->className());
    if (list.visibleCount() == 0)
        list.unloadAll();
    m_state.SelectedComponent = nullptr;
    m_state.IsMoving = false;
    m_services.loadProperties();
}

} // namespace app
