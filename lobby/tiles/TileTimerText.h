#pragma once

#include <string>

#include "framework/system/TimeSpan.h"

namespace Vexlo::Lotto::AppLobby::Components {

// The time left on a tile as "hh:mm:ss". Hours are counted in full, so a wait of more than a day
// reads as what it is (26 h 5 min 9 s is "26:05:09", not "02:05:09"); no time left, or less than
// none, reads "00:00:00".
std::string FormatTimeLeft(Tarsil::System::TimeSpan remaining);

}  // namespace Vexlo::Lotto::AppLobby::Components
