#pragma once
// Design component for the Java class Regler, a slider. Horizontal while
// wider than high, vertical otherwise (a square slider is vertical); the
// orientation is decided afresh from the inner size whenever it matters.
#include "components/DesignComponent.h"

#include <optional>

namespace components {

class dRegler : public DesignComponent
{
    Q_OBJECT
public:
    explicit dRegler(QWidget* parent = nullptr);

    int typeCode() const override { return 10; }
    QString className() const override { return QStringLiteral("dRegler"); }
    QString javaClass() const override { return QStringLiteral("Regler"); }

    // The setters keep Min <= value <= Max, as the Java slider demands: a
    // Max below Min takes Min down with it, a Min above Max takes Max up,
    // and a value outside the range goes to its nearer end. Each repaints.
    int32_t Max() const { return m_max; }
    void setMax(int32_t max);
    int32_t Min() const { return m_min; }
    void setMin(int32_t min);
    int32_t value() const { return m_value; }
    void setValue(int32_t value);

    bool isHorizontal() const { return ScaleWidth() > ScaleHeight(); }

    QString CreateInitText(float x, float y) const override;
    QString CreateKVIString(int32_t x, int32_t y) const override;
    void Refresh() override;

    // Size limits in twips: the long side and the short side.
    static constexpr double LongSideMin = 480;
    static constexpr double ShortSideMin = 375;

    // The thumb's left edge in a horizontal slider of the given width and
    // its top edge in a vertical one of the given height. Empty while the
    // position is undefined (an empty range, or differences and positions
    // beyond their integer widths); the preview then shows no thumb.
    static std::optional<int16_t> thumbLeft(double width, int32_t min, int32_t max, int32_t value);
    static std::optional<int16_t> thumbTop(double height, int32_t min, int32_t max, int32_t value);

protected:
    void handleResize() override;
    bool gripStep(double dx, double dy) override;

private:
    int32_t m_max = 100;
    int32_t m_min = 1;
    int32_t m_value = 50;
};

} // namespace components
