#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "framework/command/AbstractCommand.h"

namespace Tarsil::Ads::Handle {
class IAdHandle;
}
namespace Tarsil::DelayedExecution {
class UpdateHandle;
}

namespace Vexlo::Lotto {

// Shows the ad of a placement of the app configuration: a fresh waterfall over its networks, shown
// as soon as it has loaded. Completes one frame after the ad ended, whether it was seen or not, and
// at once for an empty name. The first placement to end after a handled deep link tracks
// "DEEPLINKADSHOWN".
class CallPlacementCommand : public Tarsil::Command::AbstractCommand {
public:
    explicit CallPlacementCommand(std::string placementName);

protected:
    void ExecuteActual() override;
    void DisposeSelf() override;

private:
    void HandleShowSuccess(Engine::Object* sender, const Engine::EventArgs&);
    void HandleLoadFailure();
    void Unhook();
    void DelayComplete();

    std::string m_PlacementName;
    // Held while it runs: nothing else keeps the waterfall alive.
    std::shared_ptr<Tarsil::Ads::Handle::IAdHandle> m_AdHandle;
    std::shared_ptr<Tarsil::DelayedExecution::UpdateHandle> m_UpdateHandle;
    uint32_t m_DelayedCall = 0;
    bool m_Ended = false;
};

}  // namespace Vexlo::Lotto
