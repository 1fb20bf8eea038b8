#pragma once
// Design component for the Java class Film, a film: a path and a fixed
// 64 x 64 icon. Its Java text has no position.
#include "components/MediaComponent.h"

namespace components {

class dVideo : public MediaComponent
{
    Q_OBJECT
public:
    explicit dVideo(QWidget* parent = nullptr);

    int typeCode() const override { return 15; }
    QString className() const override { return QStringLiteral("dVideo"); }
    QString javaClass() const override { return QStringLiteral("Film"); }

    QString CreateInitText(float x, float y) const override;
};

} // namespace components
