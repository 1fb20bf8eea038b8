#pragma once
// The preferences "Korvi - Einstellungen": grid style, grid colour and the
// BlueJ program path. It loads from the program state when it is made;
// only "Übernehmen" changes the state and writes the three settings, then
// closes. Closing any other way stores nothing.
#include <QDialog>
#include <array>
#include <cstdint>

class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QTabWidget;

namespace platform {
class Notices;
}

namespace app {

struct AppState;
class SettingsStore;

class frmPreferences : public QDialog
{
    Q_OBJECT
public:
    frmPreferences(AppState& state, SettingsStore& settings, platform::Notices& notices, QWidget* owner = nullptr);

    // The text of the warning about a faulty BlueJ path.
    static const QString FaultyPathMessage;
    // Shown when the settings file cannot be written; %1 is the failure,
    // which names the file.
    static const QString NotSavedMessage;

    // The colour the swatch shows (0x00BBGGRR).
    uint32_t swatchColour() const { return m_swatchColour; }

    QTabWidget* tabStrip() const { return m_tabs; }
    QLineEdit* txtBlueJPath() const { return m_txtBlueJPath; }
    QPushButton* cmdBrowseBlueJ() const { return m_cmdBrowseBlueJ; }
    QRadioButton* optGridStyle(int index) const { return m_optGridStyle.at(index); }
    QLabel* picGridStyle(int index) const { return m_picGridStyle.at(index); }
    QLabel* picGridColor() const { return m_picGridColor; }
    QPushButton* cmdBrowseGridColor() const { return m_cmdBrowseGridColor; }
    QPushButton* cmdAccept() const { return m_cmdAccept; }

    void cmdBrowseBlueJ_Click();
    void cmdBrowseGridColor_Click();
    void picGridColor_Click();
    void cmdAccept_Click();

private:
    void buildControls();
    void Form_Load();
    void setSwatchColour(uint32_t colour);

    AppState& m_state;
    SettingsStore& m_settings;
    platform::Notices& m_notices;
    uint32_t m_swatchColour = 0;

    QTabWidget* m_tabs = nullptr;
    QLineEdit* m_txtBlueJPath = nullptr;
    QPushButton* m_cmdBrowseBlueJ = nullptr;
    std::array<QRadioButton*, 3> m_optGridStyle{};
    std::array<QLabel*, 3> m_picGridStyle{};
    QLabel* m_picGridColor = nullptr;
    QPushButton* m_cmdBrowseGridColor = nullptr;
    QPushButton* m_cmdAccept = nullptr;
};

} // namespace app
