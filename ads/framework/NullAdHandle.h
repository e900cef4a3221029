#pragma once

#include <cstdint>
#include <string>

#include "ads/framework/AdHandle.h"

namespace Tarsil::Ads::Handle {

// The handle of a missing network or ad unit: every load and every show fails one frame after it
// starts.
class NullAdHandle : public AdHandle {
public:
    NullAdHandle(std::string networkKey, std::string adUnitName);

    std::string AdUnitName() const override { return m_AdUnitName; }

protected:
    void InternalLoad() override;
    void InternalShow() override;
    void InternalTimeout() override {}
    void InternalDisposeUpdateHandle() override;

private:
    uint32_t m_DelayedCall = 0;
    std::string m_AdUnitName;
};

}  // namespace Tarsil::Ads::Handle
