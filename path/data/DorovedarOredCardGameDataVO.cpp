/*
 * Fills a crossword board's data in steps: the base fields, the image texts, the colours, then the
 * pay table, card and letters.
 */
#include "path/data/DorovedarOredCardGameDataVO.h"

#include "framework/data/FieldTableSerialization.h"

namespace Vexlo::Lotto::AppLobby {

// The image texts read none as the empty text; missing lists read empty.
void DorovedarOredCardGameDataVO::DeserializeProperties() {
    InstantWinGameDataVO::DeserializeProperties();
    Tarsil::Data::ReadFields(*this, Fields());
    BoardBGColor = GetColor("boardBgColor");
    ScratchAreaBgColor = GetColor("scratchAreaBgColor");
    ScratchLetterTextColor = GetColor("scratchLetterTextColor");
    SquareMatchedBgColor = GetColor("squareMatchedBgColor");
    SquareMatchedFullBgColor = GetColor("squareMatchedFullBgColor");
    SquareNormalBgColor = GetColor("squareNormalBgColor");
    TitleTextColor = GetColor("titleTextColor");
    Tarsil::Data::ReadFields(*this, LateFields());
    // Has to come after the late fields, which read the card; only then does a null card mean that
    // none was given.
    SetDefaults();
}

void DorovedarOredCardGameDataVO::SetDefaults() {
    // A card already present is kept.
    if (!CrosswordCardData) CrosswordCardData = Make<Data::DorovedarOredPathElementVO>();
}

}  // namespace Vexlo::Lotto::AppLobby
