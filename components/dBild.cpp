#include "components/dBild.h"

#include "platform/ImageFiles.h"

#include <QFileInfo>

namespace components {

dBild::dBild(QWidget* parent) : MediaComponent(parent, QStringLiteral("DUMMY_BILD"))
{
    // Above the icon; like it, it lets the mouse through to imgBorder.
    m_picture = new PictureElement(this);
}

QSize dBild::naturalSize() const
{
    if (!m_picture || m_picture->image().isNull())
        return MediaComponent::naturalSize();
    return m_picture->image().size();
}

void dBild::setFile(const QString& path)
{
    // Only a regular file: reading a pipe or a device could block for good.
    const QFileInfo info(path);
    if (path.isEmpty() || !info.isFile())
        return;
    storeFile(path);
    const QImage image = platform::ImageFiles::read(info);
    if (!image.isNull())
        m_picture->setImage(image);
    handleResize();
}

QString dBild::CreateInitText(float x, float y) const
{
    return captionConstruction(x, y, File());
}

} // namespace components
