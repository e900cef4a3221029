/*
 * Reads one winner from the answer and turns its prize name into a prize type.
 */
#include "results/winners/LottoWinnerVO.h"

#include "framework/data/FieldTableSerialization.h"
#include "path/data/PrizeTypePathElementVO.h"

namespace Vexlo::Lotto::Winners {

Data::PrizeType LottoWinnerVO::GetPrizeType(std::string_view type) {
    return Data::PrizeTypePathElementVO::TypeFromName(type);
}

void LottoWinnerVO::DeserializeProperties() {
    // Set before the fields are read, so a missing prize type leaves tokens and not the value of
    // an earlier read.
    PrizeType = Data::PrizeType::Tokens;
    Tarsil::Data::ReadFields(*this, Fields());
}

}  // namespace Vexlo::Lotto::Winners
