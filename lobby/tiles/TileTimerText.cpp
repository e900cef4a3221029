/*
 * Splits a time span into hours, minutes and seconds by integer division.
 */
#include "lobby/tiles/TileTimerText.h"

#include <fmt/format.h>

namespace Vexlo::Lotto::AppLobby::Components {

std::string FormatTimeLeft(Tarsil::System::TimeSpan remaining) {
    using Tarsil::System::TimeSpan;
    const int64_t ticks = remaining.Ticks() > 0 ? remaining.Ticks() : 0;
    const int64_t hours = ticks / TimeSpan::TicksPerHour;
    const int64_t minutes = ticks / TimeSpan::TicksPerMinute % 60;
    // Part seconds are cut off, not rounded: 2.9 s reads "00:00:02".
    const int64_t seconds = ticks / TimeSpan::TicksPerSecond % 60;
    return fmt::format("{:02}:{:02}:{:02}", hours, minutes, seconds);
}

}  // namespace Vexlo::Lotto::AppLobby::Components
