/*
 * Supplies the interstitial's part of the show flow in the base class: a loaded ad is shown
 * without asking, and the end of the show starts a timed pause that leads to Complete. The id of
 * the pending timer call is the only state added here.
 */
#include "ads/app/ShowAdHandleCommand.h"

#include "ads/app/AdSettings.h"
#include "framework/core/UpdateHandle.h"

namespace Vexlo::Lotto {

ShowAdHandleCommand::ShowAdHandleCommand(std::shared_ptr<Tarsil::Ads::Handle::IAdHandle> adHandle,
                                         bool skipIfNotReady)
    : AbstractShowAdHandleCommand(std::move(adHandle), skipIfNotReady,
                                  {"[ShowAdHandleCommand] ", "HandleOnLoadSuccess", "HandleOnLoadFailure",
                                   "HandleOnShowSuccess", "HandleOnShowFailure", "ShowAdHandleCommand"}) {}

void ShowAdHandleCommand::PrepareHandle() {
    AdSettings::PrepareForShow(*m_AdHandle);
}

void ShowAdHandleCommand::HandleLoaded() {
    ShowAd();
}

// Shown or failed, the app goes on after the same pause.
void ShowAdHandleCommand::HandleShowEnded(bool) {
    DelayComplete();
}

void ShowAdHandleCommand::DelayComplete() {
    const auto& timer = Timer();
    if (!timer) return;
    // Cancelling the earlier call first leaves at most one completion pending.
    timer->CancelCall(m_DelayedCompleteId);
    m_DelayedCompleteId = timer->CallLaterSeconds(AdSettings::PostAdCompleteDelay(),
                                                  Engine::Bound(this, [this] { DelayedComplete(); }));
}

void ShowAdHandleCommand::DelayedComplete() {
    // The call has fired, so its id is cleared before Complete; a disposal set off by the
    // completion then has nothing to cancel.
    m_DelayedCompleteId = 0;
    Complete();
}

void ShowAdHandleCommand::DisposeSelf() {
    // The exchange clears the id as it hands it over, so the same call is not cancelled twice.
    if (m_DelayedCompleteId)
        if (const auto& timer = Timer()) timer->CancelCall(std::exchange(m_DelayedCompleteId, 0));
    AbstractShowAdHandleCommand::DisposeSelf();
}

}  // namespace Vexlo::Lotto
