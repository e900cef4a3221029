/*
 * Holds the player's rank and token count, with one table that maps them to their keys.
 */
#pragma once

#include <cstdint>

#include "framework/data/TAbstractDataVO.h"

namespace Vexlo::Lotto::Data {

// The player's own place on the daily token leaderboard.
class KenoLeaderboardUserRankVO : public Tarsil::Data::TAbstractDataVO {
public:
    int32_t Rank = 0;
    int32_t TokenCount = 0;

    // A field left out of this table is neither written nor read.
    static constexpr auto Fields() {
        return FieldTable(Field("rank", &KenoLeaderboardUserRankVO::Rank),
                          Field("tokenCount", &KenoLeaderboardUserRankVO::TokenCount));
    }
    void SerializeProperties() override;
    void DeserializeProperties() override;
};

}  // namespace Vexlo::Lotto::Data
