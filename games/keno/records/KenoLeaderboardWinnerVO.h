/*
 * Holds the winner's name, state and totals, and tells a cash win from a token win by the cash
 * total alone.
 */
#pragma once

#include <cstdint>
#include <string>

#include "framework/data/TAbstractDataVO.h"

namespace Vexlo::Lotto::Data {

// Yesterday's winner of the daily token leaderboard.
class KenoLeaderboardWinnerVO : public Tarsil::Data::TAbstractDataVO {
public:
    std::string Name;
    std::string State;
    int32_t TokenTotal = 0;
    // Stored under the key "cashReward", not under its own name.
    int32_t CashTotal = 0;

    // A total of 0, also the default, does not count as a cash win, whatever the token total is.
    bool IsCashWinner() const { return CashTotal > 0; }

    static constexpr auto Fields() {
        return FieldTable(Field("name", &KenoLeaderboardWinnerVO::Name),
                          Field("state", &KenoLeaderboardWinnerVO::State),
                          Field("tokenTotal", &KenoLeaderboardWinnerVO::TokenTotal),
                          Field("cashReward", &KenoLeaderboardWinnerVO::CashTotal));
    }
    void SerializeProperties() override;
    void DeserializeProperties() override;
};

}  // namespace Vexlo::Lotto::Data
