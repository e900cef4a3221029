#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <variant>
#include <vector>

namespace Platform {

// A value handed to an outside service in a parameter or attribute table: none, text, a whole
// number, a fractional number or a boolean.
using ServiceValue = std::variant<std::monostate, std::string, int64_t, uint64_t, double, bool>;
// A table in the order the app filled it.
using ServiceTable = std::vector<std::pair<std::string, ServiceValue>>;
using TextTable = std::vector<std::pair<std::string, std::string>>;

}  // namespace Platform
