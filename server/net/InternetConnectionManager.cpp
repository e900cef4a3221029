#include "server/net/InternetConnectionManager.h"

#include "engine/core/EngineReset.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/net/Reachability.h"
#include "framework/core/EventHandlerExtensions.h"
#include "framework/core/UpdateHandle.h"

namespace Vexlo::Lotto::Net {

std::shared_ptr<InternetConnectionManager> InternetConnectionManager::sz_instance;

const Engine::OnEngineReset InternetConnectionManager::sz_Reset{[] {
    if (sz_instance) sz_instance->Dispose();
    sz_instance.reset();
}};

std::shared_ptr<InternetConnectionManager> InternetConnectionManager::Instance() {
    if (!sz_instance) sz_instance = Make<InternetConnectionManager>();
    return sz_instance;
}

InternetConnectionManager::InternetConnectionManager()
    : m_UpdateHandle(Tarsil::DelayedExecution::UpdateHandle::Create("Internet Connection Manager")) {}

bool InternetConnectionManager::ReadReachability() {
    return Engine::Reachability::internetReachability() != Engine::NetworkReachability::NotReachable;
}

bool InternetConnectionManager::IsConnectedToInternet() {
    m_IsConnectedToInternet = ReadReachability();
    return m_IsConnectedToInternet;
}

void InternetConnectionManager::StartMonitoringConnection() {
    m_IsConnectedToInternet = true;
    if (m_IsMonitoring || !m_UpdateHandle) return;
    m_IsMonitoring = true;
    m_UpdateHandle->OnUpdate.Add(this, &InternetConnectionManager::HandleOnUpdate);
}

void InternetConnectionManager::StopMonitoringConnection() {
    if (!m_IsMonitoring) return;
    m_IsMonitoring = false;
    if (m_UpdateHandle) m_UpdateHandle->OnUpdate.Remove(this, &InternetConnectionManager::HandleOnUpdate);
}

void InternetConnectionManager::HandleOnUpdate() {
    const bool wasConnected = m_IsConnectedToInternet;
    const bool isConnected = IsConnectedToInternet();
    if (!wasConnected && isConnected) {
        Engine::Log::Info("Kicking off Restored");
        Dispatch(OnConnectionRestored, this);
    } else if (wasConnected && !isConnected) {
        Engine::Log::Info("Kicking off Disconnected");
        Dispatch(OnConnectionLost, this);
    }
}

void InternetConnectionManager::DisposeSelf() {
    StopMonitoringConnection();
    if (m_UpdateHandle) m_UpdateHandle->Dispose();
    m_UpdateHandle.reset();
    OnConnectionLost.Clear();
    OnConnectionRestored.Clear();
    TAbstractDisposable::DisposeSelf();
}

}  // namespace Vexlo::Lotto::Net
