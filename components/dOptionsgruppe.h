#pragma once
// Design component for the Java class Radiogruppe, a group of radio buttons
// (Radioknopf). The buttons are one collection property, OptionButtons, with
// one entry per button: name|caption|width|height|left|top|selected, the
// position relative to the group.
#include "components/DesignComponent.h"
#include "components/cRadioButton.h"

#include <vector>

namespace components {

class dOptionsgruppe : public DesignComponent
{
    Q_OBJECT
public:
    explicit dOptionsgruppe(QWidget* parent = nullptr);

    int typeCode() const override { return 8; }
    QString className() const override { return QStringLiteral("dOptionsgruppe"); }
    QString javaClass() const override { return QStringLiteral("Radiogruppe"); }

    // The ending of each button's click method (button name + ending).
    static const QString& ButtonEnding();

    const QString& OptionButtons() const { return m_optionButtons; }
    // Stores the value and repaints; a value the preview cannot read fails
    // after it is stored. Within a repaint batch only the entries not read
    // before are read now, and the group is painted once at the batch's end.
    void setOptionButtons(const QString& value);

    // The buttons of the last repaint, in entry order.
    const std::vector<cRadioButton>& RadioButtons() const { return m_radioButtons; }

    QString CreateHeaderText() const override;
    QString CreateInitText(float x, float y) const override;
    QString CreateEventText() const override;
    QString CreateKVIString(int32_t x, int32_t y) const override;
    void Refresh() override;

signals:
    // A value of OptionButtons was stored (each call of the setter).
    void OptionButtonsSet();

protected:
    void handleResize() override;

private:
    void paint(const cRadioButton& button);
    void readNewEntries(const QString& previous);

    QString m_optionButtons;
    QString m_readable; // a value whose entries were all read
    std::vector<cRadioButton> m_radioButtons;
};

} // namespace components
