#include "components/CaptionedComponent.h"

namespace components {

void CaptionedComponent::setCaption(const QString& caption)
{
    m_caption = caption;
    Refresh();
}

void CaptionedComponent::addCaptionProperty()
{
    // The setter goes through setCaption, so edits repaint.
    addTextProperty(
        QStringLiteral("Caption"), [this] { return m_caption; }, [this](const QString& v) { setCaption(v); });
}

} // namespace components
