/*
 * Fills the start-up state from the settings store and turns the program's arguments into a
 * project path; the two functions share no state.
 */
#include "app/state/StartupSettings.h"

#include "app/state/AppState.h"
#include "app/state/SettingsStore.h"

#include <limits>

namespace app {

void readStartupSettings(const SettingsStore& settings, AppState& state)
{
    state.BlueJPath = settings.GetRegistryString(QStringLiteral("BlueJPath"), QString());
    const int32_t style = settings.GetRegistryLong(QStringLiteral("GridStyle"), 0);
    // The stored number is range-checked before narrowing, so 70000 gives style 0 while -5 stays
    // -5.
    state.GridStyle = (style < std::numeric_limits<int16_t>::min() || style > std::numeric_limits<int16_t>::max())
                          ? 0
                          : static_cast<int16_t>(style);
    // A negative stored number keeps its bits, so -1 reads as 0xFFFFFFFF.
    state.GridColor = static_cast<uint32_t>(settings.GetRegistryLong(QStringLiteral("GridColor"), 0));
}

QString commandLinePath(const QStringList& arguments)
{
    QString line = arguments.mid(1).join(QLatin1Char(' '));
    line.remove(QLatin1Char('"'));
    return line;
}

} // namespace app
