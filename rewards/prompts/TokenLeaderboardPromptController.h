#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "shell/screens/AbstractPromptController.h"

namespace Vexlo::Lotto::Data {
class DailyTokenWinnerPrizeVO;
class KenoLeaderboardUserRankVO;
class KenoLeaderboardVO;
class KenoLeaderboardWinnerVO;
}  // namespace Vexlo::Lotto::Data
namespace Vexlo::Keno::Command {
class GetKenoLeaderboardCommand;
}

namespace Vexlo::Lotto::UI {

class TokenLeaderboardElement;
class TokenLeaderboardPromptContent;
class TokenLeaderboardPromptInitData;

// The keno daily token leaderboard: today's leaders, the player's own total and yesterday's
// winner, fetched behind the loader while the prompt loads; two panels explain the leaderboard
// and the prize of each tier, and a button opens the rules page.
class TokenLeaderboardPromptController : public AbstractPromptController {
public:
    static constexpr char LAYOUT[] = "TokenLeaderboardPrompt_TProc.prefab";
    static constexpr char ELEMENT_LAYOUT[] = "TokenLeaderboardElement_TProc.prefab";
    static constexpr char LIBRARY[] = "LibraryL30TokenLeaderboardAssets";
    static constexpr char LIBRARY_HUD[] = "LibraryLottoHUDAssets";
    static constexpr char LIBRARY_MINI_PATH[] = "LibraryL30ViewMiniPathChoicesAssets";
    static constexpr float FULL_HEIGHT_MAX = 1152.0f;
    static constexpr float FULL_HEIGHT_MIN = 800.0f;
    static constexpr float CHEVRON_FADE_SECONDS = 0.25f;
    static constexpr float BACK_TO_TOP_SECONDS = 0.25f;

    explicit TokenLeaderboardPromptController(std::shared_ptr<TokenLeaderboardPromptInitData> initData);

    void InitAfterPrefabLoadComplete() override;
    bool ReceiveMessage(const std::string& message, const Mediator::MessageData& data) override;

    // "$1,000 CASH" for a cash prize, "5,000 TOKENS" for tokens.
    static std::string FormatPrizeText(const Data::DailyTokenWinnerPrizeVO& prize);
    // The "need info" dialog with this sub-header and one OK button.
    void ShowGenericError(const std::string& subHeader);
    // Asks the keno path bus for the live-drawing notice.
    void HandleKenoLiveDraw();

    const std::shared_ptr<TokenLeaderboardPromptContent>& Content() const { return m_Content; }
    const std::vector<std::shared_ptr<TokenLeaderboardElement>>& Rows() const { return m_Rows; }
    bool m_HasWinners() const { return !m_DailyLeaderboard.empty(); }
    uint32_t ScrollTweenID() const { return m_ScrollTweenID; }

protected:
    void PreloadContentHook(
        const std::shared_ptr<Tarsil::Command::SequentialCommand>& preloadContentCommand,
        const std::shared_ptr<Tarsil::AssetManagement::LibraryHandle>& libraryHandle) override;
    void PlayIn() override;
    void InitAfterPlayInComplete() override;
    void DisposeSelf() override;

private:
    void HandleLeaderboardFetched();
    void HandleScroll();
    void HandleBackToTop();
    void HandleInfo();
    void HandleRewardDetails();
    void HandlePrizeDetails();
    void HandleClose();
    void RemoveListeners();
    void SendNotice(const char* message);

    std::shared_ptr<TokenLeaderboardPromptInitData> m_InitData;
    std::shared_ptr<TokenLeaderboardPromptContent> m_Content;
    std::shared_ptr<Data::KenoLeaderboardUserRankVO> m_MyDailyTokens;
    std::shared_ptr<Data::KenoLeaderboardWinnerVO> m_YesterdaysWinner;
    std::vector<std::shared_ptr<Data::KenoLeaderboardVO>> m_DailyLeaderboard;
    uint32_t m_ScrollTweenID = 0;
    std::shared_ptr<Keno::Command::GetKenoLeaderboardCommand> m_GetLeaderboardCommand;
    std::vector<std::shared_ptr<TokenLeaderboardElement>> m_Rows;
    Engine::ListenerToken m_ScrollToken = 0;
    bool m_Listening = false;
};

}  // namespace Vexlo::Lotto::UI
