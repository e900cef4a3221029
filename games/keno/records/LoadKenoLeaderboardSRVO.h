#pragma once

#include <memory>
#include <vector>

#include "games/keno/records/KenoLeaderboardUserRankVO.h"
#include "games/keno/records/KenoLeaderboardVO.h"
#include "games/keno/records/KenoLeaderboardWinnerVO.h"
#include "server/net/BaseKenoServerDataVO.h"

namespace Vexlo::Lotto::Data {

// The answer of the daily token leaderboard: the player's rank, yesterday's winner and the rows,
// by rank (rows of the same rank in no particular order). It takes no envelope: every answer that
// parses reads its payload and counts as valid, except one that carries a non-zero "errorCode"
// and no "dailyLeaderboard", which is a failed call, not an empty leaderboard; it then holds that
// code and description. UserRank and YesterdaysWinner are never none after reading.
class LoadKenoLeaderboardSRVO : public BaseKenoServerDataVO {
public:
    std::shared_ptr<KenoLeaderboardUserRankVO> UserRank;
    std::shared_ptr<KenoLeaderboardWinnerVO> YesterdaysWinner;
    std::vector<std::shared_ptr<KenoLeaderboardVO>> DailyLeaderboard;

    static constexpr auto Fields() {
        return FieldTable(Field("userRank", &LoadKenoLeaderboardSRVO::UserRank),
                          Field("yesterdaysWinner", &LoadKenoLeaderboardSRVO::YesterdaysWinner),
                          Field("dailyLeaderboard", &LoadKenoLeaderboardSRVO::DailyLeaderboard));
    }
    void SerializeProperties() override;
    void DeserializeProperties() override;
};

}  // namespace Vexlo::Lotto::Data
