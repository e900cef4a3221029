#pragma once

#include <memory>
#include <string>

#include "ads/framework/AdNetwork.h"

namespace Tarsil::DelayedExecution {
class UpdateHandle;
}

namespace Tarsil::Ads::Network {

// The network the ads controller registers for a key that no network has: every request gets a
// new NullAdHandle, which fails one frame after it starts.
class NullAdNetwork : public AdNetwork {
public:
    explicit NullAdNetwork(std::string networkKey);

    void Initialize() override {}
    std::shared_ptr<Handle::IAdHandle> GetAdHandle(const std::string& adUnitName) override;

protected:
    void DisposeSelf() override;

private:
    std::shared_ptr<DelayedExecution::UpdateHandle> m_UpdateHandle;
};

}  // namespace Tarsil::Ads::Network
