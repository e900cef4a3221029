/*
 * Replaces text that contains "@" with a fixed message, for a single value or throughout a table.
 * Both table forms first collect the matching keys, then log and overwrite each one.
 */
#include "server/tracking/EmailStripper.h"

#include <vector>

#include "engine/core/Log.h"

namespace Vexlo::Common::SDK {
namespace {
void Replaced(const std::string& key) {
    Engine::Log::Error("Possible Email Detected: " + key);
}
}  // namespace

// No address form is checked: "a@b", "@" and "meet @ 5" all count.
bool EmailStripper::IsEmail(const std::string& value) {
    return value.find('@') != std::string::npos;
}

std::string EmailStripper::Strip(const std::optional<std::string>& value) {
    if (!value) return "";
    return IsEmail(*value) ? EMAIL_REPLACEMENT_MESSAGE : *value;
}

void EmailStripper::Strip(Tarsil::Data::OrderedMap<std::string, std::string>& dictionary) {
    // The keys are gathered first so that the map is not written to while it is being walked.
    std::vector<std::string> keys;
    for (const auto& [key, value] : dictionary)
        if (IsEmail(value)) keys.push_back(key);
    for (const auto& key : keys) {
        Replaced(key);
        dictionary.Set(key, EMAIL_REPLACEMENT_MESSAGE);
    }
}

void EmailStripper::Strip(Tarsil::Data::OrderedMap<std::string, Tarsil::Data::Value>& dictionary) {
    std::vector<std::string> keys;
    for (const auto& [key, value] : dictionary) {
        // A value that is not text gives null here and is left as it is.
        const auto* text = value.TryGet<std::string>();
        if (text && IsEmail(*text)) keys.push_back(key);
    }
    for (const auto& key : keys) {
        Replaced(key);
        dictionary.Set(key, Tarsil::Data::Value(EMAIL_REPLACEMENT_MESSAGE));
    }
}

}  // namespace Vexlo::Common::SDK
