/*
 * Loads the game's data in three stages: the inherited fields, then the colours one by one, then
 * the image paths and the power number through the key table.
 */
#include "path/data/PowerBallGameDataVO.h"

#include "framework/data/FieldTableSerialization.h"

namespace Vexlo::Lotto::AppLobby {

// The texts read none as the empty text.
void PowerBallGameDataVO::DeserializeProperties() {
    InstantWinGameDataVO::DeserializeProperties();
    BallNumberLabelFaceColor = GetColor("ballNumberLabelFaceColor");
    BallNumberLabelOutlineColor = GetColor("ballNumberLabelOutlineColor");
    PrizeLabelFaceColor = GetColor("prizeLabelFaceColor");
    LoaderBackgroundColor = GetColor("loader_background_color");
    PrimaryGlowColour = GetColor("primaryGlowColour");
    SecondaryGlowColour = GetColor("secondaryGlowColour");
    // The key begins with "bg", unlike the member's name, so the spelling must be kept.
    BigPrizeGlowColour = GetColor("bgPrizeGlowColour");
    Tarsil::Data::ReadFields(*this, Fields());
}

}  // namespace Vexlo::Lotto::AppLobby
