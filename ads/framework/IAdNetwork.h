#pragma once

#include <memory>
#include <string>

namespace Tarsil::Ads::Handle {
class IAdHandle;
}

namespace Tarsil::Ads::Network {

// One ad SDK inside the framework: initialised once through the ads controller, then hands out
// ad handles by ad unit name. Every network is also a Core::IDisposable (AdNetwork is), through
// which the controller releases it.
class IAdNetwork {
public:
    virtual const std::string& NetworkKey() const = 0;
    virtual void Initialize() = 0;
    virtual std::shared_ptr<Handle::IAdHandle> GetAdHandle(const std::string& adUnitName) = 0;
    virtual ~IAdNetwork() = default;
};

}  // namespace Tarsil::Ads::Network
