#pragma once
// Design component for the Java class Fortschrittsbalken, a progress bar.
// The setters keep Min < Max and Min <= value <= Max at all times. Besides
// the canvas it serves as a plain progress display in any parent widget:
// a size given by a layout or QWidget::resize is taken over like a size
// set through Move.
#include "components/DesignComponent.h"

#include <optional>

namespace components {

class dFortschritt : public DesignComponent
{
    Q_OBJECT
public:
    explicit dFortschritt(QWidget* parent = nullptr);

    int typeCode() const override { return 11; }
    QString className() const override { return QStringLiteral("dFortschritt"); }
    QString javaClass() const override { return QStringLiteral("Fortschrittsbalken"); }

    // Taken only above Min; a value above the new Max moves proportionally.
    int32_t Max() const { return m_max; }
    void setMax(int32_t max);
    // Taken only below Max; a value below the new Min moves proportionally.
    int32_t Min() const { return m_min; }
    void setMin(int32_t min);
    // Clamped to Min..Max.
    int32_t value() const { return m_value; }
    void setValue(int32_t value);

    QString CreateInitText(float x, float y) const override;
    QString CreateKVIString(int32_t x, int32_t y) const override;
    void Refresh() override;

    QSize sizeHint() const override { return QSize(200, 20); }
    QSize minimumSizeHint() const override { return QSize(40, 20); }

    static const QColor FillColour;

    // The filled width in pixels of a bar whose inner width is `width`:
    // (width - 8) / (max - min) * (value - min), rounded to a 16-bit
    // integer; empty when it does not fit.
    static std::optional<int16_t> filledWidth(double width, int32_t min, int32_t max, int32_t value);

protected:
    void handleResize() override;
    void resizeEvent(QResizeEvent* event) override;

private:
    int32_t m_max = 100;
    int32_t m_min = 0;
    static constexpr int32_t DefaultValue = 25;
    int32_t m_value = DefaultValue;
};

} // namespace components
