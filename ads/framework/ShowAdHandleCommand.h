#pragma once

#include <memory>

#include "engine/core/Event.h"
#include "framework/command/AbstractCommand.h"

namespace Tarsil::Ads {

class IAdHandle;

// Shows a placement's interstitial: an idle or loading handle is first loaded and waited for,
// unless skipIfNotReady is set, in which case the command completes at once. A failed load or show
// completes it at once; a shown ad completes it when the ad has closed.
class ShowAdHandleCommand : public Command::AbstractCommand {
public:
    ShowAdHandleCommand(std::shared_ptr<IAdHandle> handle, bool skipIfNotReady);

protected:
    void ExecuteActual() override;
    void DisposeSelf() override;

private:
    void ShowLoaded();
    void Finish();
    void Unhook();

    std::shared_ptr<IAdHandle> m_Handle;
    bool m_SkipIfNotReady = false;
    Engine::ListenerToken m_LoadSuccessToken = 0;
    Engine::ListenerToken m_LoadFailureToken = 0;
    Engine::ListenerToken m_ShowCompleteToken = 0;
    Engine::ListenerToken m_ShowFailureToken = 0;
};

}  // namespace Tarsil::Ads
