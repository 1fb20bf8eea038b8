#pragma once
// Design component for the Java class Regler, a slider. Horizontal while
// wider than high, vertical otherwise (a square slider is vertical); the
// orientation is decided afresh from the inner size whenever it matters.
//
// The range setters keep Min <= value <= Max, as the Java slider demands: a
// Max below Min takes Min down with it, a Min above Max takes Max up, and a
// value outside the range goes to its nearer end. Min may equal Max.
#include "components/RangeComponent.h"

namespace components {

class dRegler : public RangeComponent
{
    Q_OBJECT
public:
    explicit dRegler(QWidget* parent = nullptr);

    int typeCode() const override { return 10; }
    QString className() const override { return QStringLiteral("dRegler"); }
    QString javaClass() const override { return QStringLiteral("Regler"); }

    bool isHorizontal() const { return ScaleWidth() > ScaleHeight(); }

    QString CreateInitText(float x, float y) const override;
    QString CreateKVIString(int32_t x, int32_t y) const override;
    void Refresh() override;

    // Size limits in twips: the long side and the short side.
    static constexpr double LongSideMin = 480;
    static constexpr double ShortSideMin = 375;

protected:
    void handleResize() override;
    bool gripStep(double dx, double dy) override;
};

} // namespace components
