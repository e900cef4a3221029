/*
 * Reads the four winner lists of the answer, unless the server reported an error.
 */
#include "results/winners/LottoWinnersServiceResponseVO.h"

#include <algorithm>

#include "framework/data/FieldTableSerialization.h"

namespace Vexlo::Lotto::Winners {

void LottoWinnersServiceResponseVO::DeserializeProperties() {
    // Must come first: the inherited ErrorCode tested next belongs to the base's part.
    BaseServer20DataVO::DeserializeProperties();
    if (ErrorCode != 0) return;
    Tarsil::Data::ReadFields(*this, Fields());
    // The loop goes over pointers so that the members themselves are trimmed, not copies.
    for (auto* list : {&DailyWinners, &LottoWinners, &InstantWinnersRecent, &InstantWinnersTop})
        std::erase(*list, nullptr);
}

}  // namespace Vexlo::Lotto::Winners
