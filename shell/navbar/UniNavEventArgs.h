#pragma once

#include <cstdint>

namespace Vexlo::Lotto::UI::Lobby {

// What each uni-nav button stands for; shared by the row, the shelf under it and the bar.
enum class ControlType : int32_t {
    None = 0,
    Rewards = 1,
    VIP = 2,
    Tokens = 3,
    Level = 4,
    AppMenu = 5,
    LevelUp = 6
};

const char* ToString(ControlType type);

// The pressed button's control type.
struct UniNavEventArgs {
    Lobby::ControlType ControlType = Lobby::ControlType::None;
};

}  // namespace Vexlo::Lotto::UI::Lobby
