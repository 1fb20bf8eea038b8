#pragma once
// Design component for the Java class Kennwortfeld, a password input field.
// The preview shows the caption masked, one PassChar per character.
#include "components/CaptionedComponent.h"

namespace components {

class dPassword : public CaptionedComponent
{
    Q_OBJECT
public:
    explicit dPassword(QWidget* parent = nullptr);

    int typeCode() const override { return 6; }
    QString className() const override { return QStringLiteral("dPassword"); }
    QString javaClass() const override { return QStringLiteral("Kennwortfeld"); }

    // Always one character: the first of the given text, a blank for "".
    const QString& PassChar() const { return m_passChar; }
    void setPassChar(const QString& passChar);
    // Changes the preview only; neither in the Java text nor in the record.
    int32_t Align() const { return m_align; }
    void setAlign(int32_t align);

    QString CreateInitText(float x, float y) const override;
    QString CreateKVIString(int32_t x, int32_t y) const override;
    void Refresh() override;

    QString maskedText() const;

    static const QColor FrameColour;
    static const QColor ShadowColour;

private:
    static inline const QString DefaultPassChar = QStringLiteral("*");
    static constexpr int32_t DefaultAlign = 0;
    QString m_passChar = DefaultPassChar;
    int32_t m_align = DefaultAlign;
};

} // namespace components
