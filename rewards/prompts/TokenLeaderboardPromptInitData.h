#pragma once

#include <array>
#include <string>

#include "framework/net/RESTResponseOverrideBehaviour.h"

namespace Vexlo::Lotto::UI {

// What opens the token leaderboard: the tier table of its prize panel, and request options that
// travel with the leaderboard call (nothing in the app sets them, and the call does not read them).
class TokenLeaderboardPromptInitData {
public:
    static constexpr size_t TIER_COUNT = 7;

    // Row i: the tier label of prize cell i, and its prize.
    std::array<std::string, TIER_COUNT> VEXLO_LEADERBOARD_REWARDS_STATUS{
        "BLACK DIAMOND\n<size=50%>(200,000,000 + TOKENS)",
        "DIAMOND\n<size=50%>(50,000,000 - 199,999,999 TOKENS)",
        "SAPPHIRE\n<size=50%>(5,000,000 - 49,999,999 TOKENS)",
        "EMERALD\n<size=50%>(1,000,000 - 4,999,999 TOKENS)",
        "PLATINUM\n<size=50%>(500,000 - 999,999 TOKENS)",
        "GOLD\n<size=50%>(100,000 - 499,999 TOKENS)",
        "SILVER\n<size=50%>(2,500 - 99,999 TOKENS)"};
    std::array<std::string, TIER_COUNT> VEXLO_LEADERBOARD_REWARDS{"$500", "$400", "$350", "$300",
                                                                  "$250", "$150", "$100"};

    bool IsDebug = false;
    Tarsil::Net::RESTResponseOverrideBehaviour OverrideBehaviour =
        Tarsil::Net::RESTResponseOverrideBehaviour::NORMAL;
    std::string RawResponse;
};

}  // namespace Vexlo::Lotto::UI
