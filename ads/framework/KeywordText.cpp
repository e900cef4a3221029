/*
 * Turns a std::any into text by testing the listed types one by one; any_cast matches the exact
 * stored type, so nothing is converted between types.
 */
#include <fmt/format.h>

#include <cstdint>

#include "ads/framework/IKeywordProvider.h"

namespace Tarsil::Ads::Network {

std::string KeywordText(const std::any& value) {
    if (!value.has_value()) return {};
    if (const auto* text = std::any_cast<std::string>(&value)) return *text;
    if (const auto* text = std::any_cast<const char*>(&value)) return *text ? *text : "";
    if (const auto* flag = std::any_cast<bool>(&value)) return *flag ? "True" : "False";
    if (const auto* n = std::any_cast<int32_t>(&value)) return std::to_string(*n);
    if (const auto* n = std::any_cast<int64_t>(&value)) return std::to_string(*n);
    if (const auto* n = std::any_cast<uint64_t>(&value)) return std::to_string(*n);
    // Formatted as a float, so 0.1f gives 0.1 and not the longer digits of its double.
    if (const auto* n = std::any_cast<float>(&value)) return fmt::format("{}", *n);
    if (const auto* n = std::any_cast<double>(&value)) return fmt::format("{}", *n);
    return {};
}

}  // namespace Tarsil::Ads::Network
