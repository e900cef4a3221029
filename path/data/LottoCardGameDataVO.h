#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Color.h"
#include "path/data/GameDataVO.h"

namespace Vexlo::Lotto::AppLobby {

// The game data of the lotto card, the multiplier card and the power-number picker. The pick
// counts and the power number are its own values: through INodeData they read 0.
class LottoCardGameDataVO : public GameDataVO {
public:
    Engine::Color CardBackgroundColor = Engine::Color::clear();
    Engine::Color NumberColor = Engine::Color::clear();
    std::string BannerImagePath;
    std::string SelectedNumberImagePath;
    int32_t NumbersToPick = 0;
    int32_t NumbersToPickFrom = 0;
    // The power-number picks; the card is a power-prize card when SecondaryNumbersToPick is above 0.
    int32_t SecondaryNumbersToPick = 0;
    int32_t SecondaryNumbersToPickFrom = 0;
    // The power number already chosen; none is chosen while it is 0.
    int32_t PowerNumber = 0;
    // The power-prize amount.
    int32_t JackpotAmount = 0;
    int32_t Multiplier = 0;
    // The numbers picked in a multiplier card's first step.
    std::vector<int32_t> CardPicks;

    void DeserializeProperties() override;

private:
    static constexpr auto Fields() {
        return FieldTable(
            ReadOnly("bannerImagePath", &LottoCardGameDataVO::BannerImagePath),
            ReadOnly("selectedNumberImagePath", &LottoCardGameDataVO::SelectedNumberImagePath),
            ReadOnly("numbersToPick", &LottoCardGameDataVO::NumbersToPick),
            ReadOnly("numbersToPickFrom", &LottoCardGameDataVO::NumbersToPickFrom),
            ReadOnly("secondaryNumbersToPick", &LottoCardGameDataVO::SecondaryNumbersToPick),
            ReadOnly("secondaryNumbersToPickFrom", &LottoCardGameDataVO::SecondaryNumbersToPickFrom),
            ReadOnly("powerNumber", &LottoCardGameDataVO::PowerNumber),
            ReadOnly("jackpotAmount", &LottoCardGameDataVO::JackpotAmount),
            ReadOnly("multiplier", &LottoCardGameDataVO::Multiplier),
            ReadOnly("cardPicks", &LottoCardGameDataVO::CardPicks));
    }
};

}  // namespace Vexlo::Lotto::AppLobby
