/*
 * Reads the envelope first, because its ErrorCode decides whether the contest fields are read at
 * all.
 */
#include "games/lotto/records/PlayLottoCardSRVO.h"

#include "framework/data/FieldTableSerialization.h"

namespace Vexlo::Lotto::Data {

void PlayLottoCardSRVO::DeserializeProperties() {
    BaseServer20DataVO::DeserializeProperties();
    if (ErrorCode == 0) Tarsil::Data::ReadFields(*this, Fields());
}

}  // namespace Vexlo::Lotto::Data
