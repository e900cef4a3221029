#pragma once

#include <cstdint>
#include <memory>

#include "ads/appnexus/AbstractAppNexusBridge.h"

namespace Tarsil::DelayedExecution {
class UpdateHandle;
}

namespace Tarsil::Ads::NetworkAppNexus {

// Simulates the plug-in: a request or a show completes after the ad handle's editor-debug delay
// with its editor-debug outcome, by calling the listener's message method. One completion is
// pending at a time; a new one replaces it.
class NullAppNexusBridge : public AbstractAppNexusBridge {
public:
    void Init() override;
    void AddPlacement(const std::string& placementName, const std::string& placementId) override;
    void AddCustomKeyword(const std::string& placementName, const std::string& keywordKey,
                          const std::string& keywordValue) override;
    void InternalRequestAd(const std::string& placementName) override;
    void ShowAd(const std::string& placementName) override;
    void Dispose() override;

private:
    void Schedule(float delay, bool success, bool load, const std::string& placementName);

    std::shared_ptr<DelayedExecution::UpdateHandle> m_UpdateHandle;
    uint32_t m_DebugCall = 0;
};

}  // namespace Tarsil::Ads::NetworkAppNexus
