#pragma once
// The multi-line text area shared by dZeichenbereich and dZeilenbereich.
// The twins differ only in their type code, class name and Java class
// (TextAreaKind); everything else lives here.
#include "components/CaptionedComponent.h"

namespace components {

struct TextAreaKind
{
    int typeCode;
    QString className;
    QString javaClass;
};

class TextArea : public CaptionedComponent
{
    Q_OBJECT
public:
    // Width and height are kept at no less than this, whatever sets them.
    static constexpr double MinimumTwips = 600;
    static const QColor FrameColour;
    static const QColor ShadowColour;

    int typeCode() const override { return m_kind.typeCode; }
    QString className() const override { return m_kind.className; }
    QString javaClass() const override { return m_kind.javaClass; }

    QString CreateInitText(float x, float y) const override;
    QString CreateKVIString(int32_t x, int32_t y) const override;
    void Refresh() override;

protected:
    TextArea(const TextAreaKind& kind, QWidget* parent);
    void handleResize() override;

private:
    TextAreaKind m_kind;
};

} // namespace components
