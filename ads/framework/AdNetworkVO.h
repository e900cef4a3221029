#pragma once

#include <string>

#include "engine/core/Object.h"

namespace Tarsil::Ads::Data {

// One entry of a placement's network list: the key of the network that should try the placement
// and the unit id configured for it there.
class AdNetworkVO : public Engine::Object {
public:
    AdNetworkVO(std::string name, std::string adUnitId);

    const std::string& Name() const { return m_Name; }
    void SetName(std::string value) { m_Name = std::move(value); }
    const std::string& AdUnitId() const { return m_AdUnitId; }
    void SetAdUnitId(std::string value) { m_AdUnitId = std::move(value); }

private:
    std::string m_Name;
    std::string m_AdUnitId;
};

}  // namespace Tarsil::Ads::Data
