#pragma once

namespace Vexlo::Lotto::Winners {

// The winners screen's categories: the names of its tabs and the keys of its lists.
struct LottoWinnersConstants {
    static constexpr char CATEGORY_DAILY_WINNERS[] = "daily";
    static constexpr char CATEGORY_LOTTO_WINNERS[] = "lotto";
    static constexpr char CATEGORY_INSTANT_WINNERS[] = "instant";
};

}  // namespace Vexlo::Lotto::Winners
