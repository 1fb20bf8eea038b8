#pragma once
// The designer's program-wide state besides the design model: the three
// user settings and the chosen tool. main() owns one and hands it to the
// main window and the dialogs; tests build their own.
#include "platform/CommonDialog.h"

#include <QString>
#include <cstdint>
#include <memory>

namespace app {

struct AppState
{
    QString BlueJPath;
    int16_t GridStyle = 0;     // 0 dots, 1 crosses, 2 lines, other: frame only
    uint32_t GridColor = 0;    // 0x00BBGGRR
    int SelectedTool = 1;      // 1..15, the component type being placed

    // The preferences' own file and colour dialog, kept for the whole run so
    // that it remembers its last file name and colour between openings.
    platform::CommonDialog& preferencesDialog()
    {
        if (!m_preferencesDialog)
            m_preferencesDialog = std::make_unique<platform::CommonDialog>();
        return *m_preferencesDialog;
    }

private:
    std::unique_ptr<platform::CommonDialog> m_preferencesDialog;
};

} // namespace app
