#pragma once

#include "ads/appnexus/AbstractAppNexusBridge.h"

namespace Tarsil::Ads::NetworkAppNexus {

// The iOS side only logs; its listener object is made like the others'.
class iOSAppNexusBridge : public AbstractAppNexusBridge {
public:
    void AddPlacement(const std::string& placementName, const std::string& placementId) override;
    void AddCustomKeyword(const std::string& placementName, const std::string& keywordKey,
                          const std::string& keywordValue) override;
    void InternalRequestAd(const std::string& placementName) override;
    void ShowAd(const std::string& placementName) override {}
};

}  // namespace Tarsil::Ads::NetworkAppNexus
