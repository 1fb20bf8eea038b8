#pragma once
// The base of the fifteen design components: the contract the host uses
// (properties by name, Java text, record), the mouse surface imgBorder, the
// resize grip lResizer and the synchronous resize handling.
//
// Units: Width() and Height() are twips; ScaleWidth() and ScaleHeight() are
// the inner size in pixels; mouse events report X and Y in twips. The host
// places a component in canvas pixels (Left, Top, CanvasWidth, Move). On a
// canvas that takes layers the widget's parent is a ComponentLayer and its
// widget position is relative to it.
#include "components/JavaText.h"
#include "components/MouseSurface.h"
#include "platform/NumberText.h"
#include "platform/SurfaceWidget.h"

#include <QVariant>
#include <functional>
#include <vector>

namespace components {

class ResizeGrip;

// How a class limits the grip: minimum width and height in twips, compared
// with at least (>=) or more than (>), and the grip's offset in pixels from
// the lower right corner.
struct GripRule
{
    enum Comparison { AtLeast, MoreThan };
    double minWidth = 300;
    double minHeight = 300;
    Comparison comparison = AtLeast;
    int offset = 15;

    bool passes(double value, double minimum) const
    {
        return comparison == AtLeast ? value >= minimum : value > minimum;
    }
};

class DesignComponent : public platform::SurfaceWidget
{
    Q_OBJECT
public:
    // A component without grip (pictures, sounds, films) passes false.
    explicit DesignComponent(QWidget* parent = nullptr, bool hasGrip = true);
    ~DesignComponent() override;

    // ---- identity
    virtual int typeCode() const = 0;
    virtual QString className() const = 0; // the name of its list, "dEtikett" ...
    virtual QString javaClass() const = 0; // "Etikett" ...

    // ---- properties by name
    // Unknown names fail with 438; values that cannot be converted with 13
    // or 6 (the setters convert with platform::valueTo...).
    QVariant getProperty(const QString& name) const;
    void setProperty(const QString& name, const QVariant& value);
    bool hasProperty(const QString& name) const;
    // The class's own properties in declaration order (not the placement).
    QStringList propertyNames() const;

    // The place of the component in the order components are made: a
    // later one lies above an earlier one where they overlap.
    quint64 creationOrder() const { return m_creationOrder; }

    const QString& ObjectName() const { return m_objectName; }
    void setObjectName(const QString& name) { m_objectName = name; }

    // ---- handler flags, in the order of their Java lines
    const std::vector<HandlerFlag>& handlers() const { return m_handlers; }
    bool handler(const QString& flag) const;
    // The states of the named flags, in the given order (a record's order).
    std::vector<bool> handlerStates(const QStringList& flags) const;
    void setHandler(const QString& flag, bool on);

    // ---- contract
    virtual QString CreateHeaderText() const;
    virtual QString CreateInitText(float x, float y) const = 0;
    virtual QString CreateEventText() const;
    virtual QString CreateKVIString(int32_t x, int32_t y) const = 0;
    // Repaints the preview; classes without one leave it empty. While a
    // RepaintBatch is open a class's repaint waits for the batch's end.
    virtual void Refresh() {}

    // ---- own size in twips, inner size in pixels
    double Width() const { return m_widthTwips; }
    double Height() const { return m_heightTwips; }
    void setWidth(double twips);
    void setHeight(double twips);
    float ScaleWidth() const { return static_cast<float>(width()); }
    float ScaleHeight() const { return static_cast<float>(height()); }

    // ---- placement on the canvas, in pixels
    float Left() const { return m_left; }
    float Top() const { return m_top; }
    float CanvasWidth() const { return static_cast<float>(m_widthTwips / 15.0); }
    float CanvasHeight() const { return static_cast<float>(m_heightTwips / 15.0); }
    void setLeft(double px);
    void setTop(double px);
    void setCanvasWidth(double px) { setWidth(px * 15.0); }
    void setCanvasHeight(double px) { setHeight(px * 15.0); }
    void Move(double left, double top, double width, double height);
    bool Visible() const { return !isHidden(); }
    void setVisible(bool visible) override;
    void SetFocus();

    // ---- grip state
    bool IsResizing() const { return m_isResizing; }
    const GripRule& gripRule() const { return m_gripRule; }
    const MouseSurface* imgBorder() const { return &m_border; }
    // The grip is made when it is first needed (most components are never
    // selected); nullptr without grip.
    bool hasGrip() const { return m_hasGrip; }
    QWidget* lResizer();

