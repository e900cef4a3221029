/*
 * Reads the amount through the field table, then turns the "type" text into the prize enum, so
 * "Cash" with a capital gives tokens.
 */
#include "games/keno/records/DailyTokenWinnerPrizeVO.h"

#include "framework/data/FieldTableSerialization.h"

namespace Vexlo::Lotto::Data {

void DailyTokenWinnerPrizeVO::DeserializeProperties() {
    Tarsil::Data::ReadFields(*this, Fields());
    Type = Serialization()->DeserializeElement<std::string>("type") == "cash" ? PrizeType::Cash
                                                                              : PrizeType::Tokens;
}

}  // namespace Vexlo::Lotto::Data
