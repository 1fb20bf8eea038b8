#pragma once
// Design component for the Java class Schalter, a check box: a ticked or
// empty box with the caption to its right, at least 20 pixels high.
#include "components/CaptionedComponent.h"

namespace components {

class dSchalter : public CaptionedComponent
{
    Q_OBJECT
public:
    explicit dSchalter(QWidget* parent = nullptr);

    int typeCode() const override { return 7; }
    QString className() const override { return QStringLiteral("dSchalter"); }
    QString javaClass() const override { return QStringLiteral("Schalter"); }

    // Written into the Java text, not into the record.
    bool Checked() const { return m_checked; }
    void setChecked(bool checked);

    QString CreateInitText(float x, float y) const override;
    QString CreateKVIString(int32_t x, int32_t y) const override;
    void Refresh() override;

    static constexpr int MinimumHeightPixels = 20;

protected:
    void handleResize() override;

private:
    bool m_checked = false;
};

} // namespace components
