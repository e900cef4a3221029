#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <utility>

#include "path/engine/UserSelectionVO.h"

namespace Vexlo::Lotto::UI {

// What the instant-win game over shows, made by its caller. The selection is shared with the caller:
// its labels and flags come in, the player's choice goes out. Tokens are whole 64-bit amounts and
// cash a double, so that no amount passes through a 32-bit value on its way to the labels.
class InstantWinGameOverInitDataVO {
public:
    InstantWinGameOverInitDataVO() = default;
    InstantWinGameOverInitDataVO(std::shared_ptr<Data::UserSelectionVO> userSelection, uint64_t tokenBalance,
                                 double cashBalance, std::string claimCode, std::string logoImagePath,
                                 std::string cacheGroup)
        : UserSelection(std::move(userSelection)),
          TokenBalance(tokenBalance),
          CashBalance(cashBalance),
          ClaimCode(std::move(claimCode)),
          LogoImagePath(std::move(logoImagePath)),
          CacheGroup(std::move(cacheGroup)) {}

    std::shared_ptr<Data::UserSelectionVO> UserSelection;
    uint64_t TokenBalance = 0;
    // In dollars; the fraction is dropped when it is shown.
    double CashBalance = 0;
    std::string ClaimCode;
    std::string LogoImagePath;
    std::string CacheGroup;
};

}  // namespace Vexlo::Lotto::UI
