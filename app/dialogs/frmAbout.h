#pragma once
// "Über Korvi": the header picture, the program's version and the two
// credits. A click anywhere in it closes it.
#include <QDialog>
#include <array>

class QLabel;
class QPushButton;

namespace app {

class SettingsStore;

class frmAbout : public QDialog
{
    Q_OBJECT
public:
    explicit frmAbout(const SettingsStore& settings, QWidget* owner = nullptr);

    QLabel* imgHeader() const { return m_imgHeader; }
    QLabel* lblVersion() const { return m_lblVersion; }
    QLabel* lblInfo(int index) const { return m_lblInfo.at(index); }
    QPushButton* cmdClose() const { return m_cmdClose; }

private:
    void Form_Load(const SettingsStore& settings);

    QLabel* m_imgHeader = nullptr;
    QLabel* m_lblVersion = nullptr;
    std::array<QLabel*, 4> m_lblInfo{};
    QPushButton* m_cmdClose = nullptr;
};

} // namespace app
