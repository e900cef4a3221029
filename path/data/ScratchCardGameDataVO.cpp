/*
 * Fills a scratch card's theme, prizes and board from the tile's JSON. The base class reads its
 * part first; the colours then follow one by one, as the field table has none, and the table reads
 * the rest.
 */
#include "path/data/ScratchCardGameDataVO.h"

#include "framework/data/FieldTableSerialization.h"

namespace Vexlo::Lotto::AppLobby {

void ScratchCardGameDataVO::DeserializeProperties() {
    InstantWinGameDataVO::DeserializeProperties();
    ScratchContainerBorderColor = GetColor("scratchContainerBorderColor");
    ScratchContainerFillColor = GetColor("scratchContainerFillColor");
    PrizeTypeTextColor = GetColor("prizeTypeTextColor");
    PrizeNumberTextColor = GetColor("prizeNumberTextColor");
    PrizeMatchTextColor = GetColor("prizeMatchTextColor");
    PrizeValueTextColorCash = GetColor("prizeValueTextColorCash");
    PrizeValueTextColorTokens = GetColor("prizeValueTextColorTokens");
    TitleTextColor = GetColor("titleTextColor");
    Tarsil::Data::ReadFields(*this, Fields());
}

}  // namespace Vexlo::Lotto::AppLobby
