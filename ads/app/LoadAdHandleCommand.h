#pragma once

#include <map>
#include <memory>

#include "ads/framework/IAdHandle.h"
#include "framework/command/AbstractCommand.h"

namespace Vexlo::Lotto {

// Asks one ad handle to load and completes once its load has ended, successfully or not: an idle
// handle is loaded, a loading one waited for, any other completes the command at once. Whether the
// ad is ready is read later from the handle itself. The handle is shared, never disposed here.
class LoadAdHandleCommand : public Tarsil::Command::AbstractCommand {
public:
    // A time-out of 0 or less loads without one.
    LoadAdHandleCommand(std::shared_ptr<Tarsil::Ads::Handle::IAdHandle> adHandle, float adLoadTimeout);

protected:
    void ExecuteActual() override;
    void DisposeSelf() override;

private:
    using Action = void (LoadAdHandleCommand::*)();

    void CreateLookup();
    void Complete();
    void LoadAndWait();
    void WaitForLoaded();
    void Hook();
    void Unhook();
    void HandleLoadComplete();

    std::shared_ptr<Tarsil::Ads::Handle::IAdHandle> m_AdHandle;
    float m_AdLoadTimeout = 0;
    std::map<Tarsil::Ads::Handle::AdHandleState, Action> m_StateHandlerLookup;
};

}  // namespace Vexlo::Lotto
