#include "path/data/LottoCardGameDataVO.h"

#include "framework/data/FieldTableSerialization.h"

namespace Vexlo::Lotto::AppLobby {

// The image texts read none as the empty text.
void LottoCardGameDataVO::DeserializeProperties() {
    GameDataVO::DeserializeProperties();
    CardBackgroundColor = GetColor("cardBackgroundColor", Engine::Color::green());
    NumberColor = GetColor("numberColor", Engine::Color::white());
    Tarsil::Data::ReadFields(*this, Fields());
}

}  // namespace Vexlo::Lotto::AppLobby
