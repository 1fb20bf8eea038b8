/*
 * Implements the base of every design component: a hidden widget whose place is kept as float
 * canvas coordinates and whose size is kept in twips, turned into pixels on each change. Every
 * move or resize goes through place or applySize, which then call ComponentLayer::settle; showing
 * a component calls ComponentLayer::showing before Qt shows it. Properties and event flags live in
 * tables looked up by name, and the flags feed the generated Java text. A file-wide holder lets
 * only one component show its resize grip at a time. While a RepaintBatch is open, picture sizing,
 * refreshes and grip showing are held back and done later in finishDeferred and showHeldGrip.
 */
#include "components/DesignComponent.h"

#include "components/ComponentLayer.h"
#include "components/MouseSurface.h"
#include "components/RecordBuilder.h"
#include "components/RepaintBatch.h"
#include "components/ResizeGrip.h"
#include "platform/NumberText.h"
#include "platform/Rounding.h"
#include "platform/RuntimeError.h"

#include <QFocusEvent>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPointer>
#include <algorithm>
#include <cmath>

namespace components {

DesignComponent::DesignComponent(QWidget* parent, bool hasGrip)
    : platform::SurfaceWidget(ComponentLayer::homeFor(parent), SizedLater{}), m_hasGrip(hasGrip)
{
    // One counter shared by all components of every canvas, so each new component gets a larger
    // number than any made before.
    static quint64 made = 0;
    m_creationOrder = ++made;
    setFocusPolicy(Qt::StrongFocus);
    // Not opaque to Qt: every move, resize or show of an opaque child makes
    // Qt subtract the rectangles of all its opaque siblings at the next
    // repaint, which costs the square of the number of components. The
    // picture covers the widget all the same, so the screen is unchanged.
    setAttribute(Qt::WA_OpaquePaintEvent, false);
    // The widget's size follows the stored size (0 x 0 twips), not Qt's
    // default geometry of a new child.
    QWidget::resize(0, 0);
    // imgBorder reports moves without a button too.
    setMouseTracking(true);
    // Starts hidden, so a later show has to go through setVisible and ComponentLayer::showing.
    QWidget::setVisible(false);
}

DesignComponent::~DesignComponent() = default;

QWidget* DesignComponent::lResizer()
{
    // The grip is made on first request, and only for components built with hasGrip; for the
    // others this returns null.
    if (!m_grip && m_hasGrip) {
        m_grip = new ResizeGrip(this);
        placeGrip();
    }
    return m_grip;
}

void DesignComponent::mousePressEvent(QMouseEvent* event)
{
    // The border handler sees the event first, and the base class gets it only when the border
    // does not take it.
    if (!m_border.press(event))
        platform::SurfaceWidget::mousePressEvent(event);
}

void DesignComponent::mouseMoveEvent(QMouseEvent* event)
{
    if (!m_border.move(event))
        platform::SurfaceWidget::mouseMoveEvent(event);
}

void DesignComponent::mouseReleaseEvent(QMouseEvent* event)
{
    if (!m_border.release(event))
        platform::SurfaceWidget::mouseReleaseEvent(event);
}

// ---------------------------------------------------------------- properties

void DesignComponent::addProperty(const QString& name, Getter get, Setter set)
{
    m_properties.push_back(PropertyDef{name, std::move(get), std::move(set)});
}

void DesignComponent::addObjectNameProperty()
{
    addTextProperty(
        QStringLiteral("ObjectName"), [this] { return m_objectName; },
        [this](const QString& v) { m_objectName = v; });
}

void DesignComponent::addHandler(const QString& flag, const QString& suffix, bool initial)
{
    // Each flag is named once: its property reaches it by its place.
    const size_t at = m_handlers.size();
    // The property lambdas capture the index, not a reference, so they keep working when later
    // push_backs reallocate m_handlers.
    m_handlers.push_back(HandlerFlag{flag, suffix, initial});
    addBoolProperty(
        flag, [this, at] { return m_handlers[at].on; }, [this, at](bool on) { m_handlers[at].on = on; });
}

void DesignComponent::declareOrder(const QStringList& names)
{
    // Example: with properties A, B, C and names {C, A}, the result is C, A, B. In a debug build
    // the assert fires for B; in a release build unknown names are skipped.
    std::vector<PropertyDef> ordered;
    ordered.reserve(m_properties.size());
    for (const QString& name : names) {
        auto it = std::find_if(m_properties.begin(), m_properties.end(),
                               [&](const PropertyDef& p) { return p.name == name; });
        Q_ASSERT_X(it != m_properties.end(), "declareOrder", "unknown property");
        if (it != m_properties.end()) {
            ordered.push_back(std::move(*it));
            m_properties.erase(it);
        }
    }
    Q_ASSERT_X(m_properties.empty(), "declareOrder", "property left out of the order");
    // Anything not named keeps its place after the named ones.
    for (auto& p : m_properties)
        ordered.push_back(std::move(p));
    m_properties = std::move(ordered);
}

void DesignComponent::addFocusHandlers()
{
    addHandler(QStringLiteral("EventGotFocus"), QStringLiteral("FokusErhalten"), false);
    addHandler(QStringLiteral("EventLostFocus"), QStringLiteral("FokusVerloren"), false);
}

std::vector<bool> DesignComponent::handlerStates(const QStringList& flags) const
{
    std::vector<bool> states;
    // One entry per requested flag, in the same order; an unknown flag gives false.
    for (const QString& flag : flags)
        states.push_back(handler(flag));
    return states;
}

bool DesignComponent::handler(const QString& flag) const
{
    for (const auto& h : m_handlers)
        if (h.flag == flag)
            return h.on;
    return false;
}

void DesignComponent::setHandler(const QString& flag, bool on)
{
    // Every entry with this flag is set, and an unknown flag changes nothing.
    for (auto& h : m_handlers)
        if (h.flag == flag)
            h.on = on;
}

const DesignComponent::PropertyDef* DesignComponent::findProperty(const QString& name) const
{
    // Names match without regard to case, and the first declared match wins.
    for (const auto& p : m_properties)
        if (p.name.compare(name, Qt::CaseInsensitive) == 0)
            return &p;
    return nullptr;
}

namespace {
platform::RuntimeError unknownProperty()
{
    return platform::RuntimeError(438, QStringLiteral("Objekt unterstützt diese Eigenschaft oder Methode nicht"));
}
using platform::RuntimeError;
} // namespace

QVariant DesignComponent::getProperty(const QString& name) const
{
    // Declared properties are looked up first, so a component's own Left or Visible hides the
    // built-in one. Name only reads className() and cannot be set.
    if (const PropertyDef* p = findProperty(name))
        return p->get();
    if (name.compare(QLatin1String("Left"), Qt::CaseInsensitive) == 0)
        return Left();
    if (name.compare(QLatin1String("Top"), Qt::CaseInsensitive) == 0)
        return Top();
    if (name.compare(QLatin1String("Width"), Qt::CaseInsensitive) == 0)
        return CanvasWidth();
    if (name.compare(QLatin1String("Height"), Qt::CaseInsensitive) == 0)
        return CanvasHeight();
    if (name.compare(QLatin1String("Visible"), Qt::CaseInsensitive) == 0)
        return Visible();
    if (name.compare(QLatin1String("Name"), Qt::CaseInsensitive) == 0)
        return className();
    throw unknownProperty();
}

void DesignComponent::setProperty(const QString& name, const QVariant& value)
{
    if (const PropertyDef* p = findProperty(name)) {
        p->set(value);
        return;
    }
    // The built-ins convert through valueToSingle and valueToBool before they reach the setters,
    // which check the value again.
    if (name.compare(QLatin1String("Left"), Qt::CaseInsensitive) == 0)
        setLeft(platform::valueToSingle(value));
    else if (name.compare(QLatin1String("Top"), Qt::CaseInsensitive) == 0)
        setTop(platform::valueToSingle(value));
    else if (name.compare(QLatin1String("Width"), Qt::CaseInsensitive) == 0)
        setCanvasWidth(platform::valueToSingle(value));
    else if (name.compare(QLatin1String("Height"), Qt::CaseInsensitive) == 0)
        setCanvasHeight(platform::valueToSingle(value));
    else if (name.compare(QLatin1String("Visible"), Qt::CaseInsensitive) == 0)
        setVisible(platform::valueToBool(value));
    else
        throw unknownProperty();
}

// Only declared properties count here; the built-ins Left, Top, Width, Height, Visible and Name
// give false.
bool DesignComponent::hasProperty(const QString& name) const { return findProperty(name) != nullptr; }

QStringList DesignComponent::propertyNames() const
{
    QStringList names;
    for (const auto& p : m_properties)
        names << p.name;
    return names;
}

// ---------------------------------------------------------------- contract

QString DesignComponent::CreateHeaderText() const { return JavaText::declarationLine(javaClass(), m_objectName); }

QString DesignComponent::CreateEventText() const { return JavaText::eventStubs(m_objectName, m_handlers); }

RecordBuilder DesignComponent::record(int32_t x, int32_t y) const
{
    // The place comes from the caller and the size from ScaleWidth and ScaleHeight, so the record
    // does not read m_left or m_top.
    return RecordBuilder(typeCode(), x, y, ScaleWidth(), ScaleHeight(), m_objectName);
}

QString DesignComponent::constructionStart(float x, float y) const
{
    return JavaText::constructionStart(m_objectName, javaClass(), x, y, ScaleWidth(), ScaleHeight());
}

QString DesignComponent::captionConstruction(float x, float y, const QString& caption) const
{
    return constructionStart(x, y) + JavaText::captionTail(caption);
}

QString DesignComponent::registrations() const { return JavaText::registrationLines(m_objectName, m_handlers); }

// ---------------------------------------------------------------- size and placement

void DesignComponent::setWidth(double twips) { applySize(twips, m_heightTwips); }

void DesignComponent::setHeight(double twips) { applySize(m_widthTwips, twips); }

void DesignComponent::applySize(double widthTwips, double heightTwips)
{
    // A negated >= test is false for NaN as well as for negatives; isinf catches the infinities
    // that pass that test.
    if (!(widthTwips >= 0) || !(heightTwips >= 0) || std::isinf(widthTwips) || std::isinf(heightTwips))
        throw RuntimeError::invalidPropertyValue(); // also NaN and infinity
    // An unchanged size returns early, so no settle, picture fit or resize handling runs.
    if (widthTwips == m_widthTwips && heightTwips == m_heightTwips)
        return;
    m_widthTwips = widthTwips;
    m_heightTwips = heightTwips;
    // 15 twips make one pixel: a width of 1500 twips reaches recordSize as 100.0.
    QWidget::resize(recordSize(widthTwips / 15.0), recordSize(heightTwips / 15.0));
    // Settles after the resize, so the layer grows to cover the new size and joins the layers the
    // component now overlaps.
    ComponentLayer::settle(this);
    if (RepaintBatch::isOpen()) {
        m_sizeDue = true;
        noteDeferred();
    } else {
        // Outside a batch the picture is fitted now; inside one, noteDeferred hands the fit to
        // finishDeferred.
        fitPicture();
    }
    // The resize handling runs now, also for a hidden component.
    handleResize();
}

void DesignComponent::place(int x, int y)
{
    // x and y are canvas pixels, and canvasPosition minus pos() is the layer's offset on the
    // canvas. Example: with the layer at (1024, 0), place(1100, 50) moves the widget to (76, 50).
    QWidget::move(QPoint(x, y) - (ComponentLayer::canvasPosition(this) - pos()));
    ComponentLayer::settle(this);
}

void DesignComponent::setLeft(double px)
{
    // Both pixel coordinates are recomputed from the stored floats, so the other coordinate is
    // kept as it was.
    m_left = static_cast<float>(px);
    place(platform::toPixel(px), platform::toPixel(m_top));
}

void DesignComponent::setTop(double px)
{
    m_top = static_cast<float>(px);
    place(platform::toPixel(m_left), platform::toPixel(px));
}

void DesignComponent::Move(double left, double top, double width, double height)
{
    // Width and height are checked before anything changes, so a Move that fails leaves the place
    // untouched; left and top are not checked.
    if (!std::isfinite(width * 15.0) || !std::isfinite(height * 15.0) || width < 0 || height < 0)
        throw RuntimeError::invalidPropertyValue();
    m_left = static_cast<float>(left);
    m_top = static_cast<float>(top);
    place(platform::toPixel(left), platform::toPixel(top));
    // Width and height arrive in pixels and are stored in twips: a width of 20 becomes 300 twips.
    applySize(width * 15.0, height * 15.0);
}

void DesignComponent::setVisible(bool visible)
{
    // The component enters the layer of its place before Qt shows it; hiding skips the layer.
    if (visible)
        ComponentLayer::showing(this);
    QWidget::setVisible(visible);
}

void DesignComponent::SetFocus()
{
    setFocus(Qt::OtherFocusReason);
    // Without an active window Qt does not deliver focus events; the
    // selection must follow all the same.
    if (!hasFocus() || !window()->isActiveWindow()) {
        showGrip();
        emit GotFocus();
    }
}

namespace {
// The component whose grip shows. Focus taken while the window is inactive
// sends no focus-out to the previous holder, so the grips are handed over here.
QPointer<DesignComponent> s_gripHolder;
// Whether the holder's grip waits for the end of a batch to show.
bool s_gripDue = false;
} // namespace

void DesignComponent::showGrip()
{
    // The previous holder's grip is hidden even when no focus-out event reached it.
    if (s_gripHolder && s_gripHolder != this && s_gripHolder->m_grip)
        s_gripHolder->m_grip->hide();
    s_gripHolder = this;
    // Inside a batch the grip is only marked as due, and showHeldGrip shows it later.
    if (RepaintBatch::isOpen())
        s_gripDue = true;
    else if (QWidget* grip = lResizer())
        grip->show();
}

void DesignComponent::showHeldGrip()
{
    // Does nothing unless showGrip ran during a batch; a holder deleted since then is null through
    // the QPointer.
    if (!s_gripDue)
        return;
    s_gripDue = false;
    if (s_gripHolder)
        if (QWidget* grip = s_gripHolder->lResizer())
            grip->show();
}

void DesignComponent::focusInEvent(QFocusEvent* event)
{
    platform::SurfaceWidget::focusInEvent(event);
    platform::guarded([this] {
        showGrip();
        emit GotFocus();
    });
}

void DesignComponent::focusOutEvent(QFocusEvent* event)
{
    platform::SurfaceWidget::focusOutEvent(event);
    // The holder is cleared only when it is this component, so a grip handed over earlier is kept.
    if (s_gripHolder == this)
        s_gripHolder = nullptr;
    if (m_grip)
        m_grip->hide();
}

// ---------------------------------------------------------------- picture

QSize DesignComponent::pictureSize() const
{
    const QWidget* canvas = ComponentLayer::canvasOf(this);
    // Small pictures and components with no canvas keep their full size. The area is computed in
    // qint64 so that width times height cannot overflow int.
    if (!canvas || qint64(width()) * height() <= FullPictureArea)
        return size();
    const auto seen = [](int own, int position, int canvasSide) {
        // Clips one side to the part before the canvas edge: own 3000, position 2500 and canvas
        // 4000 give 1500; past the edge the result is 0.
        return int(qBound<qint64>(0, qint64(canvasSide) - position, qint64(own)));
    };
    const QPoint at = ComponentLayer::canvasPosition(this);
    return QSize(seen(width(), at.x(), canvas->width()), seen(height(), at.y(), canvas->height()));
}

void DesignComponent::fitPicture()
{
    syncSurfaceSize();
    // The size that was fitted is stored so that paintEvent can notice when the visible part
    // changes.
    m_fittedSize = pictureSize();
}

void DesignComponent::paintEvent(QPaintEvent* event)
{
    // The canvas grew or the component moved since the picture was sized:
    // the part that has come into view is painted now.
    if (!RepaintBatch::isOpen() && pictureSize() != m_fittedSize) {
        fitPicture();
        // A failing Refresh is ignored, so painting still goes on with the base class.
        platform::ignoreFailure([this] { Refresh(); });
    }
    platform::SurfaceWidget::paintEvent(event);
}

// ---------------------------------------------------------------- deferred repaints

bool DesignComponent::deferRefresh()
{
    // Returns true when the caller must skip its refresh now; the refresh is then done in
    // finishDeferred.
    if (!RepaintBatch::isOpen())
        return false;
    m_refreshDue = true;
    noteDeferred();
    return true;
}

void DesignComponent::noteDeferred()
{
    // m_deferred makes sure the component is noted only once per batch, even when both its size
    // and its refresh are deferred.
    if (m_deferred)
        return;
    m_deferred = true;
    RepaintBatch::note(this);
}

void DesignComponent::finishDeferred()
{
    // The flag is cleared first, so a defer during the refresh notes the component again.
    m_deferred = false;
    // The picture is fitted before the refresh, so the refresh paints at the new size;
    // shareIdentical runs every time.
    if (m_sizeDue)
        fitPicture();
    m_sizeDue = false;
    if (m_refreshDue) {
        m_refreshDue = false;
        // A value the preview cannot read failed when it was set.
        platform::ignoreFailure([this] { Refresh(); });
    }
    surface().shareIdentical();
}

// ---------------------------------------------------------------- resize handling

void DesignComponent::placeGrip()
{
    if (m_grip) {
        // The grip sits m_gripRule.offset inside the bottom-right corner, and raise keeps it above
        // the component's other children.
        m_grip->move(platform::toPixel(ScaleWidth() - m_gripRule.offset),
                     platform::toPixel(ScaleHeight() - m_gripRule.offset));
        m_grip->raise();
    }
}

void DesignComponent::stretchBorder() { m_border.setGeometry(QRect(0, 0, width(), height())); }

void DesignComponent::handleResize()
{
    // The grip and border follow the new size before Refresh repaints.
    placeGrip();
    stretchBorder();
    Refresh();
}

void DesignComponent::gripDown(int button, float x, float y)
{
    // Only button code 1, the left button as set by mouseButtonCode, starts a resize.
    if (button != 1)
        return;
    m_isResizing = true;
    m_resizeStartX = x;
    m_resizeStartY = y;
}

void DesignComponent::gripMove(float x, float y)
{
    if (!m_isResizing)
        return;
    // The offsets are measured from the point of the press, which is not updated as the pointer
    // moves.
    const double dx = x - m_resizeStartX;
    const double dy = y - m_resizeStartY;
    if (!gripStep(dx, dy))
        return;
    platform::ignoreFailure([&] {
        emit ObjectResize(platform::toInt32(ScaleWidth()), platform::toInt32(ScaleHeight()));
    });
}

bool DesignComponent::gripStep(double dx, double dy)
{
    const GripRule& rule = m_gripRule;
    // Each statement on its own: a failing one is skipped.
    platform::ignoreFailure([&] {
        if (rule.passes(Width() + dx, rule.minWidth))
            setWidth(Width() + dx);
    });
    platform::ignoreFailure([&] {
        if (rule.passes(Height() + dy, rule.minHeight))
            setHeight(Height() + dy);
    });
    // This test uses the sizes after both steps; when both are at or below their minimums it
    // returns false and gripMove sends no ObjectResize.
    return !(Width() + dx <= rule.minWidth && Height() + dy <= rule.minHeight);
}

void DesignComponent::gripUp()
{
    // Clears the flag and signals the end of the resize, even when no gripDown came before.
    m_isResizing = false;
    emit ObjectResized();
}

// ---------------------------------------------------------------- helpers

int16_t mouseButtonCode(Qt::MouseButtons buttons)
{
    // The bits are left 1, right 2 and middle 4, so left plus right gives 3.
    int16_t code = 0;
    if (buttons & Qt::LeftButton)
        code |= 1;
    if (buttons & Qt::RightButton)
        code |= 2;
    if (buttons & Qt::MiddleButton)
        code |= 4;
    return code;
}

int16_t shiftCode(Qt::KeyboardModifiers modifiers)
{
    // The bits are Shift 1, Control 2 and Alt 4, so Shift plus Alt gives 5.
    int16_t code = 0;
    if (modifiers & Qt::ShiftModifier)
        code |= 1;
    if (modifiers & Qt::ControlModifier)
        code |= 2;
    if (modifiers & Qt::AltModifier)
        code |= 4;
    return code;
}

} // namespace components
