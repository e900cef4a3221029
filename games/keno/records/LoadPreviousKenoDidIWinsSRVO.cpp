/*
 * Reads the past did-I-win drawings after a successful base read, rejects null entries and sorts
 * the rest by UTC draw date.
 */
#include "games/keno/records/LoadPreviousKenoDidIWinsSRVO.h"

#include <algorithm>

#include "framework/data/FieldTableSerialization.h"

namespace Vexlo::Lotto::Data {

void LoadPreviousKenoDidIWinsSRVO::DeserializeProperties() {
    BaseKenoServerDataVO::DeserializeProperties();
    if (ErrorCode != 0) return;
    Tarsil::Data::ReadFields(*this, Fields());
    // The list has a value even if the key was missing. Nulls must go before the sort dereferences
    // them.
    if (std::ranges::find(*PreviousDidIWins, nullptr) != PreviousDidIWins->end())
        throw Tarsil::Data::SerializationException("Key \"drawings\": an entry is no object");
    std::sort(PreviousDidIWins->begin(), PreviousDidIWins->end(),
              [](const auto& a, const auto& b) { return a->DrawDate > b->DrawDate; });
}

}  // namespace Vexlo::Lotto::Data
