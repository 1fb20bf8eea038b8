/*
 * Implements the media base and its icon element: the constructor sets up a white surface, the
 * ObjectName and File properties and the icon, and sets the size to the icon's 64 pixels in twips.
 * Every later size change goes through handleResize, which snaps the size back to naturalSize and
 * centres the icon.
 */
#include "components/MediaComponent.h"

#include "components/MediaBitmaps.h"
#include "components/RecordBuilder.h"
#include "platform/Bitmaps.h"
#include "platform/Rounding.h"

#include <QPainter>

namespace components {

PictureElement::PictureElement(QWidget* parent) : QWidget(parent)
{
    // Transparent to the mouse, so presses over the icon reach the component and its imgBorder.
    setAttribute(Qt::WA_TransparentForMouseEvents);
    resize(0, 0);
}

void PictureElement::setImage(const QImage& image)
{
    m_image = image;
    resize(image.size());
    update();
}

void PictureElement::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.drawImage(0, 0, m_image);
}

MediaComponent::MediaComponent(QWidget* parent, const QString& iconName) : DesignComponent(parent, false)
{
    registerMediaBitmaps();
    surface().setBackground(Qt::white);
    surface().clear();
    addObjectNameProperty();
    addTextProperty(QStringLiteral("File"), [this] { return m_file; }, [this](const QString& v) { setFile(v); });
    m_dummy = new PictureElement(this);
    m_dummy->setImage(platform::Bitmaps::get(iconName));
    // 64 pixels times 15 gives 960 twips each way.
    setWidth(IconSize * 15.0);
    setHeight(IconSize * 15.0);
}

void MediaComponent::setFile(const QString& path) { m_file = path; }

QString MediaComponent::CreateKVIString(int32_t x, int32_t y) const { return record(x, y).text(m_file).build(); }

void MediaComponent::handleResize()
{
    // Each change runs this handling again at once.
    const QSize size = naturalSize();
    // Comparing first ends the recursion: the nested run finds the natural size already set and
    // changes nothing.
    if (Width() != size.width() * 15.0)
        setWidth(size.width() * 15.0);
    if (Height() != size.height() * 15.0)
        setHeight(size.height() * 15.0);
    // At the natural size of 64 the offset is 0; a naturalSize of 100 would give (100 - 64) / 2 =
    // 18.
    m_dummy->move(platform::toPixel((ScaleWidth() - IconSize) / 2.0), platform::toPixel((ScaleHeight() - IconSize) / 2.0));
    stretchBorder();
}

} // namespace components
