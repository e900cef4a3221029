#pragma once

#include <any>
#include <functional>
#include <string>

#include "framework/data/OrderedMap.h"

namespace Tarsil::Ads::Network {

// The targeting keywords of a network, by key, in the order the provider added them (the networks
// send them in that order).
using KeywordMap = ::Tarsil::Data::OrderedMap<std::string, std::any>;

// A keyword value's text form: text as it is, a flag as "True" or "False", a number in its
// shortest form; an empty value gives the empty text.
std::string KeywordText(const std::any& value);

// Supplies a network's targeting keywords to a callback.
class IKeywordProvider {
public:
    virtual void GetKeywords(const std::function<void(const KeywordMap&)>& completeHandler) = 0;
    virtual ~IKeywordProvider() = default;
};

}  // namespace Tarsil::Ads::Network
