#pragma once

#include <cstdint>
#include <string>

namespace Tarsil::Ads::Data {

// The kind of an ad; Null stands for no usable ad (a placement the configuration lacks).
enum class AdType : int32_t { Interstitial = 0, Rewarded = 1, Null = 2 };

// The enumerator's name, as log lines and text forms print it.
inline std::string ToString(AdType type) {
    switch (type) {
        case AdType::Interstitial:
            return "Interstitial";
        case AdType::Rewarded:
            return "Rewarded";
        case AdType::Null:
            return "Null";
    }
    return std::to_string(static_cast<int32_t>(type));
}

}  // namespace Tarsil::Ads::Data
