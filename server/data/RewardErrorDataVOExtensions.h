#pragma once

#include <concepts>
#include <cstdint>
#include <memory>
#include <string>

#include "server/data/GenericErrorDataVOExtensions.h"
#include "server/data/RewardErrorDataVO.h"

namespace Vexlo::Lotto::Data {

// The builders that only a reward dialog has.
class RewardErrorDataVOExtensions {
public:
    RewardErrorDataVOExtensions() = delete;

    static constexpr int32_t REWARD_TYPE_TOKENS = 1;
    static constexpr int32_t REWARD_TYPE_CASH = 2;

    // Adds a token (type 1) or cash (type 2) reward; once cash, the dialog's type stays cash.
    template <std::derived_from<RewardErrorDataVO> T>
    static std::shared_ptr<T> AddReward(std::shared_ptr<T> vo, uint64_t amount, int32_t rewardType,
                                        const std::string& claimCode) {
        ApplyReward(*vo, amount, rewardType, claimCode);
        return vo;
    }

    template <std::derived_from<RewardErrorDataVO> T>
    static std::shared_ptr<T> AddSubMessage(std::shared_ptr<T> vo, const std::string& text, bool useCopy) {
        vo->SubMessageLbl = GenericErrorDataVOExtensions::Text(text, useCopy);
        return vo;
    }

private:
    static void ApplyReward(RewardErrorDataVO& vo, uint64_t amount, int32_t rewardType,
                            const std::string& claimCode);
};

}  // namespace Vexlo::Lotto::Data
