#pragma once

#include <cstdint>
#include <memory>

#include "ads/app/AbstractShowAdHandleCommand.h"

namespace Vexlo::Lotto {

// Shows an interstitial that the caller holds, loading it first where needed, and completes when
// the app may go on: PostAdCompleteDelay seconds after the show ended (shown or failed), at once
// when the load fails or times out or the handle is used up. With skipIfNotReady a handle not yet
// loaded is skipped. A handle found loading (someone else's load, perhaps without a time-out) is
// waited for at most AdLoadTimeoutSeconds. The handle is shared, never disposed here.
class ShowAdHandleCommand : public AbstractShowAdHandleCommand {
public:
    ShowAdHandleCommand(std::shared_ptr<Tarsil::Ads::Handle::IAdHandle> adHandle, bool skipIfNotReady);

protected:
    void DisposeSelf() override;
    void PrepareHandle() override;
    void HandleLoaded() override;
    void HandleShowEnded(bool shown) override;

private:
    void DelayComplete();
    void DelayedComplete();

    uint32_t m_DelayedCompleteId = 0;
};

}  // namespace Vexlo::Lotto
