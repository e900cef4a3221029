#pragma once

#include <any>
#include <functional>
#include <map>
#include <string>

namespace Tarsil::Ads::Network {

// The targeting keywords of a network, by key.
using KeywordMap = std::map<std::string, std::any>;

// Supplies a network's targeting keywords to a callback.
class IKeywordProvider {
public:
    virtual void GetKeywords(const std::function<void(const KeywordMap&)>& completeHandler) = 0;
    virtual ~IKeywordProvider() = default;
};

}  // namespace Tarsil::Ads::Network
