#pragma once

#include <string>

#include "ads/framework/AdType.h"
#include "engine/core/Object.h"

namespace Tarsil::Ads::Data {

// One ad unit that one network can load: the placement name callers ask for, the network's own
// unit id and the kind of ad.
class AdUnitVO : public Engine::Object {
public:
    AdUnitVO(std::string name, std::string adUnitId, AdType type);

    const std::string& Name() const { return m_Name; }
    void SetName(std::string value) { m_Name = std::move(value); }
    const std::string& AdUnitId() const { return m_AdUnitId; }
    void SetAdUnitId(std::string value) { m_AdUnitId = std::move(value); }
    AdType Type() const { return m_Type; }
    void SetType(AdType value) { m_Type = value; }

    std::string ToString() const;

private:
    std::string m_Name;
    std::string m_AdUnitId;
    AdType m_Type;
};

}  // namespace Tarsil::Ads::Data
