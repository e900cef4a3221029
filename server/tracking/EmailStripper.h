#pragma once

#include <optional>
#include <string>

#include "framework/data/OrderedMap.h"
#include "framework/data/Value.h"

namespace Vexlo::Common::SDK {

// Keeps e-mail addresses out of what goes to an outside service: any text holding "@" is replaced.
class EmailStripper {
public:
    EmailStripper() = delete;

    static constexpr char EMAIL_REPLACEMENT_MESSAGE[] = "[Value Removed]";

    static bool IsEmail(const std::string& value);
    // None gives the empty text.
    static std::string Strip(const std::optional<std::string>& value);
    static std::string Strip(const char* value) {
        return Strip(value ? std::optional<std::string>(value) : std::nullopt);
    }
    // Replaces, in place, every value that is an e-mail, logging the key of each (never the value).
    static void Strip(Tarsil::Data::OrderedMap<std::string, std::string>& dictionary);
    // The same; only text values are looked at.
    static void Strip(Tarsil::Data::OrderedMap<std::string, Tarsil::Data::Value>& dictionary);
};

}  // namespace Vexlo::Common::SDK
