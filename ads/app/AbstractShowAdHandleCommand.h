#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>

#include "ads/framework/IAdHandle.h"
#include "framework/command/AbstractCommand.h"

namespace Tarsil::DelayedExecution {
class UpdateHandle;
}

namespace Vexlo::Lotto {

// What the interstitial and the rewarded show commands share: the table of handle states consulted
// once when they execute, the load of an idle handle (or the wait, at most AdLoadTimeoutSeconds,
// for one found loading), and the hooks of the handle's load and show events. The subclass says
// what a loaded handle and an ended show lead to. Every step writes its name as a diagnostic line,
// behind the subclass's tag. The handle is shared, never disposed here.
class AbstractShowAdHandleCommand : public Tarsil::Command::AbstractCommand {
protected:
    // The diagnostic lines' tag, the names of the steps the two commands name differently, and the
    // identifier of the command's timer.
    struct StepNames {
        const char* tag;
        const char* loadSuccess;
        const char* loadFailure;
        const char* showSuccess;
        const char* showFailure;
        const char* timer;
    };

    AbstractShowAdHandleCommand(std::shared_ptr<Tarsil::Ads::Handle::IAdHandle> adHandle, bool skipIfNotReady,
                                StepNames names);

    void ExecuteActual() override;
    void DisposeSelf() override;

    // Runs after the state was looked up and before a supported state's action.
    virtual void PrepareHandle() {}
    // The handle has loaded: it was found loaded or its load succeeded.
    virtual void HandleLoaded() = 0;
    // The show ended: the handle reported it shown or failed.
    virtual void HandleShowEnded(bool shown) = 0;

    void Complete();
    void ShowAd();
    void Write(const std::string& line) const;
    // The command's timer, made on first use; none once the command is disposed.
    const std::shared_ptr<Tarsil::DelayedExecution::UpdateHandle>& Timer();

    std::shared_ptr<Tarsil::Ads::Handle::IAdHandle> m_AdHandle;
    bool m_SkipIfNotReady = false;

private:
    using Action = void (AbstractShowAdHandleCommand::*)();

    void MaybeLoadAndWait();
    void LoadAd();
    void MaybeWaitForLoaded();
    void HandleWaitTimedOut();
    void HandleOnLoadSuccess();
    void HandleOnLoadFailure();
    void HandleStateLoaded();
    void HandleStateShowing();
    void HandleOnShowSuccess();
    void HandleOnShowFailure();
    void HookLoad();
    void UnhookLoad();
    void HookShow();
    void UnhookShow();

    StepNames m_Names;
    std::map<Tarsil::Ads::Handle::AdHandleState, Action> m_StateHandlerLookup;
    std::shared_ptr<Tarsil::DelayedExecution::UpdateHandle> m_UpdateHandle;
    uint32_t m_WaitTimeoutId = 0;
};

}  // namespace Vexlo::Lotto
