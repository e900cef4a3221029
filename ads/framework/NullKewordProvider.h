#pragma once

#include "ads/framework/IKeywordProvider.h"

namespace Tarsil::Ads::Network {

// The keyword provider of the null network: no keywords, handed over at once.
class NullKewordProvider : public IKeywordProvider {
public:
    void GetKeywords(const std::function<void(const KeywordMap&)>& completeHandler) override {
        if (completeHandler) completeHandler(KeywordMap{});
    }
};

}  // namespace Tarsil::Ads::Network
