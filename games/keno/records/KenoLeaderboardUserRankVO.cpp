/*
 * Writes and reads the player's rank through one shared field table, so both directions use the
 * same keys.
 */
#include "games/keno/records/KenoLeaderboardUserRankVO.h"

#include "framework/data/FieldTableSerialization.h"

namespace Vexlo::Lotto::Data {

void KenoLeaderboardUserRankVO::SerializeProperties() {
    Tarsil::Data::WriteFields(*this, Fields());
}

void KenoLeaderboardUserRankVO::DeserializeProperties() {
    Tarsil::Data::ReadFields(*this, Fields());
}

}  // namespace Vexlo::Lotto::Data
