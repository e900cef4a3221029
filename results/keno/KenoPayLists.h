#pragma once

#include <cstdint>
#include <vector>

namespace Vexlo::Lotto::UI {

// The configured keno pay lists as the results panels read them: element n is the prize for n
// matches. A match count outside a list counts as no prize; the first such read of each list kind
// is logged, so a short list in the configuration shows up once and not on every row.
class KenoPayLists {
public:
    KenoPayLists() = delete;

    static uint64_t StandardTokens(int32_t matches);
    static uint64_t CashTimeCash(int32_t matches);
};

}  // namespace Vexlo::Lotto::UI
