#pragma once
// Design component for the Java class Bild, a picture. It takes a path
// only when it names an existing regular file, loads the picture into
// imgBild and takes the picture's size; without a picture it keeps
// 64 x 64 pixels with the icon.
#include "components/MediaComponent.h"

namespace components {

class dBild : public MediaComponent
{
    Q_OBJECT
public:
    explicit dBild(QWidget* parent = nullptr);

    int typeCode() const override { return 13; }
    QString className() const override { return QStringLiteral("dBild"); }
    QString javaClass() const override { return QStringLiteral("Bild"); }

    // A path under which no regular file exists changes nothing. A file
    // that is no readable picture is stored while the old picture stays.
    void setFile(const QString& path) override;

    QString CreateInitText(float x, float y) const override;

    QWidget* imgBild() const { return m_picture; }
    const QImage& picture() const { return m_picture->image(); }

protected:
    QSize naturalSize() const override;

private:
    PictureElement* m_picture = nullptr;
};

} // namespace components
