#pragma once

#include <cstdint>
#include <map>
#include <memory>

#include "ads/framework/IAdHandle.h"
#include "framework/command/AbstractCommand.h"

namespace Tarsil::DelayedExecution {
class UpdateHandle;
}

namespace Vexlo::Lotto {

// Shows an interstitial that the caller holds, loading it first where needed, and completes when
// the app may go on: PostAdCompleteDelay seconds after the show ended (shown or failed), at once
// when the load fails or times out or the handle is used up. With skipIfNotReady a handle not yet
// loaded is skipped. A handle found loading (someone else's load, perhaps without a time-out) is
// waited for at most AdLoadTimeoutSeconds. The handle is shared, never disposed here.
class ShowAdHandleCommand : public Tarsil::Command::AbstractCommand {
public:
    ShowAdHandleCommand(std::shared_ptr<Tarsil::Ads::Handle::IAdHandle> adHandle, bool skipIfNotReady);

protected:
    void ExecuteActual() override;
    void DisposeSelf() override;

private:
    using Action = void (ShowAdHandleCommand::*)();

    void CreateLookup();
    void Complete();
    void MaybeLoadAndWait();
    void LoadAd();
    void MaybeWaitForLoaded();
    void HandleStateLoaded();
    void HandleStateShowing();
    void ShowAd();
    void HookLoad();
    void UnhookLoad();
    void HookShow();
    void UnhookShow();
    void HandleOnLoadSuccess();
    void HandleOnLoadFailure();
    void HandleOnShowSuccess();
    void HandleOnShowFailure();
    void HandleWaitTimedOut();
    void DelayComplete();
    void DelayedComplete();
    const std::shared_ptr<Tarsil::DelayedExecution::UpdateHandle>& Timer();

    bool m_SkipIfNotReady = false;
    std::shared_ptr<Tarsil::Ads::Handle::IAdHandle> m_AdHandle;
    std::map<Tarsil::Ads::Handle::AdHandleState, Action> m_StateHandlerLookup;
    std::shared_ptr<Tarsil::DelayedExecution::UpdateHandle> m_UpdateHandle;
    uint32_t m_DelayedCompleteId = 0;
    uint32_t m_WaitTimeoutId = 0;
};

}  // namespace Vexlo::Lotto
