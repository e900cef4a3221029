#pragma once

#include <memory>
#include <vector>

#include "games/lotto/records/PartialWinDataVO.h"
#include "lobby/records/AppLobbyTileDataVO.h"
#include "lobby/records/LobbyCompletionVO.h"
#include "lobby/records/WelcomeTokensVO.h"
#include "rewards/vip/RewardsDetailsVO.h"
#include "rewards/vip/VIPStatusDataVO.h"
#include "server/data/TokenBalanceVO.h"
#include "server/net/BaseServer20DataVO.h"

namespace Vexlo::Lotto::Data {

// The answer of the lobby load: the main and sidebar tiles, the pending partial wins, the
// lobby-completion award, the token balance, the VIP status, the welcome tokens and the rewards
// level. After reading
// no list or record is none, also after an error code.
class AppLobbySRVO : public BaseServer20DataVO {
public:
    std::vector<std::shared_ptr<AppLobbyTileDataVO>> MainTiles;
    std::vector<std::shared_ptr<AppLobbyTileDataVO>> SidebarTiles;
    std::shared_ptr<PartialWinDataVO> PartialWins;
    std::shared_ptr<LobbyCompletionVO> LobbyCompletion;
    // "lobbyCompleteData" held an object.
    bool IsLobbyComplete = false;
    std::shared_ptr<TokenBalanceVO> TokenBalance;
    std::shared_ptr<Common::VIP::Data::VIPStatusDataVO> VIPStatus;
    std::shared_ptr<WelcomeTokensVO> WelcomeTokens;
    std::shared_ptr<RewardsDetailsVO> RewardsDetails;

    static constexpr auto Fields() {
        return FieldTable(
            Field("mainTiles", &AppLobbySRVO::MainTiles), Field("sidebarTiles", &AppLobbySRVO::SidebarTiles),
            Field("partialWin", &AppLobbySRVO::PartialWins),
            Field("lobbyCompleteData", &AppLobbySRVO::LobbyCompletion),
            Field("tokenBalance", &AppLobbySRVO::TokenBalance), Field("vipStatus", &AppLobbySRVO::VIPStatus),
            Field("welcomeTokens", &AppLobbySRVO::WelcomeTokens),
            Field("rewardsDetails", &AppLobbySRVO::RewardsDetails));
    }
    // The envelope; the fields only when it reports no error; then SetDefaults. A tile entry that is
    // no object is left out (with a warning): the lobby cannot lay out a tile it has no record of.
    void DeserializeProperties() override;
    // Empty lists and records in place of none.
    void SetDefaults();
};

}  // namespace Vexlo::Lotto::Data
