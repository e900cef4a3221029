#pragma once

#include <cstdint>
#include <string>

#include "framework/data/TAbstractDataVO.h"

namespace Vexlo::Lotto::Data {

// One row of the daily token leaderboard.
class KenoLeaderboardVO : public Tarsil::Data::TAbstractDataVO {
public:
    int32_t Rank = 0;
    std::string Name;
    // The row's total for the day: the number the leaderboard shows.
    uint64_t DailyCreditTotal = 0;
    uint64_t AllTimeCreditTotal = 0;

    static constexpr auto Fields() {
        return FieldTable(Field("rank", &KenoLeaderboardVO::Rank), Field("name", &KenoLeaderboardVO::Name),
                          Field("dailyCreditTotal", &KenoLeaderboardVO::DailyCreditTotal),
                          Field("allTimeCreditTotal", &KenoLeaderboardVO::AllTimeCreditTotal));
    }
    void SerializeProperties() override;
    void DeserializeProperties() override;
};

}  // namespace Vexlo::Lotto::Data
