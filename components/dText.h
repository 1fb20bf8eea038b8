#pragma once
// Design component for the Java class Textfeld, a one-line text input
// field. It paints nothing itself: its preview is the label lDummy, which
// shows the caption with the alignment of Align.
#include "components/DesignComponent.h"

class QLabel;

namespace components {

class dText : public DesignComponent
{
    Q_OBJECT
public:
    explicit dText(QWidget* parent = nullptr);

    int typeCode() const override { return 3; }
    QString className() const override { return QStringLiteral("dText"); }
    QString javaClass() const override { return QStringLiteral("Textfeld"); }

    // Held by the preview label itself.
    QString Caption() const;
    void setCaption(const QString& caption);
    // Changes the preview only; never reaches the Java text.
    int32_t Align() const { return m_align; }
    void setAlign(int32_t align);

    QString CreateInitText(float x, float y) const override;
    QString CreateKVIString(int32_t x, int32_t y) const override;

    QLabel* lDummy() const { return m_label; }

protected:
    void handleResize() override;

private:
    QLabel* m_label;
    int32_t m_align = 0;
};

// The label alignment of an Align value: 0 left, 1 centred, any other right.
Qt::Alignment horizontalAlignment(int32_t align);

} // namespace components
