#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Color.h"
#include "games/instantwin/scratch/DynamicScratchCardBoardVO.h"
#include "path/data/InstantWinGameDataVO.h"

namespace Vexlo::Lotto::AppLobby {

// The game data of a match-number scratch card: its theme, prizes, claim code and the server's
// board. Colours default to clear; the image texts stay none when missing. Prizes and ClaimCode
// are its own values, read from the same keys as InstantWinGameDataVO's and the node value.
class ScratchCardGameDataVO : public InstantWinGameDataVO {
public:
    Engine::Color ScratchContainerBorderColor = Engine::Color::clear();
    Engine::Color ScratchContainerFillColor = Engine::Color::clear();
    Engine::Color PrizeTypeTextColor = Engine::Color::clear();
    Engine::Color PrizeNumberTextColor = Engine::Color::clear();
    Engine::Color PrizeMatchTextColor = Engine::Color::clear();
    Engine::Color PrizeValueTextColorCash = Engine::Color::clear();
    Engine::Color PrizeValueTextColorTokens = Engine::Color::clear();
    Engine::Color TitleTextColor = Engine::Color::clear();
    std::optional<std::string> CardLogoPath;
    std::optional<std::string> CardBackgroundPath;
    std::optional<std::string> ScratchBackgroundPath;
    std::optional<std::string> ScratchForegroundPath;
    std::optional<std::string> Multiplier5xIcon;
    std::optional<std::string> Multiplier10xIcon;
    int32_t TotalItemCount = 0;
    int32_t CurrentItemCount = 0;
    std::vector<std::shared_ptr<InstantWinGamePrizeVO>> Prizes;
    std::optional<std::string> ClaimCode;
    // None when "board" is no object.
    std::shared_ptr<Data::DynamicScratchCardBoardVO> Board;

    void DeserializeProperties() override;

private:
    static constexpr auto Fields() {
        return FieldTable(ReadOnly("cardLogoPath", &ScratchCardGameDataVO::CardLogoPath),
                          ReadOnly("cardBackgroundPath", &ScratchCardGameDataVO::CardBackgroundPath),
                          ReadOnly("scratchBackgroundPath", &ScratchCardGameDataVO::ScratchBackgroundPath),
                          ReadOnly("scratchForegroundPath", &ScratchCardGameDataVO::ScratchForegroundPath),
                          ReadOnly("multiplier5xIcon", &ScratchCardGameDataVO::Multiplier5xIcon),
                          ReadOnly("multiplier10xIcon", &ScratchCardGameDataVO::Multiplier10xIcon),
                          ReadOnly("totalItemCount", &ScratchCardGameDataVO::TotalItemCount),
                          ReadOnly("currentItemCount", &ScratchCardGameDataVO::CurrentItemCount),
                          ReadOnly("prizes", &ScratchCardGameDataVO::Prizes),
                          ReadOnly("claimCode", &ScratchCardGameDataVO::ClaimCode),
                          ReadOnly("board", &ScratchCardGameDataVO::Board));
    }
};

}  // namespace Vexlo::Lotto::AppLobby
