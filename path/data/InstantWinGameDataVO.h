#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "path/data/GameDataVO.h"
#include "path/data/InstantWinGamePrizeVO.h"

namespace Vexlo::Lotto::AppLobby {

// The game data of the instant-win games: the prizes the server has already decided. Prizes is
// its own value, read from the same key as the node value.
class InstantWinGameDataVO : public GameDataVO {
public:
    std::vector<std::shared_ptr<InstantWinGamePrizeVO>> Prizes;
    std::optional<std::string> ClaimCode;

    void DeserializeProperties() override;

private:
    static constexpr auto Fields() {
        return FieldTable(ReadOnly("prizes", &InstantWinGameDataVO::Prizes),
                          ReadOnly("claimCode", &InstantWinGameDataVO::ClaimCode));
    }
};

}  // namespace Vexlo::Lotto::AppLobby
