#pragma once
// Design component for the Java class Ton, a sound: a path and a fixed
// 64 x 64 icon. Its Java text has no position.
#include "components/MediaComponent.h"

namespace components {

class dMusik : public MediaComponent
{
    Q_OBJECT
public:
    explicit dMusik(QWidget* parent = nullptr);

    int typeCode() const override { return 14; }
    QString className() const override { return QStringLiteral("dMusik"); }
    QString javaClass() const override { return QStringLiteral("Ton"); }

    QString CreateInitText(float x, float y) const override;
};

} // namespace components
