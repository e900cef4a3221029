#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "path/engine/PathGameTrackingEventVO.h"
#include "path/engine/PathNodeAbstract.h"
#include "path/engine/PathNodeCacheVO.h"
#include "path/engine/PathScreens.h"

namespace Tarsil::Ads::Handle {
class IAdHandle;
}
namespace Tarsil::Content {
class AbstractContentController;
}
namespace Vexlo::Lotto::AppLobby {
class InstantWinGamePrizeVO;
}
namespace Vexlo::Lotto::Data {
class PlayTileServiceResponseVO;
class RewardedAdVO;
}  // namespace Vexlo::Lotto::Data

namespace Vexlo::Lotto::Path {

class ViewPathGameController;
class ViewPathGameInitData;

// Base of every node that plays a game inside a path: it loads the game's logo and contest banner,
// shows the game's loader while a start waits, tracks the start, resolves and preloads the ads
// around the game, shows the pre-roll ads and the game screen, asks a player without a password to
// make one before the play goes out, and offers the pieces of the exit flows.
class PathNodeAbstractGame : public PathNodeAbstract {
public:
    static constexpr char NO_PASSWORD_ID[] = "noPassword";
    static constexpr char PORTRAIT[] = "portrait";

    bool HasPasswordSet() const { return m_HasPasswordSet; }
    void SetHasPasswordSet(bool value) { m_HasPasswordSet = value; }

    const std::shared_ptr<ViewPathGameInitData>& PathGameInitData() const { return m_PathGameInitData; }
    const Data::PathNodeCacheVO& PathNodeCache() const { return m_PathNodeCacheVO; }
    const std::shared_ptr<Data::PathGameTrackingEventVO>& PathGameTrackingEvent() const {
        return m_PathGameTrackingEventVO;
    }
    const std::shared_ptr<ViewPathGameController>& GameViewController() const { return m_GameViewController; }
    // The handles resolved at the start, for diagnostics.
    const std::vector<std::shared_ptr<Tarsil::Ads::Handle::IAdHandle>>& PreRollAdHandles() const {
        return m_PreRollAdHandles;
    }
    const std::vector<std::shared_ptr<Tarsil::Ads::Handle::IAdHandle>>& PostRollAdHandles() const {
        return m_PostRollAdHandles;
    }

    // The sums of an instant-win game's prizes and the claim codes of its cash prizes, one a line. A
    // player without a password banks no tokens. A prize type other than none, tokens or cash throws
    // std::out_of_range.
    void GetPrizeAmounts(const std::vector<std::shared_ptr<AppLobby::InstantWinGamePrizeVO>>& prizes,
                         uint64_t& tokensWon, uint64_t& cashWon, std::string& claimCode) const;

    // "portrait" when the path says so, else landscape.
    bool IsPortrait() const;

protected:
    PathNodeAbstractGame(const std::shared_ptr<IPathController>& pathController,
                         std::shared_ptr<ViewPathGameInitData> initData, Data::PathNodeCacheVO cacheVO,
                         std::shared_ptr<Data::PathGameTrackingEventVO> trackingVO);

    virtual std::shared_ptr<ViewPathGameController> CreateGameViewController() = 0;
    virtual void SubmitGame() = 0;
    virtual std::shared_ptr<Tarsil::Command::ICommand> GetShowPathProgressCommand();
    virtual void InternalHandleSubmitGameSuccess() {}

    void InternalLoad(const std::shared_ptr<Tarsil::Command::SequentialCommand>& loadingSequence) override;
    void InternalStartBeforeLoadComplete() override;
    void InternalStart() override;
    void InternalClose() override;
    void Log(const std::string& message) const override;
    void DisposeSelf() override;

