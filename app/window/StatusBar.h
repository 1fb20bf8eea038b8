#pragma once
// The main window's status bar: three sunken panels side by side, each with
// one line of text. The window places the bar itself and sets the width of
// panel 1 at every layout; panels 2 and 3 keep 75 and 125 pixels.
#include <QString>
#include <QWidget>
#include <array>

namespace app {

class StatusBar : public QWidget
{
    Q_OBJECT
public:
    static constexpr int PanelCount = 3;

    explicit StatusBar(QWidget* parent = nullptr);

    // Panels are numbered 1..3; another number fails with 9.
    void setPanelText(int panel, const QString& text);
    QString panelText(int panel) const;
    // A width below 0 is kept but drawn as 0.
    void setPanelWidth(int panel, int width);
    int panelWidth(int panel) const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    static int checked(int panel);

    std::array<QString, PanelCount> m_texts;
    std::array<int, PanelCount> m_widths{{0, 75, 125}};
};

} // namespace app
