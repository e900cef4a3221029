#pragma once

#include <cstdint>
#include <vector>

namespace Vexlo::Lotto::UI {

// A pay list entry for a count of matches; a count the list has no entry for pays nothing (the
// drawing screen reports such server data once).
inline uint64_t PayoutFor(const std::vector<uint64_t>& payouts, int32_t matches) {
    if (matches < 0 || static_cast<size_t>(matches) >= payouts.size()) return 0;
    return payouts[static_cast<size_t>(matches)];
}

}  // namespace Vexlo::Lotto::UI
