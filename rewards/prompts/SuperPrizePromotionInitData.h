#pragma once

#include <cstdint>
#include <string>

namespace Vexlo::Lotto::UI {

// What the token bonus modal shows: a header of one or more lines, an optional sub-header and the
// tokens it counts up to.
class SuperPrizePromotionInitData {
public:
    SuperPrizePromotionInitData(std::string headerMessage, std::string subheaderMessage, int32_t bonusTokens)
        : HeaderMessage(std::move(headerMessage)),
          SubheaderMessage(std::move(subheaderMessage)),
          BonusTokens(bonusTokens) {}

    std::string HeaderMessage;
    std::string SubheaderMessage;
    int32_t BonusTokens = 0;
};

}  // namespace Vexlo::Lotto::UI
