#pragma once
// A component whose caption is painted on its preview: setting the caption
// stores it and repaints.
#include "components/DesignComponent.h"

namespace components {

class CaptionedComponent : public DesignComponent
{
    Q_OBJECT
public:
    using DesignComponent::DesignComponent;

    const QString& Caption() const { return m_caption; }
    void setCaption(const QString& caption);

protected:
    // The Caption property, at its place in the declaration order.
    void addCaptionProperty();

private:
    QString m_caption;
};

} // namespace components
