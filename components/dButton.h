#pragma once
// Design component for the Java class Knopf, a push button.
#include "components/CaptionedComponent.h"

namespace components {

class dButton : public CaptionedComponent
{
    Q_OBJECT
public:
    explicit dButton(QWidget* parent = nullptr);

    int typeCode() const override { return 2; }
    QString className() const override { return QStringLiteral("dButton"); }
    QString javaClass() const override { return QStringLiteral("Knopf"); }

    QString CreateInitText(float x, float y) const override;
    QString CreateKVIString(int32_t x, int32_t y) const override;
    void Refresh() override;

    static const QColor FaceColour;
};

} // namespace components
