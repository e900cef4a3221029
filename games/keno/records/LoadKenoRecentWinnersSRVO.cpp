/*
 * Reads the recent winners after a successful base read, rejects null entries and sorts the rest
 * by time won.
 */
#include "games/keno/records/LoadKenoRecentWinnersSRVO.h"

#include <algorithm>

#include "framework/data/FieldTableSerialization.h"

namespace Vexlo::Lotto::Data {

void LoadKenoRecentWinnersSRVO::DeserializeProperties() {
    BaseKenoServerDataVO::DeserializeProperties();
    if (ErrorCode != 0) return;
    Tarsil::Data::ReadFields(*this, Fields());
    // ReadFields stores an empty list when the key is missing, so Winners has a value here.
    if (std::ranges::find(*Winners, nullptr) != Winners->end())
        throw Tarsil::Data::SerializationException("Key \"winners\": an entry is no object");
    std::sort(Winners->begin(), Winners->end(),
              [](const auto& a, const auto& b) { return a->TimeWon > b->TimeWon; });
}

}  // namespace Vexlo::Lotto::Data
