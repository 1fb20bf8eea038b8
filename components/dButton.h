#pragma once
// Design component for the Java class Knopf, a push button.
#include "components/DesignComponent.h"

namespace components {

class dButton : public DesignComponent
{
    Q_OBJECT
public:
    explicit dButton(QWidget* parent = nullptr);

    int typeCode() const override { return 2; }
    QString className() const override { return QStringLiteral("dButton"); }
    QString javaClass() const override { return QStringLiteral("Knopf"); }

    const QString& Caption() const { return m_caption; }
    void setCaption(const QString& caption);

    QString CreateInitText(float x, float y) const override;
    QString CreateKVIString(int32_t x, int32_t y) const override;
    void Refresh() override;

    static const QColor FaceColour;

private:
    QString m_caption;
};

} // namespace components
