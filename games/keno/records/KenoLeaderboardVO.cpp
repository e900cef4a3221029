/*
 * Writes and reads a leaderboard row through the same field table, keeping both directions in
 * step.
 */
#include "games/keno/records/KenoLeaderboardVO.h"

#include "framework/data/FieldTableSerialization.h"

namespace Vexlo::Lotto::Data {

void KenoLeaderboardVO::SerializeProperties() {
    Tarsil::Data::WriteFields(*this, Fields());
}

void KenoLeaderboardVO::DeserializeProperties() {
    Tarsil::Data::ReadFields(*this, Fields());
}

}  // namespace Vexlo::Lotto::Data
