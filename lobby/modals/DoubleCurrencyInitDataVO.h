#pragma once

#include <cstdint>
#include <string>
#include <utility>

namespace Vexlo::Lotto::UI {

// What the double-currency modal shows: the player's name and the tokens earned.
class DoubleCurrencyInitDataVO {
public:
    DoubleCurrencyInitDataVO() = default;
    DoubleCurrencyInitDataVO(std::string playerName, uint64_t tokenBalance)
        : PlayerName(std::move(playerName)), TokenBalance(tokenBalance) {}

    std::string PlayerName;
    uint64_t TokenBalance = 0;
};

}  // namespace Vexlo::Lotto::UI
