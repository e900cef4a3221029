#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "games/lotto/records/LottoCardDSConfigVO.h"
#include "path/engine/PathDataVO.h"

namespace Engine {
class Texture;
}
namespace Vexlo::Lotto::AppLobby {
class LottoCardGameDataVO;
}

namespace Vexlo::Lotto::Cards {

// What the lotto card screen is opened with: the path-game values it reads (path, ids, cache
// group, contest banner, rules and facts pages) and the card's own: theme, counts, the power
// number chosen earlier today and the power-prize jackpot.
class ViewLottoCardsInitData {
public:
    ViewLottoCardsInitData() = default;
    // The path engine's way: from the path, the node's lotto-card game data, the theme and the
    // node's cache group.
    ViewLottoCardsInitData(std::shared_ptr<Data::PathDataVO> pathData,
                           const AppLobby::LottoCardGameDataVO& gameData,
                           std::shared_ptr<Data::LottoCardDSConfigVO> configVO, std::string themeCacheGroup);

    // Path-game values.
    std::shared_ptr<Data::PathDataVO> PathData;
    std::string Name;
    int32_t GameID = 0;
    int32_t ItemID = 0;
    std::string ThemeCacheGroup;
    bool IsFromPathController = true;
    // Loaded by the node before the screen shows; none when the game has no banner.
    std::shared_ptr<Engine::Texture> ContestBannerImage;
    std::optional<std::string> RulesURL;
    std::optional<std::string> FactsURL;

    // The card's values.
    std::shared_ptr<Data::LottoCardDSConfigVO> ConfigVO;
    int32_t PowerNumber = 0;
    int32_t NumbersToPick = 0;
    int32_t NumbersToPickFrom = 0;
    int32_t SecondaryNumbersToPick = 0;
    int32_t SecondaryNumbersToPickFrom = 0;
    int32_t VevazEdedeAmount = 0;
    int32_t LottoGameId = 0;

    bool IsVevazEdedeCard() const { return SecondaryNumbersToPick > 0; }
    bool UserHasSelectedPowerNumber() const { return PowerNumber > 0; }
    // "portrait" or other (landscape); the path's own value.
    std::string Orientation() const;
    bool IsPortrait() const { return Orientation() == "portrait"; }
};

}  // namespace Vexlo::Lotto::Cards