    // Grip handlers, X and Y in twips measured from the grip (also used by
    // the grip widget itself).
    void gripDown(int button, float x, float y);
    void gripMove(float x, float y);
    void gripUp();

signals:
    void ObjectResize(int32_t width, int32_t height);
    void ObjectResized();
    void MouseDown(int16_t button, int16_t shift, float x, float y);
    void MouseMove(int16_t button, int16_t shift, float x, float y);
    void MouseUp(int16_t button, int16_t shift, float x, float y);
    void GotFocus();

protected:
    using Getter = std::function<QVariant()>;
    using Setter = std::function<void(const QVariant&)>;
    void addProperty(const QString& name, Getter get, Setter set);
    // Typed properties: the value is converted on its way in and out. The
    // accessors are kept as they come (usually small lambdas that fit
    // inside the getter and setter, so a component's properties cost no
    // blocks of their own).
    template <class Get, class Set>
    void addTextProperty(const QString& name, Get get, Set set)
    {
        addProperty(
            name, [get] { return QVariant(QString(get())); },
            [set](const QVariant& v) { set(platform::valueToText(v)); });
    }
    template <class Get, class Set>
    void addIntProperty(const QString& name, Get get, Set set, bool sixteenBit)
    {
        addProperty(
            name, [get] { return QVariant(int32_t(get())); },
            [set, sixteenBit](const QVariant& v) {
                set(int32_t(sixteenBit ? platform::valueToInt16(v) : platform::valueToInt32(v)));
            });
    }
    template <class Get, class Set>
    void addBoolProperty(const QString& name, Get get, Set set)
    {
        addProperty(
            name, [get] { return QVariant(bool(get())); }, [set](const QVariant& v) { set(platform::valueToBool(v)); });
    }
    // ObjectName as a property at its place in the declaration order.
    void addObjectNameProperty();
    // A handler flag: adds the Boolean property and the handler in order.
    void addHandler(const QString& flag, const QString& suffix, bool initial);
    // The two focus handlers, off at first; their lines follow the class's own.
    void addFocusHandlers();
    // Puts the properties into the class's declaration order, which need not
    // be the order of the handlers' Java lines. Every property is named once;
    // the handler list keeps its own order.
    void declareOrder(const QStringList& names);

    void setGripRule(const GripRule& rule) { m_gripRule = rule; }
    // The size steps of one grip move (dx, dy in twips); returns whether the
    // move raises ObjectResize. The default is the shared rule of the grip
    // rule's minimums; a class with a rule of its own overrides it.
    virtual bool gripStep(double dx, double dy);

    // Runs after every size change, synchronously. The default is the
    // shared steps and then Refresh(); classes with a rule of their own
    // override and place it where their order wants it.
    virtual void handleResize();
    // Shared steps: the grip to (ScaleWidth - G, ScaleHeight - G) and
    // imgBorder over the whole inner surface.
    void placeGrip();
    void stretchBorder();

    // The record's first six fields.
    class RecordBuilder record(int32_t x, int32_t y) const;
    QString constructionStart(float x, float y) const;
    // The construction line with a quoted caption as its tail.
    QString captionConstruction(float x, float y, const QString& caption) const;
    // The registration lines of the handlers that are on.
    QString registrations() const;

    // True while a repaint batch is open: the repaint is noted, to be done
    // once when the batch ends, and the class's Refresh returns at once.
    bool deferRefresh();

    // The mouse goes to imgBorder where it lies; elsewhere it passes on.
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    // A component of up to this many pixels has a picture of its whole
    // size. A larger one (a size read from a file may be far larger than
    // any canvas) has a picture only of what the canvas can show: from its
    // top-left corner up to the canvas's right and bottom edges.
    static constexpr qint64 FullPictureArea = 1024 * 1024;
    QSize pictureSize() const override;

private:
    friend class RepaintBatch;
    void noteDeferred();
    // Sizes the picture for what can be seen now.
    void fitPicture();
    // At the end of a batch: the picture to the final size, the repaint.
    void finishDeferred();
    void applySize(double widthTwips, double heightTwips);
    // The widget to (x, y) in canvas pixels, also inside a layer.
    void place(int x, int y);
    // Shows this grip and hides the one that showed before: at most one
    // grip is visible at any time. While a batch is open the grip shows
    // when the batch ends, so that components taking the selection in turn
    // do not each show and hide theirs.
    void showGrip();
    // At the end of a batch: the grip of the component that took the
    // selection last shows, if it still holds it.
    static void showHeldGrip();

    struct PropertyDef
    {
        QString name;
        Getter get;
        Setter set;
    };
    const PropertyDef* findProperty(const QString& name) const;

    std::vector<PropertyDef> m_properties;
    std::vector<HandlerFlag> m_handlers;
    QString m_objectName;
    quint64 m_creationOrder;
    GripRule m_gripRule;
    MouseSurface m_border{this};
    bool m_hasGrip;
    ResizeGrip* m_grip = nullptr;
    double m_widthTwips = 0;
    double m_heightTwips = 0;
    float m_left = 0;
    float m_top = 0;
    bool m_isResizing = false;
    bool m_deferred = false;
    bool m_sizeDue = false;
    bool m_refreshDue = false;
    QSize m_fittedSize; // what pictureSize() was when the picture was sized
    float m_resizeStartX = 0;
    float m_resizeStartY = 0;
};

// Button and Shift of a Qt mouse event in the form of the component events.
int16_t mouseButtonCode(Qt::MouseButtons buttons);
int16_t shiftCode(Qt::KeyboardModifiers modifiers);

} // namespace components
