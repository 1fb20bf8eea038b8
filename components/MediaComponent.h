#pragma once
// The shared base of the three media components (picture, sound, film):
// the path property File, the 64 x 64 icon imgDummy under the mouse
// surface, the size rule and the record. Media components have no grip, no
// handlers and no painted preview; the host can move them but not resize
// them.
#include "components/DesignComponent.h"

#include <QImage>

namespace components {

// A child element showing a picture at its natural size with its top-left
// corner at (0, 0); it lets the mouse through to the component.
class PictureElement : public QWidget
{
    Q_OBJECT
public:
    explicit PictureElement(QWidget* parent);
    const QImage& image() const { return m_image; }
    void setImage(const QImage& image);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QImage m_image;
};

class MediaComponent : public DesignComponent
{
    Q_OBJECT
public:
    const QString& File() const { return m_file; }
    // Stores the text unchecked; the picture checks and loads.
    virtual void setFile(const QString& path);

    QString CreateKVIString(int32_t x, int32_t y) const override;

    QWidget* imgDummy() const { return m_dummy; }

    static constexpr int IconSize = 64;

protected:
    MediaComponent(QWidget* parent, const QString& iconName);

    // The size the component keeps, in pixels.
    virtual QSize naturalSize() const { return QSize(IconSize, IconSize); }
    // Back to the natural size, the icon centred, imgBorder over the whole.
    void handleResize() override;
    void storeFile(const QString& path) { m_file = path; }

private:
    QString m_file;
    PictureElement* m_dummy = nullptr;
};

} // namespace components
