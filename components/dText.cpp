#include "components/dText.h"

#include "components/RecordBuilder.h"

#include <QLabel>
#include <QPainter>

namespace components {

Qt::Alignment horizontalAlignment(int32_t align)
{
    if (align == 0)
        return Qt::AlignLeft;
    if (align == 1)
        return Qt::AlignHCenter;
    return Qt::AlignRight;
}

namespace {
// A label that fills its background itself. Filled by Qt (auto-fill), it
// would count as opaque, and Qt keeps the union of all opaque widgets
// under the canvas up to date at every move of any component.
class FilledLabel : public QLabel
{
public:
    using QLabel::QLabel;

protected:
    void paintEvent(QPaintEvent* event) override
    {
        {
            QPainter p(this);
            p.fillRect(rect(), palette().brush(backgroundRole()));
        }
        QLabel::paintEvent(event);
    }
};
} // namespace

dText::dText(QWidget* parent) : DesignComponent(parent)
{
    setGripRule(GripRule{300, 300, GripRule::MoreThan, 15});

    m_label = new FilledLabel(this);
    m_label->setTextFormat(Qt::PlainText);
    m_label->setText(QStringLiteral("Text1"));
    m_label->setFrameStyle(QFrame::Box | QFrame::Plain);
    m_label->setLineWidth(1);
    QPalette palette = m_label->palette();
    palette.setColor(QPalette::Window, Qt::white);
    m_label->setPalette(palette);
    m_label->setAlignment(horizontalAlignment(m_align) | Qt::AlignTop);
    m_label->setGeometry(0, 0, width(), height());
    // The mouse passes through it to imgBorder; the grip, made later, lies
    // above it.
    m_label->setAttribute(Qt::WA_TransparentForMouseEvents);

    addTextProperty(QStringLiteral("Caption"), [this] { return Caption(); },
                    [this](const QString& v) { setCaption(v); });
    addObjectNameProperty();
    addIntProperty(QStringLiteral("Align"), [this] { return m_align; }, [this](int32_t v) { setAlign(v); }, true);
    // In the order of the Java lines; the record has an order of its own.
    addHandler(QStringLiteral("EventChanged"), QStringLiteral("InhaltGeaendert"), true);
    addHandler(QStringLiteral("EventValidate"), QStringLiteral("EingabeBestaetigt"), true);
    addFocusHandlers();
    declareOrder({"Caption", "ObjectName", "Align", "EventGotFocus", "EventLostFocus", "EventChanged",
                  "EventValidate"});
}

QString dText::Caption() const { return m_label->text(); }

void dText::setCaption(const QString& caption) { m_label->setText(caption); }

void dText::setAlign(int32_t align)
{
    m_align = align;
    m_label->setAlignment(horizontalAlignment(align) | Qt::AlignTop);
}

QString dText::CreateInitText(float x, float y) const
{
    return captionConstruction(x, y, Caption()) + registrations();
}

QString dText::CreateKVIString(int32_t x, int32_t y) const
{
    return record(x, y)
        .text(Caption())
        .number(m_align)
        .flags(handlerStates({"EventChanged", "EventGotFocus", "EventLostFocus", "EventValidate"}))
        .build();
}

void dText::handleResize()
{
    m_label->setGeometry(0, 0, width(), height());
    placeGrip();
    stretchBorder();
}

} // namespace components
