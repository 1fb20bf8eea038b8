#pragma once
// Design component for the Java class Fortschrittsbalken, a progress bar.
// The range setters keep Min < Max and Min <= value <= Max at all times: a
// Max at or below Min takes Min along to one below it, a Min at or above Max
// takes Max along to one above it (where the 32-bit range leaves no room, the
// bound set stops one short of its end). A value set outside the range goes
// to its nearer end; one that a moved bound leaves outside keeps its place
// relative to the range.
//
// Besides the canvas it serves as a plain progress display in any parent
// widget: a size given by a layout or QWidget::resize is taken over like a
// size set through Move.
#include "components/RangeComponent.h"

#include <optional>

namespace components {

class dFortschritt : public RangeComponent
{
    Q_OBJECT
public:
    explicit dFortschritt(QWidget* parent = nullptr);

    int typeCode() const override { return 11; }
    QString className() const override { return QStringLiteral("dFortschritt"); }
    QString javaClass() const override { return QStringLiteral("Fortschrittsbalken"); }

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
    static constexpr int32_t DefaultValue = 25;
};

} // namespace components
