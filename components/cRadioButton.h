#pragma once
// One radio button of a radio-button group: a plain value with the seven
// fields of an entry of the group's OptionButtons. The setters store
// without any check.
#include <QString>
#include <cstdint>

namespace components {

class cRadioButton
{
public:
    const QString& ObjectName() const { return m_objectName; }
    const QString& Caption() const { return m_caption; }
    bool Activated() const { return m_activated; }
    int16_t Left() const { return m_left; }
    int16_t Top() const { return m_top; }
    int16_t Width() const { return m_width; }
    int16_t Height() const { return m_height; }

    void setObjectName(const QString& v) { m_objectName = v; }
    void setCaption(const QString& v) { m_caption = v; }
    void setActivated(bool v) { m_activated = v; }
    void setLeft(int16_t v) { m_left = v; }
    void setTop(int16_t v) { m_top = v; }
    void setWidth(int16_t v) { m_width = v; }
    void setHeight(int16_t v) { m_height = v; }

    // Reads an entry "name|caption|width|height|left|top|selected". The
    // numbers are read with the locale and rounded half to even; selected is
    // true only for "true" in any letter case. Fails with 9 when a field is
    // missing, 13 when a number field is no number, 6 when it leaves the
    // 16-bit range.
    static cRadioButton fromEntry(const QString& entry);
    // The entry form of the button, selected as "true" or "false".
    QString toEntry() const;

    // The entry's fields by index from 0: name, caption, width, height,
    // left, top, selected.
    static constexpr int NameField = 0;
    static constexpr int CaptionField = 1;
    static constexpr int WidthField = 2;
    static constexpr int HeightField = 3;
    static constexpr int LeftField = 4;
    static constexpr int TopField = 5;
    static constexpr int SelectedField = 6;

private:
    QString m_objectName;
    QString m_caption;
    bool m_activated = false;
    int16_t m_left = 0;
    int16_t m_top = 0;
    int16_t m_width = 0;
    int16_t m_height = 0;
};

} // namespace components