    void PreGameSubmit(CreatePasswordMode mode);
    void TrackGameStartCatchAll();
    void TrackGameStart();
    void TrackGameSubmitSuccess();
    void TrackGameSubmitFailure();
    void TrackContestEntered();
    void TrackTimedScratchCardSubmitSuccess();
    void ShowSubmissionNotification();
    std::shared_ptr<Tarsil::Command::ICommand> GetShowLoaderCommand();
    std::shared_ptr<Tarsil::Command::ICommand> GetHideLoaderCommand();
    void HideLoader();
    std::vector<std::shared_ptr<Tarsil::Command::ICommand>> GetShowAdsCommands(
        const std::vector<std::shared_ptr<Tarsil::Ads::Handle::IAdHandle>>& interstitials,
        const std::vector<std::shared_ptr<Tarsil::Ads::Handle::IAdHandle>>& rewarded,
        const std::string& orientation);
    std::vector<std::shared_ptr<Tarsil::Command::ICommand>> GetShowPreRollAdsCommands(
        const std::string& orientation);
    std::vector<std::shared_ptr<Tarsil::Command::ICommand>> GetShowPostRollAdsCommands(
        const std::string& orientation);
    // One load without a time limit per handle.
    std::vector<std::shared_ptr<Tarsil::Command::ICommand>> LoadAdHandles(
        const std::vector<std::shared_ptr<Tarsil::Ads::Handle::IAdHandle>>& handles);
    std::vector<std::shared_ptr<Tarsil::Command::ICommand>> GetShowTokenBonusCommands(
        const Data::PlayTileServiceResponseVO& response, const std::string& orientation);
    std::shared_ptr<Tarsil::Command::ICommand> GetDisposeGameViewCommand();
    void StorePathCompletionBonus(const Data::PlayTileServiceResponseVO& response);
    void ExecuteStaleGameExitFlow();
    void ExitTileInvalidTimeFlow(const Data::PlayTileServiceResponseVO& response);
    std::string Orientation() const;
    // Runs an exit flow's steps in order, then onDone; a new flow replaces one still running, and
    // disposing the node disposes it.
    void RunExitFlow(const std::vector<std::shared_ptr<Tarsil::Command::ICommand>>& steps,
                     std::function<void()> onDone);

    std::shared_ptr<ViewPathGameController> m_GameViewController;
    std::shared_ptr<ViewPathGameInitData> m_PathGameInitData;
    Data::PathNodeCacheVO m_PathNodeCacheVO;
    std::shared_ptr<Data::PathGameTrackingEventVO> m_PathGameTrackingEventVO;
    // The last "submitting" notice shown; its content group owns it.
    std::weak_ptr<Tarsil::Content::AbstractContentController> m_SubmissionNotification;

private:
    std::shared_ptr<Tarsil::Command::SequentialCommand> m_ExitFlow;

    std::shared_ptr<Tarsil::Command::ICommand> GetShowGameViewCommand();
    void HandleGameViewContentLoaded();
    void DisposeGameView();
    std::vector<std::shared_ptr<Tarsil::Ads::Handle::IAdHandle>> GetAdHandles(
        const std::vector<std::string>& names);
    std::vector<std::shared_ptr<Tarsil::Ads::Handle::IAdHandle>> GetRewardedAdHandles(
        const std::vector<std::shared_ptr<Data::RewardedAdVO>>& rewardedAds);
    void LoadAllAdHandles();
    void TrackSequence(const std::string& eventName, int32_t sequence);
    void ExitThisNode();

    std::vector<std::shared_ptr<Tarsil::Ads::Handle::IAdHandle>> m_PreRollAdHandles;
    std::vector<std::shared_ptr<Tarsil::Ads::Handle::IAdHandle>> m_PostRollAdHandles;
    std::vector<std::shared_ptr<Tarsil::Ads::Handle::IAdHandle>> m_PostRollRewardedAdHandles;
    std::vector<std::shared_ptr<Tarsil::Ads::Handle::IAdHandle>> m_PreRollRewardedAdHandles;
    std::map<Tarsil::Ads::Handle::IAdHandle*, std::shared_ptr<Data::RewardedAdVO>> m_AdHandleDataLookup;
    std::shared_ptr<Tarsil::Command::SequentialCommand> m_LoadHandlesSequence;
    std::shared_ptr<Tarsil::Command::SequentialCommand> m_StartSequence;
    std::shared_ptr<Tarsil::Command::ICommand> m_PasswordCommand;
    std::shared_ptr<Tarsil::Command::ICommand> m_ExitCommand;
    bool m_HasPasswordSet = false;
};

}  // namespace Vexlo::Lotto::Path
