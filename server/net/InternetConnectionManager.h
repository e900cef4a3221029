#pragma once

#include <memory>

#include "engine/core/Event.h"
#include "framework/core/TAbstractDisposable.h"

namespace Engine {
class OnEngineReset;
}

namespace Tarsil::DelayedExecution {
class UpdateHandle;
}

namespace Vexlo::Lotto::Net {

// The app-wide watcher of network reachability: tells whether the device is online now, raises
// OnConnectionLost and OnConnectionRestored when that changes (checked once a frame while
// monitoring), and lends its update handle to commands that wait for the network. Nothing is sent
// over the network to find out.
class InternetConnectionManager : public Tarsil::Core::TAbstractDisposable {
public:
    static std::shared_ptr<InternetConnectionManager> Instance();

    InternetConnectionManager();

    // Re-reads reachability, stores it and returns it.
    bool IsConnectedToInternet();
    std::shared_ptr<Tarsil::DelayedExecution::UpdateHandle> UpdateHandle() const { return m_UpdateHandle; }

    void StartMonitoringConnection();
    void StopMonitoringConnection();

    Engine::Event<> OnConnectionLost;
    Engine::Event<> OnConnectionRestored;

protected:
    void DisposeSelf() override;

private:
    static bool ReadReachability();
    void HandleOnUpdate();

    static std::shared_ptr<InternetConnectionManager> sz_instance;
    static const Engine::OnEngineReset sz_Reset;

    bool m_IsConnectedToInternet = false;
    bool m_IsMonitoring = false;
    std::shared_ptr<Tarsil::DelayedExecution::UpdateHandle> m_UpdateHandle;
};

}  // namespace Vexlo::Lotto::Net
