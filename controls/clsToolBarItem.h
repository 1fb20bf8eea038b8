#pragma once
// One item of the icon toolbar: key, caption, icon, selection and the colour
// key of its icon. Its members only store and return their values.
#include "controls/VantrelExport.h"
#include "platform/Colour.h"

#include <QImage>
#include <QString>
#include <cstdint>

namespace vantrel {

class VANTREL_EXPORT clsToolBarItem
{
public:
    // The colour key an item gets when none is given: magenta.
    static constexpr uint32_t DefaultAlpha = platform::RGB(255, 0, 255);

    const QString& Key() const { return m_key; }
    const QString& Caption() const { return m_caption; }
    // A null image means no icon.
    const QImage& Icon() const { return m_icon; }
    bool Selected() const { return m_selected; }
    // Icon pixels of exactly this colour (an RGB value) show the row's
    // background.
    uint32_t Alpha() const { return m_alpha; }

    void setKey(const QString& key) { m_key = key; }
    void setCaption(const QString& caption) { m_caption = caption; }
    void setIcon(const QImage& icon) { m_icon = icon; }
    void setAlpha(uint32_t alpha) { m_alpha = alpha; }
    void setSelected(bool selected) { m_selected = selected; }

private:
    QString m_key;
    QString m_caption;
    QImage m_icon;
    bool m_selected = false;
    uint32_t m_alpha = 0;
};

} // namespace vantrel
