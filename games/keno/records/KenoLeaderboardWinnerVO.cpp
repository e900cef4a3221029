/*
 * Writes and reads the leaderboard winner through one field table, so the two directions cannot
 * differ in keys.
 */
#include "games/keno/records/KenoLeaderboardWinnerVO.h"

#include "framework/data/FieldTableSerialization.h"

namespace Vexlo::Lotto::Data {

void KenoLeaderboardWinnerVO::SerializeProperties() {
    Tarsil::Data::WriteFields(*this, Fields());
}

void KenoLeaderboardWinnerVO::DeserializeProperties() {
    Tarsil::Data::ReadFields(*this, Fields());
}

}  // namespace Vexlo::Lotto::Data
