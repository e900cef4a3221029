#pragma once

#include <cstdint>
#include <string>

namespace Vexlo::Lotto::CheckMyNumbers {

// The copy text of a key through the app context's locale manager; the key itself without one.
std::string CopyOf(const std::string& key);
// Cash as the screens show it: currency, thousands separators, no decimals, then "*".
std::string CashText(int64_t amount);

}  // namespace Vexlo::Lotto::CheckMyNumbers
