#pragma once

#include <cstdint>
#include <memory>
#include <string>

namespace Vexlo::Lotto::Data {
class UserSelectionVO;
}

namespace Vexlo::Lotto::GiftPack {

// What the gift-pack game over shows, filled by the instant-win node. The amounts are whole
// numbers: a 32-bit float would round large token sums. A negative token amount hides the tokens.
class GiftPackGameOverInitDataVO {
public:
    // Shared with the node: the modal writes the player's choice into it.
    std::shared_ptr<Data::UserSelectionVO> UserSelection;
    int64_t TokenBalance = 0;
    int64_t CashBalance = 0;
    std::string LogoImagePath;
    std::string ClaimCode;
    std::string CacheGroup;
    // While the game is not the path's last.
    bool CanContinue = false;
};

}  // namespace Vexlo::Lotto::GiftPack
