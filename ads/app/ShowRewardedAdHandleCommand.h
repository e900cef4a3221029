#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>

#include "ads/framework/IAdHandle.h"
#include "engine/core/Event.h"
#include "framework/command/AbstractCommand.h"

namespace Tarsil::DelayedExecution {
class UpdateHandle;
}
namespace Vexlo::Common::Tracking {
class TrackingManager;
}
namespace Vexlo::Lotto::Data {
class RewardedAdVO;
}

namespace Vexlo::Lotto {

class SubmitRewardedAdService;

// The rewarded-video offer for one handle: makes sure the ad has loaded, asks the player in the
// prompt, shows the video after a "yes", reports to the game server whether it was watched and then
// shows the tokens granted or an apology. A declined offer is reported too; a skipped or failed load
// ends the flow before the prompt. A handle found loading (a preload without a time-out) is waited
// for at most AdLoadTimeoutSeconds. The handle is shared, never disposed here.
class ShowRewardedAdHandleCommand : public Tarsil::Command::AbstractCommand {
public:
    static constexpr char PROMPT_PORTRAIT[] = "ViewRewardededVideoPromptPortrait_TProc.prefab";
    static constexpr char PROMPT_LANDSCAPE[] = "ViewRewardedVideo_TProc.prefab";
    static constexpr char RESULT_PORTRAIT[] = "ViewRewardedVideoResultPortrait_TProc.prefab";
    static constexpr char RESULT_LANDSCAPE[] = "ViewRewardedVideoResult_TProc.prefab";
    static constexpr char ERROR_HEADER[] = "Oops!";
    static constexpr char ERROR_MESSAGE[] = "There was an error showing your video.";
    static constexpr char ERROR_BUTTON[] = "Continue";

    ShowRewardedAdHandleCommand(std::shared_ptr<Tarsil::Ads::Handle::IAdHandle> adHandle,
                                std::shared_ptr<Data::RewardedAdVO> rewardedAdVO, bool skipIfNotReady,
                                std::string orientation);

    // The layout ids for an orientation: "portrait" the portrait ones, anything else landscape.
    static std::string PromptPrefab(const std::string& orientation);
    static std::string ResultPrefab(const std::string& orientation);

protected:
    void DisposeSelf() override;
    void ExecuteActual() override;

private:
    using Action = void (ShowRewardedAdHandleCommand::*)();

    void Complete();
    void MaybeLoadAndWait();
    void LoadAd();
    void MaybeWaitForLoaded();
    void HandleWaitTimedOut();
    void HandleOnLoadAdSuccess();
    void HandleOnLoadAdFailure();
    void HandleStateShowing();
    void HandleStateLoaded();
    void PromptUserForRewardedVideo();
    void HandleYesSelected();
    void HandleNoSelected();
    void HandlOnPromptRewardedVideoComplete();
    void ShowAd();
    void HandleOnShowAdSuccess();
    void HandleOnShowAdFailure();
    void SubmitWatchedRewardedAd(bool didWatchAd);
    void HandleOnSubmitServiceSuccess();
    void HandleOnSubmitServiceFailure();
    void ShowRewardModal(uint64_t tokens);
    void ShowErrorModal();
    void HandlOnShowRewardComplete();
    void HandlOnShowErrorComplete();
    void RunThenComplete(const std::shared_ptr<Tarsil::Command::AbstractCommand>& command, Action onComplete);
    void Track(const std::string& event);

    void HookLoad();
    void UnhookLoad();
    void HookShow();
    void UnhookShow();
    void UnhookService();

    std::shared_ptr<Tarsil::Ads::Handle::IAdHandle> m_AdHandle;
    std::shared_ptr<Data::RewardedAdVO> m_RewardedAdVO;
    bool m_SkipIfNotReady = false;
    bool m_SelectedYes = false;
    bool m_DidWatchAd = false;
    std::string m_Orientation;
    std::shared_ptr<::Vexlo::Common::Tracking::TrackingManager> m_TrackingManager;
    std::map<Tarsil::Ads::Handle::AdHandleState, Action> m_StateHandlerLookup;
    std::shared_ptr<Tarsil::DelayedExecution::UpdateHandle> m_UpdateHandle;
    uint32_t m_WaitTimeoutId = 0;
    std::shared_ptr<SubmitRewardedAdService> m_Service;
    Engine::ListenerToken m_ServiceSuccessToken = 0;
    Engine::ListenerToken m_ServiceFailureToken = 0;
    std::shared_ptr<Tarsil::Command::AbstractCommand> m_Step;
};

}  // namespace Vexlo::Lotto
