/*
 * Declares the label component with type code 1, its Align and FontSize values with their setters,
 * and the text colour; the fields start at 0 and 8.
 */
#pragma once
// Design component for the Java class Etikett, a static text label.
#include "components/CaptionedComponent.h"

namespace components {

class dEtikett : public CaptionedComponent
{
    Q_OBJECT
public:
    explicit dEtikett(QWidget* parent = nullptr);

    int typeCode() const override { return 1; }
    QString className() const override { return QStringLiteral("dEtikett"); }
    QString javaClass() const override { return QStringLiteral("Etikett"); }

    int32_t Align() const { return m_align; }
    void setAlign(int32_t align);
    int32_t FontSize() const { return m_fontSize; }
    void setFontSize(int32_t size);

    QString CreateInitText(float x, float y) const override;
    QString CreateKVIString(int32_t x, int32_t y) const override;
    void Refresh() override;

    static const QColor TextColour;

private:
    // Refresh reads 0 as left, 1 as centred and any other value as right.
    int32_t m_align = 0;
    int32_t m_fontSize = 8;
};

} // namespace components
