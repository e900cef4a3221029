/*
 * Reads and writes the leaderboard answer without calling the base class, then replaces missing
 * records with fresh ones and sorts the rows by rank.
 */
#include "games/keno/records/LoadKenoLeaderboardSRVO.h"

#include <algorithm>

#include "framework/data/FieldTableSerialization.h"

namespace Vexlo::Lotto::Data {

void LoadKenoLeaderboardSRVO::SerializeProperties() {
    Tarsil::Data::WriteFields(*this, Fields());
}

void LoadKenoLeaderboardSRVO::DeserializeProperties() {
    const auto s = Serialization();
    if (!s->HeldTree() || !s->HeldTree()->ContainsKey("dailyLeaderboard")) {
        // An error answer without a leaderboard must reach the caller as the error it is.
        const auto code = s->DeserializeElement<int32_t>("errorCode");
        if (code != 0) {
            ErrorCode = code;
            ErrorDescription = s->DeserializeElement<std::string>("errorDescription");
        }
    }
    // Runs after an error answer as well, so the replacements below still apply to it.
    Tarsil::Data::ReadFields(*this, Fields());
    if (!UserRank) UserRank = Make<KenoLeaderboardUserRankVO>();
    if (!YesterdaysWinner) YesterdaysWinner = Make<KenoLeaderboardWinnerVO>();
    // Must come before the sort, whose comparison dereferences both entries.
    if (std::ranges::find(DailyLeaderboard, nullptr) != DailyLeaderboard.end())
        throw Tarsil::Data::SerializationException("Key \"dailyLeaderboard\": an entry is no object");
    // Rank 1 comes first; std::sort may swap rows of equal rank.
    std::sort(DailyLeaderboard.begin(), DailyLeaderboard.end(),
              [](const auto& a, const auto& b) { return a->Rank < b->Rank; });
}

}  // namespace Vexlo::Lotto::Data
