/*
 * Reads the envelope, then the contest fields, with no check of the error code between.
 */
#include "games/lotto/records/PlayLottoPathBonusGameSRVO.h"

#include "framework/data/FieldTableSerialization.h"

namespace Vexlo::Lotto::Data {

void PlayLottoPathBonusGameSRVO::DeserializeProperties() {
    BaseServer20DataVO::DeserializeProperties();
    Tarsil::Data::ReadFields(*this, Fields());
}

}  // namespace Vexlo::Lotto::Data
