/*
 * Reads the lobby-completion award and notes whether it brought any tokens.
 */
#include "lobby/records/LobbyCompletionVO.h"

#include "framework/data/FieldTableSerialization.h"

namespace Vexlo::Lotto::Data {

void LobbyCompletionVO::DeserializeProperties() {
    Tarsil::Data::ReadFields(*this, Fields());
    // The pointer is tested first because the award may be missing; one with 0 tokens counts as no
    // award.
    HasTokenAward = DoubleTokenAward && DoubleTokenAward->TokensAwarded > 0;
    SetDefaults();
}

void LobbyCompletionVO::SetDefaults() {
    if (!DoubleTokenAward) DoubleTokenAward = Make<DoubleTokenAwardVO>();
}

}  // namespace Vexlo::Lotto::Data
