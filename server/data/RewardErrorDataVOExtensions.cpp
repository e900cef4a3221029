/*
 * Records a reward on the dialog, then derives the height from all rewards so far.
 */
#include "server/data/RewardErrorDataVOExtensions.h"

namespace Vexlo::Lotto::Data {

void RewardErrorDataVOExtensions::ApplyReward(RewardErrorDataVO& vo, uint64_t amount, int32_t rewardType,
                                              const std::string& claimCode) {
    // Cash (2) then tokens (1) leaves 2; tokens then cash ends at 2 as well.
    if (vo.RewardType != REWARD_TYPE_CASH) vo.RewardType = rewardType;
    vo.ClaimCode = claimCode;
    if (rewardType == REWARD_TYPE_TOKENS) {
        // A repeated reward of one kind replaces the amount.
        vo.TokenReward = amount;
        vo.HasTokens = true;
    } else if (rewardType == REWARD_TYPE_CASH) {
        vo.CashReward = amount;
        vo.HasCash = true;
    }
    vo.PromptHeight = vo.HasCash && vo.HasTokens ? RewardErrorDataVO::CASH_AND_TOKENS_HEIGHT
                                                 : RewardErrorDataVO::BASE_HEIGHT;
}

}  // namespace Vexlo::Lotto::Data
