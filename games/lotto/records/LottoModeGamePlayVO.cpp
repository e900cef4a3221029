/*
 * Reads a list of JSON objects and merges their entries into one map from payout key to award
 * list. The map is emptied first, and a malformed entry or a repeated key ends the read with a
 * SerializationException.
 */
#include "games/lotto/records/LottoModeGamePlayVO.h"

#include "framework/data/SerializationException.h"
#include "framework/data/SerializationUtil.h"

namespace Vexlo::Lotto::Data {

using Tarsil::Data::SerializationException;
using Tarsil::Data::SerializationUtil;
using Tarsil::Data::TreePtr;

void LottoModeGamePlayVO::DeserializeProperties() {
    // Without this a second read of the same record would meet its own earlier keys and fail as
    // duplicates.
    PartialWinPayouts.Clear();
    for (const TreePtr& payouts : Serialization()->DeserializeList<TreePtr>("partialWinPayouts")) {
        if (!payouts)
            throw SerializationException(
                "[LottoModeGamePlayVO] - a partialWinPayouts entry is not an object");
        // One object may hold several keys: [{"Pick7": [0, 5]}, {"Pick8": [0, 2]}] and [{"Pick7":
        // [0, 5], "Pick8": [0, 2]}] give the same map.
        for (const auto& [key, value] : *payouts) {
            const auto& list = value.AsList();
            if (!list)
                throw SerializationException("[LottoModeGamePlayVO] - payouts of " + key + " are not a list");
            std::vector<int32_t> awards;
            for (const auto& award : *list)
                awards.push_back(SerializationUtil::ChangeType<int32_t>(award));
            // The map spans all entries, so a key repeated in a later object is caught too. Keys
            // added before a throw stay in the map.
            if (PartialWinPayouts.ContainsKey(key))
                throw SerializationException("[LottoModeGamePlayVO] - payouts of " + key +
                                             " are given twice");
            PartialWinPayouts.Add(key, std::move(awards));
        }
    }
}

}  // namespace Vexlo::Lotto::Data
