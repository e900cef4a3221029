#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "ads/app/AbstractShowAdHandleCommand.h"
#include "engine/core/Event.h"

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
class ShowRewardedAdHandleCommand : public AbstractShowAdHandleCommand {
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
    void HandleLoaded() override;
    void HandleShowEnded(bool shown) override;

private:
    using Action = void (ShowRewardedAdHandleCommand::*)();

    void PromptUserForRewardedVideo();
    void HandleYesSelected();
    void HandleNoSelected();
    void HandlOnPromptRewardedVideoComplete();
    void SubmitWatchedRewardedAd(bool didWatchAd);
    void HandleOnSubmitServiceSuccess();
    void HandleOnSubmitServiceFailure();
    void ShowRewardModal(uint64_t tokens);
    void ShowErrorModal();
    void HandlOnShowRewardComplete();
    void HandlOnShowErrorComplete();
    void RunThenComplete(const std::shared_ptr<Tarsil::Command::AbstractCommand>& command, Action onComplete);
    void Track(const std::string& event);
    void UnhookService();

    std::shared_ptr<Data::RewardedAdVO> m_RewardedAdVO;
    bool m_SelectedYes = false;
    bool m_DidWatchAd = false;
    std::string m_Orientation;
    std::shared_ptr<::Vexlo::Common::Tracking::TrackingManager> m_TrackingManager;
    std::shared_ptr<SubmitRewardedAdService> m_Service;
    Engine::ListenerToken m_ServiceSuccessToken = 0;
    Engine::ListenerToken m_ServiceFailureToken = 0;
    std::shared_ptr<Tarsil::Command::AbstractCommand> m_Step;
};

}  // namespace Vexlo::Lotto
