/*
 * A network without units or keywords that builds a failing handle under its own key for whatever
 * unit name is asked.
 */
#include "ads/framework/NullAdNetwork.h"

#include "ads/framework/NullAdHandle.h"
#include "ads/framework/NullKewordProvider.h"
#include "framework/core/UpdateHandle.h"

namespace Tarsil::Ads::Network {

NullAdNetwork::NullAdNetwork(std::string networkKey)
    : AdNetwork(std::move(networkKey), AdUnitList{}, std::make_shared<NullKewordProvider>()),
      m_UpdateHandle(DelayedExecution::UpdateHandle::Create("NullAdNetwork")) {}

std::shared_ptr<Handle::IAdHandle> NullAdNetwork::GetAdHandle(const std::string& adUnitName) {
    return Make<Handle::NullAdHandle>(NetworkKey(), adUnitName);
}

void NullAdNetwork::DisposeSelf() {
    // Moving the pointer out empties the member first, so nothing can reach the timer while it is
    // disposed.
    if (auto timer = std::move(m_UpdateHandle)) timer->Dispose();
    SetAdUnits({});
    AdNetwork::DisposeSelf();
}

}  // namespace Tarsil::Ads::Network
